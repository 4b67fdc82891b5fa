// The room dialogs (ROOMSELECTDLG, AREASORTDLG with its room chooser, MAPCOMHEADEDITDLG,
// GENERALSETTINGDLG) and the send dialog SENDOBJECTDLG, driven through their control ids from
// the commands that open them.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "ControlAccess.h"
#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "rom/ObjectLookup.h"
#include "rom/Texts.h"
#include "views/RoomPreviewFrame.h"

namespace bw::test {
namespace {

// 25H: six terrain objects on page 0 and a room transfer to 27H page 2; 26H: one object on
// page 0 and two on page 1; 27H: nothing.
RomFixture Rooms() {
  return RomFixture()
      .Room(0x25, {0x00, 0x00, 0x02, 0x00, 0x12, 0x01, 0x22, 0x02, 0x32, 0x03, 0x42, 0x04, 0x52, 0x05},
            {0x6E, 0x27, 0x02})
      .Room(0x26, {0x00, 0x00, 0x05, 0x00, 0x15, 0x80, 0x25, 0x00})
      .Room(0x27, {0x00, 0x00})
      .Areas({0x25, 0x26, 0x27})
      .Halfway({0x12, 0x34});
}

class RoomDialogsTest : public FrameTest {
 protected:
  // Writes the given fixture to game.nes and starts the main frame on that image; by default the
  // three-room layout above is used.
  MainFrame& StartWith(const RomFixture& fixture = Rooms()) { return Start(WriteRom("game.nes", fixture)); }
  Workspace& Ws() { return *state->ws; }
  uint8_t Byte(uint32_t address) { return Ws().rom.At(address); }
  // Counts a room's terrain objects by asking FindTerrainByIndex for index 0, 1, 2 and so on until
  // it returns a negative value; for the fixture's 25H this stops at 6.
  int32_t TerrainCount(RoomId room) {
    int32_t count = 0;
    while (FindTerrainByIndex(Ws(), room, count) >= 0) ++count;
    return count;
  }
};

// Choosing a transfer's child entry in the room tree switches the editor to the target room as a
// sub room, entered at the transfer's page.
TEST_F(RoomDialogsTest, RoomSelectionTreeAndChoice) {
  MainFrame& main = StartWith();
  // WhenModal is set before the command that opens the dialog, and its handler acts on the dialog
  // while it is shown; button 1 accepts it.
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ﾙｰﾑの変更"));
    auto* tree = FindControl<QTreeWidget>(dialog, 2114);
    ASSERT_EQ(tree->topLevelItemCount(), 36);
    QTreeWidgetItem* first = tree->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("1-1 (0) [25H]"));
    EXPECT_EQ(tree->currentItem(), first);
    EXPECT_FALSE(first->icon(0).isNull());
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_EQ(first->child(0)->text(0), QStringLiteral("[27H] p=2"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("1-2 (1) [26H]"));
    tree->setCurrentItem(first->child(0));
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_CHANGE_ROOM);
  EXPECT_TRUE(Ws().editor.isSubRoom);
  EXPECT_EQ(CurrentRoom(Ws()), 0x27);
  EXPECT_EQ(Ws().editor.entryPage, 2u);
  // A room reached by a transfer has no halfway page, so the halfway test play button is disabled.
  EXPECT_FALSE(main.ToolAction(CMD_HALFWAY_TEST_PLAY)->isEnabled());
  EXPECT_FALSE(main.ToolAction(CMD_CHANGE_ROOM)->isChecked());

  // The chosen entry is preselected next time; Cancel changes nothing.
  WhenModal([](QDialog& dialog) {
    auto* tree = FindControl<QTreeWidget>(dialog, 2114);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)->child(0));
    tree->setCurrentItem(tree->topLevelItem(1));
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_CHANGE_ROOM);
  EXPECT_EQ(CurrentRoom(Ws()), 0x27);
  EXPECT_FALSE(Ws().rom.modified);
}

// Moving the first entry up (2110) or the last entry down (2111) keeps the selection where it is,
// and closing without changes leaves the bytes equal, the image unmodified and no undo step.
TEST_F(RoomDialogsTest, AreaStartRoomsWithoutChangesWriteNothing) {
  MainFrame& main = StartWith();
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ｴﾘｱの開始ﾙｰﾑの編集"));
    // The dialog has no control 1 and is closed with reject(); the next test shows that edits made
    // in it are still written on that close.
    EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("1")));
    auto* list = FindControl<QListWidget>(dialog, 2012);
    ASSERT_EQ(list->count(), 36);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("1-1 25H 地上"));
    EXPECT_EQ(list->currentRow(), 0);
    ClickButton(dialog, 2110);
    EXPECT_EQ(list->currentRow(), 0);
    list->setCurrentRow(35);
    ClickButton(dialog, 2111);
    EXPECT_EQ(list->currentRow(), 35);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("1-1 25H 地上"));
    dialog.reject();
  });
  // Copied before the command so the CPU address space can be compared afterwards.
  const RomImage before = Ws().rom;
  main.DoCommand(CMD_AREA_START_ROOMS);
  EXPECT_EQ(Ws().rom.cpuSpace, before.cpuSpace);
  EXPECT_FALSE(Ws().rom.modified);
  EXPECT_FALSE(CanUndo(Ws()));
}

TEST_F(RoomDialogsTest, AreaStartRoomsMovedAndReplacedInOneStep) {
  MainFrame& main = StartWith();
  WhenModal([](QDialog& dialog) {
    auto* list = FindControl<QListWidget>(dialog, 2012);
    // 2111 moves row 0 down: the list 25H, 26H, 27H becomes 26H, 25H, 27H, and the selection
    // follows to row 1.
    ClickButton(dialog, 2111);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("1-1 26H 地上"));
    // The room chooser opened by double-clicking row 2 is a second modal dialog, so its handler is
    // nested inside the first; it starts on that row's room 27 and page 0.
    WhenModal([](QDialog& chooser) {
      EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("ｴﾘｱの開始ﾙｰﾑの指定"));
      EXPECT_EQ(FindControl<QComboBox>(chooser, 2050)->currentText(), QStringLiteral("27"));
      EXPECT_EQ(FieldOf(chooser, 2100), "0");
      FindControl<QComboBox>(chooser, 2050)->setEditText(QStringLiteral("7f"));
      ClickButton(chooser, 1);
      // 7f names no room in the image, so OK is refused and the chooser stays open until a valid
      // room is typed.
      EXPECT_TRUE(chooser.isVisible());  // not a room
      FindControl<QComboBox>(chooser, 2050)->setEditText(QStringLiteral("25"));
      ClickButton(chooser, 1);
    });
    emit list->itemDoubleClicked(list->item(2));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("1-3 25H 地上"));
    dialog.reject();
  });
  const RomImage before = Ws().rom;
  main.DoCommand(CMD_AREA_START_ROOMS);
  // The swap and the replacement end up as 26H, 25H, 25H in the area list, and a single undo step
  // restores all of it.
  EXPECT_EQ((Bytes{Byte(AREA_LIST), Byte(AREA_LIST + 1), Byte(AREA_LIST + 2)}), (Bytes{0x26, 0x25, 0x25}));
  EXPECT_TRUE(Ws().rom.modified);
  EXPECT_EQ(UndoLabel(Ws()), "ｴﾘｱの開始ﾙｰﾑの編集");
  ASSERT_TRUE(Undo(Ws()));
  EXPECT_EQ(Ws().rom.cpuSpace, before.cpuSpace);
}

// The halfway page of area 1 in a world is the low nibble of the first halfway byte: 0x12 shows as
// 2, and choosing index 9 writes 0x19, keeping the high nibble 1 and the second byte 0x34.
TEST_F(RoomDialogsTest, HalfwayPageOfAreaOneChangesOnlyTheLowNibble) {
  MainFrame& main = StartWith();
  Ws().editor.areaIndex = 1;
  Ws().editor.areaInWorld = 1;
  Ws().editor.roomInWorld = 1;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("設定"));
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2001)->currentText(), QStringLiteral("2"));
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2023)->currentText(), QString::fromUtf8("地上"));
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2022)->count(), 16);
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2018)->count(), 8);
    FindControl<QComboBox>(dialog, 2001)->setCurrentIndex(9);
    FindControl<QComboBox>(dialog, 2017)->setCurrentIndex(3);
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_ROOM_SETTINGS);
  EXPECT_EQ(Byte(RomFixture::HALFWAY_TABLE), 0x19);
  EXPECT_EQ(Byte(RomFixture::HALFWAY_TABLE + 1), 0x34);
  // The 2017 choice is written to the first terrain byte of 26H, which the fixture sets to 0x00.
  EXPECT_EQ(Byte(TerrainDataAddress(Ws(), 0x26)), 0xC0);
  EXPECT_EQ(UndoLabel(Ws()), "設定");
  EXPECT_TRUE(Ws().rom.modified);
}

// In a sub room, controls 2001 and 2162 are disabled, and OK leaves the halfway table as it was
// while still writing the 2020 choice into the second terrain byte of 27H.
TEST_F(RoomDialogsTest, RoomReachedByATransferHasNoHalfwayList) {
  MainFrame& main = StartWith();
  Ws().editor.isSubRoom = true;
  Ws().editor.subRoomId = 0x27;
  WhenModal([](QDialog& dialog) {
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 2001)->isEnabled());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 2162)->isEnabled());
    FindControl<QComboBox>(dialog, 2020)->setCurrentIndex(2);
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_ROOM_SETTINGS);
  EXPECT_EQ(Byte(RomFixture::HALFWAY_TABLE), 0x12);
  EXPECT_EQ(Byte(TerrainDataAddress(Ws(), 0x27) + 1), 0x80);
}

// Accepting unchanged settings marks the image modified without recording an undo step; the second
// run shows that a count of 3 is stored as 2 at each world count address, while 9 is refused.
TEST_F(RoomDialogsTest, GeneralSettingsCustomAndWorldCount) {
  MainFrame& main = StartWith(Rooms().WorldCountBytes(7, 7, 6));
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("全般の設定"));
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2144)->isChecked());
    EXPECT_EQ(FieldOf(dialog, 2142), "1");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_GENERAL_SETTINGS);
  EXPECT_TRUE(Ws().rom.modified);
  EXPECT_EQ(Byte(WORLD_COUNT_ADDRESSES[2]), 6);
  EXPECT_FALSE(CanUndo(Ws()));

  WhenModal([](QDialog& dialog) {
    ClickButton(dialog, 2144);
    Type(dialog, 2142, "9");
    ClickButton(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    Type(dialog, 2142, "3");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_GENERAL_SETTINGS);
  for (uint16_t address : WORLD_COUNT_ADDRESSES) EXPECT_EQ(Byte(address), 2);
  EXPECT_EQ(Ws().editor.numWorlds, 3);
}

// Sending object 5 of 25H to 26H page 1 moves it: 25H goes from 6 to 5 terrain objects, 26H from 3
// to 4, and the selection steps back from 5 to 4.
TEST_F(RoomDialogsTest, SendDialogRemembersItsDestinationForTheRun) {
  MainFrame& main = StartWith();
  Ws().editor.selected = 5;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄの送り先の指定"));
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2050)->currentText(), QStringLiteral("25"));
    EXPECT_EQ(FieldOf(dialog, 2100), "0");
    // Typing a room that does not exist must not redraw the preview, so its render count is
    // compared before and after the edit.
    auto* preview = FindControl<RoomPreviewFrame>(dialog, 2021);
    const int renders = preview->RenderCount();
    FindControl<QComboBox>(dialog, 2050)->setEditText(QStringLiteral("7f"));
    EXPECT_EQ(preview->RenderCount(), renders);
    ClickButton(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    FindControl<QComboBox>(dialog, 2050)->setEditText(QStringLiteral("26"));
    Type(dialog, 2100, "1");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_SEND_OBJECT);
  EXPECT_EQ(Ws().editor.selected, 4);
  EXPECT_EQ(TerrainCount(0x25), 5);
  EXPECT_EQ(TerrainCount(0x26), 4);
  EXPECT_EQ(UndoLabel(Ws()), "ｵﾌﾞｼﾞｪｸﾄを送る");
  // Room 7f does not exist: refused, with a word; the send itself is logged.
  EXPECT_EQ(messages, std::vector<std::string>{"送り先のﾙｰﾑ(16進数)かﾍﾟｰｼﾞ(10進数)が正しくありません。"});
  EXPECT_NE(LogText().find("ｵﾌﾞｼﾞｪｸﾄを送りました (ﾙｰﾑ 26H, ﾍﾟｰｼﾞ 1)"), std::string::npos) << LogText();

  // Sending object 0 keeps the selection at 0; the destination stays remembered, also while
  // another room is edited and after the image is opened again.
  Ws().editor.selected = 0;
  // The dialog opens on the last destination, 26H page 1, rather than on the current room.
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2050)->currentText(), QStringLiteral("26"));
    EXPECT_EQ(FieldOf(dialog, 2100), "1");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_SEND_OBJECT);
  EXPECT_EQ(Ws().editor.selected, 0);
  EXPECT_EQ(TerrainCount(0x26), 5);
  // Reopening the image and moving to area 2 do not reset the remembered destination; the third
  // dialog is cancelled.
  ASSERT_TRUE(main.OpenRomFile());
  Ws().editor.areaIndex = 2;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2050)->currentText(), QStringLiteral("26"));
    EXPECT_EQ(FieldOf(dialog, 2100), "1");
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_SEND_OBJECT);
}

// Page 9 of 26H is refused with SEND_NO_PLACE_ON_PAGE, and after Cancel the address space, the
// undo list and the selection are unchanged.
TEST_F(RoomDialogsTest, RefusedSendShowsItsMessageAndChangesNothing) {
  MainFrame& main = StartWith();
  Ws().editor.selected = 2;
  const RomImage before = Ws().rom;
  WhenModal([](QDialog& dialog) {
    FindControl<QComboBox>(dialog, 2050)->setEditText(QStringLiteral("26"));
    Type(dialog, 2100, "9");
    ClickButton(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_SEND_OBJECT);
  EXPECT_EQ(messages, (std::vector<std::string>{texts::SEND_NO_PLACE_ON_PAGE}));
  EXPECT_EQ(Ws().rom.cpuSpace, before.cpuSpace);
  EXPECT_FALSE(CanUndo(Ws()));
  EXPECT_EQ(Ws().editor.selected, 2);
}

}  // namespace
}  // namespace bw::test

// The object edit dialogs MAPCOMEDITDLG and BADGUYSCOMEDITDLG, driven through their control
// ids as command 1102 opens them on the selected object.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ControlAccess.h"
#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/MachineBinding.h"
#include "platform/UpDownControl.h"
#include "rom/ObjectLookup.h"
#include "views/EnemyEditDialog.h"
#include "views/RoomPreviewFrame.h"

namespace bw::test {
namespace {

constexpr RoomId ROOM = 0x25;

// Terrain: 0 an unknown row-13 object, 1 a row of bricks (row 5), 2 a row of coins (row 5),
// 3 a page-skip to page 5. Enemies: 0 type 38 (a lift), 1 type 0, 2 a room transfer with the
// flag, 3 a page-skip to page 3, 4 a goomba.
RomFixture EditRom() {
  return RomFixture()
      .Room(ROOM, {0x00, 0x00, 0x0D, 0x65, 0x35, 0x23, 0x45, 0x42, 0x5D, 0x05},
            {0x25, 0x26, 0x45, 0x00, 0x6E, 0xA5, 0x44, 0x8F, 0x03, 0x9A, 0x06})
      .Areas({ROOM});
}

// Tests share one frame through Open: it starts the frame on the EditRom cartridge only on the
// first call. Later calls just set the edit mode and selected index, so the image and the undo
// history carry over between cases in one test.
class ObjectEditDialogsTest : public FrameTest {
 protected:
  MainFrame& Open(uint32_t mode, int32_t selected) {
    // The frame is started once, and later calls reuse it with every change made so far.
    if (!frame) Start(WriteRom("game.nes", EditRom()));
    Ws().editor.editMode = mode;
    Ws().editor.selected = selected;
    return *frame;
  }
  Workspace& Ws() { return *state->ws; }
  // The selected record as it now stands (the selection follows a written record).
  Bytes Selected() {
    uint8_t record[3] = {};
    ListKind kind = Ws().editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
    // A negative result means no record at that index, and an empty Bytes is returned for it.
    if (FindRecordByIndex(Ws(), kind, CURRENT_ROOM, Ws().editor.selected, record) < 0) return {};
    // An enemy record whose first byte has a low nibble of 14 is three bytes long, and every other
    // record is two. For example, 0x6E & 0x0F is 14, so enemy index 2 reads as 6E A5 plus one more
    // byte.
    return Bytes(record, record + (kind == ENEMY_LIST && (record[0] & 0x0F) == 14 ? 3 : 2));
  }
  // Compares the whole CPU address space, so a write anywhere in the image fails the check.
  void ExpectUnchanged(const RomImage& before) { EXPECT_EQ(Ws().rom.cpuSpace, before.cpuSpace); }
};

TEST_F(ObjectEditDialogsTest, UnknownTerrainByteOpensWithBinaryInputChecked) {
  MainFrame& main = Open(EDIT_TERRAIN, 0);
  // The handler runs on the dialog that the next DoCommand opens. Button 2 closes it without
  // writing, which the empty undo history afterwards confirms.
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MAPCOMEDITDLG"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("編集"));
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2011)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2007)->currentIndex(), -1);
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2007)->count(), 17);
    EXPECT_TRUE(FindControl<QPlainTextEdit>(dialog, 2051)->toPlainText().isEmpty());
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, 2008)->isEnabled());
    EXPECT_EQ(FieldOf(dialog, 2115), "00H");
    EXPECT_EQ(FieldOf(dialog, 2010), "0d 65");
    EXPECT_EQ(FieldOf(dialog, 2005), "13");
    EXPECT_TRUE(FindControl<UpDownControl>(dialog, 2006)->UpLowers());
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  EXPECT_FALSE(CanUndo(Ws()));
}

TEST_F(ObjectEditDialogsTest, RowChangeSwitchesTheTypeList) {
  MainFrame& main = Open(EDIT_TERRAIN, 2);
  WhenModal([](QDialog& dialog) {
    auto* types = FindControl<QComboBox>(dialog, 2007);
    EXPECT_EQ(types->count(), 24);
    EXPECT_EQ(types->currentText(), QString::fromUtf8("横にならんだｺｲﾝ列"));
    EXPECT_EQ(FieldOf(dialog, 2008), "3");
    FindControl<UpDownControl>(dialog, 2006)->StepBy(1);  // the up arrow: row 4
    EXPECT_EQ(FieldOf(dialog, 2005), "4");
    // Typing row 13 swaps the type list from 24 entries to 17 and disables the length field and
    // control 2166.
    Type(dialog, 2005, "13");
    EXPECT_EQ(types->count(), 17);
    EXPECT_EQ(types->currentText(), QString::fromUtf8("ﾊﾝﾏｰ"));
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, 2008)->isEnabled());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 2166)->isEnabled());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, 2011)->isChecked());
    ClickButton(dialog, 2);
  });
  // The image is copied before the command so the cancelled dialog can be shown to have written
  // nothing.
  const RomImage before = Ws().rom;
  main.DoCommand(CMD_EDIT_OBJECT);
  ExpectUnchanged(before);
}

TEST_F(ObjectEditDialogsTest, EnterablePipeOfLengthOneWritesRawLengthZero) {
  MainFrame& main = Open(EDIT_TERRAIN, 1);
  WhenModal([](QDialog& dialog) {
    auto* types = FindControl<QComboBox>(dialog, 2007);
    types->setCurrentIndex(23);
    EXPECT_EQ(types->currentText(), QString::fromUtf8("入れる土管"));
    EXPECT_EQ(FieldOf(dialog, 2008), "4");  // the bricks' length bits are kept: 3 + 1
    auto* length = FindControl<UpDownControl>(dialog, 2009);
    EXPECT_EQ(length->Lowest(), 1);
    EXPECT_EQ(length->Highest(), 8);
    EXPECT_EQ(FindControl<QPlainTextEdit>(dialog, 2051)->toPlainText(),
              QString::fromUtf8("長さを1にしても必ず2になる。"));
    // Length 1 is typed over the kept length of 4 before OK is pressed.
    Type(dialog, 2008, "1");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  // The selection follows the rewritten record, so Selected reads the new bytes. The only byte
  // that differs from the ones restored below is the second one, 0x78 against 0x23.
  EXPECT_EQ(Selected(), (Bytes{0x35, 0x78}));
  EXPECT_EQ(UndoLabel(Ws()), "ﾀﾞｲｱﾛｸﾞ入力");
  ASSERT_TRUE(Undo(Ws()));
  EXPECT_EQ(Selected(), (Bytes{0x35, 0x23}));
}

TEST_F(ObjectEditDialogsTest, TerminatorValueIsRefusedAndTheDialogCloses) {
  MainFrame& main = Open(EDIT_TERRAIN, 3);
  const RomImage before = Ws().rom;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2007)->currentText(), QString::fromUtf8("ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ"));
    // The dialog accepts column 15 for the page-skip object and closes on OK, yet the image must
    // stay as it was.
    Type(dialog, 2003, "15");
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  ExpectUnchanged(before);
}

TEST_F(ObjectEditDialogsTest, IncompleteFieldsKeepTheDialogOpen) {
  MainFrame& main = Open(EDIT_TERRAIN, 1);
  WhenModal([](QDialog& dialog) {
    // Column 16, an empty field and a non-number each keep the dialog open, and each adds one
    // message.
    for (const char* column : {"16", "", "x"}) {
      Type(dialog, 2003, column);
      ClickButton(dialog, 1);
      EXPECT_TRUE(dialog.isVisible()) << column;
    }
    Type(dialog, 2003, "3");
    Type(dialog, 2010, "zz");  // any change of the text checks binary input
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2011)->isChecked());
    ClickButton(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  EXPECT_FALSE(CanUndo(Ws()));
  // Three range messages come from the loop and one from the text in field 2010 that cannot be
  // read as bytes.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "入力されていない欄か範囲外の値があります。", "入力されていない欄か範囲外の値があります。",
                          "入力されていない欄か範囲外の値があります。", "ﾊﾞｲﾄを16進数で入力してください。"}));
}

// One enemy case. `record` empty means only the unchanged-image check applies, and `refusal` null
// means no message is expected.
struct EnemyCase {
  const char* what;
  int32_t selected;
  std::vector<std::pair<int, const char*>> fields;  // control id, text
  bool closes;
  Bytes record;                  // the selected record afterwards (empty: unchanged image)
  const char* refusal = nullptr;  // what the dialog said when it stayed open
};

TEST_F(ObjectEditDialogsTest, EnemyFieldsWithTheirOffsets) {
  const EnemyCase cases[] = {
      {"type 38 shown at column 16 lies at column 15", 0, {{2003, "16"}}, true, {0xF5, 0x26}},
      {"type 38 shown at column 0 is refused", 0, {{2003, "0"}}, false, {}, "1から16までの数を入力してください。"},
      {"a goomba at column 20 is refused", 4, {{2003, "20"}}, false, {}, "0から15までの数を入力してください。"},
      {"type 0 shown at row -1 lies at row 0", 1, {{2005, "-1"}}, true, {0x40, 0x00}},
      {"type 0 shown at row 13 is refused", 1, {{2005, "13"}}, false, {}, "-1から12までの数を入力してください。"},
      {"world 8 page 31", 2, {{2056, "8"}, {2100, "31"}}, true, {0x6E, 0xA5, 0xFF}},
      {"world 0 is refused", 2, {{2056, "0"}}, false, {}, "1から8までの数を入力してください。"},
      {"world 9 is refused", 2, {{2056, "9"}}, false, {}, "1から8までの数を入力してください。"},
      {"a page skip at column 15 is refused by the write", 3, {{2003, "15"}}, true, {}},
      {"a page skip at column 16 is refused by the dialog", 3, {{2003, "16"}}, false, {}, "0から15までの数を入力してください。"},
  };
  for (const EnemyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one frame. Clearing the undo history and copying the image again gives each
    // case a clean baseline.
    MainFrame& main = Open(EDIT_ENEMIES, c.selected);
    ClearUndo(Ws());
    const RomImage before = Ws().rom;
    messages.clear();
    WhenModal([&c](QDialog& dialog) {
      for (auto [id, text] : c.fields) Type(dialog, id, text);
      ClickButton(dialog, 1);
      // A dialog that refused input stays open and is closed here with button 2, so DoCommand can
      // return.
      EXPECT_EQ(dialog.isVisible(), !c.closes);
      if (dialog.isVisible()) ClickButton(dialog, 2);
    });
    main.DoCommand(CMD_EDIT_OBJECT);
    // A refusal is never silent: the dialog names the range, a refused write goes to the log.
    EXPECT_EQ(messages, c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    if (!c.record.empty()) {
      EXPECT_EQ(Selected(), c.record);
    }
    // A closed dialog leaves exactly one undo step, even when the write itself was refused.
    // Undoing it must restore the copied image and empty the history, as the two checks below
    // show.
    if (c.closes) {
      // One step back, also after a write that was refused.
      EXPECT_EQ(UndoLabel(Ws()), "ﾀﾞｲｱﾛｸﾞ入力");
      ASSERT_TRUE(Undo(Ws()));
    }
    ExpectUnchanged(before);
    EXPECT_FALSE(CanUndo(Ws()));
  }
}

TEST_F(ObjectEditDialogsTest, EnemyGroupsByKind) {
  MainFrame& main = Open(EDIT_ENEMIES, 0);
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("BADGUYSCOMEDITDLG"));
    EXPECT_EQ(dialog.width(), ENEMY_DIALOG_WIDTH);
    EXPECT_TRUE(FindControl<QWidget>(dialog, 2157)->isEnabled());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 2158)->isEnabled());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 2161)->isEnabled());
    EXPECT_EQ(FieldOf(dialog, 2003), "3");
    EXPECT_EQ(FieldOf(dialog, 2005), "3");
    EXPECT_EQ(FieldOf(dialog, 2056), "");
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2007)->currentIndex(), 38);
    EXPECT_FALSE(FindControl<QLineEdit>(dialog, 2096)->isEnabled());
    auto* column = FindControl<UpDownControl>(dialog, 2004);
    auto* row = FindControl<UpDownControl>(dialog, 2006);
    // For type 38 the column spin runs 1 to 16 and the row spin -1 to 11.
    EXPECT_EQ(std::make_pair(column->Lowest(), column->Highest()), std::make_pair(1, 16));
    EXPECT_EQ(std::make_pair(row->Lowest(), row->Highest()), std::make_pair(-1, 11));
    EXPECT_TRUE(row->UpLowers());
    // A new type resets the spins; the page-skip box swaps the type for the page.
    FindControl<QComboBox>(dialog, 2007)->setCurrentIndex(55);
    // Choosing type 55 resets the column range to -3 to 12.
    EXPECT_EQ(std::make_pair(column->Lowest(), column->Highest()), std::make_pair(-3, 12));
    ClickButton(dialog, 2095);
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 2007)->isEnabled());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, 2000)->isEnabled());
    EXPECT_TRUE(FindControl<QLineEdit>(dialog, 2096)->isEnabled());
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_EDIT_OBJECT);

  // Enemy index 3 is the page-skip record. Its dialog opens with 2095 checked, the page in 2096,
  // an empty row field and the type list disabled at index 0.
  Open(EDIT_ENEMIES, 3);
  WhenModal([](QDialog& dialog) {
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2095)->isChecked());
    EXPECT_EQ(FieldOf(dialog, 2096), "3");
    EXPECT_EQ(FieldOf(dialog, 2005), "");
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 2007)->isEnabled());
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2007)->currentIndex(), 0);
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
}

TEST_F(ObjectEditDialogsTest, BinaryInputOfFiveNumbersWritesFour) {
  MainFrame& main = Open(EDIT_ENEMIES, 0);
  // The list's address is taken before the dialog, so the written bytes can be read straight from
  // the image afterwards.
  const uint16_t list = EnemyDataAddress(Ws(), ROOM);
  WhenModal([](QDialog& dialog) {
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, 2011)->isChecked());
    // Five numbers are typed, but only four bytes change: the fifth byte read back is still 0x6E.
    Type(dialog, 2010, "25 27 45 01 99");
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2011)->isChecked());
    ClickButton(dialog, 1);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  Bytes written;
  for (uint16_t i = 0; i < 5; ++i) written.push_back(Ws().rom.At(list + i));
  EXPECT_EQ(written, (Bytes{0x25, 0x27, 0x45, 0x01, 0x6E}));
  EXPECT_EQ(UndoLabel(Ws()), "ﾀﾞｲｱﾛｸﾞ入力");
}

TEST_F(ObjectEditDialogsTest, TransferPreviewWidensTheDialog) {
  // prepare is set before Open, so the frame starts with a machine attached to the shell state.
  prepare = [](ShellState& s) { AttachMachine(s); };
  MainFrame& main = Open(EDIT_ENEMIES, 2);
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(FindControl<QComboBox>(dialog, 2050)->currentText(), QStringLiteral("25"));
    EXPECT_EQ(FieldOf(dialog, 2056), "3");
    EXPECT_EQ(FieldOf(dialog, 2100), "4");
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, 2015)->isChecked());
    EXPECT_FALSE(FindControl<QWidget>(dialog, 2157)->isEnabled());
    auto* preview = FindControl<RoomPreviewFrame>(dialog, 2021);
    const int height = dialog.height();
    // Button 2102 toggles the preview. The first click widens the dialog at the same height and
    // renders once, and the second click restores ENEMY_DIALOG_WIDTH.
    ClickButton(dialog, 2102);
    EXPECT_EQ(dialog.width(), ENEMY_DIALOG_PREVIEW_WIDTH);
    EXPECT_EQ(dialog.height(), height);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->RenderCount(), 1);
    EXPECT_FALSE(preview->Picture().isNull());
    // A room id that is not a room, or a page that is not a number, keeps the picture.
    FindControl<QComboBox>(dialog, 2050)->setEditText(QStringLiteral("7f"));
    Type(dialog, 2100, "x");
    // The count stays at 1 while the room or the page is invalid. It rises to 2 only when both are
    // valid again.
    EXPECT_EQ(preview->RenderCount(), 1);
    Type(dialog, 2100, "2");
    FindControl<QComboBox>(dialog, 2050)->setEditText(QStringLiteral("25"));
    EXPECT_EQ(preview->RenderCount(), 2);
    ClickButton(dialog, 2102);
    EXPECT_EQ(dialog.width(), ENEMY_DIALOG_WIDTH);
    ClickButton(dialog, 2);
  });
  main.DoCommand(CMD_EDIT_OBJECT);
}

TEST_F(ObjectEditDialogsTest, NothingOpensWithoutASelectedObject) {
  // Index 9 is past the terrain records of EditRom, so no object is selected.
  MainFrame& main = Open(EDIT_TERRAIN, 9);
  bool opened = false;
  // The timer rejects any modal dialog that does open, so a failing run records it instead of
  // waiting in the dialog.
  QTimer::singleShot(0, [&opened] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  main.DoCommand(CMD_EDIT_OBJECT);
  // Lets the pending timer fire even though no dialog ran an event loop.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace bw::test

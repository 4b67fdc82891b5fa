/*
 * Checks the game settings sheet, a tabbed modal dialog opened by CMD_GAME_SETTINGS, over an image
 * from SettingsRom in which every setting has a known value. OpenPage switches the tab and returns
 * its page, and controls are found by their numeric object names, with "1" and "2" as OK and
 * Cancel. The tests cover undo steps per opening, refused OKs that keep the sheet open on the
 * failing page, pages never opened being left alone, per-world tables sized by the world count,
 * bytes that match no choice, up-down ranges, centring, and a save-and-reopen round trip.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/GameSettingsSheet.h"
#include "platform/UpDownControl.h"
#include "rom/GameSettings.h"

namespace bw::test {
namespace {

// Placed by writing its address, low byte first, at COIN_TABLE_POINTER; the Bowser table is placed
// the same way.
constexpr uint16_t COIN_TABLE = 0xB400;
constexpr uint16_t BOWSER_TABLE = 0xD800;
// Tab indices in the sheet's page order, as OpenPage expects them.
enum { WARP_ZONE, ONE_UP, BOWSER, WORLD, OTHER };

// Every setting of the sheet at a known value; each table has a ninth byte that no world owns.
RomFixture SettingsRom() {
  // The warp zone bytes are three groups of three with 0xEE between them, and the coin table holds
  // 21 to 28 for worlds one to eight. The piranha bytes are the ones the sheet writes when its box
  // is cleared, and combo 2034 shows 400 over the time digits 4, 3, 2.
  return RomFixture()
      .Poke(0x87F2, {1, 2, 3, 0xEE, 4, 5, 6, 0xEE, 7, 8, 9})
      .Poke(COIN_TABLE_POINTER, {uint8_t(COIN_TABLE), COIN_TABLE >> 8})
      .Poke(COIN_TABLE, {21, 22, 23, 24, 25, 26, 27, 28, 0x99})
      .Poke(BOWSER_IDENTITY_POINTER, {uint8_t(BOWSER_TABLE), BOWSER_TABLE >> 8})
      .Poke(BOWSER_TABLE, {45, 45, 45, 45, 45, 45, 45, 45, 0x99})
      .Poke(HAMMER_WORLD.address, {3})
      .Poke(DIFFICULTY_WORLD.address, {4})
      .Poke(DIFFICULTY_AREA.address, {1})
      .Poke(CASTLE_BLOCK_WORLD.address, {6})
      .Poke(STARTING_LIVES.address, {2})
      .Poke(PIRANHA_CODE_ADDRESS, {0x0D, 0x5F, 0x07, 0xF0, 0x2B})
      .Poke(ROUND_OBJECT_TILES_ADDRESS, {0x24, 0x2F, 0x24, 0x3D})
      .Poke(TIME_LIMIT_ADDRESSES[0], {4, 3, 2});
}

QWidget* OpenPage(QDialog& sheet, int page) {
  // Takes the sheet's first tab widget; the page index must be in range.
  auto* tabs = sheet.findChild<QTabWidget*>();
  tabs->setCurrentIndex(page);
  return tabs->widget(page);
}

template <typename T>
T* Control(QWidget* page, int id) {
  T* control = page->findChild<T*>(QString::number(id));
  EXPECT_TRUE(control) << id;
  return control;
}

void SetField(QWidget* page, int id, const char* text) {
  Control<QLineEdit>(page, id)->setText(QString::fromUtf8(text));
}
QString Field(QWidget* page, int id) {
  return Control<QLineEdit>(page, id)->text();
}

void Click(QDialog& dialog, const char* id) {
  dialog.findChild<QPushButton*>(QString::fromLatin1(id))->click();
}

class GameSettingsSheetTest : public FrameTest {
 protected:
  MainFrame& StartWith(const RomFixture& fixture, ShowState show = ShowState::Normal) {
    // Keeps the path so that a test can restart the frame over the same file after saving.
    path = WriteRom("game.nes", fixture);
    return Start(path, show);
  }
  // Reads the current workspace's image, so after a restart it sees the new frame's copy.
  uint8_t Byte(uint16_t address) const { return state->ws->rom.At(address); }
  std::string path;
};

TEST_F(GameSettingsSheetTest, OkWithoutChangesIsOneUndoStepThatChangesNoByte) {
  MainFrame& main = StartWith(SettingsRom());
  const RomImage before = state->ws->rom;
  WhenModal([](QDialog& sheet) {
    EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8("その他の設定"));
    // WARP_ZONE is the first tab; the other pages are switched to so that each is checked when OK
    // is clicked.
    for (int page : {ONE_UP, BOWSER, WORLD, OTHER}) OpenPage(sheet, page);
    Click(sheet, "1");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  // OK takes a snapshot and marks the image modified even though every byte stays the same.
  EXPECT_TRUE(state->ws->rom.modified);
  EXPECT_EQ(UndoLabel(*state->ws), "その他の設定");
  EXPECT_EQ(state->ws->undo.cpuSpace, before.cpuSpace);
  EXPECT_EQ(state->ws->rom.cpuSpace, before.cpuSpace);

  // Cancel writes nothing and takes no snapshot.
  ClearUndo(*state->ws);
  // Reset so that the check below can show Cancel does not set it.
  state->ws->rom.modified = false;
  WhenModal([](QDialog& sheet) {
    // Field 2067 is the first warp zone, stored at 0x87F2.
    SetField(OpenPage(sheet, WARP_ZONE), 2067, "77");
    Click(sheet, "2");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_FALSE(state->ws->rom.modified);
  EXPECT_FALSE(CanUndo(*state->ws));
  EXPECT_EQ(Byte(0x87F2), 1);
}

TEST_F(GameSettingsSheetTest, PerWorldTablesFollowTheNumberOfWorlds) {
  // 300 coins typed for world 8 store 44; nothing past world 8 is written.
  MainFrame& main = StartWith(SettingsRom());
  WhenModal([](QDialog& sheet) {
    QWidget* coins = OpenPage(sheet, ONE_UP);
    auto* worlds = Control<QListWidget>(coins, 2056);
    // One row for each of the image's eight worlds.
    ASSERT_EQ(worlds->count(), 8);
    EXPECT_EQ(worlds->item(7)->text(), QString::fromUtf8("ﾜｰﾙﾄﾞ8"));
    EXPECT_EQ(worlds->currentRow(), 0);
    EXPECT_EQ(Field(coins, 2117), QStringLiteral("21"));
    worlds->setCurrentRow(7);
    EXPECT_EQ(Field(coins, 2117), QStringLiteral("28"));
    // 300 is 0x12C, and its low byte 0x2C, which is 44, is what gets stored.
    SetField(coins, 2117, "300");

    QWidget* bowser = OpenPage(sheet, BOWSER);
    auto* types = Control<QComboBox>(bowser, 2134);
    ASSERT_EQ(types->count(), 64);
    // The combo index is the stored byte: index 13, chosen below, is stored as 13.
    EXPECT_EQ(types->currentText(), QString::fromUtf8("ｸｯﾊﾟ"));
    Control<QListWidget>(bowser, 2135)->setCurrentRow(7);
    types->setCurrentIndex(13);
    Click(sheet, "1");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_EQ(Byte(COIN_TABLE + 7), 44);
  EXPECT_EQ(Byte(COIN_TABLE + 6), 27);
  // The ninth bytes, which no world owns, keep 0x99.
  EXPECT_EQ(Byte(COIN_TABLE + 8), 0x99);
  EXPECT_EQ(Byte(BOWSER_TABLE + 7), 13);
  EXPECT_EQ(Byte(BOWSER_TABLE + 8), 0x99);

  // With three worlds the lists offer three.
  StartWith(SettingsRom().WorldCountBytes(2, 2, 2));
  WhenModal([](QDialog& sheet) {
    EXPECT_EQ(Control<QListWidget>(OpenPage(sheet, ONE_UP), 2056)->count(), 3);
    EXPECT_EQ(Control<QListWidget>(OpenPage(sheet, BOWSER), 2135)->count(), 3);
    Click(sheet, "2");
  });
  // Start destroyed the earlier frame, so this goes through frame and not through the old main
  // reference.
  frame->DoCommand(CMD_GAME_SETTINGS);
}

TEST_F(GameSettingsSheetTest, AnOutOfRangeFieldKeepsTheSheetOpenOnItsPage) {
  MainFrame& main = StartWith(SettingsRom());
  const RomImage before = state->ws->rom;
  bool stayed = false;
  WhenModal([&stayed](QDialog& sheet) {
    // 50 is valid and is written once the sheet accepts.
    SetField(OpenPage(sheet, WARP_ZONE), 2067, "50");
    QWidget* other = OpenPage(sheet, OTHER);
    OpenPage(sheet, WORLD);
    // 0 is below this field's lowest value, 1; the tab is left on WORLD, so the refusal has to
    // switch back to OTHER.
    SetField(other, 2030, "0");
    Click(sheet, "1");
    stayed = sheet.isVisible() && sheet.findChild<QTabWidget*>()->currentIndex() == OTHER;
    // 128 is accepted and stored as 127: this field shows one more than its byte, just as a stored
    // 200 shows as 201.
    SetField(other, 2030, "128");
    Click(sheet, "1");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(Byte(0x87F2), 50);
  EXPECT_EQ(Byte(STARTING_LIVES.address), 127);
  EXPECT_EQ(state->ws->undo.cpuSpace, before.cpuSpace);  // one snapshot for both OKs
  EXPECT_TRUE(state->ws->rom.modified);

  // Cancel after a refusal keeps what the refused OK wrote, as one undo step.
  WhenModal([](QDialog& sheet) {
    SetField(OpenPage(sheet, WARP_ZONE), 2067, "60");
    // 257 is above the field's highest value, 256, so OK is refused on the BOWSER page after the
    // warp zone value has already been written.
    SetField(OpenPage(sheet, BOWSER), 2056, "257");
    Click(sheet, "1");
    EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), BOWSER);
    Click(sheet, "2");
  });
  // Set after the callback is queued but before it runs, because it only runs inside the command's
  // modal loop.
  state->ws->rom.modified = false;
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_EQ(Byte(0x87F2), 60);
  EXPECT_TRUE(state->ws->rom.modified);
}

TEST_F(GameSettingsSheetTest, PagesNeverOpenedAreNeitherCheckedNorWritten) {
  // Lives stored as 200 show 201, out of range: only an opened "その他" page refuses it.
  MainFrame& main = StartWith(SettingsRom().Poke(STARTING_LIVES.address, {200}));
  // OK without switching to any page: the out-of-range 200 is neither checked nor rewritten, yet
  // the step still marks the image modified.
  WhenModal([](QDialog& sheet) { Click(sheet, "1"); });
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_EQ(Byte(STARTING_LIVES.address), 200);
  EXPECT_TRUE(state->ws->rom.modified);

  bool stayed = false;
  WhenModal([&stayed](QDialog& sheet) {
    // A stored 200 shows as 201, which is above the field's highest value of 128.
    EXPECT_EQ(Field(OpenPage(sheet, OTHER), 2030), QStringLiteral("201"));
    Click(sheet, "1");
    stayed = sheet.isVisible();
    Click(sheet, "2");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  EXPECT_TRUE(stayed);
}

TEST_F(GameSettingsSheetTest, OtherPageKeepsBytesItDoesNotKnow) {
  // The piranha bytes before, whether the box reads as checked, and the bytes expected after the
  // box is cleared.
  struct Case {
    Bytes piranha;
    bool checked;
    Bytes piranhaAfterClearing;
  };
  const Bytes nops = {0xEA, 0xEA, 0xEA, 0xEA, 0xEA};
  const Case cases[] = {
      {nops, true, {0x0D, 0x5F, 0x07, 0xF0, 0x2B}},
      {{0xEA, 0xEA, 0xEA, 0xEA, 0x60}, false, {0xEA, 0xEA, 0xEA, 0xEA, 0x60}},
  };
  for (const Case& c : cases) {
    // Tiles that match no choice, and a time digit above 9.
    MainFrame& main = StartWith(SettingsRom()
                                    .Poke(PIRANHA_CODE_ADDRESS, c.piranha)
                                    .Poke(ROUND_OBJECT_TILES_ADDRESS, {1, 2, 3, 4})
                                    .Poke(TIME_LIMIT_ADDRESSES[1], {12}));
    WhenModal([&c](QDialog& sheet) {
      QWidget* other = OpenPage(sheet, OTHER);
      auto* piranha = Control<QCheckBox>(other, 2032);
      EXPECT_EQ(piranha->text(), QString::fromUtf8("1-1からﾊﾟｯｸﾝﾌﾗﾜｰを出す。"));
      EXPECT_EQ(piranha->isChecked(), c.checked);
      piranha->setChecked(false);
      // Tiles 1, 2, 3, 4 match no choice, so the combo shows its catch-all entry and the fourth
      // tile byte is kept.
      EXPECT_EQ(Control<QComboBox>(other, 2033)->currentText(), QString::fromUtf8("その他"));
      auto* time300 = Control<QComboBox>(other, 2035);
      // Items by index show hundreds, item 9 being 900; one more entry stands for a digit above 9,
      // such as the 12 poked here, which is then kept as it is.
      ASSERT_EQ(time300->count(), 11);
      EXPECT_EQ(time300->itemText(9), QStringLiteral("900"));
      EXPECT_EQ(time300->currentText(), QString::fromUtf8("不明"));
      EXPECT_EQ(Control<QComboBox>(other, 2034)->count(), 10);
      EXPECT_EQ(Control<QComboBox>(other, 2034)->currentText(), QStringLiteral("400"));
      Click(sheet, "1");
    });
    main.DoCommand(CMD_GAME_SETTINGS);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Byte(PIRANHA_CODE_ADDRESS + i), c.piranhaAfterClearing[i]);
    EXPECT_EQ(Byte(ROUND_OBJECT_TILES_ADDRESS + 3), 4);
    EXPECT_EQ(Byte(TIME_LIMIT_ADDRESSES[1]), 12);
  }
}

TEST_F(GameSettingsSheetTest, UpDownControlsStepWithinTheirRanges) {
  MainFrame& main = StartWith(SettingsRom().Poke(HAMMER_WORLD.address, {255}));
  WhenModal([](QDialog& sheet) {
    struct Case {
      // Page, edit id, up-down id, and the range that the up-down allows.
      int page, edit, upDown, lowest, highest;
    };
    const Case cases[] = {{WARP_ZONE, 2083, 2084, 0, 255},
                          {ONE_UP, 2117, 2118, 0, 255},
                          {BOWSER, 2056, 2099, 1, 256},
                          {WORLD, 2169, 2170, 1, 256},
                          {OTHER, 2030, 2031, 1, 128}};
    for (const Case& c : cases) {
      QWidget* page = OpenPage(sheet, c.page);
      auto* upDown = Control<UpDownControl>(page, c.upDown);
      EXPECT_EQ(upDown->Lowest(), c.lowest);
      EXPECT_EQ(upDown->Highest(), c.highest);
      SetField(page, c.edit, "9999");
      // Stepping up from a value above the range lands on the highest value, not on 10000.
      upDown->StepBy(1);
      EXPECT_EQ(Field(page, c.edit).toInt(), c.highest);
      SetField(page, c.edit, "-5");
      // Stepping down from below the range lands on the lowest value.
      upDown->StepBy(-1);
      EXPECT_EQ(Field(page, c.edit).toInt(), c.lowest);
    }
    // The stepped value stays in the field; Cancel then discards it.
    EXPECT_EQ(Field(OpenPage(sheet, BOWSER), 2056), QStringLiteral("1"));
    Click(sheet, "2");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
}

TEST_F(GameSettingsSheetTest, TheSheetIsCentredOverAMaximisedFrame) {
  MainFrame& main = StartWith(SettingsRom(), ShowState::Maximized);
  ASSERT_TRUE(main.isMaximized());
  QPoint centre, frameCentre = main.frameGeometry().center();
  WhenModal([&centre](QDialog& sheet) {
    centre = sheet.frameGeometry().center();
    Click(sheet, "2");
  });
  main.DoCommand(CMD_GAME_SETTINGS);
  // Halving the coordinates lets the centres differ through rounding: 640 and 641 both give 320.
  EXPECT_EQ(centre.x() / 2, frameCentre.x() / 2);
  EXPECT_EQ(centre.y() / 2, frameCentre.y() / 2);
}

TEST_F(GameSettingsSheetTest, EverySettingSurvivesSaveAndReopen) {
  struct NumberField {
    int page, id;
    const char* text;
  };
  // The number fields: page, edit id, the new text.
  const NumberField fields[] = {
      {WARP_ZONE, 2067, "11"}, {WARP_ZONE, 2073, "12"}, {WARP_ZONE, 2075, "13"}, {WARP_ZONE, 2077, "14"},
      {WARP_ZONE, 2085, "15"}, {WARP_ZONE, 2087, "16"}, {WARP_ZONE, 2079, "17"}, {WARP_ZONE, 2081, "18"},
      {WARP_ZONE, 2083, "19"}, {BOWSER, 2056, "5"},     {WORLD, 2145, "2"},      {WORLD, 2147, "3"},
      {WORLD, 2169, "7"},      {OTHER, 2030, "9"},
  };
  // A pointer, because it is rebound to the restarted frame.
  MainFrame* main = &StartWith(SettingsRom());
  WhenModal([&fields](QDialog& sheet) {
    for (const NumberField& f : fields) SetField(OpenPage(sheet, f.page), f.id, f.text);
    QWidget* coins = OpenPage(sheet, ONE_UP);
    Control<QListWidget>(coins, 2056)->setCurrentRow(2);
    SetField(coins, 2117, "30");
    QWidget* bowser = OpenPage(sheet, BOWSER);
    Control<QListWidget>(bowser, 2135)->setCurrentRow(4);
    Control<QComboBox>(bowser, 2134)->setCurrentIndex(5);
    QWidget* other = OpenPage(sheet, OTHER);
    Control<QCheckBox>(other, 2032)->setChecked(true);
    Control<QComboBox>(other, 2033)->setCurrentIndex(2);
    // Combos 2034, 2035 and 2036 get indices 5, 6 and 7, which read back after the reopen as 500,
    // 600 and 700.
    for (int id : {2034, 2035, 2036}) Control<QComboBox>(other, id)->setCurrentIndex(id - 2029);
    Click(sheet, "1");
  });
  main->DoCommand(CMD_GAME_SETTINGS);
  // The message shown while saving is answered Yes.
  answers = {MessageAnswer::Yes};
  main->DoCommand(CMD_SAVE);
  ASSERT_FALSE(state->ws->rom.modified);
  // The frame must close so that the restart reads the saved file.
  ASSERT_TRUE(Close());

  // Restarts over the same file, so the new workspace's bytes come from what was saved.
  main = &Start(path);
  WhenModal([&fields](QDialog& sheet) {
    for (const NumberField& f : fields)
      EXPECT_EQ(Field(OpenPage(sheet, f.page), f.id), QString::fromUtf8(f.text)) << f.id;
    QWidget* coins = OpenPage(sheet, ONE_UP);
    Control<QListWidget>(coins, 2056)->setCurrentRow(2);
    EXPECT_EQ(Field(coins, 2117), QStringLiteral("30"));
    QWidget* bowser = OpenPage(sheet, BOWSER);
    Control<QListWidget>(bowser, 2135)->setCurrentRow(4);
    EXPECT_EQ(Control<QComboBox>(bowser, 2134)->currentIndex(), 5);
    QWidget* other = OpenPage(sheet, OTHER);
    EXPECT_TRUE(Control<QCheckBox>(other, 2032)->isChecked());
    EXPECT_EQ(Control<QComboBox>(other, 2033)->currentText(), QString::fromUtf8("木"));
    for (int id : {2034, 2035, 2036}) {
      EXPECT_EQ(Control<QComboBox>(other, id)->currentText(), QString::number((id - 2029) * 100));
    }
    Click(sheet, "2");
  });
  main->DoCommand(CMD_GAME_SETTINGS);
  EXPECT_EQ(state->ws->rom.At(0x87F5), 0xEE);  // the bytes between the zones stay the game's
  EXPECT_EQ(state->ws->rom.At(0x87F9), 0xEE);
}

}  // namespace
}  // namespace bw::test

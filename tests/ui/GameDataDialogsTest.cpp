/*
 * Drives the dialogs that edit game strings, castle loops and world divisions in a frame started
 * over a ROM image written to the test's folder. Each dialog is answered by a WhenModal callback
 * queued before the command that opens it, because the callback only runs once the command's modal
 * loop handles events. Afterwards the tests read the workspace's image, its undo snapshot and
 * label, and the log, to check which bytes a dialog wrote and how many undo steps one opening
 * took.
 */
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "rom/CastleLoops.h"
#include "rom/GameStrings.h"

namespace bw::test {
namespace {

constexpr uint16_t TIME_UP = 0x87A3;  // entry 6, 7 bytes

// Finds a child whose object name is the decimal id; a missing one adds a non-fatal failure naming
// the id and yields null.
template <typename T>
T* Control(QDialog& dialog, int id) {
  T* control = dialog.findChild<T*>(QString::number(id));
  EXPECT_TRUE(control) << id;
  return control;
}

void Click(QDialog& dialog, int id) {
  Control<QPushButton>(dialog, id)->click();
}

// Copies count bytes starting at address, e.g. TIME_UP and 7 give the bytes 0x87A3 through 0x87A9;
// the range must stay inside the space.
Bytes BytesAt(const std::array<uint8_t, CPU_SPACE_SIZE>& space, uint16_t address, size_t count) {
  return Bytes(space.begin() + address, space.begin() + address + count);
}

class GameDataDialogsTest : public FrameTest {
 protected:
  MainFrame& StartWith(const RomFixture& fixture) { return Start(WriteRom("game.nes", fixture)); }
  Workspace& Ws() { return *state->ws; }
};

TEST_F(GameDataDialogsTest, StringDialogWritesWithOneSnapshotPerOpening) {
  int chrChanges = 0;
  // The pattern cache is rebuilt when a string in the CHR ROM changes.
  prepare = [&chrChanges](ShellState& s) {
    // Installed through prepare so the hook is in place before the frame opens the image, which
    // lets the test count every pattern rebuild.
    s.machine.decodePatterns = [&chrChanges](const RomImage&) { chrChanges++; };
  };
  MainFrame& main = StartWith(RomFixture().Poke(TIME_UP, {0x1D, 0x12, 0x16, 0x0E, 0x24, 0x1E, 0x19}));
  chrChanges = 0;  // the open built it once
  const RomImage before = Ws().rom;
  WhenModal([this](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("文字列の編集"));
    auto* entries = Control<QComboBox>(dialog, 2040);
    ASSERT_EQ(entries->count(), 20);
    EXPECT_EQ(entries->currentIndex(), 0);
    // Label 2008 shows the byte length of the chosen entry: 5 for entry 0, 7 for entry 6.
    EXPECT_EQ(Control<QLabel>(dialog, 2008)->text(), QStringLiteral("5"));
    EXPECT_EQ(Control<QPushButton>(dialog, 2042)->text(), QString::fromUtf8("書きこみ"));
    // The dialog has no OK button; it writes through 2042 and stays open.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("1")));
    entries->setCurrentIndex(6);
    EXPECT_EQ(Control<QLineEdit>(dialog, 2041)->text(), QStringLiteral("TIME UP"));
    EXPECT_EQ(Control<QLabel>(dialog, 2008)->text(), QStringLiteral("7"));
    Control<QLineEdit>(dialog, 2041)->setText(QStringLiteral("game"));
    Click(dialog, 2042);
    EXPECT_TRUE(dialog.isVisible());
    // The four letters fill four bytes, and the other three of the entry's seven are filled with
    // 0x24.
    EXPECT_EQ(BytesAt(Ws().rom.cpuSpace, TIME_UP, 7), Bytes({0x10, 0x0A, 0x16, 0x0E, 0x24, 0x24, 0x24}));
    Control<QLineEdit>(dialog, 2041)->setText(QStringLiteral("over"));
    Click(dialog, 2042);
    dialog.reject();
  });
  main.DoCommand(CMD_STRINGS);
  EXPECT_EQ(UndoLabel(Ws()), "文字列の編集");
  EXPECT_EQ(Ws().undo.cpuSpace, before.cpuSpace);  // both writes are one step
  EXPECT_TRUE(Ws().rom.modified);
  EXPECT_EQ(chrChanges, 0);

  // The next opening is a new step; a title-screen string changes the CHR ROM.
  WhenModal([](QDialog& dialog) {
    // Entry 17 is a title-screen string, so the write lands in the CHR ROM and causes exactly one
    // pattern rebuild.
    Control<QComboBox>(dialog, 2040)->setCurrentIndex(17);
    Control<QLineEdit>(dialog, 2041)->setText(QStringLiteral("#2c"));
    Click(dialog, 2042);
    dialog.reject();
  });
  main.DoCommand(CMD_STRINGS);
  // The snapshot now holds the bytes of "over" from the first opening, which shows that this
  // opening took its own step.
  EXPECT_EQ(BytesAt(Ws().undo.cpuSpace, TIME_UP, 4), Bytes({0x18, 0x1F, 0x0E, 0x1B}));
  EXPECT_EQ(Ws().rom.chr[0x1FA5], 0x2C);
  EXPECT_EQ(chrChanges, 1);

  // Enter closes the dialog as Escape does, writing nothing.
  ClearUndo(Ws());
  WhenModal([](QDialog& dialog) {
    auto* text = Control<QLineEdit>(dialog, 2041);
    text->setText(QStringLiteral("zzzzz"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // If Enter left the dialog open, WhenModal would report a failure and cancel it.
    QApplication::sendEvent(text, &enter);
  });
  main.DoCommand(CMD_STRINGS);
  EXPECT_FALSE(CanUndo(Ws()));
  EXPECT_EQ(Ws().rom.At(0x8755), before.At(0x8755));
}

TEST_F(GameDataDialogsTest, LoopDialogRefusesWithAWordAndOtherwiseWritesAsOneStep) {
  RomFixture fixture;
  for (uint8_t k = 0; k < 4; ++k) {
    Bytes table;
    for (uint8_t i = 0; i < 11; ++i) table.push_back(uint8_t(k << 4 | i));
    // Field k's eleven bytes have k in the high nibble and the position in the low one, so field 1
    // holds 0x10 to 0x1A and shows as "10 11 … 1a".
    fixture.Poke(LOOP_FIELDS[k].address, table);
  }
  MainFrame& main = StartWith(fixture.Poke(0xC0FC, {0x07}).Poke(0xC119, {0x0F}));
  const RomImage before = Ws().rom;
  WhenModal([this, &before](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ﾙｰﾌﾟの編集"));
    EXPECT_EQ(Control<QLineEdit>(dialog, 2001)->text(), QStringLiteral("10 11 12 13 14 15 16 17 18 19 1a"));
    EXPECT_EQ(Control<QLineEdit>(dialog, 2061)->text(), QStringLiteral("0f"));
    Control<QLineEdit>(dialog, 2056)->setText(QStringLiteral("1ff 01 02 03 04 05 06 07 08 09 0a"));
    // Ten values where eleven are needed: OK is refused, the dialog stays open, and neither the
    // bytes nor the undo state change.
    Control<QLineEdit>(dialog, 2001)->setText(QStringLiteral("1 2 3 4 5 6 7 8 9 a"));
    Click(dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Ws().rom.cpuSpace, before.cpuSpace);
    EXPECT_FALSE(CanUndo(Ws()));
    Control<QLineEdit>(dialog, 2001)->setText(QStringLiteral("1 2 3 4 5 6 7 8 9 a b"));
    Click(dialog, 1);
  });
  messages.clear();
  main.DoCommand(CMD_LOOPS);
  // The refusal names the field and what it takes.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(": 16進数の値を11個、空白で区切って入力してください。"), std::string::npos) << messages[0];
  EXPECT_EQ(Ws().rom.At(0xC06B), 0xFF);
  EXPECT_EQ(BytesAt(Ws().rom.cpuSpace, 0xC076, 3), Bytes({1, 2, 3}));
  EXPECT_EQ(UndoLabel(Ws()), "ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)");
  // The snapshot is the image from before the opening, so the refused OK took no step of its own.
  EXPECT_EQ(Ws().undo.cpuSpace, before.cpuSpace);
  EXPECT_TRUE(Ws().rom.modified);

  // Cancel writes nothing.
  const RomImage written = Ws().rom;
  WhenModal([](QDialog& dialog) {
    Control<QLineEdit>(dialog, 2060)->setText(QStringLiteral("33"));
    Click(dialog, 2);
  });
  main.DoCommand(CMD_LOOPS);
  EXPECT_EQ(Ws().rom.cpuSpace, written.cpuSpace);
}

TEST_F(GameDataDialogsTest, WorldDivisionUpdateRunsAfterTheQuestionAndLogsTheTable) {
  MainFrame& main = StartWith(RomFixture());
  // The message hook hands out answers in order; here the question gets Cancel, so nothing runs
  // and no table line is logged.
  answers = {MessageAnswer::Cancel};
  main.DoCommand(CMD_UPDATE_WORLD_DIVISIONS);
  EXPECT_FALSE(CanUndo(Ws()));
  EXPECT_EQ(LogText().find("$9CB4 : "), std::string::npos);

  answers = {MessageAnswer::Ok};
  main.DoCommand(CMD_UPDATE_WORLD_DIVISIONS);
  EXPECT_EQ(UndoLabel(Ws()), "ﾜｰﾙﾄﾞの区分の自動更新");
  EXPECT_TRUE(Ws().rom.modified);
  EXPECT_NE(LogText().find("$9CB4 : "), std::string::npos);
}

}  // namespace
}  // namespace bw::test

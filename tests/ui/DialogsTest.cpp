/*
 * Tests for the options sheet, the version dialog and dialog placement, each on a MainFrame
 * started by the fixture. WhenModal sets a callback that runs on the modal dialog the next
 * DoCommand opens, so each test sets it before the command it answers. Controls are looked up by
 * the numeric object name the dialog gives them.
 */
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/OptionsSheet.h"
#include "app/qt/VersionDialog.h"
#include "platform/DialogPlacement.h"

namespace bw::test {
namespace {

// Returns null, with no expectation recorded, when no check box carries the id as its object name.
QCheckBox* Box(QWidget& dialog, int id) {
  return dialog.findChild<QCheckBox*>(QString::number(id));
}

TEST_F(FrameTest, OptionsCancelChangesNothingButRefreshesTheViews) {
  prepare = [](ShellState& s) {
    s.calibrateJoystick = [] { return true; };  // a joystick is attached
  };
  MainFrame& main = Start();
  int refreshes = 0;
  EditorViews& views = state->ws->views;
  // The old function is captured by value, so the wrapper counts each refresh and still fills the
  // list without calling itself.
  views.fillListFully = [&refreshes, fill = views.fillListFully] {
    refreshes++;
    fill();
  };
  WhenModal([](QDialog& sheet) {
    // Each box is flipped rather than set, so the cancel is proven whatever the stored values
    // were.
    for (int id : {2172, 2015, 2196, 2197, 2198}) Box(sheet, id)->setChecked(!Box(sheet, id)->isChecked());
    Click(sheet, "2");
  });
  main.DoCommand(CMD_OPTIONS);
  // Cancel still refreshes the views exactly once, while every flipped setting keeps its old
  // value.
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(state->confirmOverwrite);
  EXPECT_TRUE(state->ws->editor.protect);
  EXPECT_FALSE(state->emulator.noJoystick);
  EXPECT_FALSE(state->objectView.hideAssistImages);
}

TEST_F(FrameTest, OptionsOkAppliesTheOpenedPagesOnly) {
  MainFrame& main = Start();
  state->processorHasMmx = [] { return true; };
  WhenModal([](QDialog& sheet) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    Box(sheet, 2171)->setChecked(true);
    // Opening the page at index 2 is what makes the change to 2196 count on OK.
    tabs->setCurrentIndex(2);
    Box(sheet, 2196)->setChecked(false);
    Box(sheet, 2197)->setChecked(true);  // on a page never opened: not applied
    Click(sheet, "1");
  });
  main.DoCommand(CMD_OPTIONS);
  EXPECT_TRUE(state->emulator.useMmx);
  EXPECT_FALSE(state->confirmOverwrite);
  EXPECT_FALSE(state->objectView.hideAssistImages);
  // No joystick attached: "do not use the joystick" stays on whatever the box said.
  EXPECT_TRUE(state->emulator.noJoystick);
  // Close must succeed; the second Start reads the values back, so they were stored and not only
  // held in state.
  ASSERT_TRUE(Close());
  Start();
  EXPECT_FALSE(state->confirmOverwrite);
  EXPECT_TRUE(state->emulator.useMmx);
}

TEST_F(FrameTest, WithoutMmxTheBoxIsOffAndDisabledWhateverWasStored) {
  MainFrame& main = Start();
  state->emulator.useMmx = true;
  state->processorHasMmx = [] { return false; };
  // Building the sheet directly, with no modal run, is enough to force both the box and the stored
  // setting off.
  OptionsSheet sheet(main, 0);
  EXPECT_FALSE(Box(sheet, 2171)->isEnabled());
  EXPECT_FALSE(Box(sheet, 2171)->isChecked());
  EXPECT_FALSE(state->emulator.useMmx);
  EXPECT_EQ(Box(sheet, 2171)->text(), QString::fromUtf8("MMXを有効にする。"));
}

TEST_F(FrameTest, VersionDialogShowsTheVersionAndWritesTheBannerAgain) {
  MainFrame& main = Start();
  // Three rounds show that each opening writes the banner again after the log was cleared.
  for (int time = 0; time < 3; ++time) {
    state->log.text.clear();
    WhenModal([](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
      EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("2052"))->text(), QStringLiteral("Brickwright Ver.1.04"));
      dialog.reject();  // Escape does not end it
      EXPECT_TRUE(dialog.isVisible());
      Click(dialog, "1");
    });
    main.DoCommand(CMD_VERSION);
    // The banner is 17 dashes, a space, the 20-character name, a space and 17 dashes: 56
    // characters plus CR LF gives 58.
    EXPECT_EQ(state->log.text.substr(0, 58), "----------------- Brickwright Ver.1.04 -----------------\r\n");
    EXPECT_EQ(std::count(state->log.text.begin(), state->log.text.end(), '\n'), 4);
  }
}

TEST_F(FrameTest, DialogsAreCentredOnlyOverAMaximisedFrame) {
  MainFrame& main = Start();
  main.showNormal();
  QDialog dialog(&main);
  dialog.resize(200, 100);
  dialog.move(5, 6);
  CenterOverMaximizedFrame(dialog, &main);
  EXPECT_EQ(dialog.pos(), QPoint(5, 6));
  main.showMaximized();
  // Lets the maximise take effect before the frame's state is checked.
  QApplication::processEvents();
  ASSERT_TRUE(main.isMaximized());
  CenterOverMaximizedFrame(dialog, &main);
  QRect frame = main.frameGeometry();
  // Integer halving lets centres that differ by rounding compare equal when they share a pair,
  // e.g. 401 and 400 both give 200.
  EXPECT_EQ(dialog.frameGeometry().center().x() / 2, frame.center().x() / 2);
  EXPECT_EQ(dialog.frameGeometry().center().y() / 2, frame.center().y() / 2);
}

}  // namespace
}  // namespace bw::test

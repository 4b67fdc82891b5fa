/*
 * Checks the log pane and the status bar of a started main frame. A line written while the log
 * pane is toggled off appears once it returns. A dragged splitter position is kept in the shared
 * state and survives a restart. A status message sent while the status bar is hidden is not shown
 * when the bar comes back. Each test starts the frame through the fixture's Start and drives it
 * with DoCommand and widget events.
 */
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "FrameFixture.h"
#include "app/core/Commands.h"

namespace bw::test {
namespace {

TEST_F(FrameTest, LinesWrittenWhileHiddenShowWhenTheLogViewComesBack) {
  MainFrame& main = Start();
  main.DoCommand(CMD_TOGGLE_LOG_VIEW);
  EXPECT_EQ(main.LogWindow(), nullptr);
  // An empty line is refused even while the pane is hidden. A non-empty line is accepted and must
  // show up in the edit once the pane is rebuilt.
  EXPECT_FALSE(main.LogWrite(""));
  EXPECT_TRUE(main.LogWrite("hidden line"));
  main.DoCommand(CMD_TOGGLE_LOG_VIEW);
  ASSERT_NE(main.LogWindow(), nullptr);
  auto* edit = main.findChild<QPlainTextEdit*>(QStringLiteral("7777"));
  ASSERT_TRUE(edit);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_TRUE(edit->toPlainText().endsWith(QStringLiteral("hidden line\n")));
  // The caret must sit at the very end of the rebuilt text, after the line written while hidden.
  EXPECT_EQ(edit->textCursor().position(), edit->toPlainText().size());
  const QSize log = main.LogWindow()->size();
  // The edit is inset 2 pixels at the top and left but reaches the pane's right and bottom edges.
  // For example, a 400x100 pane gives QRect(2, 2, 398, 98), whose right edge is x = 399.
  EXPECT_EQ(edit->geometry(), QRect(2, 2, log.width() - 2, log.height() - 2));
}

TEST_F(FrameTest, TheDraggedSplitterPositionSurvivesARestartButAResizeDoesNot) {
  MainFrame& main = Start();
  main.resize(800, 700);
  QApplication::processEvents();
  SplitterBar* bar = main.Splitter();
  ASSERT_TRUE(bar);
  // Released 100 pixels above where the bar sits.
  QPoint release(10, -100 + 2);
  // The point is in the bar's own coordinates, so y = -98 lands about 100 pixels above the bar's
  // top. Only a release is sent, and it alone moves the bar.
  QTest::mouseRelease(bar, Qt::LeftButton, {}, release);
  const int dragged = bar->y();
  EXPECT_EQ(state->logView.splitterY, dragged);
  // The log view's top follows the bar's new top by 5 pixels.
  EXPECT_EQ(main.LogWindow()->y(), dragged + 5);
  // Resizing moves the log view with the bottom edge and keeps its height and the stored place.
  const int logHeight = main.LogWindow()->height();
  main.resize(800, 600);
  QApplication::processEvents();
  EXPECT_EQ(main.LogWindow()->height(), logHeight);
  EXPECT_EQ(state->logView.splitterY, dragged);
  ASSERT_TRUE(Close());

  // The second Start reads the stored splitterY back, and the log view is created again with it.
  MainFrame& again = Start();
  EXPECT_EQ(state->logView.splitterY, dragged);
  EXPECT_TRUE(again.LogWindow());
}

TEST_F(FrameTest, StatusMessagesNeedTheStatusBar) {
  MainFrame& main = Start();
  main.ShowStatusMessage("ｾｰﾌﾞされました。");
  QString shown = main.StatusPartText(0);
  // The shown text starts with a digit and ends with two spaces followed by the message.
  EXPECT_TRUE(shown.endsWith(QString::fromUtf8("  ｾｰﾌﾞされました。")));
  EXPECT_TRUE(shown.at(0).isDigit());
  main.DoCommand(CMD_TOGGLE_STATUS_BAR);
  main.ShowStatusMessage("dropped");
  main.DoCommand(CMD_TOGGLE_STATUS_BAR);
  // The message sent while the bar was hidden is dropped, not held, so part 0 comes back empty.
  EXPECT_EQ(main.StatusPartText(0), QString());
}

}  // namespace
}  // namespace bw::test

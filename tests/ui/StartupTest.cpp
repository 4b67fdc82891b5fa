/*
 * Checks the main frame from start to restart: its three MDI children, the log banner and the
 * grayed commands without an image, opening an image named at start or failing to, the menu's
 * texts and undo label, commands sent without an image, and what is kept across a restart. Each
 * test builds the frame with the FrameTest fixture's Start, which takes an optional image path and
 * show state, and then reads back the shared state, messages and log. Tests that restart call
 * Close before starting again.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/Texts.h"
#include "rom/RoomEditCommands.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

// Expected as the log's first line, followed by a newline.
const char* const BANNER = "----------------- Brickwright Ver.1.04 -----------------";

TEST_F(FrameTest, StartsWithoutAnImageWithItsThreeWindowsAndTheBanner) {
  MainFrame& main = Start();
  EXPECT_EQ(main.objectName(), QStringLiteral("MDIFRAME"));
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Brickwright"));
  // Object names and frame titles of the three MDI children, in the order they are checked.
  const std::pair<const char*, const char*> children[] = {
      {"EMU_WND", "ｴﾐｭﾚｰﾀ"}, {"MAPEDITWND", "ｵﾌﾞｼﾞｪｸﾄ ﾘｽﾄ"}, {"MAPVIEWWND", "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ"}};
  ASSERT_EQ(main.MdiArea()->subWindowList().size(), 3);
  for (auto [name, title] : children) {
    auto* child = main.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_TRUE(child) << name;
    EXPECT_TRUE(child->isVisible()) << name;
    EXPECT_EQ(child->parentWidget()->windowTitle(), QString::fromUtf8(title));
    // The children cannot be closed: their frames offer no close button.
    EXPECT_FALSE(child->parentWidget()->windowFlags() & Qt::WindowSystemMenuHint) << name;
    EXPECT_FALSE(child->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint) << name;
  }
  // The emulator view is sized to 256 by 224 pixels.
  EXPECT_EQ(main.Emulator()->size(), QSize(256, 224));
  EXPECT_EQ(LogText().substr(0, std::strlen(BANNER) + 1), std::string(BANNER) + "\n");
  EXPECT_EQ(main.StatusPartText(1), QString());
  // Without an image every ROM menu command and every ROM toolbar button is disabled, while Open
  // stays enabled.
  for (uint32_t id : ROM_COMMANDS) EXPECT_FALSE(MenuEnabled(id)) << id;
  for (uint32_t id : TOOLBAR_ROM_BUTTONS) EXPECT_FALSE(main.ToolAction(id)->isEnabled()) << id;
  EXPECT_TRUE(main.ToolAction(CMD_OPEN)->isEnabled());
  EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTest, OpensTheImageNamedAtStart) {
  RomFixture fixture;
  fixture.Areas({0x25}).Room(0x25, {0x50, 0x21}, {});
  std::string path = WriteRom("start.nes", fixture);
  MainFrame& main = Start(path);
  EXPECT_TRUE(state->ws->rom.loaded);
  EXPECT_EQ(main.windowTitle(), QString::fromStdString(path + " - Brickwright"));
  EXPECT_NE(LogText().find(path + "を開きました。"), std::string::npos);
  // Status part 1 starts with the area, the room and its enemy and terrain addresses as four-digit
  // uppercase hex, then two spaces and FreeSpaceText for that room.
  char location[64];
  std::snprintf(location, sizeof location, " 1-1 ( 25H [ $%.4X, $%.4X ] )", fixture.EnemyAddress(0x25),
                fixture.TerrainAddress(0x25));
  // The location, then the level data's free bytes and the room's list sizes.
  EXPECT_EQ(main.StatusPartText(1), QString::fromLatin1(location) + QString::fromStdString("  " + FreeSpaceText(*state->ws, 0x25)));
  for (uint32_t id : ROM_COMMANDS) {
    // With an image loaded but no game running, Stop and the two state commands are the only ROM
    // commands still grayed.
    bool needsMore = id == CMD_STOP || id == CMD_SAVE_STATE || id == CMD_LOAD_STATE;
    EXPECT_EQ(MenuEnabled(id), !needsMore) << id;
  }
  for (uint32_t id : TOOLBAR_ROM_BUTTONS) EXPECT_TRUE(main.ToolAction(id)->isEnabled()) << id;
  EXPECT_TRUE(main.ToolAction(CMD_TERRAIN)->isChecked());
}

TEST_F(FrameTest, AnImageThatCannotBeOpenedLeavesTheProgramWithoutOne) {
  // A missing file gives one message and leaves no image: the path is empty, the title is plain
  // and Save is grayed.
  MainFrame& main = Start(folder.File("missing.nes"));
  EXPECT_EQ(messages, std::vector<std::string>{"ﾌｧｲﾙが見つかりません。"});
  EXPECT_FALSE(state->ws->rom.loaded);
  EXPECT_TRUE(state->ws->rom.path.empty());
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Brickwright"));
  EXPECT_FALSE(MenuEnabled(CMD_SAVE));
}

TEST_F(FrameTest, MenuHasEveryItemWithItsTextAndUndoShowsItsLabel) {
  MainFrame& main = Start(WriteRom());
  QList<QAction*> popups = main.menuBar()->actions();
  // Seven popups, each compared item by item against MENU_POPUPS; a popup may hold more items than
  // listed, because only the listed prefix is checked.
  ASSERT_EQ(popups.size(), 7);
  for (int popup = 0; popup < 7; ++popup) {
    EXPECT_EQ(popups[popup]->text(), QString::fromUtf8(apptexts::MENU_POPUP_TITLES[popup]));
    QList<QAction*> items = popups[popup]->menu()->actions();
    ASSERT_GE(items.size(), qsizetype(MENU_POPUPS[popup].size()));
    for (size_t i = 0; i < MENU_POPUPS[popup].size(); ++i) {
      uint32_t id = MENU_POPUPS[popup][i];
      if (id == MENU_SEPARATOR) {
        EXPECT_TRUE(items[i]->isSeparator());
      } else if (id != CMD_UNDO && id != CMD_REDO) {  // these two carry the step's label
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(apptexts::TextOf(apptexts::MENU_TEXTS, id))) << id;
      }
    }
  }
  main.UpdateMenuState();
  // The undo and redo texts end with a space followed by the step's label, and that label is empty
  // while there is no step.
  EXPECT_EQ(main.MenuAction(CMD_UNDO)->text(), QString::fromUtf8("元に戻す(&U) "));
  EXPECT_EQ(main.MenuAction(CMD_REDO)->text(), QString::fromUtf8("やり直し(&R) "));
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_FALSE(MenuEnabled(CMD_REDO));
  // A snapshot labelled with a step name enables undo and puts that name after the space.
  TakeUndoSnapshot(*state->ws, "ｷｰﾎﾞ-ﾄﾞ入力");
  main.UpdateMenuState();
  EXPECT_EQ(main.MenuAction(CMD_UNDO)->text(), QString::fromUtf8("元に戻す(&U) ｷｰﾎﾞ-ﾄﾞ入力"));
  EXPECT_TRUE(MenuEnabled(CMD_UNDO));
}

TEST_F(FrameTest, CommandsNeedingAnImageDoNothingWithoutOne) {
  std::vector<uint32_t> called;
  // Hooks for 1004, 1005, 1020 and 1022 are set before Start and record each call, so an empty
  // list shows that none of them ran without an image.
  prepare = [&called](ShellState& s) {
    for (uint32_t id : {1004u, 1005u, 1020u, 1022u}) {
      s.hooks.commands[id] = [&called, id] {
        called.push_back(id);
        return true;
      };
    }
  };
  MainFrame& main = Start();
  for (uint32_t id : {1001u, 1002u, 1004u, 1005u, 1020u, 1022u, 10000u, 10011u}) main.DoCommand(id);
  EXPECT_TRUE(called.empty());
  EXPECT_EQ(state->ws->editor.lastKeyMode, -2);  // no keyboard edit ran
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(messages.empty());
  // The accelerator of 敵 is dropped because its item is grayed; the command itself, sent
  // directly, still switches the mode and checks its button.
  main.TranslateAccelerator(CMD_ENEMIES);
  EXPECT_EQ(state->ws->editor.editMode, uint32_t(EDIT_TERRAIN));
  main.DoCommand(CMD_ENEMIES);
  EXPECT_EQ(state->ws->editor.editMode, uint32_t(EDIT_ENEMIES));
  EXPECT_TRUE(main.ToolAction(CMD_ENEMIES)->isChecked());
  main.UpdateMenuState();
  // After a menu update the 敵 item is grayed yet checked, matching the mode set by the direct
  // command.
  EXPECT_FALSE(MenuEnabled(CMD_ENEMIES));
  EXPECT_TRUE(main.MenuAction(CMD_ENEMIES)->isChecked());
  // The toggles and window commands still work.
  main.DoCommand(CMD_TOGGLE_TOOLBAR);
  EXPECT_EQ(main.ToolBar(), nullptr);
  main.DoCommand(CMD_MINIMIZE_ALL);
  EXPECT_TRUE(main.EmulatorFrame()->isMinimized());
  EXPECT_TRUE(main.ObjectViewFrame()->isMinimized());
}

// Hiding the toolbar and status bar lets the MDI area grow and move to the top at once; after
// Close and a new Start both bars stay hidden, and the MDI area, splitter and log view touch with
// no gap between them.
TEST_F(FrameTest, ToggledBarsAndTheLogViewSurviveARestartAndRelayoutAtOnce) {
  MainFrame& main = Start();
  const int mdiHeight = main.MdiArea()->height();
  main.DoCommand(CMD_TOGGLE_TOOLBAR);
  main.DoCommand(CMD_TOGGLE_STATUS_BAR);
  EXPECT_EQ(main.ToolBar(), nullptr);
  EXPECT_EQ(main.StatusBar(), nullptr);
  EXPECT_GT(main.MdiArea()->height(), mdiHeight);
  EXPECT_EQ(main.MdiArea()->y(), 0);
  main.UpdateMenuState();
  EXPECT_FALSE(main.MenuAction(CMD_TOGGLE_TOOLBAR)->isChecked());
  EXPECT_TRUE(main.MenuAction(CMD_TOGGLE_LOG_VIEW)->isChecked());
  ASSERT_TRUE(Close());

  MainFrame& again = Start();
  EXPECT_EQ(again.ToolBar(), nullptr);
  EXPECT_EQ(again.StatusBar(), nullptr);
  ASSERT_NE(again.LogWindow(), nullptr);
  // The MDI area ends at the splitter, which sits right above the log view.
  EXPECT_EQ(again.MdiArea()->geometry().bottom() + 1, again.Splitter()->y());
  EXPECT_EQ(again.Splitter()->geometry().bottom() + 1, again.LogWindow()->y());
}

// Values of the wrong type in config/settings.reg are treated as missing, so the defaults apply:
// both bars shown, overwrite confirmation on, and the log view present with its splitter at 512.
TEST_F(FrameTest, AStoredValueOfTheWrongTypeCountsAsAbsent) {
  std::filesystem::create_directories(folder.File("config"));
  WriteBytesToFile(folder.File("config/settings.reg"),
                   "\"MDIFRAME_OTHER\"=\"0\"\n\"LOGVIEW_SETTING\"=hex:00,00,00,00\n");
  MainFrame& main = Start();
  EXPECT_NE(main.ToolBar(), nullptr);
  EXPECT_NE(main.StatusBar(), nullptr);
  EXPECT_TRUE(state->confirmOverwrite);
  ASSERT_NE(main.LogWindow(), nullptr);
  EXPECT_EQ(state->logView.splitterY, 512);
}

// Placements come back after Close only for a normal start; a maximized or minimized start puts
// the emulator frame at (30, 20) and the object list frame at (90, 60).
TEST_F(FrameTest, PlacementsAreRestoredOnlyForANormalStart) {
  MainFrame& main = Start();
  main.EmulatorFrame()->move(200, 150);
  main.ObjectListFrame()->setGeometry(10, 20, 300, 200);
  main.resize(900, 700);
  ASSERT_TRUE(Close());

  MainFrame& normal = Start();
  EXPECT_EQ(normal.EmulatorFrame()->pos(), QPoint(200, 150));
  EXPECT_EQ(normal.ObjectListFrame()->geometry(), QRect(10, 20, 300, 200));
  EXPECT_EQ(normal.size(), QSize(900, 700));
  frame.reset();

  for (ShowState show : {ShowState::Maximized, ShowState::Minimized}) {
    MainFrame& other = Start({}, show);
    EXPECT_EQ(other.EmulatorFrame()->pos(), QPoint(30, 20));
    EXPECT_EQ(other.ObjectListFrame()->pos(), QPoint(90, 60));
    frame.reset();
  }
}

}  // namespace
}  // namespace bw::test

// The frame's menu MAINWNDMENU and toolbar, and the rules that enable their items.

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/core/Commands.h"
#include "app/core/KeyAssignments.h"
#include "app/core/KeyNames.h"
#include "app/core/Texts.h"
#include "app/qt/Artwork.h"
#include "app/qt/LogView.h"
#include "app/qt/MainFrame.h"
#include "views/ObjectViewWindow.h"
#include "rom/Format.h"
#include "platform/UiText.h"

namespace bw {

// Each menu item gets its command id as both object name and data, and is kept in mMenuActions.
// The key text added here is only a first text: UpdateMenuState rewrites every item's text.
void MainFrame::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MAINWNDMENU"));
  mModeGroup = new QActionGroup(this);
  // The live-play items show their keys.
  PlayKeys playKeys;
  LoadPlayKeys(mState.store, playKeys);
  // Looks the command up in PLAY_KEY_TABLE and returns a tab plus the name of the key loaded for
  // that slot. A command with no play key gets an empty string.
  auto shortcut = [&playKeys](uint32_t id) {
    for (uint32_t i = 0; i < PLAY_KEY_COUNT; ++i) {
      if (PLAY_KEY_TABLE[i].command == id) return QStringLiteral("\t") + QString::fromStdString(KeyWordText(playKeys[i]));
    }
    return QString();
  };
  for (size_t popup = 0; popup < std::size(MENU_POPUPS); ++popup) {
    QMenu* menu = bar->addMenu(Text(apptexts::MENU_POPUP_TITLES[popup]));
    // Every opening brings the items up to date, as the accelerators do before they act.
    connect(menu, &QMenu::aboutToShow, this, &MainFrame::UpdateMenuState);
    for (uint32_t id : MENU_POPUPS[popup]) {
      if (id == MENU_SEPARATOR) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(Text(apptexts::TextOf(apptexts::MENU_TEXTS, id)) + shortcut(id));
      action->setObjectName(QString::number(id));
      action->setData(id);
      // The two mode items share mModeGroup, so checking one unchecks the other.
      if (id == CMD_TERRAIN || id == CMD_ENEMIES) {
        action->setCheckable(true);
        mModeGroup->addAction(action);
      }
      if (id == CMD_TOGGLE_TOOLBAR || id == CMD_TOGGLE_STATUS_BAR || id == CMD_TOGGLE_LOG_VIEW ||
          id == CMD_TOGGLE_OVERVIEW) {
        action->setCheckable(true);
      }
      // Zoom in answers to two key sequences: the platform's zoom-in key and Ctrl+=.
      if (id == CMD_ZOOM_IN) action->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
      if (id == CMD_ZOOM_OUT) action->setShortcuts(QKeySequence::ZoomOut);
      connect(action, &QAction::triggered, this, [this, id] { DoCommand(id); });
      mMenuActions[id] = action;
    }
    // The window menu gets a second aboutToShow handler. It runs after UpdateMenuState, since it
    // was connected later.
    if (popup == WINDOW_MENU_INDEX) {
      mWindowMenu = menu;
      connect(menu, &QMenu::aboutToShow, this, &MainFrame::UpdateWindowMenu);
    }
  }
}

// The MDI area's list of children below the window commands, the active one checked.
void MainFrame::UpdateWindowMenu() {
  // Entries marked childEntry at the previous opening, the separator included, are removed first.
  // actions() returns a copy, so removing items inside the loop does not disturb it.
  for (QAction* action : mWindowMenu->actions()) {
    if (action->property("childEntry").toBool()) {
      mWindowMenu->removeAction(action);
      action->deleteLater();
    }
  }
  const QList<QMdiSubWindow*> windows = mMdi->subWindowList();
  // With no children, neither the separator nor any entry is added.
  if (windows.isEmpty()) return;
  QAction* separator = mWindowMenu->addSeparator();
  separator->setProperty("childEntry", true);
  int number = 1;
  for (QMdiSubWindow* window : windows) {
    // Entries are numbered from 1 with a mnemonic. For example, the second child becomes "&2 "
    // followed by its title, so the key 2 picks it.
    QAction* entry = mWindowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
    entry->setProperty("childEntry", true);
    entry->setCheckable(true);
    entry->setChecked(window == mMdi->activeSubWindow());
    connect(entry, &QAction::triggered, this, [this, window] {
      // A minimized child is restored before it is made active.
      if (window->isMinimized()) window->showNormal();
      mMdi->setActiveSubWindow(window);
    });
  }
}

void MainFrame::CreateToolBar() {
  mToolBar = new QToolBar(mClient);
  mToolBar->setObjectName(QStringLiteral("5000"));
  mToolBar->setIconSize(QSize(16, 16));
  mToolBar->setMovable(false);
  mToolBar->setFloatable(false);
  auto* modeButtons = new QActionGroup(mToolBar);
  // Entries that are not Push kind are checkable. GroupedCheck entries are exclusive within their
  // own group, which belongs to the toolbar and goes away with it.
  for (const ToolbarEntry& entry : TOOLBAR_ENTRIES) {
    if (entry.kind == ToolKind::Separator) {
      mToolBar->addSeparator();
      continue;
    }
    const uint32_t id = entry.command;
    QAction* action = mToolBar->addAction(QIcon(ToolbarImage(entry.image)),
                                          Text(apptexts::TextOf(apptexts::TOOLBAR_TIPS, id)));
    action->setObjectName(QString::number(id));
    action->setToolTip(Text(apptexts::TextOf(apptexts::TOOLBAR_TIPS, id)));
    action->setCheckable(entry.kind != ToolKind::Push);
    if (entry.kind == ToolKind::GroupedCheck) modeButtons->addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { DoCommand(id); });
    mToolActions[id] = action;
  }
  mToolBar->show();
  UpdateToolbarState();
}

void MainFrame::DestroyToolBar() {
  // The toolbar's actions go with it, so the map is cleared; from then on, ToolAction gives null
  // for every id.
  delete mToolBar;
  mToolBar = nullptr;
  mToolActions.clear();
}

QAction* MainFrame::MenuAction(uint32_t id) const {
  auto found = mMenuActions.find(id);
  return found == mMenuActions.end() ? nullptr : found->second;
}

QAction* MainFrame::ToolAction(uint32_t id) const {
  auto found = mToolActions.find(id);
  return found == mToolActions.end() ? nullptr : found->second;
}

void MainFrame::UpdateToolbarState() {
  if (!mToolBar) return;
  const bool loaded = HasImage();
  // The ROM buttons are enabled only with an image. Only then is the button matching the current
  // edit mode checked.
  for (uint32_t id : TOOLBAR_ROM_BUTTONS) ToolAction(id)->setEnabled(loaded);
  if (loaded) ToolAction(Ws().editor.editMode == EDIT_ENEMIES ? CMD_ENEMIES : CMD_TERRAIN)->setChecked(true);
}

void MainFrame::UpdateMenuState() {
  // Rewrites every item's text, sets every item's enabled state from IsMenuItemEnabled, then
  // applies the zoom limits and updates the title.
  const Workspace& ws = *mState.ws;
  MenuAction(ws.editor.editMode == EDIT_ENEMIES ? CMD_ENEMIES : CMD_TERRAIN)->setChecked(true);
  MenuAction(CMD_TOGGLE_TOOLBAR)->setChecked(mToolBar != nullptr);
  MenuAction(CMD_TOGGLE_STATUS_BAR)->setChecked(mStatusBar != nullptr);
  MenuAction(CMD_TOGGLE_LOG_VIEW)->setChecked(mLogView != nullptr);
  // While the frame is being destroyed, the overview item is always shown unchecked.
  MenuAction(CMD_TOGGLE_OVERVIEW)->setChecked(!mDestroying && mOverviewFrame && mOverviewFrame->isVisible());
  // Each item shows the key that sends it now, after a tab, as menus do.
  for (auto& [id, action] : mMenuActions) {
    // Undo and redo put the label of the next step into their format. Every other item takes its
    // plain text from MENU_TEXTS.
    std::string text = id == CMD_UNDO   ? Format(Tr(apptexts::UNDO_MENU_TEXT), Tr(UndoLabel(ws)))
                       : id == CMD_REDO ? Format(Tr(apptexts::REDO_MENU_TEXT), Tr(RedoLabel(ws)))
                                        : std::string(Tr(apptexts::TextOf(apptexts::MENU_TEXTS, id)));
    std::string shortcut = ShortcutText(mState.accelerators, id);
    // The accelerator table wins; a play key is used only when no accelerator sends the command.
    for (uint32_t i = 0; shortcut.empty() && i < PLAY_KEY_COUNT; ++i) {
      if (PLAY_KEY_TABLE[i].command == id) shortcut = KeyWordText(mState.playKeys[i]);
    }
    if (!shortcut.empty()) text += "\t" + shortcut;
    action->setText(QString::fromStdString(text));
  }
  MenuInputs inputs;
  inputs.loaded = ws.rom.loaded;
  inputs.running = IsEmulationRunning(mState.driver);
  // A missing hasSavedState hook counts as no saved state.
  inputs.savedState = mState.hooks.hasSavedState && mState.hooks.hasSavedState();
  inputs.isSubRoom = ws.editor.isSubRoom;
  inputs.canUndo = CanUndo(ws);
  inputs.canRedo = CanRedo(ws);
  // The image counts as expanded when it has any data banks.
  inputs.expanded = !ws.rom.dataBanks.empty();
  for (auto& [id, action] : mMenuActions) action->setEnabled(IsMenuItemEnabled(id, inputs));
  // The zoom items are set after the general rule and replace its result; this is skipped while
  // the frame is being destroyed.
  if (mObjectView && !mDestroying) {
    MenuAction(CMD_ZOOM_IN)->setEnabled(mObjectView->Zoom() < VIEW_ZOOM_MAX);
    MenuAction(CMD_ZOOM_OUT)->setEnabled(mObjectView->Zoom() > VIEW_ZOOM_MIN);
  }
  UpdateTitle();
}

}  // namespace bw

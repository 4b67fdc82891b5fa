// The frame's menu MAINWNDMENU and toolbar, and the rules that enable their items.

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/core/Commands.h"
#include "app/core/Texts.h"
#include "app/qt/Artwork.h"
#include "app/qt/LogView.h"
#include "app/qt/MainFrame.h"
#include "rom/Format.h"

namespace bw {

void MainFrame::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MAINWNDMENU"));
  mModeGroup = new QActionGroup(this);
  for (size_t popup = 0; popup < std::size(MENU_POPUPS); ++popup) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(apptexts::MENU_POPUP_TITLES[popup]));
    // Every opening brings the items up to date, as the accelerators do before they act.
    connect(menu, &QMenu::aboutToShow, this, &MainFrame::UpdateMenuState);
    for (uint32_t id : MENU_POPUPS[popup]) {
      if (id == MENU_SEPARATOR) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(apptexts::TextOf(apptexts::MENU_TEXTS, id)));
      action->setObjectName(QString::number(id));
      action->setData(id);
      if (id == CMD_TERRAIN || id == CMD_ENEMIES) {
        action->setCheckable(true);
        mModeGroup->addAction(action);
      }
      if (id == CMD_TOGGLE_TOOLBAR || id == CMD_TOGGLE_STATUS_BAR || id == CMD_TOGGLE_LOG_VIEW) {
        action->setCheckable(true);
      }
      connect(action, &QAction::triggered, this, [this, id] { DoCommand(id); });
      mMenuActions[id] = action;
    }
    if (popup == WINDOW_MENU_INDEX) {
      mWindowMenu = menu;
      connect(menu, &QMenu::aboutToShow, this, &MainFrame::UpdateWindowMenu);
    }
  }
}

// The MDI area's list of children below the window commands, the active one checked.
void MainFrame::UpdateWindowMenu() {
  for (QAction* action : mWindowMenu->actions()) {
    if (action->property("childEntry").toBool()) {
      mWindowMenu->removeAction(action);
      action->deleteLater();
    }
  }
  const QList<QMdiSubWindow*> windows = mMdi->subWindowList();
  if (windows.isEmpty()) return;
  QAction* separator = mWindowMenu->addSeparator();
  separator->setProperty("childEntry", true);
  int number = 1;
  for (QMdiSubWindow* window : windows) {
    QAction* entry = mWindowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
    entry->setProperty("childEntry", true);
    entry->setCheckable(true);
    entry->setChecked(window == mMdi->activeSubWindow());
    connect(entry, &QAction::triggered, this, [this, window] {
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
  for (const ToolbarEntry& entry : TOOLBAR_ENTRIES) {
    if (entry.kind == ToolKind::Separator) {
      mToolBar->addSeparator();
      continue;
    }
    const uint32_t id = entry.command;
    QAction* action = mToolBar->addAction(QIcon(ToolbarImage(entry.image)),
                                          QString::fromUtf8(apptexts::TextOf(apptexts::TOOLBAR_TIPS, id)));
    action->setObjectName(QString::number(id));
    action->setToolTip(QString::fromUtf8(apptexts::TextOf(apptexts::TOOLBAR_TIPS, id)));
    action->setCheckable(entry.kind != ToolKind::Push);
    if (entry.kind == ToolKind::GroupedCheck) modeButtons->addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { DoCommand(id); });
    mToolActions[id] = action;
  }
  mToolBar->show();
  UpdateToolbarState();
}

void MainFrame::DestroyToolBar() {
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
  for (uint32_t id : TOOLBAR_ROM_BUTTONS) ToolAction(id)->setEnabled(loaded);
  if (loaded) ToolAction(Ws().editor.editMode == EDIT_ENEMIES ? CMD_ENEMIES : CMD_TERRAIN)->setChecked(true);
}

void MainFrame::UpdateMenuState() {
  const Workspace& ws = *mState.ws;
  MenuAction(ws.editor.editMode == EDIT_ENEMIES ? CMD_ENEMIES : CMD_TERRAIN)->setChecked(true);
  MenuAction(CMD_TOGGLE_TOOLBAR)->setChecked(mToolBar != nullptr);
  MenuAction(CMD_TOGGLE_STATUS_BAR)->setChecked(mStatusBar != nullptr);
  MenuAction(CMD_TOGGLE_LOG_VIEW)->setChecked(mLogView != nullptr);
  QString undoText = QString::fromStdString(Format(apptexts::UNDO_MENU_TEXT, UndoLabel(ws).c_str()));
  MenuAction(CMD_UNDO)->setText(undoText);
  MenuAction(CMD_REDO)->setText(QString::fromStdString(Format(apptexts::REDO_MENU_TEXT, RedoLabel(ws).c_str())));
  MenuInputs inputs;
  inputs.loaded = ws.rom.loaded;
  inputs.running = IsEmulationRunning(mState.driver);
  inputs.savedState = mState.hooks.hasSavedState && mState.hooks.hasSavedState();
  inputs.isSubRoom = ws.editor.isSubRoom;
  inputs.canUndo = CanUndo(ws);
  inputs.canRedo = CanRedo(ws);
  for (auto& [id, action] : mMenuActions) action->setEnabled(IsMenuItemEnabled(id, inputs));
}

}  // namespace bw

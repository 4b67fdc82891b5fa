// The frame's command table: what each menu item, toolbar button and accelerator does.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/core/Commands.h"
#include "app/core/SettingsStore.h"
#include "app/core/ShellSettings.h"
#include "app/core/Texts.h"
#include "app/qt/CustomizeDialog.h"
#include "app/qt/MainFrame.h"
#include "app/qt/OptionsSheet.h"
#include "app/qt/TestPlaySettingsDialog.h"
#include "app/qt/VersionDialog.h"
#include "platform/MessageBox.h"
#include "rom/Format.h"
#include "rom/KeyEdit.h"
#include "rom/Selection.h"
#include "rom/Undo.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw {

bool MainFrame::RunHook(uint32_t id) {
  auto found = mState.hooks.commands.find(id);
  if (found == mState.hooks.commands.end() || !found->second) return false;
  return found->second();
}

// Switches the edit mode even when no image is loaded. With an image, it also moves the cursor
// onto the selection and asks the views to refill the list and redraw. Any mode other than
// EDIT_ENEMIES checks the terrain button. ToolAction gives null while the toolbar is hidden, so
// then no button is touched.
void MainFrame::SwitchMode(uint32_t mode) {
  Workspace& ws = Ws();
  SwitchEditMode(ws, int32_t(mode), false);
  if (HasImage()) {
    SyncCursorToSelection(ws);
    Notify(ws.views.fillListFully);
    Notify(ws.views.redrawView);
  }
  if (QAction* button = ToolAction(mode == EDIT_ENEMIES ? CMD_ENEMIES : CMD_TERRAIN)) button->setChecked(true);
}

// The menu state is refreshed first, so an accelerator whose item is now disabled does nothing. An
// id with no menu item goes straight to DoCommand.
void MainFrame::TranslateAccelerator(uint32_t id) {
  UpdateMenuState();
  if (QAction* item = MenuAction(id); item && !item->isEnabled()) return;
  DoCommand(id);
}

// DispatchWheel turns the modifiers and the wheel step into a command id, with 0 meaning no
// command. A command found is run only while an image is loaded.
void MainFrame::WheelEdit(bool ctrl, bool shift, int32_t step) {
  const uint32_t id = DispatchWheel(mState.wheel, ctrl, shift, step);
  if (id != 0 && HasImage()) RunKeyEdit(id);
}

// The signal goes out before the edit is applied to the workspace, so listeners hear of the id
// first.
void MainFrame::RunKeyEdit(uint32_t id) {
  emit KeyEditSent(id);
  KeyEdit(Ws(), id);
}

void MainFrame::DoCommand(uint32_t id) {
  // The ROM commands (and undo) do nothing at all without an image. The two mode commands are
  // grayed without one but still switch the mode when sent: the mode holds without an image.
  const bool modeCommand = id == CMD_TERRAIN || id == CMD_ENEMIES;
  if ((IsRomCommand(id) || id == CMD_UNDO || id == CMD_REDO) && !modeCommand && !HasImage()) {
    UpdateToolbarState();
    return;
  }
  // Toolbar entries that are not Push kind are checkable, so triggering one leaves it checked; the
  // commands that use this clear it again afterwards. Nothing happens when there is no toolbar.
  auto uncheckButton = [this](uint32_t button) {
    if (QAction* action = ToolAction(button)) action->setChecked(false);
  };
  switch (id) {
    // The save question comes before the file dialog; a cancel at either step leaves the current
    // image as it is.
    case CMD_OPEN: {
      std::string path;
      if (ConfirmSaveChanges() && ChooseOpenPath(path)) OpenRomFile(path);
      uncheckButton(CMD_OPEN);
      break;
    }
    case CMD_SAVE:
      CommandSave();
      break;
    case CMD_SAVE_AS:
      CommandSaveAs();
      break;
    case CMD_EXIT:
      close();
      break;
    // After the hook, the halfway test-play button is enabled only outside a sub-room, matching
    // the halfway case below, which refuses to run in a sub-room.
    case CMD_CHANGE_ROOM:
      RunHook(id);
      uncheckButton(CMD_CHANGE_ROOM);
      if (QAction* halfway = ToolAction(CMD_HALFWAY_TEST_PLAY)) halfway->setEnabled(!Ws().editor.isSubRoom);
      break;
    case CMD_TERRAIN:
      SwitchMode(EDIT_TERRAIN);
      break;
    case CMD_ENEMIES:
      SwitchMode(EDIT_ENEMIES);
      break;
    case CMD_IMPORT_CHR:
      CommandImportChr();
      break;
    case CMD_CREATE_PATCH:
      CommandCreatePatch();
      break;
    case CMD_APPLY_PATCH:
      CommandApplyPatch();
      break;
    case CMD_EXPAND_ROM:
      CommandExpandRom();
      break;
    case CMD_UNDO:
    case CMD_REDO:
    case CMD_CUT:
    case CMD_COPY:
    case CMD_PASTE:
    case CMD_DELETE_OBJECTS:
    case CMD_INSERT_OBJECT:
    case CMD_INSERT_PAGE:
    case CMD_REMOVE_PAGE:
      DoRoomEditAtCursor(id);
      break;
    // The start is logged only when the hook reports that it ran; the emulator comes forward
    // either way.
    case CMD_PAGE_TEST_PLAY:
    case CMD_TEST_PLAY:
      if (RunHook(id)) LogTestPlayStart();
      BringEmulatorForward();
      break;
    case CMD_HALFWAY_TEST_PLAY:
      // In a sub-room nothing runs, and the emulator is not brought forward.
      if (Ws().editor.isSubRoom) break;
      if (RunHook(id)) LogTestPlayStart();
      BringEmulatorForward();
      break;
    case CMD_NORMAL_START:
      StartNormal();
      // The normal start is logged only if emulation is running after StartNormal.
      if (IsEmulationRunning(mState.driver)) LogEvent(Tr(apptexts::LOG_NORMAL_START));
      BringEmulatorForward();
      break;
    case CMD_TEST_PLAY_SETTINGS: {
      // The dialog works on mState.testPlay directly, so the packed switches are written to the
      // store after every close, whether accepted or not.
      TestPlaySettingsDialog dialog(this, mState.testPlay, Ws());
      dialog.exec();
      WriteSettingDword(mState.store, TESTPLAY_SETTING, PackTestPlaySwitches(mState.testPlay));
      uncheckButton(CMD_TEST_PLAY_SETTINGS);
      break;
    }
    case CMD_SAVE_STATE:
      // The status text and the log entry appear only when the hook reports success.
      if (RunHook(id)) {
        ShowStatusMessage(apptexts::STATUS_STATE_SAVED);
        LogEvent(Tr(apptexts::LOG_STATE_SAVED));
      }
      break;
    case CMD_LOAD_STATE:
      if (RunHook(id)) {
        ShowStatusMessage(apptexts::STATUS_STATE_LOADED);
        LogEvent(Tr(apptexts::LOG_STATE_LOADED));
        // A loaded state also brings the emulator forward; a saved one does not.
        BringEmulatorForward();
      }
      break;
    case CMD_STOP:
      StopEmulation(mState.driver);
      break;
    case CMD_NEXT_WINDOW:
      // Cycling happens only while some child is active.
      if (mMdi->activeSubWindow()) mMdi->activateNextSubWindow();
      break;
    case CMD_PREVIOUS_WINDOW:
      if (mMdi->activeSubWindow()) mMdi->activatePreviousSubWindow();
      break;
    case CMD_MINIMIZE_ALL:
      // Exactly these three child frames are minimized; any other MDI child is left as it is.
      for (QMdiSubWindow* window : {static_cast<QMdiSubWindow*>(mObjectViewFrame), mObjectListFrame,
                                    static_cast<QMdiSubWindow*>(mEmulatorFrame)}) {
        window->showMinimized();
      }
      break;
    case CMD_CASCADE:
      mMdi->cascadeSubWindows();
      break;
    case CMD_UPDATE_WORLD_DIVISIONS: {
      MessageRequest question{apptexts::WORLD_DIVISION_QUESTION, MessageButtons::OkCancel, MessageIcon::Information};
      // A cancel, or a hook that reports failure, skips the log. Otherwise the eight bytes at
      // 0x9CB4 through 0x9CBB are written to the log.
      if (ShowMessage(this, question) == MessageAnswer::Cancel || !RunHook(id)) break;
      const RomImage& rom = Ws().rom;
      LogWrite(Format(Tr(apptexts::WORLD_DIVISION_LOG), rom.At(0x9CB4), rom.At(0x9CB5), rom.At(0x9CB6), rom.At(0x9CB7),
                      rom.At(0x9CB8), rom.At(0x9CB9), rom.At(0x9CBA), rom.At(0x9CBB)));
      break;
    }
    case CMD_DEMO_RECORDER: {
      MessageRequest question{apptexts::DEMO_RECORDING_QUESTION, MessageButtons::OkCancel, MessageIcon::Information};
      if (ShowMessage(this, question) == MessageAnswer::Cancel) break;
      // The emulator comes forward before the hook runs, even if the hook then fails. The progress
      // display, showing the entries left, appears only after success.
      BringEmulatorForward();
      if (RunHook(id)) ShowDemoProgress(DemoEntriesLeft(mState.demo));
      break;
    }
    case CMD_OPTIONS:
      ShowOptionsSheet(*this, 0);
      break;
    case CMD_VERSION: {
      VersionDialog dialog(*this);
      dialog.exec();
      break;
    }
    case CMD_TOGGLE_TOOLBAR:
      // Each toggle creates or destroys its part, then LayoutFrame lays out the frame again around
      // the new set of parts.
      mToolBar ? DestroyToolBar() : CreateToolBar();
      LayoutFrame();
      break;
    case CMD_TOGGLE_STATUS_BAR:
      mStatusBar ? DestroyStatusBar() : CreateStatusBar();
      LayoutFrame();
      break;
    case CMD_TOGGLE_LOG_VIEW:
      mState.logView.shown ? DestroyLogView() : CreateLogView(-1);
      LayoutFrame();
      break;
    case CMD_TOGGLE_OVERVIEW:
      // The overview toggles on whether its frame is visible, not on whether the frame exists.
      SetOverviewShown(!(mOverviewFrame && mOverviewFrame->isVisible()));
      break;
    case CMD_ZOOM_IN:
    case CMD_ZOOM_OUT:
      // Each press changes the zoom by one step. The menu refresh at the end disables the item
      // that would pass VIEW_ZOOM_MAX or VIEW_ZOOM_MIN.
      if (mObjectView) mObjectView->SetZoom(mObjectView->Zoom() + (id == CMD_ZOOM_IN ? 1 : -1));
      break;
    case CMD_EXPORT_MAP:
      CommandExportMap();
      break;
    case CMD_ROOM_SETTINGS:
    case CMD_GAME_SETTINGS:
    case CMD_STRINGS:
    case CMD_LOOPS:
    case CMD_AREA_START_ROOMS:
    case CMD_GENERAL_SETTINGS:
      RunHook(id);
      break;
    // The live-play commands go straight to their hooks, with no image check here.
    case CMD_PAUSE:
    case CMD_FRAME_ADVANCE:
    case CMD_FAST_FORWARD:
    case CMD_REWIND:
    case CMD_NEXT_SLOT:
    case CMD_PREVIOUS_SLOT:
    case CMD_RESET:
    case CMD_SCREENSHOT:
    case CMD_MUTE:
      RunHook(id);
      break;
    case CMD_EDIT_OBJECT:
    case CMD_SEND_OBJECT:
      // From the object view and the object list; the dialogs need an image.
      if (HasImage()) RunHook(id);
      break;
    case CMD_CUSTOMIZE: {
      CustomizeDialog dialog(*this);
      dialog.exec();
      break;
    }
    default:
      // The editor's keyboard commands (10000-10011) arrive here.
      if (HasImage()) RunKeyEdit(id);
      break;
  }
  // Every command ends with a full menu refresh, which also brings the title up to date.
  UpdateMenuState();
}

}  // namespace bw

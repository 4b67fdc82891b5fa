#include "app/qt/RoomDialogCommands.h"

#include "app/core/Commands.h"
#include "app/qt/MainFrame.h"
#include "rom/Selection.h"
#include "views/AreaSortDialog.h"
#include "views/ObjectEditDialog.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"
#include "views/RoomSelectDialog.h"
#include "views/RoomSettingsDialog.h"
#include "views/SendObjectDialog.h"

namespace bw {

namespace {

// The object dialogs belong to the object view; without it, to the frame.
QWidget* ObjectDialogOwner(MainFrame& frame) {
  return frame.ObjectView() ? static_cast<QWidget*>(frame.ObjectView()) : &frame;
}

}  // namespace

void AttachRoomDialogCommands(MainFrame& frame) {
  ShellState& state = frame.State();
  std::map<uint32_t, std::function<bool()>>& commands = state.hooks.commands;
  commands[CMD_CHANGE_ROOM] = [&frame] {
    RoomSelectDialog dialog(frame.Ws(), &frame);
    return dialog.exec() == QDialog::Accepted;
  };
  commands[CMD_ROOM_SETTINGS] = [&frame] {
    RoomSettingsDialog dialog(frame.Ws(), &frame);
    return dialog.exec() == QDialog::Accepted;
  };
  commands[CMD_AREA_START_ROOMS] = [&frame] {
    AreaSortDialog dialog(frame.Ws(), frame.State().nes.get(), &frame);
    dialog.exec();
    return true;
  };
  commands[CMD_GENERAL_SETTINGS] = [&frame] {
    GeneralSettingsDialog dialog(frame.Ws(), &frame);
    return dialog.exec() == QDialog::Accepted;
  };
  commands[CMD_EDIT_OBJECT] = [&frame] {
    RunObjectEditDialog(frame.Ws(), frame.State().nes.get(), ObjectDialogOwner(frame));
    return true;
  };
  commands[CMD_SEND_OBJECT] = [&frame] {
    RunSendObjectDialog(frame.Ws(), frame.State().nes.get(), frame.State().sendDestination, ObjectDialogOwner(frame));
    return true;
  };

  EditorViews& views = state.ws->views;
  if (!views.fillListFully) {
    views.fillListFully = [&frame] {
      if (frame.ObjectList()) frame.ObjectList()->Fill(false);
    };
  }
  if (!views.redrawView) {
    views.redrawView = [&frame] {
      if (frame.ObjectView()) frame.ObjectView()->Refresh();
    };
  }
  if (!views.refreshAllViews) views.refreshAllViews = [&frame] { frame.RefreshAllViews(); };
  if (!views.updateStatusLocation) views.updateStatusLocation = [&frame] { frame.UpdateStatusLocation(); };
  if (!state.hooks.showPage) state.hooks.showPage = [&frame](uint32_t page) { ShowPage(frame.Ws(), page); };
  if (!state.hooks.syncCursorToSelection) {
    state.hooks.syncCursorToSelection = [&frame] { return SyncCursorToSelection(frame.Ws()); };
  }
}

}  // namespace bw

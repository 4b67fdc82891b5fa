/*
 * Registers the commands that open the room, area, settings and object dialogs. Each handler
 * builds its dialog on the frame's workspace, runs it modally and returns whether it was accepted.
 * Plain assignment by id replaces any handler already registered under that id.
 */
#include "app/qt/RoomDialogCommands.h"

#include "app/core/Commands.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "rom/Format.h"
#include "views/AreaSortDialog.h"
#include "views/ObjectEditDialog.h"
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
    // The area dialog's result is ignored, so the command always reports done.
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
    // The dialog fills the frame's shared send destination, so the choice is kept between runs.
    // The log line reads room and page from it only after a successful send.
    SendDestination& sent = frame.State().sendDestination;
    if (RunSendObjectDialog(frame.Ws(), frame.State().nes.get(), sent, ObjectDialogOwner(frame))) {
      frame.LogEvent(Format(Tr(apptexts::LOG_OBJECT_SENT), unsigned(sent.room), unsigned(sent.page)));
    }
    return true;
  };
}

}  // namespace bw

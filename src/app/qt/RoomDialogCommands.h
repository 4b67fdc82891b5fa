#pragma once
// The commands that open the editor views' dialogs: room selection (1004), room settings
// (1005), area start rooms (1012), general settings (1040), and the selected object's edit
// (1102) and send (1103) dialogs, which the object view and the object list run as well.

namespace bw {

class MainFrame;

/// Registers the commands in the frame's command hooks. Where nothing else has installed them,
/// also installs the calls through which the dialogs' core operations ask the views to follow
/// (the object list's full fill, the object view's redraw, the frame's refresh of all views and
/// of the status bar's location), and the core's page and cursor operations that the frame's
/// refresh of all views runs.
void AttachRoomDialogCommands(MainFrame& frame);

}  // namespace bw

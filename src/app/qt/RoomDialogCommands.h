#pragma once
// The commands that open the editor views' dialogs: room selection (1004), room settings
// (1005), area start rooms (1012), general settings (1040), and the selected object's edit
// (1102) and send (1103) dialogs, which the object view and the object list run as well.

namespace bw {

class MainFrame;

/// Registers the commands in the frame's command hooks. The dialogs' core operations reach the
/// views through the workspace's view calls, which the frame installs with its children.
void AttachRoomDialogCommands(MainFrame& frame);

}  // namespace bw

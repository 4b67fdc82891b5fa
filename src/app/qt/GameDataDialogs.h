#pragma once
// The dialogs over the game's own tables that the frame runs by command id: the game settings
// sheet (1008).

namespace bw {

class MainFrame;

/// Registers the dialogs in the frame's command hooks.
void AttachGameDataDialogs(MainFrame& frame);

}  // namespace bw

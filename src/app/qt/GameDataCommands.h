#pragma once
// The commands over the game's own tables that the frame runs by command id: the game settings
// sheet (1008), the string dialog (1009), the loop dialog (1011) and the world division update
// (1041, after the frame's question; the frame writes the log line).

namespace bw {

class MainFrame;

/// Registers the commands in the frame's command hooks.
void AttachGameDataCommands(MainFrame& frame);

}  // namespace bw

#pragma once
// Attaches the NES machine to the shell: the emulator window shows its frame buffer, the frame
// driver runs its frames, and "通常起動" boots it.

namespace bw {

struct ShellState;

/// Fills state.machine. Without a machine in the build the binding stays empty, and the
/// commands that need one do nothing.
void AttachMachine(ShellState& state);

}  // namespace bw

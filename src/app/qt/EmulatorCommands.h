#pragma once
// The emulator menu's runs on the machine: test play (from the entry page, the selected object's
// page, the halfway page), saving and loading the state of the chosen slot, and the demo recorder. The frame does its own part
// around them (messages, bringing the emulator forward); a command that a test has already
// given is left to it.

namespace bw {

class MainFrame;

void AttachEmulatorCommands(MainFrame& frame);

}  // namespace bw

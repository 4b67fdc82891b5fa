#include "app/qt/MachineBinding.h"

#include "app/qt/ShellState.h"
#include "emu/TestPlay.h"

namespace bw {

namespace {

ShellState& StateOf(void* user) {
  return *static_cast<ShellState*>(user);
}

// Called on the emulation thread: the window's repaint is queued, never done here.
void OnFrameReady(void* user) {
  ShellState& state = StateOf(user);
  if (state.machine.frameReady) state.machine.frameReady();
}

// A rendering is about to take the machine: the emulation thread must let go of it first.
void OnStopEmulation(void* user) {
  StopEmulation(StateOf(user).driver);
}

// Called on the emulation thread for every pad read.
bool OnButtonPressed(void* user, uint32_t button) {
  return ButtonPressed(StateOf(user).input, button);
}

// Called on the emulation thread for every $4016 read while a demo is recorded. The finished demo
// goes to the user-interface thread, which writes it into the image; the run goes on.
void OnPadRead(void* user, uint32_t index, uint8_t value) {
  ShellState& state = StateOf(user);
  const int32_t entry = state.demo.lastEntry;
  if (!RecordDemoInput(state.demo, index, value)) {
    if (state.demo.lastEntry != entry && state.machine.demoProgress)
      state.machine.demoProgress(DemoEntriesLeft(state.demo));
    return;
  }
  state.nes->demoRecording = false;
  if (state.machine.demoFinished) state.machine.demoFinished(state.demo.tables);
}

}  // namespace

void AttachMachine(ShellState& state) {
  state.nes = std::make_unique<NesMachine>();
  NesMachine& nes = *state.nes;
  if (!NesInit(nes)) {
    state.nes.reset();
    return;
  }
  nes.host.user = &state;
  nes.host.frameReady = OnFrameReady;
  nes.host.stopEmulation = OnStopEmulation;
  nes.host.buttonPressed = OnButtonPressed;
  nes.host.padRead = OnPadRead;

  MachineBinding& binding = state.machine;
  binding.boot = [&nes](const RomImage& rom) {
    if (!NesLoadImage(nes, CartridgeImage(rom))) return false;
    NesReset(nes);  // pc from the game's reset vector
    return true;
  };
  binding.runFrame = [&nes] {
    while (NesStepScanline(nes) != 0) {
    }
  };
  binding.clearScreen = [&nes] { ClearScreen(nes.screen); };
  binding.decodePatterns = [&nes](const RomImage& rom) { DecodePatternTables(nes, rom.chr.data(), CHR_SIZE); };
  binding.pixels = &nes.screen.pixels[0][0];
  binding.colours = nes.screen.colours.data();
}

}  // namespace bw

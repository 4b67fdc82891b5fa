#include "app/qt/MachineBinding.h"

#include "app/qt/ShellState.h"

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

  MachineBinding& binding = state.machine;
  binding.boot = [&nes](const RomImage& rom) {
    MachineImage image;
    image.prg = &rom.cpuSpace[PRG_ADDRESS];
    image.chr = rom.chr.data();
    image.trainer = rom.trainerSize ? &rom.cpuSpace[TRAINER_ADDRESS] : nullptr;
    if (!NesLoadImage(nes, image)) return false;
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

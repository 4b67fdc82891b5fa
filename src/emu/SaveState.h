#pragma once
// The one saved state of a running game, in memory only: game RAM, the CPU registers and the
// PPU's state, the PRG RAM and the board's registers, enough to go on from the saved frame. PRG ROM (with any test-play patches), the
// pattern tables and their decoded cache are not part of it: a load with a cartridge image brings
// fresh ROM, a load without one keeps what the machine holds.

#include <array>
#include <cstdint>
#include <memory>

#include "emu/NesMachine.h"
#include "emu/RamSnapshot1.h"

namespace bw {

/// The part of PRG RAM a state keeps (see SavedState::prgRam).
constexpr uint32_t SAVED_PRG_RAM_SIZE = 0x300;

struct SavedState {
  std::array<uint8_t, GAME_RAM_SIZE> ram{};
  CpuContext cpu{};
  uint8_t ppuCtrl = 0;
  uint8_t ppuMask = 0;
  uint8_t ppuStatus = 0;
  bool scrollLatch = false;
  uint8_t scrollX = 0;
  uint16_t scanline = 0;
  std::array<uint8_t, NES_NAME_TABLES_SIZE> nameTables{};  // vram $2000-$3FFF, palette included
  uint16_t vramAddress = 0;
  bool addressLatch = false;
  bool addressJustSet = false;
  std::array<uint8_t, NES_OAM_SIZE> oam{};
  uint8_t oamAddress = 0;
  uint8_t backdropCache = 0;
  uint8_t pad1Index = 0;
  uint8_t pad2Index = 0;
  ApuState apu;
  uint32_t apuPhase = 0;
  // $6000-$62FF: the expanded game's copies of the room lists ($6000-$6201), the only part of
  // PRG RAM it uses; the rest is left out so that rewind still holds over 30 seconds in 32 MiB.
  std::array<uint8_t, SAVED_PRG_RAM_SIZE> prgRam{};
  Mmc3Registers board{};                        // used when the machine holds a mapper-4 cartridge
};

/// The slot: empty until the first save, then holding the latest.
struct StateSlot {
  std::unique_ptr<SavedState> state;
};

/// Saves the machine's state into the slot and readies it to go on from there (as LoadState
/// without an image does); the caller starts the emulation again. False, with nothing done,
/// when emulation is not `running` or the slot cannot be allocated.
bool SaveState(StateSlot& slot, NesMachine& machine, bool running);

/// Stops live emulation (through the host), resets the machine, loads `image` when given (fresh
/// PRG and CHR: test-play patches are gone) and puts the saved state back, with the screen's
/// colours from the saved palette. The caller starts the emulation. False when no state is saved.
bool LoadState(const StateSlot& slot, NesMachine& machine, const MachineImage* image);

bool HasSavedState(const StateSlot& slot);

/// Copies the machine's state into `state` / puts it back, without stopping or resetting
/// anything (the machine must not be running elsewhere meanwhile).
void CaptureMachineState(const NesMachine& machine, SavedState& state);
void RestoreMachineState(NesMachine& machine, const SavedState& state);
void FreeSavedState(StateSlot& slot);

}  // namespace bw

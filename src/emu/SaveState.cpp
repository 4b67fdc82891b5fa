/*
 * Copies a machine's state into a SavedState and back, field by field in matching order. SaveState
 * and LoadState add a slot that is allocated at the first save, a host stop and a reset. SaveState
 * captures the state and then loads it straight back without an image, so the machine ends up just
 * as a load would leave it. Restoring does not bring back PRG ROM or the pattern tables: LoadState
 * loads the image, when one is given, before the state is put back.
 */
#include "emu/SaveState.h"

#include <cstring>
#include <new>

namespace bw {

namespace {

constexpr uint32_t NAME_TABLES_START = 0x2000;
constexpr uint32_t PALETTE_START = 0x3F00;

}  // namespace

void CaptureMachineState(const NesMachine& machine, SavedState& state) {
  // Only the first GAME_RAM_SIZE ($800) bytes of memory are game RAM.
  std::memcpy(state.ram.data(), machine.memory.data(), GAME_RAM_SIZE);
  // The whole context is copied, pointers included; RestoreMachineState puts this machine's own
  // pointers back.
  CpuGetContext(machine.cpu, &state.cpu);
  state.ppuCtrl = machine.ppuCtrl;
  state.ppuMask = machine.ppuMask;
  state.ppuStatus = machine.ppuStatus;
  state.scrollLatch = machine.scrollLatch;
  state.scrollX = machine.scrollX;
  state.scanline = machine.scanline;
  // This span of vram includes the palette at $3F00, which the restore takes its screen colours
  // from.
  std::memcpy(state.nameTables.data(), &machine.vram[NAME_TABLES_START], NES_NAME_TABLES_SIZE);
  state.vramAddress = machine.vramAddress;
  state.addressLatch = machine.addressLatch;
  state.addressJustSet = machine.addressJustSet;
  state.oam = machine.oam;
  state.oamAddress = machine.oamAddress;
  state.backdropCache = machine.backdropCache;
  state.pad1Index = machine.pad1Index;
  state.pad2Index = machine.pad2Index;
  state.apu = machine.apu.state;
  state.apuPhase = machine.apuPhase;
  // Only $300 bytes from PRG_RAM_ADDRESS; the rest of PRG RAM is left as the machine holds it.
  std::memcpy(state.prgRam.data(), &machine.memory[PRG_RAM_ADDRESS], SAVED_PRG_RAM_SIZE);
  state.board = machine.board.registers;
}

void RestoreMachineState(NesMachine& machine, const SavedState& state) {
  std::memcpy(machine.memory.data(), state.ram.data(), GAME_RAM_SIZE);
  // The registers only: the memory and handler tables stay this machine's own.
  CpuContext context = state.cpu;
  CpuContext live;
  CpuGetContext(machine.cpu, &live);
  context.memory = live.memory;
  context.readHandlers = live.readHandlers;
  context.writeHandlers = live.writeHandlers;
  CpuSetContext(machine.cpu, &context);
  machine.ppuCtrl = state.ppuCtrl;
  machine.ppuMask = state.ppuMask;
  machine.ppuStatus = state.ppuStatus;
  machine.scrollLatch = state.scrollLatch;
  machine.scrollX = state.scrollX;
  machine.scanline = state.scanline;
  std::memcpy(&machine.vram[NAME_TABLES_START], state.nameTables.data(), NES_NAME_TABLES_SIZE);
  machine.vramAddress = state.vramAddress;
  machine.addressLatch = state.addressLatch;
  machine.addressJustSet = state.addressJustSet;
  machine.oam = state.oam;
  machine.oamAddress = state.oamAddress;
  machine.backdropCache = state.backdropCache;
  // This tile cache is not saved, so it is marked as holding no tile rather than keeping a tile
  // from before the restore.
  machine.sprite0TileCache = NO_CACHED_TILE;
  machine.pad1Index = state.pad1Index;
  machine.pad2Index = state.pad2Index;
  machine.apu.state = state.apu;
  machine.apuPhase = state.apuPhase;
  std::memcpy(&machine.memory[PRG_RAM_ADDRESS], state.prgRam.data(), SAVED_PRG_RAM_SIZE);
  // The board's registers are applied through SetMmc3Registers rather than copied in.
  SetMmc3Registers(machine, state.board);
  // Must come after the name tables are copied, since the palette bytes arrive with them.
  SetScreenColours(machine.screen, &machine.vram[PALETTE_START]);
}

bool SaveState(StateSlot& slot, NesMachine& machine, bool running) {
  // A failed nothrow allocation leaves the slot empty, and the next save tries again.
  if (!running) return false;
  if (!slot.state) {
    slot.state.reset(new (std::nothrow) SavedState);
    if (!slot.state) return false;
  }
  if (machine.host.stopEmulation) machine.host.stopEmulation(machine.host.user);
  CaptureMachineState(machine, *slot.state);
  // This reset and restore with no image keeps the ROM now in the machine, test-play patches
  // included.
  return LoadState(slot, machine, nullptr);
}

bool LoadState(const StateSlot& slot, NesMachine& machine, const MachineImage* image) {
  if (!slot.state) return false;
  if (machine.host.stopEmulation) machine.host.stopEmulation(machine.host.user);
  // The reset comes first and the restore last, since a reset after the restore would wipe it.
  NesReset(machine);
  if (image) NesLoadImage(machine, *image);
  RestoreMachineState(machine, *slot.state);
  return true;
}

bool HasSavedState(const StateSlot& slot) {
  return slot.state != nullptr;
}

void FreeSavedState(StateSlot& slot) {
  // After this HasSavedState is false and LoadState fails until the next save.
  slot.state.reset();
}

}  // namespace bw

#pragma once
// A freshly readied machine for a test, and its bus as the CPU sees $2000-$5FFF.

#include <memory>

#include "RomFixture.h"
#include "emu/NesMachine.h"

namespace bw::test {

inline std::unique_ptr<NesMachine> MakeMachine() {
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  return machine;
}

inline void Write(NesMachine& machine, uint32_t address, uint8_t value) {
  IoWrite(address, value, &machine.writeHandlers[0]);
}

inline uint8_t Read(NesMachine& machine, uint32_t address) {
  return IoRead(address, &machine.readHandlers[0]);
}

/// Sets the PPU address through $2006 and leaves the latch as the game would find it.
inline void SetVramAddress(NesMachine& machine, uint16_t address) {
  Write(machine, 0x2006, uint8_t(address >> 8));
  Write(machine, 0x2006, uint8_t(address));
}

/// One live frame: 262 scanlines.
inline void RunFrame(NesMachine& machine) {
  while (NesStepScanline(machine) != 0) {
  }
}

}  // namespace bw::test

// The machine's handlers for $2000-$5FFF.
//
//   $2000 PPUCTRL   w   $2004 OAMDATA  rw   $4014 OAMDMA  w
//   $2001 PPUMASK   w   $2005 PPUSCROLL w   $4016 JOY1    r (w: strobe)
//   $2002 PPUSTATUS r   $2006 PPUADDR  w    $4017 JOY2    r
//   $2003 OAMADDR   w   $2007 PPUDATA  rw   everything else: reads 0, writes ignored

#include <cstring>

#include "emu/NesMachine.h"

namespace bw {

namespace {

constexpr uint16_t VRAM_ADDRESS_MASK = NES_VRAM_SIZE - 1;
constexpr uint16_t PALETTE_START = 0x3F00;
constexpr uint32_t PAD_READ_COUNT = 8;
constexpr uint8_t PAD_OPEN_BUS = 0x40;

NesMachine& MachineOf(const MemoryHandlerEntry* entry) {
  return *static_cast<NesMachine*>(entry->user);
}

void AdvanceVramAddress(NesMachine& machine) {
  machine.vramAddress = uint16_t((machine.vramAddress + ((machine.ppuCtrl & 0x04) ? 32 : 1)) & VRAM_ADDRESS_MASK);
}

void WritePalette(NesMachine& machine, uint16_t address, uint8_t value) {
  // Palette memory holds six bits per entry; the colour table has 64 entries.
  Rgb colour = NES_COLOURS[value & 0x3F];
  if (address & 3) {
    machine.vram[address] = value;
    machine.screen.colours[address & 31] = colour;
  } else if ((address & 15) == 0 && value != machine.backdropCache) {
    // $3F00 and $3F10 set the backdrop of all eight palettes; $3F04 ... $3F1C are not written.
    for (uint32_t entry = 0; entry < PALETTE_COLOUR_COUNT; entry += 4) {
      machine.vram[PALETTE_START + entry] = value;
      machine.screen.colours[entry] = colour;
    }
    machine.backdropCache = value;
  }
}

void WriteVram(NesMachine& machine, uint8_t value) {
  uint16_t address = machine.vramAddress;
  if ((address & 0x3000) == 0x2000) {
    // Mirroring (vertical unless the board sets another), kept by writing both copies so that
    // reads need no mirroring.
    machine.vram[address] = value;
    machine.vram[address ^ machine.mirrorBit] = value;
  } else if (address >= PALETTE_START) {
    WritePalette(machine, address, value);
  }
  AdvanceVramAddress(machine);
}

uint8_t ReadPad(NesMachine& machine, uint8_t& index) {
  uint8_t value = PAD_OPEN_BUS;
  if (index < PAD_READ_COUNT && machine.host.buttonPressed && machine.host.buttonPressed(machine.host.user, index)) {
    value |= 1;
  }
  if (index < 0xFF) ++index;
  return value;
}

}  // namespace

uint8_t IoRead(uint32_t address, const MemoryHandlerEntry* entry) {
  NesMachine& machine = MachineOf(entry);
  switch (address) {
    case 0x2002: {  // PPUSTATUS
      uint8_t status = machine.ppuStatus;
      machine.ppuStatus &= 0x7F;
      if (machine.inVblank) machine.ppuCtrl &= 0xFC;
      machine.addressLatch = false;
      machine.scrollLatch = false;
      return status;
    }
    case 0x2004:  // OAMDATA
      return machine.oam[machine.oamAddress++];
    case 0x2007: {  // PPUDATA
      if (machine.addressJustSet) {
        // The dummy read after an address was set: nothing returned, the address stays.
        machine.addressJustSet = false;
        return 0;
      }
      uint8_t value = machine.vram[machine.vramAddress];
      AdvanceVramAddress(machine);
      return value;
    }
    case 0x4016: {  // JOY1
      uint32_t index = machine.pad1Index;
      uint8_t value = ReadPad(machine, machine.pad1Index);
      if (machine.demoRecording && machine.host.padRead) machine.host.padRead(machine.host.user, index, value);
      return value;
    }
    case 0x4017:  // JOY2: the same buttons as pad 1
      return ReadPad(machine, machine.pad2Index);
    case 0x4015:  // the audio unit's status
      NesCatchUpAudio(machine);
      return ApuReadStatus(machine.apu);
    default:
      return 0;
  }
}

void IoWrite(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry) {
  NesMachine& machine = MachineOf(entry);
  uint8_t byte = uint8_t(value);
  switch (address) {
    case 0x2000:  // PPUCTRL
      machine.ppuCtrl = byte;
      break;
    case 0x2001:  // PPUMASK
      machine.ppuMask = byte;
      break;
    case 0x2003:  // OAMADDR
      machine.oamAddress = byte;
      break;
    case 0x2004:  // OAMDATA
      machine.oam[machine.oamAddress++] = byte;
      break;
    case 0x2005:  // PPUSCROLL: only X; the second byte of a pair is dropped
      if (!machine.scrollLatch) machine.scrollX = byte;
      machine.scrollLatch = !machine.scrollLatch;
      break;
    case 0x2006:  // PPUADDR
      machine.addressJustSet = true;
      if (!machine.addressLatch) {
        machine.vramAddress = uint16_t((byte << 8 | (machine.vramAddress & 0xFF)) & VRAM_ADDRESS_MASK);
      } else {
        machine.vramAddress = uint16_t((machine.vramAddress & 0xFF00) | byte);
      }
      machine.addressLatch = !machine.addressLatch;
      break;
    case 0x2007:  // PPUDATA
      WriteVram(machine, byte);
      break;
    case 0x4014:  // OAMDMA: all 256 bytes at once, no CPU stall
      std::memcpy(machine.oam.data(), &machine.memory[uint32_t(byte) << 8], NES_OAM_SIZE);
      break;
    case 0x4016:  // strobe
      machine.pad1Index = 0;
      machine.pad2Index = 0;
      break;
    default:
      // The audio unit's registers ($4000-$4013, $4015, $4017); the rest are not decoded.
      if (address >= 0x4000 && address <= 0x4017) {
        NesCatchUpAudio(machine);
        ApuWrite(machine.apu, uint16_t(address), byte);
      }
      break;
  }
}

}  // namespace bw

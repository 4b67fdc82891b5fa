#pragma once
// The cartridge board of an expanded image: mapper 4 (MMC3) with PRG RAM at $6000-$7FFF.
// Bank switches copy the chosen 8 KiB PRG banks into the machine's flat memory and the chosen
// CHR banks into vram, so the CPU core pays nothing per access; a mapper-0 cartridge has no
// board entry in the write table at all. The IRQ registers are kept but raise no interrupt (the
// game never enables it). Apart from the PPU and sound registers, which live at $2000-$5FFF.

#include <array>
#include <cstdint>
#include <vector>

#include "emu/Cpu.h"

namespace bw {

struct NesMachine;

constexpr uint32_t MMC3_PRG_BANK_SIZE = 0x2000;
constexpr uint16_t PRG_RAM_ADDRESS = 0x6000;
constexpr uint32_t PRG_RAM_SIZE = 0x2000;
constexpr uint32_t MMC3_MAX_PRG_BANKS = 16;  // 128 KiB
constexpr uint8_t MAPPER_NONE = 0;
constexpr uint8_t MAPPER_MMC3 = 4;

enum class Mirroring : uint8_t { Vertical = 0, Horizontal = 1 };

/// The board's registers as the CPU wrote them.
struct Mmc3Registers {
  std::array<uint8_t, 8> bank{};  // R0-R7
  uint8_t bankSelect = 0;         // $8000: bits 0-2 the register, bit 6 PRG mode, bit 7 CHR mode
  Mirroring mirroring = Mirroring::Vertical;
  uint8_t prgRamProtect = 0;  // $A001: bit 7 enabled, bit 6 write-protected (kept, not enforced)
  uint8_t irqLatch = 0;       // $C000
  bool irqReload = false;     // $C001
  bool irqEnabled = false;    // $E000 off, $E001 on
};

/// What a machine holds of its cartridge beyond the flat memory.
struct CartridgeBoard {
  uint8_t mapper = MAPPER_NONE;
  std::vector<uint8_t> prg;  // mapper 4: the whole PRG ROM
  std::vector<uint8_t> chr;  // mapper 4: the whole CHR ROM
  Mmc3Registers registers;
  std::array<int32_t, 4> mappedPrg{-1, -1, -1, -1};  // bank in each 8 KiB window of $8000-$FFFF
  std::array<int32_t, 8> mappedChr{-1, -1, -1, -1, -1, -1, -1, -1};  // 1 KiB bank per window
};

/// The registers the expanded image's start-up leaves: R0-R5 = 0, 2, 4, 5, 6, 7 (CHR as a
/// mapper-0 cartridge has it), R6 = 0, R7 = 1, PRG and CHR mode 0, vertical mirroring, IRQ off,
/// PRG RAM on.
Mmc3Registers Mmc3AfterStartUp();

/// Puts a mapper-4 cartridge into the machine with `registers` in force, and its write handler
/// into the machine's table. `prgBanks` are 8 KiB each; `chr` is 8 KiB.
void LoadMmc3Cartridge(NesMachine& machine, const uint8_t* const* prgBanks, uint32_t prgBankCount,
                       const uint8_t* chr, const Mmc3Registers& registers);
/// Takes the board out: the machine is a mapper-0 cartridge again (no write handler).
void RemoveCartridgeBoard(NesMachine& machine);
/// Sets all registers at once and maps accordingly (a saved state coming back).
void SetMmc3Registers(NesMachine& machine, const Mmc3Registers& registers);

/// The board's handler for CPU writes to $8000-$FFFF (the entry's user value is the machine).
void Mmc3Write(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry);

}  // namespace bw

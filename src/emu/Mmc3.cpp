/*
 * Emulates the MMC3 board by copying the chosen banks into the machine's flat memory and vram, so
 * no per-access translation is needed. LoadMmc3Cartridge stores the whole PRG and CHR in the board
 * and installs Mmc3Write for $8000-$FFFF. It then applies the registers through SetMmc3Registers,
 * which sets mirroring and runs MapPrg and MapChr. Those two record each window's bank in
 * mappedPrg and mappedChr and recopy only windows whose bank changed.
 */
#include "emu/Mmc3.h"

#include <cstring>

#include "emu/NesMachine.h"
#include "rom/RomImage.h"

namespace bw {

namespace {

constexpr uint32_t CHR_BANK_SIZE = 0x400;
constexpr uint32_t BOARD_FIRST = 0x8000;
constexpr uint32_t BOARD_LAST = 0xFFFF;

// Counts whole 8 KiB banks only; a trailing partial bank is ignored.
uint32_t PrgBankCount(const CartridgeBoard& board) {
  return uint32_t(board.prg.size() / MMC3_PRG_BANK_SIZE);
}

void MapPrg(NesMachine& machine) {
  CartridgeBoard& board = machine.board;
  const Mmc3Registers& r = board.registers;
  const int32_t count = int32_t(PrgBankCount(board));
  // With no PRG stored there is nothing to map, and the modulo below would divide by zero.
  if (count == 0) return;
  // Mode 0: R6 at $8000, the second-last bank at $C000; mode 1 swaps the two. R7 is always at
  // $A000 and the last bank at $E000. Bank numbers wrap at the ROM's size.
  const int32_t r6 = r.bank[6] % count;
  // Example: 16 banks give secondLast 14 and last 15.
  const int32_t secondLast = count - 2;
  const bool swapped = r.bankSelect & 0x40;
  // Example: bankSelect 0x40, R6 = 3, R7 = 5 with 16 banks maps windows to 14, 5, 3, 15.
  const std::array<int32_t, 4> wanted = {swapped ? secondLast : r6, r.bank[7] % count, swapped ? r6 : secondLast,
                                         count - 1};
  for (uint32_t window = 0; window < 4; ++window) {
    // An unchanged window is not recopied, so rewriting the same register costs nothing.
    if (board.mappedPrg[window] == wanted[window]) continue;
    std::memcpy(&machine.memory[PRG_ADDRESS + window * MMC3_PRG_BANK_SIZE],
                &board.prg[size_t(wanted[window]) * MMC3_PRG_BANK_SIZE], MMC3_PRG_BANK_SIZE);
    board.mappedPrg[window] = wanted[window];
  }
}

void MapChr(NesMachine& machine) {
  CartridgeBoard& board = machine.board;
  const Mmc3Registers& r = board.registers;
  const int32_t count = int32_t(board.chr.size() / CHR_BANK_SIZE);
  // Zero when no CHR was loaded; this also guards the modulo below.
  if (count == 0) return;
  // Mode 0: two 2 KiB banks (R0, R1) at $0000, four 1 KiB banks (R2-R5) at $1000; mode 1 swaps
  // the halves. A 2 KiB register ignores its lowest bit.
  std::array<int32_t, 8> wanted{};
  // Bit 7 set puts the 2 KiB pairs in windows 4-7 ($1000) and R2-R5 in windows 0-3.
  const uint32_t twoKib = (r.bankSelect & 0x80) ? 4 : 0;
  const uint32_t oneKib = 4 - twoKib;
  // Example: R0 = 5 fills its two windows with banks 4 and 5.
  wanted[twoKib + 0] = r.bank[0] & 0xFE;
  wanted[twoKib + 1] = r.bank[0] | 0x01;
  wanted[twoKib + 2] = r.bank[1] & 0xFE;
  wanted[twoKib + 3] = r.bank[1] | 0x01;
  for (uint32_t i = 0; i < 4; ++i) wanted[oneKib + i] = r.bank[2 + i];
  bool changed = false;
  for (uint32_t window = 0; window < 8; ++window) {
    // Wraps at the CHR size: with 8 banks, 9 becomes 1.
    int32_t bank = wanted[window] % count;
    if (board.mappedChr[window] == bank) continue;
    board.mappedChr[window] = bank;
    // The pattern cache is rebuilt only when the tiles really change (a load maps the same CHR).
    uint8_t* tiles = &machine.vram[window * CHR_BANK_SIZE];
    const uint8_t* source = &board.chr[size_t(bank) * CHR_BANK_SIZE];
    if (std::memcmp(tiles, source, CHR_BANK_SIZE) == 0) continue;
    std::memcpy(tiles, source, CHR_BANK_SIZE);
    changed = true;
  }
  // Decodes all 8 KiB once, after every window is copied, rather than once per window.
  if (changed) DecodePatternTables(machine, machine.vram.data(), CHR_SIZE);
}

void SetMirroring(NesMachine& machine, Mirroring mirroring) {
  machine.board.registers.mirroring = mirroring;
  // WriteVram writes each name-table byte to both copies across this bit.
  machine.mirrorBit = mirroring == Mirroring::Horizontal ? 0x0400 : 0x0800;
}

}  // namespace

Mmc3Registers Mmc3AfterStartUp() {
  Mmc3Registers registers;
  registers.bank = {0, 2, 4, 5, 6, 7, 0, 1};
  registers.prgRamProtect = 0x80;
  return registers;
}

void LoadMmc3Cartridge(NesMachine& machine, const uint8_t* const* prgBanks, uint32_t prgBankCount,
                       const uint8_t* chr, const Mmc3Registers& registers) {
  CartridgeBoard& board = machine.board;
  board.mapper = MAPPER_MMC3;
  board.prg.resize(size_t(prgBankCount) * MMC3_PRG_BANK_SIZE);
  for (uint32_t bank = 0; bank < prgBankCount; ++bank) {
    std::memcpy(&board.prg[size_t(bank) * MMC3_PRG_BANK_SIZE], prgBanks[bank], MMC3_PRG_BANK_SIZE);
  }
  if (chr) board.chr.assign(chr, chr + CHR_SIZE);
  // -1 matches no bank, so the first mapping copies every window.
  board.mappedPrg.fill(-1);
  board.mappedChr.fill(-1);
  machine.writeHandlers[1] = {BOARD_FIRST, BOARD_LAST, nullptr, Mmc3Write, &machine};
  machine.writeHandlers[2] = {};
  // Must follow setting the mapper, or SetMmc3Registers returns without mapping.
  SetMmc3Registers(machine, registers);
}

void RemoveCartridgeBoard(NesMachine& machine) {
  // Mapper returns to none, so later SetMmc3Registers calls do nothing; mirroring goes back to
  // vertical.
  machine.board = CartridgeBoard{};
  machine.writeHandlers[1] = {};
  machine.mirrorBit = 0x0800;
}

void SetMmc3Registers(NesMachine& machine, const Mmc3Registers& registers) {
  if (machine.board.mapper != MAPPER_MMC3) return;
  machine.board.registers = registers;
  SetMirroring(machine, registers.mirroring);
  MapPrg(machine);
  MapChr(machine);
}

void Mmc3Write(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry) {
  NesMachine& machine = *static_cast<NesMachine*>(entry->user);
  NesCatchUpAudio(machine);  // the sample channel reads the banks mapped until now
  Mmc3Registers& r = machine.board.registers;
  const uint8_t byte = uint8_t(value);
  const bool odd = address & 1;
  // Bits 13-15 pick the register pair; bit 0 picks the even or odd member.
  switch (address & 0xE000) {
    case 0x8000:
      if (odd) {
        // Bits 0-2 of bankSelect choose which of R0-R7 the $8001 write sets.
        r.bank[r.bankSelect & 7] = byte;
      } else {
        r.bankSelect = byte;
      }
      // Both remaps follow either write, since bankSelect's mode bits move PRG and CHR windows
      // alike.
      MapPrg(machine);
      MapChr(machine);
      break;
    case 0xA000:
      if (odd) {
        r.prgRamProtect = byte;
      } else {
        SetMirroring(machine, (byte & 1) ? Mirroring::Horizontal : Mirroring::Vertical);
      }
      break;
    case 0xC000:
      if (odd) {
        r.irqReload = true;
      } else {
        r.irqLatch = byte;
      }
      break;
    default:  // $E000
      // $E000 clears and $E001 sets the flag; no interrupt is raised from it.
      r.irqEnabled = odd;
      break;
  }
}

}  // namespace bw

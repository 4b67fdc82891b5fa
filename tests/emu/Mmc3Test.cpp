// The mapper-4 board of an expanded image: its registers, as tables of writes and the banks they
// put in each window, and the cartridge loader's part for such images.

#include "emu/Mmc3.h"

#include <gtest/gtest.h>

#include <vector>

#include "NesTestSupport.h"
#include "emu/SaveState.h"
#include "rom/RomImage.h"

namespace bw {
namespace {

using test::Bytes;

// PRG banks whose every byte is the bank's number; CHR 1 KiB banks filled with $10 + number.
struct Cartridge {
  // The image points into banks and chr, so a Cartridge must not be copied or moved once it is
  // built.
  std::vector<Bytes> banks;
  Bytes chr;
  MachineImage image;

  explicit Cartridge(uint32_t bankCount) {
    for (uint32_t bank = 0; bank < bankCount; ++bank) banks.emplace_back(MMC3_PRG_BANK_SIZE, uint8_t(bank));
    for (uint32_t bank = 0; bank < 8; ++bank) chr.insert(chr.end(), 0x400, uint8_t(0x10 + bank));
    image.chr = chr.data();
    image.prgBankCount = bankCount;
    for (uint32_t bank = 0; bank < bankCount; ++bank) image.prgBanks[bank] = banks[bank].data();
  }
};

// Fails unless handler slot 1 holds the board's writer, then calls that writer directly with the
// slot's entry.
void BoardWrite(NesMachine& machine, uint32_t address, uint8_t value) {
  ASSERT_EQ(machine.writeHandlers[1].write, &Mmc3Write);
  Mmc3Write(address, value, &machine.writeHandlers[1]);
}

// Reads one byte from each 8 KiB window; the $E000 window is read at $FFFF, its last byte.
std::array<uint8_t, 4> PrgWindows(const NesMachine& machine) {
  return {machine.memory[0x8000], machine.memory[0xA000], machine.memory[0xC000], machine.memory[0xFFFF]};
}

std::array<uint8_t, 8> ChrWindows(const NesMachine& machine) {
  std::array<uint8_t, 8> windows{};
  // The last byte of each 1 KiB window, less 0x10, gives its bank: 0x13 reads as bank 3.
  for (uint32_t i = 0; i < 8; ++i) windows[i] = uint8_t(machine.vram[i * 0x400 + 0x3FF] - 0x10);
  return windows;
}

TEST(Mmc3, LoadingStartsWhereTheExpandedImagesStartUpLeavesTheBoard) {
  for (uint32_t count : {8u, 16u}) {
    SCOPED_TRACE(count);
    auto machine = test::MakeMachine();
    Cartridge cartridge(count);
    ASSERT_TRUE(NesLoadImage(*machine, cartridge.image));
    // The two switchable windows start at banks 0 and 1, and the last two windows hold the last
    // two banks, so 16 banks give {0, 1, 14, 15}.
    EXPECT_EQ(PrgWindows(*machine), (std::array<uint8_t, 4>{0, 1, uint8_t(count - 2), uint8_t(count - 1)}));
    EXPECT_EQ(ChrWindows(*machine), (std::array<uint8_t, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(machine->mirrorBit, 0x0800);
    EXPECT_EQ(machine->patterns[0][0][0], 0);  // $10 in both planes: colour 0 in column 0
    EXPECT_EQ(machine->board.registers.prgRamProtect, 0x80);
  }
}

TEST(Mmc3, RegisterWritesMapTheBanks) {
  struct Write {
    uint16_t address;
    uint8_t value;
  };
  struct Case {
    const char* name;
    std::vector<Write> writes;
    std::array<uint8_t, 4> prg;  // banks at $8000, $A000, $C000, $E000
    std::array<uint8_t, 8> chr;  // 1 KiB banks at $0000 ... $1C00
  };
  const std::array<uint8_t, 8> identity = {0, 1, 2, 3, 4, 5, 6, 7};
  // Worked cases with 8 banks: 9 written to R7 wraps to 9 mod 8 = 1; 5 written to R0 loses bit 0
  // and maps banks 4 and 5 at $0000 and $0400; 0x40 in the select value fixes bank 6 at $8000 and
  // moves R6 to $C000; 0x80 trades the $0000 and $1000 halves.
  const Case cases[] = {
      {"R6 at $8000", {{0x8000, 6}, {0x8001, 3}}, {3, 1, 6, 7}, identity},
      {"R7 at $A000", {{0x8000, 7}, {0x8001, 5}}, {0, 5, 6, 7}, identity},
      {"PRG mode 1 swaps $8000 and $C000", {{0x8000, 0x46}, {0x8001, 2}}, {6, 1, 2, 7}, identity},
      {"PRG mode back to 0", {{0x8000, 0x46}, {0x8001, 2}, {0x8000, 0x06}}, {2, 1, 6, 7}, identity},
      {"bank numbers wrap at the ROM's size", {{0x8000, 7}, {0x8001, 9}}, {0, 1, 6, 7}, identity},
      {"odd addresses anywhere in $8000-$9FFF", {{0x9FFE, 7}, {0x9FFF, 4}}, {0, 4, 6, 7}, identity},
      {"R0 is 2 KiB and ignores its low bit", {{0x8000, 0}, {0x8001, 5}}, {0, 1, 6, 7}, {4, 5, 2, 3, 4, 5, 6, 7}},
      {"R1 at $0800", {{0x8000, 1}, {0x8001, 6}}, {0, 1, 6, 7}, {0, 1, 6, 7, 4, 5, 6, 7}},
      {"R2-R5 are 1 KiB at $1000", {{0x8000, 2}, {0x8001, 0}, {0x8000, 5}, {0x8001, 1}}, {0, 1, 6, 7},
       {0, 1, 2, 3, 0, 5, 6, 1}},
      {"CHR mode 1 swaps the halves", {{0x8000, 0x80}}, {0, 1, 6, 7}, {4, 5, 6, 7, 0, 1, 2, 3}},
      {"IRQ and PRG RAM registers leave the banks", {{0xA001, 0xC0}, {0xC000, 9}, {0xC001, 0}, {0xE001, 0}},
       {0, 1, 6, 7}, identity},
  };
  // Each case starts on a new machine and a new cartridge, so no write carries over from the case
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto machine = test::MakeMachine();
    Cartridge cartridge(8);
    ASSERT_TRUE(NesLoadImage(*machine, cartridge.image));
    for (const Write& w : c.writes) BoardWrite(*machine, w.address, w.value);
    EXPECT_EQ(PrgWindows(*machine), c.prg);
    EXPECT_EQ(ChrWindows(*machine), c.chr);
  }
}

TEST(Mmc3, MirroringIrqAndPrgRamRegistersAreKept) {
  auto machine = test::MakeMachine();
  Cartridge cartridge(8);
  ASSERT_TRUE(NesLoadImage(*machine, cartridge.image));
  // Bit 0 of a write in $A000-$BFFF sets mirrorBit: 1 gives 0x0400, so $2001 and $2401 share a
  // byte and $2801 stays untouched, while 0 at $BFFE gives 0x0800 again.
  BoardWrite(*machine, 0xA000, 1);
  EXPECT_EQ(machine->mirrorBit, 0x0400);
  test::SetVramAddress(*machine, 0x2001);
  test::Write(*machine, 0x2007, 0x5A);
  EXPECT_EQ(machine->vram[0x2401], 0x5A);
  EXPECT_EQ(machine->vram[0x2801], 0);
  BoardWrite(*machine, 0xBFFE, 0);
  EXPECT_EQ(machine->mirrorBit, 0x0800);

  // Writes at $A001, $C000, the odd $DFFF and $E001 set protect, latch, reload and enable in turn;
  // a later write at $E000 clears enable.
  BoardWrite(*machine, 0xA001, 0x40);
  BoardWrite(*machine, 0xC000, 0x21);
  BoardWrite(*machine, 0xDFFF, 0);
  BoardWrite(*machine, 0xE001, 0);
  const Mmc3Registers& r = machine->board.registers;
  EXPECT_EQ(r.prgRamProtect, 0x40);
  EXPECT_EQ(r.irqLatch, 0x21);
  EXPECT_TRUE(r.irqReload);
  EXPECT_TRUE(r.irqEnabled);
  BoardWrite(*machine, 0xE000, 0);
  EXPECT_FALSE(r.irqEnabled);
}

TEST(Mmc3, TheCpuReachesTheBoardAndAMapperZeroCartridgeHasNoBoardEntry) {
  auto machine = test::MakeMachine();
  Cartridge cartridge(8);
  ASSERT_TRUE(NesLoadImage(*machine, cartridge.image));
  // In PRG RAM: LDA #7; STA $8000; LDA #3; STA $8001; JMP to itself.
  const Bytes program = {0xA9, 0x07, 0x8D, 0x00, 0x80, 0xA9, 0x03, 0x8D, 0x01, 0x80, 0x4C, 0x0A, 0x60};
  std::copy(program.begin(), program.end(), &machine->memory[0x6000]);
  // The stores reach the board through the CPU's own write path, so setting R7 to 3 shows bank 3
  // at $A000.
  machine->cpu.context.pc = 0x6000;
  CpuExec(machine->cpu, 100);
  EXPECT_EQ(machine->memory[0xA000], 3);
  EXPECT_EQ(machine->memory[0x6000], 0xA9);  // PRG RAM is plain memory

  // A mapper-0 cartridge after it: no board, and ROM writes land in memory as they always did.
  Bytes prg(0x8000, 0xEE);
  MachineImage flat;
  flat.prg = prg.data();
  ASSERT_TRUE(NesLoadImage(*machine, flat));
  // Loading a plain 32 KiB image removes the board: the slot's range starts at 0xFFFF, the mapper
  // is MAPPER_NONE, and $A000 holds the image's own byte.
  EXPECT_EQ(machine->writeHandlers[1].low, 0xFFFFu);
  EXPECT_EQ(machine->board.mapper, MAPPER_NONE);
  EXPECT_EQ(machine->memory[0xA000], 0xEE);
}

// Bank 4 and a PRG RAM byte are saved, both are changed, and then LoadState, given the cartridge
// image, brings both back.
TEST(Mmc3, SavedStateBringsBackTheBanksAndPrgRam) {
  auto machine = test::MakeMachine();
  Cartridge cartridge(8);
  ASSERT_TRUE(NesLoadImage(*machine, cartridge.image));
  BoardWrite(*machine, 0x8000, 7);
  BoardWrite(*machine, 0x8001, 4);
  machine->memory[0x6100] = 0x77;
  StateSlot slot;
  ASSERT_TRUE(SaveState(slot, *machine, true));
  machine->memory[0x6100] = 0;
  BoardWrite(*machine, 0x8001, 2);
  ASSERT_TRUE(LoadState(slot, *machine, &cartridge.image));
  EXPECT_EQ(machine->memory[0xA000], 4);
  EXPECT_EQ(machine->memory[0x6100], 0x77);
}

}  // namespace
}  // namespace bw

#include <gtest/gtest.h>

#include <vector>

#include "NesTestSupport.h"
#include "RomFixture.h"

namespace bw {
namespace {

using test::MakeMachine;

// Entry points of tests/asm/machineloops.s.
constexpr uint16_t IDLE_LOOP = 0x8000;
constexpr uint16_t TWO_JUMPS = 0x8010;
constexpr uint16_t RAM_BYTES = 0x8020;
// A RAM byte that the program's NMI handler raises by one, read to tell whether the NMI has run.
constexpr uint16_t NMI_COUNT = 0x0010;

// Loads the loops as the cartridge, resets the machine and starts at `entry`.
void StartProgram(NesMachine& machine, uint16_t entry) {
  std::vector<uint8_t> image = test::ReadAsmProgram("machineloops");
  // The file is a full 64 KiB CPU image, so the cartridge's PRG starts at its $8000.
  ASSERT_EQ(image.size(), 0x10000u);
  MachineImage cartridge;
  cartridge.prg = &image[0x8000];
  ASSERT_TRUE(NesLoadImage(machine, cartridge));
  NesReset(machine);
  // Reset has set pc from the vector; the context is read, pc is changed and the context is
  // written back.
  CpuContext context;
  CpuGetContext(machine.cpu, &context);
  context.pc = entry;
  CpuSetContext(machine.cpu, &context);
}

TEST(NesMachine, LoadImageCopiesTheGivenBlocksAndPatchesRegisters) {
  auto machine = MakeMachine();
  std::vector<uint8_t> prg(0x8000, 0x11), chr(0x2000, 0x22), trainer(512, 0x33), names(0x2000, 0x44);
  machine->memory[0x6FFF] = 0x99;
  // Fields in order: prg, chr, trainer, name tables, the register flag, then 0xA5C3 split into p =
  // 0xA5 and a = 0xC3, and then pc, x, y and s.
  MachineImage image{prg.data(), chr.data(), trainer.data(), names.data(), true, 0xA5C3, 0x8123, 1, 2, 0xFD};
  ASSERT_TRUE(NesLoadImage(*machine, image));
  EXPECT_EQ(machine->memory[0x8000], 0x11);
  EXPECT_EQ(machine->memory[0xFFFF], 0x11);
  // The 512-byte trainer fills $7000-$71FF, leaving $7200 and $6FFF as they were.
  EXPECT_EQ(machine->memory[0x7000], 0x33);
  EXPECT_EQ(machine->memory[0x71FF], 0x33);
  EXPECT_EQ(machine->memory[0x7200], 0);
  EXPECT_EQ(machine->memory[0x6FFF], 0x99);
  // CHR fills VRAM below $2000, and the name-table block fills $2000-$3FFF.
  EXPECT_EQ(machine->vram[0x1FFF], 0x22);
  EXPECT_EQ(machine->vram[0x2000], 0x44);
  EXPECT_EQ(machine->vram[0x3FFF], 0x44);
  CpuContext context;
  CpuGetContext(machine->cpu, &context);
  EXPECT_EQ(context.a, 0xC3);
  EXPECT_EQ(context.p, 0xA5);
  EXPECT_EQ(context.pc, 0x8123);
  EXPECT_EQ(context.x, 1);
  EXPECT_EQ(context.y, 2);
  EXPECT_EQ(context.s, 0xFD);
  EXPECT_EQ(context.memory, machine->memory.data());

  // Without the flag the registers stay; null blocks leave their place alone.
  MachineImage chrOnly;
  std::vector<uint8_t> otherChr(0x2000, 0x55);
  chrOnly.chr = otherChr.data();
  ASSERT_TRUE(NesLoadImage(*machine, chrOnly));
  EXPECT_EQ(machine->vram[0], 0x55);
  EXPECT_EQ(machine->memory[0x8000], 0x11);
  CpuGetContext(machine->cpu, &context);
  EXPECT_EQ(context.pc, 0x8123);

  NesFree(*machine);
  EXPECT_FALSE(NesLoadImage(*machine, image));
}

TEST(NesMachine, ResetClearsTheRunStateAndKeepsMemoryAndPpuRegisters) {
  auto machine = MakeMachine();
  StartProgram(*machine, IDLE_LOOP);
  machine->memory[0x0123] = 0x45;
  machine->vram[0x2345] = 0x67;
  machine->oam[9] = 0x89;
  machine->ppuCtrl = 0x90;
  machine->ppuMask = 0x1E;
  machine->ppuStatus = 0x30;
  machine->scrollX = 7;
  machine->vramAddress = 0x2222;
  machine->oamAddress = 3;
  machine->addressLatch = machine->scrollLatch = machine->addressJustSet = machine->inVblank = true;
  machine->demoRecording = true;
  machine->sprite0TileCache = 5;
  machine->pad1Index = machine->pad2Index = machine->backdropCache = 4;
  machine->scanline = 100;
  machine->lastPc = 0x8000;
  machine->screen.pixels[100][100] = 0x01;

  NesReset(*machine);
  CpuContext context;
  CpuGetContext(machine->cpu, &context);
  EXPECT_EQ(context.pc, IDLE_LOOP);  // the reset vector
  EXPECT_EQ(context.s, 0xFF);
  EXPECT_FALSE(machine->addressLatch || machine->scrollLatch || machine->addressJustSet || machine->inVblank ||
               machine->demoRecording);
  EXPECT_EQ(machine->sprite0TileCache, NO_CACHED_TILE);
  EXPECT_EQ(machine->pad1Index + machine->pad2Index + machine->backdropCache + machine->scanline + machine->lastPc, 0);
  // Reset fills the screen with the palette entry nearest windowColour.
  EXPECT_EQ(machine->screen.pixels[100][100], NearestScreenColour(machine->screen, machine->screen.windowColour));
  // Memory, VRAM, OAM and the PPU registers, address and scroll all survive the reset.
  EXPECT_EQ(machine->memory[0x0123], 0x45);
  EXPECT_EQ(machine->vram[0x2345], 0x67);
  EXPECT_EQ(machine->oam[9], 0x89);
  EXPECT_EQ(machine->ppuCtrl, 0x90);
  EXPECT_EQ(machine->ppuMask, 0x1E);
  EXPECT_EQ(machine->ppuStatus, 0x30);
  EXPECT_EQ(machine->scrollX, 7);
  EXPECT_EQ(machine->vramAddress, 0x2222);
  EXPECT_EQ(machine->oamAddress, 3);
}

TEST(NesMachine, LiveFrameDrawsLines8To231AndSignalsVerticalBlankAt243) {
  auto machine = MakeMachine();
  StartProgram(*machine, IDLE_LOOP);
  uint8_t cleared = machine->screen.pixels[0][0];
  uint32_t framesReady = 0;
  machine->host.user = &framesReady;
  machine->host.frameReady = [](void* user) { ++*static_cast<uint32_t*>(user); };
  machine->ppuStatus = 0x30;
  machine->ppuCtrl = 0x80;  // NMI on
  machine->oam[0] = 100;
  machine->oam[1] = 0x00;
  machine->patterns[0][0x00][3 * 8 + 2] = 1;  // first opaque row 3: the hit is at line 104

  std::vector<uint32_t> hitLines, vblankLines;
  // One frame is 262 steps, and each step returns the line it reaches, so the last step returns 0.
  for (uint32_t step = 1; step <= 262; ++step) {
    uint32_t line = NesStepScanline(*machine);
    EXPECT_EQ(line, step % 262);
    // Only the first step that shows each flag is recorded, so a flag raised once leaves a single
    // entry.
    if (machine->ppuStatus & 0x40 && hitLines.empty()) hitLines.push_back(step);
    if (machine->ppuStatus & 0x80 && vblankLines.empty()) vblankLines.push_back(step);
    if (step == 243) {
      EXPECT_EQ(framesReady, 1u);
      EXPECT_TRUE(machine->inVblank);
      EXPECT_EQ(machine->memory[NMI_COUNT], 0);  // the handler runs from the next line on
    }
  }
  EXPECT_EQ(hitLines, std::vector<uint32_t>{104});
  EXPECT_EQ(vblankLines, std::vector<uint32_t>{243});
  EXPECT_EQ(framesReady, 1u);
  EXPECT_EQ(machine->memory[NMI_COUNT], 1);
  EXPECT_FALSE(machine->inVblank);
  EXPECT_EQ(machine->ppuStatus, 0x30);  // vertical blank and hit cleared, the loader's bits kept
  EXPECT_EQ(machine->screen.pixels[7][0], cleared);
  EXPECT_EQ(machine->screen.pixels[8][0], 0);
  EXPECT_EQ(machine->screen.pixels[231][0], 0);
  EXPECT_EQ(machine->screen.pixels[232][0], cleared);
}

TEST(NesMachine, FastFrameHas263LinesWithVerticalBlankFrom242) {
  auto machine = MakeMachine();
  StartProgram(*machine, TWO_JUMPS);
  machine->ppuCtrl = 0x80;
  machine->oam[0] = 50;
  // With sprite 0 at Y 50, there is no hit after 49 lines, and the 50th line sets 0x40.
  NesRunScanlines(*machine, 49);
  EXPECT_EQ(machine->ppuStatus, 0);
  NesRunScanlines(*machine, 1);
  EXPECT_EQ(machine->ppuStatus, 0x40);  // at Y itself, no tile-row refinement
  NesRunScanlines(*machine, 191);
  EXPECT_EQ(machine->ppuStatus, 0x40);
  // After 50 + 191 + 1 = 242 lines, vertical blank 0x80 joins the hit while inVblank stays false,
  // and the NMI runs on the following line.
  NesRunScanlines(*machine, 1);
  EXPECT_EQ(machine->scanline, 242);
  EXPECT_EQ(machine->ppuStatus, 0xC0);
  EXPECT_FALSE(machine->inVblank);
  NesRunScanlines(*machine, 1);
  EXPECT_EQ(machine->memory[NMI_COUNT], 1);
  NesRunScanlines(*machine, 19);
  EXPECT_EQ(machine->scanline, 262);
  NesRunScanlines(*machine, 1);
  EXPECT_EQ(machine->scanline, 0);
  EXPECT_EQ(machine->ppuStatus, 0);
}

TEST(NesMachine, IdleSkipJumpsToVerticalBlankAndTakesTheSkippedLinesOffTheCount) {
  struct Case {
    uint16_t entry;
    uint32_t count;
    uint16_t scanlineAfter;
  };
  // Each case starts at scanline 9; with a count of 234, the one line left after the skip runs
  // normally, from 242 to 243.
  const Case cases[] = {
      {IDLE_LOOP, 1, 10},                         // the first line only finds the loop
      {IDLE_LOOP, 2, 242},                        // from line 10: straight to the vertical blank
      {IDLE_LOOP, 233, 242},                      // 2 lines run + 231 skipped use up the count
      {IDLE_LOOP, 234, 243}, {TWO_JUMPS, 2, 11},  // a loop of two jumps is not idle
  };
  for (const Case& c : cases) {
    auto machine = MakeMachine();
    StartProgram(*machine, c.entry);
    machine->scanline = 9;
    NesRunScanlines(*machine, c.count);
    EXPECT_EQ(machine->scanline, c.scanlineAfter) << c.count;
  }
}

TEST(NesMachine, RamAboveTheGamesTwoKibibytesIsNotAMirror) {
  auto machine = MakeMachine();
  StartProgram(*machine, RAM_BYTES);
  NesRunScanlines(*machine, 1);
  // If $0800 mirrored $0000, the two bytes would read the same; here they hold 0x11 and 0x22.
  EXPECT_EQ(machine->memory[0x0800], 0x11);
  EXPECT_EQ(machine->memory[0x0000], 0x22);
}

}  // namespace
}  // namespace bw

#include "emu/NesMachine.h"

#include <algorithm>
#include <cstring>

#include "rom/RomImage.h"

namespace bw {

namespace {

constexpr uint32_t IO_FIRST = 0x2000;
constexpr uint32_t IO_LAST = 0x5FFF;
constexpr uint16_t LIVE_LAST_DRAWN_LINE = 231;
constexpr uint16_t FIRST_DRAWN_LINE = 8;
constexpr uint16_t LIVE_VBLANK_LINE = 243;
constexpr uint16_t LIVE_FRAME_LINES = 262;
constexpr uint16_t FAST_VBLANK_LINE = 242;
constexpr uint16_t FAST_FRAME_LINES = 263;
constexpr uint8_t OPCODE_JMP = 0x4C;
constexpr uint32_t RAM_SIZE = 0x800;  // the game's RAM, $0000-$07FF
// The audio unit runs on the console's clock, 29,780.5 cycles a frame, while the CPU core gets
// 113 a scanline: a live scanline gives the audio unit 59,561 / 524 cycles (262 x 2 = 524), the
// remainder carried, so that notes keep their pitch. apuPhase holds what is owed in 1/524 cycles.
constexpr uint32_t APU_CYCLES_PER_LINE_NUMERATOR = 59561;
constexpr uint32_t APU_CYCLES_PER_LINE_DENOMINATOR = 524;

void EnterVerticalBlank(NesMachine& machine) {
  machine.ppuStatus |= 0x80;
  if (machine.ppuCtrl & 0x80) CpuNmi(machine.cpu);
}

}  // namespace

MachineImage CartridgeImage(const RomImage& rom) {
  MachineImage image;
  image.prg = &rom.cpuSpace[PRG_ADDRESS];
  image.chr = rom.chr.data();
  if (!rom.dataBanks.empty()) {
    image.prgBankCount = std::min<uint32_t>(PrgBankCount(rom), MMC3_MAX_PRG_BANKS);
    for (uint32_t bank = 0; bank < image.prgBankCount; ++bank) image.prgBanks[bank] = PrgBank(rom, bank);
  }
  if (rom.trainerSize) image.trainer = &rom.cpuSpace[TRAINER_ADDRESS];
  return image;
}

void LoadRamSnapshot(NesMachine& machine, const uint8_t* ram, const SnapshotStart& start) {
  std::memcpy(machine.memory.data(), ram, RAM_SIZE);
  MachineImage registers;
  registers.setRegisters = true;
  registers.ap = start.ap;
  registers.pc = start.pc;
  registers.x = start.x;
  registers.y = start.y;
  registers.s = start.s;
  NesLoadImage(machine, registers);
  machine.ppuCtrl = start.ppuCtrl;
  machine.ppuMask = start.ppuMask;
  machine.ppuStatus = start.ppuStatus;
  machine.scanline = start.scanline;
  machine.vramAddress = 0;
}

bool NesInit(NesMachine& machine) {
  machine.readHandlers = {};
  machine.writeHandlers = {};
  machine.readHandlers[0] = {IO_FIRST, IO_LAST, IoRead, nullptr, &machine};
  machine.writeHandlers[0] = {IO_FIRST, IO_LAST, nullptr, IoWrite, &machine};
  RemoveCartridgeBoard(machine);
  CpuInit(machine.cpu);
  CpuContext context{};
  context.memory = machine.memory.data();
  context.readHandlers = machine.readHandlers.data();
  context.writeHandlers = machine.writeHandlers.data();
  CpuSetContext(machine.cpu, &context);
  InitScreen(machine.screen);
  ClearScreen(machine.screen);
  machine.apu.memory = machine.memory.data();
  machine.initialised = true;
  return true;
}

void NesFree(NesMachine& machine) {
  machine.initialised = false;
}

void NesReset(NesMachine& machine) {
  CpuReset(machine.cpu);
  ClearScreen(machine.screen);
  machine.demoRecording = false;
  machine.inVblank = false;
  machine.scrollLatch = false;
  machine.addressLatch = false;
  machine.addressJustSet = false;
  machine.sprite0TileCache = NO_CACHED_TILE;
  machine.pad1Index = 0;
  machine.pad2Index = 0;
  machine.backdropCache = 0;
  machine.scanline = 0;
  machine.lastPc = 0;
  NesCatchUpAudio(machine);  // the lines before the reset sound as they did
  ApuReset(machine.apu);
  machine.apuPhase = 0;
}

bool NesLoadImage(NesMachine& machine, const MachineImage& image) {
  if (!machine.initialised) return false;
  if (image.prgBankCount != 0) {
    LoadMmc3Cartridge(machine, image.prgBanks.data(), image.prgBankCount, image.chr, Mmc3AfterStartUp());
  } else if (image.prg) {
    RemoveCartridgeBoard(machine);
    std::memcpy(&machine.memory[PRG_ADDRESS], image.prg, PRG_SIZE);
  }
  if (image.trainer) std::memcpy(&machine.memory[TRAINER_ADDRESS], image.trainer, TRAINER_SIZE);
  if (image.chr && image.prgBankCount == 0) std::memcpy(&machine.vram[0], image.chr, CHR_SIZE);
  if (image.nameTables) std::memcpy(&machine.vram[0x2000], image.nameTables, NES_NAME_TABLES_SIZE);
  if (image.setRegisters) {
    CpuContext context;
    CpuGetContext(machine.cpu, &context);
    context.a = uint8_t(image.ap);
    context.p = uint8_t(image.ap >> 8);
    context.pc = image.pc;
    context.x = image.x;
    context.y = image.y;
    context.s = image.s;
    CpuSetContext(machine.cpu, &context);
  }
  return true;
}

bool DecodePatternTables(NesMachine& machine, const uint8_t* chr, uint32_t size) {
  if (!chr || size < CHR_SIZE) return false;
  for (uint32_t tile = 0; tile < 512; ++tile) {
    const uint8_t* planes = chr + tile * 16;
    uint8_t* pixels = machine.patterns[tile >> 8][tile & 0xFF].data();
    for (uint32_t row = 0; row < 8; ++row) {
      for (uint32_t column = 0; column < 8; ++column) {
        uint32_t bit = 7 - column;
        pixels[row * 8 + column] = uint8_t(((planes[row + 8] >> bit) & 1) << 1 | ((planes[row] >> bit) & 1));
      }
    }
  }
  return true;
}

void NesCatchUpAudio(NesMachine& machine) {
  if (machine.apuPhase < APU_CYCLES_PER_LINE_DENOMINATOR) return;
  ApuRun(machine.apu, machine.apuPhase / APU_CYCLES_PER_LINE_DENOMINATOR);
  machine.apuPhase %= APU_CYCLES_PER_LINE_DENOMINATOR;
}

uint32_t NesStepScanline(NesMachine& machine) {
  CpuExec(machine.cpu, SCANLINE_CYCLES);
  // The audio unit's share of the line is owed until something needs the unit: an access to
  // its registers or the board's (NesCatchUpAudio), or the frame's end. It then runs every
  // line owed at once, exactly as line by line: the CPU touches it only through those
  // registers, and a line's writes take effect for the whole line either way.
  machine.apuPhase += APU_CYCLES_PER_LINE_NUMERATOR;
  uint16_t line = ++machine.scanline;
  if (line == machine.oam[0] + Sprite0FirstOpaqueRow(machine, machine.oam[1])) machine.ppuStatus |= 0x40;
  if (line >= FIRST_DRAWN_LINE && line <= LIVE_LAST_DRAWN_LINE) {
    NesDrawLine(machine, line);
  } else if (line == LIVE_VBLANK_LINE) {
    if (machine.host.frameReady) machine.host.frameReady(machine.host.user);
    machine.inVblank = true;
    EnterVerticalBlank(machine);
  } else if (line == LIVE_FRAME_LINES) {
    machine.inVblank = false;
    machine.ppuStatus &= 0x30;
    machine.scanline = 0;
    NesCatchUpAudio(machine);  // the frame's samples are complete
  }
  return machine.scanline;
}

void NesRunScanlines(NesMachine& machine, uint32_t count) {
  // The count shrinks when the idle skip jumps ahead, so it is signed.
  int64_t n = count;
  for (int64_t i = 1; i <= n; ++i) {
    CpuExec(machine.cpu, SCANLINE_CYCLES);
    uint16_t pc = machine.cpu.context.pc;
    // A game waiting for the next NMI in a one-instruction loop: go to the vertical blank at once.
    if (pc == machine.lastPc && machine.scanline < FAST_VBLANK_LINE && machine.memory[pc] == OPCODE_JMP &&
        machine.memory[uint16_t(pc + 1)] == uint8_t(pc) && machine.memory[uint16_t(pc + 2)] == uint8_t(pc >> 8)) {
      n -= FAST_VBLANK_LINE - 1 - machine.scanline;
      machine.scanline = FAST_VBLANK_LINE - 1;
    }
    machine.lastPc = pc;
    uint16_t line = ++machine.scanline;
    if (line == machine.oam[0]) machine.ppuStatus |= 0x40;
    if (line == FAST_VBLANK_LINE) {
      EnterVerticalBlank(machine);
    } else if (line == FAST_FRAME_LINES) {
      machine.ppuStatus &= 0x30;
      machine.scanline = 0;
    }
  }
}

}  // namespace bw

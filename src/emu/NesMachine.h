#pragma once
// The emulated NES around the CPU core, as far as the one game the editor edits needs it:
// 32 KiB PRG and 8 KiB CHR without a mapper, or the expanded image's MMC3 board (emu/Mmc3.h);
// vertical name-table mirroring unless the board sets another; and the audio unit (heard only
// while its mixing is switched on).
// The application holds one machine; tests and benchmarks make their own. A machine is used by
// one thread at a time (the desktop layer stops live emulation before it renders or loads).

#include <array>
#include <cstdint>

#include "emu/Apu.h"
#include "emu/Cpu.h"
#include "emu/Mmc3.h"
#include "emu/Screen.h"

namespace bw {

struct RomImage;

constexpr uint32_t NES_VRAM_SIZE = 0x4000;
constexpr uint32_t NES_OAM_SIZE = 256;
constexpr uint32_t NES_NAME_TABLES_SIZE = 0x2000;  // vram $2000-$3FFF
/// CPU cycles run per scanline.
constexpr uint32_t SCANLINE_CYCLES = 113;
/// sprite0TileCache value for "nothing cached".
constexpr uint16_t NO_CACHED_TILE = 256;

// Joypad buttons, in the order the game reads them.
enum PadButton : uint32_t {
  PAD_A = 0,
  PAD_B,
  PAD_SELECT,
  PAD_START,
  PAD_UP,
  PAD_DOWN,
  PAD_LEFT,
  PAD_RIGHT,
};

/// What the machine needs of the world around it. Every callback is optional; the core never
/// calls the user interface directly.
struct NesHost {
  void* user = nullptr;
  /// A live frame reached its vertical blank. Called on the emulating thread: post, never block.
  void (*frameReady)(void* user) = nullptr;
  /// A rendering is about to take the machine: stop live emulation and wait for a running tick.
  void (*stopEmulation)(void* user) = nullptr;
  /// The state of a joypad button (both pads read the same buttons); absent: every button up.
  bool (*buttonPressed)(void* user, uint32_t button) = nullptr;
  /// While demo recording is on: each $4016 read with its index (reads since the strobe) and value.
  void (*padRead)(void* user, uint32_t index, uint8_t value) = nullptr;
};

/// The record with which a caller loads the machine; null blocks are left as they are.
struct MachineImage {
  const uint8_t* prg = nullptr;         // 32 KiB, to $8000-$FFFF
  const uint8_t* chr = nullptr;         // 8 KiB, to vram $0000-$1FFF
  const uint8_t* trainer = nullptr;     // 512 bytes, to $7000-$71FF
  const uint8_t* nameTables = nullptr;  // 8 KiB, to vram $2000-$3FFF
  bool setRegisters = false;
  uint16_t ap = 0;  // a in the low byte, p in the high byte
  uint16_t pc = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t s = 0;
  /// A mapper-4 cartridge: its PRG as 8 KiB banks in file order (then `prg` is not used). The
  /// board starts in the state the expanded image's start-up leaves it in (Mmc3AfterStartUp).
  uint32_t prgBankCount = 0;
  std::array<const uint8_t*, MMC3_MAX_PRG_BANKS> prgBanks{};
};

struct NesMachine {
  NesMachine() = default;
  // The handler tables and the core point into the record: it must stay where it was made.
  NesMachine(const NesMachine&) = delete;
  NesMachine& operator=(const NesMachine&) = delete;

  CpuCore cpu;
  std::array<MemoryHandlerEntry, 2> readHandlers{};
  std::array<MemoryHandlerEntry, 3> writeHandlers{};  // the board's entry only with a mapper
  std::array<uint8_t, 0x10000> memory{};  // the CPU address space
  std::array<uint8_t, NES_VRAM_SIZE> vram{};
  std::array<uint8_t, NES_OAM_SIZE> oam{};  // 64 sprites: Y, tile, attributes, X
  /// Decoded CHR: [table][tile][row * 8 + column] = colour 0-3.
  std::array<std::array<std::array<uint8_t, 64>, 256>, 2> patterns{};
  Screen screen;
  NesHost host;
  Apu apu;
  uint32_t apuPhase = 0;  // audio-unit cycles owed, in 1/524 (see NesStepScanline)
  CartridgeBoard board;
  /// The name-table address bit a write is mirrored across: $0800 vertical, $0400 horizontal.
  uint16_t mirrorBit = 0x0800;

  uint8_t ppuCtrl = 0;
  uint8_t ppuMask = 0;
  uint8_t ppuStatus = 0;  // bit 7 vertical blank, bit 6 sprite-0 hit, bits 4-5 as a loader set them
  uint8_t scrollX = 0;
  uint16_t vramAddress = 0;     // always inside the 16 KiB
  bool addressLatch = false;    // the next $2006 write is the low byte
  bool scrollLatch = false;     // the next $2005 write is dropped (no vertical scroll)
  bool addressJustSet = false;  // the next $2007 read is the dummy read
  uint8_t oamAddress = 0;
  uint16_t scanline = 0;
  bool inVblank = false;  // live stepping only
  uint8_t backdropCache = 0;
  uint16_t sprite0TileCache = NO_CACHED_TILE;
  uint32_t sprite0Row = 0;
  uint8_t pad1Index = 0;
  uint8_t pad2Index = 0;
  uint16_t lastPc = 0;
  bool demoRecording = false;
  bool initialised = false;
};

/// The cartridge of a ROM image: its PRG ROM, CHR ROM and, when it has one, its trainer.
MachineImage CartridgeImage(const RomImage& rom);

/// Where a RAM snapshot hands over to the game's code: registers and PPU state.
struct SnapshotStart {
  uint16_t ap = 0;  // a in the low byte, p in the high byte
  uint16_t pc = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t s = 0;
  uint8_t ppuCtrl = 0;
  uint8_t ppuMask = 0;
  uint8_t ppuStatus = 0;
  uint16_t scanline = 0;
};

/// Loads 2,048 bytes of game RAM into $0000-$07FF and sets the registers and PPU state of `start`
/// (vramAddress 0).
void LoadRamSnapshot(NesMachine& machine, const uint8_t* ram, const SnapshotStart& start);

/// Readies a machine: points the core at its memory and handler tables, the screen's colours.
/// Returns false only when the machine cannot be used (never for a machine record that exists).
bool NesInit(NesMachine& machine);
/// Ends the machine's use; a later NesInit readies it again.
void NesFree(NesMachine& machine);
/// Starts a run: CPU reset from the vector in memory, screen cleared, latches and counters
/// cleared. Memory, vram, oam and the PPU registers are left for the loaders.
void NesReset(NesMachine& machine);
/// Copies the image's non-null blocks in and, when asked, sets the registers. False when the
/// machine has not been readied.
bool NesLoadImage(NesMachine& machine, const MachineImage& image);
/// Rebuilds the pattern cache from an 8 KiB CHR block; false (cache unchanged) when fewer bytes
/// are given.
bool DecodePatternTables(NesMachine& machine, const uint8_t* chr, uint32_t size);

/// One live scanline: runs the CPU, draws lines 8-231, vertical blank from 243, 262 lines a
/// frame. Returns the new scanline counter (0 after the frame's last line).
uint32_t NesStepScanline(NesMachine& machine);
/// Runs the audio unit for the whole cycles owed to it (before an access to its registers or to
/// the board's, which decide what its sample channel reads).
void NesCatchUpAudio(NesMachine& machine);
/// A fast run of `count` scanlines without drawing: vertical blank from 242, 263 lines a frame,
/// and a program idling in a JMP to itself skips ahead to the vertical blank.
void NesRunScanlines(NesMachine& machine, uint32_t count);

/// The PPU's register handlers for $2000-$5FFF (the entry's user value is the machine).
uint8_t IoRead(uint32_t address, const MemoryHandlerEntry* entry);
void IoWrite(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry);

/// Draws line `line` (0-239) of the frame buffer from the current PPU state.
void NesDrawLine(NesMachine& machine, uint32_t line);
/// Draws lines 8 to 239 of the frame buffer (the room picture ends with line 239).
void NesRenderScreen(NesMachine& machine);
/// The line offset of the first opaque row of a sprite tile (1-7), or 8 when rows 0-6 are empty;
/// cached by tile number.
uint32_t Sprite0FirstOpaqueRow(NesMachine& machine, uint8_t tile);

}  // namespace bw

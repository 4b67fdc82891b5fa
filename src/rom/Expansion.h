#pragma once
// Expanding an image into a larger cartridge whose level data has room to grow: mapper 4
// (MMC3), 64 or 128 KiB PRG in 8 KiB banks, CHR unchanged, 8 KiB PRG RAM at $6000-$7FFF.
//
// Bank 0 is the original $8000-$9FFF, bank 1 $A000-$BFFF, the last two banks $C000-$FFFF; the
// banks between them hold level lists and are only ever mapped at $A000, by a routine that copies
// the room's lists into PRG RAM where the game reads them. The first enemy lists move into bank 2
// to make room in bank 0 for that routine and for the two bank tables; the 16-byte table below
// the vectors moves there too, making room in the fixed bank for the start-up stub.
//
// Everything that depends on the game is one GameLayout record, so that tests can expand a
// fixture cartridge laid out like the game with its own program.

#include <array>
#include <cstdint>
#include <string>

namespace bw {

struct RomImage;

struct GameLayout {
  uint16_t headerRead = 0;         // LDY #0; LDA ($E7),Y: the first read of a terrain header
  uint16_t movedTable = 0;         // 16 bytes just below the vectors, moved into bank 0
  uint16_t movedTableOperand = 0;  // the operand of the one instruction that reads them
  uint16_t enemyBlockFirst = 0;    // the enemy lists moved into bank 2 at $A000
  uint16_t enemyBlockEnd = 0;      // exclusive
  uint16_t levelDataFirst = 0;     // the level data, left out of the program's SHA-1
  uint16_t levelDataEnd = 0;       // exclusive
  uint16_t terrainPointersLow = 0;
  uint16_t terrainPointersHigh = 0;
  uint16_t enemyPointersLow = 0;
  uint16_t enemyPointersHigh = 0;
  uint16_t enemyTypeOffsets = 0;  // per area type, the enemy pointer table's first index
  uint16_t areaTypeRam = 0;       // RAM: the area type of the room being loaded
  uint16_t areaIndexRam = 0;      // RAM: its index within the type
  uint32_t pointerCount = 0;      // entries of each pointer table
  std::array<uint8_t, 20> programSha1{};
};

/// The game's own layout.
const GameLayout& GameProgramLayout();

/// The bytes a game layout expects at headerRead: LDY #0; LDA ($E7),Y.
inline constexpr std::array<uint8_t, 4> HEADER_READ_BYTES = {0xA0, 0x00, 0xB1, 0xE7};

struct ExpandOptions {
  uint32_t prgKib = 64;  // 64 or 128
  bool nes2Header = true;  // else iNES 1.0
};

enum class ExpandError { None, NotLoaded, AlreadyExpanded, NotPlainImage, ProgramDiffers, PatchPointDiffers, Size };

struct ExpandResult {
  bool ok = false;
  ExpandError error = ExpandError::None;
  std::string message;  // the refusal, for the user; or the log line on success
};

/// SHA-1 of the PRG ($8000-$FFFF of `rom`) with the layout's level data left out.
std::array<uint8_t, 20> ProgramSha1(const RomImage& rom, const GameLayout& layout);

/// Whether `rom` may be expanded; the refusal names the reason.
ExpandResult CheckExpandable(const RomImage& rom, const GameLayout& layout, const ExpandOptions& options = {});

/// Makes `out` the expanded image of `in` (which is not changed). On refusal `out` is untouched.
/// The path, file time and flags of `in` carry over; `out` is marked modified.
ExpandResult ExpandRom(const RomImage& in, const GameLayout& layout, RomImage& out, const ExpandOptions& options = {});

/// Where an expanded image keeps its bank tables, found through the routine the header read
/// calls; both 0 when `rom` is not an image expanded by us.
struct BankTables {
  uint16_t terrain = 0;
  uint16_t enemy = 0;
  bool Found() const { return terrain != 0; }
};
BankTables FindBankTables(const RomImage& rom, const GameLayout& layout = GameProgramLayout());

}  // namespace bw

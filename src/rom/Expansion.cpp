/*
 * Expands a plain mapper-0 image, whose program outside the level data matches a recorded digest,
 * into one with extra data banks, and recognises images already expanded. CheckExpandable refuses
 * unless the image is loaded, not yet expanded, plain, matching the digest, and holding the
 * expected bytes at the patch point. ExpandRom then moves a block of room lists into the first
 * data bank, writes the bank tables and the embedded code into the freed space, and routes reset
 * and the header read through that code. FindBankTables finds the code again by comparing its
 * bytes. Both use the directory that Directory parses once.
 */
#include "rom/Expansion.h"

#include <nettle/sha1.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "rom/Format.h"
#include "rom/RomImage.h"
#include "rom/Texts.h"

namespace bw {

// The assembled rom/asm/expansion.s, embedded at build time.
extern const uint8_t EXPANSION_CODE[];
extern const uint32_t EXPANSION_CODE_SIZE;

namespace {

// The pieces and patch kinds of the expansion code's directory, in its order.
enum Piece : uint32_t { PIECE_STUB = 0, PIECE_START_UP, PIECE_COPY, PIECE_COUNT };
enum PatchKind : uint8_t {
  PATCH_START_UP = 0,
  PATCH_RESET,
  PATCH_TERRAIN_BANK,
  PATCH_ENEMY_BANK,
  PATCH_AREA_TYPE,
  PATCH_ENEMY_OFFSET,
  PATCH_AREA_INDEX,
  PATCH_KIND_COUNT
};

struct PieceSpan {
  uint16_t offset = 0;
  uint16_t size = 0;
};

struct CodeDirectory {
  std::array<PieceSpan, PIECE_COUNT> pieces{};
  std::array<uint16_t, PATCH_KIND_COUNT> patches{};  // operand offsets in the binary
};

// A little-endian word of the embedded binary.
uint16_t CodeWord(uint32_t offset) {
  return uint16_t(EXPANSION_CODE[offset] | EXPANSION_CODE[offset + 1] << 8);
}

// Parsed once, on first use. Byte 0 counts the pieces and byte 1 the patches. From offset 2 come
// 4-byte piece entries (offset, size), then 3-byte patch entries (kind, operand offset), the
// patches read right after the last piece entry taken. A patch kind outside PatchKind is skipped.
const CodeDirectory& Directory() {
  static const CodeDirectory directory = [] {
    CodeDirectory d;
    uint32_t at = 2;
    for (uint32_t piece = 0; piece < PIECE_COUNT && piece < EXPANSION_CODE[0]; ++piece, at += 4) {
      d.pieces[piece] = {CodeWord(at), CodeWord(at + 2)};
    }
    for (uint32_t i = 0; i < EXPANSION_CODE[1]; ++i, at += 3) {
      uint8_t kind = EXPANSION_CODE[at];
      if (kind < PATCH_KIND_COUNT) d.patches[kind] = CodeWord(at + 1);
    }
    return d;
  }();
  return directory;
}

// Where a patch's operand lies inside its piece.
uint16_t OffsetInPiece(PatchKind kind, Piece piece) {
  // Both values are offsets into the embedded binary, so their difference is the operand's
  // position inside the piece.
  return uint16_t(Directory().patches[kind] - Directory().pieces[piece].offset);
}

constexpr uint16_t RESET_VECTOR = 0xFFFC;
constexpr uint32_t MOVED_TABLE_SIZE = 16;
constexpr uint16_t BANK_ZERO_END = 0xA000;
constexpr uint8_t OPCODE_JSR = 0x20;
constexpr uint8_t OPCODE_NOP = 0xEA;
constexpr uint8_t FREE_BYTE = 0xFF;
constexpr uint32_t TERRAIN_LIST_LIMIT = 258;  // header and 256 bytes of records
constexpr uint32_t ENEMY_LIST_LIMIT = 256;

void PutWord(RomImage& rom, uint16_t address, uint16_t value) {
  rom.At(address) = uint8_t(value);
  rom.At(address + 1u) = uint8_t(value >> 8);
}

ExpandResult Refusal(ExpandError error, std::string message) {
  ExpandResult result;
  result.error = error;
  result.message = std::move(message);
  return result;
}

// Bytes of the list at `address` up to and including its end mark, at most `limit`.
uint32_t ListLength(const RomImage& rom, uint16_t address, bool terrain) {
  // The terrain search starts after the 2-byte header, so a header byte equal to 0xFD is not taken
  // for the end. Example: an enemy list whose 0xFF is its 11th byte has length 11; a list with no
  // end mark within the limit counts as the limit.
  const uint32_t first = terrain ? 2 : 0;
  const uint8_t endMark = terrain ? 0xFD : 0xFF;
  const uint32_t limit = terrain ? TERRAIN_LIST_LIMIT : ENEMY_LIST_LIMIT;
  for (uint32_t i = first; i < limit; ++i) {
    if (rom.At(address + i) == endMark) return i + 1;
  }
  return limit;
}

// Each pointer is split across two tables, low bytes and high bytes, at the same index.
uint16_t PointerAt(const RomImage& rom, uint16_t low, uint16_t high, uint32_t index) {
  return uint16_t(rom.At(low + index) | rom.At(high + index) << 8);
}

// Reads 40 lowercase hex digits; no other characters are expected.
std::array<uint8_t, 20> Sha1FromHex(const char* hex) {
  std::array<uint8_t, 20> digest{};
  auto nibble = [](char c) { return uint8_t(c <= '9' ? c - '0' : c - 'a' + 10); };
  for (size_t i = 0; i < digest.size(); ++i) digest[i] = uint8_t(nibble(hex[2 * i]) << 4 | nibble(hex[2 * i + 1]));
  return digest;
}

}  // namespace

// Built once on first use. The digest is converted here so that ProgramSha1's result can be
// compared with !=.
const GameLayout& GameProgramLayout() {
  static const GameLayout layout = [] {
    GameLayout l = {0x9C58, 0xFFEA, 0xF64B, 0x9D70, 0xA035, 0x9CB4, 0xAEDC, 0x9D2C,
                    0x9D4E, 0x9CE4, 0x9D06, 0x9CE0, 0x074E, 0x074F, 34, {}};
    l.programSha1 = Sha1FromHex("cfd418bc03c8a35cd50726e0965ee2555364edde");
    return l;
  }();
  return layout;
}

// Hashes the CPU space from PRG_ADDRESS up to levelDataFirst and from levelDataEnd to the end. The
// level data is left out, so an image with edited rooms still matches.
std::array<uint8_t, 20> ProgramSha1(const RomImage& rom, const GameLayout& layout) {
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, layout.levelDataFirst - PRG_ADDRESS, &rom.cpuSpace[PRG_ADDRESS]);
  sha1_update(&context, CPU_SPACE_SIZE - layout.levelDataEnd, &rom.cpuSpace[layout.levelDataEnd]);
  std::array<uint8_t, 20> digest{};
  sha1_digest(&context, SHA1_DIGEST_SIZE, digest.data());
  return digest;
}

BankTables FindBankTables(const RomImage& rom, const GameLayout& layout) {
  BankTables tables;
  // The tables stay empty (not Found) without data banks, without an expanded header, or without a
  // JSR at the patch point.
  if (rom.dataBanks.empty() || !IsExpandedHeader(rom.header.data())) return tables;
  if (rom.At(layout.headerRead) != OPCODE_JSR) return tables;
  const uint16_t routine = rom.Word(layout.headerRead + 1u);
  // The routine must be ours: its bytes up to the first table operand as assembled.
  const PieceSpan copy = Directory().pieces[PIECE_COPY];
  const uint16_t first = OffsetInPiece(PATCH_TERRAIN_BANK, PIECE_COPY);
  for (uint16_t i = 0; i < first; ++i) {
    if (rom.At(routine + i) != EXPANSION_CODE[copy.offset + i]) return tables;
  }
  // Only the bytes before the first operand are compared, because the operands hold this image's
  // table addresses; those addresses are read instead.
  tables.terrain = rom.Word(routine + first);
  tables.enemy = rom.Word(routine + OffsetInPiece(PATCH_ENEMY_BANK, PIECE_COPY));
  return tables;
}

ExpandResult CheckExpandable(const RomImage& rom, const GameLayout& layout, const ExpandOptions& options) {
  if (!rom.loaded) return Refusal(ExpandError::NotLoaded, texts::EXPAND_NOT_LOADED);
  // This check comes before the options, so an expanded image reports that it is already expanded
  // whatever size was asked for.
  if (FindBankTables(rom, layout).Found()) return Refusal(ExpandError::AlreadyExpanded, texts::EXPAND_ALREADY);
  if (options.prgKib != 64 && options.prgKib != 128) return Refusal(ExpandError::Size, texts::EXPAND_SIZE);
  if (!rom.dataBanks.empty() || rom.trainerSize != 0 || !IsAcceptedHeader(rom.header.data(), false) ||
      HeaderMapper(rom.header.data()) != 0) {
    return Refusal(ExpandError::NotPlainImage, texts::EXPAND_NOT_PLAIN);
  }
  if (ProgramSha1(rom, layout) != layout.programSha1) {
    return Refusal(ExpandError::ProgramDiffers, texts::EXPAND_PROGRAM_DIFFERS);
  }
  // These are the four bytes that ExpandRom replaces with JSR and NOP, so they must be present
  // before they are overwritten.
  if (!std::equal(HEADER_READ_BYTES.begin(), HEADER_READ_BYTES.end(), &rom.cpuSpace[layout.headerRead])) {
    return Refusal(ExpandError::PatchPointDiffers, Format(Tr(texts::EXPAND_PATCH_POINT_DIFFERS), layout.headerRead));
  }
  ExpandResult result;
  result.ok = true;
  return result;
}

ExpandResult ExpandRom(const RomImage& in, const GameLayout& layout, RomImage& out, const ExpandOptions& options) {
  ExpandResult check = CheckExpandable(in, layout, options);
  if (!check.ok) return check;
  // Works on a copy. `out` is assigned only at the end, so a refusal leaves it unchanged.
  RomImage rom = in;
  const uint32_t bankCount = options.prgKib * 1024 / PRG_BANK_SIZE;
  // All but four of the bankCount banks become data banks, filled with FREE_BYTE.
  rom.dataBanks.assign(size_t(bankCount - 4) * PRG_BANK_SIZE, FREE_BYTE);

  // The first enemy lists move as one block into bank 2 at $A000, with whatever list starts in
  // the block and runs on past its end.
  // Bank 0 from the block's start is rewritten, so the block reaches at least to its end.
  const uint16_t blockFirst = layout.enemyBlockFirst;
  const uint32_t blockEnd = std::max<uint32_t>(layout.enemyBlockEnd, BANK_ZERO_END);
  uint32_t copyEnd = blockEnd;
  // Maps a block address to the same distance from DATA_BANK_WINDOW.
  const uint16_t shift = uint16_t(DATA_BANK_WINDOW - blockFirst);
  auto inBlock = [&](uint16_t address) { return address >= blockFirst && address < blockEnd; };
  for (uint32_t i = 0; i < layout.pointerCount; ++i) {
    for (bool terrain : {true, false}) {
      const uint16_t pointer = terrain ? PointerAt(in, layout.terrainPointersLow, layout.terrainPointersHigh, i)
                                       : PointerAt(in, layout.enemyPointersLow, layout.enemyPointersHigh, i);
      // copyEnd grows when a list that starts in the block runs past its end. Example: a 20-byte
      // list starting 4 bytes before blockEnd raises copyEnd to blockEnd + 16.
      if (inBlock(pointer)) copyEnd = std::max(copyEnd, pointer + ListLength(in, pointer, terrain));
    }
  }
  // Capped at levelDataEnd, so no program bytes after the level data are copied into the data
  // bank.
  copyEnd = std::min<uint32_t>(copyEnd, layout.levelDataEnd);
  std::memcpy(&rom.dataBanks[0], &in.cpuSpace[blockFirst], copyEnd - blockFirst);

  // Bank 0 from the block's start: the bank tables, the moved table, the start-up and the copy.
  const uint16_t terrainBanks = blockFirst;
  const uint16_t enemyBanks = uint16_t(terrainBanks + layout.pointerCount);
  const uint16_t movedTable = uint16_t(enemyBanks + layout.pointerCount);
  const CodeDirectory& code = Directory();
  const uint16_t startUp = uint16_t(movedTable + MOVED_TABLE_SIZE);
  const uint16_t copy = uint16_t(startUp + code.pieces[PIECE_START_UP].size);
  // Together with the next line, this clears blockFirst..blockEnd in bank 0; blockEnd is at least
  // BANK_ZERO_END.
  std::fill(&rom.cpuSpace[blockFirst], &rom.cpuSpace[BANK_ZERO_END], FREE_BYTE);
  std::fill(&rom.cpuSpace[BANK_ZERO_END], &rom.cpuSpace[blockEnd], FREE_BYTE);

  // Pointers are read from `in`. A pointer into the block is shifted into the window and gets bank
  // FIRST_DATA_BANK; any other pointer keeps its address and gets bank 1. Entry i of each bank
  // table matches pointer i.
  for (uint32_t i = 0; i < layout.pointerCount; ++i) {
    for (bool terrain : {true, false}) {
      const uint16_t low = terrain ? layout.terrainPointersLow : layout.enemyPointersLow;
      const uint16_t high = terrain ? layout.terrainPointersHigh : layout.enemyPointersHigh;
      uint16_t pointer = PointerAt(in, low, high, i);
      uint8_t bank = 1;
      if (inBlock(pointer)) {
        pointer = uint16_t(pointer + shift);
        bank = FIRST_DATA_BANK;
      }
      rom.At(low + i) = uint8_t(pointer);
      rom.At(high + i) = uint8_t(pointer >> 8);
      rom.At((terrain ? terrainBanks : enemyBanks) + i) = bank;
    }
  }

  // The table is copied to its new place next to the bank tables, and its operand is moved by the
  // same displacement, because the stub piece is placed over its old address.
  std::memcpy(&rom.cpuSpace[movedTable], &in.cpuSpace[layout.movedTable], MOVED_TABLE_SIZE);
  PutWord(rom, layout.movedTableOperand, uint16_t(in.Word(layout.movedTableOperand) - layout.movedTable + movedTable));

  auto place = [&](Piece piece, uint16_t address) {
    std::memcpy(&rom.cpuSpace[address], &EXPANSION_CODE[code.pieces[piece].offset], code.pieces[piece].size);
  };
  place(PIECE_STUB, layout.movedTable);
  place(PIECE_START_UP, startUp);
  place(PIECE_COPY, copy);
  auto patch = [&](PatchKind kind, Piece piece, uint16_t pieceAddress, uint16_t value) {
    PutWord(rom, uint16_t(pieceAddress + OffsetInPiece(kind, piece)), value);
  };
  // The stub receives the start-up address, the start-up receives the old reset address, and the
  // copy routine receives the two bank table addresses and the layout's RAM and table addresses.
  patch(PATCH_START_UP, PIECE_STUB, layout.movedTable, startUp);
  patch(PATCH_RESET, PIECE_START_UP, startUp, in.Word(RESET_VECTOR));
  patch(PATCH_TERRAIN_BANK, PIECE_COPY, copy, terrainBanks);
  patch(PATCH_ENEMY_BANK, PIECE_COPY, copy, enemyBanks);
  patch(PATCH_AREA_TYPE, PIECE_COPY, copy, layout.areaTypeRam);
  patch(PATCH_ENEMY_OFFSET, PIECE_COPY, copy, layout.enemyTypeOffsets);
  patch(PATCH_AREA_INDEX, PIECE_COPY, copy, layout.areaIndexRam);
  // Reset now enters the stub. The header read becomes JSR to the copy routine plus a NOP, filling
  // the four bytes checked before, and FindBankTables reads this JSR back.
  PutWord(rom, RESET_VECTOR, layout.movedTable);
  rom.At(layout.headerRead) = OPCODE_JSR;
  PutWord(rom, layout.headerRead + 1u, copy);
  rom.At(layout.headerRead + 3u) = OPCODE_NOP;

  // Mapper 4, vertical mirroring bit kept for emulators that read it; 8 KiB PRG RAM.
  rom.header = {'N', 'E', 'S', 0x1A, uint8_t(options.prgKib / 16), 1, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // In the iNES header, byte 4 counts 16 KiB PRG units (128 KiB gives 8) and byte 5 gives one CHR
  // unit. For NES 2.0, byte 7 value 0x08 marks the format.
  if (options.nes2Header) {
    rom.header[7] = 0x08;
    rom.header[10] = 0x07;  // 64 << 7 bytes of PRG RAM
  } else {
    rom.header[8] = 1;  // in 8 KiB units
  }
  rom.modified = true;
  out = std::move(rom);
  ExpandResult result;
  result.ok = true;
  // Reports the size and the data-bank bytes left free: all data-bank bytes minus the copyEnd -
  // blockFirst bytes taken by the moved lists.
  result.message = Format(Tr(texts::LOG_EXPANDED), options.prgKib, uint32_t(out.dataBanks.size() - (copyEnd - blockFirst)));
  return result;
}

}  // namespace bw

#pragma once
// Where room lists lie on the cartridge: the one place that turns a list's CPU pointer and its
// bank into a location, a file offset, and the bytes the game is given.
//
// A plain image keeps every list in its CPU space, and a list's location is its CPU address. An
// expanded image (rom/Expansion.h) gives each pointer-table slot a bank from its bank tables:
// bank 1 (or 0) lists are in the CPU space as before; a list in data bank 2 or above is located
// as bank << 16 | CPU address, which RomImage::At resolves into that bank.

#include <cstdint>
#include <vector>

#include "rom/RomImage.h"

namespace bw {

using ListLocation = uint32_t;

/// The location of a list whose pointer is `pointer` and whose bank table entry is `bank`.
inline ListLocation MakeListLocation(uint8_t bank, uint16_t pointer) {
  return bank >= FIRST_DATA_BANK ? ListLocation(bank) << 16 | pointer : pointer;
}
inline uint16_t LocationAddress(ListLocation location) { return uint16_t(location); }
/// The end of the 64 KiB CPU space a list at `location` is walked in.
inline uint32_t AddressSpaceEnd(ListLocation location) {
  return location >> 16 >= FIRST_DATA_BANK ? (location & 0xFFFF0000u) + 0x10000 : 0x10000;
}
/// The PRG bank that holds the byte at `location`, as the copy routine maps it.
uint32_t LocationBank(const RomImage& rom, ListLocation location);
/// The offset in the image's file of the byte at `location`.
uint32_t ListFileOffset(const RomImage& rom, ListLocation location);
/// The banks that may hold level lists: 1 (with the level data of a plain image) and, on an
/// expanded image, every data bank.
std::vector<uint32_t> LevelDataBanks(const RomImage& rom);
/// The exclusive end of the room a list at `location` may use in its bank: the level data's end
/// in the CPU space, or the end of the bank's window.
uint32_t LevelDataLimit(ListLocation location);

/// PRG RAM addresses of the copies an expanded game reads its room's lists from.
constexpr uint16_t TERRAIN_COPY_ADDRESS = 0x6100;  // header and up to 256 bytes of records
constexpr uint16_t ENEMY_COPY_ADDRESS = 0x6000;
constexpr uint32_t TERRAIN_COPY_SIZE = 258;
constexpr uint32_t ENEMY_COPY_SIZE = 256;

/// Copies the lists as the expanded image's copy routine does: 258 bytes of terrain (header
/// first) to prgRam[$100...] and 256 bytes of enemies to prgRam[0...]; prgRam is $6000-$7FFF.
void CopyRoomLists(const RomImage& rom, ListLocation terrain, ListLocation enemies, uint8_t* prgRam);

}  // namespace bw

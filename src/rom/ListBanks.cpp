/*
 * Maps a list location to the PRG bank that holds it and to its offset in the file. It also names
 * the banks that may hold level lists, finds where a list's room ends, and copies a room's two
 * lists into a PRG RAM buffer. ListFileOffset is built on LocationBank.
 */
#include "rom/ListBanks.h"

#include "rom/RoomTables.h"

namespace bw {

uint32_t LocationBank(const RomImage& rom, ListLocation location) {
  const uint16_t address = LocationAddress(location);
  const uint32_t bank = location >> 16;
  // A data-bank location counts only if its address falls in the bank window and its bank lies
  // below the image's last two banks; any other location is mapped as a CPU-space address.
  if (bank >= FIRST_DATA_BANK && (address & 0xE000) == DATA_BANK_WINDOW && bank < PrgBankCount(rom) - 2) return bank;
  // The CPU space: banks 0 and 1, then the last two.
  if (address < PRG_ADDRESS) return 0;
  const uint32_t window = (address - PRG_ADDRESS) / PRG_BANK_SIZE;
  // A window at or past FIRST_DATA_BANK counts back from the end: with 8 banks, window 3 maps to 8
  // - 4 + 3 = 7, the last bank.
  return window < FIRST_DATA_BANK ? window : PrgBankCount(rom) - 4 + window;
}

uint32_t ListFileOffset(const RomImage& rom, ListLocation location) {
  // The mask keeps the address within its bank and needs PRG_BANK_SIZE to be a power of two.
  return INES_HEADER_SIZE + rom.trainerSize + LocationBank(rom, location) * PRG_BANK_SIZE +
         (LocationAddress(location) & (PRG_BANK_SIZE - 1));
}

std::vector<uint32_t> LevelDataBanks(const RomImage& rom) {
  std::vector<uint32_t> banks = {1};
  // This stops before the last two banks, the same bound LocationBank uses.
  for (uint32_t bank = FIRST_DATA_BANK; bank + 2 < PrgBankCount(rom); ++bank) banks.push_back(bank);
  return banks;
}

uint32_t LevelDataLimit(ListLocation location) {
  // Keeps the bank in the top bits, so the limit compares directly with locations in that bank.
  if ((location >> 16) >= FIRST_DATA_BANK) return (location & 0xFFFF0000u) | (DATA_BANK_WINDOW + PRG_BANK_SIZE);
  return LEVEL_DATA_END;
}

void CopyRoomLists(const RomImage& rom, ListLocation terrain, ListLocation enemies, uint8_t* prgRam) {
  for (uint32_t i = 0; i < TERRAIN_COPY_SIZE; ++i) {
    // prgRam[0] stands for ENEMY_COPY_ADDRESS, so terrain starts at the difference of the two
    // addresses.
    prgRam[TERRAIN_COPY_ADDRESS - ENEMY_COPY_ADDRESS + i] = rom.At(terrain + i);
  }
  for (uint32_t i = 0; i < ENEMY_COPY_SIZE; ++i) prgRam[i] = rom.At(enemies + i);
}

}  // namespace bw

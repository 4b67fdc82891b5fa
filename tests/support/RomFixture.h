#pragma once
// Builds small ROM images in memory with the game's table layout, so that each test shows
// exactly the bytes it needs: rooms with their terrain and enemy lists, the area list, the
// world count, the halfway table, and raw bytes anywhere.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rom/Expansion.h"
#include "rom/Workspace.h"

namespace bw::test {

using Bytes = std::vector<uint8_t>;

class RomFixture {
 public:
  /// Where the first room's data goes (right after the terrain pointer table).
  static constexpr uint16_t DATA_START = 0x9D70;
  static constexpr uint16_t HALFWAY_TABLE = 0x9CA4;

  RomFixture();

  /// A room: `terrain` is the 2-byte header and the records (0xFD is appended),
  /// `enemies` the records (0xFF is appended). Rooms are laid out by type, then index:
  /// for each room its enemy list, then its terrain list.
  RomFixture& Room(RoomId id, const Bytes& terrain, const Bytes& enemies = {});
  /// The area list (padded to 36 entries with its last value).
  RomFixture& Areas(const Bytes& roomIds);
  /// The three copies of the world count minus one.
  RomFixture& WorldCountBytes(uint8_t a, uint8_t b, uint8_t c);
  RomFixture& Halfway(const Bytes& sixteenBytes);
  /// Raw bytes at a CPU address (applied last, so they override the layout).
  RomFixture& Poke(uint16_t address, const Bytes& bytes);
  /// The bytes of a 32 KiB PRG image (CPU $8000-$FFFF) for CPU addresses [first, end), applied
  /// as a Poke: a test cartridge's program around the game's tables.
  RomFixture& PrgRange(const Bytes& prg, uint16_t first, uint32_t end);
  RomFixture& Trainer(bool withTrainer = true);
  RomFixture& HeaderByte(uint32_t offset, uint8_t value);

  /// The image in memory, loaded, with room tables rebuilt and the room selection reset.
  void BuildInto(Workspace& ws) const;
  /// The same in a new workspace.
  std::unique_ptr<Workspace> NewWorkspace() const;
  /// The iNES file bytes.
  std::string FileBytes() const;

  /// Where the builder put a room's lists (valid after BuildInto / FileBytes).
  uint16_t TerrainAddress(RoomId id) const;
  uint16_t EnemyAddress(RoomId id) const;

 private:
  void Lay(RomImage& rom) const;

  std::map<RoomId, std::pair<Bytes, Bytes>> rooms_;
  Bytes areas_;
  uint8_t worldCount_[3] = {7, 7, 7};
  Bytes halfway_;
  std::vector<std::pair<uint16_t, Bytes>> pokes_;
  bool trainer_ = false;
  std::map<uint32_t, uint8_t> headerBytes_;
  mutable std::map<RoomId, std::pair<uint16_t, uint16_t>> addresses_;
};

/// A temporary folder removed when the object goes away.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// The assembled test program tests/asm/<name>.s as built into BW_TEST_ASM_DIR.
Bytes ReadAsmProgram(const std::string& name);

/// A ROM image with one room (area-list entry 0) and the program and vectors of the play fixture
/// cartridge (tests/asm/playfixture.s), which reads the joypad every frame and changes RAM, name
/// tables, palette, sprite memory and scroll. `program` names another cartridge program laid out
/// the same way (tests/asm/demofixture.s).
RomFixture PlayFixtureRom(RoomId room = 0x20, const std::string& program = "playfixture");

/// The expansion fixture cartridge (tests/asm/expandfixture.s) laid out like the game, around
/// rooms 00, 01, 20, 21, 40 and 60 whose lists fill the level data past $A000; area-list entries
/// 0 and 1 are rooms 20 (moved into bank 2 by the expansion) and 60 (staying in bank 1).
RomFixture ExpandFixtureRom();
/// Terrain and enemy bytes of a fixture room (no end marks), as ExpandFixtureRom lays them.
Bytes ExpandFixtureTerrain(RoomId room, uint32_t records);
Bytes ExpandFixtureEnemies(RoomId room, uint32_t records);
/// The game layout of that cartridge, with the SHA-1 of `rom`'s program, so that it passes.
GameLayout ExpandFixtureLayout(const RomImage& rom);

/// Writes bytes to a file, replacing it.
void WriteBytesToFile(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);

}  // namespace bw::test

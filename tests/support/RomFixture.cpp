/*
 * Builds test ROM images from recorded settings. The setters only store rooms, areas, world
 * counts, halfway bytes, header bytes and pokes. Lay writes them into a fresh RomImage each time
 * BuildInto or FileBytes runs: header and trainer, then room lists packed from DATA_START with
 * their pointer tables, then the area list, world tables, halfway table and CHR, and the pokes
 * last so they override the layout. Lay also records each room's list addresses for TerrainAddress
 * and EnemyAddress. Helpers for temporary folders, assembled test programs and the fixture
 * cartridges follow.
 */
#include "RomFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bw::test {

namespace fs = std::filesystem;

RomFixture::RomFixture() {
  // 1-1 style defaults: every area is room 0x25 unless the test says otherwise.
  areas_ = {0x25};
}

// A second call for the same id replaces the earlier lists.
RomFixture& RomFixture::Room(RoomId id, const Bytes& terrain, const Bytes& enemies) {
  rooms_[id] = {terrain, enemies};
  return *this;
}

RomFixture& RomFixture::Areas(const Bytes& roomIds) {
  areas_ = roomIds;
  return *this;
}

RomFixture& RomFixture::WorldCountBytes(uint8_t a, uint8_t b, uint8_t c) {
  worldCount_[0] = a;
  worldCount_[1] = b;
  worldCount_[2] = c;
  return *this;
}

RomFixture& RomFixture::Halfway(const Bytes& sixteenBytes) {
  halfway_ = sixteenBytes;
  return *this;
}

// Pokes are applied in call order, so a later poke wins where two overlap.
RomFixture& RomFixture::Poke(uint16_t address, const Bytes& bytes) {
  pokes_.emplace_back(address, bytes);
  return *this;
}

// Offsets into `prg` are CPU addresses minus PRG_ADDRESS. `end` is 32-bit so a range can reach
// 0x10000; a bad size or range throws.
RomFixture& RomFixture::PrgRange(const Bytes& prg, uint16_t first, uint32_t end) {
  if (prg.size() != PRG_SIZE || first < PRG_ADDRESS || end > CPU_SPACE_SIZE || end < first) {
    throw std::invalid_argument("PrgRange needs a 32 KiB PRG image and a range inside it");
  }
  return Poke(first, Bytes(prg.begin() + (first - PRG_ADDRESS), prg.begin() + (end - PRG_ADDRESS)));
}

RomFixture& RomFixture::Trainer(bool withTrainer) {
  trainer_ = withTrainer;
  return *this;
}

RomFixture& RomFixture::HeaderByte(uint32_t offset, uint8_t value) {
  headerBytes_[offset] = value;
  return *this;
}

void RomFixture::Lay(RomImage& rom) const {
  // iNES header: two PRG units, one CHR unit, flags byte 6 with bit 0 set and bit 2 marking a
  // trainer.
  rom.header = {'N', 'E', 'S', 0x1A, 2, 1, uint8_t(0x01 | (trainer_ ? 0x04 : 0)), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (auto [offset, value] : headerBytes_) rom.header[offset] = value;
  rom.trainerSize = trainer_ ? TRAINER_SIZE : 0;
  if (trainer_) {
    // A running pattern, so trainer bytes differ from one another and from zero.
    for (uint32_t i = 0; i < TRAINER_SIZE; ++i) rom.cpuSpace[TRAINER_ADDRESS + i] = uint8_t(i * 7 + 1);
  }

  // Count the rooms of each type: indices 0..highest; missing ones get empty lists. The last
  // type present takes the pointer slots left over up to 34 (the game's tables have 34).
  std::map<RoomId, std::pair<Bytes, Bytes>> rooms = rooms_;
  int highest[4] = {-1, -1, -1, -1};
  // Worked case: rooms 20H, 22H and 60H give highest {-1, 2, -1, 0}, so counts {0, 3, 0, 1} and
  // total 4; type 3 then receives 30 more slots, for 34 in all.
  for (auto& [id, lists] : rooms) highest[AreaTypeOf(id)] = std::max(highest[AreaTypeOf(id)], int(RoomIndexOf(id)));
  uint32_t counts[4];
  uint32_t total = 0;
  for (int type = 0; type < 4; ++type) total += counts[type] = uint32_t(highest[type] + 1);
  if (total > ROOM_POINTER_COUNT) throw std::invalid_argument("more than 34 rooms");
  counts[3] += ROOM_POINTER_COUNT - total;
  for (int type = 0; type < 4; ++type) {
    for (uint32_t index = 0; index < counts[type]; ++index) {
      // try_emplace keeps the rooms a test gave and fills the gaps with a 00 00 header and no
      // enemies.
      rooms.try_emplace(RoomId(type << 5 | index), Bytes{0x00, 0x00}, Bytes{});
    }
  }

  uint32_t address = DATA_START;
  uint32_t slot = 0;
  addresses_.clear();
  auto put = [&rom](uint32_t at, const Bytes& bytes) {
    for (uint8_t byte : bytes) rom.cpuSpace[at++ & 0xFFFF] = byte;
  };
  for (int type = 0; type < 4; ++type) {
    // Each type's offset is the first pointer slot of its rooms.
    rom.cpuSpace[ENEMY_TYPE_OFFSETS + type] = uint8_t(slot);
    rom.cpuSpace[TERRAIN_TYPE_OFFSETS + type] = uint8_t(slot);
    for (uint32_t index = 0; index < counts[type]; ++index, ++slot) {
      const auto& [terrain, enemies] = rooms.at(RoomId(type << 5 | index));
      uint16_t enemyAt = uint16_t(address);
      put(address, enemies);
      address += enemies.size();
      // 0xFF ends the enemy list; 0xFD ends the terrain list right after it.
      rom.cpuSpace[address++] = 0xFF;
      uint16_t terrainAt = uint16_t(address);
      put(address, terrain);
      address += terrain.size();
      rom.cpuSpace[address++] = 0xFD;
      rom.cpuSpace[ENEMY_POINTERS_LOW + slot] = uint8_t(enemyAt);
      rom.cpuSpace[ENEMY_POINTERS_HIGH + slot] = uint8_t(enemyAt >> 8);
      rom.cpuSpace[TERRAIN_POINTERS_LOW + slot] = uint8_t(terrainAt);
      rom.cpuSpace[TERRAIN_POINTERS_HIGH + slot] = uint8_t(terrainAt >> 8);
      addresses_[RoomId(type << 5 | index)] = {terrainAt, enemyAt};
    }
  }
  // Throws once the packed lists have passed LEVEL_DATA_END.
  if (address > LEVEL_DATA_END) throw std::invalid_argument("fixture rooms overflow the level data region");

  for (uint32_t k = 0; k < AREA_COUNT; ++k)
    rom.cpuSpace[AREA_LIST + k] = areas_[std::min<size_t>(k, areas_.size() - 1)];
  // Default world starts are every fourth area: 0, 4, ..., 28.
  for (uint32_t w = 0; w < WORLD_COUNT; ++w) rom.cpuSpace[WORLD_START_TABLE + w] = uint8_t(w * 4);
  for (int i = 0; i < 3; ++i) rom.cpuSpace[WORLD_COUNT_ADDRESSES[i]] = worldCount_[i];
  // The halfway table pointer is stored low byte first.
  rom.cpuSpace[HALFWAY_TABLE_POINTER] = uint8_t(HALFWAY_TABLE);
  rom.cpuSpace[HALFWAY_TABLE_POINTER + 1] = uint8_t(HALFWAY_TABLE >> 8);
  put(HALFWAY_TABLE, halfway_);
  // Each 16-byte run of CHR holds its run number truncated to a byte.
  for (uint32_t i = 0; i < CHR_SIZE; ++i) rom.chr[i] = uint8_t(i >> 4);
  for (const auto& [at, bytes] : pokes_) put(at, bytes);
}

void RomFixture::BuildInto(Workspace& ws) const {
  // Starting from an empty image keeps nothing from a previous build.
  ws.rom = RomImage{};
  Lay(ws.rom);
  ws.rom.loaded = true;
  ws.rom.modified = false;
  ResetRoomSelection(ws);
}

std::unique_ptr<Workspace> RomFixture::NewWorkspace() const {
  auto ws = std::make_unique<Workspace>();
  BuildInto(*ws);
  return ws;
}

// Lays a separate image, so no workspace is touched.
std::string RomFixture::FileBytes() const {
  RomImage rom;
  Lay(rom);
  return RomFileBytes(rom);
}

uint16_t RomFixture::TerrainAddress(RoomId id) const {
  return addresses_.at(id).first;
}
uint16_t RomFixture::EnemyAddress(RoomId id) const {
  return addresses_.at(id).second;
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder.
  std::string pattern = (fs::temp_directory_path() / "brickwright-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  // Owner permissions are restored first so remove_all can delete anything a test made read-only;
  // errors are ignored.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

Bytes ReadAsmProgram(const std::string& name) {
  // A missing file gives no bytes, so callers check the size.
  std::string bytes = ReadFileBytes(std::string(BW_TEST_ASM_DIR) + "/" + name + ".bin");
  return Bytes(bytes.begin(), bytes.end());
}

RomFixture PlayFixtureRom(RoomId room, const std::string& program) {
  Bytes flat = ReadAsmProgram(program);
  if (flat.size() != CPU_SPACE_SIZE) throw std::runtime_error("the " + program + " cartridge is missing");
  const Bytes prg(flat.begin() + PRG_ADDRESS, flat.end());
  // Copies the cartridge's program range and the vectors from $FFFA up around the game's tables.
  return RomFixture()
      .Room(room, {0x52, 0x21, 0x25, 0x06}, {0x58, 0x06})
      .Areas({room})
      .PrgRange(prg, 0x8E16, 0x903B)
      .PrgRange(prg, 0xFFFA, 0x10000);
}

Bytes ExpandFixtureTerrain(RoomId room, uint32_t records) {
  Bytes bytes = {0x52, 0x21};
  // Records masked to 7 bits; for room 20H, record 1 is 0x2D.
  for (uint32_t i = 0; i < records; ++i) bytes.push_back(uint8_t((i * 13 + room) & 0x7F));
  return bytes;
}

Bytes ExpandFixtureEnemies(RoomId room, uint32_t records) {
  Bytes bytes;
  for (uint32_t i = 0; i < records; ++i) bytes.push_back(uint8_t((i * 5 + room + 1) & 0x7F));
  return bytes;
}

RomFixture ExpandFixtureRom() {
  const Bytes prg = ReadAsmProgram("expandfixture");
  if (prg.size() != PRG_SIZE) throw std::runtime_error("the expansion fixture cartridge is missing");
  RomFixture fixture;
  // Six rooms with 150 terrain and 20 enemy records each fill the level data.
  for (RoomId room : {0x00, 0x01, 0x20, 0x21, 0x40, 0x60}) {
    fixture.Room(room, ExpandFixtureTerrain(room, 150), ExpandFixtureEnemies(room, 20));
  }
  return fixture.Areas({0x20, 0x60})
      .PrgRange(prg, 0x8000, 0x9CB4)
      .PrgRange(prg, LEVEL_DATA_END, CPU_SPACE_SIZE);
}

GameLayout ExpandFixtureLayout(const RomImage& rom) {
  GameLayout layout = GameProgramLayout();
  layout.movedTableOperand = 0xF106;  // ADC $FFEA,X in sum_table
  layout.areaTypeRam = 0x0301;
  layout.areaIndexRam = 0x0302;
  // The hash is taken last because it depends on the layout fields set above.
  layout.programSha1 = ProgramSha1(rom, layout);
  return layout;
}

void WriteBytesToFile(const std::string& path, const std::string& bytes) {
  // trunc replaces any earlier contents of the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Empty when the file cannot be opened.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace bw::test

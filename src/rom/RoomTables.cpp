/*
 * Keeps working copies of the game's room tables in the workspace and derives from them where each
 * room's lists lie, how many bytes they may take, how areas are numbered into worlds and the room
 * list offered to the user. RebuildRoomTables fills ws.tables from the image and WriteRoomTables
 * writes it back. The address, capacity and numbering functions read ws.tables, so after the
 * image's tables change they need a rebuild first. NumberAreas walks each area's terrain list,
 * sharing walk ends between areas through NumberingWalks, and BuildRoomList adds the rooms reached
 * through room-transfer commands.
 */
#include "rom/RoomTables.h"

#include <algorithm>
#include <set>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/Expansion.h"
#include "rom/ListBanks.h"
#include "rom/Format.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

template <size_t N>
void ReadBytes(const RomImage& rom, uint16_t address, std::array<uint8_t, N>& out) {
  for (size_t i = 0; i < N; ++i) out[i] = rom.At(address + i);
}

template <size_t N>
void WriteBytes(RomImage& rom, uint16_t address, const std::array<uint8_t, N>& in) {
  for (size_t i = 0; i < N; ++i) rom.At(address + i) = in[i];
}

// Each pointer is split over a low-byte and a high-byte table: low 0x34 and high 0xA5 at index i
// give 0xA534.
void ReadPointers(const RomImage& rom, uint16_t low, uint16_t high, std::array<uint16_t, ROOM_POINTER_COUNT>& out) {
  for (size_t i = 0; i < ROOM_POINTER_COUNT; ++i) out[i] = uint16_t(rom.At(low + i) | rom.At(high + i) << 8);
}

void WritePointers(RomImage& rom, uint16_t low, uint16_t high, const std::array<uint16_t, ROOM_POINTER_COUNT>& in) {
  for (size_t i = 0; i < ROOM_POINTER_COUNT; ++i) {
    rom.At(low + i) = uint8_t(in[i]);
    rom.At(high + i) = uint8_t(in[i] >> 8);
  }
}

// Example: a type offset of 5 and room index 3 give slot 8. An offset of 40 with index 0 wraps to
// slot 6.
uint32_t SlotOf(const std::array<uint8_t, 4>& typeOffsets, RoomId room) {
  return (uint32_t(typeOffsets[AreaTypeOf(room)]) + RoomIndexOf(room)) % ROOM_POINTER_COUNT;
}

// The type offset plus the room index; indexes beyond the table are taken modulo its size so
// that a corrupt offset can never read outside the working copy.
uint32_t LocationOf(const std::array<uint16_t, ROOM_POINTER_COUNT>& pointers,
                    const std::array<uint8_t, ROOM_POINTER_COUNT>& banks, const std::array<uint8_t, 4>& typeOffsets,
                    RoomId room) {
  const uint32_t slot = SlotOf(typeOffsets, room);
  return MakeListLocation(banks[slot], pointers[slot]);
}

// The room's share of its bank's level data: up to the nearest data of any room above it.
uint16_t CapacityFrom(const RoomTables& tables, uint32_t location, bool terrainFirst) {
  // The bound starts at the end of the location's region and drops to the lowest list start of any
  // slot strictly above the location. A list that starts at the same location does not shrink it
  // to zero. Example: a list at 0xA000 with another at 0xA040 gets 0x40 bytes.
  uint32_t bound = LevelDataLimit(location);
  auto narrow = [&](const std::array<uint16_t, ROOM_POINTER_COUNT>& pointers,
                    const std::array<uint8_t, ROOM_POINTER_COUNT>& banks) {
    for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
      const uint32_t other = MakeListLocation(banks[slot], pointers[slot]);
      if (location < other && other < bound) bound = other;
    }
  };
  // Both pointer tables are scanned, so a list of either kind bounds the room's share.
  narrow(terrainFirst ? tables.terrainPointer : tables.enemyPointer, terrainFirst ? tables.terrainBank : tables.enemyBank);
  narrow(terrainFirst ? tables.enemyPointer : tables.terrainPointer, terrainFirst ? tables.enemyBank : tables.terrainBank);
  return uint16_t(bound - location);
}

// The number of rooms of `type` in one offset table: up to the next larger offset below 32.
uint32_t RoomsOfType(const std::array<uint8_t, 4>& offsets, AreaType type) {
  // Offsets of 32 or more never act as an upper bound. Example: offsets {0, 3, 8, 20} give type 1
  // the count 8 - 3 = 5, and type 3 the count 34 - 20 = 14, because no larger offset leaves `next`
  // at 32.
  uint32_t own = offsets[type];
  uint32_t next = 32;
  for (uint8_t offset : offsets) {
    if (offset > own && offset < next) next = offset;
  }
  if (next == 32) next = ROOM_POINTER_COUNT;
  return next > own ? next - own : 0;
}

// Terrain record that closes a world: row 13, byte 1 AND 0x7F = 0x42.
bool IsWorldEndMarker(uint8_t byte0, uint8_t byte1) { return (byte0 & 0x0F) == 13 && (byte1 & 0x7F) == 0x42; }

constexpr uint8_t START_POSITION_AUTOWALK_BITS = 0x30;

}  // namespace

void RebuildRoomTables(Workspace& ws) {
  const RomImage& rom = ws.rom;
  RoomTables& tables = ws.tables;
  ReadBytes(rom, WORLD_START_TABLE, tables.worldStart);
  ReadBytes(rom, AREA_LIST, tables.areaList);
  ReadBytes(rom, ENEMY_TYPE_OFFSETS, tables.enemyTypeOffset);
  ReadPointers(rom, ENEMY_POINTERS_LOW, ENEMY_POINTERS_HIGH, tables.enemyPointer);
  ReadBytes(rom, TERRAIN_TYPE_OFFSETS, tables.terrainTypeOffset);
  ReadPointers(rom, TERRAIN_POINTERS_LOW, TERRAIN_POINTERS_HIGH, tables.terrainPointer);
  const BankTables banks = FindBankTables(rom);
  // On a plain image the bank tables stay 0 for every slot, so every location is a plain CPU
  // address.
  tables.enemyBank.fill(0);
  tables.terrainBank.fill(0);
  if (banks.Found()) {
    ReadBytes(rom, banks.enemy, tables.enemyBank);
    ReadBytes(rom, banks.terrain, tables.terrainBank);
  }
}

void WriteRoomTables(Workspace& ws) {
  RomImage& rom = ws.rom;
  const RoomTables& tables = ws.tables;
  WriteBytes(rom, WORLD_START_TABLE, tables.worldStart);
  WriteBytes(rom, AREA_LIST, tables.areaList);
  WriteBytes(rom, ENEMY_TYPE_OFFSETS, tables.enemyTypeOffset);
  WritePointers(rom, ENEMY_POINTERS_LOW, ENEMY_POINTERS_HIGH, tables.enemyPointer);
  WriteBytes(rom, TERRAIN_TYPE_OFFSETS, tables.terrainTypeOffset);
  WritePointers(rom, TERRAIN_POINTERS_LOW, TERRAIN_POINTERS_HIGH, tables.terrainPointer);
  // Bank tables are written back only where the image has them, in the layout RebuildRoomTables
  // read them from.
  const BankTables banks = FindBankTables(rom);
  if (banks.Found()) {
    WriteBytes(rom, banks.enemy, tables.enemyBank);
    WriteBytes(rom, banks.terrain, tables.terrainBank);
  }
}

RoomId AreaRoom(Workspace& ws, uint32_t areaIndex) {
  // The rebuild overwrites ws.tables from the image, so changes made only to the working copies
  // are lost here.
  RebuildRoomTables(ws);
  return ws.tables.areaList[areaIndex % AREA_COUNT] & 0x7F;
}

RoomId CurrentRoom(const Workspace& ws) {
  // A transfer room is taken from subRoomId. An area room is read from the working area list
  // without a rebuild.
  if (ws.editor.isSubRoom) return ws.editor.subRoomId;
  return ws.tables.areaList[ws.editor.areaIndex % AREA_COUNT] & 0x7F;
}

RoomId ResolveRoom(const Workspace& ws, int room) {
  // Any other argument keeps only its low 8 bits.
  return room == CURRENT_ROOM ? CurrentRoom(ws) : RoomId(room & 0xFF);
}

uint32_t EnemyDataAddress(const Workspace& ws, int room) {
  return LocationOf(ws.tables.enemyPointer, ws.tables.enemyBank, ws.tables.enemyTypeOffset, ResolveRoom(ws, room));
}

uint32_t TerrainDataAddress(const Workspace& ws, int room) {
  return LocationOf(ws.tables.terrainPointer, ws.tables.terrainBank, ws.tables.terrainTypeOffset,
                    ResolveRoom(ws, room));
}

uint16_t EnemyDataCapacity(const Workspace& ws, int room) {
  return CapacityFrom(ws.tables, EnemyDataAddress(ws, room), false);
}

uint16_t TerrainDataCapacity(const Workspace& ws, int room) {
  // The capacity is measured from the header, so the header's 2 bytes are taken off.
  return uint16_t(CapacityFrom(ws.tables, TerrainDataAddress(ws, room), true) - 2);
}

std::vector<RoomId> ListRoomIds(const Workspace& ws) {
  struct TypeStart {
    uint32_t offset;
    uint8_t typeBits;
  };
  std::array<TypeStart, 5> starts{};
  // Each type starts at its terrain offset; typeBits puts the type into bits 6-5 of the id.
  for (uint8_t type = 0; type < 4; ++type) starts[type] = {ws.tables.terrainTypeOffset[type], uint8_t(type << 5)};
  std::sort(starts.begin(), starts.begin() + 4, [](const TypeStart& a, const TypeStart& b) { return a.offset < b.offset; });
  // The sentinel at 34 lets the last type's count reach the end of the pointer table.
  starts[4] = {ROOM_POINTER_COUNT, 0};

  std::vector<RoomId> ids;
  for (size_t type = 0; type < 4 && ids.size() < ROOM_POINTER_COUNT; ++type) {
    // Types with equal offsets get a count of 0 for all but the last of them after sorting.
    // Example: sorted offsets 3 then 8 for type 1 give ids 0x20 to 0x24.
    int count = int(starts[type + 1].offset) - int(starts[type].offset);
    for (int k = 0; k < count && ids.size() < ROOM_POINTER_COUNT; ++k) ids.push_back(RoomId(starts[type].typeBits | k));
  }
  return ids;
}

bool IsValidRoomId(const Workspace& ws, int id) {
  if (id < 0 || id > 0x7F) return false;
  AreaType type = AreaTypeOf(RoomId(id));
  uint32_t index = RoomIndexOf(RoomId(id));
  // An id is valid only when its index fits the room count of its type in both the enemy and the
  // terrain offset table.
  return index < RoomsOfType(ws.tables.enemyTypeOffset, type) && index < RoomsOfType(ws.tables.terrainTypeOffset, type);
}

namespace {

// How the numbering's walk from a terrain record ends.
enum class WalkEnd : uint8_t { Unknown, Terminator, WorldEnd, NoEnd };

// The numbering walks of one numbering. Each walk reads two bytes a record up to the terminator
// or the world-end marker, and stays within its list's region: the level data for a list that
// starts there (or its data bank's window), else the address space. How a walk ends depends
// only on the record it reaches, so a walk that meets a record an earlier walk passed takes that
// walk's end, and one numbering reads each byte at most once.
class NumberingWalks {
 public:
  // One remembered end per CPU address. mPath collects the record addresses of the walk in
  // progress.
  explicit NumberingWalks(const RomImage& rom) : mRom(rom), mEnds(CPU_SPACE_SIZE, WalkEnd::Unknown) {}

  WalkEnd From(uint32_t record) {
    mPath.clear();
    WalkEnd end = WalkEnd::Unknown;
    for (uint32_t a = record;; a += 2) {
      // A record an earlier walk passed ends this walk the same way.
      if (a < CPU_SPACE_SIZE && mEnds[a] != WalkEnd::Unknown) {
        end = mEnds[a];
        break;
      }
      // A list in a data bank ends with the bank's window.
      uint32_t bound = a >= CPU_SPACE_SIZE ? LevelDataLimit(a) : a < LEVEL_DATA_END ? LEVEL_DATA_END : CPU_SPACE_SIZE;
      // The record's first byte already lies beyond the region, so the list has no end there.
      if (a + 1 > bound) {
        end = WalkEnd::NoEnd;
        break;
      }
      mPath.push_back(a);
      // The terminator needs only one byte, so it is checked before the second byte is bounded.
      if (mRom.At(a) == TERRAIN_TERMINATOR) {
        end = WalkEnd::Terminator;
        break;
      }
      if (a + 2 > bound) {
        end = WalkEnd::NoEnd;
        break;
      }
      // The world-end marker needs both bytes, so it is tested only after the second bound check.
      if (IsWorldEndMarker(mRom.At(a), mRom.At(a + 1))) {
        end = WalkEnd::WorldEnd;
        break;
      }
    }
    // Every record of this walk takes the end found, including an end taken over from an earlier
    // walk.
    for (uint32_t a : mPath) {
      if (a < CPU_SPACE_SIZE) mEnds[a] = end;  // data bank walks are not remembered
    }
    return end;
  }

 private:
  const RomImage& mRom;
  std::vector<WalkEnd> mEnds;
  std::vector<uint32_t> mPath;
};

}  // namespace

AreaNumbering NumberAreas(const Workspace& ws) {
  AreaNumbering numbering;
  NumberingWalks walks(ws.rom);
  AreaPlace running;
  for (uint32_t j = 0; j < AREA_COUNT; ++j) {
    // Each entry is given the place left by the walks of all earlier entries, before its own walk
    // advances it.
    numbering.places[j] = running;
    RoomId areaRoom = ws.tables.areaList[j] & 0x7F;
    uint32_t header = TerrainDataAddress(ws, areaRoom);
    // Start positions 6 and 7 walk into a pipe: the area shares the number of the next one.
    bool skipNumber = (ws.rom.At(header) & START_POSITION_AUTOWALK_BITS) == START_POSITION_AUTOWALK_BITS;
    // This walk has its own stop rule: the terminator or the world-end marker, whatever the
    // protection option; a list without an end in its region makes the numbering fail.
    WalkEnd end = walks.From(header + 2);
    if (end == WalkEnd::NoEnd) {
      // The failing entry's place has already been stored, so entries 0 to j are valid.
      numbering.numbered = j;
      return numbering;
    }
    // Example: the world-end marker in entry j's list sets area and room to -1, then the
    // increments bring entry j + 1 to area 0, room 0 of the next world.
    if (end == WalkEnd::WorldEnd) {
      running.world++;
      running.areaInWorld = -1;
      running.roomInWorld = -1;
    }
    if (!skipNumber) running.areaInWorld++;
    running.roomInWorld++;
  }
  numbering.numbered = AREA_COUNT;
  return numbering;
}

bool PlaceOfArea(const Workspace& ws, uint32_t k, RoomId room, AreaPlace& place, bool* delivered) {
  return PlaceOfArea(ws, NumberAreas(ws), k, room, place, delivered);
}

bool PlaceOfArea(const Workspace& ws, const AreaNumbering& numbering, uint32_t k, RoomId room, AreaPlace& place,
                 bool* delivered) {
  if (delivered) *delivered = false;
  // The place is delivered only when k is in range and the area list there names `room`.
  if (k < AREA_COUNT && (ws.tables.areaList[k] & 0x7F) == room) {
    // Met only when every walk before it ended.
    if (k > numbering.numbered) return false;
    place = numbering.places[k];
    if (delivered) *delivered = true;
    return place.world < ws.editor.numWorlds;
  }
  // When k is not met, the result tells only whether every walk ended; `place` is left as it was.
  return numbering.numbered == AREA_COUNT;
}

namespace {

struct RoomListBuilder {
  Workspace& ws;
  std::vector<RoomListEntry>& list;
  std::set<RoomId> expanded;

  // Lists the rooms that `parent`'s room-transfer commands lead to, each followed by its own.
  void Expand(const RoomListEntry& parent) {
    CommandCursor cursor;
    for (bool ok = OpenEnemyCursor(cursor, ws, parent.roomId); ok; ok = NextEnemy(cursor)) {
      // Only 3-byte records (room transfers) on or after the page at which the parent is entered
      // lead to children.
      if (cursor.length != 3 || cursor.page < parent.page) continue;
      // Byte 1 holds the destination in its low 7 bits. Byte 2 holds the world in bits 7-5 and the
      // entry page in bits 4-0.
      RoomId destination = cursor.Byte(1) & 0x7F;
      int32_t world = cursor.Byte(2) >> 5;
      // Transfers into another world are not listed.
      if (world != parent.world || expanded.count(destination)) continue;
      // Recording the parent before descending stops a chain that leads back into a room already
      // expanded from recursing without end.
      expanded.insert(parent.roomId);
      RoomListEntry child = parent;
      child.roomId = destination;
      child.page = cursor.Byte(2) & 0x1F;
      child.isAreaEntry = false;
      child.depth = parent.depth + 1;
      child.text = Format(Tr(texts::ROOM_LIST_TRANSFER), child.roomId, int(child.page));
      list.push_back(child);
      Expand(child);
    }
  }
};

}  // namespace

std::vector<RoomListEntry> BuildRoomList(Workspace& ws, int* preselected) {
  std::vector<RoomListEntry> list;
  const AreaNumbering numbering = NumberAreas(ws);
  for (uint32_t k = 0; k < AREA_COUNT; ++k) {
    RoomListEntry entry;
    entry.roomId = ws.tables.areaList[k] & 0x7F;
    entry.areaIndex = k;
    AreaPlace place;
    PlaceOfArea(ws, numbering, k, entry.roomId, place);
    // Areas whose world lies at or beyond the world count are left out of the list, together with
    // the rooms reached from them.
    if (place.world >= ws.editor.numWorlds) continue;
    entry.world = place.world;
    entry.areaInWorld = place.areaInWorld;
    entry.roomInWorld = place.roomInWorld;
    entry.text = Format(Tr(texts::ROOM_LIST_AREA), entry.world + 1, entry.areaInWorld + 1, int(k), entry.roomId);
    list.push_back(entry);
    // Each area starts a fresh set holding only its own room, so a room reached from two areas is
    // listed under both.
    RoomListBuilder builder{ws, list, {entry.roomId}};
    builder.Expand(entry);
  }
  if (preselected) {
    *preselected = -1;
    const EditorState& editor = ws.editor;
    RoomId current = CurrentRoom(ws);
    for (size_t i = 0; i < list.size(); ++i) {
      const RoomListEntry& e = list[i];
      // Every editor field must match, and the first entry that matches is taken.
      if (e.roomId == current && e.page == editor.entryPage && e.isAreaEntry == !editor.isSubRoom &&
          e.areaIndex == editor.areaIndex && e.world == editor.world && e.areaInWorld == editor.areaInWorld &&
          e.roomInWorld == editor.roomInWorld) {
        *preselected = int(i);
        break;
      }
    }
  }
  return list;
}

void ChooseRoomListEntry(Workspace& ws, const RoomListEntry& entry) {
  EditorState& editor = ws.editor;
  editor.marked.clear();
  editor.areaIndex = entry.areaIndex;
  // subRoomId is set for area entries too; CurrentRoom reads it only when isSubRoom is set.
  editor.subRoomId = entry.roomId;
  editor.world = entry.world;
  editor.areaInWorld = entry.areaInWorld;
  editor.roomInWorld = entry.roomInWorld;
  editor.entryPage = entry.page;
  editor.isSubRoom = !entry.isAreaEntry;
}

// Reads the first of the three copies of the count. WriteWorldCount writes the same value to all
// three.
uint8_t ReadWorldCount(const RomImage& rom) { return rom.At(WORLD_COUNT_ADDRESSES[0]); }

void WriteWorldCount(RomImage& rom, uint8_t value) {
  for (uint16_t address : WORLD_COUNT_ADDRESSES) rom.At(address) = value;
}

void SetNumWorlds(Workspace& ws, int32_t n) {
  if (n >= 0 && n <= int32_t(WORLD_COUNT)) ws.editor.numWorlds = n;
}

void ResetRoomSelection(Workspace& ws) {
  EditorState& editor = ws.editor;
  editor.marked.clear();
  editor.areaIndex = 0;
  editor.isSubRoom = false;
  editor.entryPage = 0;
  editor.world = 0;
  editor.areaInWorld = 0;
  editor.roomInWorld = 0;
  editor.numWorlds = int32_t(WORLD_COUNT);
  const RomImage& rom = ws.rom;
  uint8_t first = rom.At(WORLD_COUNT_ADDRESSES[0]);
  // The image's count is trusted only when all three copies agree. It is stored minus one, so 7
  // gives 8 worlds. 0xFF gives 256, which SetNumWorlds rejects, so the count stays at 8.
  if (first == rom.At(WORLD_COUNT_ADDRESSES[1]) && first == rom.At(WORLD_COUNT_ADDRESSES[2])) {
    SetNumWorlds(ws, int32_t(first) + 1);
  }
  RebuildRoomTables(ws);
}

static uint32_t HalfwayByteAddress(const Workspace& ws, int32_t world, int32_t areaInWorld) {
  // The table is found through a pointer in the image and holds two bytes per world. Bit 1 of the
  // area number picks the byte and bit 0 the nibble. Example: world 2, area 3 reads table + 5, low
  // nibble; area 0 reads the high nibble of table + 4.
  return ws.rom.Word(HALFWAY_TABLE_POINTER) + 2 * uint32_t(world) + ((uint32_t(areaInWorld) >> 1) & 1);
}

uint8_t HalfwayPage(const Workspace& ws, int32_t world, int32_t areaInWorld) {
  uint8_t value = ws.rom.At(HalfwayByteAddress(ws, world, areaInWorld));
  return (areaInWorld & 1) ? (value & 0x0F) : uint8_t(value >> 4);
}

void SetHalfwayPage(Workspace& ws, int32_t world, int32_t areaInWorld, uint8_t page) {
  // Worlds outside the world count leave the image unchanged.
  if (world < 0 || world >= ws.editor.numWorlds) return;
  uint8_t& value = ws.rom.At(HalfwayByteAddress(ws, world, areaInWorld));
  page &= 0x0F;
  value = (areaInWorld & 1) ? uint8_t((value & 0xF0) | page) : uint8_t((value & 0x0F) | page << 4);
}

}  // namespace bw

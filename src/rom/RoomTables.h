#pragma once
// The game's room tables: the area list in play order, the per-type offsets and the two pointer
// tables through which the game finds each room's terrain and enemy command lists.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bw {

struct RomImage;
struct Workspace;

/// 8-bit room identifier: bits 6-5 the area type, bits 4-0 the index within the type.
using RoomId = uint8_t;

enum AreaType : uint8_t { AREA_WATER = 0, AREA_GROUND = 1, AREA_UNDERGROUND = 2, AREA_CASTLE = 3 };

/// Room argument that stands for the room being edited.
constexpr int CURRENT_ROOM = 256;

inline AreaType AreaTypeOf(RoomId room) { return AreaType((room >> 5) & 3); }
inline uint8_t RoomIndexOf(RoomId room) { return room & 0x1F; }

// CPU addresses of the game's tables.
constexpr uint16_t WORLD_START_TABLE = 0x9CB4;     // 8 bytes
constexpr uint16_t AREA_LIST = 0x9CBC;             // 36 room ids
constexpr uint16_t ENEMY_TYPE_OFFSETS = 0x9CE0;    // 4 bytes
constexpr uint16_t ENEMY_POINTERS_LOW = 0x9CE4;    // 34 bytes
constexpr uint16_t ENEMY_POINTERS_HIGH = 0x9D06;   // 34 bytes
constexpr uint16_t TERRAIN_TYPE_OFFSETS = 0x9D28;  // 4 bytes
constexpr uint16_t TERRAIN_POINTERS_LOW = 0x9D2C;  // 34 bytes
constexpr uint16_t TERRAIN_POINTERS_HIGH = 0x9D4E; // 34 bytes
constexpr uint16_t HALFWAY_TABLE_POINTER = 0x91F7; // low byte first
constexpr uint16_t WORLD_COUNT_ADDRESSES[3] = {0x8428, 0x846A, 0xEA17};
/// Exclusive upper bound of the level data region.
constexpr uint16_t LEVEL_DATA_END = 0xAEDC;

constexpr uint32_t AREA_COUNT = 36;
constexpr uint32_t ROOM_POINTER_COUNT = 34;
constexpr uint32_t WORLD_COUNT = 8;

/// Working copies of the game's tables.
struct RoomTables {
  std::array<uint8_t, WORLD_COUNT> worldStart{};
  std::array<RoomId, AREA_COUNT> areaList{};
  std::array<uint8_t, 4> enemyTypeOffset{};
  std::array<uint16_t, ROOM_POINTER_COUNT> enemyPointer{};
  std::array<uint8_t, 4> terrainTypeOffset{};
  std::array<uint16_t, ROOM_POINTER_COUNT> terrainPointer{};
  // An expanded image's bank tables (rom/ListBanks.h); all 0 on a plain image.
  std::array<uint8_t, ROOM_POINTER_COUNT> enemyBank{};
  std::array<uint8_t, ROOM_POINTER_COUNT> terrainBank{};
};

/// One line of the room list offered to the user.
struct RoomListEntry {
  RoomId roomId = 0;
  uint32_t areaIndex = 0;
  int32_t world = 0;
  int32_t areaInWorld = 0;
  int32_t roomInWorld = 0;
  uint32_t page = 0;
  bool isAreaEntry = true;  // an area's own room, or a room reached by a transfer
  uint32_t depth = 0;       // 0 for area entries, 1 + parent's depth for transfer rooms
  std::string text;
};

void RebuildRoomTables(Workspace& ws);
void WriteRoomTables(Workspace& ws);

/// areaList[i] AND 0x7F, after rebuilding the tables; i < 36.
RoomId AreaRoom(Workspace& ws, uint32_t areaIndex);
RoomId CurrentRoom(const Workspace& ws);
/// Resolves a room argument (a RoomId or CURRENT_ROOM) to a RoomId.
RoomId ResolveRoom(const Workspace& ws, int room);

/// Location of the room's enemy list: its CPU address, with its data bank above it on an expanded
/// image (rom/ListBanks.h); read it with RomImage::At.
uint32_t EnemyDataAddress(const Workspace& ws, int room);
/// Location of the room's 2-byte terrain header, as EnemyDataAddress.
uint32_t TerrainDataAddress(const Workspace& ws, int room);
/// Bytes the room's enemy list may occupy: up to the next room's data in its bank, or the end of
/// the level data (of the bank's window, for a data bank).
uint16_t EnemyDataCapacity(const Workspace& ws, int room);
/// Bytes the room's terrain records may occupy, header excluded.
uint16_t TerrainDataCapacity(const Workspace& ws, int room);

/// Every room id in terrain pointer table order (at most 34).
std::vector<RoomId> ListRoomIds(const Workspace& ws);
bool IsValidRoomId(const Workspace& ws, int id);

struct AreaPlace {
  int32_t world = 0;
  int32_t areaInWorld = 0;
  int32_t roomInWorld = 0;
};
/// Every area-list entry numbered into worlds in one pass.
struct AreaNumbering {
  std::array<AreaPlace, AREA_COUNT> places{};  // valid for entries 0 to `numbered`
  /// The first entry whose terrain list has no end in its region (its walk failed, so later
  /// entries cannot be numbered); AREA_COUNT when every walk ended.
  uint32_t numbered = AREA_COUNT;
};
AreaNumbering NumberAreas(const Workspace& ws);

/// Numbers area-list entry k into worlds. `delivered` tells whether k was met (the place is then
/// filled in). Returns false when a terrain list before it has no end within its region (the
/// level data for a list that starts there, else $FFFF), or when the place found lies at or
/// beyond the number of worlds.
bool PlaceOfArea(const Workspace& ws, uint32_t k, RoomId room, AreaPlace& place, bool* delivered = nullptr);
/// The same from a numbering already made (callers that number many entries).
bool PlaceOfArea(const Workspace& ws, const AreaNumbering& numbering, uint32_t k, RoomId room, AreaPlace& place,
                 bool* delivered = nullptr);

/// The room list: area entries with the rooms reached from them by room-transfer commands
/// listed under them (depth-first). `preselected` receives the entry that matches the editor
/// state, or -1.
std::vector<RoomListEntry> BuildRoomList(Workspace& ws, int* preselected = nullptr);
/// Makes `entry` the room being edited.
void ChooseRoomListEntry(Workspace& ws, const RoomListEntry& entry);

/// Back to area 0, world 1, and the world count read from the image; tables rebuilt.
void ResetRoomSelection(Workspace& ws);

uint8_t ReadWorldCount(const RomImage& rom);
void WriteWorldCount(RomImage& rom, uint8_t value);
/// Accepts 0-8 and ignores other values.
void SetNumWorlds(Workspace& ws, int32_t n);

/// Halfway page (0-15) of world w, area-in-world a.
uint8_t HalfwayPage(const Workspace& ws, int32_t world, int32_t areaInWorld);
/// Replaces that nibble, keeping the other; only for 0 <= world < numWorlds.
void SetHalfwayPage(Workspace& ws, int32_t world, int32_t areaInWorld, uint8_t page);

}  // namespace bw

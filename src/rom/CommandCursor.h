#pragma once
// Walking a room's terrain list (2-byte records after a 2-byte header, ended by 0xFD) and its
// enemy list (2- or 3-byte records, ended by 0xFF), record by record, with each record's page.
//
// With protection on, a walk stops at the room's capacity and after 256 bytes of records.
// With it off, a walk still stops where a record would run past the end of the 64 KiB space.

#include <array>
#include <cstdint>

namespace bw {

struct Workspace;

constexpr uint8_t TERRAIN_TERMINATOR = 0xFD;
constexpr uint8_t ENEMY_TERMINATOR = 0xFF;  // any byte above 254 ends an enemy list
/// Bytes of records a protected walk visits at most.
constexpr uint32_t PROTECTED_WALK_LIMIT = 256;
/// Longest record of either list (a room-transfer command).
constexpr uint32_t MAX_RECORD_LENGTH = 3;

/// The two command lists of a room; also the editor's two edit modes.
enum ListKind : uint32_t { TERRAIN_LIST = 0, ENEMY_LIST = 1 };

/// A terrain record (byte 0: column and row; byte 1: flag, kind and size).
using MapCommand = std::array<uint8_t, 2>;
/// The 2-byte header in front of a room's terrain records.
using MapCommandHeader = std::array<uint8_t, 2>;
/// An enemy record; the third byte is used only by room-transfer commands (row 14).
using BadguysCommand = std::array<uint8_t, MAX_RECORD_LENGTH>;

/// Why a walk is no longer positioned on a record.
enum class CursorStop : uint8_t {
  None,          // positioned on a record
  Terminator,    // the list's terminator was reached
  Protection,    // the record lies beyond the room's capacity or the protected walk limit
  AddressSpace,  // the record would run past $FFFF
};

/// Whether a walk follows the protection option or ignores it (used by walks that have their
/// own stop rule, such as the numbering of areas into worlds).
enum class WalkBounds : uint8_t { Option, Unprotected };

struct CommandCursor {
  uint32_t record = 0;         // CPU address of the current record's first byte
  uint32_t page = 0;           // page of the current record
  uint32_t offset = 0;         // byte offset of the current record from the first record
  uint32_t capacity = 0;       // the room's data capacity
  uint32_t index = 0;          // 0-based number of the current record
  uint32_t length = 0;         // byte length of the current record
  bool afterPageSkip = false;  // enemy lists: the previous record was a page-skip command
  bool protect = true;         // the protection option when the cursor was opened
  ListKind kind = TERRAIN_LIST;
  CursorStop stop = CursorStop::None;
  const Workspace* ws = nullptr;

  /// Byte `i` of the current record.
  uint8_t Byte(uint32_t i) const;
  /// The current record's bytes (unused bytes zero).
  BadguysCommand Bytes() const;
};

// Terrain record fields.
inline uint32_t TerrainColumn(const uint8_t* record) {
  return record[0] >> 4;
}
inline uint32_t TerrainRow(const uint8_t* record) {
  return record[0] & 0x0F;
}
inline bool HasNewPageFlag(const uint8_t* record) {
  return (record[1] & 0x80) != 0;
}
constexpr uint32_t TERRAIN_ROW_PAGE_SKIP = 13;
/// Row 13 with byte 1 bit 6 clear: the record sets the absolute page (byte 1 AND 0x3F).
inline bool IsTerrainPageSkip(const uint8_t* record) {
  return TerrainRow(record) == TERRAIN_ROW_PAGE_SKIP && (record[1] & 0x40) == 0;
}
/// A record that changes the page structure: the new-page flag or a page-skip command.
inline bool IsTerrainPageStructure(const uint8_t* record) {
  return HasNewPageFlag(record) || IsTerrainPageSkip(record);
}

// Enemy record fields.
constexpr uint32_t ENEMY_ROW_ROOM_TRANSFER = 14;
constexpr uint32_t ENEMY_ROW_PAGE_SKIP = 15;
inline uint32_t EnemyColumn(const uint8_t* record) {
  return record[0] >> 4;
}
inline uint32_t EnemyRow(const uint8_t* record) {
  return record[0] & 0x0F;
}
/// 3 for a room-transfer command (row 14), else 2.
inline uint32_t BadguysRecordLength(const uint8_t* record) {
  return EnemyRow(record) == ENEMY_ROW_ROOM_TRANSFER ? 3 : 2;
}
/// Record kinds: 1 with the new-page flag, else 2 for a page-skip command (row 15), else 0.
constexpr uint32_t ENEMY_KIND_PLAIN = 0;
constexpr uint32_t ENEMY_KIND_NEW_PAGE = 1;
constexpr uint32_t ENEMY_KIND_PAGE_SKIP = 2;
inline uint32_t BadguysRecordKind(const uint8_t* record) {
  if (record[1] & 0x80) return ENEMY_KIND_NEW_PAGE;
  return EnemyRow(record) == ENEMY_ROW_PAGE_SKIP ? ENEMY_KIND_PAGE_SKIP : ENEMY_KIND_PLAIN;
}

/// Positions the cursor on the room's first terrain record (after the header). False for an
/// empty list and for a first record that the walk's bounds exclude.
bool OpenTerrainCursor(CommandCursor& cursor, const Workspace& ws, int room, WalkBounds bounds = WalkBounds::Option);
/// Moves to the next terrain record; false at the terminator and at the walk's bounds.
bool NextTerrain(CommandCursor& cursor);

/// Positions the cursor on the room's first enemy record.
bool OpenEnemyCursor(CommandCursor& cursor, const Workspace& ws, int room, WalkBounds bounds = WalkBounds::Option);
/// Moves to the next enemy record.
bool NextEnemy(CommandCursor& cursor);

/// The cursor of either list: OpenTerrainCursor or OpenEnemyCursor by `kind`.
bool OpenListCursor(CommandCursor& cursor, const Workspace& ws, ListKind kind, int room);
/// NextTerrain or NextEnemy by the cursor's kind.
bool NextRecord(CommandCursor& cursor);

}  // namespace bw

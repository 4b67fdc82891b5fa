#pragma once
// Walking a room's terrain list (2-byte records after a 2-byte header, ended by 0xFD) and its
// enemy list (2- or 3-byte records, ended by 0xFF), record by record, with each record's page.
//
// With protection on, a walk stops at the room's capacity and after 256 bytes of records.
// With it off, a walk still stops where a record would run past the end of the 64 KiB space.

#include <cstdint>

namespace bw {

struct Workspace;

constexpr uint8_t TERRAIN_TERMINATOR = 0xFD;
constexpr uint8_t ENEMY_TERMINATOR = 0xFF;  // any byte above 254 ends an enemy list
/// Bytes of records a protected walk visits at most.
constexpr uint32_t PROTECTED_WALK_LIMIT = 256;

struct CommandCursor {
  uint32_t record = 0;    // CPU address of the current record's first byte
  uint32_t page = 0;      // page of the current record
  uint32_t offset = 0;    // byte offset of the current record from the first record
  uint32_t capacity = 0;  // the room's data capacity
  uint32_t index = 0;     // 0-based number of the current record
  uint32_t length = 0;    // byte length of the current record
  bool afterPageSkip = false;  // enemy lists: the previous record was a page-skip command
  bool protect = true;         // the protection option when the cursor was opened
  const Workspace* ws = nullptr;

  /// Byte `i` of the current record.
  uint8_t Byte(uint32_t i) const;
};

// Terrain record fields.
inline uint32_t TerrainColumn(const uint8_t* record) { return record[0] >> 4; }
inline uint32_t TerrainRow(const uint8_t* record) { return record[0] & 0x0F; }
inline bool HasNewPageFlag(const uint8_t* record) { return (record[1] & 0x80) != 0; }
/// Row 13 with byte 1 bit 6 clear: the record sets the absolute page (byte 1 AND 0x3F).
inline bool IsTerrainPageSkip(const uint8_t* record) {
  return TerrainRow(record) == 13 && (record[1] & 0x40) == 0;
}

// Enemy record fields.
constexpr uint32_t ENEMY_ROW_ROOM_TRANSFER = 14;
constexpr uint32_t ENEMY_ROW_PAGE_SKIP = 15;
inline uint32_t EnemyColumn(const uint8_t* record) { return record[0] >> 4; }
inline uint32_t EnemyRow(const uint8_t* record) { return record[0] & 0x0F; }
/// 3 for a room-transfer command (row 14), else 2.
inline uint32_t BadguysRecordLength(const uint8_t* record) {
  return EnemyRow(record) == ENEMY_ROW_ROOM_TRANSFER ? 3 : 2;
}
/// 1 with the new-page flag, else 2 for a page-skip command (row 15), else 0.
inline uint32_t BadguysRecordKind(const uint8_t* record) {
  if (record[1] & 0x80) return 1;
  return EnemyRow(record) == ENEMY_ROW_PAGE_SKIP ? 2 : 0;
}

/// Positions the cursor on the room's first terrain record (after the header).
bool OpenTerrainCursor(CommandCursor& cursor, const Workspace& ws, int room);
bool NextTerrain(CommandCursor& cursor);

/// Positions the cursor on the room's first enemy record.
bool OpenEnemyCursor(CommandCursor& cursor, const Workspace& ws, int room);
bool NextEnemy(CommandCursor& cursor);

}  // namespace bw

namespace bw {

/// Where the object view draws an enemy and where a click matches it: a per-type row (fixed or
/// offset) and column offset. Room transfers and page skips stay at their own cell. The column
/// may be negative or above 15 (the enemy is then drawn on the neighbouring page).
int32_t EnemyDisplayRow(const uint8_t* record);
int32_t EnemyDisplayColumn(const uint8_t* record);
/// The enemy type table's fixed row (0: none) and column offset for type 0-63.
int32_t EnemyFixedRow(uint32_t type);
int32_t EnemyColumnOffset(uint32_t type);
/// An enemy (not a room transfer or page skip) that appears only from world 5-3 on.
inline bool EnemyIsFrom53(const uint8_t* record) {
  uint32_t row = EnemyRow(record);
  return row != ENEMY_ROW_ROOM_TRANSFER && row != ENEMY_ROW_PAGE_SKIP && (record[1] & 0x40) != 0;
}

}  // namespace bw

#pragma once
// Where the object view draws an enemy and where a click matches it.

#include <cstdint>

#include "rom/CommandCursor.h"

namespace bw {

/// The display row: the type's fixed row, else the record's row plus the type's row offset.
/// Room transfers and page skips stay at their own row.
int32_t EnemyDisplayRow(const uint8_t* record);
/// The display column: the record's column plus the type's column offset. May be negative or
/// above 15 (the enemy is then drawn on the neighbouring page).
int32_t EnemyDisplayColumn(const uint8_t* record);

/// An enemy (not a room transfer or page skip) that appears only from world 5-3 on.
inline bool EnemyIsFrom53(const uint8_t* record) {
  uint32_t row = EnemyRow(record);
  return row != ENEMY_ROW_ROOM_TRANSFER && row != ENEMY_ROW_PAGE_SKIP && (record[1] & 0x40) != 0;
}

}  // namespace bw

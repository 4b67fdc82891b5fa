#include "rom/CommandCursor.h"

namespace bw {

namespace {

// Display placement by enemy type: row offset, fixed row (0: none) and column offset.
struct EnemyPlacement {
  int8_t rowOffset;
  int8_t fixedRow;
  int8_t columnOffset;
};

constexpr EnemyPlacement PlacementOf(uint8_t type) {
  if (type <= 19 || (type >= 45 && type <= 47) || type == 50 || type == 52) return {-1, 0, 0};
  if ((type >= 27 && type <= 34) || type == 36 || type == 37 || (type >= 40 && type <= 42)) return {-2, 0, 0};
  if (type == 38 || type == 39 || type == 43 || type == 44) return {-2, 0, +1};
  if (type == 53) return {0, 9, 0};
  if (type == 55 || type == 56 || type == 59 || type == 60) return {0, 10, -3};
  if (type == 57 || type == 58 || type == 61 || type == 62) return {0, 6, -3};
  return {0, 0, 0};
}

bool IsCommandRow(const uint8_t* record) {
  uint32_t row = EnemyRow(record);
  return row == ENEMY_ROW_ROOM_TRANSFER || row == ENEMY_ROW_PAGE_SKIP;
}

}  // namespace

int32_t EnemyDisplayRow(const uint8_t* record) {
  int32_t row = int32_t(EnemyRow(record));
  if (IsCommandRow(record)) return row;
  EnemyPlacement placement = PlacementOf(record[1] & 0x3F);
  return placement.fixedRow != 0 ? placement.fixedRow : row + placement.rowOffset;
}

int32_t EnemyDisplayColumn(const uint8_t* record) {
  int32_t column = int32_t(EnemyColumn(record));
  if (IsCommandRow(record)) return column;
  return column + PlacementOf(record[1] & 0x3F).columnOffset;
}

int32_t EnemyFixedRow(uint32_t type) {
  return PlacementOf(uint8_t(type & 0x3F)).fixedRow;
}

int32_t EnemyColumnOffset(uint32_t type) {
  return PlacementOf(uint8_t(type & 0x3F)).columnOffset;
}

}  // namespace bw

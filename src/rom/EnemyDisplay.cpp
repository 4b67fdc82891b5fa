/*
 * Turns an enemy record's cell into the cell the object view draws it at, using the type
 * catalogue.
 */
#include "rom/EnemyDisplay.h"

#include "rom/EnemyCatalogue.h"

namespace bw {

namespace {

// Rows 14 and 15 are commands whose byte 1 is no type index, so the catalogue is skipped for them.
bool IsCommandRow(const uint8_t* record) {
  uint32_t row = EnemyRow(record);
  return row == ENEMY_ROW_ROOM_TRANSFER || row == ENEMY_ROW_PAGE_SKIP;
}

}  // namespace

// For example, type 55 at row 3 shows at row 10, and type 0 at row 5 shows at row 4.
int32_t EnemyDisplayRow(const uint8_t* record) {
  int32_t row = int32_t(EnemyRow(record));
  if (IsCommandRow(record)) return row;
  const EnemyTypeEntry& type = EnemyTypeOf(record[1]);
  return type.fixedRow != 0 ? type.fixedRow : row + type.rowOffset;
}

int32_t EnemyDisplayColumn(const uint8_t* record) {
  int32_t column = int32_t(EnemyColumn(record));
  if (IsCommandRow(record)) return column;
  return column + EnemyTypeOf(record[1]).columnOffset;
}

}  // namespace bw

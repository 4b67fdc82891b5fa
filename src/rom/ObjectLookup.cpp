/*
 * Finds a room's records by walking its terrain or enemy list with a CommandCursor. It can search
 * by index, by the first record of a page, or by a clicked cell. It answers byte offsets or record
 * indices, with NO_OBJECT and SEVERAL_OBJECTS as the special results. The position searches share
 * MatchesPosition, which compares a record's page and cell with the target. The per-kind functions
 * only forward to the generic ones.
 */
#include "rom/ObjectLookup.h"

#include <algorithm>

#include "rom/EnemyDisplay.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Whether the cursor's record lies at the query's position on `target`. Enemies are matched
// where the view draws them: a display column off the page's edge belongs to the next or
// previous page.
bool MatchesPosition(const CommandCursor& cursor, const ObjectQuery& query, int64_t target) {
  // Two bytes are enough to place a record, even a 3-byte room transfer.
  uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
  int64_t page = cursor.page;
  int64_t column, row;
  if (cursor.kind == TERRAIN_LIST) {
    column = TerrainColumn(record);
    row = TerrainRow(record);
  } else {
    column = EnemyDisplayColumn(record);
    row = EnemyDisplayRow(record);
    // Display column -1 becomes column 15 of the previous page, and column 16 becomes column 0 of
    // the next page.
    if (column < 0) {
      page -= 1;
      column += 16;
    } else if (column > 15) {
      page += 1;
      column -= 16;
    }
  }
  return page == target && column == int64_t(query.x) && row == int64_t(query.y);
}

}  // namespace

int32_t FindRecordByIndex(const Workspace& ws, ListKind kind, int room, int32_t index, uint8_t* copy, uint32_t* page) {
  // A negative index could never equal the cursor's unsigned index.
  if (index < 0) return NO_OBJECT;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, room); ok; ok = NextRecord(cursor)) {
    if (cursor.index != uint32_t(index)) continue;
    if (copy) {
      for (uint32_t i = 0; i < cursor.length; ++i) copy[i] = cursor.Byte(i);
    }
    if (page) *page = cursor.page;
    // This answers the byte offset, not the index.
    return int32_t(cursor.offset);
  }
  return NO_OBJECT;
}

int32_t FindRecordAtPage(const Workspace& ws, ListKind kind, int room, ObjectQuery* query, int32_t page,
                         bool takePrevious) {
  // Negative pages are clamped to page 0.
  int64_t target = std::max(page, 0);
  if (query) {
    query->firstMatch = 0;
    query->matchCount = 0;
  }
  bool byPosition = query && (query->flags & QUERY_BY_POSITION);
  int32_t result = -1;  // the current record's index until a match, then the first match
  bool matched = false;
  bool several = false;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, room); ok; ok = NextRecord(cursor)) {
    // result counts records until the first match, and then keeps that match's index.
    if (!matched) result++;
    if (!byPosition) {
      if (cursor.page < target) continue;
      // Records on pages 1 and 3 with target page 2: the second record is on a later page, so
      // takePrevious answers index 0.
      if (cursor.page > target && takePrevious && result >= 1) return result - 1;
      return result;
    }
    // byPosition is only true when query is non-null, so dereferencing it here is fine.
    if (!MatchesPosition(cursor, *query, target)) continue;
    if (matched) {
      // result still holds the first match's index when the second match is found.
      query->firstMatch = uint32_t(result);
      several = true;
    }
    matched = true;
    query->matchCount++;
  }
  if (matched) return several ? SEVERAL_OBJECTS : result;
  // With no match, result is the last record's index, or -1 for an empty list.
  if (query && (query->flags & QUERY_LAST_WHEN_NONE)) return result;
  return NO_OBJECT;
}

std::vector<PositionMatch> ListRecordsAtPosition(const Workspace& ws, ListKind kind, int room, int32_t page,
                                                 uint32_t column, uint32_t row) {
  std::vector<PositionMatch> matches;
  // Only the position flag and the column and row are needed by MatchesPosition.
  ObjectQuery query{QUERY_BY_POSITION, column, row};
  int64_t target = std::max(page, 0);
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, room); ok; ok = NextRecord(cursor)) {
    if (MatchesPosition(cursor, query, target)) matches.push_back({int32_t(cursor.index), cursor.Bytes()});
  }
  return matches;
}

int32_t FindTerrainByIndex(const Workspace& ws, int room, int32_t index, uint8_t* copy, uint32_t* page) {
  return FindRecordByIndex(ws, TERRAIN_LIST, room, index, copy, page);
}

int32_t FindEnemyByIndex(const Workspace& ws, int room, int32_t index, uint8_t* copy, uint32_t* page) {
  return FindRecordByIndex(ws, ENEMY_LIST, room, index, copy, page);
}

int32_t FindTerrainAtPage(const Workspace& ws, int room, ObjectQuery* query, int32_t page, bool takePrevious) {
  return FindRecordAtPage(ws, TERRAIN_LIST, room, query, page, takePrevious);
}

int32_t FindEnemyAtPage(const Workspace& ws, int room, ObjectQuery* query, int32_t page, bool takePrevious) {
  return FindRecordAtPage(ws, ENEMY_LIST, room, query, page, takePrevious);
}

void CopyTerrainHeader(const Workspace& ws, int room, uint8_t* header) {
  // The header is the first two bytes at the room's terrain address.
  const uint32_t address = TerrainDataAddress(ws, room);
  header[0] = ws.rom.At(address);
  header[1] = ws.rom.At(address + 1u);
}

}  // namespace bw

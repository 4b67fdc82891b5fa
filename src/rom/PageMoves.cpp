#include "rom/PageMoves.h"

#include <algorithm>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/RecordWriters.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

struct Record {
  BadguysCommand bytes{};
  uint32_t length = 0;
  uint32_t page = 0;
  uint32_t address = 0;
};

// The current room's records of `kind` as the cursor walks them.
std::vector<Record> ReadRecords(const Workspace& ws, ListKind kind) {
  std::vector<Record> records;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    records.push_back({cursor.Bytes(), cursor.length, cursor.page, cursor.record});
  }
  return records;
}

uint8_t Column(const Record& record) {
  return record.bytes[0] >> 4;
}
void SetColumn(Record& record, uint32_t column) {
  record.bytes[0] = uint8_t(column << 4 | (record.bytes[0] & 0x0F));
}
bool HasFlag(const Record& record) {
  return HasNewPageFlag(record.bytes.data());
}
void SetFlag(Record& record, bool on) {
  record.bytes[1] = uint8_t((record.bytes[1] & 0x7F) | (on ? 0x80 : 0));
}
bool StartsPage(ListKind kind, const Record& record) {
  if (kind == TERRAIN_LIST) return IsTerrainPageStructure(record.bytes.data());
  return BadguysRecordKind(record.bytes.data()) != ENEMY_KIND_PLAIN;
}

// Writes records first..last back, one behind the other, from `address` (where the range
// started before the records were reordered; the range keeps its length).
void WriteRange(Workspace& ws, const std::vector<Record>& records, size_t first, size_t last, uint32_t address) {
  for (size_t k = first; k <= last; ++k) {
    for (uint32_t i = 0; i < records[k].length; ++i) ws.rom.At(address + i) = records[k].bytes[i];
    address += records[k].length;
  }
}

// Index of the first record after `index` that starts a page, or -1.
int32_t NextPageStart(ListKind kind, const std::vector<Record>& records, size_t index) {
  for (size_t k = index + 1; k < records.size(); ++k) {
    if (StartsPage(kind, records[k])) return int32_t(k);
  }
  return -1;
}

// R leaves slot `index`, the records up to and including the page start S move down by one,
// and R goes behind S: at column 0 when S carries the flag, else at S's column (a page-skip).
// A flag R carried passes to the record now in R's old slot.
bool MoveToNextPage(Workspace& ws, ListKind kind, std::vector<Record>& records, size_t index, size_t start) {
  Record moved = records[index];
  uint32_t address = moved.address;
  bool hadFlag = HasFlag(moved);
  SetColumn(moved, HasFlag(records[start]) ? 0 : Column(records[start]));
  SetFlag(moved, false);
  std::rotate(records.begin() + index, records.begin() + index + 1, records.begin() + start + 1);
  records[start] = moved;
  if (hadFlag) SetFlag(records[index], true);
  WriteRange(ws, records, index, start, address);
  FinishRecordChange(ws, kind, CURRENT_ROOM, int32_t(start), true);
  return true;
}

// R goes in front of the record G that starts its page, at column 15: it becomes the last
// record of the previous page.
bool MoveInFrontOfPageStart(Workspace& ws, ListKind kind, std::vector<Record>& records, size_t index,
                            size_t pageStart) {
  Record moved = records[index];
  uint32_t address = records[pageStart].address;
  SetColumn(moved, 15);
  std::rotate(records.begin() + pageStart, records.begin() + index, records.begin() + index + 1);
  records[pageStart] = moved;
  WriteRange(ws, records, pageStart, index, address);
  FinishRecordChange(ws, kind, CURRENT_ROOM, int32_t(pageStart), true);
  return true;
}

// R carries the flag: the next record takes it over and R stays in place at column 15, the
// last record of the previous page.
bool PassFlagOn(Workspace& ws, ListKind kind, std::vector<Record>& records, size_t index) {
  SetColumn(records[index], 15);
  SetFlag(records[index], false);
  size_t last = index;
  if (index + 1 < records.size()) {
    SetFlag(records[index + 1], true);
    last = index + 1;
  }
  WriteRange(ws, records, index, last, records[index].address);
  FinishRecordChange(ws, kind, CURRENT_ROOM, int32_t(index), true);
  return true;
}

// The records of the current room's list and whether `index` is one of them.
bool ReadForMove(const Workspace& ws, ListKind kind, int32_t index, std::vector<Record>& records) {
  records = ReadRecords(ws, kind);
  return index >= 0 && size_t(index) < records.size();
}

int32_t PreviousPageStart(ListKind kind, const std::vector<Record>& records, size_t index) {
  for (size_t k = index; k-- > 0;) {
    if (StartsPage(kind, records[k])) return int32_t(k);
  }
  return -1;
}

}  // namespace

bool MoveTerrainToNextPage(Workspace& ws, int32_t index) {
  std::vector<Record> records;
  if (!ReadForMove(ws, TERRAIN_LIST, index, records)) return false;
  size_t i = size_t(index);
  // R alone on its page: moving it would leave the page empty.
  if (HasFlag(records[i]) && (i + 1 >= records.size() || StartsPage(TERRAIN_LIST, records[i + 1]))) return false;
  int32_t start = NextPageStart(TERRAIN_LIST, records, i);
  if (start < 0) return false;  // no next page
  return MoveToNextPage(ws, TERRAIN_LIST, records, i, size_t(start));
}

bool MoveTerrainToPreviousPage(Workspace& ws, int32_t index) {
  std::vector<Record> records;
  if (!ReadForMove(ws, TERRAIN_LIST, index, records)) return false;
  size_t i = size_t(index);
  const Record& moved = records[i];
  if (TerrainRow(moved.bytes.data()) == TERRAIN_ROW_PAGE_SKIP || moved.page == 0) return false;
  bool nextStartsPage = i + 1 < records.size() && StartsPage(TERRAIN_LIST, records[i + 1]);
  if (HasFlag(moved)) {
    if (nextStartsPage) return false;
    return PassFlagOn(ws, TERRAIN_LIST, records, i);
  }
  int32_t pageStart = PreviousPageStart(TERRAIN_LIST, records, i);
  if (pageStart < 0) return false;
  return MoveInFrontOfPageStart(ws, TERRAIN_LIST, records, i, size_t(pageStart));
}

bool MoveEnemyToNextPage(Workspace& ws, int32_t index) {
  std::vector<Record> records;
  if (!ReadForMove(ws, ENEMY_LIST, index, records)) return false;
  size_t i = size_t(index);
  bool laterPage = std::any_of(records.begin() + index + 1, records.end(),
                               [&](const Record& record) { return record.page > records[i].page; });
  if (!laterPage) return false;
  // Any two of these would leave a page without its start or change where pages start.
  int conflicts = int(HasFlag(records[i])) + int(StartsPage(ENEMY_LIST, records[i + 1])) +
                  int(i > 0 && BadguysRecordKind(records[i - 1].bytes.data()) == ENEMY_KIND_PAGE_SKIP);
  if (conflicts >= 2) return false;
  int32_t start = NextPageStart(ENEMY_LIST, records, i);
  if (start < 0) return false;
  return MoveToNextPage(ws, ENEMY_LIST, records, i, size_t(start));
}

bool MoveEnemyToPreviousPage(Workspace& ws, int32_t index) {
  std::vector<Record> records;
  if (!ReadForMove(ws, ENEMY_LIST, index, records)) return false;
  size_t i = size_t(index);
  const Record& moved = records[i];
  if (EnemyRow(moved.bytes.data()) == ENEMY_ROW_PAGE_SKIP) return false;
  if (moved.page == 0 || i + 1 >= records.size()) return false;
  bool afterPageSkip = i > 0 && BadguysRecordKind(records[i - 1].bytes.data()) == ENEMY_KIND_PAGE_SKIP;
  if ((HasFlag(moved) || afterPageSkip) && StartsPage(ENEMY_LIST, records[i + 1])) return false;
  if (HasFlag(moved)) return PassFlagOn(ws, ENEMY_LIST, records, i);
  int32_t pageStart = PreviousPageStart(ENEMY_LIST, records, i);
  if (pageStart < 0) return false;
  return MoveInFrontOfPageStart(ws, ENEMY_LIST, records, i, size_t(pageStart));
}

}  // namespace bw

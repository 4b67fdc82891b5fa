#include "rom/PageSort.h"

#include <array>
#include <utility>
#include <vector>

#include "rom/ListBanks.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

struct Record {
  BadguysCommand bytes{};
  uint32_t length = 0;
};

uint32_t ColumnOf(const Record& record) {
  return record.bytes[0] >> 4;
}
uint32_t RowOf(const Record& record) {
  return record.bytes[0] & 0x0F;
}

// A page-skip command as far as grouping goes. For terrain only the page-skips to pages 0-15
// start a group (byte 1 AND 0x70 is 0), so a page-skip to page 16 or higher does not.
bool IsGroupPageSkip(ListKind kind, const Record& record) {
  if (kind == TERRAIN_LIST) return RowOf(record) == TERRAIN_ROW_PAGE_SKIP && (record.bytes[1] & 0x70) == 0;
  return RowOf(record) == ENEMY_ROW_PAGE_SKIP;
}

// A page-skip command as the page rule reads it: it jumps to the page in its low bits unless it
// carries the new-page flag, when it only steps one page on. For terrain this includes the
// page-skips to page 16 or higher.
bool IsPageRuleSkip(ListKind kind, const Record& record) {
  if (kind == TERRAIN_LIST) return IsTerrainPageSkip(record.bytes.data());
  return RowOf(record) == ENEMY_ROW_PAGE_SKIP;
}

bool StartsGroup(ListKind kind, const Record& record) {
  return HasNewPageFlag(record.bytes.data()) || IsGroupPageSkip(kind, record);
}

struct SortableList {
  uint32_t start = 0;     // CPU address of the first record
  uint32_t capacity = 0;  // the room's data capacity
  bool protect = true;
  std::vector<Record> records;
};

// The records the sort may compare and move: up to the terminator and, with protection on,
// only those that end inside the room's capacity. A terrain record also has to leave room for
// the terminator; an enemy record may end right at the capacity.
SortableList ReadSortableList(const Workspace& ws, ListKind kind, int room) {
  SortableList list;
  list.protect = ws.editor.protect;
  if (kind == TERRAIN_LIST) {
    list.start = uint32_t(TerrainDataAddress(ws, room)) + 2;
    list.capacity = TerrainDataCapacity(ws, room);
  } else {
    list.start = EnemyDataAddress(ws, room);
    list.capacity = EnemyDataCapacity(ws, room);
  }
  uint32_t offset = 0;
  const uint32_t addressSpaceEnd = AddressSpaceEnd(list.start);
  for (uint32_t address = list.start; address + 2 <= addressSpaceEnd;) {
    Record record;
    record.bytes[0] = ws.rom.At(address);
    bool terminator =
        kind == TERRAIN_LIST ? record.bytes[0] == TERRAIN_TERMINATOR : record.bytes[0] >= ENEMY_TERMINATOR;
    if (terminator) break;
    record.length = kind == TERRAIN_LIST ? 2 : BadguysRecordLength(record.bytes.data());
    if (address + record.length > addressSpaceEnd) break;
    if (list.protect) {
      bool inside = kind == TERRAIN_LIST ? offset + 2 < list.capacity : offset + record.length <= list.capacity;
      if (!inside) break;
    }
    for (uint32_t i = 1; i < record.length; ++i) record.bytes[i] = ws.rom.At(address + i);
    list.records.push_back(record);
    address += record.length;
    offset += record.length;
  }
  return list;
}

uint32_t SmallestColumn(const std::array<uint32_t, 16>& counts) {
  for (uint32_t column = 0; column < 16; ++column) {
    if (counts[column]) return column;
  }
  return 16;
}

struct GroupSortResult {
  bool moved = false;
  bool pageSkipMoved = false;  // a page-skip command was record i of an exchange
};

// The exchange order of the page sort: for each position i, for each later position j, exchange
// when record i's column is larger (equal columns never move; this is not a stable sort). The
// new-page flag stays at the group's first position and the selection follows its record.
GroupSortResult SortGroup(ListKind kind, SortableList& list, std::vector<uint32_t>& offsets, size_t first, size_t end,
                          int32_t* selected) {
  GroupSortResult result;
  std::vector<Record>& records = list.records;
  // Columns of positions i+1 .. end-1: once record i's column is the smallest left, no later
  // record can be exchanged with it, so the scan of that i may stop early.
  std::array<uint32_t, 16> later{};
  for (size_t j = first + 1; j < end; ++j) later[ColumnOf(records[j])]++;
  for (size_t i = first; i < end; ++i) {
    if (list.protect && offsets[i] + records[i].length > list.capacity) break;
    // A page-skip command with the new-page flag only steps one page on, without it it jumps to
    // the page in its low bits: handing the flag to or from one would move every later record
    // to another page. So a flagged one keeps its place, and none takes over the flag.
    const bool keepsPlace = IsPageRuleSkip(kind, records[i]) && HasNewPageFlag(records[i].bytes.data());
    for (size_t j = i + 1; j < end && !keepsPlace; ++j) {
      if (ColumnOf(records[i]) <= SmallestColumn(later)) break;
      if (list.protect && offsets[j] + records[i].length > list.capacity) break;
      if (ColumnOf(records[i]) <= ColumnOf(records[j])) continue;
      if (HasNewPageFlag(records[i].bytes.data()) && IsPageRuleSkip(kind, records[j])) continue;
      if (HasNewPageFlag(records[i].bytes.data())) {
        records[j].bytes[1] |= 0x80;
        records[i].bytes[1] &= 0x7F;
      }
      if (IsGroupPageSkip(kind, records[i])) result.pageSkipMoved = true;
      later[ColumnOf(records[i])]++;
      later[ColumnOf(records[j])]--;
      bool lengthsDiffer = records[i].length != records[j].length;
      std::swap(records[i], records[j]);
      if (lengthsDiffer) {
        for (size_t k = i + 1; k <= j; ++k) offsets[k] = offsets[k - 1] + records[k - 1].length;
      }
      if (selected) {
        if (*selected == int32_t(j)) {
          *selected = int32_t(i);
        } else if (*selected == int32_t(i)) {
          *selected = int32_t(j);
        }
      }
      result.moved = true;
    }
    if (i + 1 < end) later[ColumnOf(records[i + 1])]--;
  }
  return result;
}

bool SortPageGroups(Workspace& ws, ListKind kind, int room, int32_t* selected, bool secondPass) {
  SortableList list = ReadSortableList(ws, kind, room);
  std::vector<Record>& records = list.records;
  std::vector<uint32_t> offsets(records.size());
  for (size_t k = 1; k < records.size(); ++k) offsets[k] = offsets[k - 1] + records[k - 1].length;

  bool moved = false;
  bool pageSkipMoved = false;
  for (size_t first = 0; first < records.size();) {
    size_t end = first + 1;
    while (end < records.size() && !StartsGroup(kind, records[end])) end++;
    GroupSortResult group = SortGroup(kind, list, offsets, first, end, selected);
    moved |= group.moved;
    pageSkipMoved |= group.pageSkipMoved;
    first = end;
  }
  if (moved) {
    // The exchanges only permute records inside the list's own bytes.
    uint32_t address = list.start;
    for (const Record& record : records) {
      for (uint32_t i = 0; i < record.length; ++i) ws.rom.At(address + i) = record.bytes[i];
      address += record.length;
    }
  }
  // Moving a page-skip command out of the front of its group changes the groups.
  if (pageSkipMoved && !secondPass) moved |= SortPageGroups(ws, kind, room, selected, true);
  return moved;
}

}  // namespace

bool SortTerrainPages(Workspace& ws, int room, int32_t* selected, bool secondPass) {
  return SortPageGroups(ws, TERRAIN_LIST, room, selected, secondPass);
}

bool SortEnemyPages(Workspace& ws, int room, int32_t* selected, bool secondPass) {
  return SortPageGroups(ws, ENEMY_LIST, room, selected, secondPass);
}

bool SortPages(Workspace& ws, ListKind kind, int room, int32_t* selected) {
  return SortPageGroups(ws, kind, room, selected, false);
}

}  // namespace bw

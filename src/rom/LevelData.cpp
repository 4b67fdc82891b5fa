#include "rom/LevelData.h"

#include <algorithm>
#include <cstring>

#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint32_t TERRAIN_HEADER_SIZE = 2;

// The list that starts at `address`: walked byte by byte up to its terminator, which must lie
// inside the region.
ListSpan SpanAt(const Workspace& ws, ListKind kind, uint32_t address, const LevelRegion& region) {
  ListSpan span;
  span.start = address;
  if (address < region.begin || address >= region.end) return span;
  uint32_t at = address + (kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0);
  while (at < region.end) {
    uint8_t first = ws.rom.At(at);
    if (kind == TERRAIN_LIST ? first == TERRAIN_TERMINATOR : first >= ENEMY_TERMINATOR) {
      span.length = at + 1 - address;
      span.recordBytes = span.length - 1 - (kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0);
      span.valid = true;
      return span;
    }
    uint8_t record[2] = {first, ws.rom.At(at + 1)};
    at += kind == TERRAIN_LIST ? 2 : BadguysRecordLength(record);
  }
  return span;
}

uint32_t ListAddress(const Workspace& ws, ListKind kind, RoomId room) {
  return kind == TERRAIN_LIST ? TerrainDataAddress(ws, room) : EnemyDataAddress(ws, room);
}

void EmitSkip(ListKind kind, uint32_t page, std::vector<uint8_t>& records) {
  records.push_back(kind == TERRAIN_LIST ? 0x0D : 0x0F);
  records.push_back(uint8_t(page));
}

void EmitBytes(const ListItem& item, bool flag, std::vector<uint8_t>& records) {
  for (uint32_t i = 0; i < item.length; ++i) {
    uint8_t byte = item.bytes[i];
    if (i == 1) byte = uint8_t((byte & 0x7F) | (flag ? 0x80 : 0));
    records.push_back(byte);
  }
}

}  // namespace

LevelRegion LevelRegionOf(const Workspace&, ListKind, RoomId) { return LevelRegion{}; }

ListSpan ListSpanOf(const Workspace& ws, ListKind kind, RoomId room) {
  return SpanAt(ws, kind, ListAddress(ws, kind, room), LevelRegionOf(ws, kind, room));
}

RegionUse RegionUseOf(const Workspace& ws, const LevelRegion& region) {
  RegionUse use;
  use.region = region;
  use.usedEnd = region.begin;
  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    const auto& pointers = kind == TERRAIN_LIST ? ws.tables.terrainPointer : ws.tables.enemyPointer;
    for (uint16_t pointer : pointers) {
      if (pointer < region.begin || pointer >= region.end) continue;
      ListSpan span = SpanAt(ws, kind, pointer, region);
      // A list without its terminator leaves no room to grow into.
      use.usedEnd = std::max(use.usedEnd, span.valid ? span.start + span.length : region.end);
    }
  }
  return use;
}

ListItem MakeItem(ListKind kind, const uint8_t* bytes, uint32_t length, uint32_t page) {
  ListItem item;
  item.length = std::min(length, MAX_RECORD_LENGTH);
  for (uint32_t i = 0; i < item.length; ++i) item.bytes[i] = bytes[i];
  item.bytes[1] &= 0x7F;
  item.page = page;
  (void)kind;
  return item;
}

bool DecodeList(const Workspace& ws, ListKind kind, RoomId room, std::vector<ListItem>& items) {
  items.clear();
  if (!ListSpanOf(ws, kind, room).valid) return false;
  CommandCursor cursor;
  bool ok = kind == TERRAIN_LIST ? OpenTerrainCursor(cursor, ws, room, WalkBounds::Unprotected)
                                 : OpenEnemyCursor(cursor, ws, room, WalkBounds::Unprotected);
  bool previousSkip = false;
  for (; ok; ok = kind == TERRAIN_LIST ? NextTerrain(cursor) : NextEnemy(cursor)) {
    BadguysCommand bytes = cursor.Bytes();
    ListItem item = MakeItem(kind, bytes.data(), cursor.length, cursor.page);
    bool flag = HasNewPageFlag(bytes.data());
    bool skipPattern = kind == TERRAIN_LIST ? IsTerrainPageSkip(item.bytes.data())
                                            : EnemyRow(bytes.data()) == ENEMY_ROW_PAGE_SKIP;
    bool stepsByFlag = flag && (kind == TERRAIN_LIST || !previousSkip);
    if (skipPattern && !stepsByFlag) {
      item.pageSkip = true;
      item.bytes[1] = bytes[1];  // a flag behind another page-skip is kept as it was
    }
    item.flagOnly = skipPattern && stepsByFlag;
    previousSkip = kind == ENEMY_LIST && item.pageSkip;
    items.push_back(item);
  }
  return cursor.stop == CursorStop::Terminator;
}

bool EncodeList(ListKind kind, const std::vector<ListItem>& items, std::vector<uint8_t>& records,
                std::vector<int32_t>* tagged) {
  records.clear();
  uint32_t page = 0;
  bool previousSkip = false;  // enemies: the flag of the next record would be ignored
  uint32_t index = 0;
  auto note = [&](const ListItem& item) {
    if (tagged && item.tag >= 0) {
      if (tagged->size() <= size_t(item.tag)) tagged->resize(size_t(item.tag) + 1, -1);
      (*tagged)[size_t(item.tag)] = int32_t(index);
    }
    ++index;
  };
  for (const ListItem& item : items) {
    if (item.pageSkip) {
      if (item.page > PAGE_SKIP_MAX) return false;
      records.push_back(item.bytes[0]);
      uint8_t keep = kind == TERRAIN_LIST ? 0 : uint8_t(item.bytes[1] & 0x40);
      if (previousSkip) keep |= uint8_t(item.bytes[1] & 0x80);
      records.push_back(uint8_t(keep | item.page));
      page = item.page;
      previousSkip = kind == ENEMY_LIST;
      note(item);
      continue;
    }
    bool flagReaches = kind == TERRAIN_LIST || !previousSkip;
    if (item.flagOnly) {
      // The record only steps one page with its flag: reach the page before it first.
      if (item.page == 0) return false;
      if (!(flagReaches && item.page == page + 1)) {
        if (kind == ENEMY_LIST || item.page - 1 > PAGE_SKIP_MAX) return false;
        EmitSkip(kind, item.page - 1, records);
        ++index;
      }
      EmitBytes(item, true, records);
    } else if (item.page == page) {
      EmitBytes(item, false, records);
    } else if (item.page == page + 1 && flagReaches) {
      EmitBytes(item, true, records);
    } else {
      if (item.page > PAGE_SKIP_MAX) return false;
      EmitSkip(kind, item.page, records);
      ++index;
      EmitBytes(item, false, records);
    }
    page = item.page;
    previousSkip = false;
    note(item);
  }
  return true;
}

bool ListStandsAlone(const Workspace& ws, ListKind kind, const ListSpan& span, const LevelRegion& region) {
  if (!span.valid) return false;
  const uint32_t end = span.start + span.length;
  // Another list starting inside this one, this one starting inside another, or a list of the
  // other kind at the same place.
  for (ListKind other : {TERRAIN_LIST, ENEMY_LIST}) {
    const auto& pointers = other == TERRAIN_LIST ? ws.tables.terrainPointer : ws.tables.enemyPointer;
    for (uint16_t pointer : pointers) {
      if (pointer > span.start && pointer < end) return false;
      if (pointer == span.start && other != kind) return false;
      if (pointer < span.start && pointer >= region.begin) {
        ListSpan before = SpanAt(ws, other, pointer, region);
        if (!before.valid || pointer + before.length > span.start) return false;
      }
    }
  }
  return true;
}

SpliceResult SpliceList(Workspace& ws, ListKind kind, RoomId room, const std::vector<uint8_t>& records,
                        uint32_t& missing) {
  missing = 0;
  RebuildRoomTables(ws);
  LevelRegion region = LevelRegionOf(ws, kind, room);
  ListSpan span = ListSpanOf(ws, kind, room);
  if (!span.valid) return SpliceResult::NotLevelData;
  const uint32_t oldEnd = span.start + span.length;
  if (!ListStandsAlone(ws, kind, span, region)) return SpliceResult::NotLevelData;
  if (records.size() > LIST_RECORD_LIMIT) {
    missing = uint32_t(records.size() - LIST_RECORD_LIMIT);
    return SpliceResult::ListFull;
  }
  const uint32_t header = kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0;
  const uint32_t newLength = header + uint32_t(records.size()) + 1;
  RegionUse use = RegionUseOf(ws, region);
  int64_t delta = int64_t(newLength) - int64_t(span.length);
  if (int64_t(use.usedEnd) + delta > int64_t(region.end)) {
    missing = uint32_t(int64_t(use.usedEnd) + delta - int64_t(region.end));
    return SpliceResult::RegionFull;
  }
  uint8_t* bytes = ws.rom.cpuSpace.data();
  std::memmove(bytes + oldEnd + delta, bytes + oldEnd, use.usedEnd - oldEnd);
  if (delta < 0) std::memset(bytes + use.usedEnd + delta, 0xFF, size_t(-delta));
  if (!records.empty()) std::memcpy(bytes + span.start + header, records.data(), records.size());
  bytes[span.start + header + records.size()] = kind == TERRAIN_LIST ? TERRAIN_TERMINATOR : ENEMY_TERMINATOR;
  for (auto* pointers : {&ws.tables.terrainPointer, &ws.tables.enemyPointer}) {
    for (uint16_t& pointer : *pointers) {
      if (pointer >= oldEnd && pointer < use.usedEnd) pointer = uint16_t(pointer + delta);
    }
  }
  WriteRoomTables(ws);
  return SpliceResult::Done;
}

}  // namespace bw

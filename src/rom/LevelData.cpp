/*
 * Maps where level lists lie and changes their length. LevelRegions gives the regions, SpanAt
 * walks a list to its terminator, and RegionUseOf takes the end of the furthest list that any
 * pointer slot names in a region as the start of its free space. DecodeList and EncodeList convert
 * between record bytes and items with absolute pages. SpliceList rebuilds the room tables, checks
 * that the list overlaps no other, then either shifts the rest of its region in place or moves the
 * list to another region with room, and writes the tables back. Pointer and bank slots in
 * ws.tables are the state every step reads and corrects.
 */
#include "rom/LevelData.h"

#include <algorithm>
#include <cstring>

#include "rom/Workspace.h"

namespace bw {

namespace {

// Terrain lists start with two header bytes before their records; enemy lists have none.
constexpr uint32_t TERRAIN_HEADER_SIZE = 2;

// The list that starts at `address`: walked byte by byte up to its terminator, which must lie
// inside the region.
ListSpan SpanAt(const Workspace& ws, ListKind kind, uint32_t address, const LevelRegion& region) {
  ListSpan span;
  span.start = address;
  // A start outside the region gives an invalid span of length 0.
  if (address < region.begin || address >= region.end) return span;
  uint32_t at = address + (kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0);
  while (at < region.end) {
    uint8_t first = ws.rom.At(at);
    // Terrain ends only on the exact terminator byte; enemies end on any first byte at or above
    // ENEMY_TERMINATOR.
    if (kind == TERRAIN_LIST ? first == TERRAIN_TERMINATOR : first >= ENEMY_TERMINATOR) {
      // Length counts from the list's first byte through the terminator: a terrain list at 0x9D70
      // with three 2-byte records has its terminator at 0x9D78, so length 9 and recordBytes 6.
      span.length = at + 1 - address;
      span.recordBytes = span.length - 1 - (kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0);
      span.valid = true;
      return span;
    }
    uint8_t record[2] = {first, ws.rom.At(at + 1)};
    // Terrain records are always two bytes; an enemy record's length comes from its first two
    // bytes.
    at += kind == TERRAIN_LIST ? 2 : BadguysRecordLength(record);
  }
  return span;
}

uint32_t ListAddress(const Workspace& ws, ListKind kind, RoomId room) {
  return kind == TERRAIN_LIST ? TerrainDataAddress(ws, room) : EnemyDataAddress(ws, room);
}

// Calls `visit(pointer, bank)` for every slot of both pointer tables.
template <typename Tables, typename Visit>
void ForEachSlot(Tables& tables, Visit visit) {
  // Terrain slots first, then enemy slots; pointer and bank are passed by reference so the visitor
  // may rewrite them.
  for (bool terrain : {true, false}) {
    auto& pointers = terrain ? tables.terrainPointer : tables.enemyPointer;
    auto& banks = terrain ? tables.terrainBank : tables.enemyBank;
    for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot)
      visit(terrain ? TERRAIN_LIST : ENEMY_LIST, pointers[slot], banks[slot]);
  }
}

// Moves the region's bytes from `from` up to `usedEnd` by `delta` and corrects the pointers of
// the lists among them; bytes freed at the end become $FF.
void ShiftRegion(Workspace& ws, const LevelRegion& region, uint32_t from, uint32_t usedEnd, int64_t delta) {
  uint8_t* base = &ws.rom.At(region.begin);
  const uint32_t offset = from - region.begin;
  // memmove because source and target overlap; with a positive delta the caller has checked that
  // usedEnd + delta stays within the region.
  std::memmove(base + offset + delta, base + offset, usedEnd - from);
  // When shrinking, the freed tail is filled with 0xFF: usedEnd 0xA000 and delta -3 set the three
  // bytes from 0x9FFD.
  if (delta < 0) std::memset(base + (usedEnd - region.begin) + delta, 0xFF, size_t(-delta));
  ForEachSlot(ws.tables, [&](ListKind, uint16_t& pointer, uint8_t& bank) {
    const uint32_t location = MakeListLocation(bank, pointer);
    // Only lists that started in the moved range follow; the bank entry stays, since the move
    // never leaves the region.
    if (location >= from && location < usedEnd) pointer = uint16_t(pointer + delta);
  });
}

// A two-byte page-skip record: a first byte chosen by kind, then the page it names.
void EmitSkip(ListKind kind, uint32_t page, std::vector<uint8_t>& records) {
  records.push_back(kind == TERRAIN_LIST ? 0x0D : 0x0F);
  records.push_back(uint8_t(page));
}

void EmitBytes(const ListItem& item, bool flag, std::vector<uint8_t>& records) {
  for (uint32_t i = 0; i < item.length; ++i) {
    uint8_t byte = item.bytes[i];
    // Bit 7 of byte 1 is the new-page flag; the encoder sets or clears it here for every record.
    if (i == 1) byte = uint8_t((byte & 0x7F) | (flag ? 0x80 : 0));
    records.push_back(byte);
  }
}

}  // namespace

std::vector<LevelRegion> LevelRegions(const RomImage& rom) {
  // A plain image has one default region from LEVEL_DATA_BEGIN to LEVEL_DATA_END.
  if (rom.dataBanks.empty()) return {LevelRegion{}};
  std::vector<LevelRegion> regions;
  for (uint32_t bank : LevelDataBanks(rom)) {
    // Each data bank's region starts at its window and ends at LevelDataLimit of that start.
    const uint32_t begin = MakeListLocation(uint8_t(bank), DATA_BANK_WINDOW);
    regions.push_back({begin, LevelDataLimit(begin)});
  }
  return regions;
}

LevelRegion LevelRegionAt(const RomImage& rom, uint32_t location) {
  for (const LevelRegion& region : LevelRegions(rom)) {
    if (region.Holds(location)) return region;
  }
  // An empty region, so Holds answers false for every location.
  return {location, location};
}

LevelRegion LevelRegionOf(const Workspace& ws, ListKind kind, RoomId room) {
  return LevelRegionAt(ws.rom, ListAddress(ws, kind, room));
}

uint8_t BankEntryOf(uint32_t location) {
  // A location with no bank bits gets entry 1; otherwise the bits above 16 are the entry.
  return location >> 16 ? uint8_t(location >> 16) : 1;
}

ListSpan ListSpanOf(const Workspace& ws, ListKind kind, RoomId room) {
  return SpanAt(ws, kind, ListAddress(ws, kind, room), LevelRegionOf(ws, kind, room));
}

RegionUse RegionUseOf(const Workspace& ws, const LevelRegion& region) {
  RegionUse use;
  use.region = region;
  use.usedEnd = region.begin;
  ForEachSlot(ws.tables, [&](ListKind kind, uint16_t pointer, uint8_t bank) {
    const uint32_t location = MakeListLocation(bank, pointer);
    if (!region.Holds(location)) return;
    ListSpan span = SpanAt(ws, kind, location, region);
    // A list without its terminator leaves no room to grow into.
    use.usedEnd = std::max(use.usedEnd, span.valid ? span.start + span.length : region.end);
  });
  return use;
}

LevelDataUse LevelDataUseOf(const Workspace& ws) {
  LevelDataUse total;
  for (const LevelRegion& region : LevelRegions(ws.rom)) {
    const RegionUse use = RegionUseOf(ws, region);
    // Used and free add up over all regions, while largestFree keeps the single largest free tail.
    total.used += use.Used();
    total.free += use.Free();
    total.largestFree = std::max(total.largestFree, use.Free());
  }
  return total;
}

// The CPU space is copied into a heap array; data banks and room tables are copied as values.
LevelDataBackup::LevelDataBackup(const Workspace& ws)
    : mCpuSpace(std::make_unique<std::array<uint8_t, CPU_SPACE_SIZE>>(ws.rom.cpuSpace)),
      mDataBanks(ws.rom.dataBanks),
      mTables(ws.tables) {}

void LevelDataBackup::Restore(Workspace& ws) const {
  ws.rom.cpuSpace = *mCpuSpace;
  ws.rom.dataBanks = mDataBanks;
  ws.tables = mTables;
}

ListItem MakeItem(ListKind kind, const uint8_t* bytes, uint32_t length, uint32_t page) {
  ListItem item;
  // The length is clamped to MAX_RECORD_LENGTH, and bit 7 of byte 1 is cleared so the item carries
  // no flag.
  item.length = std::min(length, MAX_RECORD_LENGTH);
  for (uint32_t i = 0; i < item.length; ++i) item.bytes[i] = bytes[i];
  item.bytes[1] &= 0x7F;
  item.page = page;
  (void)kind;
  return item;
}

bool DecodeList(const Workspace& ws, ListKind kind, RoomId room, std::vector<ListItem>& items) {
  items.clear();
  // A list that is not inside its region and terminated there yields no items.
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
    // An enemy flag right behind a page-skip does not step a page; a terrain flag always does.
    bool stepsByFlag = flag && (kind == TERRAIN_LIST || !previousSkip);
    // A skip pattern whose flag does not step is a real page-skip item; one whose flag steps
    // becomes flagOnly, a record that advances exactly one page.
    if (skipPattern && !stepsByFlag) {
      item.pageSkip = true;
      item.bytes[1] = bytes[1];  // a flag behind another page-skip is kept as it was
    }
    item.flagOnly = skipPattern && stepsByFlag;
    previousSkip = kind == ENEMY_LIST && item.pageSkip;
    items.push_back(item);
  }
  // Items read before any other kind of stop are kept, but the result is then false.
  return cursor.stop == CursorStop::Terminator;
}

bool EncodeList(ListKind kind, const std::vector<ListItem>& items, std::vector<uint8_t>& records,
                std::vector<int32_t>* tagged) {
  records.clear();
  uint32_t page = 0;
  bool previousSkip = false;  // enemies: the flag of the next record would be ignored
  uint32_t index = 0;
  // note maps each tag to the record index its item got; index also counts inserted skips, and
  // tagged grows with -1 for tags never seen.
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
      // Enemies keep bit 6 of byte 1 on a page-skip, terrain keeps nothing; bit 7 is kept only
      // behind another page-skip, matching what DecodeList leaves there.
      uint8_t keep = kind == TERRAIN_LIST ? 0 : uint8_t(item.bytes[1] & 0x40);
      if (previousSkip) keep |= uint8_t(item.bytes[1] & 0x80);
      records.push_back(uint8_t(keep | item.page));
      page = item.page;
      previousSkip = kind == ENEMY_LIST;
      note(item);
      continue;
    }
    // The flag reaches the next page unless an enemy record follows a page-skip.
    bool flagReaches = kind == TERRAIN_LIST || !previousSkip;
    if (item.flagOnly) {
      // The record only steps one page with its flag: reach the page before it first.
      if (item.page == 0) return false;
      // Current page 2 and a flagOnly item on page 3 emit the flagged record alone; from page 0 a
      // skip to page 2 comes first; enemies cannot get that skip and fail.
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
      // Any other page, lower ones included, is reached with a page-skip naming it: from page 1 an
      // item on page 5 gets a skip to 5, then its unflagged record.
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
  // end is exclusive.
  const uint32_t end = span.start + span.length;
  // Another list starting inside this one, this one starting inside another, or a list of the
  // other kind at the same place.
  bool alone = true;
  ForEachSlot(ws.tables, [&](ListKind other, uint16_t pointer, uint8_t bank) {
    const uint32_t location = MakeListLocation(bank, pointer);
    if (!alone || !region.Holds(location)) return;
    if (location > span.start && location < end) alone = false;
    if (location == span.start && other != kind) alone = false;
    // A list that starts earlier must end at or before this one's start; an earlier list without a
    // terminator counts as overlapping.
    if (location < span.start) {
      ListSpan before = SpanAt(ws, other, location, region);
      if (!before.valid || location + before.length > span.start) alone = false;
    }
  });
  return alone;
}

namespace {

// The list of `kind` at `span`, standing alone in `from`, moves behind the last list of
// `to`, with `records` as its new records; every slot of its kind that pointed at it follows.
void MoveList(Workspace& ws, ListKind kind, const ListSpan& span, const LevelRegion& from, const LevelRegion& to,
              const std::vector<uint8_t>& records) {
  const uint32_t header = kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0;
  std::vector<uint8_t> list;
  // The terrain header is copied from the old place; only the records are replaced.
  for (uint32_t i = 0; i < header; ++i) list.push_back(ws.rom.At(span.start + i));
  list.insert(list.end(), records.begin(), records.end());
  list.push_back(kind == TERRAIN_LIST ? TERRAIN_TERMINATOR : ENEMY_TERMINATOR);

  // Both ends are measured before anything is written, so the target is the free tail of `to` as
  // it was.
  const uint32_t target = RegionUseOf(ws, to).usedEnd;
  const uint32_t fromUsedEnd = RegionUseOf(ws, from).usedEnd;
  auto& pointers = kind == TERRAIN_LIST ? ws.tables.terrainPointer : ws.tables.enemyPointer;
  auto& banks = kind == TERRAIN_LIST ? ws.tables.terrainBank : ws.tables.enemyBank;
  std::vector<uint32_t> followers;
  // Every slot of this kind naming the list follows it; ListStandsAlone has ruled out a slot of
  // the other kind at the same start.
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    if (MakeListLocation(banks[slot], pointers[slot]) == span.start) followers.push_back(slot);
  }
  std::memcpy(&ws.rom.At(target), list.data(), list.size());
  for (uint32_t slot : followers) {
    pointers[slot] = LocationAddress(target);
    banks[slot] = BankEntryOf(target);
  }
  // Close the gap it left; the slots that followed it are no longer in `from`.
  ShiftRegion(ws, from, span.start + span.length, fromUsedEnd, -int64_t(span.length));
}

}  // namespace

SpliceResult SpliceList(Workspace& ws, ListKind kind, RoomId room, const std::vector<uint8_t>& records,
                        uint32_t& missing) {
  missing = 0;
  // Tables are rebuilt first so that every span and use below reads current pointers.
  RebuildRoomTables(ws);
  LevelRegion region = LevelRegionOf(ws, kind, room);
  ListSpan span = ListSpanOf(ws, kind, room);
  if (!span.valid) return SpliceResult::NotLevelData;
  const uint32_t oldEnd = span.start + span.length;
  if (!ListStandsAlone(ws, kind, span, region)) return SpliceResult::NotLevelData;
  // More than 255 record bytes cannot be read; 260 bytes give ListFull with missing 5.
  if (records.size() > LIST_RECORD_LIMIT) {
    missing = uint32_t(records.size() - LIST_RECORD_LIMIT);
    return SpliceResult::ListFull;
  }
  const uint32_t header = kind == TERRAIN_LIST ? TERRAIN_HEADER_SIZE : 0;
  const uint32_t newLength = header + uint32_t(records.size()) + 1;
  RegionUse use = RegionUseOf(ws, region);
  int64_t delta = int64_t(newLength) - int64_t(span.length);
  // Used end 0xA100, region end 0xA180 and growth of 0x90 give missing 0x10.
  if (int64_t(use.usedEnd) + delta > int64_t(region.end)) {
    missing = uint32_t(int64_t(use.usedEnd) + delta - int64_t(region.end));
    if (ws.rom.dataBanks.empty()) return SpliceResult::RegionFull;
    // An expanded image: the first other region with room takes the whole list.
    for (const LevelRegion& other : LevelRegions(ws.rom)) {
      // The list's own region is skipped; it was just found too small.
      if (other == region) continue;
      const uint32_t free = RegionUseOf(ws, other).Free();
      if (free >= newLength) {
        MoveList(ws, kind, span, region, other, records);
        WriteRoomTables(ws);
        missing = 0;
        return SpliceResult::Done;
      }
      // missing becomes the smallest shortfall among the regions tried, never more than the
      // shortfall in the list's own region.
      missing = std::min(missing, newLength - free);
    }
    return SpliceResult::BanksFull;
  }
  // The rest of the region moves first so the new records land in a gap of exactly their length.
  ShiftRegion(ws, region, oldEnd, use.usedEnd, delta);
  uint8_t* list = &ws.rom.At(span.start);
  if (!records.empty()) std::memcpy(list + header, records.data(), records.size());
  // The terminator goes right after the new records; on growth it lands inside the opened gap.
  list[header + records.size()] = kind == TERRAIN_LIST ? TERRAIN_TERMINATOR : ENEMY_TERMINATOR;
  WriteRoomTables(ws);
  return SpliceResult::Done;
}

}  // namespace bw

/*
 * Edits a room's terrain or enemy list by decoding it into ListItems, changing that vector and
 * storing it through Store, which encodes and splices the records and turns each splice failure
 * into a refusal code with the shortfall. Inserts and pastes find their place with InsertionIndex
 * and tag new items, so that the encoder's tagged indexes report where they landed. Page inserts
 * and removals shift both lists under a LevelDataBackup, then move the room-transfer and halfway
 * page entries that lie behind the changed page. Clipboard text is a kind line followed by "page:
 * bytes" lines. Every entry point that changes a room calls RebuildRoomTables first.
 */
#include "rom/RoomEdits.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <sstream>

#include "rom/Format.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// A result with a code set and `placed` empty. `missing` carries the shortfall SpliceList reports
// and is zero for other refusals.
EditResult Refusal(int32_t code, uint32_t missing = 0) {
  EditResult result;
  result.code = code;
  result.missing = missing;
  return result;
}

// Encodes the items and splices them over the room's list.
EditResult Store(Workspace& ws, ListKind kind, RoomId room, const std::vector<ListItem>& items) {
  std::vector<uint8_t> records;
  std::vector<int32_t> tagged;
  // A list the encoder cannot build is reported as a page problem (EDIT_PAGES).
  if (!EncodeList(kind, items, records, &tagged)) return Refusal(EDIT_PAGES);
  uint32_t missing = 0;
  switch (SpliceList(ws, kind, room, records, missing)) {
    case SpliceResult::Done:
      break;
    case SpliceResult::RegionFull:
      return Refusal(EDIT_REGION_FULL, missing);
    case SpliceResult::BanksFull:
      return Refusal(EDIT_BANKS_FULL, missing);
    case SpliceResult::ListFull:
      return Refusal(EDIT_LIST_FULL, missing);
    case SpliceResult::NotLevelData:
      return Refusal(EDIT_NOT_LEVEL_DATA);
  }
  EditResult result;
  // The encoder's tagged indexes become `placed`, which the command layer selects.
  result.placed = tagged;
  return result;
}

// Whether `record` may be added to a list of `kind` as an object of its own.
bool IsInsertableRecord(ListKind kind, const std::vector<uint8_t>& record) {
  if (record.size() < 2) return false;
  // Bit 7 of the second byte is left out of every check. Terrain records must be exactly two bytes
  // and neither the terminator nor a page-skip. Enemy records must start below the terminator,
  // have the length BadguysRecordLength gives, and not sit on the page-skip row.
  uint8_t plain[2] = {record[0], uint8_t(record[1] & 0x7F)};
  if (kind == TERRAIN_LIST) return record.size() == 2 && plain[0] != TERRAIN_TERMINATOR && !IsTerrainPageSkip(plain);
  return plain[0] < ENEMY_TERMINATOR && record.size() == BadguysRecordLength(plain) &&
         EnemyRow(plain) != ENEMY_ROW_PAGE_SKIP;
}

// Where an object of `page` and `column` goes: behind the page's items of the same or a lower
// column (and its page-skip), in front of everything later.
size_t InsertionIndex(const std::vector<ListItem>& items, uint32_t page, uint32_t column) {
  for (size_t i = 0; i < items.size(); ++i) {
    const ListItem& item = items[i];
    // Example: a page holds columns 2, 5, 5 and 8; a new column-5 object goes before the 8, after
    // both 5s. A page-skip never stops the search on its own page, so a new object lands behind
    // its page's skip.
    if (item.page > page || (item.page == page && !item.pageSkip && ItemColumn(item) > column)) return i;
  }
  return items.size();
}

bool SortedUnique(std::vector<int32_t>& indexes, size_t count) {
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  // Sorts and deduplicates in place; false when nothing is left or any index lies outside [0,
  // count).
  return !indexes.empty() && indexes.front() >= 0 && size_t(indexes.back()) < count;
}

// Inserts the clip's objects, already placed on absolute pages and columns.
EditResult InsertEntries(Workspace& ws, ListKind kind, RoomId room, const std::vector<ListItem>& added) {
  std::vector<ListItem> items;
  if (!DecodeList(ws, kind, room, items)) return Refusal(EDIT_NOT_LEVEL_DATA);
  for (size_t k = 0; k < added.size(); ++k) {
    ListItem item = added[k];
    // Each added item is tagged with its position in `added`.
    item.tag = int32_t(k);
    // Items are inserted one at a time, so a later entry at the same column goes after an earlier
    // one.
    items.insert(items.begin() + std::ptrdiff_t(InsertionIndex(items, item.page, ItemColumn(item))), item);
  }
  return Store(ws, kind, room, items);
}

// The room-transfer commands of every room that lead into `room`: their addresses.
std::vector<uint32_t> TransfersInto(const Workspace& ws, RoomId room) {
  std::vector<uint32_t> found;
  std::set<uint16_t> seen;
  for (RoomId id : ListRoomIds(ws)) {
    // Rooms sharing one enemy list are walked only once.
    if (!seen.insert(EnemyDataAddress(ws, id)).second) continue;
    // Only lists of their own: a byte changed in an overlapping one would change another.
    if (!ListStandsAlone(ws, ENEMY_LIST, ListSpanOf(ws, ENEMY_LIST, id), LevelRegionOf(ws, ENEMY_LIST, id))) continue;
    CommandCursor cursor;
    for (bool ok = OpenEnemyCursor(cursor, ws, id, WalkBounds::Unprotected); ok; ok = NextEnemy(cursor)) {
      // Three-byte records whose second byte, bit 7 masked, names the room. The address kept is
      // that of the third byte, whose low five bits are the page entry FollowPageShift moves.
      if (cursor.length == 3 && (cursor.Byte(1) & 0x7F) == room) found.push_back(cursor.record + 2);
    }
  }
  return found;
}

struct HalfwayPlace {
  int32_t world;
  int32_t area;
};

std::vector<HalfwayPlace> HalfwayPlacesOf(const Workspace& ws, RoomId room) {
  std::vector<HalfwayPlace> places;
  // A halfway table over the room tables or the level data is no table to follow.
  uint32_t table = ws.rom.Word(HALFWAY_TABLE_POINTER);
  if (table + 16 > ENEMY_POINTERS_LOW && table < LEVEL_DATA_END) return places;
  for (uint32_t k = 0; k < AREA_COUNT; ++k) {
    // Only areas whose list entry names the room, bit 7 masked. A world and area already found is
    // not added twice.
    if ((ws.tables.areaList[k] & 0x7F) != room) continue;
    AreaPlace place;
    bool delivered = false;
    if (!PlaceOfArea(ws, k, room, place, &delivered) || !delivered) continue;
    bool known = std::any_of(places.begin(), places.end(), [&](const HalfwayPlace& p) {
      return p.world == place.world && p.area == place.areaInWorld;
    });
    if (!known) places.push_back({place.world, place.areaInWorld});
  }
  return places;
}

// Moves the entries into the room (transfer pages, halfway pages) that lie behind a page
// change; false, changing nothing, when one would leave its field.
bool FollowPageShift(Workspace& ws, RoomId room, uint32_t page, int delta) {
  auto moves = [&](uint32_t entry) {
    // On insert, entries at or after the page move, except page 0. On removal, only entries after
    // it move. Example with page 3: an insert moves 3 to 4 and leaves 0; a removal moves 5 to 4
    // and leaves 3. Moving entries are then at least 1, so -1 cannot wrap.
    return delta > 0 ? entry >= page && entry != 0 : entry > page;
  };
  std::vector<uint32_t> transfers = TransfersInto(ws, room);
  std::vector<HalfwayPlace> halfways = HalfwayPlacesOf(ws, room);
  for (uint32_t address : transfers) {
    uint32_t entry = ws.rom.At(address) & 0x1F;
    // Every entry is checked before any is written, so a refusal changes nothing. Transfer pages
    // hold five bits (up to 31), halfway pages four (up to 15).
    if (moves(entry) && entry + delta > 0x1F) return false;
  }
  for (const HalfwayPlace& place : halfways) {
    uint32_t entry = HalfwayPage(ws, place.world, place.area);
    if (moves(entry) && entry + delta > 0x0F) return false;
  }
  for (uint32_t address : transfers) {
    uint8_t& byte = ws.rom.At(address);
    uint32_t entry = byte & 0x1F;
    // The top three bits of the transfer byte are kept.
    if (moves(entry)) byte = uint8_t((byte & 0xE0) | ((entry + delta) & 0x1F));
  }
  for (const HalfwayPlace& place : halfways) {
    uint32_t entry = HalfwayPage(ws, place.world, place.area);
    if (moves(entry)) SetHalfwayPage(ws, place.world, place.area, uint8_t(entry + delta));
  }
  return true;
}

// Shifts one list's pages at `page` (both kinds, insert and remove).
EditResult ShiftListPages(Workspace& ws, ListKind kind, RoomId room, uint32_t page, bool insert, bool dropObjects) {
  std::vector<ListItem> items;
  if (!DecodeList(ws, kind, room, items)) return Refusal(EDIT_NOT_LEVEL_DATA);
  // The page-skip commands are rebuilt: the encoder puts back those the new pages need.
  std::vector<ListItem> shifted;
  for (ListItem item : items) {
    if (item.pageSkip) continue;
    if (insert) {
      if (item.page >= page) item.page++;
    } else if (item.page > page) {
      item.page--;
    } else if (item.page == page && dropObjects) {
      continue;
    }
    shifted.push_back(item);
  }
  return Store(ws, kind, room, shifted);
}

EditResult ChangePages(Workspace& ws, int roomArgument, uint32_t page, bool insert, bool dropObjects) {
  RebuildRoomTables(ws);
  RoomId room = ResolveRoom(ws, roomArgument);
  // Both lists of a room are changed together: a refusal of the second puts the first back.
  LevelDataBackup backup(ws);
  EditResult result;
  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    result = ShiftListPages(ws, kind, room, page, insert, dropObjects);
    if (!result.Done()) {
      backup.Restore(ws);
      return result;
    }
  }
  // The page entries follow only after both lists are stored. FollowPageShift changes nothing when
  // it fails, so restoring the backup puts the room back as it was.
  if (!FollowPageShift(ws, room, page, insert ? 1 : -1)) {
    backup.Restore(ws);
    return Refusal(EDIT_PAGES);
  }
  // A page change places no objects, so the command layer keeps its fallback selection.
  result.placed.clear();
  return result;
}

std::string Trim(const std::string& text) {
  // Carriage returns are trimmed too, so text with CR-LF line ends reads the same.
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "PAGE: HH HH[ HH]"
bool ParseClipLine(const std::string& line, ObjectClip::Entry& entry) {
  size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  std::string pageText = Trim(line.substr(0, colon));
  // At most three decimal digits, so stoul can neither throw nor overflow, e.g. "12: 35 0A".
  if (pageText.empty() || pageText.size() > 3 ||
      !std::all_of(pageText.begin(), pageText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  entry.page = uint32_t(std::stoul(pageText));
  std::istringstream bytes(line.substr(colon + 1));
  std::string word;
  entry.bytes.clear();
  while (bytes >> word) {
    // Each byte is one or two hex digits, separated by blanks; checked first, so stoul never
    // throws.
    if (word.size() > 2 || !std::all_of(word.begin(), word.end(), [](char c) { return std::isxdigit(uint8_t(c)); })) {
      return false;
    }
    entry.bytes.push_back(uint8_t(std::stoul(word, nullptr, 16)));
  }
  // Only two- or three-byte records; IsInsertableRecord then checks the length against the kind.
  return entry.bytes.size() == 2 || entry.bytes.size() == 3;
}

// The clip's objects placed at `page` (and `column` when not negative).
std::vector<ListItem> PlaceClip(const ObjectClip& clip, uint32_t page, int32_t column) {
  uint32_t leftmost = UINT32_MAX;
  // The leftmost absolute column of the clip. Callers only pass clips whose entries passed
  // IsInsertableRecord, so each has at least two bytes.
  for (const ObjectClip::Entry& entry : clip.entries) leftmost = std::min(leftmost, entry.page * 16 + (entry.bytes[0] >> 4));
  std::vector<ListItem> placed;
  for (const ObjectClip::Entry& entry : clip.entries) {
    ListItem item = MakeItem(clip.kind, entry.bytes.data(), uint32_t(entry.bytes.size()), page + entry.page);
    if (column >= 0) {
      // With a column, the clip keeps its spacing and its leftmost object lands at `column`.
      // Example: entries at page 0 column 4 and page 1 column 2 give leftmost 4. Pasting at page
      // 3, column 14 gives x = 66 (page 4, column 2) and x = 76 (page 4, column 12).
      uint32_t x = page * 16 + uint32_t(column) + entry.page * 16 + (entry.bytes[0] >> 4) - leftmost;
      item.page = x / 16;
      item.bytes[0] = uint8_t((x % 16) << 4 | (item.bytes[0] & 0x0F));
    }
    placed.push_back(item);
  }
  return placed;
}

}  // namespace

std::string EditResultMessage(const EditResult& result) {
  switch (result.code) {
    case EDIT_DONE:
      return {};
    case EDIT_NOTHING:
      return texts::EDIT_NOTHING;
    case EDIT_REGION_FULL:
      // A full region also gets the hint text after the shortfall.
      return Format(Tr(texts::EDIT_REGION_FULL), result.missing) + Tr(texts::EDIT_REGION_FULL_HINT);
    case EDIT_BANKS_FULL:
      return Format(Tr(texts::EDIT_BANKS_FULL), result.missing);
    case EDIT_LIST_FULL:
      return Format(Tr(texts::EDIT_LIST_FULL), result.missing);
    case EDIT_PAGES:
      return texts::EDIT_PAGES;
    case EDIT_NOT_LEVEL_DATA:
      return texts::EDIT_NOT_LEVEL_DATA;
    case EDIT_PAGE_NOT_EMPTY:
      return texts::EDIT_PAGE_NOT_EMPTY;
    case EDIT_BAD_RECORD:
      return texts::EDIT_BAD_RECORD;
    case EDIT_WRONG_KIND:
      return texts::EDIT_WRONG_KIND;
    // Any other code shows the bad-text message with an empty detail.
    default:
      return Format(Tr(texts::EDIT_BAD_TEXT), "");
  }
}

EditResult DeleteObjects(Workspace& ws, ListKind kind, int roomArgument, std::vector<int32_t> indexes) {
  RebuildRoomTables(ws);
  RoomId room = ResolveRoom(ws, roomArgument);
  std::vector<ListItem> items;
  if (!DecodeList(ws, kind, room, items)) return Refusal(EDIT_NOT_LEVEL_DATA);
  // Any out-of-range index refuses the whole delete, with nothing changed.
  if (!SortedUnique(indexes, items.size())) return Refusal(EDIT_NOTHING);
  // Erasing from the highest index down keeps the lower indexes valid.
  for (size_t k = indexes.size(); k-- > 0;) items.erase(items.begin() + indexes[k]);
  EditResult result = Store(ws, kind, room, items);
  result.placed.clear();
  return result;
}

EditResult InsertObject(Workspace& ws, ListKind kind, int roomArgument, uint32_t page,
                        const std::vector<uint8_t>& record) {
  RebuildRoomTables(ws);
  if (!IsInsertableRecord(kind, record)) return Refusal(EDIT_BAD_RECORD);
  ListItem item = MakeItem(kind, record.data(), uint32_t(record.size()), page);
  return InsertEntries(ws, kind, ResolveRoom(ws, roomArgument), {item});
}

ObjectClip CopyObjects(const Workspace& ws, ListKind kind, int roomArgument, std::vector<int32_t> indexes) {
  ObjectClip clip;
  clip.kind = kind;
  std::vector<ListItem> items;
  DecodeList(ws, kind, ResolveRoom(ws, roomArgument), items);
  // An empty list or any out-of-range index gives an empty clip.
  if (indexes.empty() || !SortedUnique(indexes, items.size())) return clip;
  uint32_t first = UINT32_MAX;
  for (int32_t index : indexes) {
    // The lowest page among the chosen non-skip items; entry pages are stored relative to it, so a
    // clip always starts at page 0.
    if (!items[size_t(index)].pageSkip) first = std::min(first, items[size_t(index)].page);
  }
  for (int32_t index : indexes) {
    const ListItem& item = items[size_t(index)];
    if (item.pageSkip || item.flagOnly) continue;
    // Only the record's `length` bytes are copied.
    clip.entries.push_back({item.page - first, std::vector<uint8_t>(item.bytes.begin(), item.bytes.begin() + item.length)});
  }
  return clip;
}

std::string ClipText(const ObjectClip& clip) {
  std::string text = clip.kind == TERRAIN_LIST ? texts::CLIP_TERRAIN : texts::CLIP_ENEMIES;
  text += '\n';
  for (const ObjectClip::Entry& entry : clip.entries) {
    text += std::to_string(entry.page) + ":";
    // Upper-case two-digit hex, which ParseClipLine reads back.
    for (uint8_t byte : entry.bytes) text += Format(" %.2X", byte);
    text += '\n';
  }
  return text;
}

bool ParseClipText(const std::string& text, ObjectClip& clip, std::string& error) {
  std::vector<std::string> lines;
  std::string line;
  // ';' also ends a line, so a clip can be typed on one line; the appended newline flushes the
  // last line.
  for (char c : text + "\n") {
    if (c == '\n' || c == ';') {
      lines.push_back(Trim(line));
      line.clear();
    } else {
      line += c;
    }
  }
  clip = ObjectClip{};
  bool kindSeen = false;
  int number = 0;
  for (const std::string& current : lines) {
    ++number;
    // Blank and '#' lines are skipped but still counted, so the line number in an error matches
    // the text.
    if (current.empty() || current[0] == '#') continue;
    if (!kindSeen) {
      // The kind line is compared in lower case.
      std::string tag = Lower(current);
      if (tag != texts::CLIP_TERRAIN && tag != texts::CLIP_ENEMIES) {
        error = texts::CLIP_NO_KIND;
        return false;
      }
      clip.kind = tag == texts::CLIP_TERRAIN ? TERRAIN_LIST : ENEMY_LIST;
      kindSeen = true;
      continue;
    }
    ObjectClip::Entry entry;
    if (!ParseClipLine(current, entry) || !IsInsertableRecord(clip.kind, entry.bytes)) {
      error = Format(Tr(texts::CLIP_BAD_LINE), number, current.c_str());
      return false;
    }
    // Bit 7 of the second byte is cleared on every entry read from text.
    entry.bytes[1] &= 0x7F;
    clip.entries.push_back(entry);
  }
  if (!kindSeen) {
    error = texts::CLIP_NO_KIND;
    return false;
  }
  if (clip.entries.empty()) {
    error = texts::CLIP_EMPTY;
    return false;
  }
  return true;
}

EditResult PasteObjects(Workspace& ws, ListKind kind, int roomArgument, uint32_t page, int32_t column,
                        const ObjectClip& clip) {
  RebuildRoomTables(ws);
  if (clip.entries.empty()) return Refusal(EDIT_NOTHING);
  // A clip of one kind is never pasted into the other mode's list.
  if (clip.kind != kind) return Refusal(EDIT_WRONG_KIND);
  for (const ObjectClip::Entry& entry : clip.entries) {
    if (!IsInsertableRecord(kind, entry.bytes)) return Refusal(EDIT_BAD_RECORD);
  }
  return InsertEntries(ws, kind, ResolveRoom(ws, roomArgument), PlaceClip(clip, page, column));
}

bool PageHoldsObjects(const Workspace& ws, int roomArgument, uint32_t page) {
  RoomId room = ResolveRoom(ws, roomArgument);
  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    std::vector<ListItem> items;
    DecodeList(ws, kind, room, items);
    for (const ListItem& item : items) {
      // Page-skip items do not count as objects on the page.
      if (item.page == page && !item.pageSkip) return true;
    }
  }
  return false;
}

EditResult InsertPage(Workspace& ws, int room, uint32_t page) { return ChangePages(ws, room, page, true, false); }

EditResult RemovePage(Workspace& ws, int room, uint32_t page, bool deleteObjects) {
  RebuildRoomTables(ws);
  // A non-empty page is refused before anything changes.
  if (!deleteObjects && PageHoldsObjects(ws, room, page)) return Refusal(EDIT_PAGE_NOT_EMPTY);
  // Objects are always dropped here: without `deleteObjects`, reaching this call means the page
  // holds none.
  return ChangePages(ws, room, page, false, true);
}

FreeSpace FreeSpaceOf(const Workspace& ws, int roomArgument) {
  FreeSpace space;
  RoomId room = ResolveRoom(ws, roomArgument);
  // The region figures cover the whole level data; the list figures cover only this room's
  // records.
  LevelDataUse use = LevelDataUseOf(ws);
  space.regionFree = use.free;
  space.regionUsed = use.used;
  ListSpan terrain = ListSpanOf(ws, TERRAIN_LIST, room);
  ListSpan enemies = ListSpanOf(ws, ENEMY_LIST, room);
  space.terrainBytes = terrain.recordBytes;
  space.enemyBytes = enemies.recordBytes;
  space.terrainValid = terrain.valid;
  space.enemyValid = enemies.valid;
  return space;
}

}  // namespace bw

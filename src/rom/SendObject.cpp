/*
 * Moves one command record from a room's terrain or enemy list to a chosen page of a destination
 * list by shifting bytes inside level-data regions. SendObject first locates the record with a
 * CommandCursor and refuses page-structure records. It then checks the destination's length and
 * insertion point before touching anything. After that it backs up the level data, closes the gap
 * behind the record and shifts room pointers. The record is inserted either in the same region, by
 * opening a gap, or in another region through SpliceList. ConfirmSendObject wraps all of this with
 * text parsing, an undo snapshot that is cancelled on refusal, page sorting and view
 * notifications.
 */
#include "rom/SendObject.h"

#include <cstring>
#include <memory>

#include "rom/LevelData.h"
#include "rom/ListBanks.h"
#include "rom/ObjectLookup.h"
#include "rom/PageSort.h"
#include "rom/RoomDestination.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Only the cursor's first two bytes are needed to tell whether a record shapes pages. An enemy
// record of any kind other than plain counts.
bool AffectsPages(ListKind kind, const CommandCursor& cursor) {
  uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
  if (kind == TERRAIN_LIST) return IsTerrainPageStructure(record);
  return BadguysRecordKind(record) != ENEMY_KIND_PLAIN;
}

// Offset in the destination list in front of which the record goes, or -1: the page's first
// ordinary record, or the record that starts the next page when the page holds only
// page-structure records. An empty list takes the record at offset 0.
int32_t InsertionOffset(const Workspace& ws, ListKind kind, RoomId destination, uint32_t page) {
  CommandCursor cursor;
  bool ok = OpenListCursor(cursor, ws, kind, destination);
  // A list that stops at its terminator at index 0 is empty, so it takes the record at offset 0.
  if (!ok && cursor.stop == CursorStop::Terminator && cursor.index == 0) return 0;
  bool seen = false;
  // While `seen` is set, the page so far has shown only structure records. Once off the page, the
  // first ordinary record clears it, so only a structure record directly after the page counts. A
  // page beyond the list yields -1.
  for (; ok; ok = NextRecord(cursor)) {
    bool structure = AffectsPages(kind, cursor);
    if (cursor.page == page) {
      if (!structure) return int32_t(cursor.offset);
      seen = true;
    } else if (seen) {
      if (structure) return int32_t(cursor.offset);
      seen = false;
    }
  }
  return -1;
}

uint32_t ListStart(const Workspace& ws, ListKind kind, int room) {
  return kind == TERRAIN_LIST ? uint32_t(TerrainDataAddress(ws, room)) + 2 : EnemyDataAddress(ws, room);
}

// Every room pointer of the region above `address` moves by `delta`. Both kinds follow: the
// bytes between the source and the insertion point move whatever list they belong to.
void ShiftPointersAbove(RoomTables& tables, const LevelRegion& region, uint32_t address, int32_t delta) {
  // Only pointers strictly above `address` and inside the region move. For example, removing 3
  // bytes at 0x9000 turns a pointer to 0x9010 into 0x900D.
  for (bool terrain : {true, false}) {
    auto& pointers = terrain ? tables.terrainPointer : tables.enemyPointer;
    const auto& banks = terrain ? tables.terrainBank : tables.enemyBank;
    for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
      const uint32_t location = MakeListLocation(banks[slot], pointers[slot]);
      if (location > address && region.Holds(location)) pointers[slot] = uint16_t(pointers[slot] + delta);
    }
  }
}

// The destination list in another region than the source: it grows through the splice, which
// moves it to a bank with room when its own has none.
int32_t InsertIntoOtherRegion(Workspace& ws, ListKind kind, RoomId destination, uint32_t offset,
                              const BadguysCommand& moved, uint32_t length) {
  // The tables shifted by the removal are written before the destination span is read and spliced.
  WriteRoomTables(ws);
  const ListSpan span = ListSpanOf(ws, kind, destination);
  if (!span.valid) return SEND_NO_PLACE;
  const uint32_t first = ListStart(ws, kind, destination);
  std::vector<uint8_t> records;
  for (uint32_t i = 0; i < span.recordBytes; ++i) records.push_back(ws.rom.At(first + i));
  // An offset past the copied record bytes is refused rather than inserted out of range.
  if (offset > records.size()) return SEND_NO_PLACE;
  records.insert(records.begin() + offset, moved.begin(), moved.begin() + length);
  uint32_t missing = 0;
  // Only Done counts as success. NotLevelData is reported as no place, and every other splice
  // result as a full room.
  switch (SpliceList(ws, kind, destination, records, missing)) {
    case SpliceResult::Done:
      return SEND_DONE;
    case SpliceResult::NotLevelData:
      return SEND_NO_PLACE;
    default:
      return SEND_ROOM_FULL;
  }
}

int32_t SendObject(Workspace& ws, ListKind kind, int sourceRoom, int32_t index, RoomId destination, int32_t page) {
  // A negative index or page is refused before any list is opened.
  if (index < 0 || page < 0) return SEND_NOTHING;
  CommandCursor cursor;
  bool ok = OpenListCursor(cursor, ws, kind, sourceRoom);
  if (!ok) return SEND_NOTHING;
  bool afterPageSkip = false;  // enemies: the previous record is a page-skip without the flag
  // The walk stops at the wanted index. `afterPageSkip` ends up describing only the record just
  // before it, and it is always false for terrain.
  for (; ok && cursor.index != uint32_t(index); ok = NextRecord(cursor)) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    afterPageSkip = kind == ENEMY_LIST && BadguysRecordKind(record) == ENEMY_KIND_PAGE_SKIP;
  }
  // An index beyond the list's end leaves ok false, which is reported the same way as a
  // page-structure record.
  if (!ok || AffectsPages(kind, cursor) || afterPageSkip) return SEND_AFFECTS_PAGES;
  const uint32_t length = cursor.length;
  const uint32_t source = cursor.record;
  const BadguysCommand moved = cursor.Bytes();
  const LevelRegion sourceRegion = LevelRegionAt(ws.rom, source);
  if (source + length > sourceRegion.end) return SEND_AFFECTS_PAGES;  // not level data

  CommandCursor last;
  uint32_t lastOffset = 0;
  bool any = false;
  // Walks the whole destination list to find the start offset of its last record.
  for (bool more = OpenListCursor(last, ws, kind, destination); more; more = NextRecord(last)) {
    lastOffset = last.offset;
    any = true;
  }
  // For example, a last record at offset 250 with a 3-byte record gives 253 and is accepted. At
  // offset 253 the sum is 256 and the send is refused.
  if (any && lastOffset + length > 255) return SEND_ROOM_FULL;
  // This check runs before anything changes, so refusing here needs no restore.
  if (InsertionOffset(ws, kind, destination, uint32_t(page)) < 0) return SEND_NO_PLACE;

  // From here on a refusal puts everything back.
  RebuildRoomTables(ws);
  // The backup is taken after RebuildRoomTables, so every later refusal restores both the bytes
  // and the tables.
  LevelDataBackup backup(ws);
  auto refuse = [&](int32_t code) {
    backup.Restore(ws);
    return code;
  };
  // Close up behind the record; the last bytes below the region's end keep their values.
  uint8_t* bytes = &ws.rom.At(sourceRegion.begin);
  const uint32_t from = source - sourceRegion.begin;
  // For example, with a region from 0x8000 to 0x8100, source 0x8050 and length 2, 0xAE bytes move
  // down from 0x8052.
  std::memmove(bytes + from, bytes + from + length, sourceRegion.end - source - length);
  ShiftPointersAbove(ws.tables, sourceRegion, source, -int32_t(length));

  // The offset is computed again because the removal may have shifted the destination list's
  // bytes.
  int32_t offset = InsertionOffset(ws, kind, destination, uint32_t(page));
  if (offset < 0) return refuse(SEND_NO_PLACE);
  uint32_t target = ListStart(ws, kind, destination) + uint32_t(offset);
  // A target outside the source region goes through the splice path. A failure there restores the
  // backup, while success returns without reaching the in-region write.
  if (!sourceRegion.Holds(target)) {
    const int32_t code = InsertIntoOtherRegion(ws, kind, destination, uint32_t(offset), moved, length);
    return code == SEND_DONE ? code : refuse(code);
  }
  // The memmove below overwrites the region's last `length` bytes, which the removal left
  // unchanged. The gap must therefore fit below the region's end.
  if (target + length > sourceRegion.end) return refuse(SEND_ROOM_FULL);
  const uint32_t at = target - sourceRegion.begin;
  std::memmove(bytes + at + length, bytes + at, sourceRegion.end - length - target);
  std::memcpy(bytes + at, moved.data(), length);
  // Because the comparison is strict, a list that starts exactly at the target keeps pointing at
  // the inserted record.
  ShiftPointersAbove(ws.tables, sourceRegion, target, int32_t(length));
  WriteRoomTables(ws);
  return SEND_DONE;
}

}  // namespace

// SEND_DONE, SEND_NOTHING and unknown codes yield nullptr, so no message is shown for them.
const char* SendResultMessage(int32_t code) {
  switch (code) {
    case SEND_AFFECTS_PAGES:
      return texts::SEND_AFFECTS_PAGES;
    case SEND_NO_PLACE:
      return texts::SEND_NO_PLACE_ON_PAGE;
    case SEND_ROOM_FULL:
      return texts::SEND_ROOM_FULL;
    default:
      return nullptr;
  }
}

int32_t SendTerrainObject(Workspace& ws, int sourceRoom, int32_t index, RoomId destination, int32_t page) {
  return SendObject(ws, TERRAIN_LIST, sourceRoom, index, destination, page);
}

int32_t SendEnemyObject(Workspace& ws, int sourceRoom, int32_t index, RoomId destination, int32_t page) {
  return SendObject(ws, ENEMY_LIST, sourceRoom, index, destination, page);
}

void PrepareSendDestination(const Workspace& ws, SendDestination& destination) {
  if (destination.set) return;
  // Only the low 7 bits of the current room are kept, matching the 0x7F limit that
  // ConfirmSendObject enforces.
  destination.room = CurrentRoom(ws) & 0x7F;
  destination.page = 0;
  destination.set = true;
}

SendDialogResult ConfirmSendObject(Workspace& ws, SendDestination& destination, const std::string& roomText,
                                   const std::string& pageText) {
  uint32_t room = 0;
  if (!ParseRoomText(roomText, room)) return {};
  // The parsed room is remembered even when the range check below rejects it.
  destination.room = RoomId(room);
  if (room > 0x7F || !IsValidRoomId(ws, int(room))) return {};
  uint32_t page = 0;
  bool pageIsNumber = ParsePageText(pageText, page);
  destination.page = pageIsNumber ? page : 0;
  if (!pageIsNumber) return {};

  TakeUndoSnapshot(ws, texts::UNDO_SEND_OBJECT);
  ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  // A page above INT32_MAX is clamped so that it stays non-negative for SendObject.
  int32_t pageArgument = page > INT32_MAX ? INT32_MAX : int32_t(page);
  int32_t code = SendObject(ws, kind, CURRENT_ROOM, ws.editor.selected, destination.room, pageArgument);
  if (code != SEND_DONE) {
    // SendObject has already restored the level data on a late refusal. Only the undo step is
    // dropped here.
    CancelUndoStep(ws);
    return {false, code, SendResultMessage(code)};
  }
  SortPages(ws, kind, destination.room);
  // After the record leaves the current room, the same index would name the following record, so
  // the selection steps back. At index 0 it stays.
  if (destination.room != CurrentRoom(ws) && ws.editor.selected > 0) SelectObject(ws, ws.editor.selected - 1, true);
  SyncCursorToSelection(ws);
  ws.rom.modified = true;
  Notify(ws.views.fillListFully);
  Notify(ws.views.redrawView);
  return {true, SEND_DONE, nullptr};
}

}  // namespace bw

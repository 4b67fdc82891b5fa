/*
 * Writes edited records back into a room's terrain or enemy list. Each write finds the record by
 * walking the list cursor from the start, checks the refusal rules, copies the bytes into the
 * image and then calls FinishRecordChange to sort, select and move the view's cursor. Whole-record
 * writes sort the room they wrote to; raw byte writes sort the current room.
 */
#include "rom/RecordWriters.h"

#include "rom/ListBanks.h"
#include "rom/ObjectLookup.h"
#include "rom/PageSort.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Where record `index` starts, or false when the walk does not reach it.
bool LocateRecord(const Workspace& ws, ListKind kind, int room, int32_t index, CommandCursor& cursor) {
  // A negative index can never equal the cursor's unsigned index, so it is refused before the
  // walk.
  if (index < 0) return false;
  for (bool ok = OpenListCursor(cursor, ws, kind, room); ok; ok = NextRecord(cursor)) {
    if (cursor.index == uint32_t(index)) return true;
  }
  return false;
}

bool IsTerminator(ListKind kind, uint8_t byte0) {
  // Terrain ends only at its single terminator byte. For enemies, any first byte from
  // ENEMY_TERMINATOR up reads as the end.
  return kind == TERRAIN_LIST ? byte0 == TERRAIN_TERMINATOR : byte0 >= ENEMY_TERMINATOR;
}

bool WriteBytesAt(Workspace& ws, ListKind kind, int room, int32_t index, const uint8_t* bytes, uint32_t count,
                  bool wholeRecord, int sortRoom) {
  CommandCursor cursor;
  if (!LocateRecord(ws, kind, room, index, cursor)) return false;
  const char* refusal = nullptr;
  // A whole record keeps the list's shape: it is not a terminator and, for enemies, it has the
  // slot's current length, so the bytes after it stay in place.
  if (wholeRecord) {
    if (IsTerminator(kind, bytes[0])) refusal = texts::REFUSED_TERMINATOR;
    else if (kind == ENEMY_LIST && BadguysRecordLength(bytes) != cursor.length) refusal = texts::REFUSED_LENGTH;
  } else {
    // Raw bytes may run past the record. Capacity is counted from the record's offset, and the
    // address-space limit applies even with protection off.
    if (ws.editor.protect && cursor.offset + count > cursor.capacity) refusal = texts::REFUSED_CAPACITY;
    else if (cursor.record + count > AddressSpaceEnd(cursor.record)) refusal = texts::REFUSED_ADDRESS_SPACE;
  }
  if (refusal) {
    Notify(ws.views.editRefused, refusal);
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) ws.rom.At(cursor.record + i) = bytes[i];
  FinishRecordChange(ws, kind, sortRoom, index, false);
  return true;
}

}  // namespace

void FinishRecordChange(Workspace& ws, ListKind kind, int room, int32_t index, bool arm) {
  ws.rom.modified = true;
  ws.editor.marked.clear();  // the sort may have moved them
  // SortPages updates `index` to where the record landed, so the selection and lookup below find
  // it there.
  SortPages(ws, kind, room, &index);
  SelectObject(ws, index, arm);
  uint8_t record[MAX_RECORD_LENGTH];
  uint32_t page = 0;
  // If the record cannot be found, the view's cursor stays where it is.
  if (FindRecordByIndex(ws, kind, room, index, record, &page) < 0) return;
  if (kind == ENEMY_LIST) {
    SetCursorFromEnemy(ws, record, page);
  } else {
    SetCursorFromTerrain(ws, record, page);
  }
}

bool WriteTerrainRecord(Workspace& ws, int room, int32_t index, const uint8_t* record) {
  return WriteBytesAt(ws, TERRAIN_LIST, room, index, record, 2, true, room);
}

bool WriteEnemyRecord(Workspace& ws, int room, int32_t index, const uint8_t* record) {
  return WriteBytesAt(ws, ENEMY_LIST, room, index, record, BadguysRecordLength(record), true, room);
}

bool WriteRecord(Workspace& ws, ListKind kind, int room, int32_t index, const uint8_t* record) {
  return kind == TERRAIN_LIST ? WriteTerrainRecord(ws, room, index, record) : WriteEnemyRecord(ws, room, index, record);
}

bool WriteTerrainBytes(Workspace& ws, int room, int32_t index, const uint8_t* bytes, uint32_t count) {
  return WriteBytesAt(ws, TERRAIN_LIST, room, index, bytes, count, false, CURRENT_ROOM);
}

bool WriteEnemyBytes(Workspace& ws, int room, int32_t index, const uint8_t* bytes, uint32_t count) {
  return WriteBytesAt(ws, ENEMY_LIST, room, index, bytes, count, false, CURRENT_ROOM);
}

}  // namespace bw

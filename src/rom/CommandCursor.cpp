/*
 * Walks a room's terrain or enemy list one record at a time through a CommandCursor holding the
 * record's address, length, offset from the first record, index and page. Open places the cursor
 * on the first record and Next steps past the current one. Both return false and set cursor.stop
 * when the walk ends, at the terminator, the address-space end or the protection bound. Each step
 * checks fit and terminator before reading the record, then applies the page rule.
 */
#include "rom/CommandCursor.h"

#include "rom/ListBanks.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

uint8_t ByteAt(const CommandCursor& cursor, uint32_t address) {
  return cursor.ws->rom.At(address);
}

/// The record starting at the cursor's address fits in the address space (its bank's, for a list
/// in a data bank).
bool FitsAddressSpace(const CommandCursor& cursor, uint32_t length) {
  return cursor.record + length <= AddressSpaceEnd(cursor.record);
}

// Records why the walk ended and returns false, so a caller can end with a single `return
// Stop(...)`.
bool Stop(CommandCursor& cursor, CursorStop reason) {
  cursor.stop = reason;
  return false;
}

bool WithinProtectedBounds(CommandCursor& cursor, bool checkWalkLimit) {
  if (!cursor.protect) return true;
  // Under protection the whole record must end within the room's capacity. Open passes
  // checkWalkLimit as false, so PROTECTED_WALK_LIMIT never refuses the first record.
  bool inside =
      cursor.offset + cursor.length <= cursor.capacity && (!checkWalkLimit || cursor.offset < PROTECTED_WALK_LIMIT);
  return inside || Stop(cursor, CursorStop::Protection);
}

// The terrain page rule: the new-page flag advances by one page; otherwise a page-skip
// command sets the absolute page.
void ApplyTerrainPageRule(CommandCursor& cursor) {
  uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
  if (HasNewPageFlag(record)) {
    cursor.page++;
  } else if (IsTerrainPageSkip(record)) {
    // Example: a page skip whose second byte is 0x45 sets page 5, taken from the low six bits.
    cursor.page = record[1] & 0x3F;
  }
}

// The enemy page rule: the new-page flag right after a page-skip command does not advance the
// page again.
void ApplyEnemyPageRule(CommandCursor& cursor) {
  uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
  uint32_t row = EnemyRow(record);
  if (HasNewPageFlag(record) && !cursor.afterPageSkip) {
    cursor.page++;
  } else if (row == ENEMY_ROW_PAGE_SKIP) {
    cursor.page = record[1] & 0x3F;
    cursor.afterPageSkip = true;
  }
  // Any record that is not a page skip clears the flag, so only the record right after a skip is
  // exempt.
  if (row != ENEMY_ROW_PAGE_SKIP) cursor.afterPageSkip = false;
}

void ClearCursor(CommandCursor& cursor, const Workspace& ws, ListKind kind, WalkBounds bounds) {
  cursor = CommandCursor{};
  cursor.ws = &ws;
  cursor.kind = kind;
  cursor.protect = bounds == WalkBounds::Option && ws.editor.protect;
}

// Checks the record at the cursor's address: not the terminator and inside the address space.
bool AtTerrainRecord(CommandCursor& cursor) {
  if (!FitsAddressSpace(cursor, 1)) return Stop(cursor, CursorStop::AddressSpace);
  // The terminator is read only after a one-byte fit check. The two-byte check follows because a
  // terrain record is two bytes.
  if (ByteAt(cursor, cursor.record) == TERRAIN_TERMINATOR) return Stop(cursor, CursorStop::Terminator);
  if (!FitsAddressSpace(cursor, 2)) return Stop(cursor, CursorStop::AddressSpace);
  return true;
}

bool AtEnemyRecord(CommandCursor& cursor) {
  if (!FitsAddressSpace(cursor, 1)) return Stop(cursor, CursorStop::AddressSpace);
  if (ByteAt(cursor, cursor.record) >= ENEMY_TERMINATOR) return Stop(cursor, CursorStop::Terminator);
  if (!FitsAddressSpace(cursor, 2)) return Stop(cursor, CursorStop::AddressSpace);
  return true;
}

bool TakeEnemyLength(CommandCursor& cursor) {
  uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
  // Enemy records vary in length, so the length comes from the first two bytes and must fit the
  // address space before the record is used.
  cursor.length = BadguysRecordLength(record);
  return FitsAddressSpace(cursor, cursor.length) || Stop(cursor, CursorStop::AddressSpace);
}

}  // namespace

uint8_t CommandCursor::Byte(uint32_t i) const {
  return ws->rom.At(record + i);
}

BadguysCommand CommandCursor::Bytes() const {
  BadguysCommand bytes{};
  for (uint32_t i = 0; i < length && i < MAX_RECORD_LENGTH; ++i) bytes[i] = Byte(i);
  return bytes;
}

bool OpenTerrainCursor(CommandCursor& cursor, const Workspace& ws, int room, WalkBounds bounds) {
  ClearCursor(cursor, ws, TERRAIN_LIST, bounds);
  // The first record sits two bytes past the terrain data address; offset counts from here,
  // starting at 0.
  cursor.record = uint32_t(TerrainDataAddress(ws, room)) + 2;
  cursor.length = 2;
  cursor.capacity = TerrainDataCapacity(ws, room);
  if (!AtTerrainRecord(cursor)) return false;
  ApplyTerrainPageRule(cursor);
  return WithinProtectedBounds(cursor, false);
}

bool NextTerrain(CommandCursor& cursor) {
  cursor.record += 2;
  cursor.offset += 2;
  if (!AtTerrainRecord(cursor)) return false;
  ApplyTerrainPageRule(cursor);
  cursor.index++;
  return WithinProtectedBounds(cursor, true);
}

bool OpenEnemyCursor(CommandCursor& cursor, const Workspace& ws, int room, WalkBounds bounds) {
  ClearCursor(cursor, ws, ENEMY_LIST, bounds);
  cursor.record = EnemyDataAddress(ws, room);
  cursor.capacity = EnemyDataCapacity(ws, room);
  if (!AtEnemyRecord(cursor)) return false;
  ApplyEnemyPageRule(cursor);
  if (!TakeEnemyLength(cursor)) return false;
  return WithinProtectedBounds(cursor, false);
}

bool NextEnemy(CommandCursor& cursor) {
  // Steps by the length TakeEnemyLength stored for the previous record; the new record's length is
  // read only after the terminator and page checks.
  cursor.record += cursor.length;
  cursor.offset += cursor.length;
  if (!AtEnemyRecord(cursor)) return false;
  ApplyEnemyPageRule(cursor);
  cursor.index++;
  if (!TakeEnemyLength(cursor)) return false;
  return WithinProtectedBounds(cursor, true);
}

bool OpenListCursor(CommandCursor& cursor, const Workspace& ws, ListKind kind, int room) {
  return kind == TERRAIN_LIST ? OpenTerrainCursor(cursor, ws, room) : OpenEnemyCursor(cursor, ws, room);
}

bool NextRecord(CommandCursor& cursor) {
  return cursor.kind == TERRAIN_LIST ? NextTerrain(cursor) : NextEnemy(cursor);
}

}  // namespace bw

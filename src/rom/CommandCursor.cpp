#include "rom/CommandCursor.h"

#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint32_t ADDRESS_SPACE_END = 0x10000;

uint8_t ByteAt(const CommandCursor& cursor, uint32_t address) { return cursor.ws->rom.cpuSpace[address & 0xFFFF]; }

/// The record starting at the cursor's address fits in the address space.
bool FitsAddressSpace(const CommandCursor& cursor, uint32_t length) {
  return cursor.record + length <= ADDRESS_SPACE_END;
}

bool WithinProtectedBounds(const CommandCursor& cursor, bool checkWalkLimit) {
  if (!cursor.protect) return true;
  if (cursor.offset + cursor.length > cursor.capacity) return false;
  return !checkWalkLimit || cursor.offset < PROTECTED_WALK_LIMIT;
}

// The terrain page rule: the new-page flag advances by one page; otherwise a page-skip
// command sets the absolute page.
void ApplyTerrainPageRule(CommandCursor& cursor) {
  uint8_t record[2] = {ByteAt(cursor, cursor.record), ByteAt(cursor, cursor.record + 1)};
  if (HasNewPageFlag(record)) {
    cursor.page++;
  } else if (IsTerrainPageSkip(record)) {
    cursor.page = record[1] & 0x3F;
  }
}

// The enemy page rule: the new-page flag right after a page-skip command does not advance the
// page again.
void ApplyEnemyPageRule(CommandCursor& cursor) {
  uint8_t record[2] = {ByteAt(cursor, cursor.record), ByteAt(cursor, cursor.record + 1)};
  uint32_t row = EnemyRow(record);
  if (HasNewPageFlag(record) && !cursor.afterPageSkip) {
    cursor.page++;
  } else if (row == ENEMY_ROW_PAGE_SKIP) {
    cursor.page = record[1] & 0x3F;
    cursor.afterPageSkip = true;
  }
  if (row != ENEMY_ROW_PAGE_SKIP) cursor.afterPageSkip = false;
}

void ClearCursor(CommandCursor& cursor, const Workspace& ws) {
  cursor = CommandCursor{};
  cursor.ws = &ws;
  cursor.protect = ws.editor.protect;
}

}  // namespace

uint8_t CommandCursor::Byte(uint32_t i) const { return ws->rom.cpuSpace[(record + i) & 0xFFFF]; }

bool OpenTerrainCursor(CommandCursor& cursor, const Workspace& ws, int room) {
  ClearCursor(cursor, ws);
  cursor.record = uint32_t(TerrainDataAddress(ws, room)) + 2;
  cursor.length = 2;
  if (!FitsAddressSpace(cursor, 1) || ByteAt(cursor, cursor.record) == TERRAIN_TERMINATOR) return false;
  if (!FitsAddressSpace(cursor, 2)) return false;
  ApplyTerrainPageRule(cursor);
  cursor.capacity = TerrainDataCapacity(ws, room);
  return WithinProtectedBounds(cursor, false);
}

bool NextTerrain(CommandCursor& cursor) {
  cursor.record += 2;
  cursor.offset += 2;
  if (!FitsAddressSpace(cursor, 1) || ByteAt(cursor, cursor.record) == TERRAIN_TERMINATOR) return false;
  if (!FitsAddressSpace(cursor, 2)) return false;
  ApplyTerrainPageRule(cursor);
  cursor.index++;
  return WithinProtectedBounds(cursor, true);
}

bool OpenEnemyCursor(CommandCursor& cursor, const Workspace& ws, int room) {
  ClearCursor(cursor, ws);
  cursor.record = EnemyDataAddress(ws, room);
  if (ByteAt(cursor, cursor.record) >= ENEMY_TERMINATOR) return false;
  if (!FitsAddressSpace(cursor, 2)) return false;
  ApplyEnemyPageRule(cursor);
  cursor.capacity = EnemyDataCapacity(ws, room);
  uint8_t first[2] = {cursor.Byte(0), cursor.Byte(1)};
  cursor.length = BadguysRecordLength(first);
  if (!FitsAddressSpace(cursor, cursor.length)) return false;
  return WithinProtectedBounds(cursor, false);
}

bool NextEnemy(CommandCursor& cursor) {
  cursor.record += cursor.length;
  cursor.offset += cursor.length;
  if (!FitsAddressSpace(cursor, 1) || ByteAt(cursor, cursor.record) >= ENEMY_TERMINATOR) return false;
  if (!FitsAddressSpace(cursor, 2)) return false;
  ApplyEnemyPageRule(cursor);
  cursor.index++;
  uint8_t next[2] = {cursor.Byte(0), cursor.Byte(1)};
  cursor.length = BadguysRecordLength(next);
  if (!FitsAddressSpace(cursor, cursor.length)) return false;
  return WithinProtectedBounds(cursor, true);
}

}  // namespace bw

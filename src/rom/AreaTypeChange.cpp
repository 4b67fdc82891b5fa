#include "rom/AreaTypeChange.h"

#include <unordered_set>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/ListBanks.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

using Offsets = std::array<int32_t, 4>;

constexpr int32_t MAX_ROOM_INDEX = 0x1F;

Offsets OffsetsOf(const std::array<uint8_t, 4>& table) {
  return {table[0], table[1], table[2], table[3]};
}

// Type `to` grows by one entry at the end of its block and type `from` shrinks: the blocks
// behind `to` start one later, the blocks behind `from` one earlier (both judged by the old
// offsets).
Offsets ShiftedOffsets(const Offsets& old, AreaType from, AreaType to) {
  Offsets shifted = old;
  for (int type = 0; type < 4; ++type) {
    if (old[type] > old[to]) shifted[type]++;
    if (old[type] > old[from]) shifted[type]--;
  }
  return shifted;
}

bool FitsByte(const Offsets& offsets) {
  for (int32_t offset : offsets) {
    if (offset < 0 || offset > 0xFF) return false;
  }
  return true;
}

// Takes the entry at `from` out (the later entries close the gap) and puts it in at `to` (the
// entries from there on open one); the table keeps its 34 entries.
template <typename T>
void MoveEntry(std::array<T, ROOM_POINTER_COUNT>& pointers, uint32_t from, uint32_t to) {
  T moved = pointers[from];
  for (uint32_t k = from; k + 1 < ROOM_POINTER_COUNT; ++k) pointers[k] = pointers[k + 1];
  for (uint32_t k = ROOM_POINTER_COUNT - 1; k > to; --k) pointers[k] = pointers[k - 1];
  pointers[to] = moved;
}

// The id a room has after `moved` (type t, index i) became `movedTo`; bit 7 is not part of it.
struct Renumbering {
  RoomId moved;
  RoomId movedTo;

  bool Names(RoomId id) const { return AreaTypeOf(id) == AreaTypeOf(moved) && RoomIndexOf(id) >= RoomIndexOf(moved); }
  RoomId Apply(RoomId id) const { return RoomIndexOf(id) == RoomIndexOf(moved) ? movedTo : RoomId(id - 1); }
};

// Rewrites the destination of every room-transfer command. Lists are walked to their
// terminator (not bounded by a room's capacity: every command must follow its room); a record
// already seen through another pointer ends the walk, so a list that two rooms share, or that
// runs into another, is rewritten once.
void RenumberRoomTransfers(Workspace& ws, const Renumbering& renumbering) {
  std::unordered_set<uint32_t> seen;
  RomImage& rom = ws.rom;
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    const uint32_t start = MakeListLocation(ws.tables.enemyBank[slot], ws.tables.enemyPointer[slot]);
    const uint32_t end = AddressSpaceEnd(start);
    for (uint32_t at = start; at < end && seen.insert(at).second;) {
      uint8_t byte0 = rom.At(at);
      if (byte0 == ENEMY_TERMINATOR) break;
      if ((byte0 & 0x0F) != ENEMY_ROW_ROOM_TRANSFER) {
        at += 2;
        continue;
      }
      if (at + 1 >= end) break;
      uint8_t& destination = rom.At(at + 1);
      RoomId id = destination & 0x7F;
      // The new-page flag in bit 7 stays as it was.
      if (renumbering.Names(id)) destination = uint8_t((destination & 0x80) | renumbering.Apply(id));
      at += 3;
    }
  }
}

}  // namespace

bool ChangeAreaType(Workspace& ws, int room, int newType, RoomId* movedTo) {
  if (newType < 0 || newType > 3 || (room != CURRENT_ROOM && (room < 0 || room > 0x7F))) return false;
  RebuildRoomTables(ws);
  RoomId id = ResolveRoom(ws, room);
  AreaType from = AreaTypeOf(id);
  AreaType to = AreaType(newType);
  uint32_t index = RoomIndexOf(id);
  // A room the tables do not hold would take another type's pointers with it.
  if (from == to || !IsValidRoomId(ws, id)) return false;

  RoomTables& tables = ws.tables;
  Offsets oldEnemy = OffsetsOf(tables.enemyTypeOffset);
  Offsets oldTerrain = OffsetsOf(tables.terrainTypeOffset);
  Offsets newEnemy = ShiftedOffsets(oldEnemy, from, to);
  Offsets newTerrain = ShiftedOffsets(oldTerrain, from, to);

  // The room's new index is the last position of the grown block.
  int32_t blockEnd = int32_t(ROOM_POINTER_COUNT);
  for (int32_t offset : newEnemy) {
    if (offset > newEnemy[to] && offset < blockEnd) blockEnd = offset;
  }
  int32_t newIndex = blockEnd - newEnemy[to] - 1;
  int32_t enemyTo = newEnemy[to] + newIndex;
  int32_t terrainTo = newTerrain[to] + newIndex;
  // A 33rd room of a type has no id; a place outside the tables has no pointer.
  if (newIndex < 0 || newIndex > MAX_ROOM_INDEX || !FitsByte(newEnemy) || !FitsByte(newTerrain) ||
      enemyTo >= int32_t(ROOM_POINTER_COUNT) || terrainTo < 0 || terrainTo >= int32_t(ROOM_POINTER_COUNT)) {
    return false;
  }

  // The room is valid, so its own place lies inside both tables.
  MoveEntry(tables.enemyPointer, uint32_t(oldEnemy[from]) + index, uint32_t(enemyTo));
  MoveEntry(tables.terrainPointer, uint32_t(oldTerrain[from]) + index, uint32_t(terrainTo));
  // An expanded image's banks go with their pointers.
  MoveEntry(tables.enemyBank, uint32_t(oldEnemy[from]) + index, uint32_t(enemyTo));
  MoveEntry(tables.terrainBank, uint32_t(oldTerrain[from]) + index, uint32_t(terrainTo));
  for (int type = 0; type < 4; ++type) {
    tables.enemyTypeOffset[type] = uint8_t(newEnemy[type]);
    tables.terrainTypeOffset[type] = uint8_t(newTerrain[type]);
  }

  Renumbering renumbering{id, RoomId(to << 5 | newIndex)};
  for (RoomId& entry : tables.areaList) {
    RoomId entryId = entry & 0x7F;
    if (!renumbering.Names(entryId)) continue;
    // The moved room's entries lose bit 7; the others keep it.
    entry = RoomIndexOf(entryId) == index ? renumbering.movedTo : RoomId(entry - 1);
  }
  RenumberRoomTransfers(ws, renumbering);
  EditorState& editor = ws.editor;
  if (editor.isSubRoom && renumbering.Names(editor.subRoomId & 0x7F)) {
    editor.subRoomId = renumbering.Apply(editor.subRoomId & 0x7F);
  }
  WriteRoomTables(ws);
  if (movedTo) *movedTo = renumbering.movedTo;
  return true;
}

}  // namespace bw

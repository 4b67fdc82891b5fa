/*
 * Runs keyboard commands on the selected record of the current room's list for the edit mode. Type
 * steps rewrite byte 1, moves rewrite the column and row nibbles of byte 0 or hand over to the
 * page moves at a page edge, and page and object commands only move the selection. KeyEdit
 * remembers the last mode so that the first modifying command after a mode switch, or whenever
 * snapshotPending is already set, takes one undo snapshot. A change asks the list and the view to
 * refill and redraw.
 */
#include "rom/KeyEdit.h"

#include "rom/CommandCursor.h"
#include "rom/ObjectLookup.h"
#include "rom/PageMoves.h"
#include "rom/RecordWriters.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// The type bits: bits 6-0 of a terrain record's byte 1, bits 5-0 of an enemy's (bit 6 there
// is the "from 5-3 on" flag, which the steps keep).
uint8_t StepType(uint8_t byte1, uint32_t command, uint8_t typeMask) {
  // typeMask is a run of low bits (0x7F or 0x3F), so stepping within it never carries into the
  // kept bits; bit 7 and, for enemies, bit 6 survive every step.
  uint8_t type = byte1 & typeMask;
  uint8_t kept = byte1 & uint8_t(~typeMask);
  switch (command) {
    case KEY_TYPE_PLUS_1:
      // At the highest type the byte stays as it is instead of wrapping to 0.
      return type == typeMask ? byte1 : uint8_t(byte1 + 1);
    case KEY_TYPE_MINUS_1:
      return type == 0 ? byte1 : uint8_t(byte1 - 1);
    case KEY_TYPE_PLUS_16:
      // Clamps to the top type: terrain mask 0x7F gives the limit 0x70, so type 0x72 becomes 0x7F
      // while type 0x25 becomes 0x35; for enemies the limit is 0x30.
      return type >= (typeMask & 0xF0) ? uint8_t(kept | typeMask) : uint8_t(byte1 + 0x10);
    case KEY_TYPE_MINUS_16:
      // Below 0x10 the type clamps to 0, with the other bits kept.
      return type < 0x10 ? kept : uint8_t(byte1 - 0x10);
    default:
      return byte1;
  }
}

ListKind ModeList(const Workspace& ws) {
  return ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
}

bool ChangeType(Workspace& ws, ListKind kind, int32_t index, BadguysCommand record, uint32_t command) {
  record[1] = kind == TERRAIN_LIST ? StepTerrainType(record[1], command) : StepEnemyType(record[1], command);
  WriteRecord(ws, kind, CURRENT_ROOM, index, record.data());
  return true;
}

bool MoveAcrossPage(Workspace& ws, ListKind kind, int32_t index, bool right) {
  if (kind == TERRAIN_LIST) return right ? MoveTerrainToNextPage(ws, index) : MoveTerrainToPreviousPage(ws, index);
  return right ? MoveEnemyToNextPage(ws, index) : MoveEnemyToPreviousPage(ws, index);
}

bool ChangePosition(Workspace& ws, ListKind kind, int32_t index, BadguysCommand record, uint32_t command) {
  // Byte 0 holds the column in its high nibble and the row in its low nibble.
  uint32_t column = record[0] >> 4;
  uint32_t row = record[0] & 0x0F;
  switch (command) {
    case KEY_MOVE_RIGHT:
      // Column 15 is the page's right edge: moving right leaves it for the next page instead of
      // wrapping to column 0.
      if (column == 15) return MoveAcrossPage(ws, kind, index, true);
      column++;
      break;
    case KEY_MOVE_LEFT:
      if (column == 0) return MoveAcrossPage(ws, kind, index, false);
      column--;
      break;
    case KEY_MOVE_UP:
      // Rows never cross pages: a move past the top or bottom is refused.
      if (row == 0) return false;
      row--;
      break;
    default:
      if (row == 15) return false;
      row++;
      break;
  }
  record[0] = uint8_t(column << 4 | row);
  // A byte 0 equal to the terminator would end the list where this record stands, so that position
  // is refused.
  if (record[0] == (kind == TERRAIN_LIST ? TERRAIN_TERMINATOR : ENEMY_TERMINATOR)) return false;
  return WriteRecord(ws, kind, CURRENT_ROOM, index, record.data());
}

bool ChangePage(Workspace& ws, ListKind kind, bool next) {
  uint32_t page = 0;
  // The selected record's page; no record at the selection means no change.
  if (FindRecordByIndex(ws, kind, CURRENT_ROOM, ws.editor.selected, nullptr, &page) < 0) return false;
  int32_t found = next ? FindRecordAtPage(ws, kind, CURRENT_ROOM, nullptr, int32_t(page) + 1, false)
                       : FindRecordAtPage(ws, kind, CURRENT_ROOM, nullptr, int32_t(page) - 1, true);
  // The selection moves only when the neighbouring page has a record, yet the cursor is synced and
  // the command counts as a change either way.
  if (found >= 0) SelectObject(ws, found, true);
  SyncCursorToSelection(ws);
  return true;
}

bool ChangeObject(Workspace& ws, bool next) {
  int32_t index = next ? NextObject(ws, ws.editor.selected) : PreviousObject(ws, ws.editor.selected);
  if (index < 0) return false;
  SyncCursorToSelection(ws);
  return true;
}

bool IsModifying(uint32_t command) {
  return command >= KEY_TYPE_PLUS_1 && command <= KEY_MOVE_DOWN;
}

}  // namespace

uint8_t StepTerrainType(uint8_t byte1, uint32_t command) {
  return StepType(byte1, command, 0x7F);
}
uint8_t StepEnemyType(uint8_t byte1, uint32_t command) {
  return StepType(byte1, command, 0x3F);
}

bool KeyEdit(Workspace& ws, uint32_t command) {
  EditorState& editor = ws.editor;
  // A mode switch marks the snapshot pending, so the next modifying command in the new mode takes
  // one.
  if (int32_t(editor.editMode) != editor.lastKeyMode) editor.snapshotPending = true;
  if (IsModifying(command) && editor.snapshotPending) {
    TakeUndoSnapshot(ws, texts::UNDO_KEYBOARD);
    editor.snapshotPending = false;
  }
  // Stored after the check so that the next call compares against this mode.
  editor.lastKeyMode = int32_t(editor.editMode);

  ListKind kind = ModeList(ws);
  bool changed = false;
  if (command == KEY_NEXT_PAGE || command == KEY_PREVIOUS_PAGE) {
    changed = ChangePage(ws, kind, command == KEY_NEXT_PAGE);
  } else if (command == KEY_NEXT_OBJECT || command == KEY_PREVIOUS_OBJECT) {
    changed = ChangeObject(ws, command == KEY_NEXT_OBJECT);
  } else if (IsModifying(command)) {
    // The selected record's bytes are read before the step; a selection that names no record
    // changes nothing.
    BadguysCommand record{};
    int32_t index = editor.selected;
    if (FindRecordByIndex(ws, kind, CURRENT_ROOM, index, record.data()) < 0) return false;
    // Ids up to KEY_TYPE_MINUS_16 are type steps; the rest of the modifying range, 10004 to 10007,
    // are moves.
    changed = command <= KEY_TYPE_MINUS_16 ? ChangeType(ws, kind, index, record, command)
                                           : ChangePosition(ws, kind, index, record, command);
  }
  if (changed) {
    Notify(ws.views.refillList);
    Notify(ws.views.redrawView);
  }
  return changed;
}

}  // namespace bw

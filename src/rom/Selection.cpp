/*
 * Keeps the editor's selected record, edit mode and shown page in step with the current room's
 * terrain or enemy list. ModeList picks the list from editMode, so every lookup here follows the
 * current mode. For that reason SwitchEditMode reads the old selection's page before it changes
 * editMode, and only then looks in the new list. Every selection change goes through SelectObject,
 * which requests an undo snapshot only when armed. Cursor placement goes through
 * SetCursorFromRecord, which branches by mode.
 */
#include "rom/Selection.h"

#include "rom/CommandCursor.h"
#include "rom/EnemyDisplay.h"
#include "rom/ObjectLookup.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

ListKind ModeList(const Workspace& ws) {
  return ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
}

}  // namespace

void SelectObject(Workspace& ws, int32_t index, bool arm) {
  // An unchanged index returns before arming, so choosing the record that is already selected
  // never requests a snapshot.
  if (index < 0 || index == ws.editor.selected) return;
  ws.editor.selected = index;
  if (arm) ws.editor.snapshotPending = true;
}

void SwitchEditMode(Workspace& ws, int32_t mode, bool selectFirst) {
  EditorState& editor = ws.editor;
  editor.marked.clear();
  ListKind oldList = ModeList(ws);
  // A negative mode toggles between the two modes. Any other value collapses to 0 or 1, so mode 5
  // acts like mode 1.
  uint32_t newMode = mode < 0 ? (editor.editMode == EDIT_TERRAIN ? EDIT_ENEMIES : EDIT_TERRAIN) : uint32_t(mode != 0);
  // Without a loaded image only the mode changes, after the marked set has already been cleared.
  // The selection is left as it was.
  if (!ws.rom.loaded) {
    editor.editMode = newMode;
    return;
  }
  uint8_t record[MAX_RECORD_LENGTH];
  uint32_t page = 0;
  // This lookup must use the old list, so it runs before editMode changes. On success it also
  // fills `page` with the selected record's page.
  bool oldReadable = FindRecordByIndex(ws, oldList, CURRENT_ROOM, editor.selected, record, &page) >= 0;
  editor.editMode = newMode;
  if (selectFirst) {
    SelectObject(ws, 0, true);
  } else if (oldReadable) {
    ObjectQuery lastWhenNone{QUERY_LAST_WHEN_NONE};
    // A negative result from the page lookup is ignored by SelectObject, which leaves the old
    // index selected in the new mode.
    SelectObject(ws, FindRecordAtPage(ws, ModeList(ws), CURRENT_ROOM, &lastWhenNone, int32_t(page), true), true);
  }
}

int32_t NextObject(Workspace& ws, int32_t index) {
  int32_t next = index + 1;
  // A missing record returns -1 and leaves the selection untouched; a successful step does not arm
  // a snapshot.
  if (next < 0 || FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, next) < 0) return -1;
  SelectObject(ws, next, false);
  return next;
}

int32_t PreviousObject(Workspace& ws, int32_t index) {
  int32_t previous = index - 1;
  if (previous < 0 || FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, previous) < 0) return -1;
  SelectObject(ws, previous, false);
  return previous;
}

void ShowPage(Workspace& ws, uint32_t page) {
  // The index may be negative. In that case the next lookup fails, the cursor is hidden, shownPage
  // becomes 0 and record 0 is selected.
  int32_t index = FindRecordAtPage(ws, ModeList(ws), CURRENT_ROOM, nullptr, int32_t(page), true);
  uint8_t record[MAX_RECORD_LENGTH];
  if (FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, index, record) < 0) {
    Notify(ws.views.hideCursor);
    ws.editor.shownPage = 0;
  } else {
    SetCursorFromRecord(ws, record, page);
    Notify(ws.views.showCursor);
  }
  Notify(ws.views.showPage, ws.editor.shownPage);
  SelectObject(ws, index >= 0 ? index : 0, true);
}

bool SyncCursorToSelection(Workspace& ws) {
  uint8_t record[MAX_RECORD_LENGTH];
  uint32_t page = 0;
  if (FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, ws.editor.selected, record, &page) < 0) {
    Notify(ws.views.hideCursor);
    ws.editor.shownPage = 0;
    return false;
  }
  SetCursorFromRecord(ws, record, page);
  Notify(ws.views.showCursor);
  return true;
}

void SetCursorFromTerrain(Workspace& ws, const uint8_t* record, uint32_t page) {
  ws.editor.shownPage = page;
  ws.editor.cursorColumn = int32_t(TerrainColumn(record));
  ws.editor.cursorRow = int32_t(TerrainRow(record));
}

void SetCursorFromEnemy(Workspace& ws, const uint8_t* record, uint32_t page) {
  EditorState& editor = ws.editor;
  editor.shownPage = page;
  editor.cursorColumn = EnemyDisplayColumn(record);
  editor.cursorRow = EnemyDisplayRow(record);
  // For example, display column -3 on page 5 becomes column 13 of page 4. On page 0 the column
  // still becomes 13, but the page stays 0.
  if (editor.cursorColumn < 0) {
    editor.cursorColumn += 16;
    if (editor.shownPage > 0) editor.shownPage--;
  }
}

void SetCursorFromRecord(Workspace& ws, const uint8_t* record, uint32_t page) {
  if (ModeList(ws) == ENEMY_LIST) {
    SetCursorFromEnemy(ws, record, page);
  } else {
    SetCursorFromTerrain(ws, record, page);
  }
}

void SetProtectOption(EditorState& editor, int32_t value) {
  // Any value other than 0 or 1 leaves protect unchanged.
  if (value == 0 || value == 1) editor.protect = value == 1;
}

}  // namespace bw

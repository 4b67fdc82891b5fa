#pragma once
// The edit part of the editor state: which object of the current room is selected, in which
// mode, and where the object view shows it.

#include <cstdint>

#include "rom/EditorState.h"

namespace bw {

struct Workspace;

/// Selects record `index` of the current mode's list when it is 0 or more and not already
/// selected; `arm` makes the next keyboard edit take a new undo snapshot.
void SelectObject(Workspace& ws, int32_t index, bool arm);

/// Switches to terrain (0) or enemy (1) editing, or to the other mode for -1. With an image
/// loaded, selects record 0 (`selectFirst`) or the new list's record of the old selection's
/// page (the record before it, or the last one), armed.
void SwitchEditMode(Workspace& ws, int32_t mode, bool selectFirst);

/// index + 1 (or index - 1) selected without arming when that record exists, else -1.
int32_t NextObject(Workspace& ws, int32_t index);
int32_t PreviousObject(Workspace& ws, int32_t index);

/// Shows `page` and selects its record (the last record before it when none lies on it,
/// record 0 when there is none), armed.
void ShowPage(Workspace& ws, uint32_t page);

/// Moves the shown page and the view's cursor to the selected record; false (cursor hidden,
/// page 0) when it cannot be read.
bool SyncCursorToSelection(Workspace& ws);

/// shownPage = page; the cursor at the record's cell.
void SetCursorFromTerrain(Workspace& ws, const uint8_t* record, uint32_t page);
/// The same at the enemy's display position; a display column left of the page is shown as
/// column + 16 of the previous page.
void SetCursorFromEnemy(Workspace& ws, const uint8_t* record, uint32_t page);
/// SetCursorFromTerrain or SetCursorFromEnemy by the current mode.
void SetCursorFromRecord(Workspace& ws, const uint8_t* record, uint32_t page);

/// The protection option as the settings store gives it: 0 off, 1 on, other values ignored.
void SetProtectOption(EditorState& editor, int32_t value);

}  // namespace bw

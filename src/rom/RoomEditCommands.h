#pragma once
// The editor's commands that make and unmake the current room: each takes one undo step with
// its label, runs the operation of RoomEdits.h on the current room and mode, selects what it
// made and asks the views to follow. A refusal leaves no step behind and gives its message.

#include <cstdint>
#include <string>
#include <vector>

#include "rom/RoomEdits.h"

namespace bw {

struct Workspace;

struct RoomEditOutcome {
  bool done = false;
  std::string message;  // the refusal's message, shown with the warning icon
};

/// The selected objects of the current mode: the current object and the marked ones, sorted,
/// only those that exist.
std::vector<int32_t> SelectedObjects(const Workspace& ws);
/// Adds `index` to the marked objects, or takes it out when it is marked already.
void ToggleMarkedObject(Workspace& ws, int32_t index);
/// Marks every object of the current mode whose page and column lie in [first, last] of
/// `page * 16 + column` and whose row lies in [top, bottom]; the current object stays.
void MarkObjectsInBand(Workspace& ws, uint32_t first, uint32_t last, uint32_t top, uint32_t bottom);
void ClearMarkedObjects(Workspace& ws);
/// Where the view shows each marked object: absolute page, column and row (enemies at their
/// display position).
struct ObjectCell {
  int32_t page = 0, column = 0, row = 0;
};
std::vector<ObjectCell> MarkedObjectCells(const Workspace& ws);

RoomEditOutcome DeleteSelectedObjects(Workspace& ws);
/// The clipboard text of the selected objects; empty when none can be copied.
std::string CopySelectedObjects(const Workspace& ws);
/// Copy, then delete as one step "切り取り".
RoomEditOutcome CutSelectedObjects(Workspace& ws, std::string& text);
/// Pastes clipboard text at `page` (and `column` when not negative).
RoomEditOutcome PasteObjectsAt(Workspace& ws, const std::string& text, uint32_t page, int32_t column);
/// Inserts the last inserted type of the current mode at the cell; the step stays open for the
/// edit dialog that follows (FinishInsertedObject).
RoomEditOutcome InsertObjectAt(Workspace& ws, uint32_t page, uint32_t column, uint32_t row);
/// After the edit dialog of an inserted object: kept (its type remembered for the next insert)
/// or, when the dialog was cancelled, taken back without a trace.
void FinishInsertedObject(Workspace& ws, bool kept);
RoomEditOutcome InsertPageAt(Workspace& ws, uint32_t page);
/// Removes the page; with objects on it only when `confirmed`.
RoomEditOutcome RemovePageAt(Workspace& ws, uint32_t page, bool confirmed);

/// "空き %u ﾊﾞｲﾄ  地形 %u/255  敵 %u/255" for a room.
std::string FreeSpaceText(const Workspace& ws, int room);

}  // namespace bw

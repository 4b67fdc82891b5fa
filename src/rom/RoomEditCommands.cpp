/*
 * Turns the list edits of RoomEdits.cpp into editor commands on the current room and mode. Each
 * command packs its arguments into a local context. Run takes an undo snapshot, calls the
 * operation through a function pointer, and then either cancels the step on a refusal or, through
 * FollowChange, marks the ROM modified, selects what was made and notifies the list, view and
 * status. `ws.editor.selected` and `ws.editor.marked` are indexes into the decoded list of the
 * current kind, which is why FollowChange clears the marks after every change. InsertObjectAt
 * leaves its step held until FinishInsertedObject.
 */
#include "rom/RoomEditCommands.h"

#include <algorithm>

#include "rom/EnemyDisplay.h"
#include "rom/Format.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Every mode other than EDIT_ENEMIES works on the terrain list.
ListKind CurrentKind(const Workspace& ws) { return ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST; }

// Counts by decoding the whole list again, so the count always matches the list as it stands after
// an edit.
size_t ObjectCount(const Workspace& ws) {
  std::vector<ListItem> items;
  DecodeList(ws, CurrentKind(ws), CurrentRoom(ws), items);
  return items.size();
}

// The operation changed the current room: the objects it made become the selection (the first
// the current one), or the current object stays near where it was.
void FollowChange(Workspace& ws, const std::vector<int32_t>& placed, int32_t fallback) {
  ws.rom.modified = true;
  ws.editor.marked.clear();
  int32_t count = int32_t(ObjectCount(ws));
  // max(count - 1, 0) keeps the range valid for an empty list (index 0). Example: a fallback of 5
  // after deleting down to 3 objects gives 2.
  int32_t current = std::clamp(fallback, 0, std::max(count - 1, 0));
  std::vector<int32_t> made;
  // Only non-negative entries of `placed` count as made objects.
  for (int32_t index : placed) {
    if (index >= 0) made.push_back(index);
  }
  if (!made.empty()) {
    current = made.front();
    // The first made object becomes the current one and the rest are marked, so SelectedObjects
    // covers all of them again.
    ws.editor.marked.assign(made.begin() + 1, made.end());
  }
  SelectObject(ws, current, true);
  SyncCursorToSelection(ws);
  Notify(ws.views.fillListFully);
  Notify(ws.views.redrawView);
  Notify(ws.views.updateStatusLocation);
}

RoomEditOutcome Refused(Workspace& ws, const EditResult& result) {
  // Drops the snapshot Run took, so a refused edit leaves no undo step.
  CancelUndoStep(ws);
  return {false, EditResultMessage(result)};
}

RoomEditOutcome Run(Workspace& ws, const char* label, EditResult (*operation)(Workspace&, void*), void* context,
                    int32_t fallback) {
  // The snapshot has to come before the operation so that it holds the room as it was before the
  // change.
  TakeUndoSnapshot(ws, label);
  EditResult result = operation(ws, context);
  if (!result.Done()) return Refused(ws, result);
  FollowChange(ws, result.placed, fallback);
  return {true, {}};
}

}  // namespace

std::vector<int32_t> SelectedObjects(const Workspace& ws) {
  // The current object joins the marked ones. Duplicates go, and so does any index outside [0,
  // count): a selection of -1 with nothing marked gives an empty list.
  std::vector<int32_t> indexes = ws.editor.marked;
  indexes.push_back(ws.editor.selected);
  int32_t count = int32_t(ObjectCount(ws));
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  indexes.erase(std::remove_if(indexes.begin(), indexes.end(), [&](int32_t i) { return i < 0 || i >= count; }),
                indexes.end());
  return indexes;
}

void ToggleMarkedObject(Workspace& ws, int32_t index) {
  auto& marked = ws.editor.marked;
  auto found = std::find(marked.begin(), marked.end(), index);
  if (found != marked.end()) {
    marked.erase(found);
  } else {
    marked.push_back(index);
  }
}

namespace {

std::vector<ObjectCell> ObjectCells(const Workspace& ws) {
  std::vector<ListItem> items;
  DecodeList(ws, CurrentKind(ws), CurrentRoom(ws), items);
  std::vector<ObjectCell> cells;
  for (const ListItem& item : items) {
    // A terrain object's row is the low nibble of its first byte; enemies replace column and row
    // with their display position.
    ObjectCell cell{int32_t(item.page), int32_t(ItemColumn(item)), int32_t(item.bytes[0] & 0x0F)};
    if (CurrentKind(ws) == ENEMY_LIST) {
      cell.column = EnemyDisplayColumn(item.bytes.data());
      cell.row = EnemyDisplayRow(item.bytes.data());
    }
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void MarkObjectsInBand(Workspace& ws, uint32_t first, uint32_t last, uint32_t top, uint32_t bottom) {
  std::vector<ObjectCell> cells = ObjectCells(ws);
  ws.editor.marked.clear();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Absolute column, page * 16 + column: page 2, column 3 gives 35. It is 64-bit so the
    // comparison with the unsigned bounds cannot wrap.
    int64_t x = int64_t(cells[i].page) * 16 + cells[i].column;
    if (x >= first && x <= last && cells[i].row >= int64_t(top) && cells[i].row <= int64_t(bottom)) {
      ws.editor.marked.push_back(int32_t(i));
    }
  }
}

std::vector<ObjectCell> MarkedObjectCells(const Workspace& ws) {
  std::vector<ObjectCell> cells = ObjectCells(ws), marked;
  for (int32_t index : ws.editor.marked) {
    // Marked indexes beyond the current list are skipped, not reported.
    if (index >= 0 && size_t(index) < cells.size()) marked.push_back(cells[size_t(index)]);
  }
  return marked;
}

void ClearMarkedObjects(Workspace& ws) { ws.editor.marked.clear(); }

RoomEditOutcome DeleteSelectedObjects(Workspace& ws) {
  std::vector<int32_t> indexes = SelectedObjects(ws);
  // With nothing selected the command is refused before any undo step is taken.
  if (indexes.empty()) return {false, texts::EDIT_NOTHING};
  auto operation = [](Workspace& w, void* context) {
    return DeleteObjects(w, CurrentKind(w), CURRENT_ROOM, *static_cast<std::vector<int32_t>*>(context));
  };
  // The lowest deleted index is the fallback, so the current object stays near the gap. Run calls
  // the operation before returning, so the pointer to the local `indexes` stays valid.
  return Run(ws, texts::UNDO_DELETE_OBJECTS, operation, &indexes, indexes.front());
}

std::string CopySelectedObjects(const Workspace& ws) {
  ObjectClip clip = CopyObjects(ws, CurrentKind(ws), CURRENT_ROOM, SelectedObjects(ws));
  return clip.entries.empty() ? std::string() : ClipText(clip);
}

RoomEditOutcome CutSelectedObjects(Workspace& ws, std::string& text) {
  // Copying first means a selection with nothing copyable (only page-skips or flag-only items) is
  // refused without anything being deleted.
  text = CopySelectedObjects(ws);
  if (text.empty()) return {false, texts::EDIT_NOTHING};
  std::vector<int32_t> indexes = SelectedObjects(ws);
  auto operation = [](Workspace& w, void* context) {
    return DeleteObjects(w, CurrentKind(w), CURRENT_ROOM, *static_cast<std::vector<int32_t>*>(context));
  };
  return Run(ws, texts::UNDO_CUT_OBJECTS, operation, &indexes, indexes.front());
}

RoomEditOutcome PasteObjectsAt(Workspace& ws, const std::string& text, uint32_t page, int32_t column) {
  struct Context {
    ObjectClip clip;
    uint32_t page;
    int32_t column;
  } context{{}, page, column};
  std::string error;
  // Bad clipboard text is refused with the parser's reason before any undo step exists.
  if (!ParseClipText(text, context.clip, error)) return {false, Format(texts::EDIT_BAD_TEXT, error.c_str())};
  auto operation = [](Workspace& w, void* c) {
    auto* paste = static_cast<Context*>(c);
    return PasteObjects(w, CurrentKind(w), CURRENT_ROOM, paste->page, paste->column, paste->clip);
  };
  return Run(ws, texts::UNDO_PASTE_OBJECTS, operation, &context, ws.editor.selected);
}

RoomEditOutcome InsertObjectAt(Workspace& ws, uint32_t page, uint32_t column, uint32_t row) {
  struct Context {
    uint32_t page;
    std::vector<uint8_t> record;
  } context{page, {}};
  ListKind kind = CurrentKind(ws);
  // The column goes in the high nibble and the row in the low nibble of the first byte: column 3,
  // row 5 gives 0x35. The second byte is the type inserted last in this mode.
  context.record = {uint8_t((column & 0x0F) << 4 | (row & 0x0F)), ws.editor.insertType[kind]};
  // A room-transfer enemy takes a third byte, which starts at zero.
  if (kind == ENEMY_LIST && (row & 0x0F) == ENEMY_ROW_ROOM_TRANSFER) context.record.push_back(0x00);
  auto operation = [](Workspace& w, void* c) {
    auto* insert = static_cast<Context*>(c);
    return InsertObject(w, CurrentKind(w), CURRENT_ROOM, insert->page, insert->record);
  };
  RoomEditOutcome outcome = Run(ws, texts::UNDO_INSERT_OBJECT, operation, &context, ws.editor.selected);
  // Holding keeps the undo step open, so the edit dialog's changes join the same step.
  if (outcome.done) ws.undo.holding = true;
  return outcome;
}

void FinishInsertedObject(Workspace& ws, bool kept) {
  ws.undo.holding = false;
  if (!kept) {
    // A cancelled dialog takes the whole step back. The selection is then clamped to the list as
    // it is afterwards, just as FollowChange does.
    CancelUndoStep(ws);
    ws.editor.marked.clear();
    int32_t count = int32_t(ObjectCount(ws));
    SelectObject(ws, std::clamp(ws.editor.selected, 0, std::max(count - 1, 0)), true);
    SyncCursorToSelection(ws);
    Notify(ws.views.fillListFully);
    Notify(ws.views.redrawView);
    Notify(ws.views.updateStatusLocation);
    return;
  }
  std::vector<ListItem> items;
  DecodeList(ws, CurrentKind(ws), CurrentRoom(ws), items);
  if (ws.editor.selected >= 0 && size_t(ws.editor.selected) < items.size()) {
    // The type is taken from the object now selected, after any change the dialog made to it, and
    // becomes the next insert's type.
    ws.editor.insertType[CurrentKind(ws)] = items[size_t(ws.editor.selected)].bytes[1];
  }
}

RoomEditOutcome InsertPageAt(Workspace& ws, uint32_t page) {
  auto operation = [](Workspace& w, void* c) { return InsertPage(w, CURRENT_ROOM, *static_cast<uint32_t*>(c)); };
  return Run(ws, texts::UNDO_INSERT_PAGE, operation, &page, ws.editor.selected);
}

RoomEditOutcome RemovePageAt(Workspace& ws, uint32_t page, bool confirmed) {
  struct Context {
    uint32_t page;
    bool confirmed;
  } context{page, confirmed};
  auto operation = [](Workspace& w, void* c) {
    auto* remove = static_cast<Context*>(c);
    return RemovePage(w, CURRENT_ROOM, remove->page, remove->confirmed);
  };
  return Run(ws, texts::UNDO_REMOVE_PAGE, operation, &context, ws.editor.selected);
}

std::string FreeSpaceText(const Workspace& ws, int room) {
  FreeSpace space = FreeSpaceOf(ws, room);
  // Free bytes of the region, then the record bytes of each list, each against LIST_RECORD_LIMIT.
  return Format(texts::FREE_SPACE_STATUS, space.regionFree, space.terrainBytes, LIST_RECORD_LIMIT, space.enemyBytes,
                LIST_RECORD_LIMIT);
}

}  // namespace bw

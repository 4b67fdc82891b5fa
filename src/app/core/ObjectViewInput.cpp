/*
 * Turns mouse actions on the object view into changes to the editor state. A click looks up the
 * current mode's objects at a cell through FindRecordAtPage and lists them through
 * ListRecordsAtPosition only when several share the cell. A drag is replayed as single-cell
 * KeyEdit moves, and the popup's enabling is read from the workspace.
 */
#include "app/core/ObjectViewInput.h"

#include <cstdlib>
#include <utility>

#include "rom/KeyEdit.h"
#include "rom/ObjectDescriptions.h"
#include "rom/ObjectLookup.h"
#include "rom/Selection.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

ListKind ModeList(const Workspace& ws) {
  return ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
}

// The cell one step from `from`: horizontally (`dx` -1 or +1, across page edges) or vertically.
ViewCell StepCell(const ViewCell& from, int32_t dx, int32_t dy) {
  // Page and column fold into one absolute column, so horizontal steps cross page edges: page 2,
  // column 15 plus 1 is page 3, column 0, and page 0, column 0 minus 1 gives page -1, column 15.
  int32_t absolute = from.page * VIEW_COLUMNS + from.column + dx;
  ViewCell next = from;
  next.page = absolute >= 0 ? absolute / VIEW_COLUMNS : -1;
  next.column = absolute >= 0 ? absolute % VIEW_COLUMNS : VIEW_COLUMNS - 1;
  next.row += dy;
  return next;
}

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

}  // namespace

bool DragSelectedObject(Workspace& ws, ViewCell& dragCell, const ViewCell& target) {
  // Each step would redraw both windows; they are told once, after the last.
  EditorViews views = ws.views;
  ws.views.refillList = nullptr;
  ws.views.redrawView = nullptr;
  bool moved = false;
  for (;;) {
    // The distance counts absolute columns, so a target across a page edge is near: from page 1,
    // column 14 to page 2, column 1 gives dx = 3.
    const int32_t dx = (target.page * VIEW_COLUMNS + target.column) - (dragCell.page * VIEW_COLUMNS + dragCell.column);
    const int32_t dy = target.row - dragCell.row;
    if (dx == 0 && dy == 0) break;
    ViewCell horizontal = StepCell(dragCell, Sign(dx), 0), vertical = StepCell(dragCell, 0, Sign(dy));
    ViewCell tries[2] = {horizontal, vertical};
    // The longer axis goes first, and horizontal goes first on a tie. Each accepted step shortens
    // one axis by one, so the loop ends at the target or when KeyEdit refuses both ways.
    if (std::abs(dy) > std::abs(dx)) std::swap(tries[0], tries[1]);
    bool stepped = false;
    for (const ViewCell& next : tries) {
      if (next == dragCell) continue;  // no distance left on this axis
      const uint32_t command = DragStepCommand(dragCell, next);
      if (command != 0 && KeyEdit(ws, command)) {
        dragCell = next;
        stepped = moved = true;
        break;
      }
    }
    if (!stepped) break;
  }
  ws.views.refillList = views.refillList;
  ws.views.redrawView = views.redrawView;
  if (moved) {
    Notify(ws.views.refillList);
    Notify(ws.views.redrawView);
  }
  return moved;
}

ClickedObjects FindClickedObjects(const Workspace& ws, const ViewCell& cell) {
  ClickedObjects clicked;
  const ListKind kind = ModeList(ws);
  ObjectQuery query{QUERY_BY_POSITION, uint32_t(cell.column), uint32_t(cell.row)};
  clicked.found = FindRecordAtPage(ws, kind, CURRENT_ROOM, &query, cell.page, false);
  // Choices are built only for several matches; one match or none returns found alone.
  if (clicked.found != SEVERAL_OBJECTS) return clicked;
  clicked.firstMatch = int32_t(query.firstMatch);
  for (const PositionMatch& match :
       ListRecordsAtPosition(ws, kind, CURRENT_ROOM, cell.page, uint32_t(cell.column), uint32_t(cell.row))) {
    std::string text =
        kind == ENEMY_LIST ? DescribeBadguysCommand(match.record.data()) : DescribeMapCommand(match.record.data());
    clicked.choices.push_back({match.index, std::move(text), match.index == ws.editor.selected});
  }
  return clicked;
}

void SelectClickedObject(Workspace& ws, const ViewCell& cell, int32_t index) {
  SelectObject(ws, index, true);
  // The cursor is set after SelectObject, so the clicked cell is what the editor keeps, whatever
  // SelectObject left in these fields.
  ws.editor.shownPage = uint32_t(cell.page);
  ws.editor.cursorColumn = cell.column;
  ws.editor.cursorRow = cell.row;
}

bool RoomHasObjects(const Workspace& ws) {
  // A record found at index 0 means the list is not empty; without a loaded ROM the lookup is
  // skipped.
  return ws.rom.loaded && FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, 0) >= 0;
}

ViewPopupInputs ViewPopupInputsFor(const Workspace& ws, const ViewCell& cell) {
  return {ws.rom.loaded, cell.row, RoomHasObjects(ws)};
}

}  // namespace bw

#include "app/core/ObjectViewInput.h"

#include "rom/ObjectDescriptions.h"
#include "rom/ObjectLookup.h"
#include "rom/Selection.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

ListKind ModeList(const Workspace& ws) {
  return ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
}

}  // namespace

ClickedObjects FindClickedObjects(const Workspace& ws, const ViewCell& cell) {
  ClickedObjects clicked;
  const ListKind kind = ModeList(ws);
  ObjectQuery query{QUERY_BY_POSITION, uint32_t(cell.column), uint32_t(cell.row)};
  clicked.found = FindRecordAtPage(ws, kind, CURRENT_ROOM, &query, cell.page, false);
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
  ws.editor.shownPage = uint32_t(cell.page);
  ws.editor.cursorColumn = cell.column;
  ws.editor.cursorRow = cell.row;
}

bool RoomHasObjects(const Workspace& ws) {
  return ws.rom.loaded && FindRecordByIndex(ws, ModeList(ws), CURRENT_ROOM, 0) >= 0;
}

ViewPopupInputs ViewPopupInputsFor(const Workspace& ws, const ViewCell& cell) {
  return {ws.rom.loaded, cell.row, RoomHasObjects(ws)};
}

}  // namespace bw

#pragma once
// What the object view's mouse does to the editor state: selecting by a click (with the choice
// between several objects on one cell) and the popup menu's enabling.

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/Commands.h"
#include "app/core/ObjectViewGeometry.h"

namespace bw {

struct Workspace;

/// One object offered when a click finds several on its cell.
struct SelectionChoice {
  int32_t index = 0;     // in the current mode's list
  std::string text;      // its description
  bool checked = false;  // the selected object
};

/// What a click on a cell finds among the current mode's objects of the cell's page.
struct ClickedObjects {
  int32_t found = -1;                    // the index of the one object, -1 for none, -2 for several
  int32_t firstMatch = -1;               // with several: the first in list order
  std::vector<SelectionChoice> choices;  // with several: every match in list order
};

/// The objects at `cell` (enemies where the view shows them).
ClickedObjects FindClickedObjects(const Workspace& ws, const ViewCell& cell);

/// A clicked object becomes the selected one (armed: the next keyboard edit takes a new undo
/// snapshot), and the cursor goes to the clicked cell.
void SelectClickedObject(Workspace& ws, const ViewCell& cell, int32_t index);

/// A drag step: moves the selected object from the drag's cell toward `target` one key move at a
/// time, so every step obeys the rules of a key move, however far the pointer went since the
/// last step (fast, diagonal and page-crossing drags). The longer way goes first; a refused step
/// tries the other way; the walk ends at `target` or where neither way is allowed. `dragCell`
/// follows every step made, and the views are told once at the end. All steps of a drag share
/// the undo snapshot its click armed. Returns whether the object moved.
bool DragSelectedObject(Workspace& ws, ViewCell& dragCell, const ViewCell& target);

/// Whether the current room has an object of the current edit mode.
bool RoomHasObjects(const Workspace& ws);

/// MAPVIEW_POPUP's enabling for a right-click on `cell`.
ViewPopupInputs ViewPopupInputsFor(const Workspace& ws, const ViewCell& cell);

}  // namespace bw

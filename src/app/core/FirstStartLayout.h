#pragma once
// Where the windows go on a first start (no stored placements): the frame takes most of the
// screen; in its MDI area the object view is on top at the left, as many whole pages wide as
// fit beside a right-hand column, with the overview strip above it; the emulator and, below it,
// the object list fill that column, so that no child covers the view (in an area too narrow
// for a page beside the column, they go below the view).

#include <cstdint>

#include "app/core/ObjectViewGeometry.h"

namespace bw {

/// Nine tenths of the available screen area, centred on it.
ViewRect FirstStartFrame(const ViewRect& available);

/// The sizes the arrangement works with: the outer size of the emulator's window, the border
/// and title a child's frame adds to its client area, the zoom and the view's scroll bar.
struct FirstStartInputs {
  int32_t areaWidth = 0;
  int32_t areaHeight = 0;
  int32_t emulatorWidth = 0;
  int32_t emulatorHeight = 0;
  int32_t decorationWidth = 0;
  int32_t decorationHeight = 0;
  int32_t zoom = 1;
  int32_t scrollBar = 0;
  bool overview = true;
};

struct FirstStartPlaces {
  ViewRect overview;  // outer rectangles in the MDI area
  ViewRect view;
  ViewRect emulator;
  ViewRect list;
  int32_t pages = 1;  // whole pages the view shows
};

FirstStartPlaces ArrangeFirstStartWindows(const FirstStartInputs& in);

/// Whether two rectangles share any point.
bool Overlaps(const ViewRect& a, const ViewRect& b);

}  // namespace bw

#include "app/core/FirstStartLayout.h"

#include <algorithm>

#include "app/core/ObjectViewGeometry.h"
#include "app/core/RoomOverview.h"

namespace bw {

namespace {

constexpr int32_t MIN_LIST_HEIGHT = 120;

}  // namespace

ViewRect FirstStartFrame(const ViewRect& available) {
  const int32_t width = available.width * 9 / 10, height = available.height * 9 / 10;
  return {available.left + (available.width - width) / 2, available.top + (available.height - height) / 2, width, height};
}

FirstStartPlaces ArrangeFirstStartWindows(const FirstStartInputs& in) {
  FirstStartPlaces places;
  auto outerWidth = [&](int32_t pages) {
    return ClientWidthForPages(pages, in.zoom) + in.decorationWidth;
  };
  // The right column: the emulator at its own size, the object list below it to the bottom.
  int32_t columnX = std::max(0, in.areaWidth - in.emulatorWidth);
  // Too narrow for even one page beside it: the column's windows go below the view instead.
  const bool beside = outerWidth(1) <= columnX;
  if (!beside) columnX = std::max(in.areaWidth, outerWidth(1));
  // The left column: the overview strip, then the view with as many whole pages as fit.
  int32_t top = 0;
  if (in.overview) {
    places.overview = {0, 0, columnX, OVERVIEW_HEIGHT + in.decorationHeight};
    top = places.overview.height;
  }
  while (outerWidth(places.pages + 1) <= columnX) ++places.pages;
  places.view = {0, top, outerWidth(places.pages), ViewClientHeight(in.zoom) + in.scrollBar + in.decorationHeight};
  if (beside) {
    places.emulator = {columnX, 0, in.emulatorWidth, in.emulatorHeight};
    places.list = {columnX, in.emulatorHeight, in.emulatorWidth,
                   std::max(in.areaHeight - in.emulatorHeight, MIN_LIST_HEIGHT)};
  } else {
    const int32_t below = places.view.top + places.view.height;
    places.emulator = {0, below, in.emulatorWidth, in.emulatorHeight};
    places.list = {in.emulatorWidth, below, std::max(in.areaWidth - in.emulatorWidth, MIN_LIST_HEIGHT),
                   std::max(in.areaHeight - below, MIN_LIST_HEIGHT)};
  }
  return places;
}

bool Overlaps(const ViewRect& a, const ViewRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace bw

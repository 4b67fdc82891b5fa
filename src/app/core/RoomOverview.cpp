/*
 * Keeps a reduced strip of all pages of the current room in step with the picture cache. The pages
 * are first brought up to date in the cache, and only those whose cache stamp changed since the
 * last refresh are reduced into the strip again.
 */
#include "app/core/RoomOverview.h"

#include <algorithm>

#include "app/core/RoomMap.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

void ReducePage(RoomOverview& overview, int32_t page, const uint32_t* pixels, uint32_t blank) {
  ViewPicture& strip = overview.strip;
  for (int32_t y = 0; y < OVERVIEW_HEIGHT; ++y) {
    uint32_t* target = strip.pixels.data() + size_t(y) * size_t(strip.width) + size_t(page) * OVERVIEW_PAGE_WIDTH;
    const uint32_t* source = pixels ? pixels + size_t(y) * OVERVIEW_SCALE * ROOM_PICTURE_WIDTH : nullptr;
    // Nearest-neighbour reduction that keeps every OVERVIEW_SCALE-th pixel of every
    // OVERVIEW_SCALE-th row; a page the cache lacks is filled with blank.
    for (int32_t x = 0; x < OVERVIEW_PAGE_WIDTH; ++x) target[x] = source ? source[x * OVERVIEW_SCALE] : blank;
  }
}

}  // namespace

uint32_t RefreshRoomOverview(RoomOverview& overview, RoomPictureCache& cache, const Workspace& ws,
                             const PageRenderer& render, uint32_t blank) {
  if (!ws.rom.loaded) return 0;
  const int32_t pages = int32_t(RoomPageCount(ws, CURRENT_ROOM));
  const uint32_t rendered = cache.Update(ws, 0, uint32_t(pages - 1), render);
  // A new page count rebuilds the strip in blank and zeroes every stamp, so each page is reduced
  // again.
  if (pages != overview.pages) {
    overview.pages = pages;
    overview.strip.width = pages * OVERVIEW_PAGE_WIDTH;
    overview.strip.height = OVERVIEW_HEIGHT;
    overview.strip.pixels.assign(size_t(overview.strip.width) * OVERVIEW_HEIGHT, blank);
    overview.stamps.assign(size_t(pages), 0);
  }
  for (int32_t page = 0; page < pages; ++page) {
    const uint64_t stamp = cache.Stamp(uint32_t(page));
    // A stamp of 0 never counts as unchanged, so such a page is reduced again on every refresh.
    if (stamp != 0 && stamp == overview.stamps[size_t(page)]) continue;
    ReducePage(overview, page, cache.Page(uint32_t(page)), blank);
    overview.stamps[size_t(page)] = stamp;
  }
  // The count the cache reports for this update.
  return rendered;
}

int32_t OverviewFirstPageFor(int32_t page, int32_t pagesShown) {
  // Puts the page in the middle of the shown pages, but never starts before page 0, and a count
  // below 1 counts as 1: page 10 with 5 shown starts at 8, and page 1 starts at 0.
  return std::max(0, page - std::max(pagesShown, 1) / 2);
}

}  // namespace bw

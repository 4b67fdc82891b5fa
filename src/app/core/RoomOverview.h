#pragma once
// The overview: every page of the current room side by side at a quarter of its size, taken
// from the room picture cache, so that after an edit only the pages the edit changed are drawn
// and reduced again.

#include <cstdint>
#include <vector>

#include "app/core/ObjectViewSurface.h"
#include "app/core/RoomPictureCache.h"

namespace bw {

struct Workspace;

/// Each page of the strip is 256 / 4 x 224 / 4 pixels.
constexpr int32_t OVERVIEW_SCALE = 4;
constexpr int32_t OVERVIEW_PAGE_WIDTH = int32_t(ROOM_PICTURE_WIDTH) / OVERVIEW_SCALE;
constexpr int32_t OVERVIEW_HEIGHT = int32_t(ROOM_PICTURE_HEIGHT) / OVERVIEW_SCALE;

struct RoomOverview {
  ViewPicture strip;  // pages x OVERVIEW_PAGE_WIDTH wide, OVERVIEW_HEIGHT tall
  int32_t pages = 0;
  std::vector<uint64_t> stamps;  // the cache stamp each page was reduced from
};

/// Brings the overview up to date with the room's pages (RoomPageCount): the cache renders what
/// changed, and the pages whose pictures changed are reduced into the strip (each strip pixel
/// is the top-left pixel of its 4 x 4 block; pages the renderer cannot draw are `blank`).
/// Returns the number of pages rendered.
uint32_t RefreshRoomOverview(RoomOverview& overview, RoomPictureCache& cache, const Workspace& ws,
                             const PageRenderer& render, uint32_t blank);

/// The first page that puts `page` in the middle of `pagesShown` pages.
int32_t OverviewFirstPageFor(int32_t page, int32_t pagesShown);

}  // namespace bw

#pragma once
// The pictures of the current room's pages, kept between refreshes. Each page's picture is
// stored with a key made of everything its rendering reads: the image outside the room's own
// lists (program, CHR, the other rooms), the world, area and room number, the renderer's start
// parameters for the page (the header, the scenery and background in force, the objects carried
// in from earlier pages), the terrain of the page and the sprites of the page and its
// neighbours. An edit thus re-renders just the pages whose key it changes: the object's page,
// the pages an object reaches into and the neighbours its sprites can touch.

#include <cstdint>
#include <functional>
#include <vector>

#include "emu/RoomRenderer.h"

namespace bw {

struct Workspace;

/// One page's picture: ROOM_PICTURE_WIDTH x ROOM_PICTURE_HEIGHT pixels as 0xFFRRGGBB, top row
/// first.
using PagePixels = std::vector<uint32_t>;

/// Draws one page of the current room into `pixels` (sized already); false when it cannot.
using PageRenderer = std::function<bool(uint32_t page, PagePixels& pixels)>;

/// The renderer of the views: the game's program on `machine`, with sprites. The machine's
/// screen is left as the rendering made it.
PageRenderer MachinePageRenderer(NesMachine& machine, const Workspace& ws);

/// The part of the key every page shares; computed once per refresh.
uint64_t RoomImageKey(const Workspace& ws);
/// The key of one page of the current room, given the shared part.
uint64_t RoomPageKey(const Workspace& ws, uint64_t imageKey, uint32_t page);

class RoomPictureCache {
 public:
  /// Makes pages first ... last current: a page whose key changed (or that was never drawn) is
  /// rendered, the others are kept. Returns the number of pages rendered.
  uint32_t Update(const Workspace& ws, uint32_t first, uint32_t last, const PageRenderer& render);
  /// The picture of `page` as of the last update that covered it; null when it has none (never
  /// updated, or the renderer could not draw it).
  const uint32_t* Page(uint32_t page) const;
  /// Every page is rendered anew at its next update (a new image, other colours).
  void Clear();
  /// Pages rendered since the cache was made; for tests and benchmarks.
  uint64_t RenderCount() const { return mRenders; }
  /// A number that changes each time `page` is rendered (0: never), so that a user of the
  /// pictures can tell which of them changed.
  uint64_t Stamp(uint32_t page) const { return page < mPages.size() && mPages[page].valid ? mPages[page].stamp : 0; }

 private:
  struct Entry {
    uint64_t key = 0;
    bool valid = false;  // key and pixels belong together
    bool drawn = false;  // the renderer drew the page
    uint64_t stamp = 0;
    PagePixels pixels;
  };
  std::vector<Entry> mPages;  // by page number
  uint64_t mRenders = 0;
};

}  // namespace bw

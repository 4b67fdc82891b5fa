#pragma once
// The object view's picture ("surface"): the visible pages of the current room as the game draws
// them, with the halfway marker, the object marks, assist images and the grid laid over them.
// It is composed here, without a window system; the window shows it 1:1 at client (21, 19) and
// draws the cursor over it.

#include <cstdint>
#include <vector>

#include "app/core/ObjectViewGeometry.h"
#include "app/core/ObjectViewMarks.h"
#include "app/core/RoomPictureCache.h"
#include "app/core/ShellSettings.h"
#include "emu/NesMachine.h"

namespace bw {

struct Workspace;

/// Pixels as 0xFFRRGGBB, top row first, `width` x 272.
struct ViewSurface {
  int32_t width = 0;
  std::vector<uint32_t> pixels;
};

/// The system colours the view draws with (0xFFRRGGBB).
struct ViewColours {
  uint32_t window = 0xFFFFFFFF;     // the background; also the seam between pages
  uint32_t light3d = 0xFFE3E3E3;    // solid grid lines, and the gaps of the dotted ones
  uint32_t highlight = 0xFF0078D7;  // the dots of the lines at the page seams
};

// The mark colours: a checkerboard of these over the picture.
constexpr uint32_t TERRAIN_MARK_COLOUR = 0xFF007F00;
constexpr uint32_t ENEMY_MARK_COLOUR = 0xFF007F7F;
constexpr uint32_t TERRAIN_CURSOR_COLOUR = 0xFF00FF00;
constexpr uint32_t ENEMY_CURSOR_COLOUR = 0xFF00FFFF;

/// Whether pixel (x, y) of a mark, counted from the surface's (or, for the cursor, the client
/// area's) origin, takes the mark colour: every other pixel, in rows alternating like 0x55 and 0xAA.
inline bool IsCheckerPixel(int32_t x, int32_t y) {
  return ((x + y) & 1) != 0;
}

/// The surface's width for `extraPages`: the pages shown and the one beyond the right edge,
/// whose marks are drawn too.
int32_t SurfaceWidthFor(int32_t extraPages);

/// Makes the surface `width` wide, filled with `colour`.
void ClearSurface(ViewSurface& surface, int32_t width, uint32_t colour);

/// Fills a rectangle (clipped to the surface).
void FillSurfaceRect(ViewSurface& surface, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour);
/// The checkerboard of a mark over the 16 x 16 cell at (x, y); parts off the surface are left out.
void MarkSurfaceCell(ViewSurface& surface, int32_t x, int32_t y, uint32_t colour);
/// Inverts the colours of a rectangle (clipped to the surface).
void InvertSurfaceRect(ViewSurface& surface, int32_t x, int32_t y, int32_t width, int32_t height);
/// Assist image `image` with its top-left corner at (x, y), transparent where the image is.
void DrawAssistImage(ViewSurface& surface, int32_t image, int32_t x, int32_t y);
/// The grid lines after every cell: vertical lines solid, but dotted at the page seams; then
/// horizontal lines solid.
void DrawSurfaceGrid(ViewSurface& surface, bool vertical, bool horizontal, const ViewColours& colours);

/// The halfway marker and the object marks of `overlay` (checkerboards in the colour of its
/// list, the left-half inversion of 5-3 enemies, assist images).
void DrawViewOverlay(ViewSurface& surface, const ViewOverlay& overlay);

/// Everything one refresh needs besides the workspace.
struct ViewRefresh {
  NesMachine* machine = nullptr;  // none: the pages stay blank
  int32_t clientWidth = 0;
  ObjectViewOptions options;
  ViewColours colours;
  /// Where the pages' pictures are kept between refreshes; none: every page is rendered anew.
  RoomPictureCache* cache = nullptr;
};

/// The refresh without the window: the extra pages from the client width and zoom, the
/// cursor's page brought on screen when the selection moved (FollowCursor), every visible page
/// rendered through the game's code or taken from the cache (a page the renderer cannot draw
/// stays blank), the halfway marker, marks with their assist images and tooltip tools, the
/// grid; then the emulator's screen is cleared. Does nothing without an image.
void ComposeObjectView(ViewSurface& surface, ViewOverlay& overlay, ObjectViewState& view, const Workspace& ws,
                       const ViewRefresh& refresh);

/// A picture of any size, 0xFFRRGGBB, top row first.
struct ViewPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

/// The part of the surface a client area `clientWidth` wide shows, each pixel repeated `zoom`
/// times across and down (nearest neighbour, so the picture stays crisp): clientWidth - 21
/// wide (at least 0), and of the 272 zoom rows those from `top` on, at most `rows` of them (the
/// ones the window shows; enlarging only those keeps a zoomed refresh near the cost of 1x).
void ZoomViewSurface(const ViewSurface& surface, int32_t zoom, int32_t clientWidth, int32_t top, int32_t rows,
                     ViewPicture& zoomed);

}  // namespace bw

/*
 * Builds the object view's picture in plain pixel buffers. Each visible page is copied from the
 * picture cache or rendered on the machine and made opaque ARGB, and everything else is painted in
 * the window colour. The overlay collected by CollectViewOverlay is drawn over the pages, then the
 * grid, so grid lines lie on top of marks. The clipped drawing helpers here are also used by the
 * room map. ZoomViewSurface then enlarges only the rows the window shows.
 */
#include "app/core/ObjectViewSurface.h"

#include <algorithm>
#include <array>

#include "app/core/AssistImages.h"
#include "emu/RoomRenderer.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Alpha byte ORed onto the machine's 0xRRGGBB colours to make them 0xFFRRGGBB.
constexpr uint32_t OPAQUE = 0xFF000000;
constexpr int32_t LAST_RENDERABLE_PAGE = 255;  // the game keeps the page in one byte

// No bounds check here: callers keep y between 0 and VIEW_SURFACE_HEIGHT - 1.
uint32_t* Row(ViewSurface& surface, int32_t y) {
  return surface.pixels.data() + size_t(y) * size_t(surface.width);
}

// Copies a cached page picture (columns 0-254) to x.
void BlitPagePixels(ViewSurface& surface, const uint32_t* pixels, int32_t x) {
  // Clipped so that a page near the right edge writes no further than the surface's last column,
  // while the source keeps its ROOM_PICTURE_WIDTH stride.
  const int32_t width = std::min(VIEW_PICTURE_WIDTH, surface.width - x);
  for (int32_t line = 0; line < VIEW_PICTURE_HEIGHT; ++line) {
    std::copy_n(pixels + size_t(line) * ROOM_PICTURE_WIDTH, width, Row(surface, line) + x);
  }
}

// Copies the picture of the machine's last rendering (screen lines 16-239, columns 0-254) to x.
void BlitRoomPicture(ViewSurface& surface, const Screen& screen, int32_t x) {
  // The screen's palette is made opaque once, so each pixel below is a single table lookup.
  std::array<uint32_t, SCREEN_COLOUR_COUNT> argb;
  for (uint32_t i = 0; i < SCREEN_COLOUR_COUNT; ++i) argb[i] = OPAQUE | screen.colours[i];
  const int32_t width = std::min(VIEW_PICTURE_WIDTH, surface.width - x);
  for (int32_t line = 0; line < VIEW_PICTURE_HEIGHT; ++line) {
    // Offset by ROOM_PICTURE_FIRST_LINE, so surface row 0 holds the room picture's first line.
    const uint8_t* source = screen.pixels[ROOM_PICTURE_FIRST_LINE + uint32_t(line)].data();
    uint32_t* target = Row(surface, line) + x;
    for (int32_t column = 0; column < width; ++column) target[column] = argb[source[column]];
  }
}

}  // namespace

int32_t SurfaceWidthFor(int32_t extraPages) {
  // Counts the shown pages (the first plus extraPages) and the one beyond the right edge, with a
  // negative count taken as 0: extraPages 3 gives 5 page widths, and -1 gives 2.
  return VIEW_PAGE_WIDTH * (std::max(extraPages, 0) + 2);
}

void ClearSurface(ViewSurface& surface, int32_t width, uint32_t colour) {
  // A negative width gives an empty surface; assign both resizes the buffer and refills every
  // pixel.
  surface.width = std::max(width, 0);
  surface.pixels.assign(size_t(surface.width) * VIEW_SURFACE_HEIGHT, colour);
}

void FillSurfaceRect(ViewSurface& surface, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
  // Both edges are clipped first, so an empty or fully offscreen span returns before any row is
  // touched.
  const int32_t left = std::max(x, 0), right = std::min(x + width, surface.width);
  if (left >= right) return;
  for (int32_t row = std::max(y, 0); row < std::min(y + height, VIEW_SURFACE_HEIGHT); ++row) {
    std::fill(Row(surface, row) + left, Row(surface, row) + right, colour);
  }
}

void MarkSurfaceCell(ViewSurface& surface, int32_t x, int32_t y, uint32_t colour) {
  for (int32_t row = std::max(y, 0); row < std::min(y + VIEW_CELL, VIEW_SURFACE_HEIGHT); ++row) {
    uint32_t* pixels = Row(surface, row);
    for (int32_t column = std::max(x, 0); column < std::min(x + VIEW_CELL, surface.width); ++column) {
      // The checker follows surface coordinates, not (x, y), so neighbouring marks continue one
      // unbroken pattern.
      if (IsCheckerPixel(column, row)) pixels[column] = colour;
    }
  }
}

void InvertSurfaceRect(ViewSurface& surface, int32_t x, int32_t y, int32_t width, int32_t height) {
  for (int32_t row = std::max(y, 0); row < std::min(y + height, VIEW_SURFACE_HEIGHT); ++row) {
    uint32_t* pixels = Row(surface, row);
    for (int32_t column = std::max(x, 0); column < std::min(x + width, surface.width); ++column) {
      // XOR flips the RGB bits and keeps alpha, so inverting the same rectangle twice restores it.
      pixels[column] ^= 0x00FFFFFF;
    }
  }
}

void DrawAssistImage(ViewSurface& surface, int32_t image, int32_t x, int32_t y) {
  for (int32_t row = std::max(y, 0); row < std::min(y + ASSIST_IMAGE_SIZE, VIEW_SURFACE_HEIGHT); ++row) {
    uint32_t* pixels = Row(surface, row);
    for (int32_t column = std::max(x, 0); column < std::min(x + ASSIST_IMAGE_SIZE, surface.width); ++column) {
      uint32_t pixel = AssistImagePixel(image, column - x, row - y);
      // A zero pixel is transparent and keeps what lies beneath.
      if (pixel) pixels[column] = pixel;
    }
  }
}

void DrawSurfaceGrid(ViewSurface& surface, bool vertical, bool horizontal, const ViewColours& colours) {
  if (vertical) {
    // Lines sit on the last column of each cell: x = VIEW_CELL - 1, 2 * VIEW_CELL - 1, and so on.
    for (int32_t x = VIEW_CELL - 1; x < surface.width; x += VIEW_CELL) {
      // The last column of a page is a seam: there even rows take the highlight and odd rows
      // light3d, which makes the line dotted.
      const bool seam = (x + 1) % VIEW_PAGE_WIDTH == 0;
      for (int32_t y = 0; y < VIEW_SURFACE_HEIGHT; ++y) {
        Row(surface, y)[x] = seam && (y & 1) == 0 ? colours.highlight : colours.light3d;
      }
    }
  }
  if (horizontal) {
    for (int32_t y = VIEW_CELL - 1; y < VIEW_SURFACE_HEIGHT; y += VIEW_CELL) {
      // Drawn after the vertical lines, so every crossing, seam dots included, ends up light3d.
      std::fill_n(Row(surface, y), surface.width, colours.light3d);
    }
  }
}

void DrawViewOverlay(ViewSurface& surface, const ViewOverlay& overlay) {
  // Drawn before the marks, so a mark on a top-row cell covers the marker.
  if (overlay.halfwayX >= 0) DrawAssistImage(surface, HALFWAY_MARKER_IMAGE, overlay.halfwayX, 0);
  const uint32_t markColour = overlay.kind == ENEMY_LIST ? ENEMY_MARK_COLOUR : TERRAIN_MARK_COLOUR;
  for (const ViewMark& mark : overlay.marks) {
    // The inversion comes before the checker, so checker pixels keep the mark colour and only the
    // others show inverted; the assist image is drawn on top of both.
    if (mark.invertLeftHalf) InvertSurfaceRect(surface, mark.x, mark.y, VIEW_CELL / 2, VIEW_CELL);
    MarkSurfaceCell(surface, mark.x, mark.y, markColour);
    // Here dx and dy are surface coordinates, not offsets from the cell.
    if (mark.assist.image >= 0) DrawAssistImage(surface, mark.assist.image, mark.assist.dx, mark.assist.dy);
  }
}

void ComposeObjectView(ViewSurface& surface, ViewOverlay& overlay, ObjectViewState& view, const Workspace& ws,
                       const ViewRefresh& refresh) {
  // Without a loaded image, the surface, overlay and view are left untouched.
  if (!ws.rom.loaded) return;
  view.zoom = ClampZoom(view.zoom);
  // Recomputed on every refresh from the clamped zoom, so a resize or a zoom change alters the
  // surface width below.
  view.extraPages = ExtraPagesForWidth(refresh.clientWidth, view.zoom);
  FollowCursor(view, ws.editor);
  const uint32_t window = refresh.colours.window;
  const int32_t width = SurfaceWidthFor(view.extraPages);
  // Cleared only when the width changes; otherwise the old pixels stay, and the loop below
  // repaints every page column of the surface, so nothing stale remains.
  if (surface.width != width) ClearSurface(surface, width, window);
  // The cache is asked only for the shown pages, and only when the first of them is within the
  // one-byte range; otherwise no page is taken from the cache.
  if (refresh.cache && refresh.machine && view.firstPage >= 0 && view.firstPage <= LAST_RENDERABLE_PAGE) {
    refresh.cache->Update(ws, uint32_t(view.firstPage), uint32_t(view.firstPage + view.extraPages),
                          MachinePageRenderer(*refresh.machine, ws));
  }

  // Each page's picture, or the window colour where there is none; the seam column and the rows
  // below the picture are the window colour, and so is the page beyond the right edge.
  for (int32_t k = 0; k <= view.extraPages + 1; ++k) {
    const int32_t page = view.firstPage + k, x = VIEW_PAGE_WIDTH * k;
    // The page beyond the right edge (k = extraPages + 1) is never rendered, only painted blank.
    const bool renderable = k <= view.extraPages && refresh.machine && page >= 0 && page <= LAST_RENDERABLE_PAGE;
    const uint32_t* cached = renderable && refresh.cache ? refresh.cache->Page(uint32_t(page)) : nullptr;
    // With a cache, a page the cache lacks stays blank; a page is rendered on the machine only
    // when there is no cache, and a failed render also leaves it blank.
    if (cached || (renderable && !refresh.cache && RenderRoom(*refresh.machine, ws, CURRENT_ROOM, uint32_t(page)))) {
      if (cached)
        BlitPagePixels(surface, cached, x);
      else
        BlitRoomPicture(surface, refresh.machine->screen, x);
      // The seam columns to the right of the picture and the rows below it get the window colour,
      // since a reused surface still holds last refresh's marks and grid there.
      FillSurfaceRect(surface, x + VIEW_PICTURE_WIDTH, 0, VIEW_PAGE_WIDTH - VIEW_PICTURE_WIDTH, VIEW_PICTURE_HEIGHT,
                      window);
      FillSurfaceRect(surface, x, VIEW_PICTURE_HEIGHT, VIEW_PAGE_WIDTH, VIEW_SURFACE_HEIGHT - VIEW_PICTURE_HEIGHT,
                      window);
    } else {
      FillSurfaceRect(surface, x, 0, VIEW_PAGE_WIDTH, VIEW_SURFACE_HEIGHT, window);
    }
  }

  // Collected after FollowCursor has settled firstPage, so the marks and tools match the pages
  // just drawn.
  CollectViewOverlay(ws, view, refresh.options.hideAssistImages, overlay);
  DrawViewOverlay(surface, overlay);
  DrawSurfaceGrid(surface, refresh.options.verticalGrid, refresh.options.horizontalGrid, refresh.colours);
  if (refresh.machine) ClearScreen(refresh.machine->screen);
}

void ZoomViewSurface(const ViewSurface& surface, int32_t zoom, int32_t clientWidth, int32_t top, int32_t rows,
                     ViewPicture& zoomed) {
  zoom = ClampZoom(zoom);
  top = std::clamp(top, 0, VIEW_SURFACE_HEIGHT * zoom);
  zoomed.width = std::max(0, clientWidth - VIEW_ROW_RULER_WIDTH);
  // Limited to the rows left below top, so no row past the surface's last one is read.
  zoomed.height = std::clamp(rows, 0, VIEW_SURFACE_HEIGHT * zoom - top);
  zoomed.pixels.resize(size_t(zoomed.width) * size_t(zoomed.height));
  // Nothing is drawn when either side is 0 or the surface is empty.
  if (zoomed.width == 0 || zoomed.height == 0 || surface.pixels.empty()) return;
  // The number of source columns needed to cover the width, rounded up: zoom 3 and width 100 take
  // 34, and the clip below cuts the last one to a single pixel.
  const int32_t sourceColumns = std::min(surface.width, (zoomed.width + zoom - 1) / zoom);
  const size_t rowLength = size_t(zoomed.width);
  // Each surface row is widened once, then copied to the rows below it that repeat it.
  for (int32_t y = 0; y < zoomed.height;) {
    const int32_t sourceRow = (top + y) / zoom;
    // Zoomed row top + y comes from source row (top + y) / zoom, which repeats for the rest of its
    // band: zoom 3 and top 7 give source row 2 for 2 rows (7 and 8), then row 3 for 3 rows.
    const int32_t repeats = std::min(zoom - (top + y) % zoom, zoomed.height - y);
    uint32_t* target = zoomed.pixels.data() + size_t(y) * rowLength;
    const uint32_t* source = surface.pixels.data() + size_t(sourceRow) * size_t(surface.width);
    for (int32_t x = 0; x < sourceColumns; ++x) {
      const int32_t left = x * zoom;
      std::fill_n(target + left, std::min(zoom, zoomed.width - left), source[x]);
    }
    if (sourceColumns * zoom < zoomed.width) {
      // Past the surface's right edge the row is opaque white.
      std::fill(target + sourceColumns * zoom, target + rowLength, 0xFFFFFFFFu);
    }
    // Each widened row is copied for its repeats instead of being widened again.
    for (int32_t copy = 1; copy < repeats; ++copy) std::copy_n(target, rowLength, target + size_t(copy) * rowLength);
    y += repeats;
  }
}

}  // namespace bw

// The object view zoomed and scrolled: client points at every zoom, the sizes that show whole
// pages, the enlarged picture, and scrolling that the cursor only undoes when the selection moves.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/ObjectViewGeometry.h"
#include "app/core/ObjectViewSurface.h"
#include "rom/EditorState.h"

namespace bw {
namespace {

TEST(ObjectViewZoom, PointsBecomeCellsAtEveryZoom) {
  struct Case {
    int32_t zoom, scrollY;
    int32_t x, y;
    bool isCell;
    ViewCell cell;
  };
  // Cell (column, row) of page k starts at client x = 21 + zoom (256 k + 16 column) and
  // y = 19 + zoom 16 (row + 1) - scrollY.
  const Case cases[] = {
      {1, 0, 22, 35, true, {0, 0, 0}},
      {3, 0, 21 + 3 * 16 * 5, 19 + 3 * 16 * 4, true, {5, 3, 0}},
      {3, 0, 21 + 3 * 16 * 5 - 1, 19 + 3 * 16 * 4, true, {4, 3, 0}},  // one pixel left: the cell before
      {3, 0, 21 + 3 * 16 * 5, 19 + 3 * 16 * 4 - 1, true, {5, 2, 0}},  // one pixel up
      {3, 0, 21 + 3 * 256 + 1, 19 + 3 * 16 + 1, true, {0, 0, 1}},     // the second page
      {3, 0, 100, 19 + 3 * 16 - 1, false, {}},                        // the band of row -1
      {3, 0, 100, 19 + 3 * 272, false, {}},                           // below row 15
      {4, 0, 21 + 4 * 16 * 15 + 63, 19 + 4 * 16 * 16 + 63, true, {15, 15, 0}},
      {2, 100, 21 + 2 * 16 * 7, 19 + 2 * 16 * 6 - 100 + 1, true, {7, 5, 0}},  // scrolled down
      {4, 0, 10, 200, false, {}},                                          // the row ruler
      {4, 0, 200, 10, false, {}},                                          // the column ruler
  };
  for (const Case& c : cases) {
    ObjectViewState view;
    view.zoom = c.zoom;
    view.scrollY = c.scrollY;
    ViewCell cell{-9, -9, -9};
    EXPECT_EQ(PointToCell(view, true, c.x, c.y, cell), c.isCell) << c.zoom << ": " << c.x << "," << c.y;
    if (c.isCell) {
      EXPECT_EQ(cell, c.cell) << c.zoom << ": " << c.x << "," << c.y;
    }
  }
}

TEST(ObjectViewZoom, CursorAndDragMarkerCoverTheZoomedCells) {
  ObjectViewState view;
  view.zoom = 3;
  view.firstPage = 2;
  view.extraPages = 1;
  view.cursorPageOffset = 1;
  EditorState editor;
  editor.cursorColumn = 4;
  editor.cursorRow = 6;
  ViewRect cursor;
  ASSERT_TRUE(CursorClientRect(view, editor, true, cursor));
  EXPECT_EQ(cursor, (ViewRect{21 + 3 * (256 + 64), 19 + 3 * 16 * 7, 48, 48}));
  // The cell under the cursor's centre is the cursor's cell.
  ViewCell cell;
  ASSERT_TRUE(PointToCell(view, true, cursor.left + 24, cursor.top + 24, cell));
  EXPECT_EQ(cell, (ViewCell{4, 6, 3}));

  std::array<ViewRect, 2> marker;
  ASSERT_TRUE(DragMarkerClientRects(view, cell, marker));
  EXPECT_EQ(marker[0], (ViewRect{cursor.left - 48, cursor.top, 3 * 48, 48}));
  EXPECT_EQ(marker[1], (ViewRect{cursor.left, cursor.top - 48, 48, 3 * 48}));
  EXPECT_FALSE(DragMarkerClientRects(view, {0, 0, 1}, marker));  // left of the view

  // Scrolled away from its page, the cursor is not drawn.
  view.cursorPageOffset = -1;
  EXPECT_FALSE(CursorClientRect(view, editor, true, cursor));
}

TEST(ObjectViewZoom, ClientWidthsShowWholePagesAndSnapToThem) {
  for (int32_t zoom = VIEW_ZOOM_MIN; zoom <= VIEW_ZOOM_MAX; ++zoom) {
    for (int32_t pages = 1; pages <= 5; ++pages) {
      const int32_t width = ClientWidthForPages(pages, zoom);
      EXPECT_EQ(ExtraPagesForWidth(width, zoom), pages - 1) << zoom << "x, " << pages;
      // A width a little off snaps back to it; the frame is 4 pixels a side.
      for (int32_t off : {-60, 0, 60}) {
        EXPECT_EQ(SnapViewOuterWidth(width + 8 + off, 4, zoom), width + 8) << zoom << "x, " << pages << ", " << off;
      }
    }
  }
  EXPECT_EQ(ClientWidthForPages(2, 1), 531);  // as before zooming existed
  EXPECT_EQ(ViewClientHeight(1), 291);
  EXPECT_EQ(ViewClientHeight(4), 19 + 4 * 272);
  EXPECT_EQ(MaxViewScrollY(4, 600), 19 + 4 * 272 - 600);
  EXPECT_EQ(MaxViewScrollY(1, 600), 0);
  EXPECT_EQ(ClampZoom(0), 1);
  EXPECT_EQ(ClampZoom(9), 4);
}

TEST(ObjectViewZoom, TheEnlargedPictureRepeatsEachPixel) {
  ViewSurface surface;
  ClearSurface(surface, SurfaceWidthFor(0), 0xFF000000u);
  surface.pixels[size_t(5 * surface.width + 7)] = 0xFF123456u;
  // The whole height, and only the rows from 16 on (the view scrolled down by 16 rows).
  for (int32_t top : {0, 16}) {
    ViewPicture zoomed;
    ZoomViewSurface(surface, 3, 21 + 100, top, 5000, zoomed);
    ASSERT_EQ(zoomed.width, 100);
    ASSERT_EQ(zoomed.height, 3 * 272 - top);
    for (int32_t y = std::max(14, top); y <= 18; ++y) {
      for (int32_t x = 20; x <= 24; ++x) {
        const bool inside = y >= 15 && y < 18 && x >= 21 && x < 24;
        EXPECT_EQ(zoomed.pixels[size_t((y - top) * zoomed.width + x)] == 0xFF123456u, inside)
            << top << ": " << x << "," << y;
      }
    }
  }
  // A window 100 rows tall gets 100 rows.
  ViewPicture part;
  ZoomViewSurface(surface, 4, 21 + 40, 10, 100, part);
  EXPECT_EQ(part.height, 100);
}

TEST(ObjectViewZoom, ScrollingStaysUntilTheSelectionMoves) {
  ObjectViewState view;
  view.extraPages = 1;
  EditorState editor;
  editor.selected = 0;
  editor.shownPage = 0;
  FollowCursor(view, editor);
  EXPECT_EQ(view.firstPage, 0);

  // Scrolled to page 6 of a 10-page room: a refresh with the same selection keeps it there.
  const int32_t maxFirst = MaxFirstPage(view, 10, editor.shownPage);
  EXPECT_EQ(maxFirst, 8);
  ScrollViewTo(view, 6, maxFirst, editor.shownPage);
  FollowCursor(view, editor);
  EXPECT_EQ(view.firstPage, 6);
  EXPECT_EQ(view.cursorPageOffset, -6);
  ScrollViewTo(view, 20, maxFirst, editor.shownPage);
  EXPECT_EQ(view.firstPage, 8);
  ScrollViewTo(view, -3, maxFirst, editor.shownPage);
  EXPECT_EQ(view.firstPage, 0);

  // Another object selected: its page comes on screen.
  ScrollViewTo(view, 6, maxFirst, editor.shownPage);
  editor.selected = 3;
  editor.shownPage = 2;
  FollowCursor(view, editor);
  EXPECT_EQ(view.firstPage, 2);
  EXPECT_EQ(view.cursorPageOffset, 0);
  // The cursor's page beyond the room's objects still counts for the scroll bar.
  EXPECT_EQ(MaxFirstPage(view, 3, 12), 11);
}

}  // namespace
}  // namespace bw

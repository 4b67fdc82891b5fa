// The object view's geometry: client points and cells, the pages on screen, the title, the
// width snapping and the drag steps.

#include <gtest/gtest.h>

#include "app/core/ObjectViewGeometry.h"
#include "rom/EditorState.h"
#include "rom/KeyEdit.h"

namespace bw {
namespace {

// The cases trace where a client point falls at zoom 1. A cell's corner is x = 21 + 16 (16 page
// offset + column), y = 19 + 16 (row + 1), but x = 21 itself still counts as the row ruler.
// Example: firstPage 3, x = 357, y = 243 gives (357 - 21) / 16 = 21, which is page offset 1,
// column 5. So the page is 3 + 1 = 4, and the row is (243 - 35) / 16 = 13.
TEST(ObjectViewGeometry, PointsBecomeCellsOnlyInsideThePicture) {
  struct Case {
    int32_t firstPage;
    bool loaded;
    int32_t x, y;
    bool isCell;
    ViewCell cell;
  };
  const Case cases[] = {
      {0, true, 22, 35, true, {0, 0, 0}},
      {0, true, 36, 50, true, {0, 0, 0}},  // row 0 spans y 35-50
      {0, true, 36, 51, true, {0, 1, 0}},
      {0, true, 21, 40, false, {}},   // x < 22: the row ruler
      {0, true, 5, 100, false, {}},   // on the row ruler
      {0, true, 100, 10, false, {}},  // on the column ruler
      {0, true, 100, 19, false, {}},  // y < 20
      {0, true, 100, 34, false, {}},  // the band of row -1
      {0, true, 100, 290, true, {4, 15, 0}},
      {0, true, 100, 291, false, {}},  // below row 15
      {0, true, 21 + 256, 40, true, {0, 0, 1}},
      {3, true, 21 + 256 + 16 * 5, 35 + 16 * 13, true, {5, 13, 4}},
      {0, false, 36, 50, false, {}},  // no image
  };
  for (const Case& c : cases) {
    ObjectViewState view;
    view.firstPage = c.firstPage;
    // Starting from -9 in every field keeps a cell the call never wrote from matching an expected
    // cell by chance.
    ViewCell cell{-9, -9, -9};
    EXPECT_EQ(PointToCell(view, c.loaded, c.x, c.y, cell), c.isCell) << c.x << "," << c.y;
    if (c.isCell) {
      EXPECT_EQ(cell, c.cell) << c.x << "," << c.y;
    }
  }
}

// With firstPage 3, cell {15, 12, 4} sits one page right of the first shown page. So x = 16 (16 +
// 15) + 21 = 517 and y = 16 (12 + 1) + 19 = 227, and that corner maps back to the same cell. Page
// 2 lies left of firstPage 3, so it has no client point and the call returns false.
TEST(ObjectViewGeometry, CellsGoBackToTheirCornerUnlessLeftOfTheView) {
  ObjectViewState view;
  view.firstPage = 3;
  int32_t x = 0, y = 0;
  ASSERT_TRUE(CellToPoint(view, {15, 12, 4}, x, y));
  EXPECT_EQ(x, 16 * (16 + 15) + 21);
  EXPECT_EQ(y, 16 * 13 + 19);
  ViewCell back;
  ASSERT_TRUE(PointToCell(view, true, x, y, back));
  EXPECT_EQ(back, (ViewCell{15, 12, 4}));
  EXPECT_FALSE(CellToPoint(view, {0, 0, 2}, x, y));
}

// One page needs a client width of 275 and two need 531, which is 256 more per page. The 530 case
// shows that a width one pixel short of two pages still counts as one extra page. The title gives
// the shown page range, or a single page number when there are no extra pages.
TEST(ObjectViewGeometry, TheClientWidthDecidesThePagesAndTheTitle) {
  struct Case {
    int32_t width;
    int32_t extra;
    const char* title;
  };
  const Case cases[] = {
      {275, 0, "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0ﾍﾟｰｼﾞ>"},
      {531, 1, "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-1ﾍﾟｰｼﾞ>"},
      {530, 1, "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-1ﾍﾟｰｼﾞ>"},
      {1043, 3, "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-3ﾍﾟｰｼﾞ>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtraPagesForWidth(c.width), c.extra) << c.width;
    EXPECT_EQ(ObjectViewTitle(0, ExtraPagesForWidth(c.width)), c.title);
  }
  // First page 4 with one extra page gives the range 4-5.
  EXPECT_EQ(ObjectViewTitle(4, 1), "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <4-5ﾍﾟｰｼﾞ>");
  EXPECT_EQ(ClientWidthForPages(2), 531);
  EXPECT_EQ(ClientWidthForPages(1), 275);
}

// With extraPages 1, two pages are on screen. cursorPageOffset ends as the shown page minus the
// new firstPage. Example: page 5 with first 0 moves first to 5 - 1 = 4, leaving offset 1. Page 2
// with first 4 moves first to 2, leaving offset 0.
TEST(ObjectViewGeometry, TheCursorsPageIsKeptOnScreen) {
  struct Case {
    int32_t first;
    uint32_t shownPage;
    int32_t newFirst;
    int32_t offset;
  };
  const Case cases[] = {
      {0, 5, 4, 1},  // right of the view: it becomes the rightmost page
      {0, 1, 0, 1},
      {4, 4, 4, 0},
      {4, 2, 2, 0},  // left of the view: it becomes the first page
  };
  for (const Case& c : cases) {
    ObjectViewState view;
    view.firstPage = c.first;
    view.extraPages = 1;
    KeepCursorPageOnScreen(view, c.shownPage);
    EXPECT_EQ(view.firstPage, c.newFirst) << c.shownPage;
    EXPECT_EQ(view.cursorPageOffset, c.offset) << c.shownPage;
  }
}

// The outer width is the client width plus 4 pixels of frame on each side: 539 = 531 + 8 for two
// pages, 795 = 787 + 8 for three. 600 lies 61 from 539 and 195 from 795, so it snaps to two pages,
// while 700 snaps to three. Anything below one page becomes 283.
TEST(ObjectViewGeometry, TheOuterWidthSnapsToWholePages) {
  struct Case {
    int32_t proposed;
    int32_t frame;
    int32_t snapped;
  };
  const Case cases[] = {
      {539, 4, 539},  // two pages already
      {600, 4, 539},  // nearer to two pages
      {700, 4, 795},  // nearer to three
      {283, 4, 283},  // the smallest: one page
      {280, 4, 283}, {100, 4, 283},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapViewOuterWidth(c.proposed, c.frame), c.snapped) << c.proposed;
}

TEST(ObjectViewGeometry, ResetShowPageAndTheCursorsVisibility) {
  ObjectViewState view;
  EditorState editor;
  view.firstPage = 5;
  view.cursorPageOffset = 1;
  // Nonzero view and cursor values let the test see that the reset clears every one of them.
  view.cursorHiddenCount = -2;
  editor.shownPage = 6;
  editor.cursorColumn = editor.cursorRow = 3;
  ResetObjectView(view, editor);
  EXPECT_EQ(view.firstPage, 0);
  EXPECT_EQ(view.cursorPageOffset, 0);
  EXPECT_EQ(view.cursorHiddenCount, 0);
  EXPECT_EQ(editor.shownPage, 0u);
  EXPECT_EQ(editor.cursorColumn, -1);
  EXPECT_EQ(editor.cursorRow, -1);

  ShowViewPage(view, editor, 7);
  EXPECT_EQ(view.firstPage, 7);
  EXPECT_EQ(editor.shownPage, 7u);

  editor.cursorColumn = 2;
  editor.cursorRow = 4;
  view.cursorPageOffset = 1;
  ViewRect rect;
  // Column 2 and row 4 on page offset 1 give x = 16·2 + 256 + 21 = 309 and y = 16·4 + 35 = 99 for
  // a 16×16 rect.
  ASSERT_TRUE(CursorClientRect(view, editor, true, rect));
  EXPECT_EQ(rect, (ViewRect{16 * 2 + 256 + 21, 16 * 4 + 35, 16, 16}));
  // Two hides leave the count at -2 and the cursor is not drawn. After one show it is drawn again,
  // but never when the image is not loaded.
  HideViewCursor(view);
  HideViewCursor(view);
  EXPECT_EQ(view.cursorHiddenCount, -2);
  EXPECT_FALSE(CursorClientRect(view, editor, true, rect));
  ShowViewCursor(view);
  EXPECT_TRUE(CursorClientRect(view, editor, true, rect));
  EXPECT_FALSE(CursorClientRect(view, editor, false, rect));
}

// For a cell with corner (53, 67), the marker is a plus shape three cells long each way. The
// horizontal bar starts one cell left at x = 37, and the vertical bar starts one cell up at y =
// 51.
TEST(ObjectViewGeometry, TheDragMarkerIsACrossAroundTheCell) {
  auto rects = DragMarkerRects(53, 67);
  EXPECT_EQ(rects[0], (ViewRect{37, 67, 48, 16}));
  EXPECT_EQ(rects[1], (ViewRect{53, 51, 16, 48}));
}

// Only a move of exactly one cell straight across yields a key command. Column 15 of page p to
// column 0 of page p + 1 counts as one step right. A diagonal step, a move of two cells, no move,
// or a jump that skips a page yields 0.
TEST(ObjectViewGeometry, DragsMoveOneCellStraightAcrossPageEdgesButNeverDiagonally) {
  struct Case {
    ViewCell from, to;
    uint32_t command;
  };
  const Case cases[] = {
      {{5, 5, 2}, {5, 6, 2}, KEY_MOVE_DOWN},
      {{5, 5, 2}, {5, 4, 2}, KEY_MOVE_UP},
      {{5, 5, 2}, {6, 5, 2}, KEY_MOVE_RIGHT},
      {{5, 5, 2}, {4, 5, 2}, KEY_MOVE_LEFT},
      {{15, 5, 3}, {0, 5, 4}, KEY_MOVE_RIGHT},  // over the page edge
      {{0, 5, 4}, {15, 5, 3}, KEY_MOVE_LEFT},
      {{5, 5, 2}, {6, 6, 2}, 0},  // diagonal
      {{5, 5, 2}, {4, 4, 2}, 0},
      {{15, 5, 3}, {0, 6, 4}, 0},  // diagonal over the edge
      {{5, 5, 2}, {7, 5, 2}, 0},   // two cells
      {{5, 5, 2}, {5, 5, 2}, 0},   // no step
      {{14, 5, 3}, {0, 5, 4}, 0},
      {{15, 5, 3}, {0, 5, 5}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DragStepCommand(c.from, c.to), c.command) << c.from.page << ":" << c.from.column << "," << c.from.row
                                                        << " -> " << c.to.page << ":" << c.to.column << "," << c.to.row;
  }
}

}  // namespace
}  // namespace bw

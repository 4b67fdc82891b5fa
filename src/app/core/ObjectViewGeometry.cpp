/*
 * Maps between client pixels, the unzoomed view and cells, and keeps ObjectViewState's firstPage,
 * extraPages and cursorPageOffset in step. A click goes through UnzoomClientPoint, then
 * PointToCell; drawing goes through CellToPoint, then ZoomClientRect. Every function here that
 * moves firstPage also recomputes cursorPageOffset as shownPage - firstPage, which
 * CursorClientRect uses to place or hide the cursor.
 */
#include "app/core/ObjectViewGeometry.h"

#include <algorithm>

#include "app/core/Texts.h"
#include "rom/EditorState.h"
#include "rom/Format.h"
#include "rom/KeyEdit.h"

namespace bw {

int32_t ExtraPagesForWidth(int32_t clientWidth, int32_t zoom) {
  // For example, a client width of 533 at zoom 1 gives (533 - 21) / 256 = 2 extra pages; at zoom 2
  // the same width gives 512 / 512 = 1.
  return (clientWidth - VIEW_ROW_RULER_WIDTH) / (VIEW_PAGE_WIDTH * ClampZoom(zoom));
}

int32_t ClampZoom(int32_t zoom) {
  return std::clamp(zoom, VIEW_ZOOM_MIN, VIEW_ZOOM_MAX);
}

namespace {

// Floor division, so that points left of or above the surface stay there.
int32_t FloorDiv(int32_t value, int32_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

void UnzoomClientPoint(const ObjectViewState& view, int32_t& x, int32_t& y) {
  const int32_t zoom = ClampZoom(view.zoom);
  if (x >= VIEW_ROW_RULER_WIDTH) x = VIEW_ROW_RULER_WIDTH + FloorDiv(x - VIEW_ROW_RULER_WIDTH, zoom);
  if (y >= VIEW_COLUMN_RULER_HEIGHT) {
    // scrollY counts zoomed client rows, so it is added before dividing: at zoom 2 with scrollY
    // 10, y = 59 becomes 19 + (40 + 10) / 2 = 44.
    y = VIEW_COLUMN_RULER_HEIGHT + FloorDiv(y - VIEW_COLUMN_RULER_HEIGHT + view.scrollY, zoom);
  }
}

ViewRect ZoomClientRect(const ObjectViewState& view, const ViewRect& rect) {
  const int32_t zoom = ClampZoom(view.zoom);
  // The inverse of UnzoomClientPoint: at zoom 2 with scrollY 10, top 44 becomes 19 + 25 * 2 - 10 =
  // 59.
  return {VIEW_ROW_RULER_WIDTH + (rect.left - VIEW_ROW_RULER_WIDTH) * zoom,
          VIEW_COLUMN_RULER_HEIGHT + (rect.top - VIEW_COLUMN_RULER_HEIGHT) * zoom - view.scrollY, rect.width * zoom,
          rect.height * zoom};
}

int32_t ViewClientHeight(int32_t zoom) {
  return VIEW_COLUMN_RULER_HEIGHT + VIEW_SURFACE_HEIGHT * ClampZoom(zoom);
}

int32_t MaxViewScrollY(int32_t zoom, int32_t clientHeight) {
  return std::max(0, ViewClientHeight(zoom) - clientHeight);
}

int32_t MaxFirstPage(const ObjectViewState& view, int32_t roomPages, uint32_t shownPage) {
  // For example, 5 room pages, the cursor on page 2 and one extra page give a last page of 4 and a
  // largest first page of 3; a negative extraPages counts as 0.
  const int32_t lastPage = std::max(roomPages - 1, int32_t(shownPage));
  return std::max(0, lastPage - std::max(view.extraPages, 0));
}

void ScrollViewTo(ObjectViewState& view, int32_t page, int32_t maxFirstPage, uint32_t shownPage) {
  view.firstPage = std::clamp(page, 0, std::max(maxFirstPage, 0));
  // The offset turns negative when the cursor's page is scrolled off to the left; CursorClientRect
  // then does not place the cursor.
  view.cursorPageOffset = int32_t(shownPage) - view.firstPage;
}

void FollowCursor(ObjectViewState& view, const EditorState& editor) {
  const std::array<int32_t, 5> cursor = {int32_t(editor.editMode), editor.selected, int32_t(editor.shownPage),
                                         editor.cursorColumn, editor.cursorRow};
  // A change in any of the five values counts, edit mode included. When none changed, firstPage
  // stays, so a scroll made with ScrollViewTo survives.
  if (cursor != view.followedCursor) {
    view.followedCursor = cursor;
    KeepCursorPageOnScreen(view, editor.shownPage);
    return;
  }
  view.cursorPageOffset = int32_t(editor.shownPage) - view.firstPage;
}

bool PointToCell(const ObjectViewState& view, bool loaded, int32_t x, int32_t y, ViewCell& cell) {
  UnzoomClientPoint(view, x, y);
  // x = 21 and y = 19 are still refused. For example, with firstPage 3, x = 346 and y = 69 give a
  // column on screen of 325 / 16 = 20, so page 4 and column 4, and row 50 / 16 - 1 = 2.
  if (!loaded || x < VIEW_ROW_RULER_WIDTH + 1 || y < VIEW_COLUMN_RULER_HEIGHT + 1) return false;
  int32_t columnOnScreen = (x - VIEW_ROW_RULER_WIDTH) / VIEW_CELL;
  int32_t row = (y - VIEW_COLUMN_RULER_HEIGHT) / VIEW_CELL - 1;
  if (row < 0 || row > 15) return false;
  cell.page = view.firstPage + columnOnScreen / VIEW_COLUMNS;
  cell.column = columnOnScreen % VIEW_COLUMNS;
  cell.row = row;
  return true;
}

bool CellToPoint(const ObjectViewState& view, const ViewCell& cell, int32_t& x, int32_t& y) {
  if (cell.page < view.firstPage) return false;
  // The inverse of PointToCell: page 4, column 4, row 2 with firstPage 3 gives x = 16 * 20 + 21 =
  // 341 and y = 16 * 3 + 19 = 67.
  x = VIEW_CELL * (VIEW_COLUMNS * (cell.page - view.firstPage) + cell.column) + VIEW_ROW_RULER_WIDTH;
  y = VIEW_CELL * (cell.row + 1) + VIEW_COLUMN_RULER_HEIGHT;
  return true;
}

void KeepCursorPageOnScreen(ObjectViewState& view, uint32_t shownPage) {
  // Pages are compared as the signed numbers the view keeps.
  int32_t page = int32_t(shownPage);
  // With firstPage 3 and one extra page: page 2 makes firstPage 2 with offset 0; page 4 keeps
  // firstPage with offset 1; page 7 makes firstPage 6 with offset 1.
  if (page < view.firstPage) {
    view.firstPage = page;
    view.cursorPageOffset = 0;
  } else if (page <= view.firstPage + view.extraPages) {
    view.cursorPageOffset = page - view.firstPage;
  } else {
    view.cursorPageOffset = view.extraPages;
    view.firstPage = page - view.extraPages;
  }
}

std::string ObjectViewTitle(int32_t firstPage, int32_t extraPages) {
  if (extraPages > 0) {
    return Format(Tr(apptexts::OBJECT_VIEW_TITLE_PAGES), Tr(apptexts::OBJECT_VIEW_TITLE), firstPage, firstPage + extraPages);
  }
  return Format(Tr(apptexts::OBJECT_VIEW_TITLE_PAGE), Tr(apptexts::OBJECT_VIEW_TITLE), firstPage);
}

int32_t ClientWidthForPages(int32_t pages, int32_t zoom) {
  const int32_t pageWidth = VIEW_PAGE_WIDTH * ClampZoom(zoom);
  // For example, 3 pages at zoom 1 give 275 + 0 + 2 * 256 = 787; at zoom 2 the first page adds 256
  // and each further page adds 512. A count below 1 counts as 1.
  return VIEW_CLIENT_WIDTH_BASE + (pageWidth - VIEW_PAGE_WIDTH) + pageWidth * (std::max(pages, 1) - 1);
}

int32_t SnapViewOuterWidth(int32_t proposedOuterWidth, int32_t frameWidth, int32_t zoom) {
  const int32_t pageWidth = VIEW_PAGE_WIDTH * ClampZoom(zoom);
  const int32_t base = ClientWidthForPages(1, zoom);
  // At zoom 1, with a frame of 4, a proposed 800 exceeds 4 + 275 + 1, so pages = (800 - 128) / 256
  // = 2 and the width snaps to 512 + 275 + 8 = 795.
  int32_t pages = proposedOuterWidth <= frameWidth + base + 1 ? 0 : (proposedOuterWidth - pageWidth / 2) / pageWidth;
  // Above the least zoom, this count replaces the one before: frame 4, proposed 1200 and zoom 2
  // give (1200 - 8 - 531 + 256) / 512 = 1 and a width of 512 + 531 + 8 = 1051.
  if (zoom > VIEW_ZOOM_MIN) pages = std::max(0, (proposedOuterWidth - 2 * frameWidth - base + pageWidth / 2) / pageWidth);
  return pageWidth * std::max(pages, 0) + base + 2 * frameWidth;
}

void ResetObjectView(ObjectViewState& view, EditorState& editor) {
  view.firstPage = 0;
  view.cursorPageOffset = 0;
  view.cursorHiddenCount = 0;
  editor.shownPage = 0;
  editor.cursorColumn = -1;
  editor.cursorRow = -1;
}

void ShowViewPage(ObjectViewState& view, EditorState& editor, uint32_t page) {
  view.firstPage = int32_t(page);
  editor.shownPage = page;
  view.cursorPageOffset = 0;
}

void HideViewCursor(ObjectViewState& view) {
  // Hides nest: each call lowers the count, and a single ShowViewCursor sets it back to 0 however
  // many hides came before.
  view.cursorHiddenCount--;
}

void ShowViewCursor(ObjectViewState& view) {
  view.cursorHiddenCount = 0;
}

bool CursorClientRect(const ObjectViewState& view, const EditorState& editor, bool loaded, ViewRect& rect) {
  if (!loaded || view.cursorHiddenCount < 0) return false;
  // Scrolled away from the cursor's page: the cursor is off screen.
  if (view.cursorPageOffset < 0 || view.cursorPageOffset > view.extraPages + 1) return false;
  rect = ZoomClientRect(
      view, {VIEW_CELL * editor.cursorColumn + VIEW_PAGE_WIDTH * view.cursorPageOffset + VIEW_ROW_RULER_WIDTH,
             VIEW_CELL * editor.cursorRow + VIEW_CELL + VIEW_COLUMN_RULER_HEIGHT, VIEW_CELL, VIEW_CELL});
  return true;
}

std::array<ViewRect, 2> DragMarkerRects(int32_t x, int32_t y) {
  int32_t left = x == 0 ? 0 : x - VIEW_CELL;
  // A cell on the left or top edge starts its arm at 0 rather than at -16. For example, (341, 67)
  // gives {325, 67, 48, 16} and {341, 51, 16, 48}.
  int32_t top = y == 0 ? 0 : y - VIEW_CELL;
  return {ViewRect{left, y, 3 * VIEW_CELL, VIEW_CELL}, ViewRect{x, top, VIEW_CELL, 3 * VIEW_CELL}};
}

bool DragMarkerClientRects(const ObjectViewState& view, const ViewCell& cell, std::array<ViewRect, 2>& rects) {
  int32_t x = 0, y = 0;
  if (!CellToPoint(view, cell, x, y)) return false;
  rects = DragMarkerRects(x, y);
  for (ViewRect& rect : rects) rect = ZoomClientRect(view, rect);
  return true;
}

uint32_t DragStepCommand(const ViewCell& from, const ViewCell& to) {
  if (to.page == from.page) {
    if (to.column == from.column && to.row == from.row + 1) return KEY_MOVE_DOWN;
    if (to.column == from.column && to.row == from.row - 1) return KEY_MOVE_UP;
    if (to.row == from.row && to.column == from.column + 1) return KEY_MOVE_RIGHT;
    if (to.row == from.row && to.column == from.column - 1) return KEY_MOVE_LEFT;
    return 0;
  }
  // Across a page edge only straight along the row: the last column of one page lies next to
  // the first column of the next.
  if (to.row != from.row) return 0;
  if (to.page == from.page - 1 && to.column == VIEW_COLUMNS - 1 && from.column == 0) return KEY_MOVE_LEFT;
  if (to.page == from.page + 1 && to.column == 0 && from.column == VIEW_COLUMNS - 1) return KEY_MOVE_RIGHT;
  return 0;
}

}  // namespace bw

#pragma once
// The object view's fixed geometry and its state: which pages are on screen, whether the cursor
// is drawn, and the drag in progress. Client points are pixels of the window's client area; the
// picture (the "surface") starts at client (21, 19), right of the row ruler and below the column
// ruler. Pages are 256 pixels wide, side by side; the surface's first 16-pixel band is row -1.

#include <array>
#include <cstdint>
#include <string>

namespace bw {

struct EditorState;

constexpr int32_t VIEW_CELL = 16;
constexpr int32_t VIEW_PAGE_WIDTH = 256;
constexpr int32_t VIEW_COLUMNS = 16;
constexpr int32_t VIEW_ROW_RULER_WIDTH = 21;      // the row ruler at (0, 19)
constexpr int32_t VIEW_COLUMN_RULER_HEIGHT = 19;  // the column ruler at (21, 0)
constexpr int32_t VIEW_SURFACE_HEIGHT = 272;      // 17 bands: row -1, then rows 0-15
constexpr int32_t VIEW_CLIENT_HEIGHT = VIEW_COLUMN_RULER_HEIGHT + VIEW_SURFACE_HEIGHT;
constexpr int32_t VIEW_CLIENT_WIDTH_BASE = 275;  // client width 275 + 256 n shows n + 1 pages
constexpr int32_t VIEW_PAGE_BUTTON_WIDTH = 10;   // the two page buttons at (0, 0) and (10, 0)
/// The part of a page's picture the view shows; its last column stays the background colour and
/// shows as the seam between pages.
constexpr int32_t VIEW_PICTURE_WIDTH = 255;
constexpr int32_t VIEW_PICTURE_HEIGHT = 224;
/// The view's zoom: every surface pixel shows as zoom x zoom client pixels (nearest neighbour).
constexpr int32_t VIEW_ZOOM_MIN = 1;
constexpr int32_t VIEW_ZOOM_MAX = 4;
/// Rows from which test play can start (the rows below are off the playing field).
constexpr int32_t VIEW_LAST_START_ROW = 12;

/// One 16 x 16 cell of the view: column 0-15, row 0-15 and the absolute page.
struct ViewCell {
  int32_t column = 0;
  int32_t row = 0;
  int32_t page = 0;
  friend bool operator==(const ViewCell&, const ViewCell&) = default;
};

/// What the view keeps besides its pictures. The cursor's page and cell are the editor state's
/// shownPage, cursorColumn and cursorRow; the view only decides which pages are on screen.
struct ObjectViewState {
  int32_t firstPage = 0;          // page drawn at the left edge
  int32_t extraPages = 0;         // pages first ... first + extra are drawn, the last maybe cut
  int32_t cursorPageOffset = 0;   // shownPage - firstPage
  int32_t cursorHiddenCount = 0;  // 0: the cursor is drawn; below 0: hidden
  ViewCell dragCell;              // the cell under the mouse during a drag
  bool dragging = false;
  bool activationClick = false;  // the window was just activated: its click never drags
  ViewCell popupCell;            // the cell of the last right-click
  int32_t zoom = VIEW_ZOOM_MIN;   // VIEW_ZOOM_MIN ... VIEW_ZOOM_MAX
  int32_t scrollY = 0;            // client rows of the zoomed surface scrolled off the top
  // The cursor as the view last brought it on screen: the view scrolls to the cursor only when
  // the selection or the cursor's cell changes, so that scrolling freely is not undone.
  std::array<int32_t, 5> followedCursor{-1, -1, -1, -1, -1};
};

/// `zoom` kept within VIEW_ZOOM_MIN ... VIEW_ZOOM_MAX.
int32_t ClampZoom(int32_t zoom);
/// The client point of the view at 1x (not scrolled vertically) under client point (x, y): the
/// rulers' parts stay, the surface's part is divided by the zoom. Hit-testing, tooltips and drags
/// work on these points, so that they are right at every zoom.
void UnzoomClientPoint(const ObjectViewState& view, int32_t& x, int32_t& y);

/// The client height that shows the whole zoomed surface below the column ruler.
int32_t ViewClientHeight(int32_t zoom);
/// The largest vertical scroll for a client area of `clientHeight` (0 when all rows fit).
int32_t MaxViewScrollY(int32_t zoom, int32_t clientHeight);

/// The pages of the current room the scroll bar reaches: page 0 up to the last page with an
/// object, or the cursor's page if further; `roomPages` is that last page + 1. The largest first
/// page keeps as many of them on screen as fit.
int32_t MaxFirstPage(const ObjectViewState& view, int32_t roomPages, uint32_t shownPage);
/// Scrolls so that `page` is the first page shown (kept within 0 ... `maxFirstPage`), without
/// moving the cursor or the selection.
void ScrollViewTo(ObjectViewState& view, int32_t page, int32_t maxFirstPage, uint32_t shownPage);
/// Brings the cursor's page on screen when the selection or the cursor's cell changed since
/// the view last did so (KeepCursorPageOnScreen); else only the cursor's page offset follows.
void FollowCursor(ObjectViewState& view, const EditorState& editor);

/// (width - 21) / (256 zoom): the pages beyond the first that a client area of `width` shows.
int32_t ExtraPagesForWidth(int32_t clientWidth, int32_t zoom = VIEW_ZOOM_MIN);

/// The cell under client point (x, y): none without an image, left of x = 22, above y = 20 and
/// in the band of row -1 or below row 15 (those of the unzoomed view: the point is unzoomed
/// first).
bool PointToCell(const ObjectViewState& view, bool loaded, int32_t x, int32_t y, ViewCell& cell);

/// The point of a cell's top-left corner in the unzoomed view; false when its page is left of
/// the view.
bool CellToPoint(const ObjectViewState& view, const ViewCell& cell, int32_t& x, int32_t& y);

/// Scrolls so that `shownPage` is on screen: a page left of the view becomes the first page, a
/// page right of it the last one; the cursor's page offset follows.
void KeepCursorPageOnScreen(ObjectViewState& view, uint32_t shownPage);

/// "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <first-last ﾍﾟｰｼﾞ>", or the one-page form when no extra page is shown.
std::string ObjectViewTitle(int32_t firstPage, int32_t extraPages);

/// The client width that shows `pages` pages (at least one).
int32_t ClientWidthForPages(int32_t pages, int32_t zoom = VIEW_ZOOM_MIN);

/// The outer width a proposed outer width snaps to, `frameWidth` being the border on each side:
/// the client area keeps the width of a whole number of pages, rounded to the nearest.
int32_t SnapViewOuterWidth(int32_t proposedOuterWidth, int32_t frameWidth, int32_t zoom = VIEW_ZOOM_MIN);

/// The editor state was reset: page 0 at the left edge, the cursor shown but on no cell.
void ResetObjectView(ObjectViewState& view, EditorState& editor);
/// `page` becomes the first page shown and the cursor's page.
void ShowViewPage(ObjectViewState& view, EditorState& editor, uint32_t page);
void HideViewCursor(ObjectViewState& view);
void ShowViewCursor(ObjectViewState& view);

struct ViewRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

/// A rectangle of the unzoomed view as it shows on the client area at the view's zoom.
ViewRect ZoomClientRect(const ObjectViewState& view, const ViewRect& rect);

/// Where the cursor is drawn on the client area (zoomed); false when it is hidden, off screen or
/// there is no image.
bool CursorClientRect(const ObjectViewState& view, const EditorState& editor, bool loaded, ViewRect& rect);

/// The drag marker at the client point (x, y) of the drag cell: two rectangles that are
/// inverted, a row of three cells and a column of three; the centre cell, inverted twice,
/// stays as it was, so the marker is a cross of the cells the object can move to.
std::array<ViewRect, 2> DragMarkerRects(int32_t x, int32_t y);
/// The drag marker of `cell` on the client area at the view's zoom; false when its page is left
/// of the view.
bool DragMarkerClientRects(const ObjectViewState& view, const ViewCell& cell, std::array<ViewRect, 2>& rects);

/// The keyboard move that brings an object dragged from `from` to `to`: one cell up, down, left
/// or right on the page, or right from column 15 onto column 0 of the next page and back; 0 for
/// any other step (diagonal steps, jumps of more than one cell).
uint32_t DragStepCommand(const ViewCell& from, const ViewCell& to);

}  // namespace bw

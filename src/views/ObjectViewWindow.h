#pragma once
// MAPVIEWWND: the object view. The current room as the game draws it, page beside page at 1x
// to 4x, with every object of the current edit mode marked on its cell; the row ruler (1000) and
// the column ruler (1001) toggle the grids, the page buttons (6000, 6001) turn pages. Clicking
// selects, dragging moves one cell at a time, a right-click opens MAPVIEW_POPUP. The scroll bar
// (6002), Shift+wheel and Page Up/Down scroll by page without touching the selection; Ctrl+wheel
// zooms; the vertical bar (6003) appears when a zoomed picture is taller than the window.
//
// The window only presents: the picture is composed by Refresh (after every change), never on
// mouse movement; painting copies it and draws the cursor and the drag marker over it.

#include <QImage>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWidget>

class QPainter;
#include <cstdint>

#include "app/core/ObjectViewGeometry.h"
#include "app/core/ObjectViewMarks.h"
#include "app/core/ObjectViewSurface.h"
#include "app/core/RoomPictureCache.h"

namespace bw {

struct EditorSession;

class ObjectViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectViewWindow(EditorSession& state, QWidget* parent = nullptr);

  /// Recomposes the picture (rendering every visible page) and repaints; nothing without an
  /// image.
  void Refresh();
  /// Fills the picture with the window colour (a failed open).
  void ClearPicture();
  /// Page 0 at the left edge, the cursor shown on no cell (the editor state was reset).
  void ResetCursor();
  /// `page` becomes the first page shown and the cursor's page.
  void ShowPage(uint32_t page);
  void HideCursor();
  void ShowCursor();
  /// Unless maximised or minimised, sizes the window to show `pages` pages.
  void SizeToPages(int pages);
  /// The MDI activation: set when this window becomes the active child, cleared when another
  /// does. The click that activates the window never starts a drag.
  void SetActivated(bool activated);
  /// The popup's commands 1100-1105 (the page buttons act as 1101 and 1100).
  void RunCommand(uint32_t id);

  /// Zoom 1-4 (kept within): the first page stays, the window keeps its size. Stored, and told
  /// by ZoomChanged.
  void SetZoom(int32_t zoom);
  int32_t Zoom() const { return mView.zoom; }
  /// Scrolls so that `page` is the first page shown (kept within the room's pages), without
  /// touching the selection.
  void ScrollToPage(int32_t page);
  void ScrollByPages(int32_t pages);
  /// The pages the scroll bar reaches (MaxFirstPage) and the pages on screen.
  int32_t RoomPages() const { return mRoomPages; }
  int32_t PagesOnScreen() const { return mView.extraPages + 1; }
  /// The pictures of the room's pages, shared with the overview.
  RoomPictureCache& PictureCache() { return mCache; }
  /// The client size that shows `pages` whole pages and the whole picture at the current zoom.
  QSize ClientSizeForPages(int pages) const;
  /// The height of the horizontal scroll bar below the picture.
  int ScrollBarExtent() const;

  const ObjectViewState& ViewState() const { return mView; }
  const ViewSurface& Surface() const { return mSurface; }
  const ViewOverlay& Overlay() const { return mOverlay; }

  QSize sizeHint() const override;

 signals:
  /// A command for the frame: 1102 (edit), 1103 (send), and the mode switches 1006 / 1007,
  /// which arrive after the current event.
  void CommandRequested(uint32_t id);
  /// Test play from the right-clicked cell: its page, column and row.
  void TestPlayRequested(uint32_t page, uint32_t column, uint32_t row);
  /// One wheel message with its modifiers and step (positive: away from the user).
  void WheelTurned(bool ctrl, bool shift, int32_t step);
  /// The object list should scroll to its selected row.
  void SelectedRowToShow();
  void ZoomChanged(int32_t zoom);
  /// The pages on screen changed (scrolling, resizing, zooming, a refresh): the first page and
  /// how many are shown.
  void PagesShown(int32_t first, int32_t count);
  /// A room edit from the popup (main menu ids: insert, paste, cut, copy, delete, pages) at
  /// the right-clicked cell.
  void RoomEditRequested(uint32_t id, uint32_t page, uint32_t column, uint32_t row);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Select(const QPoint& point, const QPoint& globalPoint);
  void DragStep(const QPoint& point);
  void ShowPopup(const QPoint& point, const QPoint& globalPoint);
  // The selection of several objects: Shift+click marks, a band dragged from an empty cell.
  bool MarkWithShift(const QPoint& point, Qt::KeyboardModifiers modifiers);
  void StartBand(const ViewCell& cell);
  void FinishBand();
  void PaintMarks(QPainter& p) const;
  void PlaceChildren();
  // Zoom and scrolling: the scroll bars follow the view, the picture is enlarged after each
  // composition, the rulers follow both.
  void UpdateScrollBars();
  void ZoomPicture();
  int PictureWidth() const;
  int PictureHeight() const;
  void UpdateTitle();
  void MakeArtwork();
  ViewColours Colours() const;

  EditorSession& mState;
  ObjectViewState mView;
  ViewSurface mSurface;
  ViewOverlay mOverlay;
  QImage mCursorImages[2];  // terrain, enemies
  QWidget* mRowRuler = nullptr;
  QWidget* mColumnRuler = nullptr;
  QWidget* mPageButtons[2] = {nullptr, nullptr};
  QScrollBar* mHorizontalBar = nullptr;
  QScrollBar* mVerticalBar = nullptr;
  bool mSyncingBars = false;
  int32_t mRoomPages = 1;
  ViewPicture mZoomed;  // the visible part of the surface at the zoom (unused at 1x)
  RoomPictureCache mCache;
  bool mBanding = false;
  ViewCell mBandStart, mBandEnd;
};

/// The object view's MDI frame: a minimise box only, it cannot be closed, and its size keeps
/// the client area a whole number of pages wide and the picture's height tall (shorter only
/// when the area has no room for a zoomed picture: the view then scrolls down).
class ObjectViewSubWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit ObjectViewSubWindow(QWidget* parent = nullptr);

  /// The outer size for a client area of `client`.
  QSize SizeForClient(const QSize& client) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool mSnapping = false;
};

}  // namespace bw

#pragma once
// MAPVIEWWND: the object view. The current room as the game draws it, page beside page at 1:1,
// with every object of the current edit mode marked on its cell; the row ruler (1000) and the
// column ruler (1001) toggle the grids, the page buttons (6000, 6001) turn pages. Clicking
// selects, dragging moves one cell at a time, a right-click opens MAPVIEW_POPUP.
//
// The window only presents: the picture is composed by Refresh (after every change), never on
// mouse movement; painting copies it and draws the cursor and the drag marker over it.

#include <QImage>
#include <QMdiSubWindow>
#include <QWidget>

class QPainter;
#include <cstdint>

#include "app/core/ObjectViewGeometry.h"
#include "app/core/ObjectViewMarks.h"
#include "app/core/ObjectViewSurface.h"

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
  bool mBanding = false;
  ViewCell mBandStart, mBandEnd;
};

/// The object view's MDI frame: a minimise box only, it cannot be closed, and its size keeps
/// the client area a whole number of pages wide and the picture's height tall.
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

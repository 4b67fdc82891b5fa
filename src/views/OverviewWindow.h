#pragma once
// The overview: the whole current room as a strip of its pages at a quarter of their size, the
// pages the object view shows framed. A click or a drag moves the object view so that the page
// under the pointer is in its middle. The strip is shrunk to the window's width when it is
// wider.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "app/core/RoomOverview.h"

namespace bw {

struct EditorSession;
class ObjectViewWindow;

class OverviewWindow : public QWidget {
  Q_OBJECT

 public:
  OverviewWindow(EditorSession& state, ObjectViewWindow& view, QWidget* parent = nullptr);

  /// Brings the strip up to date (rendering only the pages that changed) and repaints; an
  /// empty strip without an image.
  void Refresh();
  /// The pages the object view shows, framed.
  void SetShownPages(int32_t first, int32_t count);
  /// The page under client point x, or -1.
  int32_t PageAt(int x) const;

  const RoomOverview& Overview() const { return mOverview; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void MoveViewTo(int x);
  // The strip's shown width: its own, or the window's when that is narrower.
  double Scale() const;

  EditorSession& mState;
  ObjectViewWindow& mView;
  RoomOverview mOverview;
  int32_t mFirstShown = 0;
  int32_t mShownCount = 1;
};

}  // namespace bw

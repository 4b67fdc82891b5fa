/*
 * Shows the current room as one strip of pages and frames the pages the object view shows. Refresh
 * builds the strip through the object view's picture cache and the emulator. Painting scales the
 * strip to fit, and a left press or drag asks the object view to scroll to the page under the
 * pointer.
 */
#include "views/OverviewWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/core/EditorSession.h"
#include "views/ObjectViewWindow.h"

namespace bw {

namespace {

// Forces full opacity, so the strip's background is the Base colour without its alpha.
uint32_t Argb(const QColor& colour) {
  return 0xFF000000u | (colour.rgb() & 0x00FFFFFFu);
}

}  // namespace

OverviewWindow::OverviewWindow(EditorSession& state, ObjectViewWindow& view, QWidget* parent)
    : QWidget(parent), mState(state), mView(view) {
  setObjectName(QStringLiteral("OVERVIEWWND"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumHeight(OVERVIEW_HEIGHT);
}

QSize OverviewWindow::sizeHint() const {
  return {std::max(mOverview.strip.width, 16 * OVERVIEW_PAGE_WIDTH), OVERVIEW_HEIGHT};
}

void OverviewWindow::Refresh() {
  const Workspace& ws = *mState.ws;
  // Without an image or emulator the strip is emptied, so painting only fills the background.
  if (!ws.rom.loaded || !mState.nes) {
    mOverview = {};
    update();
    return;
  }
  RefreshRoomOverview(mOverview, mView.PictureCache(), ws, MachinePageRenderer(*mState.nes, ws),
                      Argb(palette().color(QPalette::Base)));
  // Clears the emulator screen after rendering, so the room does not stay on it.
  ClearScreen(mState.nes->screen);
  update();
}

void OverviewWindow::SetShownPages(int32_t first, int32_t count) {
  if (first == mFirstShown && count == mShownCount) return;
  mFirstShown = first;
  mShownCount = count;
  update();
}

double OverviewWindow::Scale() const {
  // Only shrinks, never enlarges: a 1024-pixel strip in a 512-pixel window gives 0.5, and in a
  // 2000-pixel window 1.0.
  if (mOverview.strip.width <= 0 || mOverview.strip.width <= width()) return 1.0;
  return double(width()) / mOverview.strip.width;
}

int32_t OverviewWindow::PageAt(int x) const {
  if (mOverview.pages <= 0 || x < 0) return -1;
  // Divides by the page's shown width so that x maps onto the scaled strip; an x past the last
  // page gives -1.
  const int32_t page = int32_t(x / (OVERVIEW_PAGE_WIDTH * Scale()));
  return page < mOverview.pages ? page : -1;
}

void OverviewWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // With opaque painting nothing is cleared beforehand, so the whole rect is filled first.
  p.fillRect(rect(), palette().color(QPalette::Base));
  if (mOverview.strip.pixels.empty()) return;
  const ViewPicture& strip = mOverview.strip;
  QImage image(reinterpret_cast<const uchar*>(strip.pixels.data()), strip.width, strip.height, strip.width * 4,
               QImage::Format_RGB32);
  const double scale = Scale();
  const QRectF target(0, 0, strip.width * scale, strip.height * scale);
  p.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
  p.drawImage(target, image);
  // The view's pages, framed.
  const double pageWidth = OVERVIEW_PAGE_WIDTH * scale;
  // Uses the strip's scale, and the one-pixel inset keeps the 2-pixel pen inside.
  QRectF frame(mFirstShown * pageWidth, 0, mShownCount * pageWidth, target.height());
  p.setPen(QPen(palette().color(QPalette::Highlight), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame.adjusted(1, 1, -1, -1));
}

void OverviewWindow::MoveViewTo(int x) {
  const int32_t page = PageAt(x);
  if (page < 0) return;
  mView.ScrollToPage(OverviewFirstPageFor(page, mView.PagesOnScreen()));
}

void OverviewWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) MoveViewTo(event->position().toPoint().x());
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event) {
  // Acts only while the left button is held, so the view follows a drag.
  if (event->buttons() & Qt::LeftButton) MoveViewTo(event->position().toPoint().x());
}

}  // namespace bw

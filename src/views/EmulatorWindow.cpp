#include "views/EmulatorWindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QMetaObject>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include "app/core/EmulatorScale.h"

namespace bw {

namespace {
constexpr int SCREEN_WIDTH = 256;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SHOWN_TOP = 8;  // the picture shows lines 8-231
constexpr int SHOWN_HEIGHT = 224;
}  // namespace

EmulatorWindow::EmulatorWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EMU_WND"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
}

void EmulatorWindow::SetPicture(const uint8_t* pixels, const uint32_t* colours) {
  mPixels = pixels;
  mColours = colours;
  if (mPixels) {
    // The image wraps the machine's frame buffer: no copy, the colour table is set per paint.
    mImage = QImage(mPixels, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, QImage::Format_Indexed8);
    mImage.setColorCount(256);
  } else {
    mImage = QImage();
  }
  update();
}

void EmulatorWindow::NotifyFrameReady() {
  if (mRepaintAsked.exchange(true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        mRepaintAsked = false;
        update();
      },
      Qt::QueuedConnection);
}

void EmulatorWindow::SetStatusLines(const QStringList& lines) {
  if (lines == mStatusLines) return;
  mStatusLines = lines;
  update();
}

void EmulatorWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
}

void EmulatorWindow::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}

void EmulatorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (mImage.isNull() || !mColours) {
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintStatusLines(painter);
    return;
  }
  // The machine's colours carry no alpha; the window shows them opaque.
  for (int i = 0; i < 256; ++i) mImage.setColor(i, 0xFF000000u | mColours[i]);
  painter.drawImage(rect(), mImage, QRect(0, SHOWN_TOP, SCREEN_WIDTH, SHOWN_HEIGHT));
  PaintStatusLines(painter);
}

void EmulatorWindow::PaintStatusLines(QPainter& painter) {
  if (mStatusLines.isEmpty()) return;
  // Light text on a dark band, readable over any picture.
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.height();
  int width = 0;
  for (const QString& line : mStatusLines) width = std::max(width, metrics.horizontalAdvance(line));
  const QRect band(2, 2, width + 8, lineHeight * int(mStatusLines.size()) + 4);
  painter.fillRect(band, QColor(0, 0, 0, 160));
  painter.setPen(Qt::white);
  int y = band.top() + 2 + metrics.ascent();
  for (const QString& line : mStatusLines) {
    painter.drawText(band.left() + 4, y, line);
    y += lineHeight;
  }
}

EmulatorSubWindow::EmulatorSubWindow(QWidget* parent) : QMdiSubWindow(parent) {}

QSize EmulatorSubWindow::SizeForScale(int scale) const {
  QSize client = widget() ? widget()->size() : QSize(SCREEN_WIDTH, SHOWN_HEIGHT);
  QSize frame = size() - client;
  return {frame.width() + SCREEN_WIDTH * scale, frame.height() + SHOWN_HEIGHT * scale};
}

void EmulatorSubWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  if (mSnapping || !widget() || isMinimized() || isMaximized() || !event->oldSize().isValid()) return;
  // A change of the width alone is a drag of the left or right edge; everything else is decided
  // by the height, like a drag of the top or bottom edge or a corner.
  const QSize oldSize = event->oldSize(), newSize = event->size();
  SizingEdge edge = (newSize.width() != oldSize.width() && newSize.height() == oldSize.height()) ? SizingEdge::Right
                                                                                                 : SizingEdge::Bottom;
  QSize frame = size() - widget()->size();
  SizingRect window{x(), y(), x() + width(), y() + height()};
  // The steps stop where the window would reach past the MDI area.
  const QWidget* area = parentWidget();
  const int roomWidth = area ? area->width() - x() : 0, roomHeight = area ? area->height() - y() : 0;
  SizingRect snapped = SnapEmulatorRect(edge, window, frame.width(), frame.height(), roomWidth, roomHeight);
  QSize wanted(snapped.right - snapped.left, snapped.bottom - snapped.top);
  if (wanted != size()) {
    mSnapping = true;
    resize(wanted);
    mSnapping = false;
  }
}

void EmulatorSubWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace bw

/*
 * Paints the object view's rulers and page-button arrows into fresh pixmaps, taking every colour
 * from the given palette so the artwork follows the current Button, ButtonText, Dark and Light
 * colours. Each function fills its pixmap with a background, draws on it with a local QPainter and
 * returns it. Sizes come from the view geometry constants, except the arrow's fixed 8 x 16.
 */
#include "views/ViewArtwork.h"

#include <QPainter>
#include <QPainterPath>

#include "app/core/ObjectViewGeometry.h"

namespace bw {

namespace {

// The size is set in pixels rather than points, so the ruler digits keep one height on any screen
// resolution.
QFont RulerFont() {
  QFont font;
  font.setPixelSize(9);
  return font;
}

}  // namespace

QPixmap ColumnRulerTile(const QPalette& palette) {
  QPixmap tile(VIEW_PAGE_WIDTH, VIEW_COLUMN_RULER_HEIGHT);
  tile.fill(palette.color(QPalette::Button));
  QPainter p(&tile);
  p.setFont(RulerFont());
  // The tile's last row holds the baseline that every tick ends on.
  const int bottom = VIEW_COLUMN_RULER_HEIGHT - 1;
  for (int column = 0; column < VIEW_COLUMNS; ++column) {
    const int left = column * VIEW_CELL;
    p.setPen(palette.color(QPalette::ButtonText));
    p.drawText(QRect(left, 1, VIEW_CELL, 12), Qt::AlignCenter, QString::number(column));
    // A long tick at the page's start, short ones between the cells.
    p.setPen(palette.color(QPalette::Dark));
    // Column 0's tick runs the full height and marks each page start as the tile repeats; the
    // others are 5 pixels tall. Each dark line gets a light one a pixel to its right for a raised
    // look.
    p.drawLine(left, column == 0 ? 0 : bottom - 4, left, bottom);
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(left + 1, column == 0 ? 0 : bottom - 4, left + 1, bottom - 1);
  }
  p.setPen(palette.color(QPalette::Dark));
  p.drawLine(0, bottom, VIEW_PAGE_WIDTH - 1, bottom);
  return tile;
}

QPixmap RowRulerImage(const QPalette& palette) {
  QPixmap ruler(VIEW_ROW_RULER_WIDTH, VIEW_SURFACE_HEIGHT);
  ruler.fill(palette.color(QPalette::Button));
  QPainter p(&ruler);
  p.setFont(RulerFont());
  const int right = VIEW_ROW_RULER_WIDTH - 1;
  // One band per VIEW_CELL rows of the surface; labels start at -1, so band 0 reads -1 and band 1
  // reads 0.
  for (int band = 0; band < VIEW_SURFACE_HEIGHT / VIEW_CELL; ++band) {
    const int top = band * VIEW_CELL;
    p.setPen(palette.color(QPalette::ButtonText));
    // The text box stops 2 pixels short of the right edge so the digits stay clear of the ticks.
    p.drawText(QRect(0, top, right - 2, VIEW_CELL), Qt::AlignRight | Qt::AlignVCenter, QString::number(band - 1));
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(right - 4, top, right, top);
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(right - 4, top + 1, right - 1, top + 1);
  }
  p.setPen(palette.color(QPalette::Dark));
  p.drawLine(right, 0, right, VIEW_SURFACE_HEIGHT - 1);
  return ruler;
}

QPixmap PageArrowImage(bool right, const QPalette& palette) {
  QPixmap arrow(8, 16);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  // With antialiasing off the triangle fills whole pixels and keeps hard edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath triangle;
  // The two directions mirror each other across the 8-pixel width: a right arrow runs from a base
  // at x 2.5 to a tip at 6.5, a left one from 5.5 to 1.5, both spanning rows 4 to 12 with the tip
  // at row 8.
  const double tip = right ? 6.5 : 1.5, base = right ? 2.5 : 5.5;
  triangle.moveTo(base, 4);
  triangle.lineTo(tip, 8);
  triangle.lineTo(base, 12);
  triangle.closeSubpath();
  p.fillPath(triangle, palette.color(QPalette::ButtonText));
  return arrow;
}

}  // namespace bw

/*
 * Paints the shell's pictures in code with QPainter on transparent pixmaps. Toolbar images and
 * most icons use a 16 x 16 canvas in pixel coordinates and share the helper painters for bricks,
 * the play triangle, the page, the creature and the gear. The program icon is painted once per
 * size, with the painter scaled so that the same 16-unit drawing fills each pixmap. The object
 * view icon reuses toolbar image 2.
 */
#include "app/qt/Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace bw {

namespace {

const QColor INK(40, 40, 48);
const QColor BRICK(196, 84, 36);
const QColor MORTAR(240, 220, 190);
const QColor SKY(92, 148, 252);
const QColor GREEN(40, 160, 64);
const QColor RED(210, 40, 40);

// Starts transparent, so any pixel left unpainted shows whatever lies behind the picture.
QPixmap Canvas(int size = 16) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A small brick wall filling `area`: three rows of bricks, alternate rows offset by half a brick.
void DrawBricks(QPainter& p, const QRectF& area) {
  p.fillRect(area, MORTAR);
  // For the 14 x 6 area of toolbar image 2, rows are 2 high and bricks 7 wide; odd rows start half
  // a brick (3.5) to the left.
  const double rowHeight = area.height() / 3, brickWidth = area.width() / 2;
  for (int row = 0; row < 3; ++row) {
    double top = area.top() + row * rowHeight;
    double offset = (row % 2) ? -brickWidth / 2 : 0;
    // In that example, row 0 draws bricks at x 1 and 8, and row 1 draws them at -2.5, 4.5 and
    // 11.5, with the first and last clipped below.
    for (double left = area.left() + offset; left < area.right(); left += brickWidth) {
      QRectF brick(left + 0.5, top + 0.5, brickWidth - 1, rowHeight - 1);
      // Each brick shrinks by half a pixel on every side so mortar shows between bricks. It is
      // clipped to the area inset by half a pixel, so offset bricks stay inside.
      p.fillRect(brick.intersected(area.adjusted(0.5, 0.5, -0.5, -0.5)), BRICK);
    }
  }
}

void DrawPlay(QPainter& p, const QRectF& area, const QColor& colour) {
  QPainterPath triangle;
  triangle.moveTo(area.left(), area.top());
  // The tip sits at the middle of the right edge, giving a right-pointing triangle.
  triangle.lineTo(area.right(), area.center().y());
  triangle.lineTo(area.left(), area.bottom());
  triangle.closeSubpath();
  p.fillPath(triangle, colour);
  p.setPen(QPen(INK, 1));
  p.drawPath(triangle);
}

void DrawPage(QPainter& p, const QRectF& area) {
  p.setPen(QPen(INK, 1));
  p.setBrush(Qt::white);
  p.drawRect(area);
  // Draws lines every 3 pixels and stops short of the bottom border. For the 8 x 11 page at y 1.5,
  // lines fall at 4.5, 7.5 and 10.5, and the limit is 11.5.
  for (double y = area.top() + 3; y < area.bottom() - 1; y += 3)
    p.drawLine(QPointF(area.left() + 2, y), QPointF(area.right() - 2, y));
}

// The enemy mark: a walking mushroom-shaped creature.
void DrawCreature(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 80, 30));
  p.drawEllipse(QRectF(1.5, 2, 13, 9));
  p.fillRect(QRectF(4, 9, 8, 4), MORTAR);
  p.setBrush(INK);
  p.drawEllipse(QRectF(2, 12.5, 5, 3));
  p.drawEllipse(QRectF(9, 12.5, 5, 3));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(4.5, 5, 2.5, 3));
  p.drawEllipse(QRectF(9, 5, 2.5, 3));
}

void DrawGear(QPainter& p) {
  // Draws eight teeth, one every 45 degrees, each a thick line from radius 4.5 to 7 around (8, 8).
  // save and restore undo each translate and rotate before the next tooth.
  p.setPen(QPen(INK, 2.2));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(8, 8);
    p.rotate(45.0 * i);
    p.drawLine(QPointF(0, 4.5), QPointF(0, 7));
    p.restore();
  }
  p.setPen(QPen(INK, 1));
  p.setBrush(QColor(180, 180, 190));
  // The body's radius of 4.6 just covers the teeth's inner ends at 4.5.
  p.drawEllipse(QPointF(8, 8), 4.6, 4.6);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
}

QPixmap DrawToolbarImage(int index) {
  QPixmap pixmap = Canvas();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Any index outside 0-9 falls to default and returns the blank transparent canvas.
  switch (index) {
    case 0: {  // open: a folder
      p.setPen(QPen(INK, 1));
      p.setBrush(QColor(240, 200, 80));
      // The .5 coordinates place 1-pixel outlines on pixel centres, so antialiasing does not smear
      // them across two pixels.
      p.drawRect(QRectF(1.5, 4.5, 13, 9));
      p.drawRect(QRectF(1.5, 2.5, 5, 2));
      p.setBrush(QColor(250, 225, 120));
      QPainterPath flap;
      flap.moveTo(3.5, 7.5);
      flap.lineTo(15.5, 7.5);
      flap.lineTo(13.5, 13.5);
      flap.lineTo(1.5, 13.5);
      flap.closeSubpath();
      p.drawPath(flap);
      break;
    }
    case 1:  // save: a cartridge
      p.setPen(QPen(INK, 1));
      p.setBrush(QColor(120, 120, 130));
      p.drawRect(QRectF(2.5, 1.5, 11, 13));
      p.setBrush(MORTAR);
      p.drawRect(QRectF(4.5, 3.5, 7, 5));
      p.fillRect(QRectF(4, 11, 8, 2), INK);
      break;
    case 2:  // room: a page of bricks under a sky
      p.fillRect(QRectF(1, 1, 14, 14), SKY);
      DrawBricks(p, QRectF(1, 9, 14, 6));
      p.setPen(QPen(INK, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(0.5, 0.5, 15, 15));
      break;
    case 3:
      DrawCreature(p);
      break;
    case 4:
      DrawBricks(p, QRectF(1, 3, 14, 11));
      break;
    case 5:
      DrawPlay(p, QRectF(3, 2, 11, 12), GREEN);
      break;
    case 6:  // page test play: a page and a play mark
      DrawPage(p, QRectF(1.5, 1.5, 8, 11));
      DrawPlay(p, QRectF(7, 6, 8, 9), GREEN);
      break;
    case 7:  // halfway test play: a flag and a play mark
      p.setPen(QPen(INK, 1.2));
      p.drawLine(QPointF(3, 1), QPointF(3, 15));
      p.fillRect(QRectF(3.5, 1.5, 6, 4), RED);
      DrawPlay(p, QRectF(7, 6, 8, 9), GREEN);
      break;
    case 8:  // stop
      p.setPen(QPen(INK, 1));
      p.setBrush(RED);
      p.drawRect(QRectF(3.5, 3.5, 9, 9));
      break;
    case 9:
      DrawGear(p);
      break;
    default:
      break;
  }
  return pixmap;
}

QPixmap DrawProgramIcon(int size) {
  QPixmap pixmap = Canvas(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // At size 32 the factor is 2, so the 16-unit drawing fills the pixmap; pen widths and corner
  // radii scale with it.
  p.scale(size / 16.0, size / 16.0);
  p.setPen(Qt::NoPen);
  p.setBrush(SKY);
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
  DrawBricks(p, QRectF(1.5, 7, 13, 7.5));
  p.setBrush(QColor(250, 210, 60));  // a block with a mark, above the wall
  p.setPen(QPen(INK, 0.6));
  p.drawRect(QRectF(6, 1.8, 4, 4));
  return pixmap;
}

QIcon IconFrom(QPixmap pixmap) {
  QIcon icon;
  icon.addPixmap(pixmap);
  return icon;
}

}  // namespace

QPixmap ToolbarImage(int index) {
  return DrawToolbarImage(index);
}

QIcon ProgramIcon() {
  QIcon icon;
  // One pixmap per size lets QIcon pick the closest one for each use instead of scaling a single
  // picture.
  for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(DrawProgramIcon(size));
  return icon;
}

QIcon EmulatorIcon() {
  QPixmap pixmap = Canvas();
  QPainter p(&pixmap);
  p.fillRect(QRectF(1, 2, 14, 11), INK);
  p.fillRect(QRectF(2, 3, 12, 9), SKY);
  DrawBricks(p, QRectF(2, 9, 12, 3));
  p.fillRect(QRectF(5, 13, 6, 2), INK);
  return IconFrom(pixmap);
}

QIcon ObjectListIcon() {
  QPixmap pixmap = Canvas();
  QPainter p(&pixmap);
  p.setPen(QPen(INK, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  for (int row = 0; row < 4; ++row) {
    p.fillRect(QRectF(3, 3.5 + 3 * row, 2, 2), BRICK);
    p.drawLine(QPointF(6.5, 4.5 + 3 * row), QPointF(12.5, 4.5 + 3 * row));
  }
  return IconFrom(pixmap);
}

QIcon ObjectViewIcon() {
  return IconFrom(DrawToolbarImage(2));
}

}  // namespace bw

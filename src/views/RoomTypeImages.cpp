/*
 * Paints the 16 x 16 icon for each area type. RoomTypeImage clips a transparent pixmap to a
 * rounded screen outline and lets one Draw function paint the scene for the type. It then turns
 * the clip off and strokes the same outline as a frame. Every scene fills the square and lays rows
 * of staggered bricks through DrawBricks.
 */
#include "views/RoomTypeImages.h"

#include <QPainter>
#include <QPainterPath>

namespace bw {

namespace {

const QColor FRAME(40, 40, 48);
const QColor SKY(92, 148, 252);
const QColor CLOUD(252, 252, 252);
const QColor GROUND(200, 76, 12);
const QColor WATER(32, 56, 236);
const QColor WAVE(168, 228, 252);
const QColor DARK(0, 0, 0);
const QColor CAVE_BRICK(0, 128, 136);
const QColor STONE(188, 188, 188);
const QColor LAVA(228, 92, 16);

// TVMASK: the outline every picture is drawn in, a screen with rounded corners.
QPainterPath TvMask() {
  QPainterPath mask;
  // The outline runs from x 0.5 to 15.5 and y 1.5 to 14.5. The half-pixel offsets put the 1-pixel
  // frame stroke on pixel centres.
  mask.addRoundedRect(QRectF(0.5, 1.5, 15, 13), 3, 3);
  return mask;
}

void DrawBricks(QPainter& p, const QRectF& area, const QColor& brick, const QColor& mortar) {
  p.fillRect(area, mortar);
  const double height = 3, width = 4;
  int row = 0;
  for (double top = area.top(); top < area.bottom(); top += height, ++row) {
    // Odd rows start half a brick to the left to stagger the joints. Each 4 x 3 cell gets a 3 x 2
    // brick, leaving one pixel of mortar. Bricks overhanging the area are cut off by the
    // intersection.
    for (double left = area.left() - (row % 2 ? width / 2 : 0); left < area.right(); left += width) {
      p.fillRect(QRectF(left + 0.5, top + 0.5, width - 1, height - 1).intersected(area), brick);
    }
  }
}

void DrawSea(QPainter& p) {
  p.fillRect(QRectF(0, 0, 16, 16), WATER);
  p.setPen(QPen(WAVE, 1));
  for (double y : {4.5, 8.5}) {
    for (double x = 1; x < 15; x += 4) p.drawArc(QRectF(x, y, 4, 2), 0, 180 * 16);
  }
  DrawBricks(p, QRectF(0, 12, 16, 4), GROUND, DARK);
}

void DrawSky(QPainter& p) {
  p.fillRect(QRectF(0, 0, 16, 16), SKY);
  p.setPen(Qt::NoPen);
  p.setBrush(CLOUD);
  p.drawEllipse(QRectF(3, 3, 5, 3.5));
  p.drawEllipse(QRectF(6, 2.5, 5, 4));
  DrawBricks(p, QRectF(0, 11, 16, 5), GROUND, DARK);
}

void DrawUnderground(QPainter& p) {
  p.fillRect(QRectF(0, 0, 16, 16), DARK);
  DrawBricks(p, QRectF(0, 0, 16, 4), CAVE_BRICK, DARK);
  DrawBricks(p, QRectF(0, 11, 16, 5), CAVE_BRICK, DARK);
}

void DrawCastle(QPainter& p) {
  p.fillRect(QRectF(0, 0, 16, 16), DARK);
  DrawBricks(p, QRectF(0, 0, 16, 3), STONE, DARK);
  DrawBricks(p, QRectF(0, 10, 6, 6), STONE, DARK);
  DrawBricks(p, QRectF(11, 10, 5, 6), STONE, DARK);
  p.fillRect(QRectF(6, 12, 5, 4), LAVA);
}

}  // namespace

QPixmap RoomTypeImage(AreaType type) {
  QPixmap pixmap(ROOM_TYPE_IMAGE_SIZE, ROOM_TYPE_IMAGE_SIZE);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath mask = TvMask();
  p.setClipPath(mask);
  // A type not listed here leaves the inside transparent, with only the frame drawn.
  switch (type) {
    case AREA_WATER:
      DrawSea(p);
      break;
    case AREA_GROUND:
      DrawSky(p);
      break;
    case AREA_UNDERGROUND:
      DrawUnderground(p);
      break;
    case AREA_CASTLE:
      DrawCastle(p);
      break;
  }
  // The clip is removed first so that the stroke, which straddles the path, is drawn whole.
  p.setClipping(false);
  p.setPen(QPen(FRAME, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mask);
  return pixmap;
}

}  // namespace bw

/*
 * Centres a dialog on its owner's frame, but only when the owner is maximised.
 */
#include "platform/DialogPlacement.h"

#include <QWidget>

namespace bw {

void CenterOverMaximizedFrame(QWidget& dialog, const QWidget* owner) {
  if (!owner || !owner->isMaximized()) return;
  const QRect frame = owner->frameGeometry(), own = dialog.frameGeometry();
  const QPoint topLeft(frame.left() + (frame.width() - own.width()) / 2,
                       frame.top() + (frame.height() - own.height()) / 2);
  // An oversized dialog would get a negative corner, for example 1200 wide over 1000 gives x -100,
  // so it stays put.
  if (topLeft.x() >= 0 && topLeft.y() >= 0 && own.width() >= 0 && own.height() >= 0) dialog.move(topLeft);
}

}  // namespace bw

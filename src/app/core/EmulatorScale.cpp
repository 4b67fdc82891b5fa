/*
 * Turns a proposed window rectangle into a whole scale of 256 x 224 steps and a rectangle of
 * exactly that size, anchored at the proposed left and top.
 */
#include "app/core/EmulatorScale.h"

#include <algorithm>

namespace bw {

int EmulatorScaleFor(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight) {
  int n;
  if (edge == SizingEdge::Left || edge == SizingEdge::Right) {
    // Taking off half a step (128) before the division rounds to the nearest step: a 700-wide
    // client gives 572 / 256 = 2, so scale 3.
    n = (window.right - window.left - frameWidth - 128) / 256;
  } else {
    n = (window.bottom - window.top - frameHeight - 112) / 224;
  }
  if (n < 0) n = 0;
  return n + 1;
}

SizingRect SnapEmulatorRect(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight, int roomWidth,
                            int roomHeight) {
  int n = EmulatorScaleFor(edge, window, frameWidth, frameHeight);
  // A step that would not fit the space left is not taken.
  if (roomWidth > 0 && roomHeight > 0) {
    // fits is 0 when the room is smaller than one step; the max still keeps the scale at 1.
    const int fits = std::min((roomWidth - frameWidth) / 256, (roomHeight - frameHeight) / 224);
    n = std::max(1, std::min(n, fits));
  }
  return {window.left, window.top, window.left + frameWidth + 256 * n, window.top + frameHeight + 224 * n};
}

}  // namespace bw

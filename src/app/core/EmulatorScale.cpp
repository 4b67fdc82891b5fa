#include "app/core/EmulatorScale.h"

namespace bw {

int EmulatorScaleFor(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight) {
  int n;
  if (edge == SizingEdge::Left || edge == SizingEdge::Right) {
    n = (window.right - window.left - frameWidth - 128) / 256;
  } else {
    n = (window.bottom - window.top - frameHeight - 112) / 224;
  }
  if (n < 0) n = 0;
  return n + 1;
}

SizingRect SnapEmulatorRect(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight) {
  int n = EmulatorScaleFor(edge, window, frameWidth, frameHeight);
  return {window.left, window.top, window.left + frameWidth + 256 * n, window.top + frameHeight + 224 * n};
}

}  // namespace bw

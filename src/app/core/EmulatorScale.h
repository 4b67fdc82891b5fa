#pragma once
// Size snapping of the emulator window: while the user drags an edge, the window keeps a client
// area of a whole multiple of 256 x 224, the scale rounded to the nearest whole number, at least 1.

namespace bw {

enum class SizingEdge { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct SizingRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

/// The scale for a proposed window rectangle. `frameWidth` and `frameHeight` are what the window
/// adds around its client area. A horizontal edge decides by the width, every other edge and
/// corner by the height.
int EmulatorScaleFor(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight);

/// The snapped window rectangle: same left and top, client area n x 256 by n x 224. With
/// `roomWidth` and `roomHeight` above 0 (the space the window has right of and below its
/// top-left corner), n is at most what fits in it, and never below 1.
SizingRect SnapEmulatorRect(SizingEdge edge, const SizingRect& window, int frameWidth, int frameHeight,
                            int roomWidth = 0, int roomHeight = 0);

}  // namespace bw

#pragma once
// The object view's own pictures: the two rulers (their greys in the system's 3-D colours) and
// the arrows of its page buttons.

#include <QPalette>
#include <QPixmap>

namespace bw {

/// The column ruler's 256 x 19 tile (bitmap 3000): column numbers 0-15 at 16-pixel spacing with
/// tick marks; the ruler repeats it once a page.
QPixmap ColumnRulerTile(const QPalette& palette);

/// The row ruler, 21 x 272 (bitmap 3001): row numbers -1, 0, 1 ... 15 down the 17 bands.
QPixmap RowRulerImage(const QPalette& palette);

/// The 8 x 16 arrow of a page button: left (LF_IMG) or right (RG_IMG).
QPixmap PageArrowImage(bool right, const QPalette& palette);

}  // namespace bw

#pragma once
// The pictures the shell draws for itself: the toolbar's ten 16 x 16 images and the icons of
// the program and its three windows.

#include <QIcon>
#include <QPixmap>

namespace bw {

/// Toolbar image `index` (0-9): open, save, room, enemy, terrain, test play, page test play,
/// halfway test play, stop, test-play settings.
QPixmap ToolbarImage(int index);

/// The program icon: a brick wall under a sky, drawn at several sizes.
QIcon ProgramIcon();
QIcon EmulatorIcon();
QIcon ObjectListIcon();
QIcon ObjectViewIcon();

}  // namespace bw

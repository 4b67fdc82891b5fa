#pragma once
// A page of a room as the game draws it, for the widgets that show one (the object view's pages,
// the previews of the room dialogs).

#include <QImage>

#include "emu/NesMachine.h"
#include "rom/Workspace.h"

namespace bw {

/// Renders page `page` of `room` (a RoomId or CURRENT_ROOM) through the game's code and returns
/// lines 16-239 of the screen as a 256 x 224 indexed image with the colours of that moment; a
/// null image when nothing could be rendered (no image loaded). The emulator's screen is
/// cleared afterwards, so that the emulator window does not show the room.
QImage RenderRoomImage(NesMachine& machine, const Workspace& ws, int room, uint32_t page);

}  // namespace bw

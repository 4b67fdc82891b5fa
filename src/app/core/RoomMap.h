#pragma once
// The map of a room: all its pages side by side as the game draws them, optionally with the
// object view's marks and grid. The command line's map and the editor's export make the same
// picture here; each writes it as PNG its own way.

#include <cstdint>

#include "app/core/ObjectViewSurface.h"
#include "emu/NesMachine.h"
#include "emu/RoomRenderer.h"
#include "rom/RoomTables.h"

namespace bw {

struct Workspace;

/// The last page on which the room (a RoomId or CURRENT_ROOM) has a terrain or enemy object,
/// plus one: the pages a map shows.
uint32_t RoomPageCount(const Workspace& ws, int room);

/// Renders one page (with or without sprites) and copies its 256 x 224 picture into `surface`
/// at x; `roomPicture` is scratch space.
void DrawRoomPage(NesMachine& machine, const Workspace& ws, int room, uint32_t page, bool sprites,
                  RoomPicture& roomPicture, ViewSurface& surface, uint32_t x);

struct RoomMapOptions {
  bool marks = false;   // the marks of both lists, with the halfway marker and assist images
  bool grid = false;    // the grid after every cell
  bool sprites = true;  // the enemies drawn as sprites
};

/// The map on the view's surface (0xFFRRGGBB, 272 rows, so that marks and grid come out as the
/// view draws them); `height` rows of it make the picture: 224, or with marks the view's 272
/// (rows 13-15 below the picture). The room is rendered on `machine` in the current world and
/// area; the editor state is left as it was.
struct RoomMap {
  ViewSurface surface;
  uint32_t height = 0;
  uint32_t pages = 0;
};
RoomMap ComposeRoomMap(NesMachine& machine, Workspace& ws, int room, const RoomMapOptions& options);

}  // namespace bw

/*
 * Builds a room's map by rendering each page up to the last one that holds an object and copying
 * the pictures side by side, ROOM_PICTURE_WIDTH apart, into a view surface. Marks and grid are
 * then drawn with the object view's own routines, marks first.
 */
#include "app/core/RoomMap.h"

#include <algorithm>
#include <memory>

#include "emu/RoomRenderer.h"
#include "rom/CommandCursor.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint32_t LAST_PAGE = 255;

}  // namespace

void DrawRoomPage(NesMachine& machine, const Workspace& ws, int room, uint32_t page, bool sprites,
                  RoomPicture& roomPicture, ViewSurface& surface, uint32_t x) {
  RenderRoom(machine, ws, room, page);
  if (!sprites) {
    // Clears the PPU mask's sprite-enable bit and draws the screen again, so the picture holds the
    // background only.
    machine.ppuMask &= uint8_t(~0x10);
    NesRenderScreen(machine);
  }
  CopyRoomPicture(machine, roomPicture);
  for (uint32_t line = 0; line < ROOM_PICTURE_HEIGHT; ++line) {
    for (uint32_t column = 0; column < ROOM_PICTURE_WIDTH; ++column) {
      // Nothing is clipped here: the surface must be at least x + ROOM_PICTURE_WIDTH wide and
      // ROOM_PICTURE_HEIGHT tall.
      surface.pixels[size_t(line) * uint32_t(surface.width) + x + column] =
          0xFF000000u | roomPicture.colours[roomPicture.pixels[line][column]];
    }
  }
}

namespace {

// Each object's cell marked as the object view marks it (terrain green, enemies teal), with the
// halfway marker and assist images, on every page of the map.
void DrawMarks(ViewSurface& surface, Workspace& ws, uint32_t pages) {
  ObjectViewState view;
  // One less than the map's pages, since CollectViewOverlay covers the first page plus extraPages.
  view.extraPages = int32_t(pages) - 1;
  ViewOverlay overlay;
  const uint32_t mode = ws.editor.editMode;
  // CollectViewOverlay takes its list from the edit mode, so the mode is switched to each list in
  // turn and restored afterwards. Enemies come second, so on a shared cell their mark is drawn
  // over the terrain mark.
  for (uint32_t kind : {EDIT_TERRAIN, EDIT_ENEMIES}) {
    ws.editor.editMode = kind;
    CollectViewOverlay(ws, view, false, overlay);
    DrawViewOverlay(surface, overlay);
  }
  ws.editor.editMode = mode;
}

}  // namespace

uint32_t RoomPageCount(const Workspace& ws, int room) {
  uint32_t last = 0;
  CommandCursor cursor;
  for (bool ok = OpenTerrainCursor(cursor, ws, room); ok; ok = NextTerrain(cursor)) last = std::max(last, cursor.page);
  for (bool ok = OpenEnemyCursor(cursor, ws, room); ok; ok = NextEnemy(cursor)) last = std::max(last, cursor.page);
  // Clamped to the one-byte page range before adding one, so the count runs from 1 to 256: a room
  // without objects gives 1, and one whose last object is on page 3 gives 4.
  return std::min(last, LAST_PAGE) + 1;
}

RoomMap ComposeRoomMap(NesMachine& machine, Workspace& ws, int room, const RoomMapOptions& options) {
  RoomMap map;
  map.pages = RoomPageCount(ws, room);
  map.height = options.marks ? uint32_t(VIEW_SURFACE_HEIGHT) : ROOM_PICTURE_HEIGHT;
  ClearSurface(map.surface, int32_t(map.pages * ROOM_PICTURE_WIDTH), ViewColours{}.window);
  // Heap scratch space reused by every page.
  auto roomPicture = std::make_unique<RoomPicture>();
  for (uint32_t page = 0; page < map.pages; ++page) {
    DrawRoomPage(machine, ws, room, page, options.sprites, *roomPicture, map.surface, page * ROOM_PICTURE_WIDTH);
  }
  if (options.marks) DrawMarks(map.surface, ws, map.pages);
  if (options.grid) DrawSurfaceGrid(map.surface, true, true, ViewColours{});
  return map;
}

}  // namespace bw

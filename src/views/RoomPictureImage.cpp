/*
 * Turns a room page rendered by the emulator into an indexed QImage, copying the screen's palette
 * and the picture's lines, then clears the screen.
 */
#include "views/RoomPictureImage.h"

#include <cstring>

#include "emu/RoomRenderer.h"

namespace bw {

QImage RenderRoomImage(NesMachine& machine, const Workspace& ws, int room, uint32_t page) {
  if (!RenderRoom(machine, ws, room, page)) return {};
  QImage image(int(ROOM_PICTURE_WIDTH), int(ROOM_PICTURE_HEIGHT), QImage::Format_Indexed8);
  image.setColorCount(int(SCREEN_COLOUR_COUNT));
  for (uint32_t i = 0; i < SCREEN_COLOUR_COUNT; ++i) image.setColor(int(i), 0xFF000000u | machine.screen.colours[i]);
  for (uint32_t line = 0; line < ROOM_PICTURE_HEIGHT; ++line) {
    // Skips the screen lines above the picture and copies one byte per pixel.
    std::memcpy(image.scanLine(int(line)), machine.screen.pixels[ROOM_PICTURE_FIRST_LINE + line].data(),
                ROOM_PICTURE_WIDTH);
  }
  ClearScreen(machine.screen);
  return image;
}

}  // namespace bw

/*
 * Maps the frame buffer's index values to RGB. InitScreen sets entries 0-63 to the NES colours and
 * the rest to black. SetScreenColours then overwrites entries 0-31 from palette memory.
 * NearestScreenColour searches all 256 entries, and ClearScreen uses it to turn the window colour
 * into one fill value.
 */
#include "emu/Screen.h"

#include <cstring>

namespace bw {

// NES colour number -> RGB, eight colours a line.
const std::array<Rgb, 64> NES_COLOURS = {
    0x7F7F7F, 0x0000FF, 0x0000BF, 0x472BBF, 0x970087, 0xAB0023, 0xAB1300, 0x8B1700,  // $00
    0x533000, 0x007800, 0x006B00, 0x005B00, 0x004358, 0x000000, 0x000000, 0x000000,  // $08
    0xBFBFBF, 0x0078F8, 0x0058F8, 0x6B47FF, 0xDB00CD, 0xE7005B, 0xF83800, 0xE75F13,  // $10
    0xAF7F00, 0x00B800, 0x00AB00, 0x00AB47, 0x008B8B, 0x000000, 0x000000, 0x000000,  // $18
    0xF8F8F8, 0x3FBFFF, 0x6B88FF, 0x9878F8, 0xF878F8, 0xF85898, 0xF87858, 0xFFA347,  // $20
    0xF8B800, 0xB8F818, 0x5BDB57, 0x58F898, 0x00EBDB, 0x787878, 0x000000, 0x000000,  // $28
    0xFFFFFF, 0xA7E7FF, 0xB8B8F8, 0xD8B8F8, 0xF8B8F8, 0xFBA7C3, 0xF0D0B0, 0xFFE3AB,  // $30
    0xFBDB7B, 0xD8F878, 0xB8F8B8, 0xB8F8D8, 0x00FFFF, 0xF8D8F8, 0x000000, 0x000000,  // $38
};

void InitScreen(Screen& screen) {
  // Entries 64-255 stay 0 (black) unless the desktop layer sets them.
  screen.colours.fill(0);
  for (uint32_t i = 0; i < NES_COLOURS.size(); ++i) screen.colours[i] = NES_COLOURS[i];
  screen.windowColour = MakeRgb(0xFF, 0xFF, 0xFF);
}

void SetScreenColours(Screen& screen, const uint8_t* paletteMemory) {
  for (uint32_t i = 0; i < PALETTE_COLOUR_COUNT; ++i) {
    // A palette byte of $30 makes the entry NES_COLOURS[$30] = 0xFFFFFF; a byte of 64 or more
    // keeps the entry's old colour.
    if (paletteMemory[i] < NES_COLOURS.size()) screen.colours[i] = NES_COLOURS[paletteMemory[i]];
  }
}

uint8_t NearestScreenColour(const Screen& screen, Rgb colour) {
  uint32_t best = 0;
  uint32_t bestDistance = UINT32_MAX;
  // Squared RGB distance over all 256 entries, at most 3 x 255² = 195075, so it fits in 32 bits.
  for (uint32_t i = 0; i < SCREEN_COLOUR_COUNT; ++i) {
    int32_t red = int32_t(RedOf(screen.colours[i])) - RedOf(colour);
    int32_t green = int32_t(GreenOf(screen.colours[i])) - GreenOf(colour);
    int32_t blue = int32_t(BlueOf(screen.colours[i])) - BlueOf(colour);
    uint32_t distance = uint32_t(red * red + green * green + blue * blue);
    // Strict < keeps the first of equally near entries. After InitScreen, white matches entry $30
    // at distance 0, before $20 (0xF8F8F8) at 147.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return uint8_t(best);
}

void ClearScreen(Screen& screen) {
  // One byte value fills every pixel.
  std::memset(screen.pixels.data(), NearestScreenColour(screen, screen.windowColour), sizeof(screen.pixels));
}

}  // namespace bw

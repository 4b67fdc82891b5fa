#pragma once
// The screen's data side: the 256 x 240 frame buffer of colour indices and its 256-entry colour
// table. Entries 0-63 start as the NES colours; entries 0-31 then follow the palette memory.
// The window that shows it (and its pixel format) belongs to the desktop layer.

#include <array>
#include <cstdint>

namespace bw {

constexpr uint32_t SCREEN_WIDTH = 256;
constexpr uint32_t SCREEN_HEIGHT = 240;
constexpr uint32_t SCREEN_COLOUR_COUNT = 256;
/// Colour entries that follow the palette memory ($3F00-$3F1F).
constexpr uint32_t PALETTE_COLOUR_COUNT = 32;

/// A colour as 0x00RRGGBB.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(uint8_t red, uint8_t green, uint8_t blue) {
  return Rgb(red) << 16 | Rgb(green) << 8 | blue;
}
constexpr uint8_t RedOf(Rgb colour) {
  return uint8_t(colour >> 16);
}
constexpr uint8_t GreenOf(Rgb colour) {
  return uint8_t(colour >> 8);
}
constexpr uint8_t BlueOf(Rgb colour) {
  return uint8_t(colour);
}

/// The RGB of each of the 64 NES colour numbers.
extern const std::array<Rgb, 64> NES_COLOURS;

struct Screen {
  /// Pixel values, top row first: background 0-15 (palette x 4 + colour), sprites 16-31.
  std::array<std::array<uint8_t, SCREEN_WIDTH>, SCREEN_HEIGHT> pixels{};
  std::array<Rgb, SCREEN_COLOUR_COUNT> colours{};
  /// The system's window colour, which ClearScreen fills with (the desktop layer may set it).
  Rgb windowColour = MakeRgb(0xFF, 0xFF, 0xFF);
};

/// Colour entries 0-63 to the NES colours, the others black; the window colour to white.
void InitScreen(Screen& screen);
/// For each of the 32 palette-memory bytes below 64, colour entry i = NES colour of that byte;
/// bytes of 64 or more leave their entry unchanged.
void SetScreenColours(Screen& screen, const uint8_t* paletteMemory);
/// The colour-table entry nearest to `colour` (the first of equally near ones).
uint8_t NearestScreenColour(const Screen& screen, Rgb colour);
/// Fills the whole frame buffer with the entry nearest to the window colour.
void ClearScreen(Screen& screen);

}  // namespace bw

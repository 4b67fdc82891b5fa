// Drawing lines of the frame buffer from the PPU state: background from the name tables with
// horizontal scroll only, then 8x8 sprites, sprite 0 on top, no per-line limit.

#include <cstring>

#include "emu/NesMachine.h"

namespace bw {

namespace {

constexpr uint64_t EACH_BYTE = 0x0101010101010101ULL;
constexpr uint8_t SPRITE_PIXEL = 0x10;

void DrawBackgroundLine(NesMachine& machine, uint32_t line, uint8_t* out) {
  // Tiles land 8 columns in, so that the partly hidden first and last tiles need no clipping.
  uint8_t buffer[8 + SCREEN_WIDTH + 8];
  uint32_t rowAddress = 0x2000 + (machine.ppuCtrl & 3) * 0x400 + (line / 8) * 32;
  uint32_t column = machine.scrollX / 8;
  int32_t x = -int32_t(machine.scrollX & 7);
  const auto& table = machine.patterns[(machine.ppuCtrl >> 4) & 1];
  uint32_t pixelRow = (line & 7) * 8;
  while (x < int32_t(SCREEN_WIDTH)) {
    uint32_t tileAddress = rowAddress + column;
    uint8_t attribute =
        machine.vram[0x23C0 | (tileAddress & 0x0C00) | ((tileAddress >> 4) & 0x38) | ((tileAddress >> 2) & 7)];
    uint64_t palette = ((attribute >> ((tileAddress & 2) | ((tileAddress & 0x40) >> 4))) & 3) * 4;
    uint64_t pixels;
    std::memcpy(&pixels, &table[machine.vram[tileAddress]][pixelRow], 8);
    pixels |= palette * EACH_BYTE;
    std::memcpy(&buffer[8 + x], &pixels, 8);
    x += 8;
    if (++column == 32) {
      column = 0;
      rowAddress ^= 0x400;  // on into the horizontally neighbouring name table
    }
  }
  std::memcpy(out, &buffer[8], SCREEN_WIDTH);
}

void DrawSpriteLine(NesMachine& machine, uint32_t line, uint8_t* out) {
  const auto& table = machine.patterns[(machine.ppuCtrl >> 3) & 1];
  for (int32_t sprite = 63; sprite >= 0; --sprite) {
    const uint8_t* entry = &machine.oam[uint32_t(sprite) * 4];
    uint32_t top = uint32_t(entry[0]) + 1;
    if (line < top || line > top + 7) continue;
    uint8_t attributes = entry[2];
    uint32_t row = line - top;
    if (attributes & 0x80) row = 7 - row;
    const uint8_t* pixels = &table[entry[1]][row * 8];
    uint8_t colourBase = uint8_t(SPRITE_PIXEL + (attributes & 3) * 4);
    bool flipped = (attributes & 0x40) != 0;
    bool behind = (attributes & 0x20) != 0;
    uint32_t x = entry[3];
    for (uint32_t i = 0; i < 8 && x + i < SCREEN_WIDTH; ++i) {
      uint8_t colour = pixels[flipped ? 7 - i : i];
      if (colour == 0) continue;
      uint8_t& target = out[x + i];
      // Behind the background: only over transparent background or a higher sprite's pixel.
      if (behind && (target & 3) != 0 && !(target & SPRITE_PIXEL)) continue;
      target = uint8_t(colourBase + colour);
    }
  }
}

}  // namespace

void NesDrawLine(NesMachine& machine, uint32_t line) {
  if (line >= SCREEN_HEIGHT) return;
  uint8_t* out = machine.screen.pixels[line].data();
  if (machine.ppuMask & 0x08) {
    DrawBackgroundLine(machine, line, out);
  } else {
    std::memset(out, 0, SCREEN_WIDTH);
  }
  if (machine.ppuMask & 0x10) DrawSpriteLine(machine, line, out);
}

void NesRenderScreen(NesMachine& machine) {
  for (uint32_t line = 8; line < SCREEN_HEIGHT; ++line) NesDrawLine(machine, line);
}

uint32_t Sprite0FirstOpaqueRow(NesMachine& machine, uint8_t tile) {
  if (tile == machine.sprite0TileCache) return machine.sprite0Row;
  // Keyed by tile only: a change of the sprite pattern table alone does not refresh it.
  const uint8_t* pixels = machine.patterns[(machine.ppuCtrl >> 3) & 1][tile].data();
  uint32_t result = 8;
  for (uint32_t row = 0; row < 7; ++row) {
    uint64_t rowPixels;
    std::memcpy(&rowPixels, pixels + row * 8, 8);
    if (rowPixels) {
      result = row + 1;
      break;
    }
  }
  machine.sprite0TileCache = tile;
  machine.sprite0Row = result;
  return result;
}

}  // namespace bw

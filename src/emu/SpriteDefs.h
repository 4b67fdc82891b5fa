#pragma once
// How the room renderer draws enemies and two terrain objects as sprites: per enemy type a
// block of 8x8 tiles with offsets, palette and flips.

#include <array>
#include <cstdint>

namespace bw {

struct SpriteDef {
  int32_t width = 0;                // tiles; 0 draws nothing
  int32_t height = 0;               // tiles
  int32_t tileRowOffset = 0;        // in 8-pixel units, added to Y
  int32_t xOffset = 0;              // pixels
  int32_t yOffset = 0;              // pixels
  std::array<uint8_t, 24> tiles{};  // row by row, width x height used
  uint8_t palette = 0;              // 0-3
  uint32_t hFlip = 0;               // bit k flips tile k horizontally
  uint32_t vFlip = 0;               // bit k flips tile k vertically
};

constexpr uint32_t SPRITE_DEF_COUNT = 64;

/// The definitions by enemy type (byte 1 bits 0-5), as stored before any room adjusts them.
extern const std::array<SpriteDef, SPRITE_DEF_COUNT> SPRITE_DEFS;
/// The springboard terrain object.
extern const SpriteDef SPRINGBOARD_DEF;
/// The flag on the pole terrain object.
extern const SpriteDef FLAG_DEF;

/// What the lifts and the type-53 enemy look like in the room being drawn.
struct SpriteDefAdjustments {
  bool shortLifts = false;  // 4-tile lifts, type 36 shifted right
  bool cloudLifts = false;  // lifts drawn as clouds
  bool lastWorld = false;   // type 53 drawn as in the last world
};

/// The definition of enemy type `type` (0-63) for a room with these adjustments.
SpriteDef AdjustedSpriteDef(uint32_t type, const SpriteDefAdjustments& adjustments);

}  // namespace bw

#include <gtest/gtest.h>

#include <array>

#include "NesTestSupport.h"

namespace bw {
namespace {

using test::MakeMachine;

// A CHR block whose tile t of table 0 shows colour (t & 3) in every pixel, except tile 0x10,
// whose left column is colour 1 and the rest colour 2, and tile 0x20, whose rows 0-2 are
// empty and row 3 has one pixel. Table 1 holds the same tiles.
std::array<uint8_t, 0x2000> TestChr() {
  std::array<uint8_t, 0x2000> chr{};
  for (uint32_t table = 0; table < 2; ++table) {
    for (uint32_t tile = 0; tile < 256; ++tile) {
      uint8_t* planes = &chr[table * 0x1000 + tile * 16];
      for (uint32_t row = 0; row < 8; ++row) {
        if (tile == 0x10) {
          planes[row] = 0x80;
          planes[row + 8] = 0x7F;
        } else if (tile == 0x20) {
          planes[row] = row == 3 ? 0x01 : 0;
        } else {
          planes[row] = (tile & 1) ? 0xFF : 0;
          planes[row + 8] = (tile & 2) ? 0xFF : 0;
        }
      }
    }
  }
  return chr;
}

class PpuDraw : public ::testing::Test {
 protected:
  std::unique_ptr<NesMachine> machine = MakeMachine();
  void SetUp() override {
    auto chr = TestChr();
    ASSERT_TRUE(DecodePatternTables(*machine, chr.data(), uint32_t(chr.size())));
  }
  const std::array<uint8_t, SCREEN_WIDTH>& Line(uint32_t line) const { return machine->screen.pixels[line]; }
  void SetSprite(uint32_t index, uint8_t y, uint8_t tile, uint8_t attributes, uint8_t x) {
    machine->oam[index * 4] = y;
    machine->oam[index * 4 + 1] = tile;
    machine->oam[index * 4 + 2] = attributes;
    machine->oam[index * 4 + 3] = x;
  }
};

TEST_F(PpuDraw, DecodesTwoBitPlanesPerTileAndRefusesAShortBlock) {
  const auto& tile = machine->patterns[0][0x10];
  EXPECT_EQ(tile[0], 1);
  EXPECT_EQ(tile[1], 2);
  EXPECT_EQ(tile[7 * 8 + 7], 2);
  EXPECT_EQ(machine->patterns[1][0x03][5], 3);
  std::array<uint8_t, 0x2000> empty{};
  EXPECT_FALSE(DecodePatternTables(*machine, empty.data(), 0x1FFF));
  EXPECT_FALSE(DecodePatternTables(*machine, nullptr, 0x2000));
  EXPECT_EQ(machine->patterns[0][0x10][0], 1);
}

TEST_F(PpuDraw, BackgroundLineFollowsScrollAttributesAndTheNeighbouringNameTable) {
  // Name table 0 row 2: tile 1 everywhere; name table 1 row 2: tile 2. Row 2 lies in the bottom
  // half of the first attribute group of table 0: bottom-left quarter palette 1, bottom-right 2.
  for (uint32_t column = 0; column < 32; ++column) {
    machine->vram[0x2040 + column] = 1;
    machine->vram[0x2440 + column] = 2;
  }
  machine->vram[0x23C0] = 0x90;
  machine->ppuMask = 0x08;
  struct Case {
    uint8_t ctrl;
    uint8_t scrollX;
    uint32_t x;
    uint8_t pixel;
  };
  const Case cases[] = {
      {0x00, 0, 0, 1 | 4},  {0x00, 0, 15, 1 | 4}, {0x00, 0, 16, 1 | 8}, {0x00, 0, 32, 1},
      {0x00, 3, 12, 1 | 4}, {0x00, 3, 13, 1 | 8}, {0x00, 3, 252, 1},    {0x00, 3, 253, 2},
      {0x00, 255, 0, 1},    {0x00, 255, 1, 2},    {0x01, 0, 0, 2},      {0x01, 8, 248, 1 | 4},
  };
  for (const Case& c : cases) {
    machine->ppuCtrl = c.ctrl;
    machine->scrollX = c.scrollX;
    NesDrawLine(*machine, 17);
    EXPECT_EQ(Line(17)[c.x], c.pixel) << "ctrl " << int(c.ctrl) << " scroll " << int(c.scrollX) << " x " << c.x;
  }
}

TEST_F(PpuDraw, LinesWithoutBackgroundAreZeroAndSpritesLieOverThem) {
  machine->screen.pixels[20].fill(0x33);
  machine->ppuMask = 0x10;
  SetSprite(0, 15, 0x03, 0x01, 100);  // lines 16-23, palette 1
  NesDrawLine(*machine, 20);
  EXPECT_EQ(Line(20)[99], 0);
  EXPECT_EQ(Line(20)[100], 16 + 4 + 3);
  EXPECT_EQ(Line(20)[107], 16 + 4 + 3);
  EXPECT_EQ(Line(20)[108], 0);
}

TEST_F(PpuDraw, SpriteCoverageFlipsAndClipping) {
  machine->ppuMask = 0x10;
  struct Case {
    uint8_t y, tile, attributes, x;
    uint32_t line, column;
    int pixel;  // -1: not covered (the line holds the empty background)
  };
  const Case cases[] = {
      {50, 0x10, 0x00, 40, 51, 40, 16 + 1},         // first line of the sprite, left column colour 1
      {50, 0x10, 0x00, 40, 58, 47, 16 + 2},         // last line
      {50, 0x10, 0x00, 40, 50, 40, -1},             // the line of Y itself is not covered
      {50, 0x10, 0x00, 40, 59, 40, -1},             // nor the ninth
      {50, 0x10, 0x40, 40, 51, 47, 16 + 1},         // horizontal flip: colour 1 on the right
      {50, 0x20, 0x80, 40, 55, 47, 16 + 1},         // vertical flip: row 3 drawn on line 4 from the top
      {50, 0x20, 0x00, 40, 54, 47, 16 + 1},         // unflipped row 3
      {50, 0x03, 0x03, 252, 51, 255, 16 + 12 + 3},  // X = 252: four columns, cut at 255
      {50, 0x03, 0x03, 252, 52, 0, -1},             // and nothing wraps to the next line
      {255, 0x03, 0x00, 0, 0, 0, -1},               // Y = 255 never shows
  };
  for (const Case& c : cases) {
    machine->oam.fill(0xFF);
    SetSprite(0, c.y, c.tile, c.attributes, c.x);
    NesDrawLine(*machine, c.line);
    EXPECT_EQ(Line(c.line)[c.column], c.pixel < 0 ? 0 : c.pixel)
        << "y " << int(c.y) << " line " << c.line << " column " << c.column;
  }
}

TEST_F(PpuDraw, SpriteZeroIsOnTopAndBehindBackgroundShowsOnlyThroughTransparency) {
  machine->ppuMask = 0x18;
  machine->vram[0x2000 + 12 * 32 + 0] = 0x00;  // transparent background tile at columns 0-7
  machine->vram[0x2000 + 12 * 32 + 1] = 0x03;  // opaque at 8-15
  SetSprite(0, 95, 0x01, 0x00, 4);             // palette 0 over sprite 1
  SetSprite(1, 95, 0x02, 0x01, 0);
  SetSprite(2, 95, 0x01, 0x22, 8);   // behind: hidden by the opaque tile
  SetSprite(3, 95, 0x02, 0x23, 16);  // behind, but over transparency and sprite 4
  SetSprite(4, 95, 0x03, 0x00, 20);  // drawn before sprite 3
  NesDrawLine(*machine, 100);
  EXPECT_EQ(Line(100)[0], 16 + 4 + 2);    // sprite 1
  EXPECT_EQ(Line(100)[4], 16 + 1);        // sprite 0 over sprite 1
  EXPECT_EQ(Line(100)[12], 3);            // background wins over a behind sprite
  EXPECT_EQ(Line(100)[20], 16 + 12 + 2);  // behind sprite 3 over sprite 4's pixel
}

TEST_F(PpuDraw, RenderScreenDrawsLines8To239) {
  for (auto& line : machine->screen.pixels) line.fill(0x77);
  machine->ppuMask = 0x10;
  SetSprite(0, 238, 0x03, 0x00, 0);  // covers line 239 and the undrawn 240-246
  NesRenderScreen(*machine);
  EXPECT_EQ(Line(7)[0], 0x77);
  EXPECT_EQ(Line(8)[0], 0);
  EXPECT_EQ(Line(238)[0], 0);
  EXPECT_EQ(Line(239)[0], 16 + 3);  // the sprite's first row
  NesDrawLine(*machine, 240);  // outside the frame buffer: nothing
}

TEST_F(PpuDraw, FirstOpaqueRowOfSpriteZeroIsCachedByTile) {
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x20), 4u);
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x03), 1u);
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x00), 8u);
  // The cache holds one tile: a changed pattern shows only once another tile was asked for.
  machine->patterns[0][0x00][7 * 8] = 1;
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x00), 8u);
  machine->patterns[0][0x00][6 * 8] = 1;
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x01), 1u);
  EXPECT_EQ(Sprite0FirstOpaqueRow(*machine, 0x00), 7u);
}

}  // namespace
}  // namespace bw

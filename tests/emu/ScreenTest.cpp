#include <gtest/gtest.h>

#include <memory>

#include "emu/Screen.h"

namespace bw {
namespace {

TEST(Screen, ColourTableStartsAsTheNesColoursAndFollowsThePaletteBytes) {
  auto screen = std::make_unique<Screen>();
  InitScreen(*screen);
  EXPECT_EQ(screen->colours[0x00], 0x7F7F7Fu);
  EXPECT_EQ(screen->colours[0x21], 0x3FBFFFu);
  EXPECT_EQ(screen->colours[0x3C], 0x00FFFFu);
  EXPECT_EQ(screen->colours[64], 0u);

  uint8_t palette[32] = {};
  for (uint32_t i = 0; i < 32; ++i) palette[i] = uint8_t(0x30 + (i & 15));
  palette[3] = 0x40;  // 64 or more: the entry keeps its colour
  palette[4] = 0xFF;
  SetScreenColours(*screen, palette);
  EXPECT_EQ(screen->colours[0], NES_COLOURS[0x30]);
  EXPECT_EQ(screen->colours[3], NES_COLOURS[0x03]);
  EXPECT_EQ(screen->colours[4], NES_COLOURS[0x04]);
  EXPECT_EQ(screen->colours[31], NES_COLOURS[0x3F]);
  EXPECT_EQ(screen->colours[32], NES_COLOURS[0x20]);
}

TEST(Screen, ClearFillsWithTheEntryNearestToTheWindowColour) {
  auto screen = std::make_unique<Screen>();
  InitScreen(*screen);
  struct Case {
    Rgb window;
    uint8_t entry;
  };
  // White is NES colour $30 (entries 32 and 48 are near but not as near); black is entry 13,
  // the first of the black entries.
  const Case cases[] = {{0xFFFFFF, 0x30}, {0x000000, 0x0D}, {0xBFBFBF, 0x10}, {0xD4D0C8, 0x10}};
  for (const Case& c : cases) {
    screen->windowColour = c.window;
    ClearScreen(*screen);
    EXPECT_EQ(screen->pixels[0][0], c.entry) << std::hex << c.window;
    EXPECT_EQ(screen->pixels[239][255], c.entry);
  }
}

}  // namespace
}  // namespace bw

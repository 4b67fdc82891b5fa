// What the object view lays over a room's pictures (marks, assist images, halfway marker,
// tooltips) and the composed surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RomFixture.h"
#include "ViewRoomFixture.h"
#include "app/core/AssistImages.h"
#include "app/core/ObjectViewMarks.h"
#include "app/core/ObjectViewSurface.h"
#include "rom/ObjectDescriptions.h"

namespace bw {
namespace {

using test::BuildViewRoom;
using test::Bytes;
using test::RomFixture;
using test::VIEW_ROOM;

ObjectViewState View(int32_t first, int32_t extra) {
  ObjectViewState view;
  view.firstPage = first;
  view.extraPages = extra;
  return view;
}

// One terrain object on each of pages 0-4; two share a cell on page 2.
const Bytes PAGED_TERRAIN = {0x00, 0x01, 0x35, 0x01, 0x12, 0x80, 0x44, 0x82, 0x44, 0x21, 0xF7, 0x80, 0x23, 0x80};

TEST(ObjectViewOverlay, VisitsTheShownPagesAndTheOneBeyondTheRightEdge) {
  auto ws = BuildViewRoom(PAGED_TERRAIN);
  ViewOverlay overlay;
  CollectViewOverlay(*ws, View(1, 1), false, overlay);
  // Page 0 is left of the view and page 4 lies two beyond the last page shown: neither is visited.
  ASSERT_EQ(overlay.marks.size(), 4u);
  const int32_t expected[4][2] = {{16, 48}, {256 + 64, 80}, {256 + 64, 80}, {512 + 240, 128}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(overlay.marks[i].x, expected[i][0]) << i;
    EXPECT_EQ(overlay.marks[i].y, expected[i][1]) << i;
    EXPECT_EQ(overlay.tools[i].x, expected[i][0] + 21) << i;
    EXPECT_EQ(overlay.tools[i].y, expected[i][1] + 19) << i;
  }
  const uint8_t coin[2] = {0x44, 0x82}, row[2] = {0x44, 0x21}, power[2] = {0xF7, 0x80};
  EXPECT_EQ(ViewToolText(overlay, 3), "3,(15,7) " + DescribeMapCommand(power));
  // The second object of a cell: its description alone, joined to the text of the first.
  EXPECT_EQ(ViewToolText(overlay, 1), "2,(4,4) " + DescribeMapCommand(coin));
  EXPECT_EQ(ViewToolText(overlay, 2), "2,(4,4) " + DescribeMapCommand(coin) + "/" + DescribeMapCommand(row));
  EXPECT_EQ(FindViewTool(overlay, 256 + 64 + 21 + 15, 80 + 19), 2);
  EXPECT_EQ(FindViewTool(overlay, 256 + 64 + 21 + 16, 80 + 19), -1);
}

TEST(ObjectViewOverlay, NothingIsCollectedWithoutAnImageOrForANegativeView) {
  auto ws = BuildViewRoom(PAGED_TERRAIN);
  ViewOverlay overlay;
  CollectViewOverlay(*ws, View(-1, 1), false, overlay);
  EXPECT_TRUE(overlay.marks.empty());
  ws->rom.loaded = false;
  CollectViewOverlay(*ws, View(0, 1), false, overlay);
  EXPECT_TRUE(overlay.marks.empty());
  EXPECT_TRUE(overlay.tools.empty());
}

TEST(ObjectViewOverlay, JoinedTooltipsStayShorterThan512Characters) {
  Bytes terrain = {0x00, 0x01};
  for (int i = 0; i < 100; ++i) terrain.insert(terrain.end(), {0x35, 0x20});  // all on one cell
  auto ws = BuildViewRoom(terrain);
  ViewOverlay overlay;
  CollectViewOverlay(*ws, View(0, 1), false, overlay);
  ASSERT_EQ(overlay.tools.size(), 100u);
  std::string last = ViewToolText(overlay, 99);
  size_t characters = 0;
  for (unsigned char c : last) characters += (c & 0xC0) != 0x80;
  EXPECT_LT(characters, 512u);
  EXPECT_GT(characters, 400u);
  EXPECT_EQ(last, ViewToolText(overlay, 98));  // full long before: later objects add nothing
}

TEST(ObjectViewOverlay, AssistImagesFollowTheObjectsContentAndMovement) {
  struct Case {
    ListKind kind;
    Bytes record;
    AssistPlacement placement;
  };
  const Case cases[] = {
      {TERRAIN_LIST, {0x35, 0x00}, {6, 0, 0}},    // ? block, power-up
      {TERRAIN_LIST, {0x35, 0x01}, {8, 0, 0}},    // ? block, a coin
      {TERRAIN_LIST, {0x35, 0x82}, {8, 0, 0}},    // hidden coin; bit 7 is the page flag, not the content
      {TERRAIN_LIST, {0x35, 0x03}, {7, 0, 0}},    // hidden 1UP
      {TERRAIN_LIST, {0x35, 0x04}, {6, 0, 0}},    // brick, power-up
      {TERRAIN_LIST, {0x35, 0x05}, {10, 0, 0}},   // brick, vine
      {TERRAIN_LIST, {0x35, 0x06}, {11, 0, 0}},   // brick, star
      {TERRAIN_LIST, {0x35, 0x07}, {9, 0, 0}},    // brick, several coins
      {TERRAIN_LIST, {0x35, 0x08}, {7, 0, 0}},    // brick, 1UP
      {TERRAIN_LIST, {0x35, 0x09}, {-1, 0, 0}},   // sideways pipe
      {TERRAIN_LIST, {0x35, 0x0A}, {-1, 0, 0}},   // used block (a fire bar's anchor): no star
      {TERRAIN_LIST, {0x35, 0x0B}, {-1, 0, 0}},   // springboard
      {TERRAIN_LIST, {0x35, 0x0C}, {-1, 0, 0}},   // unused
      {TERRAIN_LIST, {0x35, 0x0F}, {-1, 0, 0}},
      {TERRAIN_LIST, {0x3C, 0x00}, {-1, 0, 0}},   // row 12: none
      {TERRAIN_LIST, {0x35, 0x7A}, {1, 8, -16}},  // enterable pipe
      {TERRAIN_LIST, {0x35, 0x72}, {-1, 0, 0}},   // plain pipe
      {ENEMY_LIST, {0x35, 0x03}, {16, 0, -8}},
      {ENEMY_LIST, {0x35, 0x44}, {18, 0, 0}},  // bit 6 (from 5-3) is not part of the type
      {ENEMY_LIST, {0x35, 0x1E}, {15, 0, 0}},
      {ENEMY_LIST, {0x35, 0x2C}, {1, 0, -16}},
      {ENEMY_LIST, {0x35, 0x06}, {-1, 0, 0}},
      {ENEMY_LIST, {0x3F, 0x03}, {-1, 0, 0}},  // a page skip
  };
  for (const Case& c : cases) {
    AssistPlacement got =
        c.kind == TERRAIN_LIST ? TerrainAssistImage(c.record.data()) : EnemyAssistImage(c.record.data());
    EXPECT_EQ(got.image, c.placement.image) << int(c.record[0]) << " " << int(c.record[1]);
    if (got.image >= 0) {
      EXPECT_EQ(got.dx, c.placement.dx);
      EXPECT_EQ(got.dy, c.placement.dy);
    }
  }
}

TEST(ObjectViewOverlay, TheHalfwayMarkerShowsForAnAreasOwnRoomWhenItsPageIsOnScreen) {
  auto ws = BuildViewRoom(PAGED_TERRAIN);
  SetHalfwayPage(*ws, 0, 0, 2);
  struct Case {
    int32_t first;
    bool subRoom;
    int32_t x;
  };
  const Case cases[] = {{0, false, -1}, {1, false, 256}, {2, false, 0}, {1, true, -1}};
  for (const Case& c : cases) {
    ws->editor.isSubRoom = c.subRoom;
    ViewOverlay overlay;
    CollectViewOverlay(*ws, View(c.first, 1), false, overlay);
    EXPECT_EQ(overlay.halfwayX, c.x) << c.first;
  }
}

class ObjectViewSurfaceTest : public ::testing::Test {
 protected:
  ViewSurface surface;
  ViewOverlay overlay;
  ObjectViewState view;
  ViewRefresh refresh;

  void SetUp() override { refresh.clientWidth = 531; }
  uint32_t At(int32_t x, int32_t y) const { return surface.pixels[size_t(y * surface.width + x)]; }
};

TEST_F(ObjectViewSurfaceTest, MarksAreCheckerboardsAndFrom53EnemiesHaveTheirLeftHalfInverted) {
  // Enemies: a goomba shown only from 5-3 on at column 3, row 5 (shown one row higher), and a
  // plain one on page 2, beyond the right edge of a two-page view.
  auto ws = BuildViewRoom({0x00, 0x01}, {0x35, 0x46, 0x0F, 0x02, 0x58, 0x06});
  ws->editor.editMode = EDIT_ENEMIES;
  refresh.options.hideAssistImages = true;
  const uint32_t white = refresh.colours.window, black = 0xFF000000;
  ComposeObjectView(surface, overlay, view, *ws, refresh);
  ASSERT_EQ(surface.width, 768);
  const int32_t x = 48, y = 16 * 4 + 16;
  EXPECT_EQ(At(x + 1, y), ENEMY_MARK_COLOUR);
  EXPECT_EQ(At(x, y + 1), ENEMY_MARK_COLOUR);
  EXPECT_EQ(At(x, y), black);      // left half, between the marks: inverted
  EXPECT_EQ(At(x + 8, y), white);  // right half: the picture
  EXPECT_EQ(At(x - 1, y), white);
  EXPECT_EQ(At(x + 16, y + 1), white);
  EXPECT_EQ(At(512 + 80 + 1, 16 * 7 + 16), ENEMY_MARK_COLOUR);  // the page beyond the edge
}

TEST_F(ObjectViewSurfaceTest, GridsAssistImagesAndTheHalfwayMarker) {
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01});
  SetHalfwayPage(*ws, 0, 0, 1);
  refresh.options.verticalGrid = refresh.options.horizontalGrid = true;
  ComposeObjectView(surface, overlay, view, *ws, refresh);
  EXPECT_EQ(At(15, 100), refresh.colours.light3d);
  EXPECT_EQ(At(255, 100), refresh.colours.highlight);  // the seam's line is dotted
  EXPECT_EQ(At(255, 101), refresh.colours.light3d);
  EXPECT_EQ(At(100, 15), refresh.colours.light3d);
  EXPECT_EQ(At(100, 100), refresh.colours.window);
  // The coin of a ? block over the terrain mark (image 8) and the right arrow at page 1, row -1.
  EXPECT_EQ(At(48 + 7, 96 + 13), AssistImagePixel(8, 7, 13));
  EXPECT_EQ(At(256 + 7, 7), AssistImagePixel(3, 7, 7));
}

TEST_F(ObjectViewSurfaceTest, PagesComeFromTheGamesOwnDrawingWithASeamAndTheScreenIsClearedAfter) {
  Bytes prg = test::ReadAsmProgram("roomfixture");
  ASSERT_EQ(prg.size(), 0x8000u);
  auto ws = RomFixture()
                .Room(VIEW_ROOM, {0x00, 0x01, 0x35, 0x20})
                .PrgRange(prg, 0x8E16, 0x903B)
                .PrgRange(prg, 0xFFFA, 0x10000)
                .NewWorkspace();
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE);
  refresh.machine = machine.get();
  ComposeObjectView(surface, overlay, view, *ws, refresh);
  // The fixture's program draws its interface bytes as tiles into row 6 (screen line 48,
  // picture line 32) on the backdrop of the area type's colour.
  uint32_t backdrop = 0xFF000000 | NES_COLOURS[0x20 + 1];
  EXPECT_EQ(At(200, 20), backdrop);
  EXPECT_EQ(At(256 + 200, 20), backdrop);
  EXPECT_EQ(At(255, 20), refresh.colours.window);
  EXPECT_EQ(At(511, 20), refresh.colours.window);
  const uint8_t cleared = NearestScreenColour(machine->screen, machine->screen.windowColour);
  size_t clearedPixels = 0;
  for (const auto& line : machine->screen.pixels)
    clearedPixels += size_t(std::count(line.begin(), line.end(), cleared));
  EXPECT_EQ(clearedPixels, size_t(SCREEN_WIDTH * SCREEN_HEIGHT));
}

}  // namespace
}  // namespace bw

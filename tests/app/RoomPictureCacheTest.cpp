// The room picture cache: a page is rendered again only when something its picture depends on
// changed, and the overview takes its pages from it.

#include <gtest/gtest.h>

#include <set>

#include "RomFixture.h"
#include "ViewRoomFixture.h"
#include "app/core/RoomOverview.h"
#include "app/core/RoomPictureCache.h"
#include "rom/CommandCursor.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::BuildViewRoom;
using test::Bytes;

// One block on each of pages 0-7 at (3,5), every one after the first with the new-page flag.
Bytes EightPages() {
  Bytes terrain = {0x00, 0x01, 0x35, 0x01};
  for (int page = 1; page < 8; ++page) terrain.insert(terrain.end(), {0x35, 0x81});
  return terrain;
}

// A goomba on each of pages 0-7 at (5,8).
Bytes EightEnemies() {
  Bytes enemies = {0x58, 0x06};
  for (int page = 1; page < 8; ++page) enemies.insert(enemies.end(), {0x58, 0x86});
  return enemies;
}

// Records which pages it drew; each picture is filled with a colour of its page and the
// rendering's number, so that a redrawn page looks different.
struct CountingRenderer {
  std::set<uint32_t> drawn;
  uint32_t calls = 0;
  PageRenderer Renderer() {
    return [this](uint32_t page, PagePixels& pixels) {
      drawn.insert(page);
      ++calls;
      std::fill(pixels.begin(), pixels.end(), 0xFF000000u | (page << 16) | calls);
      return true;
    };
  }
};

uint32_t RecordAddress(const Workspace& ws, uint32_t index, ListKind kind = TERRAIN_LIST) {
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    if (cursor.index == index) return cursor.record;
  }
  ADD_FAILURE() << "no record " << index;
  return 0;
}

TEST(RoomPictureCache, AnEditRendersItsPageAgainAndLeavesTheOthers) {
  auto ws = BuildViewRoom(EightPages(), EightEnemies());
  RoomPictureCache cache;
  CountingRenderer renderer;
  EXPECT_EQ(cache.Update(*ws, 0, 7, renderer.Renderer()), 8u);
  EXPECT_EQ(cache.Update(*ws, 0, 7, renderer.Renderer()), 0u);  // nothing changed
  ASSERT_NE(cache.Page(5), nullptr);
  const uint32_t before = cache.Page(5)[0];

  // The block on page 5 becomes another kind.
  renderer.drawn.clear();
  ws->rom.At(RecordAddress(*ws, 5) + 1) = 0x82;
  cache.Update(*ws, 0, 7, renderer.Renderer());
  EXPECT_TRUE(renderer.drawn.count(5));
  for (uint32_t untouched : {0u, 1u, 2u, 3u, 4u, 6u, 7u}) EXPECT_FALSE(renderer.drawn.count(untouched)) << untouched;
  EXPECT_NE(cache.Page(5)[0], before);
  EXPECT_EQ(cache.Page(0)[0] & 0x00FF0000u, 0u);

  // An enemy's sprite reaches across the page edges: its page and both neighbours.
  renderer.drawn.clear();
  ws->rom.At(RecordAddress(*ws, 2, ENEMY_LIST) + 1) = 0x87;
  cache.Update(*ws, 0, 7, renderer.Renderer());
  EXPECT_EQ(renderer.drawn, (std::set<uint32_t>{1, 2, 3}));

  // So does a springboard's; other terrain on a neighbouring page does not.
  renderer.drawn.clear();
  ws->rom.At(RecordAddress(*ws, 6) + 1) = 0x8B;  // the springboard
  cache.Update(*ws, 0, 7, renderer.Renderer());
  EXPECT_EQ(renderer.drawn, (std::set<uint32_t>{5, 6, 7}));
}

TEST(RoomPictureCache, WhatEveryPageDependsOnRendersThemAll) {
  struct Case {
    const char* what;
    void (*change)(Workspace&);
  };
  const Case cases[] = {
      {"the header", [](Workspace& ws) { ws.rom.At(TerrainDataAddress(ws, CURRENT_ROOM)) ^= 0x40; }},
      {"the world", [](Workspace& ws) { ws.editor.world = 3; }},
      {"the area", [](Workspace& ws) { ws.editor.areaInWorld = 2; }},
      {"the CHR", [](Workspace& ws) { ws.rom.chr[100] ^= 0xFF; }},
      {"the program", [](Workspace& ws) { ws.rom.At(0xC123) ^= 0xFF; }},
  };
  for (const Case& c : cases) {
    auto ws = BuildViewRoom(EightPages());
    RoomPictureCache cache;
    CountingRenderer renderer;
    cache.Update(*ws, 0, 7, renderer.Renderer());
    c.change(*ws);
    EXPECT_EQ(cache.Update(*ws, 0, 7, renderer.Renderer()), 8u) << c.what;
  }
  // Clearing forgets every picture.
  auto ws = BuildViewRoom(EightPages());
  RoomPictureCache cache;
  CountingRenderer renderer;
  cache.Update(*ws, 2, 4, renderer.Renderer());
  cache.Clear();
  EXPECT_EQ(cache.Page(3), nullptr);
  EXPECT_EQ(cache.Update(*ws, 0, 7, renderer.Renderer()), 8u);
}

TEST(RoomPictureCache, NothingWithoutAnImageAndNothingPastTheLastPage) {
  Workspace empty;
  RoomPictureCache cache;
  CountingRenderer renderer;
  EXPECT_EQ(cache.Update(empty, 0, 3, renderer.Renderer()), 0u);
  auto ws = BuildViewRoom(EightPages());
  EXPECT_EQ(cache.Update(*ws, 254, 400, renderer.Renderer()), 2u);  // pages 254 and 255
  EXPECT_EQ(cache.Page(300), nullptr);
  // A page the renderer could not draw has no picture.
  EXPECT_EQ(cache.Update(*ws, 0, 0, [](uint32_t, PagePixels&) { return false; }), 1u);
  EXPECT_EQ(cache.Page(0), nullptr);
}

TEST(RoomOverview, TheStripHoldsEveryPageAndRedrawsOnlyChangedOnes) {
  auto ws = BuildViewRoom(EightPages());
  RoomPictureCache cache;
  RoomOverview overview;
  CountingRenderer renderer;
  EXPECT_EQ(RefreshRoomOverview(overview, cache, *ws, renderer.Renderer(), 0xFFFFFFFFu), 8u);
  ASSERT_EQ(overview.pages, 8);
  EXPECT_EQ(overview.strip.width, 8 * OVERVIEW_PAGE_WIDTH);
  EXPECT_EQ(overview.strip.height, OVERVIEW_HEIGHT);
  auto pixelOf = [&](int32_t page) { return overview.strip.pixels[size_t(10 * overview.strip.width + page * 64 + 5)]; };
  EXPECT_EQ(pixelOf(6) & 0x00FF0000u, 6u << 16);
  const uint32_t page0 = pixelOf(0), page6 = pixelOf(6);

  ws->rom.At(RecordAddress(*ws, 6) + 1) = 0x83;
  RefreshRoomOverview(overview, cache, *ws, renderer.Renderer(), 0xFFFFFFFFu);
  EXPECT_NE(pixelOf(6), page6);
  EXPECT_EQ(pixelOf(0), page0);
  // A click in the middle of the strip centres the view on that page.
  EXPECT_EQ(OverviewFirstPageFor(6, 3), 5);
  EXPECT_EQ(OverviewFirstPageFor(0, 3), 0);
}

}  // namespace
}  // namespace bw

/*
 * Checks that UpdateWorldDivisions rewrites the eight-byte world start table from the area list.
 * Each world starts right after an area whose room ends its world with the marker. Entries past
 * the world count keep their bytes, and a terrain list with no terminator stops the numbering.
 * Each test builds a workspace from Rooms() plus an area list and pokes, runs the update, and
 * reads the table back from CPU space. With false the update takes no undo snapshot; with true it
 * takes a labelled one and changes only the table.
 */
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/Workspace.h"
#include "rom/WorldDivisions.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// 20H a plain room, 22H starts with an automatic walk into a pipe (start position 6), 60H and
// its flagged twin E0H close their world with a world-end marker.
RomFixture Rooms() {
  return RomFixture().Room(0x20, {0x00, 0x00}).Room(0x22, {0x30, 0x00}).Room(0x60, {0x00, 0x00, 0x5D, 0x42});
}

// Concatenates `part` `times` times; for example, Repeat({0x20, 0x20, 0x20, 0x60}, 9) gives 36
// entries with a 60H at indices 3, 7, ..., 35.
Bytes Repeat(const Bytes& part, size_t times) {
  Bytes all;
  for (size_t i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Takes `a` by value so the result can be built in it and returned.
Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(WorldDivisionsTest, WorldStartsFollowTheWorldEndMarkers) {
  // Prefilling the table with EEH shows which entries the update left alone.
  const Bytes UNSET(8, 0xEE);
  struct Case {
    const char* name;
    Bytes areas;
    uint8_t worldCountByte;
    Bytes expected;
  };
  // Second case: 0x22 counts as an area and E0H at index 4 ends world 0, so world 1 starts at 5
  // and the rest follow every four. Fourth case: {0x20} is padded to 36 plain rooms, so worlds 1
  // to 7 start at 36.
  const Case cases[] = {
      {"a castle every fourth entry", Repeat({0x20, 0x20, 0x20, 0x60}, 9), 7, {0, 4, 8, 12, 16, 20, 24, 28}},
      {"an automatic-walk entry counts; bit 7 does not matter",
       Join({0x20, 0x22, 0xA0, 0x20, 0xE0}, Repeat({0x20, 0xA0, 0x20, 0x60}, 8)),
       7,
       {0, 5, 9, 13, 17, 21, 25, 29}},
      {"worlds past the world count keep their starts",
       Repeat({0x20, 0x20, 0x20, 0x60}, 9),
       3,
       {0, 4, 8, 12, 0xEE, 0xEE, 0xEE, 0xEE}},
      {"no world ends: the later worlds start past the list", {0x20}, 7, {0, 36, 36, 36, 36, 36, 36, 36}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ws = std::make_unique<Workspace>();
    Rooms()
        .Areas(c.areas)
        .WorldCountBytes(c.worldCountByte, c.worldCountByte, c.worldCountByte)
        .Poke(WORLD_START_TABLE, UNSET)
        .BuildInto(*ws);
    // With false no undo snapshot is taken, which the last expectation checks.
    UpdateWorldDivisions(*ws, false);
    EXPECT_EQ(Bytes(ws->rom.cpuSpace.begin() + WORLD_START_TABLE, ws->rom.cpuSpace.begin() + WORLD_START_TABLE + 8),
              c.expected);
    EXPECT_TRUE(ws->rom.modified);
    EXPECT_FALSE(ws->undo.available);
  }
}

TEST(WorldDivisionsTest, ATerrainListWithoutEndStopsTheNumbering) {
  // Area 2 is room 21H, whose terrain runs to $FFFF without a terminator.
  auto ws = std::make_unique<Workspace>();
  // Type 0 has no rooms, so room 21H takes slot 1 of the pointer tables; the pokes aim that slot
  // at sixteen zero bytes that run to the end of memory.
  Rooms()
      .Room(0x21, {0x00, 0x00})
      .Areas({0x20, 0x20, 0x21, 0x60, 0x20})
      .Poke(0xFFF0, Bytes(16, 0x00))
      .Poke(TERRAIN_POINTERS_LOW + 1, {0xF0})
      .Poke(TERRAIN_POINTERS_HIGH + 1, {0xFF})
      .Poke(WORLD_START_TABLE, Bytes(8, 0xEE))
      .BuildInto(*ws);
  UpdateWorldDivisions(*ws, true);
  // Only world 0 is numbered: the walk stops at area 2, before the world-end marker of area 3 is
  // reached.
  EXPECT_EQ(WorldDivisionsLogLine(ws->rom), "$9CB4 : 00H eeH eeH eeH eeH eeH eeH eeH");
  EXPECT_TRUE(ws->rom.modified);
}

TEST(WorldDivisionsTest, TheCommandsSnapshotUndoesTheUpdate) {
  auto ws = std::make_unique<Workspace>();
  // Each world is two areas, so the eight starts are 0, 2, 4, ..., 14.
  Rooms().Areas(Repeat({0x20, 0x60}, 18)).BuildInto(*ws);
  auto before = ws->rom.cpuSpace;
  UpdateWorldDivisions(*ws, true);
  EXPECT_EQ(WorldDivisionsLogLine(ws->rom), "$9CB4 : 00H 02H 04H 06H 08H 0aH 0cH 0eH");
  EXPECT_EQ(UndoLabel(*ws), "ﾜｰﾙﾄﾞの区分の自動更新");
  // The snapshot holds the CPU space as it was before the update.
  EXPECT_EQ(ws->undo.cpuSpace, before);
  // Only the world start table changed.
  for (uint32_t i = 0; i < 8; ++i) before[WORLD_START_TABLE + i] = uint8_t(2 * i);
  // With only the table entries set to 2i, the copy must equal the updated image.
  EXPECT_EQ(ws->rom.cpuSpace, before);
}

}  // namespace
}  // namespace bw

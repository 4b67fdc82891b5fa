// The page sort: records of each page group in column order, in the exact exchange order.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/PageSort.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId ROOM = 0x21;

struct Case {
  const char* what;
  ListKind kind;
  Bytes records;
  Bytes sorted;           // the records after the sort; the terminator must stay behind them
  int32_t selected = -1;  // followed selection, before and after (-1: none given)
  int32_t selectedAfter = -1;
  uint32_t capacity = 0;  // when not 0, the room's capacity is narrowed to this
  bool protect = true;
  bool secondPass = false;  // the caller's argument
};

// Terrain records: P, Q, R at columns 5, 5, 3.
const Bytes P = {0x51, 0x01}, Q = {0x52, 0x02}, R = {0x33, 0x03};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Case CASES[] = {
    {"equal columns are never exchanged: 5,5,3 gives R,Q,P", TERRAIN_LIST, Join({P, Q, R}), Join({R, Q, P}), 0, 2},
    {"the selection follows its record", TERRAIN_LIST, Join({P, Q, R}), Join({R, Q, P}), 2, 0},
    {"an unmoved selection stays", TERRAIN_LIST, Join({P, Q, R}), Join({R, Q, P}), 1, 1},
    {"the new-page flag stays in front",
     TERRAIN_LIST,
     {0x20, 0x00, 0x61, 0x80, 0x31, 0x00},
     {0x20, 0x00, 0x31, 0x80, 0x61, 0x00}},
    {"groups end at the new-page flag",
     TERRAIN_LIST,
     {0x60, 0x00, 0x31, 0x80, 0x20, 0x00},
     {0x60, 0x00, 0x20, 0x80, 0x31, 0x00}},
    // The page-skip moves behind the record of column 3; the second pass then sorts the new
    // group [7, 3] before the page-skip.
    {"a page-skip moved out of its place sorts again",
     TERRAIN_LIST,
     {0x70, 0x00, 0x5D, 0x05, 0x30, 0x00},
     {0x30, 0x00, 0x70, 0x00, 0x5D, 0x05},
     2,
     0},
    {"no second pass when the caller says it is one",
     TERRAIN_LIST,
     {0x70, 0x00, 0x5D, 0x05, 0x30, 0x00},
     {0x70, 0x00, 0x30, 0x00, 0x5D, 0x05},
     -1,
     -1,
     0,
     true,
     true},
    {"a page-skip to page 16 or higher starts no group",
     TERRAIN_LIST,
     {0x70, 0x00, 0x5D, 0x10, 0x30, 0x00},
     {0x30, 0x00, 0x5D, 0x10, 0x70, 0x00}},
    {"row 13 objects start no group", TERRAIN_LIST, {0x70, 0x00, 0x5D, 0x42}, {0x5D, 0x42, 0x70, 0x00}},
    // Capacity 4: the record at offset 2 leaves no room for the terminator.
    {"protection: a record not ending below the capacity stays", TERRAIN_LIST, Join({P, R}), Join({P, R}), -1, -1, 4},
    {"without protection it is sorted", TERRAIN_LIST, Join({P, R}), Join({R, P}), -1, -1, 4, false},
    {"a 3-byte and a 2-byte record exchange in place",
     ENEMY_LIST,
     {0x9E, 0x01, 0x20, 0x25, 0x06, 0x10, 0x86, 0x35, 0x06},
     {0x25, 0x06, 0x9E, 0x01, 0x20, 0x10, 0x86, 0x35, 0x06},
     1,
     0},
    {"a 2-byte and a 3-byte record exchange in place",
     ENEMY_LIST,
     {0x95, 0x06, 0x2E, 0x01, 0x20, 0x40, 0x06},
     {0x2E, 0x01, 0x20, 0x40, 0x06, 0x95, 0x06},
     0,
     2},
    {"the bytes between move by the difference",
     ENEMY_LIST,
     {0x9E, 0x01, 0x20, 0x95, 0x06, 0x25, 0x07},
     {0x25, 0x07, 0x95, 0x06, 0x9E, 0x01, 0x20}},
    {"the flag moves from a room transfer to the enemy",
     ENEMY_LIST,
     {0x05, 0x06, 0x9E, 0x81, 0x20, 0x25, 0x06},
     {0x05, 0x06, 0x25, 0x86, 0x9E, 0x01, 0x20}},
    {"an enemy page-skip moved out of its place sorts again",
     ENEMY_LIST,
     {0x70, 0x06, 0x5F, 0x02, 0x30, 0x06},
     {0x30, 0x06, 0x70, 0x06, 0x5F, 0x02}},
    // A flagged page-skip steps one page on; losing its flag would make it a jump to page 3
    // (enemies) or 5 (terrain) for every record behind it.
    {"an enemy page-skip with the new-page flag keeps its place",
     ENEMY_LIST,
     {0x25, 0x06, 0x8F, 0x83, 0x40, 0x06, 0x20, 0x07},
     {0x25, 0x06, 0x8F, 0x83, 0x20, 0x07, 0x40, 0x06}},
    {"a terrain page-skip with the new-page flag keeps its place",
     TERRAIN_LIST,
     {0x20, 0x00, 0x8D, 0x85, 0x40, 0x00, 0x30, 0x00},
     {0x20, 0x00, 0x8D, 0x85, 0x30, 0x00, 0x40, 0x00}},
    {"so does one to page 16 or higher, which starts its group by the flag alone",
     TERRAIN_LIST,
     {0x20, 0x00, 0x8D, 0x90, 0x40, 0x00, 0x30, 0x00},
     {0x20, 0x00, 0x8D, 0x90, 0x30, 0x00, 0x40, 0x00}},
    {"a page-skip to page 16 never takes over the new-page flag",
     TERRAIN_LIST,
     {0x20, 0x00, 0x51, 0x80, 0x3D, 0x10},
     {0x20, 0x00, 0x51, 0x80, 0x3D, 0x10}},
    // Capacity 5: the 2-byte record ends at the capacity, but the 3-byte record would not fit
    // where it starts.
    {"protection: the scan stops where record i would not fit",
     ENEMY_LIST,
     {0x9E, 0x01, 0x20, 0x25, 0x06},
     {0x9E, 0x01, 0x20, 0x25, 0x06},
     -1,
     -1,
     5},
    {"without protection it does not",
     ENEMY_LIST,
     {0x9E, 0x01, 0x20, 0x25, 0x06},
     {0x25, 0x06, 0x9E, 0x01, 0x20},
     -1,
     -1,
     5,
     false},
};

TEST(PageSortTest, ExchangeOrder) {
  auto ws = std::make_unique<Workspace>();
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    bool terrain = c.kind == TERRAIN_LIST;
    RomFixture fixture = RomFixture().Room(ROOM, terrain ? Join({{0x00, 0x00}, c.records}) : Bytes{0x00, 0x00},
                                           terrain ? Bytes{} : c.records);
    fixture.BuildInto(*ws);
    ws->editor.protect = c.protect;
    uint32_t listStart = terrain ? fixture.TerrainAddress(ROOM) + 2 : fixture.EnemyAddress(ROOM);
    if (c.capacity) {
      // The next room's data starts right behind the narrowed capacity.
      uint32_t nextSlot = ws->tables.terrainTypeOffset[AreaTypeOf(ROOM)] + RoomIndexOf(ROOM) + 1;
      ws->tables.enemyPointer[nextSlot] = uint16_t(listStart + c.capacity);
    }
    auto before = ws->rom.cpuSpace;
    int32_t selected = c.selected;
    bool moved = terrain ? SortTerrainPages(*ws, ROOM, c.selected >= 0 ? &selected : nullptr, c.secondPass)
                         : SortEnemyPages(*ws, ROOM, c.selected >= 0 ? &selected : nullptr, c.secondPass);
    Bytes after(ws->rom.cpuSpace.begin() + listStart, ws->rom.cpuSpace.begin() + listStart + c.sorted.size());
    EXPECT_EQ(after, c.sorted);
    EXPECT_EQ(moved, c.sorted != c.records);
    EXPECT_EQ(selected, c.selectedAfter);
    // Nothing outside the list's records changes.
    for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) {
      if (address >= listStart && address < listStart + c.records.size()) continue;
      ASSERT_EQ(ws->rom.cpuSpace[address], before[address]) << std::hex << address;
    }
  }
}

TEST(PageSortTest, LongGroupsSortCompletely) {
  // 120 records in one group, columns descending in runs: the result is in column order.
  Bytes records;
  for (int i = 0; i < 120; ++i) records.insert(records.end(), {uint8_t((15 - i % 16) << 4 | (i % 12)), uint8_t(i)});
  auto ws = std::make_unique<Workspace>();
  RomFixture fixture = RomFixture().Room(ROOM, Join({{0x00, 0x00}, records}));
  fixture.BuildInto(*ws);
  EXPECT_TRUE(SortTerrainPages(*ws, ROOM));
  uint32_t start = fixture.TerrainAddress(ROOM) + 2;
  for (uint32_t i = 1; i < 120; ++i) {
    EXPECT_LE(ws->rom.At(start + 2 * (i - 1)) >> 4, ws->rom.At(start + 2 * i) >> 4) << i;
  }
  EXPECT_FALSE(SortTerrainPages(*ws, ROOM));
}

}  // namespace
}  // namespace bw

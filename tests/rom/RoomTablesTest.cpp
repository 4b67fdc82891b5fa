#include "rom/RoomTables.h"

#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// A world-end marker: row 13, byte 1 = 0x42.
const Bytes WORLD_END = {0x5D, 0x42};
// Terrain header whose start position is 6 (automatic walk into a pipe): byte 0 bits 5-4 set.
const Bytes AUTOWALK_HEADER = {0x30, 0x00};

// Two worlds: 1-1 (20H), an automatic-walk room (22H) sharing the number of 1-2 (40H),
// 1-3 (21H), the castle 1-4 (60H) closing world 1, then 2-1 (00H) to the end of the list.
RomFixture TwoWorlds() {
  return RomFixture()
      .Room(0x00, {0x00, 0x00})
      .Room(0x20, {0x00, 0x00, 0x10, 0x00},
            {0x25, 0x06,                // page 0: an enemy
             0x6E, 0x41, 0x02,          // page 0: to 41H in world 1, entering at page 2
             0x2F, 0x03,                // page-skip to page 3
             0x6E, 0x41, 0x21,          // page 3: to 41H, but in world 2 only
             0x7E, 0x42, 0x00})         // page 3: to 42H in world 1, page 0
      .Room(0x21, {0x00, 0x00})
      .Room(0x22, AUTOWALK_HEADER)
      .Room(0x40, {0x00, 0x00})
      .Room(0x41, {0x00, 0x00}, {0x3E, 0x20, 0x00})
      .Room(0x42, {0x00, 0x00}, {0x1E, 0x42, 0x00, 0x2E, 0x41, 0x00, 0x3E, 0x20, 0x00})
      .Room(0x60, {0x00, 0x00, 0x20, 0x00, 0x5D, 0x42, 0x30, 0x00})
      .Areas({0x20, 0x22, 0x40, 0x21, 0x60, 0x00});
}

class RoomTablesTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
};

TEST_F(RoomTablesTest, CurrentRoomAndItsAddresses) {
  RomFixture fixture = TwoWorlds().Areas({0xA0 | 0x20});  // bit 7 set in the area list
  fixture.BuildInto(*ws);
  EXPECT_EQ(CurrentRoom(*ws), 0x20);
  EXPECT_EQ(AreaRoom(*ws, 0), 0x20);
  EXPECT_EQ(TerrainDataAddress(*ws, CURRENT_ROOM), fixture.TerrainAddress(0x20));
  EXPECT_EQ(EnemyDataAddress(*ws, CURRENT_ROOM), fixture.EnemyAddress(0x20));
  EXPECT_EQ(TerrainDataAddress(*ws, 0x41), fixture.TerrainAddress(0x41));

  ws->editor.isSubRoom = true;
  ws->editor.subRoomId = 0x41;
  EXPECT_EQ(CurrentRoom(*ws), 0x41);
  EXPECT_EQ(EnemyDataAddress(*ws, CURRENT_ROOM), fixture.EnemyAddress(0x41));
}

TEST_F(RoomTablesTest, CapacityReachesToTheNextRoomsData) {
  RomFixture fixture = TwoWorlds();
  fixture.BuildInto(*ws);
  // Each room's enemy list is followed by its own terrain list.
  EXPECT_EQ(EnemyDataCapacity(*ws, 0x20), fixture.TerrainAddress(0x20) - fixture.EnemyAddress(0x20));
  EXPECT_EQ(TerrainDataCapacity(*ws, 0x20), fixture.EnemyAddress(0x21) - fixture.TerrainAddress(0x20) - 2);

  // The highest room's data reaches to the end of the level data region.
  RoomId highest = ListRoomIds(*ws).back();
  EXPECT_EQ(TerrainDataCapacity(*ws, highest), 0xAEDC - fixture.TerrainAddress(highest) - 2);

  // Addresses above the region wrap around as unsigned 16-bit values.
  ws->tables.terrainPointer[0] = 0xAEDB;
  EXPECT_EQ(TerrainDataCapacity(*ws, 0x00), 0xFFFF);
}

TEST_F(RoomTablesTest, RoomIdsFollowTheTerrainPointerTable) {
  TwoWorlds().BuildInto(*ws);
  std::vector<RoomId> ids = ListRoomIds(*ws);
  ASSERT_EQ(ids.size(), 34u);
  EXPECT_EQ(ids[0], 0x00);
  EXPECT_EQ(ids[1], 0x20);
  EXPECT_EQ(ids[4], 0x40);
  EXPECT_EQ(ids[7], 0x60);
  EXPECT_EQ(ids[33], 0x60 + 26);

  // Type order comes from the offsets, not from the type numbers.
  ws->tables.terrainTypeOffset = {30, 0, 10, 20};
  ids = ListRoomIds(*ws);
  EXPECT_EQ(ids[0], 0x20);
  EXPECT_EQ(ids[10], 0x40);
  EXPECT_EQ(ids[20], 0x60);
  EXPECT_EQ(ids[30], 0x00);
  EXPECT_EQ(ids[33], 0x03);
}

TEST_F(RoomTablesTest, ValidRoomIds) {
  TwoWorlds().BuildInto(*ws);  // 1 water, 3 ground, 3 underground, 27 castle rooms
  struct Case {
    int id;
    bool valid;
  };
  for (Case c : {Case{0x00, true}, {0x01, false}, {0x22, true}, {0x23, false}, {0x42, true}, {0x7A, true},
                 {0x7B, false}, {0x80, false}, {-1, false}}) {
    EXPECT_EQ(IsValidRoomId(*ws, c.id), c.valid) << std::hex << c.id;
  }
  // A room counts only when both tables have it.
  ws->tables.enemyTypeOffset = {0, 1, 3, 7};
  EXPECT_FALSE(IsValidRoomId(*ws, 0x22));
  // An offset of 32 or more never ends the previous type: the type runs to 34.
  ws->tables.enemyTypeOffset = {0, 1, 4, 32};
  ws->tables.terrainTypeOffset = {0, 1, 4, 32};
  EXPECT_TRUE(IsValidRoomId(*ws, 0x40 + 29));
}

TEST_F(RoomTablesTest, PlacesOfAreas) {
  TwoWorlds().BuildInto(*ws);
  struct Case {
    uint32_t k;
    int world, areaInWorld, roomInWorld;
  };
  for (Case c : {Case{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 0, 1, 2}, {3, 0, 2, 3}, {4, 0, 3, 4}, {5, 1, 0, 0}, {6, 1, 1, 1}}) {
    AreaPlace place;
    bool delivered = false;
    EXPECT_TRUE(PlaceOfArea(*ws, c.k, ws->tables.areaList[c.k], place, &delivered));
    EXPECT_TRUE(delivered);
    EXPECT_EQ(place.world, c.world) << c.k;
    EXPECT_EQ(place.areaInWorld, c.areaInWorld) << c.k;
    EXPECT_EQ(place.roomInWorld, c.roomInWorld) << c.k;
  }
  AreaPlace place;
  bool delivered = true;
  EXPECT_TRUE(PlaceOfArea(*ws, 0, 0x21, place, &delivered));
  EXPECT_FALSE(delivered);
}

TEST_F(RoomTablesTest, TerrainListRunningPastTheAddressSpaceFails) {
  TwoWorlds().Poke(0xFFF0, Bytes(16, 0x00)).BuildInto(*ws);
  ws->tables.terrainPointer[1] = 0xFFF0;  // room 20H, area 0: no terminator before $FFFF
  AreaPlace place;
  EXPECT_TRUE(PlaceOfArea(*ws, 0, 0x20, place));
  EXPECT_FALSE(PlaceOfArea(*ws, 1, 0x22, place));
}

TEST_F(RoomTablesTest, RoomListWithTransferRooms) {
  TwoWorlds().BuildInto(*ws);
  int preselected = -2;
  std::vector<RoomListEntry> list = BuildRoomList(*ws, &preselected);
  ASSERT_GE(list.size(), 11u);
  std::vector<std::string> expected = {
      "1-1 (0) [20H]",
      "  [41H] p=2",        // entered at page 2: its transfer back on page 0 is not walked
      "  [42H] p=0",        // the world-2 transfer to 41H is skipped
      "    [42H] p=0",      // a room leading to itself is listed once below itself
      "      [41H] p=0",    // 41H leads back to 20H, the area's own room: nothing below
      "    [41H] p=0",      // listed again: 41H has never listed a child
      "1-2 (1) [22H]",      // automatic walk: shares the number of the next area
      "1-2 (2) [40H]",
      "1-3 (3) [21H]",
      "1-4 (4) [60H]",      // holds the world-end marker
      "2-1 (5) [00H]",
  };
  std::vector<std::string> texts;
  for (size_t i = 0; i < expected.size(); ++i) texts.push_back(std::string(list[i].depth * 2, ' ') + list[i].text);
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(preselected, 0);
  EXPECT_FALSE(list[1].isAreaEntry);
  EXPECT_EQ(list[1].areaIndex, 0u);
  EXPECT_EQ(list.size(), 36u + 5u);

  // Choosing a transfer room makes it the sub-room being edited, and it is preselected then.
  ChooseRoomListEntry(*ws, list[2]);
  EXPECT_TRUE(ws->editor.isSubRoom);
  EXPECT_EQ(CurrentRoom(*ws), 0x42);
  EXPECT_EQ(ws->editor.entryPage, 0u);
  BuildRoomList(*ws, &preselected);
  EXPECT_EQ(preselected, 2);
}

TEST_F(RoomTablesTest, WorldCount) {
  struct Case {
    uint8_t a, b, c;
    int numWorlds;
    size_t listed;  // area entries in the room list of 36 castles, each closing a world
  };
  for (Case c : {Case{7, 7, 7, 8, 8}, {3, 3, 3, 4, 4}, {3, 3, 4, 8, 8}, {0, 0, 0, 1, 1}, {8, 8, 8, 8, 8}}) {
    RomFixture().Room(0x60, {0, 0, 0x5D, 0x42}).Areas({0x60}).WorldCountBytes(c.a, c.b, c.c).BuildInto(*ws);
    EXPECT_EQ(ws->editor.numWorlds, c.numWorlds);
    EXPECT_EQ(BuildRoomList(*ws).size(), c.listed);
  }
  WriteWorldCount(ws->rom, 5);
  EXPECT_EQ(ws->rom.At(0x8428), 5);
  EXPECT_EQ(ws->rom.At(0x846A), 5);
  EXPECT_EQ(ws->rom.At(0xEA17), 5);
  SetNumWorlds(*ws, 9);
  EXPECT_EQ(ws->editor.numWorlds, 8);
  SetNumWorlds(*ws, 3);
  EXPECT_EQ(ws->editor.numWorlds, 3);
}

TEST_F(RoomTablesTest, HalfwayPagesAreNibbles) {
  Bytes table(16, 0);
  table[2] = 0x56;  // world 1, areas 0 and 1
  table[3] = 0x78;  // world 1, areas 2 and 3
  TwoWorlds().Halfway(table).BuildInto(*ws);
  EXPECT_EQ(HalfwayPage(*ws, 1, 0), 5);
  EXPECT_EQ(HalfwayPage(*ws, 1, 1), 6);
  EXPECT_EQ(HalfwayPage(*ws, 1, 2), 7);
  EXPECT_EQ(HalfwayPage(*ws, 1, 3), 8);

  SetHalfwayPage(*ws, 1, 1, 0xC);
  EXPECT_EQ(ws->rom.At(RomFixture::HALFWAY_TABLE + 2), 0x5C);
  SetHalfwayPage(*ws, 1, 2, 0x1);
  EXPECT_EQ(ws->rom.At(RomFixture::HALFWAY_TABLE + 3), 0x18);
  ws->editor.numWorlds = 1;
  SetHalfwayPage(*ws, 1, 0, 0xF);
  SetHalfwayPage(*ws, -1, 0, 0xF);
  EXPECT_EQ(ws->rom.At(RomFixture::HALFWAY_TABLE + 2), 0x5C);
}

TEST_F(RoomTablesTest, TablesRoundTrip) {
  TwoWorlds().BuildInto(*ws);
  auto before = ws->rom.cpuSpace;
  ws->tables.areaList[3] = 0x42;
  ws->tables.terrainPointer[5] = 0xA123;
  WriteRoomTables(*ws);
  EXPECT_EQ(ws->rom.At(AREA_LIST + 3), 0x42);
  EXPECT_EQ(ws->rom.At(TERRAIN_POINTERS_LOW + 5), 0x23);
  EXPECT_EQ(ws->rom.At(TERRAIN_POINTERS_HIGH + 5), 0xA1);
  ws->tables = RoomTables{};
  RebuildRoomTables(*ws);
  EXPECT_EQ(ws->tables.terrainPointer[5], 0xA123);
  ws->rom.At(AREA_LIST + 3) = before[AREA_LIST + 3];
  ws->rom.At(TERRAIN_POINTERS_LOW + 5) = before[TERRAIN_POINTERS_LOW + 5];
  ws->rom.At(TERRAIN_POINTERS_HIGH + 5) = before[TERRAIN_POINTERS_HIGH + 5];
  EXPECT_EQ(ws->rom.cpuSpace, before);
}

}  // namespace
}  // namespace bw

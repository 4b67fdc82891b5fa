#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/AreaTypeChange.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// Both tables with offsets water 0, ground 3, underground 20, castle 25: 3, 17, 5 and 9 rooms.
RomFixture FourTypes() {
  return RomFixture()
      .Room(0x02, {0x00, 0x00})
      .Room(0x21, {0x00, 0x00}, {0x0E, 0x25, 0x02,               // to 25H
                                 0x1E, 0xA5, 0x02,               // to 25H, on a new page
                                 0x2E, 0x26, 0x00,               // to 26H
                                 0x65, 0x25,                     // an enemy of type 25H, not a transfer
                                 0x3E, 0xA7, 0x00,               // to 27H, on a new page
                                 0x4E, 0x24, 0x00,               // to 24H, below the moved room
                                 0x5E, 0x65, 0x00,               // to a castle
                                 0x7E, 0x30, 0x05})              // to 30H, the last ground room
      .Room(0x25, {0x00, 0x00, 0x10, 0x00}, {0x0E, 0x25, 0x01})  // leads to itself
      .Room(0x30, {0x00, 0x00})
      .Room(0x44, {0x00, 0x00})
      .Areas({0xA5, 0xA7, 0x25, 0x24, 0x60, 0x30, 0x02});
}

// Where each room's lists are, by room id.
std::map<RoomId, std::pair<uint16_t, uint16_t>> RoomAddresses(const Workspace& ws) {
  std::map<RoomId, std::pair<uint16_t, uint16_t>> addresses;
  for (RoomId id : ListRoomIds(ws)) addresses[id] = {TerrainDataAddress(ws, id), EnemyDataAddress(ws, id)};
  return addresses;
}

Bytes ReadBytes(const Workspace& ws, uint16_t address, size_t count) {
  return Bytes(ws.rom.cpuSpace.begin() + address, ws.rom.cpuSpace.begin() + address + count);
}

class AreaTypeChangeTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
};

TEST_F(AreaTypeChangeTest, MovesTheRoomToTheEndOfTheNewTypeAndRenumbers) {
  RomFixture fixture = FourTypes();
  fixture.BuildInto(*ws);
  auto before = RoomAddresses(*ws);

  RoomId movedTo = 0;
  ASSERT_TRUE(ChangeAreaType(*ws, 0x25, AREA_CASTLE, &movedTo));
  EXPECT_EQ(movedTo, 0x69);
  for (const auto* offsets : {&ws->tables.enemyTypeOffset, &ws->tables.terrainTypeOffset}) {
    EXPECT_EQ(*offsets, (std::array<uint8_t, 4>{0, 3, 19, 24}));
  }
  EXPECT_EQ(ws->rom.At(ENEMY_TYPE_OFFSETS + 3), 24);  // written back
  EXPECT_EQ(ws->rom.At(TERRAIN_TYPE_OFFSETS + 2), 19);

  // Every room keeps its lists under its new id: ground rooms 26H-30H become 25H-2FH.
  auto after = RoomAddresses(*ws);
  EXPECT_EQ(after.at(0x69), before.at(0x25));
  for (RoomId id = 0x26; id <= 0x30; ++id) EXPECT_EQ(after.at(id - 1), before.at(id)) << std::hex << int(id);
  for (RoomId id : {0x00, 0x02, 0x20, 0x24, 0x40, 0x44, 0x60, 0x68}) {
    EXPECT_EQ(after.at(id), before.at(id)) << std::hex << int(id);
  }

  EXPECT_EQ(ReadBytes(*ws, AREA_LIST, 8), (Bytes{0x69, 0xA6, 0x69, 0x24, 0x60, 0x2F, 0x02, 0x02}));
  EXPECT_EQ(ReadBytes(*ws, fixture.EnemyAddress(0x21), 24),
            (Bytes{0x0E, 0x69, 0x02, 0x1E, 0xE9, 0x02, 0x2E, 0x25, 0x00, 0x65, 0x25, 0x3E,
                   0xA6, 0x00, 0x4E, 0x24, 0x00, 0x5E, 0x65, 0x00, 0x7E, 0x2F, 0x05, 0xFF}));
  EXPECT_EQ(ReadBytes(*ws, EnemyDataAddress(*ws, 0x69), 4), (Bytes{0x0E, 0x69, 0x01, 0xFF}));
}

TEST_F(AreaTypeChangeTest, MovingTowardsAnEarlierBlock) {
  FourTypes().BuildInto(*ws);
  auto before = RoomAddresses(*ws);
  RoomId movedTo = 0;
  ASSERT_TRUE(ChangeAreaType(*ws, 0x62, AREA_GROUND, &movedTo));
  EXPECT_EQ(movedTo, 0x31);  // ground had 17 rooms
  EXPECT_EQ(ws->tables.enemyTypeOffset, (std::array<uint8_t, 4>{0, 3, 21, 26}));
  auto after = RoomAddresses(*ws);
  EXPECT_EQ(after.at(0x31), before.at(0x62));
  for (RoomId id = 0x63; id <= 0x68; ++id) EXPECT_EQ(after.at(id - 1), before.at(id)) << std::hex << int(id);
  for (RoomId id : {0x02, 0x30, 0x40, 0x44, 0x60, 0x61}) EXPECT_EQ(after.at(id), before.at(id)) << std::hex << int(id);
}

TEST_F(AreaTypeChangeTest, TheSubRoomFollowsItsRoom) {
  struct Case {
    int room;
    RoomId subRoom, expected;
  };
  for (Case c : {Case{CURRENT_ROOM, 0x25, 0x69}, {0x25, 0x27, 0x26}, {0x25, 0x24, 0x24}}) {
    FourTypes().BuildInto(*ws);
    ws->editor.isSubRoom = true;
    ws->editor.subRoomId = c.subRoom;
    EXPECT_TRUE(ChangeAreaType(*ws, c.room, AREA_CASTLE));
    EXPECT_EQ(ws->editor.subRoomId, c.expected);
  }
}

TEST_F(AreaTypeChangeTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    RomFixture fixture;
    int room, newType;
  };
  // Water 1, ground 32, castle 1 room: a 33rd ground room would have no id.
  RomFixture fullGround = RomFixture().Room(0x00, {0, 0}).Room(0x3F, {0, 0});
  // The terrain table gives the castles only one room: the new place lies beyond the table.
  RomFixture disagreeing = FourTypes().Poke(TERRAIN_TYPE_OFFSETS + 3, {33});
  const Case cases[] = {
      {"own type", FourTypes(), 0x25, AREA_GROUND},
      {"room beyond its type", FourTypes(), 0x31, AREA_CASTLE},
      {"no such type", FourTypes(), 0x25, 4},
      {"no such room", FourTypes(), 0x80, AREA_CASTLE},
      {"new type's block full", fullGround, 0x00, AREA_GROUND},
      {"tables disagree", disagreeing, 0x25, AREA_CASTLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fixture.BuildInto(*ws);
    ws->editor.isSubRoom = true;
    ws->editor.subRoomId = 0x25;
    auto bytes = ws->rom.cpuSpace;
    RoomId movedTo = 0x7F;
    EXPECT_FALSE(ChangeAreaType(*ws, c.room, c.newType, &movedTo));
    EXPECT_EQ(ws->rom.cpuSpace, bytes);
    EXPECT_EQ(ws->editor.subRoomId, 0x25);
    EXPECT_EQ(movedTo, 0x7F);
    EXPECT_FALSE(ws->rom.modified);
  }
}

TEST_F(AreaTypeChangeTest, EachTransferIsRewrittenOnce) {
  RomFixture fixture = FourTypes().Room(0x60, {0, 0}, {0x0E, 0x26, 0x00, 0x1E, 0x30, 0x00});
  fixture.BuildInto(*ws);
  // Room 61H shares 60H's list; room 62H's list starts in its middle.
  uint16_t shared = fixture.EnemyAddress(0x60);
  uint32_t slot61 = 25 + 1, slot62 = 25 + 2;
  ws->rom.At(ENEMY_POINTERS_LOW + slot61) = uint8_t(shared);
  ws->rom.At(ENEMY_POINTERS_HIGH + slot61) = uint8_t(shared >> 8);
  ws->rom.At(ENEMY_POINTERS_LOW + slot62) = uint8_t(shared + 3);
  ws->rom.At(ENEMY_POINTERS_HIGH + slot62) = uint8_t((shared + 3) >> 8);

  ASSERT_TRUE(ChangeAreaType(*ws, 0x25, AREA_CASTLE));
  EXPECT_EQ(ReadBytes(*ws, shared, 7), (Bytes{0x0E, 0x25, 0x00, 0x1E, 0x2F, 0x00, 0xFF}));
}

TEST_F(AreaTypeChangeTest, ListWithoutTerminatorStopsAtTheEndOfTheAddressSpace) {
  // Room 60H's list is a transfer at $FFFE-$FFFF; the bytes at $0000 are not part of it.
  RomFixture fixture = FourTypes().Poke(0xFFFE, {0x0E, 0x26}).Poke(0x0000, {0x0E, 0x26, 0x00});
  fixture.BuildInto(*ws);
  ws->rom.At(ENEMY_POINTERS_LOW + 25) = 0xFE;
  ws->rom.At(ENEMY_POINTERS_HIGH + 25) = 0xFF;
  ASSERT_TRUE(ChangeAreaType(*ws, 0x25, AREA_CASTLE));
  EXPECT_EQ(ws->rom.At(0xFFFF), 0x25);
  EXPECT_EQ(ReadBytes(*ws, 0x0000, 3), (Bytes{0x0E, 0x26, 0x00}));
}

}  // namespace
}  // namespace bw

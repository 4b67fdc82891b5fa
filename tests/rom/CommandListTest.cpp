// Walking terrain and enemy lists, the page rules and the lookups by index, page and position.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/CommandCursor.h"
#include "rom/EnemyDisplay.h"
#include "rom/ObjectLookup.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId ROOM = 0x21;

struct Visit {
  uint32_t page, offset, length;
  bool operator==(const Visit&) const = default;
};

std::vector<Visit> Walk(const Workspace& ws, ListKind kind, int room, CursorStop* stop = nullptr) {
  std::vector<Visit> visits;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, room); ok; ok = NextRecord(cursor)) {
    EXPECT_EQ(cursor.index, visits.size());
    visits.push_back({cursor.page, cursor.offset, cursor.length});
  }
  if (stop) *stop = cursor.stop;
  return visits;
}

std::vector<uint32_t> Pages(const Workspace& ws, ListKind kind, int room) {
  std::vector<uint32_t> pages;
  for (const Visit& visit : Walk(ws, kind, room)) pages.push_back(visit.page);
  return pages;
}

// The fixture gives both pointer tables the same order.
uint32_t SlotOf(const Workspace& ws, RoomId room) {
  return ws.tables.terrainTypeOffset[AreaTypeOf(room)] + RoomIndexOf(room);
}

class CommandListTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
};

TEST_F(CommandListTest, PageRules) {
  struct Case {
    ListKind kind;
    Bytes records;
    std::vector<uint32_t> pages;
  };
  const Case cases[] = {
      {TERRAIN_LIST, {0x10, 0x00, 0x25, 0x80, 0x0D, 0x05, 0x30, 0x00}, {0, 1, 5, 5}},
      // A page-skip with the new-page flag only advances by one page.
      {TERRAIN_LIST, {0x10, 0x00, 0x25, 0x80, 0x0D, 0x85, 0x30, 0x00}, {0, 1, 2, 2}},
      // Row 13 with bit 6 set is an object, not a page-skip.
      {TERRAIN_LIST, {0x0D, 0x42, 0x1D, 0x03}, {0, 3}},
      // The enemy right after a page-skip keeps its page despite its flag; the room transfer
      // advances by its flag.
      {ENEMY_LIST, {0x25, 0x06, 0x8F, 0x03, 0x40, 0x86, 0x6E, 0x81, 0x44, 0x10, 0x80}, {0, 3, 3, 4, 5}},
      // A page-skip with the flag and no page-skip before it advances by one page.
      {ENEMY_LIST, {0x25, 0x06, 0x8F, 0x83, 0x40, 0x06}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    Bytes terrain = {0x00, 0x00};
    Bytes enemies;
    (c.kind == TERRAIN_LIST ? terrain : enemies)
        .insert((c.kind == TERRAIN_LIST ? terrain : enemies).end(), c.records.begin(), c.records.end());
    RomFixture().Room(ROOM, terrain, enemies).BuildInto(*ws);
    EXPECT_EQ(Pages(*ws, c.kind, ROOM), c.pages);
  }
}

TEST_F(CommandListTest, EnemyRecordsAreStepppedByTheirLength) {
  RomFixture().Room(ROOM, {0, 0}, {0x25, 0x06, 0x6E, 0x01, 0x44, 0x10, 0x80}).BuildInto(*ws);
  std::vector<Visit> expected = {{0, 0, 2}, {0, 2, 3}, {1, 5, 2}};
  EXPECT_EQ(Walk(*ws, ENEMY_LIST, ROOM), expected);
  uint8_t record[3] = {};
  uint32_t page = 99;
  EXPECT_EQ(FindEnemyByIndex(*ws, ROOM, 1, record, &page), 2);
  EXPECT_EQ(record[2], 0x44);
  EXPECT_EQ(page, 0u);
  EXPECT_EQ(BadguysRecordKind(record), ENEMY_KIND_PLAIN);
}

TEST_F(CommandListTest, EmptyListsOpenNothingAndEveryLookupAnswersNone) {
  RomFixture().Room(ROOM, {0x00, 0x00}, {}).BuildInto(*ws);
  ObjectQuery query{QUERY_BY_POSITION | QUERY_LAST_WHEN_NONE, 0, 0};
  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    CommandCursor cursor;
    EXPECT_FALSE(OpenListCursor(cursor, *ws, kind, ROOM));
    EXPECT_EQ(cursor.stop, CursorStop::Terminator);
    EXPECT_EQ(FindRecordByIndex(*ws, kind, ROOM, 0), NO_OBJECT);
    EXPECT_EQ(FindRecordAtPage(*ws, kind, ROOM, nullptr, 0, true), NO_OBJECT);
    EXPECT_EQ(FindRecordAtPage(*ws, kind, ROOM, &query, 0, false), NO_OBJECT);
  }
}

TEST_F(CommandListTest, ProtectionBoundsWalksToCapacityAnd256Bytes) {
  Bytes terrain = {0x00, 0x00};
  for (int i = 0; i < 200; ++i) terrain.insert(terrain.end(), {0x10, 0x00});
  Bytes enemies;
  for (int i = 0; i < 200; ++i) enemies.insert(enemies.end(), {0x10, 0x06});
  RomFixture fixture = RomFixture().Room(ROOM, terrain, enemies);
  fixture.BuildInto(*ws);

  CursorStop stop;
  EXPECT_EQ(Walk(*ws, TERRAIN_LIST, ROOM, &stop).size(), 128u);
  EXPECT_EQ(stop, CursorStop::Protection);
  EXPECT_EQ(Walk(*ws, ENEMY_LIST, ROOM).size(), 128u);
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, 128), NO_OBJECT);
  ws->editor.protect = false;
  EXPECT_EQ(Walk(*ws, TERRAIN_LIST, ROOM, &stop).size(), 200u);
  EXPECT_EQ(stop, CursorStop::Terminator);
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, 128), 256);

  // The capacity: up to the next room's data, wherever that lies.
  ws->editor.protect = true;
  ws->tables.enemyPointer[SlotOf(*ws, ROOM) + 1] = uint16_t(fixture.TerrainAddress(ROOM) + 2 + 5);
  EXPECT_EQ(Walk(*ws, TERRAIN_LIST, ROOM, &stop).size(), 2u);  // offsets 0 and 2 end inside 5 bytes
  EXPECT_EQ(stop, CursorStop::Protection);
  ws->tables.terrainPointer[SlotOf(*ws, ROOM) + 1] = uint16_t(fixture.EnemyAddress(ROOM) + 5);
  EXPECT_EQ(Walk(*ws, ENEMY_LIST, ROOM).size(), 2u);
}

TEST_F(CommandListTest, WalksStopAtTheEndOfTheAddressSpace) {
  struct Case {
    ListKind kind;
    uint16_t listAddress;
    Bytes bytes;  // from the list address to $FFFF, no terminator
    size_t records;
  };
  const Case cases[] = {
      {TERRAIN_LIST, 0xFFF8, Bytes(8, 0x00), 3},  // header, then records at $FFFA, $FFFC, $FFFE
      {TERRAIN_LIST, 0xFFF9, Bytes(7, 0x00), 2},  // the record at $FFFF would run past the end
      {TERRAIN_LIST, 0xFFFE, {0x00, 0x00}, 0},    // the first record would start at $10000
      {ENEMY_LIST, 0xFFFF, {0x00}, 0},            // a 2-byte record cannot start at $FFFF
      {ENEMY_LIST, 0xFFFB, {0x10, 0x06, 0x0E, 0x20, 0x00}, 2},
      {ENEMY_LIST, 0xFFFC, {0x10, 0x06, 0x0E, 0x20}, 1},  // the room transfer needs a third byte
  };
  for (bool protect : {true, false}) {
    for (const Case& c : cases) {
      RomFixture().Room(ROOM, {0, 0}).Poke(c.listAddress, c.bytes).BuildInto(*ws);
      ws->editor.protect = protect;
      uint32_t slot = SlotOf(*ws, ROOM);
      (c.kind == TERRAIN_LIST ? ws->tables.terrainPointer : ws->tables.enemyPointer)[slot] = c.listAddress;
      CursorStop stop;
      EXPECT_EQ(Walk(*ws, c.kind, ROOM, &stop).size(), c.records) << std::hex << c.listAddress;
      EXPECT_EQ(stop, CursorStop::AddressSpace) << std::hex << c.listAddress;
      EXPECT_EQ(FindRecordAtPage(*ws, c.kind, ROOM, nullptr, 100, false), NO_OBJECT);
    }
  }
}

TEST_F(CommandListTest, FindByIndexCopiesRecordAndPage) {
  RomFixture().Room(ROOM, {0x00, 0x00, 0x10, 0x00, 0x25, 0x80, 0x0D, 0x05}).BuildInto(*ws);
  uint8_t record[2] = {};
  uint32_t page = 0;
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, 2, record, &page), 4);
  EXPECT_EQ(record[0], 0x0D);
  EXPECT_EQ(record[1], 0x05);
  EXPECT_EQ(page, 5u);
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, 0), 0);
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, -1), NO_OBJECT);
  EXPECT_EQ(FindTerrainByIndex(*ws, ROOM, 3), NO_OBJECT);
  uint8_t header[2] = {};
  RomFixture().Room(ROOM, {0x4A, 0x31}).BuildInto(*ws);
  CopyTerrainHeader(*ws, ROOM, header);
  EXPECT_EQ(header[0], 0x4A);
  EXPECT_EQ(header[1], 0x31);
}

TEST_F(CommandListTest, RecordOfAPage) {
  // Pages 0, 1, 5, 5.
  RomFixture().Room(ROOM, {0x00, 0x00, 0x10, 0x00, 0x25, 0x80, 0x0D, 0x05, 0x30, 0x00}).BuildInto(*ws);
  struct Case {
    int32_t page;
    bool takePrevious;
    int32_t index;
  };
  const Case cases[] = {
      {0, false, 0}, {-3, false, 0}, {1, false, 1},  {1, true, 1},  {3, false, 2},
      {3, true, 1},  {5, true, 2},   {6, false, -1}, {6, true, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindTerrainAtPage(*ws, ROOM, nullptr, c.page, c.takePrevious), c.index) << c.page << c.takePrevious;
  }
  // A query without position matching behaves the same, except that bit 2 answers the last
  // record when no record reaches the page.
  ObjectQuery last{QUERY_LAST_WHEN_NONE};
  EXPECT_EQ(FindTerrainAtPage(*ws, ROOM, &last, 3, true), 1);
  EXPECT_EQ(FindTerrainAtPage(*ws, ROOM, &last, 9, true), 3);
}

TEST_F(CommandListTest, PositionQueries) {
  // Page 0: one record at (4,5), two at (2,5); page 1: one at (2,5).
  RomFixture().Room(ROOM, {0x00, 0x00, 0x45, 0x00, 0x25, 0x00, 0x25, 0x01, 0x25, 0x80}).BuildInto(*ws);
  struct Case {
    uint32_t flags, x, y;
    int32_t page;
    int32_t result;
    uint32_t firstMatch, matchCount;
  };
  const Case cases[] = {
      {QUERY_BY_POSITION, 2, 5, 0, SEVERAL_OBJECTS, 1, 2},
      {QUERY_BY_POSITION, 4, 5, 0, 0, 0, 1},
      {QUERY_BY_POSITION, 2, 5, 1, 3, 0, 1},
      {QUERY_BY_POSITION, 7, 7, 0, NO_OBJECT, 0, 0},
      {QUERY_BY_POSITION | QUERY_LAST_WHEN_NONE, 7, 7, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    ObjectQuery query{c.flags, c.x, c.y, 77, 77};
    EXPECT_EQ(FindTerrainAtPage(*ws, ROOM, &query, c.page, false), c.result) << c.x << "," << c.y;
    EXPECT_EQ(query.firstMatch, c.firstMatch);
    EXPECT_EQ(query.matchCount, c.matchCount);
  }
}

TEST_F(CommandListTest, EnemiesAreFoundWhereTheyAreShown) {
  // Page 0: a goomba (type 6) at (3,8), shown at row 7. Page 1: a room transfer at its own
  // cell; two goombas in a row (type 55) at column 2, row 0, shown at column -1, i.e. column 15
  // of page 0, at row 10. Page 2: a page skip at its own cell, then a lift (type 38) at column
  // 15, shown at column 16, i.e. column 0 of page 3.
  RomFixture().Room(ROOM, {0, 0}, {0x38, 0x06, 0x5E, 0x81, 0x00, 0x20, 0x37, 0x9F, 0x02, 0xF4, 0x26}).BuildInto(*ws);
  struct Case {
    int32_t page;
    uint32_t x, y;
    int32_t index;
  };
  const Case cases[] = {
      {0, 3, 7, 0},  {0, 3, 8, -1}, {0, 15, 10, 2}, {1, 2, 0, -1},  {1, 15, 10, -1},
      {1, 5, 14, 1}, {2, 9, 15, 3}, {3, 0, 2, 4},   {2, 15, 2, -1}, {2, 0, 2, -1},
  };
  for (const Case& c : cases) {
    ObjectQuery query{QUERY_BY_POSITION, c.x, c.y};
    EXPECT_EQ(FindEnemyAtPage(*ws, ROOM, &query, c.page, false), c.index) << c.page << " " << c.x << "," << c.y;
  }
  // Without a query the record's own page counts.
  EXPECT_EQ(FindEnemyAtPage(*ws, ROOM, nullptr, 2, false), 3);
  EXPECT_EQ(FindEnemyAtPage(*ws, ROOM, nullptr, 3, true), NO_OBJECT);
  ObjectQuery last{QUERY_LAST_WHEN_NONE};
  EXPECT_EQ(FindEnemyAtPage(*ws, ROOM, &last, 3, true), 4);
}

TEST_F(CommandListTest, DisplayPositionsAndFrom53) {
  struct Case {
    uint8_t byte0, byte1;
    int32_t column, row;
    bool from53;
  };
  const Case cases[] = {
      {0x25, 0x06, 2, 4, false}, {0x25, 0x46, 2, 4, true},   {0x25, 0x1B, 2, 3, false},
      {0x25, 0x26, 3, 3, false}, {0x25, 0x35, 2, 9, false},  {0x25, 0x3A, -1, 6, false},
      {0x25, 0x3F, 2, 5, false}, {0x2E, 0x46, 2, 14, false}, {0x2F, 0x46, 2, 15, false},
  };
  for (const Case& c : cases) {
    uint8_t record[3] = {c.byte0, c.byte1, 0};
    EXPECT_EQ(EnemyDisplayColumn(record), c.column) << std::hex << int(c.byte1);
    EXPECT_EQ(EnemyDisplayRow(record), c.row) << std::hex << int(c.byte1);
    EXPECT_EQ(EnemyIsFrom53(record), c.from53) << std::hex << int(c.byte1);
  }
}

}  // namespace
}  // namespace bw

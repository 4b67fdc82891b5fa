// Sending an object to another room: where it goes, what is refused, and that every room's
// pointer still leads to its own list afterwards.
#include <gtest/gtest.h>

#include <map>

#include "RomFixture.h"
#include "rom/SendObject.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId SOURCE = 0x20, DEST = 0x21, EMPTY = 0x22, FULL = 0x23;

// Source terrain: A (2,0) p0, B (4,5) p0, C (3,1) flag p1, D (7,2) p1.
const Bytes A = {0x20, 0x00}, B = {0x45, 0x01}, C = {0x31, 0x80}, D = {0x72, 0x02};
// Destination terrain: P (2,0) p0, Q (1,1) flag p1, R page-skip to 4, S (5,2) p4.
const Bytes P = {0x20, 0x00}, Q = {0x11, 0x80}, R = {0x0D, 0x04}, S = {0x52, 0x00};
// Source enemies: E p0, T room transfer p0, F flag p1, G page-skip to 3, H p3.
const Bytes E = {0x25, 0x06}, T = {0x6E, 0x41, 0x02}, F = {0x35, 0x86}, G = {0x8F, 0x03}, H = {0x55, 0x06};
// Destination enemies: U p0, V flag p1.
const Bytes U = {0x25, 0x06}, V = {0x15, 0x86};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

RomFixture Rooms() {
  Bytes full = {0x00, 0x00};
  for (int i = 0; i < 128; ++i) full.insert(full.end(), {0x10, 0x00});
  return RomFixture()
      .Room(SOURCE, Join({{0x00, 0x00}, A, B, C, D}), Join({E, T, F, G, H}))
      .Room(DEST, Join({{0x00, 0x00}, P, Q, R, S}), Join({U, V}))
      .Room(EMPTY, {0x01, 0x02})
      .Room(FULL, full)
      .Areas({SOURCE});
}

// Every room's lists read from its pointers up to the terminator (terrain with its header).
std::map<int, Bytes> AllLists(const Workspace& ws) {
  std::map<int, Bytes> lists;
  for (RoomId room : ListRoomIds(ws)) {
    Bytes terrain;
    uint32_t address = TerrainDataAddress(ws, room);
    for (uint32_t i = 0; i < 1024 && (i < 2 || ws.rom.At(address + i) != TERRAIN_TERMINATOR || i % 2); ++i) {
      terrain.push_back(ws.rom.At(address + i));
    }
    Bytes enemies;
    for (address = EnemyDataAddress(ws, room); ws.rom.At(address) != ENEMY_TERMINATOR; ++address) {
      enemies.push_back(ws.rom.At(address));
    }
    lists[room] = terrain;
    lists[0x100 | room] = enemies;
  }
  return lists;
}

struct SendCase {
  const char* what;
  ListKind kind;
  int32_t index;
  RoomId destination;
  int32_t page;
  int32_t code;
  Bytes source = {}, target = {};  // the two lists afterwards (terrain with header) when sent
};

const SendCase CASES[] = {
    {"to the page's first ordinary record", TERRAIN_LIST, 1, DEST, 0, SEND_DONE, Join({{0, 0}, A, C, D}),
     Join({{0, 0}, B, P, Q, R, S})},
    {"behind a page-skip", TERRAIN_LIST, 1, DEST, 4, SEND_DONE, Join({{0, 0}, A, C, D}), Join({{0, 0}, P, Q, R, B, S})},
    {"a page of page-structure records only: before the next page's start", TERRAIN_LIST, 1, DEST, 1, SEND_DONE,
     Join({{0, 0}, A, C, D}), Join({{0, 0}, P, Q, B, R, S})},
    {"to an empty list", TERRAIN_LIST, 1, EMPTY, 5, SEND_DONE, Join({{0, 0}, A, C, D}), Join({{0x01, 0x02}, B})},
    {"within the same room", TERRAIN_LIST, 0, SOURCE, 1, SEND_DONE, Join({{0, 0}, B, C, A, D}),
     Join({{0, 0}, B, C, A, D})},
    {"the new-page flag", TERRAIN_LIST, 2, DEST, 0, SEND_AFFECTS_PAGES},
    {"an index beyond the list", TERRAIN_LIST, 4, DEST, 0, SEND_AFFECTS_PAGES},
    {"a page without objects", TERRAIN_LIST, 1, DEST, 2, SEND_NO_PLACE},
    {"a page beyond the last", TERRAIN_LIST, 1, DEST, 9, SEND_NO_PLACE},
    {"a destination of 256 bytes", TERRAIN_LIST, 1, FULL, 0, SEND_ROOM_FULL},
    {"nothing selected", TERRAIN_LIST, -1, DEST, 0, SEND_NOTHING},
    {"a negative page", TERRAIN_LIST, 1, DEST, -1, SEND_NOTHING},
    {"a room transfer moves 3 bytes", ENEMY_LIST, 1, DEST, 0, SEND_DONE, Join({E, F, G, H}), Join({T, U, V})},
    {"an enemy to an empty list", ENEMY_LIST, 0, EMPTY, 3, SEND_DONE, Join({T, F, G, H}), E},
    {"an enemy within the same room", ENEMY_LIST, 0, SOURCE, 3, SEND_DONE, Join({T, F, G, E, H}),
     Join({T, F, G, E, H})},
    {"an enemy with the flag", ENEMY_LIST, 2, DEST, 0, SEND_AFFECTS_PAGES},
    {"an enemy page-skip", ENEMY_LIST, 3, DEST, 0, SEND_AFFECTS_PAGES},
    {"an enemy right behind a page-skip", ENEMY_LIST, 4, DEST, 0, SEND_AFFECTS_PAGES},
    {"an enemy to a page without objects", ENEMY_LIST, 0, DEST, 2, SEND_NO_PLACE},
};

TEST(SendObjectTest, SendsAndRefusals) {
  auto ws = std::make_unique<Workspace>();
  for (const SendCase& c : CASES) {
    SCOPED_TRACE(c.what);
    Rooms().BuildInto(*ws);
    auto image = ws->rom.cpuSpace;
    std::map<int, Bytes> before = AllLists(*ws);
    auto send = c.kind == TERRAIN_LIST ? SendTerrainObject : SendEnemyObject;
    ASSERT_EQ(send(*ws, CURRENT_ROOM, c.index, c.destination, c.page), c.code);
    if (c.code != SEND_DONE) {
      EXPECT_EQ(ws->rom.cpuSpace, image);
      continue;
    }
    RebuildRoomTables(*ws);
    std::map<int, Bytes> expected = before;
    int kindBit = c.kind == ENEMY_LIST ? 0x100 : 0;
    expected[kindBit | SOURCE] = c.source;
    expected[kindBit | c.destination] = c.target;
    EXPECT_EQ(AllLists(*ws), expected);
    // Only level data moved.
    for (uint32_t address = LEVEL_DATA_END; address < CPU_SPACE_SIZE; ++address) {
      ASSERT_EQ(ws->rom.cpuSpace[address], image[address]) << std::hex << address;
    }
  }
}

TEST(SendObjectTest, PointersFollowTheirLists) {
  auto ws = std::make_unique<Workspace>();
  RomFixture fixture = Rooms();
  fixture.BuildInto(*ws);
  // The room transfer leaves the source; the destination's enemy list lies above it, so its
  // pointer and those of the lists in between drop by 3, and the insertion at the list's start
  // leaves the destination's own pointer there.
  ASSERT_EQ(SendEnemyObject(*ws, CURRENT_ROOM, 1, DEST, 0), SEND_DONE);
  RebuildRoomTables(*ws);
  EXPECT_EQ(TerrainDataAddress(*ws, SOURCE), fixture.TerrainAddress(SOURCE) - 3);
  EXPECT_EQ(EnemyDataAddress(*ws, DEST), fixture.EnemyAddress(DEST) - 3);
  EXPECT_EQ(TerrainDataAddress(*ws, DEST), fixture.TerrainAddress(DEST));
  EXPECT_EQ(EnemyDataAddress(*ws, EMPTY), fixture.EnemyAddress(EMPTY));
  // The capacities of the two rooms changed by the record's length, no other.
  EXPECT_EQ(EnemyDataCapacity(*ws, DEST), fixture.TerrainAddress(DEST) - fixture.EnemyAddress(DEST) + 3);
}

TEST(SendObjectTest, DialogConfirmation) {
  auto ws = std::make_unique<Workspace>();
  Rooms().BuildInto(*ws);
  SendDestination destination;
  PrepareSendDestination(*ws, destination);
  EXPECT_TRUE(destination.set);
  EXPECT_EQ(destination.room, SOURCE);
  EXPECT_EQ(destination.page, 0u);

  // Texts that do not name a room and a page keep the dialog open, silently, with nothing done.
  struct Invalid {
    const char* room;
    const char* page;
    RoomId storedRoom;
    uint32_t storedPage;
  };
  for (Invalid c : {Invalid{"zz", "1", SOURCE, 0}, {"7f", "1", 0x7F, 0}, {"21", "x", DEST, 0}, {"", "1", DEST, 0}}) {
    destination.page = 9;
    SendDialogResult result = ConfirmSendObject(*ws, destination, c.room, c.page);
    EXPECT_FALSE(result.close) << c.room;
    EXPECT_EQ(result.message, nullptr);
    EXPECT_EQ(destination.room, c.storedRoom) << c.room;
    EXPECT_EQ(destination.page, c.room == std::string("21") ? 0u : 9u) << c.room;
    EXPECT_FALSE(CanUndo(*ws));
  }

  // A refusal shows its message and leaves the image as it was, with nothing to undo.
  auto image = ws->rom.cpuSpace;
  ws->editor.selected = 2;  // C carries the flag
  SendDialogResult refused = ConfirmSendObject(*ws, destination, "21", "0");
  EXPECT_FALSE(refused.close);
  EXPECT_EQ(refused.code, SEND_AFFECTS_PAGES);
  EXPECT_STREQ(refused.message, texts::SEND_AFFECTS_PAGES);
  EXPECT_EQ(ws->rom.cpuSpace, image);
  EXPECT_FALSE(CanUndo(*ws));
  ws->editor.selected = 1;
  EXPECT_STREQ(ConfirmSendObject(*ws, destination, "21", "2").message, texts::SEND_NO_PLACE_ON_PAGE);

  // Sending object 1 to another room selects object 0; the destination is sorted.
  std::vector<std::string> calls;
  ws->views.fillListFully = [&] { calls.push_back("full list"); };
  ws->views.redrawView = [&] { calls.push_back("view"); };
  SendDialogResult sent = ConfirmSendObject(*ws, destination, " 0x21 ", "4");
  EXPECT_TRUE(sent.close);
  EXPECT_EQ(destination.room, DEST);
  EXPECT_EQ(destination.page, 4u);
  EXPECT_EQ(ws->editor.selected, 0);
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(UndoLabel(*ws), "ｵﾌﾞｼﾞｪｸﾄを送る");
  EXPECT_EQ(AllLists(*ws)[DEST], Join({{0, 0}, P, Q, R, B, S}));  // B (4) behind the page-skip (13 at 0), before S (5)
  EXPECT_EQ((std::vector<std::string>{"full list", "view"}), calls);
  // Object 0 stays selected when it is sent.
  EXPECT_TRUE(ConfirmSendObject(*ws, destination, "21", "0").close);
  EXPECT_EQ(ws->editor.selected, 0);
  // The remembered destination stays for the next opening.
  PrepareSendDestination(*ws, destination);
  EXPECT_EQ(destination.room, DEST);
  EXPECT_EQ(destination.page, 0u);
}

}  // namespace
}  // namespace bw

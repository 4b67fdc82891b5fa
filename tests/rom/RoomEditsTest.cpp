// Making and unmaking rooms: the lists each operation leaves, the page structure it rebuilds,
// the refusals (which change nothing), and that every other room keeps its lists.
#include <gtest/gtest.h>

#include <map>

#include "RomFixture.h"
#include "rom/RoomEdits.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId ROOM = 0x20, OTHER = 0x21, EMPTY = 0x22, ENTRY = 0x23;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Terrain: A (2,0) p0, B (4,5) p0, C (3,1) flag p1, D (7,2) p1, K page-skip to 4, L (5,2) p4.
const Bytes HEADER = {0x00, 0x00};
const Bytes A = {0x20, 0x00}, B = {0x45, 0x01}, C = {0x31, 0x80}, D = {0x72, 0x02}, K = {0x0D, 0x04},
            L = {0x52, 0x00};
// Enemies: E p0, T room transfer to OTHER page 2 p0, F flag p1, G page-skip to 3, H p3.
const Bytes E = {0x25, 0x06}, T = {0x6E, OTHER, 0x02}, F = {0x35, 0x86}, G = {0x0F, 0x03}, H = {0x55, 0x06};
// The entry room leads into ROOM at pages 1 and 3.
const Bytes T1 = {0x0E, ROOM, 0x01}, T3 = {0x1E, ROOM, 0x03};

RomFixture Rooms() {
  return RomFixture()
      .Room(ROOM, Join({HEADER, A, B, C, D, K, L}), Join({E, T, F, G, H}))
      .Room(OTHER, Join({HEADER, {0x11, 0x00}}), {0x47, 0x06})
      .Room(EMPTY, HEADER)
      .Room(ENTRY, HEADER, Join({T1, T3}))
      .Areas({ROOM, ENTRY})
      .Halfway(Bytes(16, 0x20));  // world 1 area 1: halfway page 2
}

Bytes ListBytes(const Workspace& ws, ListKind kind, RoomId room) {
  ListSpan span = ListSpanOf(ws, kind, room);
  Bytes bytes;
  for (uint32_t i = 0; span.valid && i + 1 < span.length; ++i) bytes.push_back(ws.rom.At(span.start + i));
  return bytes;
}

// Every room's lists (terrain with its header, no terminators).
std::map<int, Bytes> AllLists(const Workspace& ws) {
  std::map<int, Bytes> lists;
  for (RoomId room : ListRoomIds(ws)) {
    lists[room] = ListBytes(ws, TERRAIN_LIST, room);
    lists[0x100 | room] = ListBytes(ws, ENEMY_LIST, room);
  }
  return lists;
}

// Checks what every operation promises: the lists of other rooms are kept, only the level data
// and the pointer tables changed, and the region's used plus free bytes stay the same.
struct Guard {
  Workspace& ws;
  std::map<int, Bytes> before = AllLists(ws);
  std::array<uint8_t, CPU_SPACE_SIZE> image = ws.rom.cpuSpace;
  RegionUse use = RegionUseOf(ws, LevelRegion{});

  void Expect(std::map<int, Bytes> changed) {
    RebuildRoomTables(ws);
    std::map<int, Bytes> expected = before;
    for (auto& [key, bytes] : changed) expected[key] = bytes;
    EXPECT_EQ(AllLists(ws), expected);
    RegionUse after = RegionUseOf(ws, LevelRegion{});
    EXPECT_EQ(after.Used() + after.Free(), use.Used() + use.Free());
    for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) {
      if (address >= ENEMY_POINTERS_LOW && address < LEVEL_DATA_END) continue;
      ASSERT_EQ(ws.rom.cpuSpace[address], image[address]) << std::hex << address;
    }
  }
  void ExpectUnchanged() { EXPECT_EQ(ws.rom.cpuSpace, image); }
};

TEST(RoomEditsTest, DecodeThenEncodeGivesTheSameBytes) {
  auto ws = Rooms().NewWorkspace();
  for (RoomId room : {ROOM, OTHER, EMPTY, ENTRY}) {
    for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
      std::vector<ListItem> items;
      ASSERT_TRUE(DecodeList(*ws, kind, room, items));
      std::vector<uint8_t> records;
      ASSERT_TRUE(EncodeList(kind, items, records));
      Bytes list = ListBytes(*ws, kind, room);
      if (kind == TERRAIN_LIST) list.erase(list.begin(), list.begin() + 2);
      EXPECT_EQ(records, list) << int(room) << " " << kind;
    }
  }
}

struct DeleteCase {
  const char* what;
  ListKind kind;
  std::vector<int32_t> indexes;
  Bytes list;  // afterwards (terrain with header)
};

TEST(RoomEditsTest, DeleteKeepsEveryOtherObjectInPlace) {
  const DeleteCase cases[] = {
      {"a plain record", TERRAIN_LIST, {1}, Join({HEADER, A, C, D, K, L})},
      {"the flag passes on to the page's next object", TERRAIN_LIST, {2}, Join({HEADER, A, B, {0x72, 0x82}, K, L})},
      {"a page left empty: the later page is reached by a page-skip", TERRAIN_LIST, {2, 3},
       Join({HEADER, A, B, K, L})},
      {"a page-skip that is still needed comes back", TERRAIN_LIST, {4}, Join({HEADER, A, B, C, D, K, L})},
      {"a page-skip that a flag can replace", TERRAIN_LIST, {3, 4, 5}, Join({HEADER, A, B, C})},
      {"everything", TERRAIN_LIST, {0, 1, 2, 3, 4, 5}, HEADER},
      {"a room transfer (3 bytes)", ENEMY_LIST, {1}, Join({E, F, G, H})},
      {"an enemy with the flag alone on its page", ENEMY_LIST, {2}, Join({E, T, G, H})},
      {"the enemy page-skip: H is reached by a new one", ENEMY_LIST, {3}, Join({E, T, F, G, H})},
  };
  auto ws = std::make_unique<Workspace>();
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Rooms().BuildInto(*ws);
    Guard guard{*ws};
    EditResult result = DeleteObjects(*ws, c.kind, CURRENT_ROOM, c.indexes);
    ASSERT_EQ(result.code, EDIT_DONE);
    guard.Expect({{(c.kind == ENEMY_LIST ? 0x100 : 0) | ROOM, c.list}});
  }
  // Indexes that name no record change nothing.
  for (std::vector<int32_t> indexes : {std::vector<int32_t>{}, {-1}, {6}}) {
    Rooms().BuildInto(*ws);
    Guard guard{*ws};
    EXPECT_EQ(DeleteObjects(*ws, TERRAIN_LIST, CURRENT_ROOM, indexes).code, EDIT_NOTHING);
    guard.ExpectUnchanged();
  }
}

struct InsertCase {
  const char* what;
  ListKind kind;
  RoomId room;
  uint32_t page;
  Bytes record;
  int32_t code;
  Bytes list = {};
  int32_t placed = -1;
};

TEST(RoomEditsTest, InsertPlacesTheRecordWhereTheGameReadsIt) {
  const Bytes N = {0x39, 0x03};  // column 3, row 9
  const InsertCase cases[] = {
      {"between the page's columns", TERRAIN_LIST, ROOM, 0, N, EDIT_DONE, Join({HEADER, A, N, B, C, D, K, L}), 1},
      {"in front of the flagged first object: it takes the flag", TERRAIN_LIST, ROOM, 1, {0x19, 0x03}, EDIT_DONE,
       Join({HEADER, A, B, {0x19, 0x83}, {0x31, 0x00}, D, K, L}), 2},
      {"an empty page behind page 1: a page-skip", TERRAIN_LIST, ROOM, 3, N, EDIT_DONE,
       Join({HEADER, A, B, C, D, {0x0D, 0x03}, N, K, L}), 5},
      {"behind the page-skip", TERRAIN_LIST, ROOM, 4, N, EDIT_DONE, Join({HEADER, A, B, C, D, K, N, L}), 5},
      {"the page after the last: the flag", TERRAIN_LIST, ROOM, 5, N, EDIT_DONE,
       Join({HEADER, A, B, C, D, K, L, {0x39, 0x83}}), 6},
      {"into an empty list", TERRAIN_LIST, EMPTY, 0, N, EDIT_DONE, Join({HEADER, N}), 0},
      {"a flag in the given bytes is dropped", TERRAIN_LIST, EMPTY, 0, {0x39, 0x83}, EDIT_DONE, Join({HEADER, N}), 0},
      {"an empty list, page 2", TERRAIN_LIST, EMPTY, 2, N, EDIT_DONE, Join({HEADER, {0x0D, 0x02}, N}), 1},
      {"a room transfer behind the enemy page-skip", ENEMY_LIST, ROOM, 3, {0x6E, 0x22, 0x01}, EDIT_DONE,
       Join({E, T, F, G, H, {0x6E, 0x22, 0x01}}), 5},
      {"a page beyond a page-skip's reach", TERRAIN_LIST, EMPTY, 64, N, EDIT_PAGES},
      {"the terminator", TERRAIN_LIST, ROOM, 0, {0xFD, 0x00}, EDIT_BAD_RECORD},
      {"a terrain page-skip", TERRAIN_LIST, ROOM, 0, {0x0D, 0x02}, EDIT_BAD_RECORD},
      {"three terrain bytes", TERRAIN_LIST, ROOM, 0, {0x39, 0x03, 0x00}, EDIT_BAD_RECORD},
      {"an enemy page-skip", ENEMY_LIST, ROOM, 0, {0x0F, 0x02}, EDIT_BAD_RECORD},
      {"a room transfer of 2 bytes", ENEMY_LIST, ROOM, 0, {0x0E, 0x22}, EDIT_BAD_RECORD},
  };
  auto ws = std::make_unique<Workspace>();
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.what);
    Rooms().BuildInto(*ws);
    Guard guard{*ws};
    EditResult result = InsertObject(*ws, c.kind, c.room, c.page, c.record);
    ASSERT_EQ(result.code, c.code);
    if (c.code != EDIT_DONE) {
      guard.ExpectUnchanged();
      continue;
    }
    ASSERT_EQ(result.placed.size(), 1u);
    EXPECT_EQ(result.placed[0], c.placed);
    guard.Expect({{(c.kind == ENEMY_LIST ? 0x100 : 0) | c.room, c.list}});
  }
}

TEST(RoomEditsTest, FullRegionAndFullListAreRefusedWithTheMissingBytes) {
  auto ws = Rooms().NewWorkspace();
  // A last enemy list at the region's very end leaves no free byte.
  ws->tables.enemyPointer[33] = LEVEL_DATA_END - 1;
  ws->rom.At(LEVEL_DATA_END - 1) = ENEMY_TERMINATOR;
  WriteRoomTables(*ws);
  EXPECT_EQ(FreeSpaceOf(*ws, ROOM).regionFree, 0u);
  Guard guard{*ws};
  EditResult refused = InsertObject(*ws, ENEMY_LIST, ROOM, 0, {0x6E, 0x22, 0x01});
  EXPECT_EQ(refused.code, EDIT_REGION_FULL);
  EXPECT_EQ(refused.missing, 3u);
  EXPECT_EQ(EditResultMessage(refused), "ﾃﾞｰﾀ領域の空きが足りません。あと3ﾊﾞｲﾄ必要です。ｵﾌﾞｼﾞｪｸﾄを削除するか、ﾛﾑを拡張して空きを作ってください。");
  guard.ExpectUnchanged();
  // A page-skip that a paste would need counts too.
  ObjectClip clip{TERRAIN_LIST, {{0, {0x10, 0x00}}}};
  EXPECT_EQ(PasteObjects(*ws, TERRAIN_LIST, EMPTY, 3, -1, clip).missing, 4u);
  guard.ExpectUnchanged();

  // Deleting frees bytes at the region's end; then the insertion fits.
  ASSERT_EQ(DeleteObjects(*ws, ENEMY_LIST, ROOM, {1}).code, EDIT_DONE);
  EXPECT_EQ(FreeSpaceOf(*ws, ROOM).regionFree, 3u);
  ASSERT_EQ(InsertObject(*ws, ENEMY_LIST, ROOM, 0, {0x6E, 0x22, 0x01}).code, EDIT_DONE);
  EXPECT_EQ(FreeSpaceOf(*ws, ROOM).regionFree, 0u);
  RebuildRoomTables(*ws);
  EXPECT_EQ(ws->tables.enemyPointer[33], LEVEL_DATA_END - 1);

  // 127 records fill 254 bytes; one more record exceeds 255 by 1.
  Bytes full = HEADER;
  for (int i = 0; i < 127; ++i) full.insert(full.end(), {0x10, 0x00});
  auto big = RomFixture().Room(ROOM, full).Areas({ROOM}).NewWorkspace();
  EXPECT_EQ(FreeSpaceOf(*big, ROOM).terrainBytes, 254u);
  EditResult over = InsertObject(*big, TERRAIN_LIST, ROOM, 0, {0x20, 0x00});
  EXPECT_EQ(over.code, EDIT_LIST_FULL);
  EXPECT_EQ(over.missing, 1u);
  EXPECT_EQ(EditResultMessage(over), "ﾘｽﾄが255ﾊﾞｲﾄを1ﾊﾞｲﾄ超えてしまいます。");
}

TEST(RoomEditsTest, CopyAndPasteAcrossRoomsThroughTheText) {
  auto ws = Rooms().NewWorkspace();
  ObjectClip clip = CopyObjects(*ws, TERRAIN_LIST, ROOM, {1, 3, 4, 5});  // B p0, D p1, (K), L p4
  std::string text = ClipText(clip);
  EXPECT_EQ(text, "terrain\n0: 45 01\n1: 72 02\n4: 52 00\n");
  ObjectClip back;
  std::string error;
  ASSERT_TRUE(ParseClipText("Terrain; 0: 45 01 ;1:72 02\n# comment\n4: 52 80", back, error)) << error;
  EXPECT_EQ(ClipText(back), text);

  // Onto page 2 of another room, keeping the columns: pages 2, 3 and 6.
  Guard guard{*ws};
  EditResult pasted = PasteObjects(*ws, TERRAIN_LIST, OTHER, 2, -1, back);
  ASSERT_EQ(pasted.code, EDIT_DONE);
  EXPECT_EQ(pasted.placed, (std::vector<int32_t>{2, 3, 5}));
  guard.Expect({{OTHER, Join({HEADER, {0x11, 0x00}, {0x0D, 0x02}, {0x45, 0x01}, {0x72, 0x82}, {0x0D, 0x06},
                              {0x52, 0x00}})}});

  // At a clicked cell: the leftmost object (B, column 4 of page 0) lands on page 0 column 14.
  auto other = Rooms().NewWorkspace();
  ASSERT_EQ(PasteObjects(*other, TERRAIN_LIST, EMPTY, 0, 14, back).code, EDIT_DONE);
  EXPECT_EQ(ListBytes(*other, TERRAIN_LIST, EMPTY),
            Join({HEADER, {0xE5, 0x01}, {0x0D, 0x02}, {0x12, 0x02}, {0x0D, 0x04}, {0xF2, 0x00}}));

  // Refusals.
  struct Bad {
    const char* text;
    const char* error;
  };
  for (Bad bad : {Bad{"", texts::CLIP_NO_KIND}, {"walls\n0: 10 00", texts::CLIP_NO_KIND}, {"terrain\n", texts::CLIP_EMPTY},
                  {"terrain\n0: 1 2 3", "2行目: 0: 1 2 3"}, {"terrain\nx: 10 00", "2行目: x: 10 00"},
                  {"enemies\n0: 0F 02", "2行目: 0: 0F 02"}, {"terrain\n0: 10 0G", "2行目: 0: 10 0G"}}) {
    ObjectClip ignored;
    std::string message;
    EXPECT_FALSE(ParseClipText(bad.text, ignored, message)) << bad.text;
    EXPECT_EQ(message, bad.error) << bad.text;
  }
  Guard unchanged{*other};
  EXPECT_EQ(PasteObjects(*other, ENEMY_LIST, EMPTY, 0, -1, back).code, EDIT_WRONG_KIND);
  EXPECT_EQ(PasteObjects(*other, TERRAIN_LIST, EMPTY, 0, -1, ObjectClip{}).code, EDIT_NOTHING);
  unchanged.ExpectUnchanged();
}

TEST(RoomEditsTest, PagesMoveWithTheirEntries) {
  auto ws = Rooms().NewWorkspace();
  Guard guard{*ws};
  // Before page 1: A, B stay; C (flag p1) goes to 2 through a page-skip, the page-skip to 4 names 5.
  ASSERT_EQ(InsertPage(*ws, ROOM, 1).code, EDIT_DONE);
  Bytes terrain = Join({HEADER, A, B, {0x0D, 0x02}, {0x31, 0x00}, D, {0x0D, 0x05}, L});
  Bytes enemies = Join({E, T, {0x0F, 0x02}, {0x35, 0x06}, {0x0F, 0x04}, H});
  guard.before[0x100 | ENTRY] = Join({{0x0E, ROOM, 0x02}, {0x1E, ROOM, 0x04}});
  guard.image[RomFixture::HALFWAY_TABLE] = 0x30;  // the halfway page follows, outside the level data
  guard.Expect({{ROOM, terrain}, {0x100 | ROOM, enemies}});
  EXPECT_EQ(HalfwayPage(*ws, 0, 0), 3);

  // Removing the empty page 1 again brings back the lists as they were: the page structure is
  // rebuilt with the flag where it reaches.
  ASSERT_EQ(RemovePage(*ws, ROOM, 1, false).code, EDIT_DONE);
  EXPECT_EQ(ListBytes(*ws, TERRAIN_LIST, ROOM), Join({HEADER, A, B, C, D, K, L}));
  EXPECT_EQ(ListBytes(*ws, ENEMY_LIST, ROOM), Join({E, T, F, G, H}));
  EXPECT_EQ(ListBytes(*ws, ENEMY_LIST, ENTRY), Join({T1, T3}));
  EXPECT_EQ(HalfwayPage(*ws, 0, 0), 2);

  // Page 0 holds objects: refused unless confirmed, then its objects go.
  auto image = ws->rom.cpuSpace;
  EditResult refused = RemovePage(*ws, ROOM, 0, false);
  EXPECT_EQ(refused.code, EDIT_PAGE_NOT_EMPTY);
  EXPECT_EQ(ws->rom.cpuSpace, image);
  ASSERT_EQ(RemovePage(*ws, ROOM, 0, true).code, EDIT_DONE);
  EXPECT_EQ(ListBytes(*ws, TERRAIN_LIST, ROOM), Join({HEADER, {0x31, 0x00}, D, {0x0D, 0x03}, L}));
  EXPECT_EQ(ListBytes(*ws, ENEMY_LIST, ROOM), Join({{0x35, 0x06}, {0x0F, 0x02}, H}));
  EXPECT_EQ(ListBytes(*ws, ENEMY_LIST, ENTRY), Join({{0x0E, ROOM, 0x00}, {0x1E, ROOM, 0x02}}));
  EXPECT_EQ(HalfwayPage(*ws, 0, 0), 1);
}

TEST(RoomEditsTest, EntriesThatWouldLeaveTheirFieldRefuseThePageInsertion) {
  auto ws = RomFixture()
                .Room(ROOM, Join({HEADER, A}))
                .Room(ENTRY, HEADER, {0x0E, ROOM, 0x1F})
                .Areas({ROOM})
                .NewWorkspace();
  Guard guard{*ws};
  EXPECT_EQ(InsertPage(*ws, ROOM, 3).code, EDIT_PAGES);
  guard.ExpectUnchanged();
  EXPECT_EQ(InsertPage(*ws, ROOM, 0).code, EDIT_PAGES);  // page 31 follows from page 0 on too
  guard.ExpectUnchanged();
}

TEST(RoomEditsTest, FreeSpaceOfTheRegionAndTheRoom) {
  auto ws = Rooms().NewWorkspace();
  FreeSpace space = FreeSpaceOf(*ws, ROOM);
  EXPECT_EQ(space.terrainBytes, 12u);
  EXPECT_EQ(space.enemyBytes, 11u);
  EXPECT_TRUE(space.terrainValid && space.enemyValid);
  EXPECT_EQ(space.regionFree + space.regionUsed, uint32_t(LEVEL_DATA_END - LEVEL_DATA_BEGIN));
  ASSERT_EQ(DeleteObjects(*ws, TERRAIN_LIST, ROOM, {0}).code, EDIT_DONE);
  EXPECT_EQ(FreeSpaceOf(*ws, ROOM).regionFree, space.regionFree + 2);
}

}  // namespace
}  // namespace bw

// The parts of room rendering that need no game program: the start-page scan, the snapshot
// loader and the sprite overlay.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NesTestSupport.h"
#include "RomFixture.h"
#include "emu/RamSnapshot1.h"
#include "emu/RoomRenderer.h"

namespace bw {
namespace {

using test::Bytes;
using test::MakeMachine;
using test::RomFixture;

// GROUND and CASTLE are the room ids under which the fixtures store terrain and enemy data; the
// lift cases pick between them, the other tests use GROUND.
constexpr RoomId GROUND = 0x20;
constexpr RoomId CASTLE = 0x60;

// Builds a fresh workspace on the heap from the fixture, so each scan or overlay reads only the
// rooms that one fixture declares.
std::unique_ptr<Workspace> Build(const RomFixture& fixture) {
  auto ws = std::make_unique<Workspace>();
  fixture.BuildInto(*ws);
  return ws;
}

// Stores the terrain as the only room, GROUND, and scans it into default-constructed
// RoomStartParams, so every expected value is either written by ScanStartPage or left at its
// default; headerKind defaults to 0, which most cases use.
RoomStartParams Scan(const Bytes& terrain, uint32_t page, uint32_t headerKind = 0) {
  auto ws = Build(RomFixture().Room(GROUND, terrain).Areas({GROUND}));
  RoomStartParams params;
  ScanStartPage(*ws, GROUND, page, headerKind, params);
  return params;
}

// Page 0 has no page before it, so all three terrains, with or without objects, leave every
// carried-end slot at 0xFF, the value the other tests expect for an empty slot.
TEST(ScanStartPage, PageZeroCarriesNothing) {
  for (const Bytes& terrain : {Bytes{0x00, 0x01, 0xE5, 0x25}, Bytes{0x00, 0x01, 0xE5, 0xA5}, Bytes{0x00, 0x01}}) {
    RoomStartParams params = Scan(terrain, 0);
    EXPECT_EQ(params.carriedEnd, (std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF}));
  }
  // A first object with the new-page flag stops the scan of page 0 before anything is taken.
  RoomStartParams params = Scan({0x00, 0x01, 0x15, 0xA0, 0x2D, 0x00}, 0);
  EXPECT_EQ(params.resumeOffset, 0);
  EXPECT_EQ(params.startsWithSkip, 0);
}

// Each case scans one start page and checks all six outputs; streaming the case name with every
// expectation tells failing rows apart.
TEST(ScanStartPage, ObjectsOfThePageBeforeThatReachIntoTheStartPage) {
  struct Case {
    const char* name;
    Bytes terrain;
    uint32_t page;
    uint32_t headerKind;
    std::array<uint8_t, 3> carriedEnd;
    std::array<uint8_t, 3> carriedOffset;
    std::array<uint8_t, 3> carriedHeight;
    uint8_t carriedColumn;
    uint8_t resumeOffset;
    uint8_t startsWithSkip;
  };
  // In these rows the carried slots fill from index 2 downward and unused ones keep end 0xFF,
  // offset 0 and height 0; "column 14, length 5" and "ends before the page" differ only in their
  // first object byte, and that alone turns the end in slot 2 from 3 into 0xFF, while "two pages
  // before" reuses the first terrain one page later and carries nothing.
  const Case cases[] = {
      {"column 14, length 5",
       {0x00, 0x00, 0xE5, 0x25, 0x17, 0x80},
       1,
       0,
       {0xFF, 0xFF, 3},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
      {"ends before the page",
       {0x00, 0x00, 0xA5, 0x25, 0x17, 0x80},
       1,
       0,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
      {"two pages before",
       {0x00, 0x00, 0xE5, 0x25, 0x17, 0x80},
       2,
       0,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       4,
       0},
      {"slots fill from 2 down, the fourth is dropped",
       {0x00, 0x00, 0xD1, 0x24, 0xE2, 0x33, 0xF3, 0x0C, 0xF4, 0x44, 0x07, 0x80},
       1,
       0,
       {2, 1, 1},
       {4, 2, 0},
       {0, 0, 0},
       0,
       8,
       1},
      {"height kind, header kind 1",
       {0x00, 0x40, 0xE5, 0x17, 0x00, 0x80},
       1,
       1,
       {0xFF, 0xFF, 5},
       {0, 0, 0},
       {0, 0, 3},
       0,
       2,
       1},
      {"height kind not taken in header kind 2",
       {0x00, 0x80, 0xE5, 0x17, 0x00, 0x80},
       1,
       2,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
      {"column kind", {0x00, 0x00, 0xEF, 0x35, 0x00, 0x80}, 1, 0, {0xFF, 0xFF, 3}, {0, 0, 0}, {0, 0, 0}, 7, 2, 1},
      {"fixed length of row 13",
       {0x00, 0x00, 0x9D, 0x44, 0x00, 0x80},
       1,
       0,
       {0xFF, 0xFF, 5},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
      {"row 15 without an entry",
       {0x00, 0x00, 0xEF, 0x05, 0x00, 0x80},
       1,
       0,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
      {"page skip to exactly the page",
       {0x00, 0x00, 0x15, 0x20, 0x0D, 0x03, 0x20, 0x00},
       3,
       0,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       0},
      {"page skip beyond the page",
       {0x00, 0x00, 0x15, 0x20, 0x0D, 0x04},
       3,
       0,
       {0xFF, 0xFF, 0xFF},
       {0, 0, 0},
       {0, 0, 0},
       0,
       2,
       1},
  };
  // Scans each row afresh, so no case sees a previous case's output.
  for (const Case& c : cases) {
    RoomStartParams params = Scan(c.terrain, c.page, c.headerKind);
    EXPECT_EQ(params.carriedEnd, c.carriedEnd) << c.name;
    EXPECT_EQ(params.carriedOffset, c.carriedOffset) << c.name;
    EXPECT_EQ(params.carriedHeight, c.carriedHeight) << c.name;
    EXPECT_EQ(params.carriedColumn, c.carriedColumn) << c.name;
    EXPECT_EQ(params.resumeOffset, c.resumeOffset) << c.name;
    EXPECT_EQ(params.startsWithSkip, c.startsWithSkip) << c.name;
  }
}

// Scenery and basic block are set to 1 before the scan, so the checks below show that changes met
// on the way to page 1 overwrite what the caller passed in.
TEST(ScanStartPage, SceneryAndBackgroundChangesOnTheWay) {
  RoomStartParams params;
  params.scenery = 1;
  params.basicBlock = 1;
  auto ws = Build(RomFixture().Room(GROUND, {0x00, 0x11, 0x0E, 0x2A, 0x1E, 0x43, 0x2E, 0x46, 0x00, 0x80}));
  ScanStartPage(*ws, GROUND, 1, 0, params);
  EXPECT_EQ(params.scenery, 2);
  EXPECT_EQ(params.basicBlock, 10);
  EXPECT_EQ(params.background, 0);  // 3 from the first change, then a high background
  EXPECT_EQ(params.backgroundHigh, 6);
  // The scan stops after the three change objects, at the offset where page 1's content begins.
  EXPECT_EQ(params.resumeOffset, 6);
}

// Places header bytes at 0x9000 as the room's terrain, sets a hard boundary of world 4 and level 2
// in machine memory, and marks one name-table byte, then checks registers, PPU state and RAM after
// the load.
TEST(LoadRenderSnapshot, LoadsTheRamImageRegistersAndTheRoomsParameters) {
  auto machine = MakeMachine();
  machine->memory[0x9000] = 0x7F;  // time limit 1, start position 7, background 7
  machine->memory[0x9001] = 0xC5;  // cloud platforms
  machine->memory[HARD_WORLD_ADDRESS] = 4;
  machine->memory[HARD_AREA_ADDRESS] = 2;
  // The checks below expect this byte to still read 0x55 after the load, while 0x2000 and 0x247F
  // read 0x24 and 0x27FF reads 0xAA.
  machine->vram[0x2080] = 0x55;
  RoomStartParams params;
  params.enemyAddress = 0xA123;
  params.terrainAddress = 0x9000;
  params.roomId = 0x65;
  params.page = 7;
  params.pageAgain = 7;
  params.carriedOffset = {1, 2, 3};
  params.carriedEnd = {4, 5, 6};
  params.world = 4;
  params.area = 2;
  params.roomNumber = 2;  // the hard boundary's level: $06CC on
  params.playerSmall = 1;
  // The remaining checks assume the load succeeded, so a failure ends the test here.
  ASSERT_TRUE(LoadRenderSnapshot(*machine, params));

  CpuContext context;
  CpuGetContext(machine->cpu, &context);
  EXPECT_EQ(context.pc, RENDER_START_PC);
  EXPECT_EQ(context.a, 0x93);
  EXPECT_EQ(context.p, 0xA4);
  EXPECT_EQ(context.x, 0x07);
  EXPECT_EQ(context.y, 0x10);
  EXPECT_EQ(context.s, 0xF5);
  EXPECT_EQ(machine->ppuCtrl, 0x10);
  EXPECT_EQ(machine->ppuMask, 0x1E);
  EXPECT_EQ(machine->scanline, 247);

  struct Expect {
    uint16_t address;
    uint8_t value;
  };
  // Worked values: roomId 0x65 is 011 00101, giving 3 at 0x074E and 5 at 0x0750; terrainAddress
  // 0x9000 plus its two header bytes lands as 0x02, 0x90 in 0x00E7–0x00E8, and enemyAddress 0xA123
  // as 0x23, 0xA1; carried offsets 1–3 fill 0x072D–0x072F and carried ends 4–6 fill 0x0730–0x0732.
  const Expect ram[] = {
      {0x074E, 3}, {0x0750, 5},    {0x0710, 7},    {0x0715, 1},    {0x07F8, 0x04}, {0x0733, 0},
      {0x0743, 3}, {0x00E7, 0x02}, {0x00E8, 0x90}, {0x00E9, 0x23}, {0x00EA, 0xA1}, {0x075F, 4},
      {0x075C, 2}, {0x06CC, 1},    {0x0725, 7},    {0x072A, 7},    {0x072D, 1},    {0x072F, 3},
      {0x0730, 4}, {0x0732, 6},    {0x0754, 1},    {0x0302, 0xCD}, {0x07FF, 0xA5},
  };
  // Printing the address in hex on failure names the RAM byte that differs.
  for (const Expect& e : ram) EXPECT_EQ(machine->memory[e.address], e.value) << std::hex << e.address;
  EXPECT_EQ(machine->vram[0x2000], 0x24);
  EXPECT_EQ(machine->vram[0x247F], 0x24);
  EXPECT_EQ(machine->vram[0x2080], 0x55);
  EXPECT_EQ(machine->vram[0x27FF], 0xAA);

  // No time limit also clears $07F8; an easier world leaves $06CC as given.
  machine->memory[0x9000] = 0x3F;
  machine->memory[0x9001] = 0x45;
  params.world = 3;
  // The return value is ignored here; only the RAM bytes that depend on the new header and world
  // are checked.
  LoadRenderSnapshot(*machine, params);
  EXPECT_EQ(machine->memory[0x0715], 0);
  EXPECT_EQ(machine->memory[0x07F8], 0);
  EXPECT_EQ(machine->memory[0x0733], 1);
  EXPECT_EQ(machine->memory[0x0743], 0);
  EXPECT_EQ(machine->memory[0x06CC], 0);
}

// The rows pin down the rule: the second quest is always hard; otherwise a world past the boundary
// world is hard, the boundary world is hard from the boundary level on, and an earlier world never
// is; the 255 rows check the top of the byte range.
TEST(HardModeFlag, FollowsTheGamesRule) {
  struct Case {
    uint8_t world, level;
    bool secondQuest;
    uint8_t hardWorld, hardLevel;
    bool flag;
  };
  // The game's own boundary is 5-3: world 4 and level 2, both counted from 0.
  const Case cases[] = {
      {0, 0, false, 4, 2, false},  // 1-1
      {3, 4, false, 4, 2, false},  // 4-4: an earlier world, whatever its level
      {4, 0, false, 4, 2, false},  // 5-1 and 5-2: the boundary world before its level
      {4, 1, false, 4, 2, false},
      {4, 2, false, 4, 2, true},  // 5-3 on
      {4, 3, false, 4, 2, true},
      {5, 0, false, 4, 2, true},  // 6-1, 6-2, 7-1, 7-2, 8-1, 8-2: every later world from its first level
      {5, 1, false, 4, 2, true},
      {6, 0, false, 4, 2, true},
      {6, 1, false, 4, 2, true},
      {7, 0, false, 4, 2, true},
      {7, 1, false, 4, 2, true},
      {0, 0, true, 4, 2, true},  // the second quest everywhere
      {4, 1, true, 4, 2, true},
      {0, 0, false, 0, 0, true},  // boundaries at the very start
      {0, 0, false, 0, 1, false},
      {255, 255, false, 255, 255, true},
      {254, 255, false, 255, 0, false},
  };
  // Each failure prints the world and level, the quest and the boundary, so the row is identified
  // without an index.
  for (const Case& c : cases) {
    EXPECT_EQ(HardModeFlag(c.world, c.level, c.secondQuest, c.hardWorld, c.hardLevel), c.flag)
        << int(c.world) << "-" << int(c.level) << (c.secondQuest ? " second quest" : "") << " boundary "
        << int(c.hardWorld) << "-" << int(c.hardLevel);
  }
}

// The boundary is 5-2 in machine memory; world 6 is hard whatever its level, world 5 with
// roomNumber 1 stays easy even with area 3, since the level taken is roomNumber, and the second
// quest then makes the same room hard.
TEST(LoadRenderSnapshot, TheHardFlagTakesTheLevelAndTheSecondQuest) {
  auto machine = MakeMachine();
  machine->memory[HARD_WORLD_ADDRESS] = 5;
  machine->memory[HARD_AREA_ADDRESS] = 2;
  RoomStartParams params;
  params.world = 6;  // 7-1: the area number would be below the boundary level
  LoadRenderSnapshot(*machine, params);
  EXPECT_EQ(machine->memory[0x06CC], 1);
  params.world = 5;
  params.area = 3;
  params.roomNumber = 1;  // a level number below the boundary, whatever the area
  LoadRenderSnapshot(*machine, params);
  EXPECT_EQ(machine->memory[0x06CC], 0);
  params.secondQuest = 1;
  LoadRenderSnapshot(*machine, params);
  EXPECT_EQ(machine->memory[0x06CC], 1);
}

// Sprite holds one four-byte OAM entry in the hardware's order y, tile, attributes, x; the
// defaulted == lets whole vectors be compared in one EXPECT_EQ.
struct Sprite {
  uint8_t y, tile, attributes, x;
  bool operator==(const Sprite&) const = default;
};

// Tile and attributes print in hex and the stream switches back to decimal before x, so y and x
// read as pixel positions in failure messages.
std::ostream& operator<<(std::ostream& out, const Sprite& s) {
  return out << "{" << int(s.y) << ", $" << std::hex << int(s.tile) << ", $" << int(s.attributes) << std::dec << ", "
             << int(s.x) << "}";
}

// Runs BuildSpriteOverlay on a new machine and reads OAM in order until an entry whose four bytes
// are all 0xFF, taking that as the end of the list; a full table yields all 64 entries.
std::vector<Sprite> Overlay(const RomFixture& fixture, RoomId room, uint32_t page) {
  auto ws = Build(fixture);
  auto machine = MakeMachine();
  BuildSpriteOverlay(*machine, *ws, room, page);
  std::vector<Sprite> sprites;
  for (uint32_t i = 0; i < 64; ++i) {
    const uint8_t* s = &machine->oam[i * 4];
    if (s[0] == 0xFF && s[1] == 0xFF && s[2] == 0xFF && s[3] == 0xFF) break;
    sprites.push_back({s[0], s[1], s[2], s[3]});
  }
  return sprites;
}

// The room has an enemy record, yet neither page 0 nor page 1 draws anything.
TEST(BuildSpriteOverlay, EnemiesOfPageZeroAreNeverShown) {
  RomFixture fixture = RomFixture().Room(GROUND, {0x00, 0x00}, {0x55, 0x06}).Areas({GROUND});
  EXPECT_TRUE(Overlay(fixture, GROUND, 0).empty());
  EXPECT_TRUE(Overlay(fixture, GROUND, 1).empty());
}

TEST(BuildSpriteOverlay, ObjectsOfTheNeighbouringPagesShowWhereTheyReachIn) {
  // Type 45 (4 x 4 tiles) at column 15 of page 3; type 55 at column 0 of page 5, drawn three
  // columns to the left.
  RomFixture fixture =
      RomFixture().Room(GROUND, {0x00, 0x00}, {0x0F, 0x03, 0xF3, 0x2D, 0x0F, 0x05, 0x00, 0x37}).Areas({GROUND});
  // Every sprite of type 45 has attributes 0x41; its four tile rows sit at y 48 to 72, page 3
  // showing the two left columns at x 240 and 248 and page 4 the two right columns at x 0 and 8.
  std::vector<Sprite> page3, page4;
  for (uint8_t row = 0; row < 4; ++row) {
    for (uint8_t x : {240, 248}) page3.push_back({uint8_t(48 + row * 8), 0, 0x41, x});
    for (uint8_t x : {0, 8}) page4.push_back({uint8_t(48 + row * 8), 0, 0x41, x});
  }
  const uint8_t tiles45[] = {0xBE, 0xBF, 0xFC, 0xFC, 0xC0, 0xC1, 0xC3, 0xC4,
                             0xFC, 0xC2, 0xC5, 0xC6, 0xFC, 0xFC, 0xC7, 0xC8};
  // tiles45 holds four tiles per row; i / 2 picks the row and i % 2 the column, so for i = 3 page
  // 3 gets tiles45[5] = 0xC1 and page 4 gets tiles45[7] = 0xC4.
  for (uint32_t i = 0; i < 8; ++i) {
    page3[i].tile = tiles45[(i / 2) * 4 + i % 2];
    page4[i].tile = tiles45[(i / 2) * 4 + 2 + i % 2];
  }
  // Type 55 hangs 48 pixels into page 4: its five columns at 208-240, at the fixed row 10 + 1.
  const uint8_t tiles55[] = {0x70, 0x71, 0xFC, 0x70, 0x71, 0x72, 0x73, 0xFC, 0x72, 0x73};
  // Two tile rows at y 192 and 200, five columns at x 208 to 240 in steps of 8, all with attribute
  // 3, appended after type 45's sprites.
  for (uint8_t row = 0; row < 2; ++row) {
    for (uint8_t column = 0; column < 5; ++column) {
      page4.push_back({uint8_t(176 + 16 + row * 8), tiles55[row * 5 + column], 3, uint8_t(208 + column * 8)});
    }
  }
  EXPECT_EQ(Overlay(fixture, GROUND, 3), page3);
  EXPECT_EQ(Overlay(fixture, GROUND, 4), page4);
  // Page 6 is beyond both objects' reach, so its overlay is empty.
  EXPECT_TRUE(Overlay(fixture, GROUND, 6).empty());
}

// Every case builds one room with one page-1 enemy and a poked boundary; the expected result is a
// row of sprites at y 80 with attribute 2 whose x positions and tile vary: 4 wide from x 40 in a
// castle or when 1-1 is already hard, 6 wide from x 32 otherwise, tile 0x75 with header byte 0xC0.
TEST(BuildSpriteOverlay, LiftsFollowTheAreaAndTheWorld) {
  struct Case {
    const char* name;
    RoomId room;
    uint8_t header1;
    uint8_t hardWorld;
    uint8_t hardLevel;
    std::vector<uint8_t> xs;
    uint8_t tile;
  };
  // The room is shown as 1-1: world 0, level 0.
  const Case cases[] = {
      {"castle: 4 wide, 8 to the right", CASTLE, 0x00, 4, 0, {40, 48, 56, 64}, 0x5B},
      {"hard world: short lifts", GROUND, 0x00, 0, 0, {40, 48, 56, 64}, 0x5B},
      {"hard world, before its level: 6 wide", GROUND, 0x00, 0, 1, {32, 40, 48, 56, 64, 72}, 0x5B},
      {"ground: 6 wide", GROUND, 0x00, 4, 0, {32, 40, 48, 56, 64, 72}, 0x5B},
      {"cloud platforms", GROUND, 0xC0, 4, 0, {32, 40, 48, 56, 64, 72}, 0x75},
  };
  for (const Case& c : cases) {
    RomFixture fixture = RomFixture()
                             .Room(c.room, {0x00, c.header1}, {0x0F, 0x01, 0x25, 0x24})
                             .Areas({c.room})
                             .Poke(HARD_WORLD_ADDRESS, {c.hardWorld})
                             .Poke(HARD_AREA_ADDRESS, {c.hardLevel});
    std::vector<Sprite> expected;
    // Only the x list and the tile differ between cases; y and attributes are the same for all.
    for (uint8_t x : c.xs) expected.push_back({80, c.tile, 2, x});
    EXPECT_EQ(Overlay(fixture, c.room, 1), expected) << c.name;
  }
}

TEST(BuildSpriteOverlay, SpringboardAndFlagAfterTheEnemies) {
  RomFixture fixture =
      // The springboard is single block 0x0B; the unused 0x0F beside it gets no sprites.
      RomFixture()
          .Room(GROUND, {0x00, 0x00, 0x35, 0x0B, 0x56, 0x0F, 0x4D, 0xC1}, {0x0F, 0x01, 0x15, 0x06})
          .Areas({GROUND});
  // The springboard's six sprites come in left and right pairs; attribute 0x42 adds the
  // horizontal-flip bit 0x40 to palette 2, 0x82 the vertical-flip bit 0x80, and 0xC2 both.
  const std::vector<Sprite> page0 = {
      {112, 0xF2, 0x02, 48}, {112, 0xF2, 0x42, 56}, {120, 0xF3, 0x02, 48},
      {120, 0xF3, 0x42, 56}, {128, 0xF2, 0x82, 48}, {128, 0xF2, 0xC2, 56},
  };
  EXPECT_EQ(Overlay(fixture, GROUND, 0), page0);
  // The enemy's four sprites come first, then the flag's four, matching the order in the test
  // name.
  const std::vector<Sprite> page1 = {
      {96, 0x70, 0x03, 16}, {96, 0x71, 0x03, 24}, {104, 0x72, 0x03, 16}, {104, 0x73, 0x03, 24},
      {48, 0x7E, 0x01, 56}, {48, 0x7F, 0x01, 64}, {56, 0xFC, 0x01, 56},  {56, 0x7E, 0x01, 64},
  };
  EXPECT_EQ(Overlay(fixture, GROUND, 1), page1);
}

TEST(BuildSpriteOverlay, StopsAtSixtyFourSpritesInListOrder) {
  // Five 16-tile enemies on page 1, then a springboard: the first four enemies fill the table.
  Bytes enemies = {0x0F, 0x01};
  // Enemy position bytes 0x02, 0x32, 0x62, 0x92 and 0xC2; at 16 sprites each, the first four make
  // exactly 64, so the fifth enemy and the springboard get none.
  for (uint8_t column = 0; column < 5; ++column) enemies.insert(enemies.end(), {uint8_t(column * 0x30 + 2), 0x2D});
  RomFixture fixture = RomFixture().Room(GROUND, {0x00, 0x00, 0x05, 0x80, 0x35, 0x0B}, enemies).Areas({GROUND});
  std::vector<Sprite> sprites = Overlay(fixture, GROUND, 1);
  ASSERT_EQ(sprites.size(), 64u);
  EXPECT_EQ(sprites[0], (Sprite{32, 0xBE, 0x41, 0}));
  // The last sprite belongs to the fourth enemy, whose byte 0x92 puts its right-hand column at x
  // 0x90 + 24.
  EXPECT_EQ(sprites[63], (Sprite{56, 0xC8, 0x41, 0x90 + 24}));
}

TEST(BuildSpriteOverlay, TypeFiftyThreeInTheLastWorld) {
  RomFixture fixture = RomFixture().Room(GROUND, {0x00, 0x00}, {0x0F, 0x01, 0x20, 0x35}).Areas({GROUND});
  auto ws = Build(fixture);
  auto machine = MakeMachine();
  ws->editor.world = 7;
  // The same object is drawn with world 7 and then world 6, and only the tiles and their flips
  // differ.
  BuildSpriteOverlay(*machine, *ws, GROUND, 1);
  EXPECT_EQ(machine->oam[0], 10 * 16 + 24);  // fixed row 9, plus one, and three tile rows down
  EXPECT_EQ(machine->oam[1], 0x7A);
  EXPECT_EQ(machine->oam[2], 0x02);
  EXPECT_EQ(machine->oam[5 * 4 + 2], 0x42);  // H-flip $20: only the sixth tile
  ws->editor.world = 6;
  BuildSpriteOverlay(*machine, *ws, GROUND, 1);
  // In world 6 it is the second sprite, not the sixth, that carries the horizontal flip.
  EXPECT_EQ(machine->oam[1], 0xCD);
  EXPECT_EQ(machine->oam[1 * 4 + 2], 0x42);
}

}  // namespace
}  // namespace bw

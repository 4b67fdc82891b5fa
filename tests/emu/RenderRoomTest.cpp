// RenderRoom end to end on the fixture cartridge (tests/asm/roomfixture.s), whose program shows
// the RAM interface of the rendering snapshot as name-table tiles.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NesTestSupport.h"
#include "RomFixture.h"
#include "emu/RoomRenderer.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId ROOM = 0x20;

class RenderRoomTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  std::unique_ptr<NesMachine> machine = test::MakeMachine();
  uint32_t stops = 0;

  void SetUp() override {
    Bytes prg = test::ReadAsmProgram("roomfixture");
    ASSERT_EQ(prg.size(), 0x8000u);
    // Header: time 1, start position 2, background 2; scenery 2, base blocks 1. Terrain: a
    // length-5 row at column 14 of page 0, then page 1 with a springboard. Enemies: a page skip
    // to page 1 and a type-6 enemy at column 5, row 8.
    RomFixture()
        .Room(ROOM, {0x52, 0x21, 0xE5, 0x25, 0x17, 0x80, 0x35, 0x0B}, {0x0F, 0x01, 0x58, 0x06})
        .Areas({ROOM})
        .PrgRange(prg, 0x8E16, 0x903B)
        .PrgRange(prg, 0xFFFA, 0x10000)
        .BuildInto(*ws);
    ASSERT_TRUE(DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE));
    machine->host.user = &stops;
    machine->host.stopEmulation = [](void* user) { ++*static_cast<uint32_t*>(user); };
  }

  std::vector<uint8_t> NameTableRow(uint16_t address) const {
    return std::vector<uint8_t>(&machine->vram[address], &machine->vram[address + 16]);
  }
  // A background pixel of the fixture's CHR: every byte of tile t is t, so pixel x is colour 3
  // where bit 7 - x of t is set.
  static uint8_t TilePixel(uint8_t tile, uint32_t x, uint8_t palette) {
    return uint8_t(((tile >> (7 - x)) & 1) * 3 | palette * 4);
  }
};

TEST_F(RenderRoomTest, WithoutAnImageNothingIsDone) {
  ws->rom.loaded = false;
  machine->screen.pixels[100][100] = 0x42;
  EXPECT_FALSE(RenderRoom(*machine, *ws, CURRENT_ROOM, 0));
  EXPECT_EQ(stops, 0u);
  EXPECT_EQ(machine->screen.pixels[100][100], 0x42);
}

TEST_F(RenderRoomTest, TheGamesProgramBuildsThePictureFromTheSnapshotsInterface) {
  ASSERT_TRUE(RenderRoom(*machine, *ws, CURRENT_ROOM, 1));
  EXPECT_EQ(stops, 1u);

  // Page, type, index, header-derived bytes, resume offset, skip flag, world, area, room
  // number and the hard flag (the fixture's $903B/$9044 bytes are 0).
  const std::vector<uint8_t> interface = {1, 1, 0, 2, 1, 1, 2, 0, 2, 0, 2, 1, 0, 0, 0, 1};
  EXPECT_EQ(NameTableRow(0x20C0), interface);
  uint16_t terrain = TerrainDataAddress(*ws, ROOM);
  uint16_t enemies = EnemyDataAddress(*ws, ROOM);
  std::vector<uint8_t> terrainBytes(&ws->rom.cpuSpace[terrain + 2], &ws->rom.cpuSpace[terrain + 18]);
  std::vector<uint8_t> enemyBytes(&ws->rom.cpuSpace[enemies], &ws->rom.cpuSpace[enemies + 16]);
  EXPECT_EQ(NameTableRow(0x2100), terrainBytes);
  EXPECT_EQ(NameTableRow(0x2120), enemyBytes);
  EXPECT_EQ(NameTableRow(0x2900), terrainBytes);  // the mirrored copy
  EXPECT_EQ(machine->vram[0x2154 + 3 * 32], 0x55);

  // The program idled between NMIs: 4,736 lines from line 247 hold 18 vertical blanks.
  EXPECT_EQ(machine->memory[0x0010], 18);

  // Colours: the backdrop is $20 + area type; then the program's palette.
  EXPECT_EQ(machine->screen.colours[0], NES_COLOURS[0x21]);
  EXPECT_EQ(machine->screen.colours[28], NES_COLOURS[0x21]);
  EXPECT_EQ(machine->screen.colours[1], NES_COLOURS[0x16]);
  EXPECT_EQ(machine->screen.colours[31], NES_COLOURS[0x17]);

  // The picture: name-table row 8 (lines 64-71) in palette 1, the blank top rows (tile $24)
  // and the row-6 tiles in the snapshot's attribute palette 2.
  for (uint32_t x = 0; x < 128; ++x) {
    ASSERT_EQ(machine->screen.pixels[64][x], TilePixel(terrainBytes[x / 8], x % 8, 1)) << x;
    ASSERT_EQ(machine->screen.pixels[8][x], TilePixel(0x24, x % 8, 2)) << x;
    ASSERT_EQ(machine->screen.pixels[48][x], TilePixel(interface[x / 8], x % 8, 2)) << x;
  }

  // Sprites: the type-6 enemy first (tiles 70-73 at X 80, Y 144, palette 3), then the
  // springboard (X 48, Y 112, palette 2).
  const uint8_t oam[] = {144, 0x70, 3, 80, 144, 0x71, 3, 88, 152, 0x72, 3, 80, 152, 0x73, 3, 88, 112, 0xF2, 2, 48};
  EXPECT_TRUE(std::equal(std::begin(oam), std::end(oam), machine->oam.begin()));
  EXPECT_EQ(machine->screen.pixels[145][80], 8);  // tile $70's row .###....; backdrop in palette 2
  EXPECT_EQ(machine->screen.pixels[145][81], 16 + 12 + 3);
  EXPECT_EQ(machine->screen.pixels[113][48], 16 + 8 + 3);  // tile $F2's row: ####..#.

  RoomPicture picture;
  CopyRoomPicture(*machine, picture);
  EXPECT_EQ(picture.pixels[64 - ROOM_PICTURE_FIRST_LINE], machine->screen.pixels[64]);
  EXPECT_EQ(picture.colours[1], NES_COLOURS[0x16]);
}

TEST_F(RenderRoomTest, ThePicturesLastLineIsDrawnLikeTheOthers) {
  ASSERT_TRUE(RenderRoom(*machine, *ws, ROOM, 0));
  RoomPicture picture;
  CopyRoomPicture(*machine, picture);
  // Every row of a fixture tile is the same, so the last picture line (screen line 239) repeats
  // the line above it; left undrawn it would keep the cleared value.
  const auto& last = picture.pixels[ROOM_PICTURE_HEIGHT - 1];
  EXPECT_EQ(last, picture.pixels[ROOM_PICTURE_HEIGHT - 2]);
  std::array<uint8_t, SCREEN_WIDTH> cleared;
  cleared.fill(NearestScreenColour(machine->screen, machine->screen.windowColour));
  EXPECT_NE(last, cleared);
}

TEST_F(RenderRoomTest, PageZeroShowsNoneOfTheRoomsSprites) {
  ASSERT_TRUE(RenderRoom(*machine, *ws, ROOM, 0));
  EXPECT_EQ(NameTableRow(0x20C0)[0], 0);  // the page the game was given
  for (uint8_t byte : machine->oam) ASSERT_EQ(byte, 0xFF);
}

TEST_F(RenderRoomTest, EachRenderingIsANewRun) {
  ASSERT_TRUE(RenderRoom(*machine, *ws, ROOM, 1));
  // The drawn lines 8-239; the others keep the cleared value, the entry nearest to the window
  // colour in the colour table of the moment.
  auto drawn = [this] {
    return std::vector<std::array<uint8_t, SCREEN_WIDTH>>(&machine->screen.pixels[8], &machine->screen.pixels[SCREEN_HEIGHT]);
  };
  auto first = drawn();
  ASSERT_TRUE(RenderRoom(*machine, *ws, ROOM, 0));
  ASSERT_TRUE(RenderRoom(*machine, *ws, ROOM, 1));
  EXPECT_EQ(drawn(), first);
  EXPECT_EQ(machine->memory[0x0010], 18);
}

}  // namespace
}  // namespace bw

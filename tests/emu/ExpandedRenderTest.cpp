// Room pictures, room tables and list walks on an expanded image of the expansion fixture, with
// the room-building stand-in (tests/asm/roomfixture.s) in place of the game's: every page of
// every room must come out exactly as on the original, wherever the expansion put its lists.

#include <gtest/gtest.h>

#include <memory>

#include "NesTestSupport.h"
#include "RomFixture.h"
#include "emu/RoomRenderer.h"
#include "rom/CommandCursor.h"
#include "rom/Expansion.h"
#include "rom/ListBanks.h"
#include "rom/RoomTables.h"

namespace bw {
namespace {

using test::Bytes;

constexpr RoomId ROOMS[] = {0x00, 0x01, 0x20, 0x21, 0x40, 0x60};

struct Picture {
  Bytes pixels;
  Bytes nameTables;
  bool operator==(const Picture&) const = default;
};

class ExpandedRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Bytes prg = test::ReadAsmProgram("roomfixture");
    ASSERT_EQ(prg.size(), 0x8000u);
    test::ExpandFixtureRom().PrgRange(prg, 0x8E16, 0x903B).BuildInto(*original);
    const GameLayout layout = test::ExpandFixtureLayout(original->rom);
    RomImage rom;
    ASSERT_TRUE(ExpandRom(original->rom, layout, rom).ok);
    expanded->rom = std::move(rom);
    RebuildRoomTables(*expanded);
    ASSERT_TRUE(DecodePatternTables(*machine, original->rom.chr.data(), CHR_SIZE));
  }

  Picture Render(const Workspace& ws, RoomId room, uint32_t page) {
    EXPECT_TRUE(RenderRoom(*machine, ws, room, page));
    // What the views take, lines 16-239, but for line 239, which the renderer never draws.
    RoomPicture shown;
    CopyRoomPicture(*machine, shown);
    Picture picture;
    for (uint32_t line = 0; line + 1 < ROOM_PICTURE_HEIGHT; ++line) {
      picture.pixels.insert(picture.pixels.end(), shown.pixels[line].begin(), shown.pixels[line].end());
    }
    picture.nameTables.assign(machine->vram.begin() + 0x2000, machine->vram.begin() + 0x2800);
    return picture;
  }

  // Room 21's lists (slot 3) moved to `terrainAt` and `enemiesAt` of data bank `bank`.
  void MoveRoom21(uint8_t bank, uint16_t terrainAt, uint16_t enemiesAt) {
    RomImage& rom = expanded->rom;
    const uint32_t terrain = TerrainDataAddress(*expanded, 0x21);
    const uint32_t enemies = EnemyDataAddress(*expanded, 0x21);
    const uint32_t newTerrain = MakeListLocation(bank, terrainAt);
    const uint32_t newEnemies = MakeListLocation(bank, enemiesAt);
    for (uint32_t i = 0; i < 153; ++i) rom.At(newTerrain + i) = rom.At(terrain + i);
    for (uint32_t i = 0; i < 21; ++i) rom.At(newEnemies + i) = rom.At(enemies + i);
    expanded->tables.terrainPointer[3] = terrainAt;
    expanded->tables.terrainBank[3] = bank;
    expanded->tables.enemyPointer[3] = enemiesAt;
    expanded->tables.enemyBank[3] = bank;
    WriteRoomTables(*expanded);
    RebuildRoomTables(*expanded);
  }

  std::unique_ptr<Workspace> original = std::make_unique<Workspace>();
  std::unique_ptr<Workspace> expanded = std::make_unique<Workspace>();
  std::unique_ptr<NesMachine> machine = test::MakeMachine();
};

TEST_F(ExpandedRenderTest, EveryPageRendersAsOnTheOriginal) {
  MoveRoom21(4, 0xB000, 0xA000);
  for (RoomId room : ROOMS) {
    for (uint32_t page = 0; page < 4; ++page) {
      SCOPED_TRACE(testing::Message() << std::hex << int(room) << " page " << page);
      const Picture before = Render(*original, room, page);
      const Picture after = Render(*expanded, room, page);
      EXPECT_EQ(after, before);
    }
  }
}

TEST_F(ExpandedRenderTest, ListsAreFoundThroughTheirBanks) {
  MoveRoom21(4, 0xB000, 0xA000);
  struct Case {
    RoomId room;
    uint32_t bank;  // of the terrain list
  };
  const Case cases[] = {{0x00, 2}, {0x20, 2}, {0x21, 4}, {0x60, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.room));
    const uint32_t terrain = TerrainDataAddress(*expanded, c.room);
    EXPECT_EQ(LocationBank(expanded->rom, terrain), c.bank);
    EXPECT_EQ(ListFileOffset(expanded->rom, terrain), 16 + c.bank * 0x2000 + (terrain & 0x1FFF));
    // The walk sees the same records as on the original.
    CommandCursor a, b;
    bool okA = OpenTerrainCursor(a, *original, c.room, WalkBounds::Unprotected);
    bool okB = OpenTerrainCursor(b, *expanded, c.room, WalkBounds::Unprotected);
    uint32_t records = 0;
    for (; okA && okB; okA = NextTerrain(a), okB = NextTerrain(b), ++records) {
      ASSERT_EQ(a.Byte(0), b.Byte(0));
      ASSERT_EQ(a.Byte(1), b.Byte(1));
    }
    EXPECT_EQ(okA, okB);
    EXPECT_EQ(records, 75u);
    // The capacity stays inside the list's bank.
    EXPECT_LE(terrain + 2 + TerrainDataCapacity(*expanded, c.room), LevelDataLimit(terrain));
  }
  EXPECT_EQ(LevelDataBanks(expanded->rom), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(LevelDataBanks(original->rom), (std::vector<uint32_t>{1}));
  // A room in the moved block keeps the capacity it had.
  EXPECT_EQ(EnemyDataCapacity(*expanded, 0x00), EnemyDataCapacity(*original, 0x00));
}

}  // namespace
}  // namespace bw

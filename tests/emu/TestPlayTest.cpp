/*
 * Tests how test play chooses its start page, turns editor state and settings into TestPlayParams,
 * maps a clicked cell to a start position, and what the machine holds after a snapshot load and
 * after a start. The machine tests build the play fixture cartridge with the game's original bytes
 * poked at every patch site and a hard boundary of 1-2, so they can show patches reach only the
 * machine's memory while the workspace image and its saved file stay unchanged. A stop callback
 * counts how often emulation is halted.
 */
#include <gtest/gtest.h>

#include "NesTestSupport.h"
#include "RomFixture.h"
#include "emu/RoomRenderer.h"
#include "emu/TestPlay.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

class TestPlayTest : public ::testing::Test {
 protected:
  TestPlayTest() {
    Bytes halfway(16, 0);
    // The editor is placed at world 1, area 1, room 2, which the start-page cases read as world
    // 2-2.
    halfway[2] = 0x56;  // world 1: area 0 at page 5, area 1 at page 6
    RomFixture().Room(0x20, {0x00, 0x00}).Room(0x41, {0x00, 0x00}).Areas({0x20}).Halfway(halfway).BuildInto(*ws);
    ws->editor.world = 1;
    ws->editor.areaInWorld = 1;
    ws->editor.roomInWorld = 2;
  }
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
};

// Without halfway, a fixed page replaces the requested page only when useFixedPage is set, even
// when that fixed page is 0; with halfway, page 6 from the halfway table replaces both.
TEST_F(TestPlayTest, TheStartPageFollowsTheHalfwayAndFixedPageRules) {
  const struct {
    bool useFixedPage;
    uint8_t fixedPage;
    uint32_t page;
    bool halfway;
    uint8_t expected;
  } cases[] = {
      {false, 0, 3, false, 3}, {true, 7, 3, false, 7},  // also for a start from a clicked cell
      {true, 0, 3, false, 0},  {false, 9, 3, true, 6},  // the halfway page of world 2-2
      {true, 7, 3, true, 6},
  };
  for (const auto& c : cases) {
    TestPlaySettings settings;
    settings.useFixedPage = c.useFixedPage;
    settings.fixedPage = c.fixedPage;
    EXPECT_EQ(TestPlayStartPage(*ws, settings, c.page, c.halfway), c.expected)
        << c.useFixedPage << " " << int(c.fixedPage) << " " << c.page << " " << c.halfway;
  }
}

// A sub-room start takes subRoomId as the room; the second call shows that a clicked cell sets
// both x and y, and that the second quest sets hardFlag.
TEST_F(TestPlayTest, ParametersCarryTheRoomThePlayerAndThePosition) {
  ws->editor.isSubRoom = true;
  ws->editor.subRoomId = 0x41;
  TestPlaySettings settings;
  settings.playerState = 3;  // not a state: small
  settings.invincible = 1;
  settings.xMode = POSITION_DOTS;
  settings.xValue = 200;
  settings.yValue = 99;  // ignored while its mode is off
  TestPlayParams p = MakeTestPlayParams(*ws, settings, 4, std::nullopt);
  EXPECT_EQ(p.roomId, 0x41);
  EXPECT_EQ(p.page, 4);
  EXPECT_EQ(p.world, 1);
  EXPECT_EQ(p.area, 1);
  EXPECT_EQ(p.roomNumber, 2);
  EXPECT_EQ(p.secondQuest, 0);
  EXPECT_EQ(p.hardFlag, 0);
  EXPECT_EQ(p.playerSmall, 1);
  EXPECT_EQ(p.playerPower, 0);
  EXPECT_EQ(p.invincible, 1);
  EXPECT_EQ(p.xSet, POSITION_DOTS);
  EXPECT_EQ(p.xValue, 200);
  EXPECT_EQ(p.ySet, 0);
  EXPECT_EQ(p.yValue, 0);

  settings.secondQuest = 1;
  settings.playerState = 2;
  p = MakeTestPlayParams(*ws, settings, 0, CellStartPosition(4, 9));
  EXPECT_EQ(p.secondQuest, 1);
  EXPECT_EQ(p.hardFlag, 1);
  EXPECT_EQ(p.playerSmall, 0);
  EXPECT_EQ(p.playerPower, 2);
  EXPECT_EQ(p.xSet, 1);
  EXPECT_EQ(p.xValue, 0x40);
  EXPECT_EQ(p.ySet, 1);
  EXPECT_EQ(p.yValue, 0xA0);
}

// x is column × 16 and y is (row + 1) × 16: cell 4, 9 gives 0x40 and 0xA0; column 15 and row 13
// give 240 and 224, and out-of-range cells stop at x 240 and y 255.
TEST(TestPlayPosition, ACellStartsAtItsLeftEdgeOneRowDown) {
  const struct {
    uint32_t column, row;
    uint8_t x, y;
  } cases[] = {{0, 0, 0, 16}, {4, 9, 0x40, 0xA0}, {15, 13, 240, 224}, {99, 99, 240, 255}};
  for (const auto& c : cases) {
    StartPosition position = CellStartPosition(c.column, c.row);
    EXPECT_EQ(position.x, c.x) << c.column;
    EXPECT_EQ(position.y, c.y) << c.row;
  }
}

// The bytes the game has where test play patches, as this cartridge has them.
const std::pair<uint16_t, Bytes> ORIGINALS[] = {
    {START_X_PATCH, {0xAD, 0x86, 0x00}},
    {START_Y_PATCH, {0xAD, 0xCE, 0x00}},
    {INVINCIBLE_PATCHES[0], {0xAD, 0x9E, 0x07}},
    {INVINCIBLE_PATCHES[1], {0xAD, 0x9F, 0x07}},
    {START_PAGE_ENEMIES_PATCH, {0xA5, 0x0E, 0xC9, 0x08, 0xF0}},
};

// Pokes the original patch-site bytes and a boundary of world 1, level 2 into the fixture
// cartridge; the stop callback gets the counter's address as its user pointer.
class TestPlayMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RomFixture rom = test::PlayFixtureRom().Room(0x41, {0x00, 0x00});
    for (const auto& [address, bytes] : ORIGINALS) rom.Poke(address, bytes);
    rom.Poke(HARD_WORLD_ADDRESS, {0x01}).Poke(HARD_AREA_ADDRESS, {0x02});
    rom.BuildInto(*ws);
    machine->host.user = &stops;
    machine->host.stopEmulation = [](void* user) { ++*static_cast<uint32_t*>(user); };
  }

  // Copies count bytes of machine memory starting at address, for byte-for-byte comparison with
  // expected patches.
  Bytes Machine(uint16_t address, size_t count) const {
    return Bytes(&machine->memory[address], &machine->memory[address] + count);
  }

  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  std::unique_ptr<NesMachine> machine = test::MakeMachine();
  uint32_t stops = 0;
};

TEST_F(TestPlayMachineTest, TheSnapshotSetsRegistersPpuAndRamInItsOrder) {
  TestPlayParams params;
  params.roomId = 0x41;
  params.page = 3;
  params.world = 1;
  params.area = 2;
  params.roomNumber = 4;
  params.secondQuest = 1;
  params.playerSmall = 0;
  params.playerPower = 2;
  // 0x07F8 starts at 9 so the check below shows the load clears it.
  machine->memory[0x07F8] = 9;
  machine->memory[0x1000] = 0x77;  // not RAM: left alone
  NesLoadImage(*machine, CartridgeImage(ws->rom));
  LoadTestPlaySnapshot(*machine, params);

  const CpuContext& cpu = machine->cpu.context;
  EXPECT_EQ(cpu.pc, 0x8E16);
  EXPECT_EQ(cpu.a, 0x8F);
  EXPECT_EQ(cpu.p, 0xA4);
  EXPECT_EQ(cpu.x, 0xFF);
  EXPECT_EQ(cpu.y, 0x02);
  EXPECT_EQ(cpu.s, 0xF9);
  EXPECT_EQ(machine->ppuCtrl, 0x10);
  EXPECT_EQ(machine->ppuMask, 0x1E);
  EXPECT_EQ(machine->ppuStatus, 0x40);
  EXPECT_EQ(machine->scanline, 31);
  EXPECT_EQ(machine->vramAddress, 0);
  EXPECT_EQ(machine->memory[0x1000], 0x77);

  const std::pair<uint16_t, uint8_t> ram[] = {
      {0x07F8, 0},    {0x0715, 0},    {0x0752, 1},    {0x0751, 3},
      {0x0750, 0x41}, {0x076A, 1},    {0x07FC, 1},    {0x06CC, 1},  // the second quest is hard
      {0x075F, 1},    {0x075C, 2},    {0x0760, 4},    {0x0754, 0},
      {0x0756, 2},    {0x0000, 0x28}, {0x07FF, 0xA5},  // the rest is RAMDATA2
  };
  for (auto [address, value] : ram) EXPECT_EQ(machine->memory[address], value) << std::hex << address;
  // The snapshot load alone leaves every patch site holding the original bytes.
  for (const auto& [address, bytes] : ORIGINALS) EXPECT_EQ(Machine(address, bytes.size()), bytes) << address;

  // The first quest: the boundary world (PRG $903B = 1) is hard from level $9044 = 2 on, the
  // level being the room number ($0760), not the area.
  params.secondQuest = 0;
  params.hardFlag = 0;
  LoadTestPlaySnapshot(*machine, params);
  // World 1 with roomNumber 4 is at or past level 2 of the boundary world, so it is hard.
  EXPECT_EQ(machine->memory[0x06CC], 1);
  params.roomNumber = 1;
  params.area = 3;
  LoadTestPlaySnapshot(*machine, params);
  EXPECT_EQ(machine->memory[0x06CC], 0);
  params.world = 2;
  LoadTestPlaySnapshot(*machine, params);
  // World 2 lies beyond boundary world 1, so roomNumber 1 no longer matters.
  EXPECT_EQ(machine->memory[0x06CC], 1);
}

TEST_F(TestPlayMachineTest, AClickedCellPatchesOnlyTheMachinesCopy) {
  const Bytes image(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end());
  test::TemporaryFolder folder;
  ASSERT_TRUE(SaveRomImage(ws->rom, folder.File("before.nes")));
  TestPlaySettings settings;
  settings.invincible = 1;
  settings.startPageEnemies = 1;
  settings.useFixedPage = true;
  settings.fixedPage = 9;
  ASSERT_TRUE(StartPageTestPlay(*machine, *ws, settings, 7, false, CellStartPosition(4, 9)));
  // Starting test play halts emulation exactly once.
  EXPECT_EQ(stops, 1u);
  EXPECT_EQ(machine->memory[0x0751], 9);  // the fixed page wins over the clicked page
  // Each three-byte patch is a 6502 load-immediate of the value followed by 0xEA, keeping the
  // length of the instruction it replaces.
  EXPECT_EQ(Machine(START_X_PATCH, 3), (Bytes{0xA9, 0x40, 0xEA}));
  EXPECT_EQ(Machine(START_Y_PATCH, 3), (Bytes{0xA9, 0xA0, 0xEA}));
  EXPECT_EQ(Machine(INVINCIBLE_PATCHES[0], 3), (Bytes{0xA9, 0x01, 0xEA}));
  EXPECT_EQ(Machine(INVINCIBLE_PATCHES[1], 3), (Bytes{0xA9, 0x01, 0xEA}));
  EXPECT_EQ(Machine(START_PAGE_ENEMIES_PATCH, 5), (Bytes{0x4C, 0xCB, 0xC1, 0xEA, 0xEA}));

  // The image itself never changes: saved again, the file is the same.
  EXPECT_EQ(Bytes(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end()), image);
  ASSERT_TRUE(SaveRomImage(ws->rom, folder.File("after.nes")));
  EXPECT_EQ(test::ReadFileBytes(folder.File("after.nes")), test::ReadFileBytes(folder.File("before.nes")));

  // The game's code runs from there: the fixture turns the NMI on and counts frames.
  for (int frame = 0; frame < 3; ++frame) test::RunFrame(*machine);
  // Three frames raise the fixture's counter at 0x20 to 3.
  EXPECT_EQ(machine->memory[0x20], 3);
}

// With no image loaded, both starts refuse and never halt emulation.
TEST_F(TestPlayMachineTest, NothingStartsWithoutAnImage) {
  ws->rom.loaded = false;
  EXPECT_FALSE(StartTestPlay(*machine, *ws, {}, 0, std::nullopt));
  EXPECT_FALSE(StartNormal(*machine, *ws));
  EXPECT_EQ(stops, 0u);
}

TEST_F(TestPlayMachineTest, NormalStartRunsFromTheResetVector) {
  machine->memory[0x20] = 0x55;
  ASSERT_TRUE(StartNormal(*machine, *ws));
  EXPECT_EQ(machine->cpu.context.pc, 0x8E16);
  EXPECT_EQ(Machine(START_X_PATCH, 3), ORIGINALS[0].second);
  test::RunFrame(*machine);
  // The counter went from 0x55 to 0x56, so a normal start keeps that RAM byte and the patch sites
  // hold the original bytes.
  EXPECT_EQ(machine->memory[0x20], 0x56);
}

}  // namespace
}  // namespace bw

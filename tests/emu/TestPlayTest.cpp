#include <gtest/gtest.h>

#include "RomFixture.h"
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
    halfway[2] = 0x56;  // world 1: area 0 at page 5, area 1 at page 6
    RomFixture().Room(0x20, {0x00, 0x00}).Room(0x41, {0x00, 0x00}).Areas({0x20}).Halfway(halfway).BuildInto(*ws);
    ws->editor.world = 1;
    ws->editor.areaInWorld = 1;
    ws->editor.roomInWorld = 2;
  }
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
};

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

}  // namespace
}  // namespace bw

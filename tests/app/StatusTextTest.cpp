#include <gtest/gtest.h>

#include "RomFixture.h"
#include "app/core/StatusText.h"
#include "app/core/Version.h"

namespace bw {
namespace {

using test::RomFixture;

TEST(StatusText, TimeStampHasNoLeadingZeroOnTheHour) {
  EXPECT_EQ(StampedStatusMessage(9, 5, 7, "ﾌｧｲﾙに保存しました。"), "9:05:07  ﾌｧｲﾙに保存しました。");
  EXPECT_EQ(StampedStatusMessage(23, 59, 0, ""), "23:59:00  ");
}

TEST(StatusText, LocationShowsWorldAreaRoomAndDataAddresses) {
  auto ws = std::make_unique<Workspace>();
  EXPECT_EQ(StatusLocationText(*ws), "");
  RomFixture fixture;
  fixture.Areas({0x25}).Room(0x25, {0x50, 0x21}, {});
  fixture.BuildInto(*ws);
  char expected[64];
  std::snprintf(expected, sizeof expected, " 1-1 ( 25H [ $%.4X, $%.4X ] )", fixture.EnemyAddress(0x25),
                fixture.TerrainAddress(0x25));
  EXPECT_EQ(StatusLocationText(*ws), expected);
}

TEST(Version, BannerAndVersionTexts) {
  EXPECT_EQ(VersionText(), "Brickwright Ver.1.04");
  auto lines = StartBannerLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "----------------- Brickwright Ver.1.04 -----------------");
  // "Mmm dd yyyy", the day right-aligned in two places.
  ASSERT_EQ(lines[2].size(), 11u);
  EXPECT_EQ(lines[2][3], ' ');
  EXPECT_NE(lines[2][5], ' ');
}

}  // namespace
}  // namespace bw

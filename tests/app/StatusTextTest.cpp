/*
 * Tests the status bar texts: a message stamped with the time of day, the current room's location
 * with the addresses of its two object lists, an address in a data bank written with its bank, and
 * the version banner lines.
 */
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "app/core/StatusText.h"
#include "app/core/Version.h"
#include "rom/Format.h"

namespace bw {
namespace {

using test::RomFixture;

TEST(StatusText, TimeStampHasNoLeadingZeroOnTheHour) {
  // The hour has no padding while minutes and seconds always have two digits, and two spaces come
  // before the message.
  EXPECT_EQ(StampedStatusMessage(9, 5, 7, "ﾌｧｲﾙに保存しました。"), "9:05:07  ﾌｧｲﾙに保存しました。");
  EXPECT_EQ(StampedStatusMessage(23, 59, 0, ""), "23:59:00  ");
}

TEST(StatusText, LocationShowsWorldAreaRoomAndDataAddresses) {
  auto ws = std::make_unique<Workspace>();
  // A workspace without an image has no location, so the text is empty.
  EXPECT_EQ(StatusLocationText(*ws), "");
  RomFixture fixture;
  fixture.Areas({0x25}).Room(0x25, {0x50, 0x21}, {});
  fixture.BuildInto(*ws);
  char expected[64];
  // Area 1-1 is room 25 here; the enemy list's address comes before the terrain list's, four hex
  // digits each.
  std::snprintf(expected, sizeof expected, " 1-1 ( 25H [ $%.4X, $%.4X ] )", fixture.EnemyAddress(0x25),
                fixture.TerrainAddress(0x25));
  EXPECT_EQ(StatusLocationText(*ws), expected);
}

TEST(StatusText, ListsInADataBankShowTheirBank) {
  const struct {
    uint32_t location;
    const char* text;
  } cases[] = {{0x9D70, "$9D70"}, {0x0000, "$0000"}, {0x02A123, "02:$A123"}, {0x0DBFFF, "0D:$BFFF"}};
  // A location above 0xFFFF carries its bank in the third byte, shown as two hex digits and a
  // colon before the address; below that only the address is shown.
  for (const auto& c : cases) EXPECT_EQ(ListLocationText(c.location), c.text) << c.location;

  auto ws = std::make_unique<Workspace>();
  test::ExpandFixtureRom().BuildInto(*ws);
  ASSERT_TRUE(ExpandWorkspaceImage(*ws, test::ExpandFixtureLayout(ws->rom), {}).ok);
  // Area 0 is room 20, whose lists the expansion moved into bank 2.
  const uint32_t enemies = EnemyDataAddress(*ws, CURRENT_ROOM);
  const uint32_t terrain = TerrainDataAddress(*ws, CURRENT_ROOM);
  // The bank sits above bit 16 of the address, so the status text must show it.
  ASSERT_EQ(terrain >> 16, 2u);
  EXPECT_EQ(StatusLocationText(*ws),
            Format(" 1-1 ( 20H [ 02:$%.4X, 02:$%.4X ] )", enemies & 0xFFFF, terrain & 0xFFFF));
}

TEST(Version, BannerAndVersionTexts) {
  EXPECT_EQ(VersionText(), "Brickwright Ver.1.04");
  auto lines = StartBannerLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "----------------- Brickwright Ver.1.04 -----------------");
  // "Mmm dd yyyy", the day right-aligned in two places.
  ASSERT_EQ(lines[2].size(), 11u);
  // Place 3 is the space after the month and place 5 the day's last digit, so a one-digit day is
  // padded in its first place.
  EXPECT_EQ(lines[2][3], ' ');
  EXPECT_NE(lines[2][5], ' ');
}

}  // namespace
}  // namespace bw

// The room and page texts of the room choosers (the send dialog and the area start rooms).
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/RoomDestination.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::RomFixture;

TEST(RoomDestinationTest, RoomAndPageTexts) {
  struct RoomText {
    const char* text;
    bool ok;
    uint32_t value;
  };
  const RoomText rooms[] = {
      {"25", true, 0x25},
      {" 0x25 ", true, 0x25},
      {"A5", true, 0xA5},
      {"0x", false, 0},
      {"25z", false, 0},
      {"", false, 0},
      {"2 5", false, 0},
      {"123456789", false, 0},
      {"                   5", false, 0},  // the number lies past the 19 characters read
  };
  for (RoomText c : rooms) {
    uint32_t value = 0;
    EXPECT_EQ(ParseRoomText(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  uint32_t page = 0;
  EXPECT_TRUE(ParsePageText(" 3 ", page));
  EXPECT_EQ(page, 3u);
  for (const char* text : {"-1", "", "3a", "4294967296"}) EXPECT_FALSE(ParsePageText(text, page)) << text;
  EXPECT_EQ(RoomIdText(0xA5), "25");

  Workspace ws;
  RomFixture().Room(0x25, {0x00, 0x00}).Room(0x41, {0x00, 0x00}).BuildInto(ws);
  std::optional<RoomChoice> choice = ReadRoomChoice(ws, "41", "7");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->room, 0x41);
  EXPECT_EQ(choice->page, 7u);
  EXPECT_FALSE(ReadRoomChoice(ws, "26", "7"));  // no such ground room
  EXPECT_FALSE(ReadRoomChoice(ws, "c1", "7"));  // bit 7 is not part of a room typed in
  EXPECT_FALSE(ReadRoomChoice(ws, "41", "x"));
}

}  // namespace
}  // namespace bw

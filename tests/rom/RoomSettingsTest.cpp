// The room dialogs without their widgets: the room header and halfway page, the number of
// worlds and the area start rooms.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/AreaStartRooms.h"
#include "rom/GeneralSettings.h"
#include "rom/RoomSettings.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

const Bytes WORLD_END = {0x5D, 0x42};  // terrain record that closes a world

// Builds a terrain list as the two header bytes followed by any records; with no records it is a
// header-only list.
Bytes Terrain(const Bytes& header, const Bytes& records = {}) {
  Bytes all = header;
  all.insert(all.end(), records.begin(), records.end());
  return all;
}

TEST(RoomSettingsTest, HeaderAreaTypeAndHalfwayPage) {
  Workspace ws;
  RomFixture()
      .Room(0x25, {0x52, 0xA7})
      .Room(0x26, {0x00, 0x00})
      .Room(0x60, {0x00, 0x00})
      .Areas({0x25, 0x26})
      .Halfway({0x12, 0x34, 0x56})
      .BuildInto(ws);
  // With the default selection the halfway page is the high nibble of 0x12, so 1. Header 0x52
  // gives time limit 1 (bits 7-6), start position 2 (bits 5-3) and background 2 (bits 2-0); 0xA7
  // gives platform style 2 (bits 7-6), scenery 2 (bits 5-4) and base blocks 7 (low nibble).
  RoomSettingsFields shown = ReadRoomSettings(ws);
  EXPECT_EQ((std::vector<int32_t>{shown.timeLimit, shown.startPosition, shown.background, shown.platformStyle,
                                  shown.scenery, shown.baseBlocks, shown.areaType, shown.halfwayPage}),
            (std::vector<int32_t>{1, 2, 2, 2, 2, 7, AREA_GROUND, 1}));
  EXPECT_TRUE(shown.halfwayEnabled);

  // Area 1 of world 0: the halfway page is the low nibble of the table's first byte.
  ws.editor.areaIndex = 1;
  ws.editor.areaInWorld = 1;
  ws.editor.roomInWorld = 1;
  EXPECT_EQ(ReadRoomSettings(ws).halfwayPage, 2);
  std::vector<std::string> calls;
  ws.views.fillListFully = [&] { calls.push_back("full list"); };
  ws.views.redrawView = [&] { calls.push_back("view"); };
  ws.views.updateStatusLocation = [&] { calls.push_back("status"); };
  // The same bit layout in reverse: 3<<6 | 7<<3 | 5 = 0xFD and 1<<6 | 3<<4 | 15 = 0x7F. Page 9
  // replaces only the low nibble of 0x12, giving 0x19, and the table's next byte stays 0x34.
  ApplyRoomSettings(ws, {3, 7, 5, 1, 3, 15, AREA_GROUND, true, 9});
  const uint16_t header = TerrainDataAddress(ws, 0x26);
  EXPECT_EQ(ws.rom.At(header), 0xFD);
  EXPECT_EQ(ws.rom.At(header + 1), 0x7F);
  EXPECT_EQ(ws.rom.At(RomFixture::HALFWAY_TABLE), 0x19);
  EXPECT_EQ(ws.rom.At(RomFixture::HALFWAY_TABLE + 1), 0x34);
  EXPECT_TRUE(ws.rom.modified);
  EXPECT_EQ(UndoLabel(ws), "設定");
  // Apply calls the view callbacks in this order: list refill, redraw, status.
  EXPECT_EQ(calls, (std::vector<std::string>{"full list", "view", "status"}));

  // The map type moves the room to the castle rooms; one undo takes everything back.
  ApplyRoomSettings(ws, {0, 0, 0, 0, 0, 0, AREA_CASTLE, true, 2});
  EXPECT_EQ(AreaTypeOf(CurrentRoom(ws)), AREA_CASTLE);
  EXPECT_EQ(ws.rom.At(AREA_LIST + 1), CurrentRoom(ws));
  ASSERT_TRUE(Undo(ws));
  EXPECT_EQ(CurrentRoom(ws), 0x26);
  // 0x19 and 0xFD are the values the first apply wrote, so the undo reverted only the second
  // apply.
  EXPECT_EQ(ws.rom.At(RomFixture::HALFWAY_TABLE), 0x19);
  EXPECT_EQ(ws.rom.At(header), 0xFD);
}

TEST(RoomSettingsTest, RoomReachedByATransferHasNoHalfwayPage) {
  Workspace ws;
  RomFixture().Room(0x25, {0x00, 0x00}).Room(0x26, {0x00, 0x00}).Halfway({0x12, 0x34}).BuildInto(ws);
  ws.editor.isSubRoom = true;
  ws.editor.subRoomId = 0x26;
  // A sub-room turns the halfway page off and reports -1 for it.
  RoomSettingsFields shown = ReadRoomSettings(ws);
  EXPECT_FALSE(shown.halfwayEnabled);
  EXPECT_EQ(shown.halfwayPage, -1);
  shown.halfwayPage = 9;  // even a page handed in is not written
  shown.baseBlocks = 4;
  // Only the header is written here: base blocks 4 goes into the low nibble of the second header
  // byte, 0x00 to 0x04.
  ApplyRoomSettings(ws, shown);
  EXPECT_EQ(ws.rom.At(RomFixture::HALFWAY_TABLE), 0x12);
  EXPECT_EQ(ws.rom.At(TerrainDataAddress(ws, 0x26) + 1), 0x04);
}

TEST(RoomSettingsTest, GeneralSettingsWorldCount) {
  struct Case {
    uint8_t a, b, c;
    bool custom;
    int32_t worlds;
  };
  // Three equal bytes give a count one above the stored byte (3 to 4, 7 to 8). Bytes that differ
  // are read as custom and show 1 world.
  for (Case c : {Case{3, 3, 3, false, 4}, {7, 7, 7, false, 8}, {7, 7, 6, true, 1}, {0, 1, 0, true, 1}}) {
    Workspace ws;
    RomFixture().WorldCountBytes(c.a, c.b, c.c).BuildInto(ws);
    GeneralSettingsFields fields = ReadGeneralSettings(ws);
    EXPECT_EQ(fields.custom, c.custom) << int(c.c);
    EXPECT_EQ(fields.worlds, c.worlds) << int(c.c);
  }

  Workspace ws;
  RomFixture().WorldCountBytes(7, 7, 6).BuildInto(ws);
  // A count outside 1 to 8, empty text or text with trailing letters is refused and writes
  // nothing.
  for (const char* refused : {"0", "9", "", "4x"}) EXPECT_FALSE(ApplyGeneralSettings(ws, false, refused)) << refused;
  EXPECT_FALSE(ws.rom.modified);

  // "ｶｽﾀﾑ" writes no count but marks the image modified.
  EXPECT_TRUE(ApplyGeneralSettings(ws, true, "garbage"));
  EXPECT_TRUE(ws.rom.modified);
  EXPECT_EQ(ws.rom.At(WORLD_COUNT_ADDRESSES[2]), 6);
  EXPECT_EQ(ws.editor.numWorlds, 8);

  // The text may carry spaces. 5 worlds is stored as 4 in every copy of the count.
  EXPECT_TRUE(ApplyGeneralSettings(ws, false, " 5 "));
  for (uint16_t address : WORLD_COUNT_ADDRESSES) EXPECT_EQ(ws.rom.At(address), 4);
  EXPECT_EQ(ws.editor.numWorlds, 5);
  // The count is one undo step; the custom choice wrote nothing to undo.
  EXPECT_EQ(UndoLabel(ws), "設定");
  ASSERT_TRUE(Undo(ws));
  EXPECT_EQ(ws.rom.At(WORLD_COUNT_ADDRESSES[0]), 7);
  EXPECT_FALSE(CanUndo(ws));
}

class AreaStartTest : public ::testing::Test {
 protected:
  // Castle rooms 0x60 and 0x61 end in the world-closing record. The area list puts one castle at
  // index 3 and the other at index 5.
  AreaStartTest() {
    RomFixture()
        .Room(0x20, {0x00, 0x00})
        .Room(0x21, {0x00, 0x00})
        .Room(0x22, {0x00, 0x00})
        .Room(0x23, {0x00, 0x00})
        .Room(0x60, Terrain({0x00, 0x00}, WORLD_END))
        .Room(0x61, Terrain({0x00, 0x00}, WORLD_END))
        .Areas({0x20, 0xA1, 0x22, 0x60, 0x23, 0x61})
        .BuildInto(ws);
    // Saves area list byte 3 at the moment the views refresh, so a test can see whether the image
    // was written before the refresh. -1 means no refresh happened.
    ws.views.refreshAllViews = [this] { refreshedWithList = ws.rom.At(AREA_LIST + 3); };
  }
  Bytes WorldStarts() const {
    Bytes starts;
    for (uint32_t w = 0; w < WORLD_COUNT; ++w) starts.push_back(ws.rom.At(WORLD_START_TABLE + w));
    return starts;
  }

  Workspace ws;
  AreaStartSession session;
  int refreshedWithList = -1;
};

TEST_F(AreaStartTest, LinesAndFirstSelection) {
  ws.editor.areaIndex = 4;
  // Opening returns the current area index as the first selection, or 0 while a sub-room is shown.
  EXPECT_EQ(OpenAreaStartSession(ws, session), 4u);
  ws.editor.isSubRoom = true;
  EXPECT_EQ(OpenAreaStartSession(ws, session), 0u);
  struct Line {
    uint32_t k;
    const char* text;
  };
  // Each line is world-area, the room id in lowercase hex with H, then the area type. A castle
  // ends its world, so index 4 begins world 2.
  for (Line c :
       {Line{0, "1-1 20H 地上"}, {1, "1-2 a1H 地上"}, {3, "1-4 60H 城"}, {4, "2-1 23H 地上"}, {35, "32-1 61H 城"}}) {
    EXPECT_EQ(AreaStartLine(ws, c.k), c.text) << c.k;
  }
}

TEST_F(AreaStartTest, EndsOfTheListDoNothing) {
  OpenAreaStartSession(ws, session);
  // Moves past either end, or from index -1, return -1 and leave the session unchanged.
  EXPECT_EQ(MoveAreaStartUp(ws, session, 0), -1);
  EXPECT_EQ(MoveAreaStartDown(ws, session, 35), -1);
  EXPECT_EQ(MoveAreaStartUp(ws, session, -1), -1);
  EXPECT_FALSE(session.changed);
  const RomImage before = ws.rom;
  // Closing an unchanged session writes no bytes, adds no undo step and leaves the views alone.
  CloseAreaStartSession(ws, session);
  EXPECT_EQ(ws.rom.cpuSpace, before.cpuSpace);
  EXPECT_FALSE(ws.rom.modified);
  EXPECT_FALSE(CanUndo(ws));
  EXPECT_EQ(refreshedWithList, -1);
}

TEST_F(AreaStartTest, ChangesReachTheImageWhenTheDialogCloses) {
  OpenAreaStartSession(ws, session);
  // The returned value is the moved entry's new index. The line already shows 0x60 as area 5 of
  // world 1, while the image still holds the old list.
  EXPECT_EQ(MoveAreaStartDown(ws, session, 3), 4);
  EXPECT_EQ(AreaStartLine(ws, 4), "1-5 60H 城");
  EXPECT_EQ(MoveAreaStartUp(ws, session, 2), 1);
  ReplaceAreaStartRoom(ws, session, 0, 0x21);
  EXPECT_TRUE(session.changed);
  EXPECT_EQ(ws.rom.At(AREA_LIST), 0x20);  // not yet in the image

  const RomImage before = ws.rom;
  CloseAreaStartSession(ws, session);
  Bytes list;
  for (uint32_t k = 0; k < 6; ++k) list.push_back(ws.rom.At(AREA_LIST + k));
  // Traced: {20,A1,22,60,23,61} becomes {20,A1,22,23,60,61} after the move down,
  // {20,22,A1,23,60,61} after the move up, then index 0 is replaced with 0x21.
  EXPECT_EQ(list, (Bytes{0x21, 0x22, 0xA1, 0x23, 0x60, 0x61}));
  EXPECT_EQ(refreshedWithList, 0x23);  // the views follow the written tables
  // With 0x60 at index 4, world 1 covers indexes 0-4, so world 2 starts at 5 and each later world
  // follows one index on.
  EXPECT_EQ(WorldStarts(), (Bytes{0, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(ws.rom.modified);
  EXPECT_EQ(UndoLabel(ws), "ｴﾘｱの開始ﾙｰﾑの編集");
  ASSERT_TRUE(Undo(ws));
  EXPECT_EQ(ws.rom.cpuSpace, before.cpuSpace);
}

}  // namespace
}  // namespace bw

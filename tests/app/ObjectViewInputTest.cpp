// Selecting objects by a click on the object view, and the enabling of its popup menu.

#include <gtest/gtest.h>

#include <memory>

#include "RomFixture.h"
#include "ViewRoomFixture.h"
#include "app/core/ObjectViewInput.h"
#include "rom/ObjectDescriptions.h"

namespace bw {
namespace {

using test::BuildViewRoom;
using test::Bytes;
using test::VIEW_ROOM;

TEST(ObjectViewInput, AClickFindsNoneOneOrSeveralObjects) {
  // Page 1: a coin block and a row of bricks on column 4, row 4, and a star block beside them.
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01, 0x44, 0x82, 0x44, 0x21, 0x54, 0x0A});
  ws->editor.selected = 2;
  ClickedObjects none = FindClickedObjects(*ws, {4, 4, 0});
  EXPECT_EQ(none.found, -1);
  ClickedObjects one = FindClickedObjects(*ws, {5, 4, 1});
  EXPECT_EQ(one.found, 3);
  EXPECT_TRUE(one.choices.empty());

  ClickedObjects several = FindClickedObjects(*ws, {4, 4, 1});
  EXPECT_EQ(several.found, -2);
  EXPECT_EQ(several.firstMatch, 1);
  const uint8_t coin[2] = {0x44, 0x82}, bricks[2] = {0x44, 0x21};
  ASSERT_EQ(several.choices.size(), 2u);
  EXPECT_EQ(several.choices[0].index, 1);
  EXPECT_EQ(several.choices[0].text, DescribeMapCommand(coin));
  EXPECT_FALSE(several.choices[0].checked);
  EXPECT_EQ(several.choices[1].index, 2);
  EXPECT_EQ(several.choices[1].text, DescribeMapCommand(bricks));
  EXPECT_TRUE(several.choices[1].checked);  // the selected one
}

TEST(ObjectViewInput, EnemiesAreFoundWhereTheViewShowsThem) {
  // A goomba at column 5, row 8 is shown (and clicked) one row higher.
  auto ws = BuildViewRoom({0x00, 0x01}, {0x58, 0x06, 0x58, 0x06});
  ws->editor.editMode = EDIT_ENEMIES;
  EXPECT_EQ(FindClickedObjects(*ws, {5, 8, 0}).found, -1);
  ClickedObjects clicked = FindClickedObjects(*ws, {5, 7, 0});
  EXPECT_EQ(clicked.found, -2);
  EXPECT_EQ(clicked.choices.size(), 2u);
}

TEST(ObjectViewInput, AClickedObjectIsSelectedArmedWithTheCursorOnItsCell) {
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01, 0x44, 0x82});
  ws->editor.snapshotPending = false;
  SelectClickedObject(*ws, {4, 4, 1}, 1);
  EXPECT_EQ(ws->editor.selected, 1);
  EXPECT_TRUE(ws->editor.snapshotPending);
  EXPECT_EQ(ws->editor.shownPage, 1u);
  EXPECT_EQ(ws->editor.cursorColumn, 4);
  EXPECT_EQ(ws->editor.cursorRow, 4);
}

TEST(ObjectViewInput, ThePopupsItemsAreEnabledByImageRowAndObjects) {
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01});
  auto empty = BuildViewRoom({0x00, 0x01});
  auto unloaded = BuildViewRoom({0x00, 0x01, 0x35, 0x01});
  unloaded->rom.loaded = false;
  struct Case {
    const Workspace* ws;
    int32_t row;
    uint32_t id;
    bool enabled;
  };
  const Case cases[] = {
      {ws.get(), 12, CMD_TEST_PLAY_HERE, true},
      {ws.get(), 13, CMD_TEST_PLAY_HERE, false},
      {ws.get(), 15, CMD_TEST_PLAY_HERE, false},
      {ws.get(), 13, CMD_SWITCH_MODE, true},
      {ws.get(), 0, CMD_EDIT_OBJECT, true},
      {empty.get(), 0, CMD_EDIT_OBJECT, false},
      {empty.get(), 0, CMD_SEND_OBJECT, false},
      {empty.get(), 0, CMD_VIEW_NEXT_PAGE, false},
      {empty.get(), 0, CMD_VIEW_PREVIOUS_PAGE, false},
      {empty.get(), 0, CMD_TEST_PLAY_HERE, true},
      {empty.get(), 0, CMD_SWITCH_MODE, true},
      {unloaded.get(), 0, CMD_SWITCH_MODE, false},
      {unloaded.get(), 0, CMD_TEST_PLAY_HERE, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsViewPopupItemEnabled(c.id, ViewPopupInputsFor(*c.ws, {0, c.row, 0})), c.enabled)
        << c.id << " row " << c.row;
  }
}

}  // namespace
}  // namespace bw

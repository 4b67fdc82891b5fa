// Selecting objects by a click on the object view, and the enabling of its popup menu.

#include <gtest/gtest.h>

#include <memory>

#include "RomFixture.h"
#include "ViewRoomFixture.h"
#include "app/core/ObjectViewInput.h"
#include "rom/ObjectDescriptions.h"
#include "rom/ObjectLookup.h"
#include "rom/Undo.h"

namespace bw {
namespace {

using test::BuildViewRoom;
using test::Bytes;
using test::VIEW_ROOM;

// In each record, byte 0 holds the column in its high nibble and the row in its low one, and bit 7
// of byte 1 starts the next page. Here index 0 sits at (3,5) on page 0; indices 1 and 2 at (4,4)
// on page 1; index 3 at (5,4) on page 1.
TEST(ObjectViewInput, AClickFindsNoneOneOrSeveralObjects) {
  // Page 1: a coin block and a row of bricks on column 4, row 4, and a star block beside them.
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01, 0x44, 0x82, 0x44, 0x21, 0x54, 0x0A});
  // Selecting index 2 makes the bricks the checked choice below.
  ws->editor.selected = 2;
  ClickedObjects none = FindClickedObjects(*ws, {4, 4, 0});
  EXPECT_EQ(none.found, -1);
  ClickedObjects one = FindClickedObjects(*ws, {5, 4, 1});
  EXPECT_EQ(one.found, 3);
  EXPECT_TRUE(one.choices.empty());

  // found is -2 when more than one object shares the cell. The choices then list each match in
  // list order, with the description text and a check mark on the current selection.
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

// Both goombas are at column 5, row 8 in their records. A click is matched against the row they
// are drawn on, 7, so row 8 finds nothing and row 7 finds both.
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
  // Clearing the flag first lets the test see that the selection raises it again.
  ws->editor.snapshotPending = false;
  SelectClickedObject(*ws, {4, 4, 1}, 1);
  EXPECT_EQ(ws->editor.selected, 1);
  EXPECT_TRUE(ws->editor.snapshotPending);
  EXPECT_EQ(ws->editor.shownPage, 1u);
  EXPECT_EQ(ws->editor.cursorColumn, 4);
  EXPECT_EQ(ws->editor.cursorRow, 4);
}

// Each case passes a cell at the given row on page 0. Test play here is enabled on row 12 but not
// on row 13 or 15, even in an empty room. The object and page items need at least one object. With
// no image loaded, even switching mode is disabled.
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

// Where the selected terrain object is: (column, row, page).
ViewCell SelectedCell(const Workspace& ws) {
  // The column and row come from the nibbles of the record's first byte, and the page from the
  // lookup.
  uint8_t record[3] = {};
  uint32_t page = 0;
  FindTerrainByIndex(ws, CURRENT_ROOM, ws.editor.selected, record, &page);
  return {record[0] >> 4, record[0] & 0x0F, int32_t(page)};
}

// Each case starts from a fresh room whose object 0 is at (3,5) on page 0. DragSelectedObject
// writes the cell it reached back into dragCell. A single Undo must bring the bytes back to the
// copy taken before the drag. Redraws are counted through the views hook.
TEST(ObjectViewInput, ADragWalksTheObjectToThePointerByKeyMoves) {
  struct Case {
    const char* name;
    ViewCell target;
    ViewCell reached;
  };
  // The object starts at column 3, row 5 of page 0; column 15, row 13 is the list's terminator
  // and never a place for an object.
  const Case cases[] = {
      {"one cell", {4, 5, 0}, {4, 5, 0}},
      {"far in one move", {12, 5, 0}, {12, 5, 0}},
      {"diagonal", {9, 10, 0}, {9, 10, 0}},
      {"up and left", {0, 0, 0}, {0, 0, 0}},
      {"across a page edge", {2, 5, 1}, {2, 5, 1}},
      {"across a page edge and down", {1, 9, 1}, {1, 9, 1}},
      {"back to where it was", {3, 5, 0}, {3, 5, 0}},
      {"onto the terminator's cell: it stops on the step before", {15, 13, 0}, {15, 12, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01, 0x28, 0x81});
    const std::string before = std::string(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end());
    int redraws = 0;
    ws->views.redrawView = [&redraws] { ++redraws; };
    ViewCell dragCell{3, 5, 0};
    SelectClickedObject(*ws, dragCell, 0);
    DragSelectedObject(*ws, dragCell, c.target);
    EXPECT_EQ(dragCell, c.reached);
    EXPECT_EQ(SelectedCell(*ws), c.reached);
    EXPECT_LE(redraws, 1);  // the view is told once per step of the mouse, not per cell
    // The whole drag is one undo step.
    if (c.reached != ViewCell{3, 5, 0}) {
      ASSERT_TRUE(Undo(*ws));
      EXPECT_EQ(std::string(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end()), before);
    }
  }
}

// Each drag starts from the cell the previous one left in dragCell. There is only one
// SelectClickedObject before the three drags, yet one Undo still restores the bytes from before
// the first drag.
TEST(ObjectViewInput, ADragOfSeveralStepsStaysOneUndoStep) {
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x01, 0x28, 0x81});
  const std::string before = std::string(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end());
  ViewCell dragCell{3, 5, 0};
  SelectClickedObject(*ws, dragCell, 0);
  for (ViewCell target : {ViewCell{7, 2, 0}, ViewCell{1, 8, 1}, ViewCell{6, 6, 0}}) {
    DragSelectedObject(*ws, dragCell, target);
    EXPECT_EQ(SelectedCell(*ws), target);
  }
  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(std::string(ws->rom.cpuSpace.begin(), ws->rom.cpuSpace.end()), before);
}

}  // namespace
}  // namespace bw

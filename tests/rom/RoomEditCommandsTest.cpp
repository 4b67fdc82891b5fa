// The editor's room-edit commands: one undo step each, the selection they leave, refusals that
// leave no step, and the insert that waits for its edit dialog.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/RoomEditCommands.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr RoomId ROOM = 0x20;

// Terrain: (2,0) p0, (4,5) p0, (3,1) flag p1, (7,2) p1.
std::unique_ptr<Workspace> Room() {
  return RomFixture()
      .Room(ROOM, {0x00, 0x00, 0x20, 0x00, 0x45, 0x01, 0x31, 0x80, 0x72, 0x02}, {0x25, 0x06})
      .Areas({ROOM})
      .NewWorkspace();
}

Bytes Records(const Workspace& ws) {
  ListSpan span = ListSpanOf(ws, TERRAIN_LIST, ROOM);
  Bytes bytes;
  for (uint32_t i = 2; i + 1 < span.length; ++i) bytes.push_back(ws.rom.At(span.start + i));
  return bytes;
}

TEST(RoomEditCommandsTest, CutAndPasteAreStepsAndSelectWhatTheyMade) {
  auto ws = Room();
  Bytes original = Records(*ws);
  ws->editor.selected = 1;
  ToggleMarkedObject(*ws, 3);
  ToggleMarkedObject(*ws, 9);  // no such object: left out
  EXPECT_EQ(SelectedObjects(*ws), (std::vector<int32_t>{1, 3}));
  std::string text;
  RoomEditOutcome cut = CutSelectedObjects(*ws, text);
  ASSERT_TRUE(cut.done);
  EXPECT_EQ(text, "terrain\n0: 45 01\n1: 72 02\n");
  EXPECT_EQ(Records(*ws), (Bytes{0x20, 0x00, 0x31, 0x80}));
  EXPECT_EQ(UndoLabel(*ws), texts::UNDO_CUT_OBJECTS);
  EXPECT_TRUE(ws->rom.modified);

  RoomEditOutcome pasted = PasteObjectsAt(*ws, text, 2, 8);
  ASSERT_TRUE(pasted.done);
  // Column 4 of page 0 lands on column 8 of page 2; column 7 of page 1 on column 11 of page 3.
  EXPECT_EQ(Records(*ws), (Bytes{0x20, 0x00, 0x31, 0x80, 0x85, 0x81, 0xB2, 0x82}));
  EXPECT_EQ(ws->editor.selected, 2);
  EXPECT_EQ(ws->editor.marked, (std::vector<int32_t>{3}));
  EXPECT_EQ(UndoLabel(*ws), texts::UNDO_PASTE_OBJECTS);

  ASSERT_TRUE(Undo(*ws));
  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(Records(*ws), original);
  EXPECT_FALSE(ws->rom.modified);
  EXPECT_TRUE(ws->editor.marked.empty());
}

TEST(RoomEditCommandsTest, RefusalsLeaveNoStep) {
  auto ws = Room();
  RoomEditOutcome bad = PasteObjectsAt(*ws, "walls", 0, 0);
  EXPECT_FALSE(bad.done);
  EXPECT_EQ(bad.message, "ｵﾌﾞｼﾞｪｸﾄのﾃｷｽﾄを読めません。1行目が terrain でも enemies でもありません。");
  EXPECT_FALSE(RemovePageAt(*ws, 0, false).done);
  EXPECT_FALSE(InsertObjectAt(*ws, 70, 0, 0).done);
  EXPECT_FALSE(CanUndo(*ws));
  EXPECT_FALSE(ws->rom.modified);
}

TEST(RoomEditCommandsTest, AnInsertedObjectStaysOnlyWithItsDialog) {
  auto ws = Room();
  Bytes original = Records(*ws);
  // Cancelled: no trace.
  ASSERT_TRUE(InsertObjectAt(*ws, 0, 9, 3).done);
  EXPECT_EQ(Records(*ws).size(), original.size() + 2);
  FinishInsertedObject(*ws, false);
  EXPECT_EQ(Records(*ws), original);
  EXPECT_FALSE(CanUndo(*ws));

  // Kept: the dialog's own write joins the insert's step, and its type is the next default.
  ASSERT_TRUE(InsertObjectAt(*ws, 0, 9, 3).done);
  EXPECT_EQ(ws->editor.selected, 2);
  TakeUndoSnapshot(*ws, texts::UNDO_DIALOG);  // what the dialog's OK does
  ws->rom.At(ListSpanOf(*ws, TERRAIN_LIST, ROOM).start + 2 + 4 + 1) = 0x27;
  FinishInsertedObject(*ws, true);
  EXPECT_EQ(ws->editor.insertType[TERRAIN_LIST], 0x27);
  EXPECT_EQ(UndoLabel(*ws), texts::UNDO_INSERT_OBJECT);
  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(Records(*ws), original);
  EXPECT_FALSE(CanUndo(*ws));
}

TEST(RoomEditCommandsTest, BandMarksTheObjectsInside) {
  auto ws = Room();
  MarkObjectsInBand(*ws, 3, 19, 0, 5);  // page 0 column 3 to page 1 column 3, rows 0-5
  EXPECT_EQ(ws->editor.marked, (std::vector<int32_t>{1, 2}));
  std::vector<ObjectCell> cells = MarkedObjectCells(*ws);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1].page, 1);
  EXPECT_EQ(cells[1].column, 3);
  EXPECT_EQ(cells[1].row, 1);
  SwitchEditMode(*ws, EDIT_ENEMIES, true);
  EXPECT_TRUE(ws->editor.marked.empty());
}

}  // namespace
}  // namespace bw

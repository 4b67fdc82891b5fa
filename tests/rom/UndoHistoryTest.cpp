// The undo history: steps to any depth, redo, labels, and the modified mark that follows the
// history to the saved step.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/RoomEdits.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::RomFixture;

constexpr uint32_t SCRATCH = 0xC000;  // outside every table the workspace reads

// One step that writes `value` at `address`.
void Step(Workspace& ws, const char* label, uint32_t address, uint8_t value) {
  TakeUndoSnapshot(ws, label);
  ws.rom.At(address) = value;
  ws.rom.modified = true;
}

TEST(UndoHistoryTest, UndoAndRedoWalkTheStepsWithTheirLabels) {
  auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  auto original = ws->rom.cpuSpace;
  Step(*ws, "a", SCRATCH, 1);
  Step(*ws, "b", SCRATCH + 1, 2);
  ws->rom.chr[5] = 9;  // the CHR belongs to the step too
  EXPECT_EQ(UndoLabel(*ws), "b");
  EXPECT_FALSE(CanRedo(*ws));

  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(ws->rom.At(SCRATCH + 1), 0);
  EXPECT_EQ(ws->rom.chr[5], 0);
  EXPECT_EQ(UndoLabel(*ws), "a");
  EXPECT_EQ(RedoLabel(*ws), "b");
  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(ws->rom.cpuSpace, original);
  EXPECT_FALSE(Undo(*ws));
  EXPECT_FALSE(ws->rom.modified);

  ASSERT_TRUE(Redo(*ws));
  ASSERT_TRUE(Redo(*ws));
  EXPECT_EQ(ws->rom.At(SCRATCH + 1), 2);
  EXPECT_EQ(ws->rom.chr[5], 9);
  EXPECT_FALSE(Redo(*ws));
  EXPECT_TRUE(ws->rom.modified);

  // A new change after an undo drops what could be redone; a step that changed nothing does not.
  ASSERT_TRUE(Undo(*ws));
  TakeUndoSnapshot(*ws, "nothing");
  EXPECT_EQ(RedoLabel(*ws), "b");
  Step(*ws, "c", SCRATCH + 2, 3);
  EXPECT_FALSE(CanRedo(*ws));
  EXPECT_EQ(UndoLabel(*ws), "c");
  ASSERT_TRUE(Undo(*ws));
  EXPECT_EQ(UndoLabel(*ws), "a");
}

TEST(UndoHistoryTest, TheModifiedMarkFollowsTheSavedStep) {
  test::TemporaryFolder folder;
  auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  Step(*ws, "a", SCRATCH, 1);
  Step(*ws, "b", SCRATCH, 2);
  ASSERT_TRUE(SaveWorkspaceImage(*ws, folder.File("saved.nes")));
  EXPECT_FALSE(ws->rom.modified);
  EXPECT_EQ(UndoLabel(*ws), "b");  // saving keeps the history
  ASSERT_TRUE(Undo(*ws));
  EXPECT_TRUE(ws->rom.modified);
  ASSERT_TRUE(Redo(*ws));
  EXPECT_FALSE(ws->rom.modified);
  // Leaving the saved step for another branch: the saved state cannot come back.
  ASSERT_TRUE(Undo(*ws));
  Step(*ws, "c", SCRATCH, 3);
  ASSERT_TRUE(Undo(*ws));
  EXPECT_TRUE(ws->rom.modified);
  // Opening another image clears the history.
  ASSERT_TRUE(OpenWorkspaceImage(*ws, folder.File("saved.nes")).ok);
  EXPECT_FALSE(CanUndo(*ws));
  EXPECT_FALSE(CanRedo(*ws));
}

TEST(UndoHistoryTest, ThousandsOfStepsAndUndoAllGivesTheOriginalBytes) {
  auto ws = RomFixture().Room(0x20, {0x00, 0x00}).Areas({0x20}).NewWorkspace();
  auto original = ws->rom.cpuSpace;
  // Room edits and plain writes mixed: inserting and deleting moves the whole region.
  for (int i = 0; i < 1500; ++i) {
    if (i % 4 >= 2) {
      TakeUndoSnapshot(*ws, texts::UNDO_DELETE_OBJECTS);
      // The object inserted last: the first record may be a page-skip that comes back.
      std::vector<ListItem> items;
      ASSERT_TRUE(DecodeList(*ws, TERRAIN_LIST, 0x20, items));
      int32_t last = int32_t(items.size()) - 1;
      while (items[size_t(last)].pageSkip) --last;
      ASSERT_TRUE(DeleteObjects(*ws, TERRAIN_LIST, 0x20, {last}).Done());
    } else {
      TakeUndoSnapshot(*ws, texts::UNDO_INSERT_OBJECT);
      EditResult inserted = InsertObject(*ws, TERRAIN_LIST, 0x20, uint32_t(i % 5), {uint8_t(i << 4 | 1), 0x03});
      ASSERT_TRUE(inserted.Done()) << i << ": " << EditResultMessage(inserted);
    }
  }
  auto edited = ws->rom.cpuSpace;
  EXPECT_EQ(UndoStepCount(*ws), 1499u);  // the last step stays open until undo closes it
  int undone = 0;
  while (Undo(*ws)) ++undone;
  EXPECT_EQ(undone, 1500);
  EXPECT_EQ(ws->rom.cpuSpace, original);
  while (Redo(*ws)) {
  }
  EXPECT_EQ(ws->rom.cpuSpace, edited);
}

TEST(UndoHistoryTest, TheOldestStepsGoWhenTheHistoryOutgrowsItsBytes) {
  auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  // Each step rewrites the whole CHR ROM and 24 KiB of PRG: about 64 KiB per step, twice.
  size_t steps = UNDO_HISTORY_BYTES / (2 * (CHR_SIZE + 0x6000)) + 20;
  for (size_t i = 0; i < steps; ++i) {
    TakeUndoSnapshot(*ws, "big");
    ws->rom.chr.fill(uint8_t(i + 1));
    for (uint32_t a = 0xA000; a < 0x10000; ++a) ws->rom.At(a) = uint8_t(i + 1);
  }
  CloseOpenStep(ws->undo, ws->rom);
  EXPECT_LT(UndoStepCount(*ws), steps);
  EXPECT_LE(ws->undo.bytes, UNDO_HISTORY_BYTES);
  EXPECT_GE(UndoStepCount(*ws), 1000u);
}

TEST(UndoHistoryTest, ACancelledStepLeavesNoTrace) {
  auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  Step(*ws, "a", SCRATCH, 1);
  TakeUndoSnapshot(*ws, "refused");
  ws->rom.At(SCRATCH + 1) = 7;
  CancelUndoStep(*ws);
  EXPECT_EQ(ws->rom.At(SCRATCH + 1), 0);
  EXPECT_EQ(UndoLabel(*ws), "a");
}

}  // namespace
}  // namespace bw

// The undo history: steps to any depth, redo, labels, and the modified mark that follows the
// history to the saved step.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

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

// Every part of the image belongs to the history, the size of the data banks included: undo
// gives back the file byte for byte, redo the changed one, and an ordinary edit keeps only the
// bytes it changed.
TEST(UndoHistoryTest, EveryPartOfTheImageComesBackByteForByte) {
  constexpr size_t BANKS_48K = 6 * PRG_BANK_SIZE;
  auto expand = [](RomImage& rom) {
    rom.header[4] = 4;
    rom.header[6] = 0x41;
    rom.header[10] = 0x07;
    rom.dataBanks.assign(BANKS_48K, 0xFF);
    rom.dataBanks[0x1234] = 0x42;
  };
  struct Case {
    const char* name;
    std::function<void(RomImage&)> before;  // the image the step starts from
    std::function<void(RomImage&)> change;
    size_t mostBytes;                       // what the step may cost in the history
  };
  const size_t small = 1024;
  const Case cases[] = {
      {"a header byte", {}, [](RomImage& rom) { rom.header[9] = 1; }, small},
      {"the trainer size", {}, [](RomImage& rom) { rom.trainerSize = TRAINER_SIZE; }, small},
      {"a CHR byte and a PRG byte", {},
       [](RomImage& rom) {
         rom.chr[0x1FFF] ^= 1;
         rom.At(SCRATCH) = 0x55;
       },
       small},
      {"the expansion: header, CPU space and 48 KiB of data banks", {},
       [&](RomImage& rom) {
         expand(rom);
         rom.At(0x9C58) = 0x20;
       },
       BANKS_48K + small},
      {"112 KiB of data banks", {}, [](RomImage& rom) { rom.dataBanks.assign(14 * PRG_BANK_SIZE, 0xEE); },
       14 * PRG_BANK_SIZE + small},
      {"bytes in a data bank", expand,
       [](RomImage& rom) {
         rom.dataBanks[5] = 1;
         rom.dataBanks[BANKS_48K - 1] = 2;
         rom.At(0x02A000) = 3;  // a list location in data bank 2
       },
       small},
      {"the data banks dropped again", expand, [](RomImage& rom) { rom.dataBanks.clear(); }, BANKS_48K + small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
    if (c.before) c.before(ws->rom);
    const std::string before = RomFileBytes(ws->rom);
    TakeUndoSnapshot(*ws, "step");
    c.change(ws->rom);
    const std::string after = RomFileBytes(ws->rom);
    ASSERT_NE(before, after);
    EXPECT_TRUE(CanUndo(*ws));
    CloseOpenStep(ws->undo, ws->rom);
    ASSERT_EQ(UndoStepCount(*ws), 1u);
    EXPECT_EQ(ws->undo.bytes, ws->undo.steps[0].Size());
    EXPECT_LE(ws->undo.bytes, c.mostBytes);

    ASSERT_TRUE(Undo(*ws));
    EXPECT_TRUE(RomFileBytes(ws->rom) == before);
    ASSERT_TRUE(Redo(*ws));
    EXPECT_TRUE(RomFileBytes(ws->rom) == after);
    ASSERT_TRUE(Undo(*ws));
    EXPECT_TRUE(RomFileBytes(ws->rom) == before);
    // A refused step puts every part back too.
    TakeUndoSnapshot(*ws, "refused");
    c.change(ws->rom);
    CancelUndoStep(*ws);
    EXPECT_TRUE(RomFileBytes(ws->rom) == before);
    EXPECT_EQ(RedoLabel(*ws), "step");
  }
}

// The byte count follows the steps as they come and go, resized steps among them.
TEST(UndoHistoryTest, TheByteCountIsTheSumOfTheStepsHeld) {
  auto ws = RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  auto held = [&] {
    return std::accumulate(ws->undo.steps.begin(), ws->undo.steps.end(), size_t(0),
                           [](size_t sum, const UndoStep& step) { return sum + step.Size(); });
  };
  Step(*ws, "a", SCRATCH, 1);
  TakeUndoSnapshot(*ws, "grow");
  ws->rom.dataBanks.assign(6 * PRG_BANK_SIZE, 0xFF);
  Step(*ws, "b", SCRATCH, 2);
  CloseOpenStep(ws->undo, ws->rom);
  EXPECT_EQ(ws->undo.bytes, held());
  EXPECT_GE(ws->undo.bytes, 6 * size_t(PRG_BANK_SIZE));  // the grown banks, kept whole
  ASSERT_TRUE(Undo(*ws));
  ASSERT_TRUE(Undo(*ws));
  EXPECT_TRUE(ws->rom.dataBanks.empty());
  Step(*ws, "c", SCRATCH, 3);  // drops the resized step and the one after it
  CloseOpenStep(ws->undo, ws->rom);
  EXPECT_EQ(UndoStepCount(*ws), 2u);
  EXPECT_EQ(ws->undo.bytes, held());
  EXPECT_LT(ws->undo.bytes, size_t(PRG_BANK_SIZE));
}

}  // namespace
}  // namespace bw

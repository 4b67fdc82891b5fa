// Expanding the fixture cartridge (tests/asm/expandfixture.s), laid out like the game with its
// own program and its own layout record: the expanded image plays as the original, a list moved
// into another bank reaches the game through the copy, and every refusal has its reason.

#include "rom/Expansion.h"

#include <gtest/gtest.h>

#include <functional>

#include "RomFixture.h"
#include "emu/NesMachine.h"
#include "rom/RomImage.h"
#include "rom/DialogWrite.h"
#include "rom/Format.h"
#include "rom/ObjectLookup.h"
#include "rom/RoomTables.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;

constexpr uint16_t TERRAIN_COPY = 0x0400;
constexpr uint16_t ENEMY_COPY = 0x0600;
constexpr uint16_t HEADER_BYTES = 0x0304;
constexpr uint16_t TABLE_SUM = 0x0310;
constexpr uint16_t FRAME = 0x0311;

// What the fixture's run leaves: RAM without the two list pointers (an expanded game points them
// into PRG RAM) and the stack page (the copy routine's call leaves its return address there),
// the name tables and the last frame's picture.
struct PlayRun {
  Bytes ram;
  Bytes nameTables;
  Bytes pixels;
  bool operator==(const PlayRun&) const = default;
};

PlayRun RunFrames(const RomImage& rom, uint32_t frames, NesMachine* keep = nullptr) {
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  NesLoadImage(*machine, CartridgeImage(rom));
  DecodePatternTables(*machine, rom.chr.data(), CHR_SIZE);
  NesReset(*machine);
  for (uint32_t frame = 0; frame < frames; ++frame) {
    while (NesStepScanline(*machine) != 0) {
    }
  }
  PlayRun run;
  run.ram.assign(machine->memory.begin(), machine->memory.begin() + 0x800);
  std::fill(run.ram.begin() + 0xE7, run.ram.begin() + 0xEB, 0);
  std::fill(run.ram.begin() + 0x100, run.ram.begin() + 0x200, 0);
  run.nameTables.assign(machine->vram.begin() + 0x2000, machine->vram.begin() + 0x3000);
  for (const auto& line : machine->screen.pixels) run.pixels.insert(run.pixels.end(), line.begin(), line.end());
  if (keep) keep->memory = machine->memory;
  return run;
}

Bytes RamBytes(const PlayRun& run, uint16_t address, size_t count) {
  return Bytes(run.ram.begin() + address, run.ram.begin() + address + count);
}

Bytes WithEnd(Bytes bytes, uint8_t end) {
  bytes.push_back(end);
  return bytes;
}

class ExpansionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ExpandFixtureRom().BuildInto(*ws);
    layout = test::ExpandFixtureLayout(ws->rom);
  }

  RomImage Expanded(const ExpandOptions& options = {}) {
    RomImage out;
    ExpandResult result = ExpandRom(ws->rom, layout, out, options);
    EXPECT_TRUE(result.ok) << result.message;
    return out;
  }

  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  GameLayout layout;
};

TEST_F(ExpansionTest, TheExpandedFixturePlaysAsTheOriginal) {
  for (uint32_t kib : {64u, 128u}) {
    SCOPED_TRACE(kib);
    const RomImage expanded = Expanded({kib, true});
    const PlayRun original = RunFrames(ws->rom, 10);
    // The fixture did its work: both loads, the table read every frame.
    ASSERT_EQ(original.ram[FRAME], 10);
    ASSERT_EQ(RamBytes(original, TERRAIN_COPY, 153), WithEnd(test::ExpandFixtureTerrain(0x60, 150), 0xFD));
    ASSERT_EQ(RamBytes(original, ENEMY_COPY, 21), WithEnd(test::ExpandFixtureEnemies(0x60, 20), 0xFF));
    ASSERT_EQ(original.ram[TABLE_SUM], 80);
    EXPECT_EQ(RunFrames(expanded, 10), original);
    // After the first load only, with the room that moved into bank 2.
    const PlayRun early = RunFrames(ws->rom, 4);
    ASSERT_EQ(RamBytes(early, TERRAIN_COPY, 153), WithEnd(test::ExpandFixtureTerrain(0x20, 150), 0xFD));
    EXPECT_EQ(RunFrames(expanded, 4), early);
  }
}

TEST_F(ExpansionTest, ALongerListMovedIntoBankThreeReachesTheGameThroughTheCopy) {
  RomImage expanded = Expanded();
  const BankTables tables = FindBankTables(expanded, layout);
  ASSERT_TRUE(tables.Found());
  // Room 20 is slot 2 of both pointer tables. Its terrain grows to the engine's limit (header,
  // 255 records, end mark) and goes to $B000 of bank 3; its enemies to $A100 of bank 3.
  const Bytes terrain = WithEnd(test::ExpandFixtureTerrain(0x20, 255), 0xFD);
  const Bytes enemies = WithEnd(test::ExpandFixtureEnemies(0x21, 60), 0xFF);
  uint8_t* bank3 = PrgBank(expanded, 3);
  std::copy(terrain.begin(), terrain.end(), bank3 + 0x1000);
  std::copy(enemies.begin(), enemies.end(), bank3 + 0x0100);
  expanded.At(0x9D2C + 2) = 0x00;
  expanded.At(0x9D4E + 2) = 0xB0;
  expanded.At(tables.terrain + 2) = 3;
  expanded.At(0x9CE4 + 2) = 0x00;
  expanded.At(0x9D06 + 2) = 0xA1;
  expanded.At(tables.enemy + 2) = 3;

  NesMachine after;
  PlayRun run = RunFrames(expanded, 4, &after);
  // The fixture copies what it reads, at most 256 bytes; the routine copied all 258.
  EXPECT_EQ(RamBytes(run, TERRAIN_COPY, 256), Bytes(terrain.begin(), terrain.begin() + 256));
  EXPECT_TRUE(std::equal(terrain.begin(), terrain.end(), &after.memory[0x6100]));
  EXPECT_EQ(RamBytes(run, ENEMY_COPY, enemies.size()), enemies);
  EXPECT_EQ(RamBytes(run, HEADER_BYTES, 2), Bytes({0x52, 0x21}));  // X came back: not $5A
  // Bank 1 is mapped again afterwards: frame 6 loads room 60 from there.
  run = RunFrames(expanded, 7);
  EXPECT_EQ(RamBytes(run, TERRAIN_COPY, 153), WithEnd(test::ExpandFixtureTerrain(0x60, 150), 0xFD));
}

TEST_F(ExpansionTest, TheExpandedImageIsLaidOutAsDesigned) {
  const RomImage& in = ws->rom;
  for (bool nes2 : {true, false}) {
    SCOPED_TRACE(nes2);
    const RomImage out = Expanded({64, nes2});
    EXPECT_TRUE(out.modified);
    EXPECT_EQ(RomFileBytes(out).size(), 16u + 0x10000 + 0x2000);
    EXPECT_EQ(out.header[4], 4);
    EXPECT_EQ(HeaderMapper(out.header.data()), 4u);
    EXPECT_EQ(out.header[7], nes2 ? 0x08 : 0x00);
    EXPECT_EQ(nes2 ? out.header[10] : out.header[8], nes2 ? 0x07 : 0x01);
    // Start-up: the reset vector at the stub, which replaced the 16-byte table.
    EXPECT_EQ(out.Word(0xFFFC), 0xFFEA);
    EXPECT_EQ(out.At(0xFFEA), 0xA9);
    EXPECT_EQ(out.Word(0xFFFA), in.Word(0xFFFA));  // NMI unchanged
    // The table moved into bank 0, and its one reader follows it.
    const uint16_t table = out.Word(0xF106);
    EXPECT_LT(table, 0xA000);
    EXPECT_TRUE(std::equal(&in.cpuSpace[0xFFEA], &in.cpuSpace[0xFFFA], &out.cpuSpace[table]));
    // The header read calls the copy routine, whose bank tables are found again.
    EXPECT_EQ(out.At(0x9C58), 0x20);
    EXPECT_EQ(out.At(0x9C5B), 0xEA);
    const BankTables tables = FindBankTables(out, layout);
    EXPECT_EQ(tables.terrain, 0x9D70);
    EXPECT_EQ(tables.enemy, 0x9D70 + 34);
    // Lists from $9D70 on went into bank 2 with their pointers $0290 further; the rest stayed.
    for (uint32_t slot = 0; slot < 34; ++slot) {
      const uint16_t before = uint16_t(in.At(0x9D2C + slot) | in.At(0x9D4E + slot) << 8);
      const uint16_t after = uint16_t(out.At(0x9D2C + slot) | out.At(0x9D4E + slot) << 8);
      const bool moved = before < 0xA035;
      EXPECT_EQ(after, moved ? before + 0x0290 : before) << slot;
      EXPECT_EQ(out.At(tables.terrain + slot), moved ? 2 : 1) << slot;
    }
    EXPECT_TRUE(std::equal(&in.cpuSpace[0x9D70], &in.cpuSpace[0xA035], PrgBank(out, 2)));
  }
  // The source image is left as it was.
  EXPECT_EQ(in.Word(0xFFFC), 0x8000);
  EXPECT_TRUE(in.dataBanks.empty());
}

TEST_F(ExpansionTest, SavedAndReopenedItIsRecognisedAsExpanded) {
  test::TemporaryFolder folder;
  RomImage out = Expanded({128, true});
  ASSERT_TRUE(SaveRomImage(out, folder.File("big.nes")));
  auto reopened = std::make_unique<Workspace>();
  ASSERT_TRUE(OpenWorkspaceImage(*reopened, folder.File("big.nes")).ok);
  EXPECT_EQ(PrgBankCount(reopened->rom), 16u);
  EXPECT_EQ(FindBankTables(reopened->rom).terrain, 0x9D70);  // the game's layout finds it too
  EXPECT_EQ(RomFileBytes(reopened->rom), RomFileBytes(out));
  ExpandResult again = CheckExpandable(reopened->rom, layout);
  EXPECT_EQ(again.error, ExpandError::AlreadyExpanded);
}

// In the editor the expansion is one step of the history: undo gives back the plain image byte
// for byte, redo the expanded one, and the room tables follow the image either way.
TEST_F(ExpansionTest, TheEditorExpandsInPlaceAsOneUndoableStep) {
  for (uint32_t kib : {64u, 128u}) {
    SCOPED_TRACE(kib);
    auto fresh = std::make_unique<Workspace>();
    test::ExpandFixtureRom().BuildInto(*fresh);
    Workspace& w = *fresh;
    const std::string plain = RomFileBytes(w.rom);
    const RomImage expected = Expanded({kib, kib == 64});
    ExpandResult result = ExpandWorkspaceImage(w, layout, {kib, kib == 64});
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.message.rfind(Format("ﾛﾑを拡張しました。（PRG %uKB", kib), 0), 0u) << result.message;
    EXPECT_TRUE(RomFileBytes(w.rom) == RomFileBytes(expected));
    EXPECT_TRUE(w.rom.modified);
    EXPECT_EQ(UndoStepCount(w), 1u);
    EXPECT_EQ(UndoLabel(w), texts::UNDO_EXPAND);
    EXPECT_EQ(w.tables.terrainBank[2], 2);  // room 20 moved into bank 2, and the tables know it
    EXPECT_EQ(TerrainDataAddress(w, 0x20) >> 16, 2u);

    ASSERT_TRUE(Undo(w));
    EXPECT_TRUE(RomFileBytes(w.rom) == plain);
    EXPECT_FALSE(w.rom.modified);
    EXPECT_EQ(w.tables.terrainBank[2], 0);
    EXPECT_LT(TerrainDataAddress(w, 0x20), 0x10000u);
    ASSERT_TRUE(Redo(w));
    EXPECT_TRUE(RomFileBytes(w.rom) == RomFileBytes(expected));
    EXPECT_EQ(w.tables.terrainBank[2], 2);

    // Expanded already: refused with its reason, and nothing changes.
    ExpandResult again = ExpandWorkspaceImage(w, layout, {kib, true});
    EXPECT_EQ(again.error, ExpandError::AlreadyExpanded);
    EXPECT_EQ(again.message, texts::EXPAND_ALREADY);
    EXPECT_TRUE(RomFileBytes(w.rom) == RomFileBytes(expected));
    EXPECT_EQ(UndoStepCount(w), 1u);
  }
}

// The edit dialogs' writes reach a list in a data bank, and undo takes them back from there.
TEST_F(ExpansionTest, DialogWritesReachAListInADataBank) {
  Workspace& w = *ws;
  ASSERT_TRUE(ExpandWorkspaceImage(w, layout, {}).ok);
  const uint32_t terrain = TerrainDataAddress(w, CURRENT_ROOM);  // room 20, moved into bank 2
  ASSERT_EQ(terrain >> 16, 2u);
  const auto cpuSpace = w.rom.cpuSpace;
  const std::vector<uint8_t> banks = w.rom.dataBanks;
  struct Case {
    const char* name;
    std::function<bool()> write;
    Bytes record;
  };
  const Case cases[] = {
      {"the binary field", [&] { return WriteBinaryFromEditDialog(w, TERRAIN_LIST, "35 23", 9, 3); }, {0x35, 0x23}},
      {"a composed record",
       [&] {
         const uint8_t record[2] = {0x57, 0x20};
         return WriteFromEditDialog(w, TERRAIN_LIST, DialogWriteKind::Record, record, 2);
       },
       {0x57, 0x20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.editor.selected = 0;
    ASSERT_TRUE(c.write());
    EXPECT_TRUE(w.rom.cpuSpace == cpuSpace);
    EXPECT_NE(w.rom.dataBanks, banks);
    uint8_t record[3] = {};
    ASSERT_GE(FindRecordByIndex(w, TERRAIN_LIST, CURRENT_ROOM, w.editor.selected, record), 0);
    EXPECT_EQ(Bytes(record, record + 2), c.record);
    ASSERT_TRUE(Undo(w));
    EXPECT_EQ(w.rom.dataBanks, banks);
  }
}

// A refusal leaves the image and its history as they were, an open step included.
TEST_F(ExpansionTest, ARefusedExpansionChangesNothing) {
  Workspace& w = *ws;
  TakeUndoSnapshot(w, texts::UNDO_KEYBOARD);
  w.rom.At(0x8001) ^= 1;  // the program no longer the fixture's
  const std::string before = RomFileBytes(w.rom);
  ExpandResult refused = ExpandWorkspaceImage(w, layout, {});
  EXPECT_EQ(refused.error, ExpandError::ProgramDiffers);
  EXPECT_TRUE(RomFileBytes(w.rom) == before);
  EXPECT_EQ(UndoLabel(w), texts::UNDO_KEYBOARD);
  EXPECT_EQ(UndoStepCount(w), 0u);
}

// The editor's open takes an expanded image like any other.
TEST_F(ExpansionTest, TheEditorsOpenTakesAnExpandedImage) {
  test::TemporaryFolder folder;
  const RomImage out = Expanded();
  ASSERT_TRUE(SaveRomImage(*std::make_unique<RomImage>(out), folder.File("big.nes")));
  RomFileResult opened = OpenWorkspaceImage(*ws, folder.File("big.nes"));
  ASSERT_TRUE(opened.ok);
  EXPECT_TRUE(RomFileBytes(ws->rom) == RomFileBytes(out));
  EXPECT_FALSE(ws->rom.modified);
  EXPECT_FALSE(CanUndo(*ws));
  EXPECT_EQ(ws->tables.terrainBank[2], 2);
}

TEST_F(ExpansionTest, RefusalsNameTheirReason) {
  struct Case {
    const char* name;
    std::function<void(RomImage&, GameLayout&)> change;
    ExpandOptions options;
    ExpandError error;
    const char* message;
  };
  const Case cases[] = {
      {"no image", [](RomImage& rom, GameLayout&) { rom.loaded = false; }, {}, ExpandError::NotLoaded,
       "ﾛﾑが読み込まれていません。"},
      {"mapper 1", [](RomImage& rom, GameLayout&) { rom.header[6] |= 0x10; }, {}, ExpandError::NotPlainImage,
       "拡張できるのはﾏｯﾊﾟｰ0、PRG 32KB、CHR 8KB、ﾄﾚｰﾅｰなしのﾛﾑだけです。"},
      {"trainer", [](RomImage& rom, GameLayout&) { rom.trainerSize = TRAINER_SIZE; }, {}, ExpandError::NotPlainImage,
       nullptr},
      {"two CHR banks in the header", [](RomImage& rom, GameLayout&) { rom.header[5] = 2; }, {},
       ExpandError::NotPlainImage, nullptr},
      {"program changed below the level data", [](RomImage& rom, GameLayout&) { rom.At(0x8001) ^= 1; }, {},
       ExpandError::ProgramDiffers, "ﾌﾟﾛｸﾞﾗﾑがｹﾞｰﾑのものと異なるため拡張できません。（ｽﾃｰｼﾞﾃﾞｰﾀ以外が変更されています。）"},
      {"program changed after the level data", [](RomImage& rom, GameLayout&) { rom.At(0xAEDC) ^= 1; }, {},
       ExpandError::ProgramDiffers, nullptr},
      {"another game's layout", [](RomImage&, GameLayout& l) { l = GameProgramLayout(); }, {},
       ExpandError::ProgramDiffers, nullptr},
      {"header read changed (and the SHA-1 taken after)",
       [](RomImage& rom, GameLayout& l) {
         rom.At(0x9C59) = 1;
         l.programSha1 = ProgramSha1(rom, l);
       },
       {}, ExpandError::PatchPointDiffers, "ｽﾃｰｼﾞﾃﾞｰﾀを読む命令(9C58H)がｹﾞｰﾑのものと異なるため拡張できません。"},
      {"96 KiB", [](RomImage&, GameLayout&) {}, {96, true}, ExpandError::Size, "PRGの大きさは64KBか128KBです。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RomImage rom = ws->rom;
    GameLayout l = layout;
    c.change(rom, l);
    RomImage out;
    out.path = "untouched";
    ExpandResult result = ExpandRom(rom, l, out, c.options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error);
    if (c.message) {
      EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(out.path, "untouched");
  }
  // Level data may differ: that is what users edit.
  RomImage edited = ws->rom;
  edited.At(0xA500) ^= 0x40;
  RomImage out;
  EXPECT_TRUE(ExpandRom(edited, layout, out).ok);
}

}  // namespace
}  // namespace bw

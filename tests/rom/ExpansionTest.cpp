// Expanding the fixture cartridge (tests/asm/expandfixture.s), laid out like the game with its
// own program and its own layout record: the expanded image plays as the original, a list moved
// into another bank reaches the game through the copy, and every refusal has its reason.

#include "rom/Expansion.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "RomFixture.h"
#include "emu/NesMachine.h"
#include "rom/RomImage.h"
#include "rom/DialogWrite.h"
#include "rom/Format.h"
#include "rom/LevelData.h"
#include "rom/ObjectLookup.h"
#include "rom/RoomEdits.h"
#include "rom/RoomTables.h"
#include "rom/SendObject.h"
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


// Edits on an expanded image: lists in the CPU space and in data banks grow and shrink in their
// own bank, a list with no room left in its bank moves to the first bank with room, and nothing
// else changes on the way.
class ExpandedEditsTest : public ExpansionTest {
 protected:
  void SetUp() override {
    ExpansionTest::SetUp();
    original = ws->rom;
    Expand({});
  }

  void Expand(const ExpandOptions& options) {
    ws->rom = original;
    ws->rom = Expanded(options);
    RebuildRoomTables(*ws);
  }

  static uint32_t Location(const Workspace& w, ListKind kind, RoomId room) {
    return kind == TERRAIN_LIST ? TerrainDataAddress(w, room) : EnemyDataAddress(w, room);
  }

  // The fixture's rooms; the other pointer slots stay 0.
  static constexpr RoomId ROOMS[] = {0x00, 0x01, 0x20, 0x21, 0x40, 0x60};

  // Every room's lists as the game is given them: the list's bytes up to its end mark.
  static std::map<std::pair<int, RoomId>, Bytes> AllLists(const Workspace& w) {
    std::map<std::pair<int, RoomId>, Bytes> lists;
    for (RoomId room : ROOMS) {
      for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
        const ListSpan span = ListSpanOf(w, kind, room);
        EXPECT_TRUE(span.valid) << int(room);
        Bytes& bytes = lists[{kind, room}];
        for (uint32_t i = 0; i < span.length; ++i) bytes.push_back(w.rom.At(span.start + i));
      }
    }
    return lists;
  }

  // A room whose `kind` list lies in the CPU space (bank 1) or in a data bank.
  RoomId RoomIn(ListKind kind, bool dataBank) const {
    for (RoomId room : ROOMS) {
      if ((Location(*ws, kind, room) >> 16 != 0) == dataBank) return room;
    }
    ADD_FAILURE() << "no such room";
    return 0;
  }

  // Pointer slots of the fixture's empty rooms, which the tests may take over.
  std::vector<uint32_t> UnusedSlots() const {
    std::set<uint32_t> used;
    for (RoomId room : ROOMS) used.insert(ws->tables.terrainTypeOffset[AreaTypeOf(room)] + RoomIndexOf(room));
    std::vector<uint32_t> unused;
    for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
      if (!used.count(slot)) unused.push_back(slot);
    }
    return unused;
  }

  // Leaves `keep` free bytes in `region`: an unused terrain slot takes a list of empty records
  // behind its last list that ends `keep` bytes before the region's end.
  void Fill(const LevelRegion& region, uint32_t slot, uint32_t keep) {
    uint32_t from = RegionUseOf(*ws, region).usedEnd;
    const uint32_t end = region.end - keep;  // one past the filler's end mark
    if ((end - from - 3) % 2) ++from;        // header, two-byte records, end mark
    for (uint32_t at = from; at + 1 < end; ++at) ws->rom.At(at) = 0x00;
    ws->rom.At(end - 1) = TERRAIN_TERMINATOR;
    ws->tables.terrainPointer[slot] = LocationAddress(from);
    ws->tables.terrainBank[slot] = BankEntryOf(from);
    WriteRoomTables(*ws);
    RebuildRoomTables(*ws);
    ASSERT_EQ(RegionUseOf(*ws, region).Free(), keep);
  }

  RomImage original;
};

TEST_F(ExpandedEditsTest, TheFreeSpaceCountsEveryDataBank) {
  for (uint32_t kib : {64u, 128u}) {
    SCOPED_TRACE(kib);
    Expand({kib, true});
    const FreeSpace space = FreeSpaceOf(*ws, RoomIn(TERRAIN_LIST, false));
    EXPECT_EQ(LevelRegions(ws->rom).size(), kib / 8 - 3);  // bank 1 and every data bank
    EXPECT_GT(space.regionFree, (kib / 8 - 4) * PRG_BANK_SIZE - 1024);
    EXPECT_EQ(space.regionFree, LevelDataUseOf(*ws).free);
    EXPECT_EQ(LevelDataUseOf(*ws).largestFree, PRG_BANK_SIZE);  // the last data bank is untouched
  }
}

// The world numbering walks every area's terrain list, wherever its bank.
TEST_F(ExpandedEditsTest, AreasAreNumberedAsOnThePlainImage) {
  auto plain = std::make_unique<Workspace>();
  plain->rom = original;
  RebuildRoomTables(*plain);
  const AreaNumbering before = NumberAreas(*plain);
  ASSERT_EQ(before.numbered, AREA_COUNT);
  ASSERT_EQ(Location(*ws, TERRAIN_LIST, 0x20) >> 16, FIRST_DATA_BANK);  // the first area's room
  const AreaNumbering after = NumberAreas(*ws);
  ASSERT_EQ(after.numbered, AREA_COUNT);
  for (uint32_t k = 0; k < AREA_COUNT; ++k) {
    EXPECT_EQ(after.places[k].world, before.places[k].world) << k;
    EXPECT_EQ(after.places[k].areaInWorld, before.places[k].areaInWorld) << k;
    EXPECT_EQ(after.places[k].roomInWorld, before.places[k].roomInWorld) << k;
  }
}

TEST_F(ExpandedEditsTest, InsertAndDeleteStayInTheirBankAndLeaveTheOtherListsAlone) {
  struct Case {
    const char* name;
    ListKind kind;
    bool dataBank;
    std::vector<uint8_t> record;
  };
  const Case cases[] = {
      {"terrain in bank 1", TERRAIN_LIST, false, {0x47, 0x21}},
      {"terrain in bank 2", TERRAIN_LIST, true, {0x47, 0x21}},
      {"enemies in bank 1", ENEMY_LIST, false, {0x25, 0x06}},
      {"enemies in bank 2", ENEMY_LIST, true, {0x25, 0x06}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomId room = RoomIn(c.kind, c.dataBank);
    const uint32_t where = Location(*ws, c.kind, room);
    const RoomTables tables = ws->tables;
    auto lists = AllLists(*ws);
    const auto before = lists;
    const EditResult inserted = InsertObject(*ws, c.kind, room, 0, c.record);
    ASSERT_TRUE(inserted.Done()) << EditResultMessage(inserted);
    EXPECT_EQ(Location(*ws, c.kind, room), where);
    const auto after = AllLists(*ws);
    EXPECT_EQ(after.at({c.kind, room}).size(), lists.at({c.kind, room}).size() + c.record.size());
    lists.erase({c.kind, room});
    for (const auto& [key, bytes] : lists) EXPECT_EQ(after.at(key), bytes) << int(key.second);
    ASSERT_TRUE(DeleteObjects(*ws, c.kind, room, {inserted.placed.at(0)}).Done());
    EXPECT_EQ(AllLists(*ws), before);
    EXPECT_EQ(ws->tables.terrainPointer, tables.terrainPointer);
    EXPECT_EQ(ws->tables.enemyPointer, tables.enemyPointer);
  }
}

TEST_F(ExpandedEditsTest, AListWithoutRoomInItsBankMovesToABankWithRoomAndTheGameReadsIt) {
  const RoomId room = 0x20;  // the room the fixture loads first
  ASSERT_EQ(Location(*ws, TERRAIN_LIST, room) >> 16, FIRST_DATA_BANK);
  Fill(LevelRegionOf(*ws, TERRAIN_LIST, room), UnusedSlots().at(0), 1);
  auto lists = AllLists(*ws);
  const EditResult inserted = InsertObject(*ws, TERRAIN_LIST, room, 0, {0x47, 0x21});
  ASSERT_TRUE(inserted.Done()) << EditResultMessage(inserted);

  // Bank 1 came first in the search, with room enough.
  const uint32_t moved = Location(*ws, TERRAIN_LIST, room);
  EXPECT_EQ(moved >> 16, 0u);
  EXPECT_EQ(LevelRegionOf(*ws, TERRAIN_LIST, room).begin, DATA_BANK_WINDOW);
  const auto after = AllLists(*ws);
  Bytes grown = lists.at({TERRAIN_LIST, room});
  grown.insert(grown.begin() + 2 + 2 * inserted.placed.at(0), {0x47, 0x21});
  EXPECT_EQ(after.at({TERRAIN_LIST, room}), grown);
  lists.erase({TERRAIN_LIST, room});
  for (const auto& [key, bytes] : lists) EXPECT_EQ(after.at(key), bytes) << int(key.second);
  // The tables in the image say so, and the game's copy routine hands the list over.
  auto reread = std::make_unique<Workspace>();
  reread->rom = ws->rom;
  RebuildRoomTables(*reread);
  EXPECT_EQ(Location(*reread, TERRAIN_LIST, room), moved);
  const PlayRun run = RunFrames(ws->rom, 4);
  EXPECT_EQ(RamBytes(run, TERRAIN_COPY, grown.size()), grown);
}

TEST_F(ExpandedEditsTest, ListsGrowIntoLaterBanksAndRefuseWhenNoBankHasRoom) {
  const RoomId room = RoomIn(TERRAIN_LIST, false);
  const std::vector<uint32_t> slots = UnusedSlots();
  const std::vector<LevelRegion> regions = LevelRegions(ws->rom);
  ASSERT_EQ(regions.size(), 5u);
  ASSERT_GE(slots.size(), regions.size());
  // Bank 1 and bank 2 full: the list goes to bank 3.
  Fill(regions[0], slots[0], 0);
  Fill(regions[1], slots[1], 0);
  ASSERT_TRUE(InsertObject(*ws, TERRAIN_LIST, room, 0, {0x47, 0x21}).Done());
  EXPECT_EQ(Location(*ws, TERRAIN_LIST, room), MakeListLocation(3, DATA_BANK_WINDOW));

  // Every bank with fewer free bytes than the list needs: refused, nothing changed.
  const uint32_t length = ListSpanOf(*ws, TERRAIN_LIST, room).length;
  Fill(regions[2], slots[2], 0);
  Fill(regions[3], slots[3], length - 2);
  Fill(regions[4], slots[4], length - 1);
  const std::string before = RomFileBytes(ws->rom);
  const EditResult refused = InsertObject(*ws, TERRAIN_LIST, room, 0, {0x47, 0x21});
  EXPECT_EQ(refused.code, EDIT_BANKS_FULL);
  EXPECT_EQ(refused.missing, 2u);  // bank 5 lacks the least
  EXPECT_EQ(EditResultMessage(refused), "どのﾃﾞｰﾀ ﾊﾞﾝｸにもこのﾘｽﾄの入る空きがありません。あと2ﾊﾞｲﾄ必要です。");
  EXPECT_TRUE(RomFileBytes(ws->rom) == before);
}

TEST_F(ExpandedEditsTest, SendingBetweenBanksMovesTheRecordAndBackAgain) {
  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    SCOPED_TRACE(kind);
    const RoomId plain = RoomIn(kind, false);
    const RoomId banked = RoomIn(kind, true);
    auto lists = AllLists(*ws);
    // A record that can move: found by trying, as the user would.
    int32_t sent = -1;
    for (int32_t index = 0; index < 40 && sent != SEND_DONE; ++index) {
      sent = kind == TERRAIN_LIST ? SendTerrainObject(*ws, plain, index, banked, 0)
                                  : SendEnemyObject(*ws, plain, index, banked, 0);
    }
    ASSERT_EQ(sent, SEND_DONE);
    const auto after = AllLists(*ws);
    EXPECT_EQ(after.at({kind, plain}).size() + after.at({kind, banked}).size(),
              lists.at({kind, plain}).size() + lists.at({kind, banked}).size());
    EXPECT_LT(after.at({kind, plain}).size(), lists.at({kind, plain}).size());
    for (const auto& [key, bytes] : lists) {
      if (key != std::make_pair(int(kind), plain) && key != std::make_pair(int(kind), banked)) {
        EXPECT_EQ(after.at(key), bytes) << int(key.second);
      }
    }
    // And from the data bank back into bank 1.
    sent = -1;
    for (int32_t index = 0; index < 40 && sent != SEND_DONE; ++index) {
      sent = kind == TERRAIN_LIST ? SendTerrainObject(*ws, banked, index, plain, 0)
                                  : SendEnemyObject(*ws, banked, index, plain, 0);
    }
    EXPECT_EQ(sent, SEND_DONE);
    const auto back = AllLists(*ws);
    EXPECT_EQ(back.at({kind, banked}).size(), lists.at({kind, banked}).size());
  }
}

}  // namespace
}  // namespace bw

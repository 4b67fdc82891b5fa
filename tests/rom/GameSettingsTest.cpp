/*
 * Tests the game-settings layer against a small fixture ROM. It covers number parsing,
 * offset-and-range number settings, per-world tables reached through a little-endian pointer, the
 * piranha-plant code toggle, round-object graphics and time-limit choices, and the page-by-page
 * settings session with its single undo snapshot. Each fixture test starts from SettingsRom built
 * into a fresh Workspace, and the helpers read and write through the rom reference into it. Tests
 * that overwrite tables rebuild the fixture so the next round starts from the original bytes.
 */
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/FieldNumber.h"
#include "rom/GameSettings.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr uint16_t COIN_TABLE = 0xB400;
constexpr uint16_t BOWSER_TABLE = 0xD800;

// The per-world tables behind their pointers, each followed by a byte that no world owns.
RomFixture SettingsRom() {
  // Pointers are poked low byte first. Each table has one byte per world for all eight worlds,
  // then 0x99, which later checks expect never to change.
  return RomFixture()
      .Poke(COIN_TABLE_POINTER, {uint8_t(COIN_TABLE), COIN_TABLE >> 8})
      .Poke(COIN_TABLE, {21, 22, 23, 24, 25, 26, 27, 28, 0x99})
      .Poke(BOWSER_IDENTITY_POINTER, {uint8_t(BOWSER_TABLE), BOWSER_TABLE >> 8})
      .Poke(BOWSER_TABLE, {6, 1, 2, 3, 4, 5, 7, 45, 0x99})
      .Poke(STARTING_LIVES.address, {2})
      .Poke(TIME_LIMIT_ADDRESSES[0], {4, 3, 2});
}

// The address is widened to 32 bits before adding, so the sum itself does not wrap at 16 bits; any
// wrapping is left to RomImage::At.
Bytes BytesAt(const RomImage& rom, uint16_t address, size_t count) {
  Bytes bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(rom.At(address + uint32_t(i)));
  return bytes;
}

class GameSettingsTest : public ::testing::Test {
 protected:
  GameSettingsTest() { SettingsRom().BuildInto(*ws); }
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  // This binds to ws->rom, so it must stay declared after ws: members are initialised in
  // declaration order.
  RomImage& rom = ws->rom;
};

// A field is decimal only, with an optional sign and spaces only around it. The modulo form
// refuses negatives and reduces the rest, e.g. 300 = 256 + 44 gives 44.
TEST(FieldNumberTest, WhatCountsAsANumber) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
    std::optional<uint8_t> modulo256;
  };
  const Case cases[] = {
      {"12", 12, 12},
      {" 7 ", 7, 7},
      {"+5", 5, 5},
      {"-1", -1, std::nullopt},  // a count is never negative
      {"300", 300, 44},
      {"256", 256, 0},
      {"", std::nullopt, std::nullopt},
      {"12a", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      // Beyond 64 bits: saturated, so any range check refuses it; modulo 256 digit by digit
      // (10^20 + 44 leaves 44, as 10^20 is a multiple of 256).
      {"100000000000000000044", INT64_MAX, 44},
      {"-100000000000000000044", -INT64_MAX, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseFieldNumber(c.text), c.value) << c.text;
    EXPECT_EQ(ParseFieldNumberModulo256(c.text), c.modulo256) << c.text;
  }
}

// The stored byte is the typed number minus the setting's offset, e.g. HAMMER_WORLD takes 1 to 256
// and stores 0 to 255, STARTING_LIVES takes 1 to 128 and stores 0 to 127, and warp-zone worlds
// store the number as typed, 0 to 255.
TEST_F(GameSettingsTest, NumberSettingsStoreTheShownNumberLessTheirOffsetWithinTheirRange) {
  struct Case {
    NumberSetting setting;
    const char* field;
    bool accepted;
    uint8_t stored;  // when accepted
  };
  const Case cases[] = {
      {WARP_ZONE_WORLDS[0], "0", true, 0},    {WARP_ZONE_WORLDS[8], "255", true, 255},
      {WARP_ZONE_WORLDS[4], "256", false, 0}, {WARP_ZONE_WORLDS[4], "-1", false, 0},
      {HAMMER_WORLD, "1", true, 0},           {HAMMER_WORLD, "256", true, 255},
      {HAMMER_WORLD, "0", false, 0},          {HAMMER_WORLD, "257", false, 0},
      {DIFFICULTY_AREA, "4", true, 3},        {CASTLE_BLOCK_WORLD, "x", false, 0},
      {STARTING_LIVES, "128", true, 127},     {STARTING_LIVES, "129", false, 0},
      {STARTING_LIVES, "0", false, 0},        {STARTING_LIVES, "", false, 0},
  };
  for (const Case& c : cases) {
    // A sentinel byte before each case shows that a refused write leaves the setting's byte alone.
    rom.At(c.setting.address) = 0x5A;
    EXPECT_EQ(WriteNumberSetting(rom, c.setting, c.field), c.accepted) << c.field;
    EXPECT_EQ(rom.At(c.setting.address), c.accepted ? c.stored : 0x5A) << c.field;
    if (c.accepted) {
      // Reading adds the offset back, giving the typed number; stoi only ever sees the accepted,
      // plain decimal fields.
      EXPECT_EQ(ReadNumberSetting(rom, c.setting), std::stoi(c.field)) << c.field;
    }
  }
}

TEST_F(GameSettingsTest, PerWorldTablesCoverTheWorldsOfTheGameOnly) {
  // The table's count follows numWorlds, and only that many bytes are written back; the remaining
  // world bytes and the trailing 0x99 keep the fixture values.
  for (int32_t worlds : {8, 3, 0}) {
    ws->editor.numWorlds = worlds;
    WorldTable coins = ReadWorldTable(*ws, COIN_TABLE_POINTER);
    ASSERT_EQ(coins.count, uint32_t(worlds));
    for (uint32_t world = 0; world < coins.count; ++world) coins.bytes[world] = uint8_t(100 + world);
    WriteWorldTable(rom, COIN_TABLE_POINTER, coins);
    Bytes expected = {21, 22, 23, 24, 25, 26, 27, 28, 0x99};
    for (int32_t world = 0; world < worlds; ++world) expected[world] = uint8_t(100 + world);
    EXPECT_EQ(BytesAt(rom, COIN_TABLE, 9), expected) << worlds;
    SettingsRom().BuildInto(*ws);
  }
  // A table that runs past $FFFF wraps inside the CPU space like every other address.
  rom.At(COIN_TABLE_POINTER) = 0xFD;
  rom.At(COIN_TABLE_POINTER + 1) = 0xFF;
  WorldTable wrapped = ReadWorldTable(*ws, COIN_TABLE_POINTER);
  wrapped.bytes.fill(7);
  WriteWorldTable(rom, COIN_TABLE_POINTER, wrapped);
  EXPECT_EQ(rom.At(0xFFFF), 7);
  EXPECT_EQ(rom.At(0x0004), 7);
}

// A typed count is stored modulo 256, and text that is not a number is refused without touching
// the byte.
TEST_F(GameSettingsTest, TypedCoinCountsWrapAndOtherTextIsIgnored) {
  WorldTable coins = ReadWorldTable(*ws, COIN_TABLE_POINTER);
  EXPECT_TRUE(StoreTypedCoinCount(coins, 2, "300"));
  EXPECT_EQ(coins.bytes[2], 44);
  EXPECT_FALSE(StoreTypedCoinCount(coins, 2, "3a"));
  EXPECT_FALSE(StoreTypedCoinCount(coins, 2, ""));
  EXPECT_EQ(coins.bytes[2], 44);
  ws->editor.numWorlds = 2;
  WorldTable two = ReadWorldTable(*ws, COIN_TABLE_POINTER);
  // With two worlds only indexes 0 and 1 exist. The byte at index 2 reads as 0 in the table even
  // though the ROM holds 23 there.
  EXPECT_FALSE(StoreTypedCoinCount(two, 2, "5"));
  EXPECT_EQ(two.bytes[2], 0);
}

// Only the exact no-operation bytes count as "from the start". Turning the option off restores the
// game's bytes only over them, so any other byte sequence is left as it is.
TEST_F(GameSettingsTest, PiranhaBoxRestoresTheGamesBytesOnlyOverTheNoOperations) {
  const Bytes nops(PIRANHA_CODE_NOPS.begin(), PIRANHA_CODE_NOPS.end());
  const Bytes game(PIRANHA_CODE_GAME.begin(), PIRANHA_CODE_GAME.end());
  const Bytes patched = {0xEA, 0xEA, 0xEA, 0xEA, 0x60};
  struct Case {
    Bytes before;
    bool fromStart;
    Bytes after;
  };
  const Case cases[] = {
      {game, true, nops}, {nops, true, nops}, {nops, false, game}, {game, false, game}, {patched, false, patched},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < 5; ++i) rom.At(PIRANHA_CODE_ADDRESS + uint32_t(i)) = c.before[i];
    EXPECT_EQ(PiranhaPlantsFromStart(rom), c.before == nops);
    WritePiranhaPlantsFromStart(rom, c.fromStart);
    EXPECT_EQ(BytesAt(rom, PIRANHA_CODE_ADDRESS, 5), c.after);
  }
}

// Four tile bytes are matched against the known choices 0 to 2, and any other pattern is
// ROUND_OBJECT_OTHER. Writing ROUND_OBJECT_OTHER or -1 keeps whatever tiles are there.
TEST_F(GameSettingsTest, RoundObjectGraphicsAndTimeLimitsKeepWhatTheyDoNotKnow) {
  struct Case {
    Bytes tiles;
    int32_t choice;
  };
  const Case cases[] = {{{0x24, 0x2F, 0x24, 0x3D}, 0},
                        {{0xA2, 0xA2, 0xA3, 0xA3}, 1},
                        {{0xBE, 0xBE, 0xBF, 0xBF}, 2},
                        {{0xBE, 0xBE, 0xBF, 0xBE}, ROUND_OBJECT_OTHER}};
  for (const Case& c : cases) {
    for (size_t i = 0; i < 4; ++i) rom.At(ROUND_OBJECT_TILES_ADDRESS + uint32_t(i)) = c.tiles[i];
    EXPECT_EQ(RoundObjectGraphicsChoice(rom), c.choice);
    WriteRoundObjectGraphics(rom, ROUND_OBJECT_OTHER);
    WriteRoundObjectGraphics(rom, -1);
    EXPECT_EQ(BytesAt(rom, ROUND_OBJECT_TILES_ADDRESS, 4), c.tiles);
  }
  WriteRoundObjectGraphics(rom, 1);
  EXPECT_EQ(BytesAt(rom, ROUND_OBJECT_TILES_ADDRESS, 4), Bytes({0xA2, 0xA2, 0xA3, 0xA3}));
  // The name table has an entry for ROUND_OBJECT_OTHER itself, so the unknown choice can be shown.
  EXPECT_EQ(std::string(texts::ROUND_OBJECT_GRAPHICS_NAMES[ROUND_OBJECT_OTHER]), "その他");

  rom.At(TIME_LIMIT_ADDRESSES[1]) = 10;
  // The fixture's byte 4 reads as choice 4, and writing choice 9 stores 9; the value 10 matches no
  // choice and reads as TIME_LIMIT_UNKNOWN, which writes keep.
  EXPECT_EQ(TimeLimitChoice(rom, 0), 4);
  EXPECT_EQ(TimeLimitChoice(rom, 1), TIME_LIMIT_UNKNOWN);
  WriteTimeLimit(rom, 1, TIME_LIMIT_UNKNOWN);
  WriteTimeLimit(rom, 1, -1);
  EXPECT_EQ(rom.At(TIME_LIMIT_ADDRESSES[1]), 10);
  WriteTimeLimit(rom, 1, 9);
  EXPECT_EQ(rom.At(TIME_LIMIT_ADDRESSES[1]), 9);
}

TEST_F(GameSettingsTest, OneSnapshotForTheWholeSheetAndModifiedOnlyWhenAPageApplied) {
  GameSettingsSession session;
  // Finishing with no page applied changes nothing: no modified flag and no undo snapshot.
  EXPECT_FALSE(FinishGameSettings(*ws, session));
  EXPECT_FALSE(rom.modified);
  EXPECT_FALSE(ws->undo.available);

  const RomImage before = rom;
  std::array<std::string, 9> warp;
  for (size_t i = 0; i < 9; ++i) warp[i] = std::to_string(i + 1);
  ASSERT_TRUE(ApplyWarpZonePage(*ws, session, warp));
  // Lives "5" is stored as 4 (offset 1), piranha plants come from the start, graphics choice 1 is
  // used, and the time limits are 9, 8 and 7.
  OtherPageInput other{"5", true, 1, {9, 8, 7}};
  ASSERT_TRUE(ApplyOtherPage(*ws, session, other));
  EXPECT_TRUE(ws->undo.available);
  EXPECT_EQ(UndoLabel(*ws), "その他の設定");
  EXPECT_EQ(ws->undo.cpuSpace, before.cpuSpace);  // the snapshot is from before the first page
  // The nine warp numbers skip the bytes at $87F5 and $87F9, which stay 0.
  EXPECT_EQ(BytesAt(rom, 0x87F2, 11), Bytes({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9}));
  EXPECT_EQ(BytesAt(rom, TIME_LIMIT_ADDRESSES[0], 3), Bytes({9, 8, 7}));
  EXPECT_EQ(rom.At(STARTING_LIVES.address), 4);
  EXPECT_FALSE(rom.modified);  // not until the sheet is done
  EXPECT_TRUE(FinishGameSettings(*ws, session));
  EXPECT_TRUE(rom.modified);
}

// Fields are written in order until one is refused. "oops" in the fifth warp field leaves the
// first four written and the rest at 0.
TEST_F(GameSettingsTest, ARefusedFieldKeepsWhatWasWrittenBeforeItAndWritesNothingAfter) {
  GameSettingsSession session;
  std::array<std::string, 9> warp = {"1", "2", "3", "4", "oops", "6", "7", "8", "9"};
  EXPECT_FALSE(ApplyWarpZonePage(*ws, session, warp));
  EXPECT_TRUE(session.snapshotTaken);  // taken before the fields are checked
  EXPECT_EQ(BytesAt(rom, 0x87F2, 11), Bytes({1, 2, 3, 0, 4, 0, 0, 0, 0, 0, 0}));

  WorldTable identities = ReadWorldTable(*ws, BOWSER_IDENTITY_POINTER);
  identities.bytes[0] = 13;
  // Hammer world "0" is below its range, so the page stops before the identity table, which still
  // holds the fixture's 6.
  EXPECT_FALSE(ApplyBowserPage(*ws, session, "0", identities));
  EXPECT_EQ(rom.At(BOWSER_TABLE), 6);
  EXPECT_TRUE(ApplyBowserPage(*ws, session, "5", identities));
  EXPECT_EQ(rom.At(HAMMER_WORLD.address), 4);
  EXPECT_EQ(rom.At(BOWSER_TABLE), 13);

  // "2" is stored as 1 before "257" is refused, so the castle-block world is never written.
  EXPECT_FALSE(ApplyWorldPage(*ws, session, {"2", "257", "3"}));
  EXPECT_EQ(rom.At(DIFFICULTY_WORLD.address), 1);
  EXPECT_EQ(rom.At(CASTLE_BLOCK_WORLD.address), 0);

  // Lives first: a bad count stops the page before the piranha plants.
  OtherPageInput other{"0", true, 0, {1, 1, 1}};
  EXPECT_FALSE(ApplyOtherPage(*ws, session, other));
  // The fixture's piranha bytes are not the no-operation form, so this stays false while the
  // refused lives leave the fixture's 2.
  EXPECT_FALSE(PiranhaPlantsFromStart(rom));
  EXPECT_EQ(rom.At(STARTING_LIVES.address), 2);
  // Without a graphics choice the page stops before the time limits.
  other = {"3", true, -1, {1, 1, 1}};
  EXPECT_TRUE(ApplyOtherPage(*ws, session, other));
  EXPECT_TRUE(PiranhaPlantsFromStart(rom));
  EXPECT_EQ(BytesAt(rom, TIME_LIMIT_ADDRESSES[0], 3), Bytes({4, 3, 2}));
}

}  // namespace
}  // namespace bw

/*
 * Tests the game-string table, which holds fixed-length entries of tile codes in CPU space or in
 * CHR data. Text is encoded character by character, with "#" plus hexadecimal digits as a raw code
 * and a space filling the rest of an entry. Decoding shows codes that have no character as "#XX"
 * escapes. WriteGameString adds a length check, one undo snapshot per session and the modified
 * flag. EntryBytes reads an entry from whichever array its place names.
 */
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/GameStrings.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

constexpr int32_t TIME_UP = 6;     // 7 bytes at $87A3
constexpr int32_t GAME_OVER = 7;   // 9 bytes at $87B6
constexpr int32_t COPYRIGHT = 17;  // 14 bytes at CHR $1FA5

// The entry's address is an offset into chr or cpuSpace, chosen by its place.
Bytes EntryBytes(const Workspace& ws, int32_t index) {
  const GameStringEntry& entry = GAME_STRINGS[index];
  const uint8_t* bytes = entry.place == StringPlace::CHR ? ws.rom.chr.data() : ws.rom.cpuSpace.data();
  return Bytes(bytes + entry.address, bytes + entry.address + entry.length);
}

class GameStringsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  void SetUp() override { RomFixture().BuildInto(*ws); }
};

// Letters map case-insensitively after the digits, e.g. "a" gives 0x0A and "g" gives 0x10. "#2c"
// and "#2C" both give 0x2C.
TEST_F(GameStringsTest, Encoding) {
  const uint8_t S = 0x24;  // space, also what fills the rest of an entry
  struct Case {
    int32_t index;
    std::string text;
    Bytes expected;
  };
  const Case cases[] = {
      {TIME_UP, "Time Up", {0x1D, 0x12, 0x16, 0x0E, S, 0x1E, 0x19}},
      {GAME_OVER, "game", {0x10, 0x0A, 0x16, 0x0E, S, S, S, S, S}},
      {TIME_UP, "-*!.@ 9", {0x28, 0x29, 0x2B, 0xAF, 0xCF, S, 0x09}},
      {TIME_UP, "#2c#2C#ff", {0x2C, 0x2C, 0xFF, S, S, S, S}},
      {TIME_UP, "?2cA", {S, 0x0A, S, S, S, S, S}},     // not an escape: three characters give a space
      {TIME_UP, "#g1b#", {S, 0x0B, S, S, S, S, S}},    // "#" without hexadecimal digits
      {TIME_UP, "#5z1", {0x05, 0x01, S, S, S, S, S}},  // the escape reads one digit and uses up "z"
      {TIME_UP, "a#1", {0x0A, 0x01, S, S, S, S, S}},   // an escape cut short by the end of the text
      {TIME_UP, "あbcd", {S, 0x0D, S, S, S, S, S}},    // characters, not bytes, are counted
      {TIME_UP, "", {S, S, S, S, S, S, S}},
      {0, "mario luigi", {0x16, 0x0A, 0x1B, 0x12, 0x18}},  // the rest of the text is ignored
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(EncodeGameString(ws->rom, c.index, c.text));
    EXPECT_EQ(EntryBytes(*ws, c.index), c.expected) << c.text;
  }
}

TEST_F(GameStringsTest, DecodingShowsCodesWithoutACharacterAsEscapes) {
  ws->rom.cpuSpace[0x87A3] = 0x1D;
  ws->rom.cpuSpace[0x87A4] = 0x2C;
  for (uint32_t i = 2; i < 7; ++i) ws->rom.cpuSpace[0x87A3 + i] = Bytes{0x24, 0x09, 0xAF, 0xCF, 0xFF}[i - 2];
  // 0x2C and 0xFF have no character and come back as uppercase escapes. An index one past the
  // table decodes to an empty string.
  EXPECT_EQ(DecodeGameString(ws->rom, TIME_UP), "T#2C 9.@#FF");
  EXPECT_EQ(DecodeGameString(ws->rom, GameStringCount()), "");
}

TEST_F(GameStringsTest, EveryCodeSurvivesDecodingAndEncoding) {
  for (uint32_t code = 0; code < 256; ++code) {
    // Seven consecutive codes per pass, wrapping through uint8_t, so every code from 0 to 255
    // takes part.
    for (uint32_t i = 0; i < 7; ++i) ws->rom.cpuSpace[0x87A3 + i] = uint8_t(code + i);
    Bytes before = EntryBytes(*ws, TIME_UP);
    std::string text = DecodeGameString(ws->rom, TIME_UP);
    ASSERT_TRUE(EncodeGameString(ws->rom, TIME_UP, text));
    ASSERT_EQ(EntryBytes(*ws, TIME_UP), before) << text;
  }
}

TEST_F(GameStringsTest, TitleScreenStringsLiveInTheChrRom) {
  auto prg = ws->rom.cpuSpace;
  EXPECT_EQ(DecodeGameString(ws->rom, COPYRIGHT).substr(0, 6), "#FA#FA");  // the fixture's CHR pattern
  // Encoding keeps only the first 14 codes and decoding shows letters in upper case, which gives
  // "1985 BRICKWRIG".
  EXPECT_TRUE(EncodeGameString(ws->rom, COPYRIGHT, "1985 Brickwright"));
  EXPECT_EQ(DecodeGameString(ws->rom, COPYRIGHT), "1985 BRICKWRIG");
  // prg is a copy taken before the write, so this proves a CHR entry leaves CPU space alone.
  EXPECT_EQ(ws->rom.cpuSpace, prg);
}

// The first write in a session takes the snapshot, and later writes in it reuse the snapshot. A
// new session snapshots the bytes as they are then.
TEST_F(GameStringsTest, OneSnapshotPerOpeningOfTheDialog) {
  auto original = ws->rom.cpuSpace;
  StringEditSession session;
  ASSERT_TRUE(WriteGameString(*ws, session, TIME_UP, "ZEIT UM"));
  ASSERT_TRUE(WriteGameString(*ws, session, GAME_OVER, "ENDE"));
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(UndoLabel(*ws), "文字列の編集");
  EXPECT_EQ(ws->undo.cpuSpace, original);  // undo takes back both writes

  auto afterFirstOpening = ws->rom.cpuSpace;
  StringEditSession reopened;
  ASSERT_TRUE(WriteGameString(*ws, reopened, TIME_UP, "TIME UP"));
  EXPECT_EQ(ws->undo.cpuSpace, afterFirstOpening);
}

// Unlike EncodeGameString, which drops what does not fit, WriteGameString refuses text whose code
// count exceeds the entry length. A character without a code uses itself and the next two, so
// seven such characters make 3 + 3 + 1 codes.
TEST_F(GameStringsTest, ATextLongerThanItsEntryIsRefusedWhole) {
  struct Case {
    std::string text;
    int32_t codes;
    bool written;  // into TIME_UP, 7 codes
  };
  const Case cases[] = {
      {"TIME UP", 7, true},
      {"TIME UP!", 8, false},
      {"#2c#2C#ff#00", 4, true},  // an escape is one code
      {"TIMEUP#ff#00", 8, false},
      {"あいうえおかき", 3, true},  // anything else starts an escape of three characters
      {"", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameStringCodeCount(c.text), c.codes);
    RomFixture().BuildInto(*ws);
    // Cleared so that a refused write can be seen not to set the flag.
    ws->rom.modified = false;
    auto bytes = ws->rom.cpuSpace;
    StringEditSession session;
    EXPECT_EQ(WriteGameString(*ws, session, TIME_UP, c.text), c.written);
    if (!c.written) {
      EXPECT_EQ(ws->rom.cpuSpace, bytes);
      EXPECT_FALSE(ws->rom.modified);
    }
  }
}

TEST_F(GameStringsTest, WritingWithoutASelectedEntryChangesNothing) {
  auto bytes = ws->rom.cpuSpace;
  auto chr = ws->rom.chr;
  StringEditSession session;
  // Neither -1 nor one past the last entry selects anything: the write fails, the length reads 0,
  // and no snapshot is taken.
  for (int32_t index : {-1, GameStringCount()}) {
    EXPECT_FALSE(WriteGameString(*ws, session, index, "X"));
    EXPECT_EQ(GameStringLength(index), 0);
  }
  EXPECT_EQ(ws->rom.cpuSpace, bytes);
  EXPECT_EQ(ws->rom.chr, chr);
  EXPECT_FALSE(ws->rom.modified);
  EXPECT_FALSE(ws->undo.available);
  EXPECT_FALSE(session.snapshotTaken);
}

}  // namespace
}  // namespace bw

// The object edit dialogs without their widgets: the fields a record sets up, how field edits
// change the working record, the records OK composes, and the one write with its snapshot.
#include <gtest/gtest.h>

#include <cstring>

#include "RomFixture.h"
#include "rom/DialogWrite.h"
#include "rom/EnemyCatalogue.h"
#include "rom/EnemyEditLogic.h"
#include "rom/HexScan.h"
#include "rom/ObjectLookup.h"
#include "rom/TerrainEditLogic.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// The room the EditWriteTest fixture builds.
constexpr RoomId ROOM = 0x25;

// Name of the catalogue entry the setup matched, or "" when no type matched (type < 0).
std::string TypeName(const TerrainEditSetup& setup) {
  return setup.type < 0 ? "" : setup.types[size_t(setup.type)].name;
}

// The setup comes from the record alone. The row picks the catalogue, byte 1 picks the type and
// length, and a record without a type, like row 13's 0x65, falls back to binary input. Row 14
// splits on bit 6: 0x23 gives scenery 2 and blocks 3, and 0xC5 gives background 5.
TEST(ObjectEditLogicTest, TerrainFieldsFromTheWorkingRecord) {
  struct Case {
    MapCommand record;
    const char* type;  // "" for none
    bool binary;
    int32_t length, lowest, highest;  // length 0 and range 0..0 when none
    Row14Lists row14;
    int32_t scenery, blocks, background;
  };
  const Case cases[] = {
      {{0x45, 0x01}, "?ﾌﾞﾛｯｸ(ｺｲﾝ1枚)", false, 0, 0, 0, Row14Lists::None, -1, -1, -1},
      {{0x45, 0xA3}, "横にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)", false, 4, 1, 16, Row14Lists::None, -1, -1, -1},
      {{0x45, 0x7B}, "入れる土管", false, 4, 1, 8, Row14Lists::None, -1, -1, -1},
      {{0x0D, 0x65}, "", true, 0, 0, 0, Row14Lists::None, -1, -1, -1},
      {{0x0D, 0x05}, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ", false, 5, 0, 63, Row14Lists::None, -1, -1, -1},
      {{0x0E, 0x23}, "基本ﾌﾞﾛｯｸと景色の変更", false, 0, 0, 0, Row14Lists::SceneryAndBlocks, 2, 3, -1},
      {{0x0E, 0xC5}, "背景の変更", false, 0, 0, 0, Row14Lists::Background, -1, -1, 5},
      {{0x0F, 0x38}, "幅9、高さ8の階段", false, 0, 0, 7, Row14Lists::None, -1, -1, -1},
  };
  for (const Case& c : cases) {
    TerrainEditSetup setup = SetUpTerrainFields(c.record);
    SCOPED_TRACE(testing::Message() << std::hex << int(c.record[0]) << " " << int(c.record[1]));
    EXPECT_EQ(TypeName(setup), c.type);
    EXPECT_EQ(setup.binaryInput, c.binary);
    EXPECT_EQ(setup.hasLength, c.highest > 0);
    EXPECT_EQ(setup.length, c.length);
    EXPECT_EQ(setup.lengthLowest, c.lowest);
    EXPECT_EQ(setup.lengthHighest, c.highest);
    EXPECT_EQ(setup.row14, c.row14);
    EXPECT_EQ(setup.scenery, c.scenery);
    EXPECT_EQ(setup.blocks, c.blocks);
    EXPECT_EQ(setup.background, c.background);
    EXPECT_EQ(setup.checkNewPage, (c.record[1] & 0x80) != 0);
  }
  EXPECT_STREQ(SetUpTerrainFields({0x0D, 0x05}).explanation, "指定ﾍﾟｰｼﾞまでﾏｯﾌﾟを送る。");
  EXPECT_STREQ(SetUpTerrainFields({0x0D, 0x65}).explanation, "");
}

TEST(ObjectEditLogicTest, TerrainFieldEditsChangeTheWorkingRecord) {
  // A row-5 coin row moved to row 13 is read with the row-13 list: 0x42 is the hammer there.
  MapCommand working = {0x45, 0x42};
  EXPECT_EQ(TypeName(SetUpTerrainFields(working)), "横にならんだｺｲﾝ列");
  // A row that is not a number is refused and leaves the record as it was.
  EXPECT_FALSE(EditTerrainRow(working, "x"));
  // The row is the low nibble of byte 0, so 0x45 becomes 0x4D. Byte 1 stays 0x42, which is now
  // read through row 13's 17-entry list.
  EXPECT_TRUE(EditTerrainRow(working, "13"));
  EXPECT_EQ(working, (MapCommand{0x4D, 0x42}));
  TerrainEditSetup setup = SetUpTerrainFields(working);
  EXPECT_EQ(setup.types.size(), 17u);
  EXPECT_EQ(TypeName(setup), "ﾊﾝﾏｰ");
  EXPECT_FALSE(setup.hasLength);

  // The column is the high nibble of byte 0, so 0x4D becomes 0x9D.
  EditTerrainColumn(working, "9");
  EXPECT_EQ(working[0], 0x9D);

  // A new type keeps the length bits it has room for; row 14 switches bit 6 only.
  struct Choice {
    MapCommand before;
    int32_t entry;
    MapCommand after;
  };
  // Entry 23 has lengths 1..8, so 0xA3 keeps only its low three bits and becomes 0x7B. Entry 16
  // keeps the low nibble B and gives 0x1B, and entry 3 has no length and clears it. In row 14,
  // entry 1 sets bit 6 and entry 0 clears it. Entry 24 leaves the record unchanged.
  for (Choice c : {Choice{{0x45, 0xA3}, 23, {0x45, 0x7B}},
                   {{0x45, 0x7B}, 16, {0x45, 0x1B}},
                   {{0x45, 0x2B}, 3, {0x45, 0x03}},
                   {{0x0E, 0x23}, 1, {0x0E, 0x63}},
                   {{0x0E, 0xE3}, 0, {0x0E, 0xA3}},
                   {{0x45, 0x23}, 24, {0x45, 0x23}}}) {
    ChooseTerrainType(c.before, c.entry);
    EXPECT_EQ(c.before, c.after) << c.entry;
  }
}

// Lengths are stored one less than entered: length 1 on entry 23 gives 0x78, and length 8 with the
// new-page flag gives 0x80 | 0x78 | 7 = 0xFF. Row 14 background 5 gives 0x40 | 5 = 0x45. A length
// outside the type's range, a column past 15, an empty field or an entry past the row's list gives
// no record.
TEST(ObjectEditLogicTest, TerrainRecordFromTheFields) {
  struct Case {
    const char* what;
    TerrainEditInput input;
    std::optional<MapCommand> record;
  };
  const Case cases[] = {
      {"an enterable pipe of length 1 has raw length 0",
       {false, "3", "5", 23, -1, -1, -1, "1"},
       MapCommand{0x35, 0x78}},
      {"the new-page flag", {true, "3", "5", 23, -1, -1, -1, "8"}, MapCommand{0x35, 0xFF}},
      {"a block has no length", {false, "0", "11", 4, -1, -1, -1, ""}, MapCommand{0x0B, 0x04}},
      {"column 15 row 13 is the terminator; the writer refuses it",
       {false, "15", "13", 0, -1, -1, -1, "5"},
       MapCommand{0xFD, 0x05}},
      {"row 14 scenery and blocks", {true, "1", "14", 0, 3, 2, -1, ""}, MapCommand{0x1E, 0xA3}},
      {"row 14 background", {false, "1", "14", 1, 3, 2, 5, ""}, MapCommand{0x1E, 0x45}},
      {"a length below the type's", {false, "3", "5", 23, -1, -1, -1, "0"}, std::nullopt},
      {"a length above the type's", {false, "3", "5", 23, -1, -1, -1, "9"}, std::nullopt},
      {"no length", {false, "3", "5", 23, -1, -1, -1, ""}, std::nullopt},
      {"column 16", {false, "16", "5", 4, -1, -1, -1, ""}, std::nullopt},
      {"no row", {false, "3", "", 4, -1, -1, -1, ""}, std::nullopt},
      {"no type", {false, "3", "5", -1, -1, -1, -1, ""}, std::nullopt},
      {"a type beyond the row's list", {false, "3", "12", 8, -1, -1, -1, "1"}, std::nullopt},
      {"row 14 without a background", {false, "1", "14", 1, 3, 2, -1, ""}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeTerrainRecord(c.input), c.record) << c.what;
}

// Column 6 comes from 0x6E. The room is the low seven bits of 0x81, shown as two hex digits, and
// bit 7 of 0x81 is the transfer's new-page flag. The world is bits 7-5 of 0x44 plus one, giving 3,
// and the page is its low five bits, giving 4.
TEST(ObjectEditLogicTest, EnemyFieldsAndSpins) {
  EnemyEditSetup transfer = SetUpEnemyFields({0x6E, 0x81, 0x44});
  EXPECT_EQ(transfer.group, EnemyEditGroup::RoomTransfer);
  EXPECT_EQ(transfer.column, 6);
  EXPECT_EQ(transfer.room, "01");
  EXPECT_EQ(transfer.world, 3u);
  EXPECT_EQ(transfer.page, 4u);
  EXPECT_TRUE(transfer.transferNewPage);

  // The page skip 0x8F 0x83 gives column 8, page 3 from the low bits, and the new-page flag from
  // bit 7; its type reads 0.
  EnemyEditSetup skip = SetUpEnemyFields({0x8F, 0x83, 0});
  EXPECT_EQ(skip.group, EnemyEditGroup::Object);
  EXPECT_TRUE(skip.pageSkip);
  EXPECT_EQ(skip.column, 8);
  EXPECT_EQ(skip.skipPage, 3u);
  EXPECT_TRUE(skip.newPage);
  EXPECT_EQ(skip.type, 0u);

  // Type 38 is shown one column right and two rows up; type 0 one row up.
  EnemyEditSetup lift = SetUpEnemyFields({0x25, 0x66, 0});
  EXPECT_FALSE(lift.pageSkip);
  EXPECT_EQ(lift.type, 38u);
  EXPECT_EQ(lift.column, 3);
  EXPECT_EQ(lift.row, 3);
  EXPECT_TRUE(lift.from53);
  EXPECT_FALSE(lift.newPage);

  struct Spins {
    uint32_t type;
    EnemySpinRanges ranges;
  };
  // columnLowest..columnHighest is the shown column span; for type 38, the range 0..15 shifted one
  // right gives 1..16. rowBottom is the highest shown row, 12 for type 0, as the Row refusal below
  // reports.
  for (Spins c : {Spins{0, {0, 15, 12, -1}}, {38, {1, 16, 11, -1}}, {55, {-3, 12, 13, -1}}, {63, {0, 15, 13, -1}}}) {
    EnemySpinRanges r = EnemySpinsForType(c.type);
    EXPECT_EQ(r.columnLowest, c.ranges.columnLowest) << c.type;
    EXPECT_EQ(r.columnHighest, c.ranges.columnHighest) << c.type;
    EXPECT_EQ(r.rowBottom, c.ranges.rowBottom) << c.type;
    EXPECT_EQ(r.rowTop, c.ranges.rowTop) << c.type;
  }
}

// Builds an ordinary enemy input; fields not set keep the defaults of EnemyEditInput.
EnemyEditInput EnemyInput(int32_t type, const char* column, const char* row) {
  EnemyEditInput input;
  input.type = type;
  input.column = column;
  input.row = row;
  return input;
}

EnemyEditInput SkipInput(const char* column, const char* page, bool newPage) {
  EnemyEditInput input;
  input.pageSkip = true;
  input.column = column;
  input.skipPage = page;
  input.newPage = newPage;
  return input;
}

// A transfer input with column 6 and the new-page flag fixed, so only the room, world and page
// vary between cases.
EnemyEditInput TransferInput(const char* room, const char* world, const char* page) {
  EnemyEditInput input;
  input.group = EnemyEditGroup::RoomTransfer;
  input.transferColumn = "6";
  input.transferNewPage = true;
  input.room = room;
  input.world = world;
  input.page = page;
  return input;
}

// Ordinary records put the new-page flag (bit 7), from53 (bit 6) and the type into byte 1, so type
// 6 with both flags gives 0xC6. A transfer with new page gives 0x80 | room in byte 1 and ((world -
// 1) << 5) | page in byte 2, so world 8 page 31 gives 0xFF. Only two room characters are read, so
// "1ff" gives 0x1F and then 0x9F.
TEST(ObjectEditLogicTest, EnemyRecordFromTheFields) {
  EnemyEditInput flagged = EnemyInput(6, "2", "9");
  flagged.newPage = flagged.from53 = true;
  struct Case {
    const char* what;
    EnemyEditInput input;
    std::optional<BadguysCommand> record;
  };
  const Case cases[] = {
      {"type 38 shown at column 16 lies at column 15", EnemyInput(38, "16", "3"), BadguysCommand{0xF5, 38, 0}},
      {"type 38 shown at column 0 would lie at column -1", EnemyInput(38, "0", "3"), std::nullopt},
      {"type 0 shown at row -1 lies at row 0", EnemyInput(0, "4", "-1"), BadguysCommand{0x40, 0, 0}},
      {"type 0 shown at row 13 would lie at row 14", EnemyInput(0, "4", "13"), std::nullopt},
      {"the flags", flagged, BadguysCommand{0x2A, 0xC6, 0}},
      {"no type", EnemyInput(-1, "4", "4"), std::nullopt},
      {"no row", EnemyInput(6, "4", ""), std::nullopt},
      {"world 8 page 31", TransferInput("25", "8", "31"), BadguysCommand{0x6E, 0xA5, 0xFF}},
      {"the room box gives two characters", TransferInput("1ff", "1", "0"), BadguysCommand{0x6E, 0x9F, 0x00}},
      {"the room AND 0x7F", TransferInput("e1", "2", "3"), BadguysCommand{0x6E, 0xE1, 0x23}},
      {"world 0", TransferInput("25", "0", "3"), std::nullopt},
      {"world 9", TransferInput("25", "9", "3"), std::nullopt},
      {"page 32", TransferInput("25", "1", "32"), std::nullopt},
      {"no room", TransferInput("zz", "1", "3"), std::nullopt},
      {"a page skip", SkipInput("3", "63", true), BadguysCommand{0x3F, 0xBF, 0}},
      {"a page skip at column 15 is the terminator; the writer refuses it", SkipInput("15", "5", false),
       BadguysCommand{0xFF, 0x05, 0}},
      {"a page skip at column 16", SkipInput("16", "5", false), std::nullopt},
      {"a page skip to page 64", SkipInput("3", "64", false), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeEnemyRecord(c.input), c.record) << c.what;
}

// For each refusal, FindEnemyInputProblem names the field and its allowed range, measured as
// shown. Type 38's columns run 1..16, type 0's rows run -1..12, and a transfer's room runs
// 0..0x7F.
TEST(ObjectEditLogicTest, ARefusedEnemyInputNamesItsFieldAndRange) {
  struct Case {
    const char* what;
    EnemyEditInput input;
    EnemyField field;
    int64_t lowest, highest;
  };
  const Case cases[] = {
      {"column 20", EnemyInput(6, "20", "4"), EnemyField::Column, 0, 15},
      {"type 38 shown at column 0", EnemyInput(38, "0", "3"), EnemyField::Column, 1, 16},
      {"row 13 of type 0", EnemyInput(0, "4", "13"), EnemyField::Row, -1, 12},
      {"no row", EnemyInput(6, "4", ""), EnemyField::Row, -1, 12},
      {"no type", EnemyInput(-1, "4", "4"), EnemyField::Type, 0, int64_t(ENEMY_TYPE_COUNT) - 1},
      {"a page skip to page 64", SkipInput("3", "64", false), EnemyField::SkipPage, 0, 63},
      {"a page skip at column 16", SkipInput("16", "5", false), EnemyField::Column, 0, 15},
      {"no room", TransferInput("zz", "1", "3"), EnemyField::Room, 0, 0x7F},
      {"world 9", TransferInput("25", "9", "3"), EnemyField::World, 1, 8},
      {"page 32", TransferInput("25", "1", "32"), EnemyField::Page, 0, 31},
      {"a good enemy", EnemyInput(6, "4", "4"), EnemyField::None, 0, 0},
      {"a good transfer", TransferInput("25", "8", "31"), EnemyField::None, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EnemyInputProblem problem = FindEnemyInputProblem(c.input);
    EXPECT_EQ(problem.field, c.field);
    // Exactly the inputs that compose have no problem.
    EXPECT_EQ(problem.field == EnemyField::None, ComposeEnemyRecord(c.input).has_value());
    if (c.field != EnemyField::None) {
      EXPECT_EQ(problem.lowest, c.lowest);
      EXPECT_EQ(problem.highest, c.highest);
    }
  }
}

// ScanHexBytes reads at most `chars` characters and `numbers` numbers and keeps the low byte of
// each: "1ff" and "0102" give 0xFF and 0x02, and "-1" gives 0xFF. A token that starts with digits
// yields them and sets notANumber, so "3x" gives 0x03; a token with no digits stops the scan. Text
// past the character limit is not examined, so "12 34 56 zz" with nine characters raises no flag.
TEST(ObjectEditLogicTest, BinaryInputReadsItsNumbersFromItsCharacters) {
  struct Case {
    const char* text;
    size_t chars;
    uint32_t numbers;
    Bytes bytes;
    bool notANumber;
  };
  const Case cases[] = {
      {"01 02 03 04 05", 19, 4, {0x01, 0x02, 0x03, 0x04}, false},
      {"01 02 03 04", 9, 3, {0x01, 0x02, 0x03}, false},
      {"1ff  -1", 9, 3, {0xFF, 0xFF}, false},
      {"12 zz 34", 9, 3, {0x12}, true},
      {"12 3x", 9, 3, {0x12, 0x03}, true},
      {"12 34 ", 9, 3, {0x12, 0x34}, false},
      {"  ", 9, 3, {}, false},
      {"0102 0304 0506", 9, 3, {0x02, 0x04}, false},
      {"12 34 56 zz", 9, 3, {0x12, 0x34, 0x56}, false},  // all read: the rest is beyond them
  };
  for (const Case& c : cases) {
    uint8_t bytes[4] = {};
    bool notANumber = false;
    uint32_t count = ScanHexBytes(c.text, c.chars, c.numbers, bytes, &notANumber);
    EXPECT_EQ(Bytes(bytes, bytes + count), c.bytes) << c.text;
    EXPECT_EQ(notANumber, c.notANumber) << c.text;
  }
}

// The terrain list holds the header 00 00 and the records 10 01, 35 23 and 00 81. The enemy list
// holds 25 06, the transfer 6E 81 44, the page skip 8F 03 and 9A 06. Only the full-list and view
// hooks are recorded, in call order.
class EditWriteTest : public ::testing::Test {
 protected:
  EditWriteTest() {
    RomFixture()
        .Room(ROOM, {0x00, 0x00, 0x10, 0x01, 0x35, 0x23, 0x00, 0x81},
              {0x25, 0x06, 0x6E, 0x81, 0x44, 0x8F, 0x03, 0x9A, 0x06})
        .Areas({ROOM})
        .BuildInto(ws);
    ws.views.fillListFully = [this] { calls.push_back("full list"); };
    ws.views.redrawView = [this] { calls.push_back("view"); };
  }
  // Reads `count` bytes from the image, starting at `address`.
  Bytes At(uint16_t address, size_t count) const {
    Bytes bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(ws.rom.At(address + uint32_t(i)));
    return bytes;
  }
  // The first terrain record, just past the two header bytes.
  uint16_t Terrain() const { return uint16_t(TerrainDataAddress(ws, ROOM) + 2); }
  uint16_t Enemies() const { return EnemyDataAddress(ws, ROOM); }

  Workspace ws;
  std::vector<std::string> calls;
};

// Record 1 (35 23) is the one edited. The three refused inputs are a non-numeric row, binary text
// starting with no number, and "41 4x", whose second number is not clean.
TEST_F(EditWriteTest, TerrainOkWritesOnceWithOneSnapshot) {
  ws.editor.selected = 1;
  // Incomplete input keeps the dialog open and takes nothing.
  EXPECT_FALSE(ConfirmTerrainEdit(ws, false, "", {false, "3", "x", 23, -1, -1, -1, "1"}));
  EXPECT_FALSE(ConfirmTerrainEdit(ws, true, "zz 01", {}));
  EXPECT_FALSE(ConfirmTerrainEdit(ws, true, "41 4x", {}));  // not "41 04"
  EXPECT_FALSE(CanUndo(ws));
  EXPECT_TRUE(calls.empty());

  // Entry 23 with length 1 composes 35 78, written over 35 23. The write takes a snapshot under
  // the dialog label and refreshes the full list, then the view.
  EXPECT_TRUE(ConfirmTerrainEdit(ws, false, "", {false, "3", "5", 23, -1, -1, -1, "1"}));
  EXPECT_EQ(At(Terrain(), 6), (Bytes{0x10, 0x01, 0x35, 0x78, 0x00, 0x81}));
  EXPECT_EQ(UndoLabel(ws), "ﾀﾞｲｱﾛｸﾞ入力");
  EXPECT_EQ(calls, (std::vector<std::string>{"full list", "view"}));
  EXPECT_TRUE(ws.rom.modified);

  // A terminator value is refused by the writer; the dialog still closes and the views follow.
  const RomImage before = ws.rom;
  calls.clear();
  // Column 15 row 13 composes the terminator value 0xFD. The call returns true, so the dialog
  // closes, though the image stays the same.
  EXPECT_TRUE(ConfirmTerrainEdit(ws, false, "", {false, "15", "13", 0, -1, -1, -1, "5"}));
  EXPECT_EQ(ws.rom.cpuSpace, before.cpuSpace);
  EXPECT_EQ(calls, (std::vector<std::string>{"full list", "view"}));

  // Binary input: the first nine characters give three bytes, written over what follows.
  EXPECT_TRUE(ConfirmTerrainEdit(ws, true, "41 42 43 44", {}));
  EXPECT_EQ(At(Terrain(), 6), (Bytes{0x10, 0x01, 0x41, 0x42, 0x43, 0x81}));
  Undo(ws);
  EXPECT_EQ(At(Terrain(), 6), (Bytes{0x10, 0x01, 0x35, 0x78, 0x00, 0x81}));
}

TEST_F(EditWriteTest, EnemyOkWritesOnceWithOneSnapshot) {
  ws.editor.editMode = EDIT_ENEMIES;
  ws.editor.selected = 2;  // the page skip
  const RomImage before = ws.rom;
  // A page skip at column 15 composes 0xFF 0x05, the terminator value. Nothing is written, yet a
  // snapshot is still taken under the dialog label.
  EXPECT_TRUE(ConfirmEnemyEdit(ws, false, "", SkipInput("15", "5", false)));
  EXPECT_EQ(ws.rom.cpuSpace, before.cpuSpace);
  EXPECT_EQ(UndoLabel(ws), "ﾀﾞｲｱﾛｸﾞ入力");

  // Column 8, page 4 with the flag gives 8F 84, which replaces 8F 03.
  EXPECT_TRUE(ConfirmEnemyEdit(ws, false, "", SkipInput("8", "4", true)));
  EXPECT_EQ(At(Enemies(), 9), (Bytes{0x25, 0x06, 0x6E, 0x81, 0x44, 0x8F, 0x84, 0x9A, 0x06}));

  // Five numbers: only four are read (the fifth would have replaced 44), over the next record.
  ws.editor.selected = 0;
  EXPECT_TRUE(ConfirmEnemyEdit(ws, true, "26 06 6e 81 99", {}));
  EXPECT_EQ(At(Enemies(), 6), (Bytes{0x26, 0x06, 0x6E, 0x81, 0x44, 0x8F}));
  Undo(ws);
  EXPECT_EQ(At(Enemies(), 6), (Bytes{0x25, 0x06, 0x6E, 0x81, 0x44, 0x8F}));
}

// The offset text is the record's byte offset in its list, in hex with an H suffix: record 1
// follows the two-byte record 0, so it reads 02H. The binary text lists the record's bytes in
// lower-case hex, separated by spaces. Index 3 is past the three terrain records, so nothing is
// read.
TEST_F(EditWriteTest, SelectedRecordTexts) {
  SelectedRecord record;
  ws.editor.editMode = EDIT_ENEMIES;
  ws.editor.selected = 1;
  ASSERT_TRUE(ReadSelectedRecord(ws, ENEMY_LIST, record));
  EXPECT_EQ(RecordOffsetText(record), "02H");
  EXPECT_EQ(RecordBinaryText(record), "6e 81 44");
  ws.editor.selected = 0;
  ASSERT_TRUE(ReadSelectedRecord(ws, TERRAIN_LIST, record));
  EXPECT_EQ(RecordBinaryText(record), "10 01");
  ws.editor.selected = 3;
  EXPECT_FALSE(ReadSelectedRecord(ws, TERRAIN_LIST, record));
}

}  // namespace
}  // namespace bw

/*
 * Checks how the castle loop tables turn into text fields and back. A fixture places four 11-byte
 * tables at the LOOP_FIELDS addresses and two single bytes, and each test starts from it.
 * FormatLoopFields gives fields 0 to 3 for the tables and 4 and 5 for the single bytes.
 * FindBadLoopField and ApplyLoopFields judge the same texts: an accepted apply writes the bytes,
 * marks the image modified and labels the undo step.
 */
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/CastleLoops.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// Table k holds 0xk0 + i at entry i; the two single bytes are 0x07 and 0x0F.
RomFixture LoopTables() {
  RomFixture fixture;
  for (uint8_t k = 0; k < 4; ++k) {
    Bytes table;
    // Entry i of table k is k<<4|i; for example k=3, i=10 gives 0x3A, the last value of field 3.
    for (uint8_t i = 0; i < 11; ++i) table.push_back(uint8_t(k << 4 | i));
    fixture.Poke(LOOP_FIELDS[k].address, table);
  }
  return fixture.Poke(0xC0FC, {0x07}).Poke(0xC119, {0x0F});
}

class CastleLoopsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  void SetUp() override { LoopTables().BuildInto(*ws); }
};

TEST_F(CastleLoopsTest, FieldsShowTwoLowerCaseDigitsPerByte) {
  LoopFieldTexts fields = FormatLoopFields(ws->rom);
  EXPECT_EQ(fields[0], "00 01 02 03 04 05 06 07 08 09 0a");
  EXPECT_EQ(fields[3], "30 31 32 33 34 35 36 37 38 39 3a");
  EXPECT_EQ(fields[4], "07");
  EXPECT_EQ(fields[5], "0f");
}

TEST_F(CastleLoopsTest, ParsingOnOk) {
  struct Case {
    const char* name;
    size_t field;
    std::string text;
    bool accepted;
    std::vector<std::pair<uint16_t, uint8_t>> changes;  // bytes that differ afterwards
  };
  const Case cases[] = {
      {"ten values", 1, "1 2 3 4 5 6 7 8 9 a", false, {}},
      {"a separator that is not white space", 0, "00,01 02 03 04 05 06 07 08 09 0a", false, {}},
      {"an empty single byte", 5, "", false, {}},
      {"a single byte that is not hexadecimal", 4, "g", false, {}},
      {"the low byte of a long value", 2, "1ff 21 22 23 24 25 26 27 28 29 2a", true, {{0xC081, 0xFF}}},
      {"any white space, prefixes and signs",
       3,
       "  0x3f\t31 +32 -1 34 35 36 37 38 39 3a",
       true,
       {{0x9BF8, 0x3F}, {0x9BFB, 0xFF}}},
      {"a twelfth value is refused, not dropped", 0, "00 01 02 03 04 05 06 07 08 09 0a 0b", false, {}},
      {"a single byte with more after it", 4, "e zz", false, {}},
      {"white space after the values", 5, "e \t", true, {{0xC119, 0x0E}}},
      {"a single byte", 5, "e", true, {{0xC119, 0x0E}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Accepted cases write into the image, so each case rebuilds the tables first.
    LoopTables().BuildInto(*ws);
    // An earlier snapshot shows that a refused apply leaves the undo label as it was.
    TakeUndoSnapshot(*ws, "earlier");
    auto before = ws->rom.cpuSpace;
    LoopFieldTexts fields = FormatLoopFields(ws->rom);
    fields[c.field] = c.text;
    EXPECT_EQ(FindBadLoopField(fields), c.accepted ? -1 : int32_t(c.field));
    EXPECT_EQ(ApplyLoopFields(*ws, fields), c.accepted);
    EXPECT_EQ(ws->rom.modified, c.accepted);
    EXPECT_EQ(UndoLabel(*ws), c.accepted ? "ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)" : "earlier");
    if (c.accepted) {
      // The undo copy holds the image as it was before the apply.
      EXPECT_EQ(ws->undo.cpuSpace, before);
    }
    // A long value keeps only its low byte: "1ff" as entry 0 of field 2 writes 0xFF at 0xC081.
    for (auto [address, value] : c.changes) before[address] = value;
    EXPECT_EQ(ws->rom.cpuSpace, before);
  }
}

// Applying the formatted texts unchanged writes the same bytes, yet still marks the image modified
// and adds an undo step.
TEST_F(CastleLoopsTest, ConfirmingUnchangedFieldsStillCountsAsAnEdit) {
  TakeUndoSnapshot(*ws, "earlier");
  auto before = ws->rom.cpuSpace;
  ASSERT_TRUE(ApplyLoopFields(*ws, FormatLoopFields(ws->rom)));
  EXPECT_EQ(ws->rom.cpuSpace, before);
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(UndoLabel(*ws), "ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)");
}

}  // namespace
}  // namespace bw

// The object list's rows and the in-place fill that rewrites only rows whose bytes changed.

#include <gtest/gtest.h>

#include <memory>

#include "RomFixture.h"
#include "ViewRoomFixture.h"
#include "app/core/ObjectListRows.h"
#include "rom/KeyEdit.h"
#include "rom/ObjectDescriptions.h"

namespace bw {
namespace {

using test::BuildViewRoom;
using test::Bytes;
using test::VIEW_ROOM;

std::vector<std::string> Binaries(const std::vector<ObjectListRow>& rows) {
  std::vector<std::string> texts;
  for (const ObjectListRow& row : rows) texts.push_back(row.binary);
  return texts;
}

TEST(ObjectListRows, TerrainAndEnemyRowsWithTwoAndThreeByteRecords) {
  auto ws = BuildViewRoom({0x00, 0x01, 0x35, 0x0A, 0x1B, 0x80}, {0x58, 0x06, 0x2E, 0x25, 0x03, 0x05, 0x81});
  std::vector<ObjectListRow> rows = ObjectListRows(*ws);
  ASSERT_EQ(rows.size(), 2u);
  const uint8_t star[2] = {0x35, 0x0A};
  EXPECT_EQ(rows[0].binary, "35 0a");
  EXPECT_EQ(rows[0].page, "0");
  EXPECT_EQ(rows[0].position, "(3,5)");
  EXPECT_EQ(rows[0].kind, DescribeMapCommand(star));
  EXPECT_EQ(rows[1].binary, "1b 80");
  EXPECT_EQ(rows[1].page, "1");
  EXPECT_EQ(rows[1].position, "(1,11)");

  ws->editor.editMode = EDIT_ENEMIES;
  rows = ObjectListRows(*ws);
  ASSERT_EQ(rows.size(), 3u);
  const uint8_t transfer[3] = {0x2E, 0x25, 0x03};
  EXPECT_EQ(rows[0].binary, "58 06");
  EXPECT_EQ(rows[0].position, "(5,7)");  // where the view shows it: one row higher
  EXPECT_EQ(rows[1].binary, "2e 25 03");
  EXPECT_EQ(rows[1].position, "(2,14)");
  EXPECT_EQ(rows[1].kind, DescribeBadguysCommand(transfer));
  EXPECT_EQ(rows[2].binary, "05 81");
  EXPECT_EQ(rows[2].page, "1");
}

TEST(ObjectListRows, TheFirstColumnIsReadBackAsBytes) {
  const uint8_t two[3] = {0x35, 0x0A, 0x00};
  const uint8_t three[3] = {0x2E, 0x25, 0x03};
  struct Case {
    const char* text;
    const uint8_t* record;
    uint32_t length;
    ListKind kind;
    bool matches;
  };
  const Case cases[] = {
      {"35 0a", two, 2, TERRAIN_LIST, true},     {"35 0A", two, 2, TERRAIN_LIST, true},
      {"35 0b", two, 2, TERRAIN_LIST, false},    {"35", two, 2, TERRAIN_LIST, false},
      {"", two, 2, TERRAIN_LIST, false},         {"2e 25 03", three, 3, ENEMY_LIST, true},
      {"2e 25", three, 3, ENEMY_LIST, false},  // an enemy row holds as many bytes as its record
      {"35 0a 00", two, 2, ENEMY_LIST, false},   {"35 0a", two, 2, ENEMY_LIST, true},
      {"2e 25 04", three, 3, ENEMY_LIST, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BinaryTextMatches(c.text, c.record, c.length, c.kind), c.matches) << c.text;
}

TEST(ObjectListRows, AnInPlaceFillRewritesOnlyTheRowsWhoseBytesChanged) {
  // Page 0 holds three objects in column order; moving the first one right twice passes the
  // second, so the page re-sort exchanges their records.
  auto ws = BuildViewRoom({0x00, 0x01, 0x15, 0x0A, 0x25, 0x01, 0x85, 0x02, 0x17, 0x80});
  std::vector<std::string> texts = Binaries(ObjectListRows(*ws));
  std::vector<std::pair<int32_t, ObjectListRow>> rewrites;
  ASSERT_TRUE(PlanInPlaceFill(*ws, texts, rewrites));
  EXPECT_TRUE(rewrites.empty());

  ws->editor.selected = 0;
  ASSERT_TRUE(KeyEdit(*ws, KEY_MOVE_RIGHT));
  ASSERT_TRUE(PlanInPlaceFill(*ws, texts, rewrites));
  ASSERT_EQ(rewrites.size(), 1u);
  EXPECT_EQ(rewrites[0].first, 0);
  EXPECT_EQ(rewrites[0].second.binary, "25 0a");
  texts[0] = rewrites[0].second.binary;

  ASSERT_TRUE(KeyEdit(*ws, KEY_MOVE_RIGHT));  // now behind the object it passed
  ASSERT_TRUE(PlanInPlaceFill(*ws, texts, rewrites));
  ASSERT_EQ(rewrites.size(), 2u);
  EXPECT_EQ(rewrites[0].first, 0);
  EXPECT_EQ(rewrites[0].second.binary, "25 01");
  EXPECT_EQ(rewrites[1].first, 1);
  EXPECT_EQ(rewrites[1].second.binary, "35 0a");

  // A list holding another number of rows than there are objects asks for a full fill.
  texts.pop_back();
  EXPECT_FALSE(PlanInPlaceFill(*ws, texts, rewrites));
}

}  // namespace
}  // namespace bw

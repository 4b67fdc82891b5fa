// The texts that name objects, and the type catalogues behind them.
#include <gtest/gtest.h>

#include "rom/EnemyCatalogue.h"
#include "rom/ObjectDescriptions.h"
#include "rom/TerrainCatalogue.h"
#include "rom/TerrainHeader.h"

namespace bw {
namespace {

// Up to three record bytes: terrain and ordinary enemy records use two, room transfers three.
struct Case {
  uint8_t bytes[3];
  const char* text;
};

// Byte 1 means different things by row. In row 13 (0x0D), a value with bit 6 clear is a page skip
// whose page is the low six bits, so 0xBF gives 63. 0x42 and 0x4F name objects, and 0x65 matches
// no type. Lengths are shown as one more than the low nibble: 0x13 gives 4 and 0x6F gives 16.
TEST(ObjectDescriptionsTest, TerrainTexts) {
  const Case cases[] = {
      {{0x00, 0x00}, "?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"},
      {{0x3B, 0x8B}, "ｼﾞｬﾝﾌﾟ台"},
      {{0x07, 0x13}, "長さ4のｱｽﾚﾁｯｸ台(砲台)"},
      {{0x07, 0x6F}, "長さ16の縦にならんだ壊せないﾌﾞﾛｯｸ"},
      {{0x07, 0x73}, "長さ4の入れない土管"},
      {{0x07, 0x7B}, "長さ4の入れる土管"},
      {{0x3C, 0x23}, "長さ4の吊り橋(縦位置7)"},
      {{0x0C, 0x5F}, "長さ16の海（縦位置10)"},
      {{0x0D, 0x42}, "ﾊﾝﾏｰ"},
      {{0x0D, 0x4F}, "*暴走"},
      {{0x0D, 0x05}, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ:05"},
      {{0x0D, 0xBF}, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ:63"},
      {{0x0D, 0x65}, "不明なｵﾌﾞｼﾞｪｸﾄ"},
      {{0x0E, 0x23}, "景色:山 ﾌﾞﾛｯｸ:地面と天井(3)にﾌﾞﾛｯｸ"},
      {{0x0E, 0x3F}, "景色:柵のある庭 ﾌﾞﾛｯｸ:すべてﾌﾞﾛｯｸ"},
      {{0x0E, 0x44}, "背景:夜"},
      {{0x0E, 0x7F}, "背景:青い背景色を黒に、緑色の背景色を白に、茶色を白に変更"},
      {{0x0F, 0x05}, "縦位置0、長さ13のリフトの縦ロープ"},
      {{0x0F, 0x13}, "長さ4の天秤ﾘﾌﾄの縦ﾛｰﾌﾟ"},
      {{0x0F, 0x2A}, "長さ2の城"},
      {{0x0F, 0x20}, "長さ12の城"},
      {{0x0F, 0x2C}, "*暴走"},
      {{0x0F, 0x32}, "幅3・高さ3の階段"},
      {{0x0F, 0x3B}, "幅9・高さ8の階段"},
      {{0x0F, 0x3D}, "*幅9・高さ8の階段"},
      {{0x0F, 0x41}, "長さ2の長い逆L字土管"},
      {{0x0F, 0xD0}, "長さ1の縦に並んだ丸ｷｬﾗ"},
      {{0x0F, 0x60}, "*無し"},
      {{0x0F, 0xF7}, "*無し"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeMapCommand(c.bytes), c.text) << std::hex << int(c.bytes[0]) << " " << int(c.bytes[1]);
  }
}

// What each type does in this game, as the catalogues, the object list and the tool name it.
TEST(ObjectDescriptionsTest, CataloguesNameWhatTheGameDoes) {
  // Each name is checked twice: through the row's catalogue with MatchTerrainType, and through
  // DescribeMapCommand on the record {row, byte1}. Row 15 is left out of the second check because
  // its descriptions put the length in front of the name, as 0x0F 0xD0 shows in TerrainTexts.
  struct TerrainName {
    uint8_t row, byte1;
    const char* name;
  };
  const TerrainName terrain[] = {
      {0, 0x00, "?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"},
      {1, 0x01, "?ﾌﾞﾛｯｸ(ｺｲﾝ1枚)"},
      {2, 0x02, "隠れﾌﾞﾛｯｸ(ｺｲﾝ1枚)"},
      {3, 0x03, "隠れﾌﾞﾛｯｸ(1UPｷﾉｺ)"},
      {4, 0x04, "ﾚﾝｶﾞﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"},
      {5, 0x05, "ﾚﾝｶﾞﾌﾞﾛｯｸ(豆の木)"},
      {6, 0x06, "ﾚﾝｶﾞﾌﾞﾛｯｸ(ｽﾀｰ)"},
      {7, 0x07, "ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)"},
      {8, 0x08, "ﾚﾝｶﾞﾌﾞﾛｯｸ(1UPｷﾉｺ)"},
      {9, 0x09, "横から入る土管"},
      {10, 0x0A, "使用済みﾌﾞﾛｯｸ"},
      {11, 0x8B, "ｼﾞｬﾝﾌﾟ台"},  // bit 7 is the new-page flag
      {0, 0x0C, "*逆L字型土管"},
      {0, 0x0D, "*ﾎﾟｰﾙ"},
      {0, 0x0E, "*ﾊﾝﾏｰ"},
      {11, 0x0F, "*斜めのﾛｰﾌﾟ"},
      {13, 0x40, "逆L字型土管"},
      {13, 0x4B, "ﾙｰﾌﾟｺﾏﾝﾄﾞ"},
      {13, 0x4C, "*暴走"},
      {13, 0x4D, "*暴走"},
      {13, 0x4E, "*暴走"},
      {13, 0xCF, "*暴走"},
      {15, 0x50, "縦に並んだ丸ｷｬﾗ"},
      {15, 0x60, "*無し"},
      {15, 0x7F, "*無し"},
  };
  for (const TerrainName& t : terrain) {
    auto list = TerrainCatalogueFor(t.row);
    int32_t index = MatchTerrainType(list, t.byte1);
    ASSERT_GE(index, 0) << int(t.row) << " " << std::hex << int(t.byte1);
    EXPECT_STREQ(list[size_t(index)].name, t.name) << int(t.row) << " " << std::hex << int(t.byte1);
    const uint8_t record[2] = {t.row, t.byte1};
    if (t.row != 15) {
      EXPECT_EQ(DescribeMapCommand(record), t.name) << int(t.row) << " " << std::hex << int(t.byte1);
    }
  }
  // Only the springboard explains itself among the single blocks.
  for (const TerrainTypeEntry& entry : TerrainCatalogueFor(0).first(16)) {
    EXPECT_EQ(entry.explanation[0] != 0, std::string(entry.name) == "ｼﾞｬﾝﾌﾟ台") << entry.name;
  }

  struct EnemyName {
    uint8_t type;
    const char* name;
  };
  const EnemyName enemies[] = {
      {0x12, "ﾄｹﾞｿﾞｰ(停止)"}, {0x13, "*無し"}, {0x14, "赤いﾌﾟｸﾌﾟｸ(空飛、連続)"},
      {0x2E, "*生きているｷﾉｺ"}, {0x2F, "*豆の木"}, {0x32, "にせｼﾞｬﾝﾌﾟ台"},
  };
  // The same type byte is looked up in the enemy catalogue and described from a record with
  // position byte 0x25; both must give the same name.
  for (const EnemyName& e : enemies) {
    EXPECT_STREQ(EnemyTypeOf(e.type).name, e.name) << std::hex << int(e.type);
    const uint8_t record[2] = {0x25, e.type};
    EXPECT_EQ(DescribeBadguysCommand(record), e.name) << std::hex << int(e.type);
  }
}

// A transfer's third byte holds the world less one in bits 7-5 and the page in bits 4-0, so 0x44
// gives w=3, p=4 and 0xFF gives w=8, p=31. Only the low seven bits of the second byte are the
// room, so 0xE0 is shown as 60H. Page skips show the low six bits of their page byte, so 0xFF
// gives 63.
TEST(ObjectDescriptionsTest, EnemyTexts) {
  const Case cases[] = {
      {{0x6E, 0x2A, 0x44}, "ﾙｰﾑ間移動の命令[2aH(地上),w=3,p=4]"},
      {{0x6E, 0xE0, 0xFF}, "ﾙｰﾑ間移動の命令[60H(城),w=8,p=31]"},
      {{0x25, 0x46}, "ｸﾘﾎﾞｰ（5-3以降出現）"},
      {{0x25, 0x06}, "ｸﾘﾎﾞｰ"},
      {{0x25, 0x9F}, "ﾛﾝｸﾞﾌｧｲｱｰﾊﾞｰ（右回転)"},
      {{0x25, 0x3F}, "*無し"},
      {{0x8F, 0x07}, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : 07"},
      {{0x8F, 0xFF}, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : 63"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeBadguysCommand(c.bytes), c.text) << std::hex << int(c.bytes[0]) << " " << int(c.bytes[1]);
  }
}

// Checks the catalogue size for each row, then every byte-1 value in each row: all match a type
// except the row-13 values named below.
TEST(ObjectDescriptionsTest, CatalogueMatching) {
  struct List {
    uint32_t row;
    size_t entries;
  };
  for (List list : {List{0, 24}, {11, 24}, {12, 8}, {13, 17}, {14, 2}, {15, 9}}) {
    std::span<const TerrainTypeEntry> entries = TerrainCatalogueFor(list.row);
    EXPECT_EQ(entries.size(), list.entries) << list.row;
    for (int b1 = 0; b1 < 256; ++b1) {
      int32_t match = MatchTerrainType(entries, uint8_t(b1));
      // Only row 13 has values without a type: bit 6 set and bits 5-4 not 00.
      bool typeless = list.row == 13 && (b1 & 0x40) && (b1 & 0x30);
      EXPECT_EQ(match < 0, typeless) << list.row << " " << b1;
    }
  }
  struct Match {
    uint32_t row;
    uint8_t b1;
    int32_t entry;
    int32_t length;
  };
  const Match matches[] = {
      {0, 0x8F, 15, 0}, {0, 0x13, 16, 4},  {0, 0x75, 22, 6}, {0, 0x7D, 23, 6}, {12, 0x5F, 5, 16},
      {13, 0x85, 0, 5}, {13, 0x4C, 13, 0}, {14, 0xC0, 1, 0}, {15, 0x05, 0, 5}, {15, 0x3C, 4, 4},
  };
  for (const Match& m : matches) {
    std::span<const TerrainTypeEntry> entries = TerrainCatalogueFor(m.row);
    ASSERT_EQ(MatchTerrainType(entries, m.b1), m.entry) << m.row << " " << int(m.b1);
    const TerrainTypeEntry& entry = entries[size_t(m.entry)];
    // An entry without a length counts as 0, like the single block 0x8F in row 0. Otherwise the
    // length is read from the byte, so 0x13 gives 4.
    EXPECT_EQ(entry.hasLength ? TerrainTypeLength(entry, m.b1) : 0, m.length) << entry.name;
  }
  EXPECT_STREQ(TerrainCatalogueFor(15)[6].explanation, "ﾂﾀのようにつかまって上下移動が可能。縦位置2固定");
  EXPECT_STREQ(TerrainCatalogueFor(12)[1].explanation, "縦位置0固定");
  EXPECT_STREQ(TerrainCatalogueFor(13)[6].name, "画面ｽｸﾛｰﾙをとめる(ﾜｰﾌﾟｿﾞ-ﾝ)");
  EXPECT_STREQ(ENEMY_TYPES[53].name, "ｷﾉﾋﾟｵ(ﾋﾟｰﾁ姫)");
  // Bits 7-6 of the type byte are ignored: 0xC0 | 20 names type 20, the same as 0x14 in
  // CataloguesNameWhatTheGameDoes.
  EXPECT_STREQ(EnemyTypeOf(0xC0 | 20).name, "赤いﾌﾟｸﾌﾟｸ(空飛、連続)");
}

// Each Header accessor gives an index into its label table, so each field is checked through the
// text it selects.
TEST(ObjectDescriptionsTest, HeaderFields) {
  MapCommandHeader header = {0xB6, 0x6D};  // 10 110 110, 01 10 1101
  EXPECT_STREQ(texts::TIME_LIMIT_LABELS[HeaderTimeLimit(header)], "300");
  EXPECT_STREQ(texts::START_POSITION_LABELS[HeaderStartPosition(header)], "高さ10、横位置1.5(自動歩行)");
  EXPECT_STREQ(texts::BACKGROUND_LABELS[HeaderBackground(header)], "青い背景色を黒に、緑色の背景色を白に変更");
  EXPECT_STREQ(texts::PLATFORM_STYLE_LABELS[HeaderPlatformStyle(header)], "橙色のｱｽﾚﾁｯｸ面");
  EXPECT_STREQ(texts::SCENERY_LABELS[HeaderScenery(header)], "山");
  EXPECT_STREQ(texts::BASE_BLOCK_LABELS[HeaderBaseBlocks(header)], "地面と天井とその間(5)にﾌﾞﾛｯｸ");
  EXPECT_STREQ(texts::START_POSITION_LABELS[3], "高さ4 、横位置1.5");
}

}  // namespace
}  // namespace bw

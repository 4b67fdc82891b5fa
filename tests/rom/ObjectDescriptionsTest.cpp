// The texts that name objects, and the type catalogues behind them.
#include <gtest/gtest.h>

#include "rom/EnemyCatalogue.h"
#include "rom/ObjectDescriptions.h"
#include "rom/TerrainCatalogue.h"
#include "rom/TerrainHeader.h"

namespace bw {
namespace {

struct Case {
  uint8_t bytes[3];
  const char* text;
};

TEST(ObjectDescriptionsTest, TerrainTexts) {
  const Case cases[] = {
      {{0x00, 0x00}, "?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"},
      {{0x3B, 0x8F}, "ｼﾞｬﾝﾌﾟ台"},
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
    EXPECT_EQ(entry.hasLength ? TerrainTypeLength(entry, m.b1) : 0, m.length) << entry.name;
  }
  EXPECT_STREQ(TerrainCatalogueFor(15)[7].explanation, "長さ0～7だと高さ1　8～だと高さ5");
  EXPECT_STREQ(TerrainCatalogueFor(12)[1].explanation, "縦位置0固定");
  EXPECT_STREQ(TerrainCatalogueFor(13)[6].name, "画面ｽｸﾛｰﾙをとめる(ﾜｰﾌﾟｿﾞ-ﾝ)");
  EXPECT_STREQ(ENEMY_TYPES[53].name, "ｷﾉﾋﾟｵ(ﾋﾟｰﾁ姫)");
  EXPECT_STREQ(EnemyTypeOf(0xC0 | 20).name, "赤いﾌﾟｸﾌﾟｸ(空飛、連続)");
}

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

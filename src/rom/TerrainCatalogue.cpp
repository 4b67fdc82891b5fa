#include "rom/TerrainCatalogue.h"

#include "rom/Translate.h"

namespace bw {

namespace {

// Columns: name, matchMask, baseValue, hasLength, lengthMask, lengthOffset, explanation.

// Rows 0-11: single blocks by sub-kind, rows of blocks by kind, pipes.
constexpr TerrainTypeEntry ROWS_0_11[] = {
    {QT_TRANSLATE_NOOP("bw", "?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"), 0x7F, 0x00, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "?ﾌﾞﾛｯｸ(ｺｲﾝ1枚)"), 0x7F, 0x01, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "隠れﾌﾞﾛｯｸ(ｺｲﾝ1枚)"), 0x7F, 0x02, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "隠れﾌﾞﾛｯｸ(1UPｷﾉｺ)"), 0x7F, 0x03, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾚﾝｶﾞﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)"), 0x7F, 0x04, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾚﾝｶﾞﾌﾞﾛｯｸ(豆の木)"), 0x7F, 0x05, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾚﾝｶﾞﾌﾞﾛｯｸ(ｽﾀｰ)"), 0x7F, 0x06, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)"), 0x7F, 0x07, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾚﾝｶﾞﾌﾞﾛｯｸ(1UPｷﾉｺ)"), 0x7F, 0x08, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "横から入る土管"), 0x7F, 0x09, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "使用済みﾌﾞﾛｯｸ"), 0x7F, 0x0A, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ｼﾞｬﾝﾌﾟ台"), 0x7F, 0x0B, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "ｷｬﾗｸﾀの１つ。ｷｬﾗｸﾀｵｰﾊﾞｰで表示されなくなると、ﾏﾘｵが挟まって出れなくなるので注意。")},
    // 12-15 run the code of the row-13 objects 0x40-0x43; the game never uses them.
    {QT_TRANSLATE_NOOP("bw", "*逆L字型土管"), 0x7F, 0x0C, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*ﾎﾟｰﾙ"), 0x7F, 0x0D, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*ﾊﾝﾏｰ"), 0x7F, 0x0E, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*斜めのﾛｰﾌﾟ"), 0x7F, 0x0F, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ｱｽﾚﾁｯｸ台(砲台)"), 0x70, 0x10, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "横にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)"), 0x70, 0x20, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "横にならんだ壊せないﾌﾞﾛｯｸ"), 0x70, 0x30, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "横にならんだｺｲﾝ列"), 0x70, 0x40, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "縦にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)"), 0x70, 0x50, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "縦にならんだ壊せないﾌﾞﾛｯｸ"), 0x70, 0x60, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "入れない土管"), 0x78, 0x70, true, 0x07, -1,
     QT_TRANSLATE_NOOP("bw", "長さを1にしても必ず2になる。")},
    {QT_TRANSLATE_NOOP("bw", "入れる土管"), 0x78, 0x78, true, 0x07, -1,
     QT_TRANSLATE_NOOP("bw", "長さを1にしても必ず2になる。")},
};

// Row 12: rows of length (byte 1 bits 3-0) + 1, by kind.
constexpr TerrainTypeEntry ROW_12[] = {
    {QT_TRANSLATE_NOOP("bw", "穴"), 0x70, 0x00, true, 0x0F, -1,
     QT_TRANSLATE_NOOP("bw", "縦位置8から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。")},
    {QT_TRANSLATE_NOOP("bw", "天秤ﾘﾌﾄの横ﾛｰﾌﾟ"), 0x70, 0x10, true, 0x0F, -1, QT_TRANSLATE_NOOP("bw", "縦位置0固定")},
    {QT_TRANSLATE_NOOP("bw", "吊り橋(縦位置7)"), 0x70, 0x20, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "吊り橋(縦位置8)"), 0x70, 0x30, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "吊り橋(縦位置10)"), 0x70, 0x40, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "海（縦位置10)"), 0x70, 0x50, true, 0x0F, -1,
     QT_TRANSLATE_NOOP("bw", "縦位置10から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。")},
    {QT_TRANSLATE_NOOP("bw", "横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置3)"), 0x70, 0x60, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置7)"), 0x70, 0x70, true, 0x0F, -1, ""},
};

// Row 13: the page-skip command (bit 6 clear), then the special objects 0x40-0x4F.
constexpr TerrainTypeEntry ROW_13[] = {
    {QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ"), 0x40, 0x00, true, 0x3F, 0,
     QT_TRANSLATE_NOOP("bw", "指定ﾍﾟｰｼﾞまでﾏｯﾌﾟを送る。")},
    {QT_TRANSLATE_NOOP("bw", "逆L字型土管"), 0x7F, 0x40, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ﾎﾟｰﾙ"), 0x7F, 0x41, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "やたらと使用しない事。1ﾙｰﾑに2回以上使用すると暴走しやすくなるので注意。")},
    {QT_TRANSLATE_NOOP("bw", "ﾊﾝﾏｰ"), 0x7F, 0x42, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "縦位置6固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。")},
    {QT_TRANSLATE_NOOP("bw", "斜めのﾛｰﾌﾟ"), 0x7F, 0x43, false, 0x00, 0, QT_TRANSLATE_NOOP("bw", "縦位置7固定")},
    {QT_TRANSLATE_NOOP("bw", "ｸｯﾊﾟの橋"), 0x7F, 0x44, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "縦位置8、長さ13固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。")},
    {QT_TRANSLATE_NOOP("bw", "画面ｽｸﾛｰﾙをとめる(ﾜｰﾌﾟｿﾞ-ﾝ)"), 0x7F, 0x45, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "画面ｽｸﾛｰﾙをとめる"), 0x7F, 0x46, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "画面ｽｸﾛｰﾙをとめる"), 0x7F, 0x47, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "赤いﾌﾟｸﾌﾟｸ(空飛び)"), 0x7F, 0x48, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "ｷﾗｰ(ﾌﾟｸﾌﾟｸ)連続"), 0x7F, 0x49, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "連続出現ｷｬﾗを出なくする"), 0x7F, 0x4A, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "連続出現ｷｬﾗを出した後、暴走を防ぐためにﾎﾟｰﾙを出す前に指定。")},
    {QT_TRANSLATE_NOOP("bw", "ﾙｰﾌﾟｺﾏﾝﾄﾞ"), 0x7F, 0x4B, false, 0x00, 0,
     QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞとｾｯﾄでﾙｰﾌﾟを形成する。")},
    // The game's object table ends before 0x4C: these run other objects' code or data.
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0x7F, 0x4C, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0x7F, 0x4D, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0x7F, 0x4E, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0x7F, 0x4F, false, 0x00, 0, ""},
};

// Row 14: a change of scenery and base blocks, or of the background.
constexpr TerrainTypeEntry ROW_14[] = {
    {QT_TRANSLATE_NOOP("bw", "基本ﾌﾞﾛｯｸと景色の変更"), 0x40, 0x00, false, 0x00, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "背景の変更"), 0x40, 0x40, false, 0x00, 0, ""},
};

// Row 15: large objects.
constexpr TerrainTypeEntry ROW_15[] = {
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄの縦ﾛｰﾌﾟ"), 0x70, 0x00, true, 0x0F, 0,
     QT_TRANSLATE_NOOP("bw", "縦位置0、長さ13固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。")},
    {QT_TRANSLATE_NOOP("bw", "天秤ﾘﾌﾄの縦ﾛｰﾌﾟ"), 0x70, 0x10, true, 0x0F, -1,
     QT_TRANSLATE_NOOP("bw", "縦位置1固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。")},
    {QT_TRANSLATE_NOOP("bw", "城"), 0x70, 0x20, true, 0x0F, 0,
     QT_TRANSLATE_NOOP("bw", "やたらと使用しないこと。多く使用すると暴走しやすくなる。")},
    {QT_TRANSLATE_NOOP("bw", "幅n,高さnの階段"), 0x78, 0x30, true, 0x07, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "幅9、高さ8の階段"), 0x78, 0x38, true, 0x07, 0,
     QT_TRANSLATE_NOOP("bw", "長さを0以外に設定すると、後のｴﾘｱの表示がおかしくなります。")},
    {QT_TRANSLATE_NOOP("bw", "長い逆L字土管"), 0x70, 0x40, true, 0x0F, -1, ""},
    {QT_TRANSLATE_NOOP("bw", "縦に並んだ丸ｷｬﾗ"), 0x70, 0x50, true, 0x0F, -1,
     QT_TRANSLATE_NOOP("bw", "ﾂﾀのようにつかまって上下移動が可能。縦位置2固定")},
    // The game's object table ends before 0x60: these run other objects' code or data.
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0x70, 0x60, true, 0x0F, 0, ""},
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0x70, 0x70, true, 0x0F, 0, ""},
};

}  // namespace

std::span<const TerrainTypeEntry> TerrainCatalogueFor(uint32_t row) {
  switch (row & 0x0F) {
    case 12:
      return ROW_12;
    case 13:
      return ROW_13;
    case 14:
      return ROW_14;
    case 15:
      return ROW_15;
    default:
      return ROWS_0_11;
  }
}

int32_t MatchTerrainType(std::span<const TerrainTypeEntry> list, uint8_t byte1) {
  for (size_t i = 0; i < list.size(); ++i) {
    if ((byte1 & list[i].matchMask) == list[i].baseValue) return int32_t(i);
  }
  return -1;
}

}  // namespace bw

#include "rom/TerrainCatalogue.h"

namespace bw {

namespace {

// Columns: name, matchMask, baseValue, hasLength, lengthMask, lengthOffset, explanation.

// Rows 0-11: single blocks by sub-kind, rows of blocks by kind, pipes.
constexpr TerrainTypeEntry ROWS_0_11[] = {
    {"?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)", 0x7F, 0x00, false, 0x00, 0, ""},
    {"?ﾌﾞﾛｯｸ(ｺｲﾝ1枚)", 0x7F, 0x01, false, 0x00, 0, ""},
    {"隠れﾌﾞﾛｯｸ(ｺｲﾝ1枚)", 0x7F, 0x02, false, 0x00, 0, ""},
    {"隠れﾌﾞﾛｯｸ(1UPｷﾉｺ)", 0x7F, 0x03, false, 0x00, 0, ""},
    {"ﾚﾝｶﾞﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)", 0x7F, 0x04, false, 0x00, 0, ""},
    {"ﾚﾝｶﾞﾌﾞﾛｯｸ(豆の木)", 0x7F, 0x05, false, 0x00, 0, ""},
    {"ﾚﾝｶﾞﾌﾞﾛｯｸ(ｽﾀｰ)", 0x7F, 0x06, false, 0x00, 0, ""},
    {"ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)", 0x7F, 0x07, false, 0x00, 0, ""},
    {"ﾚﾝｶﾞﾌﾞﾛｯｸ(1UPｷﾉｺ)", 0x7F, 0x08, false, 0x00, 0, ""},
    {"横から入る土管", 0x7F, 0x09, false, 0x00, 0, ""},
    {"使用済みﾌﾞﾛｯｸ", 0x7F, 0x0A, false, 0x00, 0, ""},
    {"ｼﾞｬﾝﾌﾟ台", 0x7F, 0x0B, false, 0x00, 0,
     "ｷｬﾗｸﾀの１つ。ｷｬﾗｸﾀｵｰﾊﾞｰで表示されなくなると、ﾏﾘｵが挟まって出れなくなるので注意。"},
    // 12-15 run the code of the row-13 objects 0x40-0x43; the game never uses them.
    {"*逆L字型土管", 0x7F, 0x0C, false, 0x00, 0, ""},
    {"*ﾎﾟｰﾙ", 0x7F, 0x0D, false, 0x00, 0, ""},
    {"*ﾊﾝﾏｰ", 0x7F, 0x0E, false, 0x00, 0, ""},
    {"*斜めのﾛｰﾌﾟ", 0x7F, 0x0F, false, 0x00, 0, ""},
    {"ｱｽﾚﾁｯｸ台(砲台)", 0x70, 0x10, true, 0x0F, -1, ""},
    {"横にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)", 0x70, 0x20, true, 0x0F, -1, ""},
    {"横にならんだ壊せないﾌﾞﾛｯｸ", 0x70, 0x30, true, 0x0F, -1, ""},
    {"横にならんだｺｲﾝ列", 0x70, 0x40, true, 0x0F, -1, ""},
    {"縦にならんだﾚﾝｶﾞﾌﾞﾛｯｸ(海草)", 0x70, 0x50, true, 0x0F, -1, ""},
    {"縦にならんだ壊せないﾌﾞﾛｯｸ", 0x70, 0x60, true, 0x0F, -1, ""},
    {"入れない土管", 0x78, 0x70, true, 0x07, -1, "長さを1にしても必ず2になる。"},
    {"入れる土管", 0x78, 0x78, true, 0x07, -1, "長さを1にしても必ず2になる。"},
};

// Row 12: rows of length (byte 1 bits 3-0) + 1, by kind.
constexpr TerrainTypeEntry ROW_12[] = {
    {"穴", 0x70, 0x00, true, 0x0F, -1, "縦位置8から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。"},
    {"天秤ﾘﾌﾄの横ﾛｰﾌﾟ", 0x70, 0x10, true, 0x0F, -1, "縦位置0固定"},
    {"吊り橋(縦位置7)", 0x70, 0x20, true, 0x0F, -1, ""},
    {"吊り橋(縦位置8)", 0x70, 0x30, true, 0x0F, -1, ""},
    {"吊り橋(縦位置10)", 0x70, 0x40, true, 0x0F, -1, ""},
    {"海（縦位置10)", 0x70, 0x50, true, 0x0F, -1, "縦位置10から12の先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。"},
    {"横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置3)", 0x70, 0x60, true, 0x0F, -1, ""},
    {"横に並んだ?ﾌﾞﾛｯｸ(ｺｲﾝ、縦位置7)", 0x70, 0x70, true, 0x0F, -1, ""},
};

// Row 13: the page-skip command (bit 6 clear), then the special objects 0x40-0x4F.
constexpr TerrainTypeEntry ROW_13[] = {
    {"ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ", 0x40, 0x00, true, 0x3F, 0, "指定ﾍﾟｰｼﾞまでﾏｯﾌﾟを送る。"},
    {"逆L字型土管", 0x7F, 0x40, false, 0x00, 0, ""},
    {"ﾎﾟｰﾙ", 0x7F, 0x41, false, 0x00, 0, "やたらと使用しない事。1ﾙｰﾑに2回以上使用すると暴走しやすくなるので注意。"},
    {"ﾊﾝﾏｰ", 0x7F, 0x42, false, 0x00, 0, "縦位置6固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。"},
    {"斜めのﾛｰﾌﾟ", 0x7F, 0x43, false, 0x00, 0, "縦位置7固定"},
    {"ｸｯﾊﾟの橋", 0x7F, 0x44, false, 0x00, 0, "縦位置8、長さ13固定、偶数ﾍﾟｰｼﾞに設置しないと橋が落ちない。"},
    {"画面ｽｸﾛｰﾙをとめる(ﾜｰﾌﾟｿﾞ-ﾝ)", 0x7F, 0x45, false, 0x00, 0, ""},
    {"画面ｽｸﾛｰﾙをとめる", 0x7F, 0x46, false, 0x00, 0, ""},
    {"画面ｽｸﾛｰﾙをとめる", 0x7F, 0x47, false, 0x00, 0, ""},
    {"赤いﾌﾟｸﾌﾟｸ(空飛び)", 0x7F, 0x48, false, 0x00, 0, ""},
    {"ｷﾗｰ(ﾌﾟｸﾌﾟｸ)連続", 0x7F, 0x49, false, 0x00, 0, ""},
    {"連続出現ｷｬﾗを出なくする", 0x7F, 0x4A, false, 0x00, 0,
     "連続出現ｷｬﾗを出した後、暴走を防ぐためにﾎﾟｰﾙを出す前に指定。"},
    {"ﾙｰﾌﾟｺﾏﾝﾄﾞ", 0x7F, 0x4B, false, 0x00, 0, "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞとｾｯﾄでﾙｰﾌﾟを形成する。"},
    // The game's object table ends before 0x4C: these run other objects' code or data.
    {"*暴走", 0x7F, 0x4C, false, 0x00, 0, ""},
    {"*暴走", 0x7F, 0x4D, false, 0x00, 0, ""},
    {"*暴走", 0x7F, 0x4E, false, 0x00, 0, ""},
    {"*暴走", 0x7F, 0x4F, false, 0x00, 0, ""},
};

// Row 14: a change of scenery and base blocks, or of the background.
constexpr TerrainTypeEntry ROW_14[] = {
    {"基本ﾌﾞﾛｯｸと景色の変更", 0x40, 0x00, false, 0x00, 0, ""},
    {"背景の変更", 0x40, 0x40, false, 0x00, 0, ""},
};

// Row 15: large objects.
constexpr TerrainTypeEntry ROW_15[] = {
    {"ﾘﾌﾄの縦ﾛｰﾌﾟ", 0x70, 0x00, true, 0x0F, 0,
     "縦位置0、長さ13固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。"},
    {"天秤ﾘﾌﾄの縦ﾛｰﾌﾟ", 0x70, 0x10, true, 0x0F, -1,
     "縦位置1固定。指定横位置において、先指定したすべてのﾏｯﾌﾟｷｬﾗを消す。"},
    {"城", 0x70, 0x20, true, 0x0F, 0, "やたらと使用しないこと。多く使用すると暴走しやすくなる。"},
    {"幅n,高さnの階段", 0x78, 0x30, true, 0x07, -1, ""},
    {"幅9、高さ8の階段", 0x78, 0x38, true, 0x07, 0, "長さを0以外に設定すると、後のｴﾘｱの表示がおかしくなります。"},
    {"長い逆L字土管", 0x70, 0x40, true, 0x0F, -1, ""},
    {"縦に並んだ丸ｷｬﾗ", 0x70, 0x50, true, 0x0F, -1, "ﾂﾀのようにつかまって上下移動が可能。縦位置2固定"},
    // The game's object table ends before 0x60: these run other objects' code or data.
    {"*無し", 0x70, 0x60, true, 0x0F, 0, ""},
    {"*無し", 0x70, 0x70, true, 0x0F, 0, ""},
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

#pragma once
// The 2-byte header in front of a room's terrain records and the labels of its fields, as the
// room settings dialog lists them. The background, scenery and base-block labels also name the
// row-14 changes of a terrain list.
//
// Byte 0: bits 7-6 time limit, 5-3 start position, 2-0 initial background.
// Byte 1: bits 7-6 platform style, 5-4 initial scenery, 3-0 initial base blocks.

#include <cstdint>

#include "rom/CommandCursor.h"

namespace bw {

inline uint32_t HeaderTimeLimit(const MapCommandHeader& header) {
  return header[0] >> 6;
}
inline uint32_t HeaderStartPosition(const MapCommandHeader& header) {
  return (header[0] >> 3) & 7;
}
inline uint32_t HeaderBackground(const MapCommandHeader& header) {
  return header[0] & 7;
}
inline uint32_t HeaderPlatformStyle(const MapCommandHeader& header) {
  return header[1] >> 6;
}
inline uint32_t HeaderScenery(const MapCommandHeader& header) {
  return (header[1] >> 4) & 3;
}
inline uint32_t HeaderBaseBlocks(const MapCommandHeader& header) {
  return header[1] & 0x0F;
}

namespace texts {

// Field titles.
inline constexpr const char* HEADER_TIME_LIMIT = "時間";
inline constexpr const char* HEADER_START_POSITION = "出現位置";
inline constexpr const char* HEADER_BACKGROUND = "初期背景";
inline constexpr const char* HEADER_PLATFORM_STYLE = "面設定";
inline constexpr const char* HEADER_SCENERY = "初期景色";
inline constexpr const char* HEADER_BASE_BLOCKS = "初期基本ﾌﾞﾛｯｸ";

// Value labels, indexed by the field's value.
inline constexpr const char* TIME_LIMIT_LABELS[4] = {"無し", "400", "300", "200"};
// Height and horizontal start position of the player; 6 and 7 walk automatically.
inline constexpr const char* START_POSITION_LABELS[8] = {
    "高さ-1、横位置1.5",           "ｴﾘｱの始まり：×。他ﾙｰﾑからの移動：高さ-1、横位置1.5",
    "高さ10、横位置1.5",           "高さ4 、横位置1.5",
    "高さ-1、横位置1.5",           "高さ-1、横位置1.5",
    "高さ10、横位置1.5(自動歩行)", "高さ10、横位置1.5(自動歩行)"};
inline constexpr const char* BACKGROUND_LABELS[8] = {"青空",
                                                     "海",
                                                     "城壁",
                                                     "高さ11の川",
                                                     "夜",
                                                     "緑色の背景色(土管や山などを白に変更)",
                                                     "青い背景色を黒に、緑色の背景色を白に変更",
                                                     "青い背景色を黒に、緑色の背景色を白に、茶色を白に変更"};
inline constexpr const char* PLATFORM_STYLE_LABELS[4] = {"緑色のｱｽﾚﾁｯｸ面", "橙色のｱｽﾚﾁｯｸ面", "大砲面", "雲面"};
inline constexpr const char* SCENERY_LABELS[4] = {"無し", "空", "山", "柵のある庭"};
inline constexpr const char* BASE_BLOCK_LABELS[16] = {"ﾌﾞﾛｯｸ無し",
                                                      "地面にﾌﾞﾛｯｸ",
                                                      "地面と天井にﾌﾞﾛｯｸ",
                                                      "地面と天井(3)にﾌﾞﾛｯｸ",
                                                      "地面と天井(4)にﾌﾞﾛｯｸ",
                                                      "地面と天井(8)にﾌﾞﾛｯｸ",
                                                      "地面(4)と天井にﾌﾞﾛｯｸ",
                                                      "地面(4)と天井(3)にﾌﾞﾛｯｸ",
                                                      "地面(4)と天井(4)にﾌﾞﾛｯｸ",
                                                      "地面(5)と天井にﾌﾞﾛｯｸ",
                                                      "天井にﾌﾞﾛｯｸ",
                                                      "地面(5)と天井(4)にﾌﾞﾛｯｸ",
                                                      "地面(8)と天井にﾌﾞﾛｯｸ",
                                                      "地面と天井とその間(5)にﾌﾞﾛｯｸ",
                                                      "地面と天井とその間(4)にﾌﾞﾛｯｸ",
                                                      "すべてﾌﾞﾛｯｸ"};

}  // namespace texts

}  // namespace bw

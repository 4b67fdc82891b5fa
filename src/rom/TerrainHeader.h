/*
 * Each accessor shifts one header byte right so that its field lands at the low end, then masks
 * off any field above it; a field at the top of a byte needs no mask. Each label array has one
 * entry per value of its field: 4 for two bits, 8 for three, 16 for four. So any value an accessor
 * returns indexes its array in range. The titles and labels are stored untranslated under
 * QT_TRANSLATE_NOOP and go through Tr() where they are shown.
 */
#pragma once
// The 2-byte header in front of a room's terrain records and the labels of its fields, as the
// room settings dialog lists them. The background, scenery and base-block labels also name the
// row-14 changes of a terrain list.
//
// Byte 0: bits 7-6 time limit, 5-3 start position, 2-0 initial background.
// Byte 1: bits 7-6 platform style, 5-4 initial scenery, 3-0 initial base blocks.

#include <cstdint>

#include "rom/CommandCursor.h"
#include "rom/Translate.h"

namespace bw {

// Bits 7-6 are the top of the byte, so the shift alone leaves 0-3. Example: byte 0 = 0xB5 gives
// time limit 2, start position 6 and background 5.
inline uint32_t HeaderTimeLimit(const MapCommandHeader& header) {
  return header[0] >> 6;
}
// The shift by 3 drops the background bits, and the mask of 7 drops the time limit above them: for
// 0xB5, 181 >> 3 = 22 and 22 & 7 = 6.
inline uint32_t HeaderStartPosition(const MapCommandHeader& header) {
  return (header[0] >> 3) & 7;
}
// Only the low three bits are kept, so the result is 0-7, the range of BACKGROUND_LABELS.
inline uint32_t HeaderBackground(const MapCommandHeader& header) {
  return header[0] & 7;
}
// Example: byte 1 = 0x6A gives platform style 1, scenery 2 and base blocks 10.
inline uint32_t HeaderPlatformStyle(const MapCommandHeader& header) {
  return header[1] >> 6;
}
// For 0x6A, the shift gives 6, and & 3 removes the platform style bits, leaving 2.
inline uint32_t HeaderScenery(const MapCommandHeader& header) {
  return (header[1] >> 4) & 3;
}
inline uint32_t HeaderBaseBlocks(const MapCommandHeader& header) {
  return header[1] & 0x0F;
}

namespace texts {

// Field titles.
inline constexpr const char* HEADER_TIME_LIMIT = QT_TRANSLATE_NOOP("bw", "時間");
// The titles are only marked for extraction here, so a caller passes them to Tr() to show them in
// the chosen language.
inline constexpr const char* HEADER_START_POSITION = QT_TRANSLATE_NOOP("bw", "出現位置");
inline constexpr const char* HEADER_BACKGROUND = QT_TRANSLATE_NOOP("bw", "初期背景");
inline constexpr const char* HEADER_PLATFORM_STYLE = QT_TRANSLATE_NOOP("bw", "面設定");
inline constexpr const char* HEADER_SCENERY = QT_TRANSLATE_NOOP("bw", "初期景色");
inline constexpr const char* HEADER_BASE_BLOCKS = QT_TRANSLATE_NOOP("bw", "初期基本ﾌﾞﾛｯｸ");

// Value labels, indexed by the field's value.
inline constexpr const char* TIME_LIMIT_LABELS[4] = {QT_TRANSLATE_NOOP("bw", "無し"), "400", "300", "200"};
// Height and horizontal start position of the player; 6 and 7 walk automatically.
inline constexpr const char* START_POSITION_LABELS[8] = {
    QT_TRANSLATE_NOOP("bw", "高さ-1、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "ｴﾘｱの始まり：×。他ﾙｰﾑからの移動：高さ-1、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "高さ10、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "高さ4 、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "高さ-1、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "高さ-1、横位置1.5"),
    QT_TRANSLATE_NOOP("bw", "高さ10、横位置1.5(自動歩行)"),
    QT_TRANSLATE_NOOP("bw", "高さ10、横位置1.5(自動歩行)")};
// Eight entries, one per value of the three background bits. A row-14 background change (byte 1
// bits 2-0) indexes this array the same way.
inline constexpr const char* BACKGROUND_LABELS[8] = {
    QT_TRANSLATE_NOOP("bw", "青空"),
    QT_TRANSLATE_NOOP("bw", "海"),
    QT_TRANSLATE_NOOP("bw", "城壁"),
    QT_TRANSLATE_NOOP("bw", "高さ11の川"),
    QT_TRANSLATE_NOOP("bw", "夜"),
    QT_TRANSLATE_NOOP("bw", "緑色の背景色(土管や山などを白に変更)"),
    QT_TRANSLATE_NOOP("bw", "青い背景色を黒に、緑色の背景色を白に変更"),
    QT_TRANSLATE_NOOP("bw", "青い背景色を黒に、緑色の背景色を白に、茶色を白に変更")};
// Four entries, one per value of the two platform style bits 7-6.
inline constexpr const char* PLATFORM_STYLE_LABELS[4] = {
    QT_TRANSLATE_NOOP("bw", "緑色のｱｽﾚﾁｯｸ面"), QT_TRANSLATE_NOOP("bw", "橙色のｱｽﾚﾁｯｸ面"),
    QT_TRANSLATE_NOOP("bw", "大砲面"), QT_TRANSLATE_NOOP("bw", "雲面")};
// Four entries, one per value of the two scenery bits. A row-14 scenery change (byte 1 bits 5-4)
// uses the same index.
inline constexpr const char* SCENERY_LABELS[4] = {QT_TRANSLATE_NOOP("bw", "無し"), QT_TRANSLATE_NOOP("bw", "空"),
                                                  QT_TRANSLATE_NOOP("bw", "山"), QT_TRANSLATE_NOOP("bw", "柵のある庭")};
// Sixteen entries, one per value of the four base-block bits. A row-14 block change (byte 1 bits
// 3-0) uses the same index.
inline constexpr const char* BASE_BLOCK_LABELS[16] = {QT_TRANSLATE_NOOP("bw", "ﾌﾞﾛｯｸ無し"),
                                                      QT_TRANSLATE_NOOP("bw", "地面にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井(3)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井(4)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井(8)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(4)と天井にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(4)と天井(3)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(4)と天井(4)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(5)と天井にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "天井にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(5)と天井(4)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面(8)と天井にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井とその間(5)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "地面と天井とその間(4)にﾌﾞﾛｯｸ"),
                                                      QT_TRANSLATE_NOOP("bw", "すべてﾌﾞﾛｯｸ")};

}  // namespace texts

}  // namespace bw

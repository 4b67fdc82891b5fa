/*
 * Holds the 64-entry enemy type table, indexed by the type in byte 1 bits 5-0, which the display
 * and edit code use to place each type. A type's shown row is fixedRow when that is non-zero, else
 * the record's row plus rowOffset; its shown column is the record's column plus columnOffset. For
 * example, entry 55 (fixedRow 10, columnOffset -3) at record column 8, row 2 is shown at column 5,
 * row 10, and entry 27 (rowOffset -2) at row 6 is shown at row 4. The names go through
 * QT_TRANSLATE_NOOP, so they are only marked for translation here.
 */
#include "rom/EnemyCatalogue.h"

#include "rom/Translate.h"

namespace bw {

// Columns: name, rowOffset, fixedRow (0: none), columnOffset; one line per type, 0-63.
// A leading "*" marks a type the game does not use as a normal object.
constexpr EnemyTypeEntry ENEMY_TYPES[ENEMY_TYPE_COUNT] = {
    {QT_TRANSLATE_NOOP("bw", "青いﾉｺﾉｺ"), -1, 0, 0},                  // 0
    {QT_TRANSLATE_NOOP("bw", "赤いﾉｺﾉｺ"), -1, 0, 0},                  // 1
    {QT_TRANSLATE_NOOP("bw", "ﾒｯﾄ"), -1, 0, 0},                       // 2
    {QT_TRANSLATE_NOOP("bw", "赤いﾉｺﾉｺ(往復)"), -1, 0, 0},            // 3
    {QT_TRANSLATE_NOOP("bw", "青いﾉｺﾉｺ(停止)"), -1, 0, 0},            // 4
    {QT_TRANSLATE_NOOP("bw", "ﾊﾝﾏｰﾌﾞﾛｽ"), -1, 0, 0},                  // 5
    {QT_TRANSLATE_NOOP("bw", "ｸﾘﾎﾞｰ"), -1, 0, 0},                     // 6
    {QT_TRANSLATE_NOOP("bw", "ｹﾞｯｿｰ"), -1, 0, 0},                     // 7
    {QT_TRANSLATE_NOOP("bw", "ｷﾗｰ"), -1, 0, 0},                       // 8
    {QT_TRANSLATE_NOOP("bw", "青いﾊﾟﾀﾊﾟﾀ(停止)"), -1, 0, 0},          // 9
    {QT_TRANSLATE_NOOP("bw", "青いﾌﾟｸﾌﾟｸ(直進)"), -1, 0, 0},          // 10
    {QT_TRANSLATE_NOOP("bw", "赤いﾌﾟｸﾌﾟｸ(直進)"), -1, 0, 0},          // 11
    {QT_TRANSLATE_NOOP("bw", "ﾊﾞﾌﾞﾙ"), -1, 0, 0},                     // 12
    {QT_TRANSLATE_NOOP("bw", "ﾊﾟｯｸﾝﾌﾗﾜｰ"), -1, 0, 0},                 // 13
    {QT_TRANSLATE_NOOP("bw", "青いﾊﾟﾀﾊﾟﾀ(跳ねる)"), -1, 0, 0},        // 14
    {QT_TRANSLATE_NOOP("bw", "赤いﾊﾟﾀﾊﾟﾀ(上下)"), -1, 0, 0},          // 15
    {QT_TRANSLATE_NOOP("bw", "青いﾊﾟﾀﾊﾟﾀ(左右)"), -1, 0, 0},          // 16
    {QT_TRANSLATE_NOOP("bw", "ｼﾞｭｹﾞﾑ"), -1, 0, 0},                    // 17
    {QT_TRANSLATE_NOOP("bw", "ﾄｹﾞｿﾞｰ(停止)"), -1, 0, 0},              // 18
    {QT_TRANSLATE_NOOP("bw", "*無し"), -1, 0, 0},                     // 19
    {QT_TRANSLATE_NOOP("bw", "赤いﾌﾟｸﾌﾟｸ(空飛、連続)"), 0, 0, 0},     // 20
    {QT_TRANSLATE_NOOP("bw", "ｸｯﾊﾟの炎"), 0, 0, 0},                   // 21
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0, 0, 0},                      // 22
    {QT_TRANSLATE_NOOP("bw", "ｷﾗｰ(ﾌﾟｸﾌﾟｸ)連続"), 0, 0, 0},            // 23
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 24
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 25
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 26
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ(右回転)"), -2, 0, 0},          // 27
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ(右高速回転)"), -2, 0, 0},      // 28
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ(左回転)"), -2, 0, 0},          // 29
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ(左高速回転)"), -2, 0, 0},      // 30
    {QT_TRANSLATE_NOOP("bw", "ﾛﾝｸﾞﾌｧｲｱｰﾊﾞｰ（右回転)"), -2, 0, 0},     // 31
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ"), -2, 0, 0},                  // 32
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ"), -2, 0, 0},                  // 33
    {QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾊﾞｰ"), -2, 0, 0},                  // 34
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 35
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(天秤)"), -2, 0, 0},                 // 36
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(上下)"), -2, 0, 0},                 // 37
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(上昇)"), -2, 0, 1},                 // 38
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(下降)"), -2, 0, 1},                 // 39
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(左右)"), -2, 0, 0},                 // 40
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(落下)"), -2, 0, 0},                 // 41
    {QT_TRANSLATE_NOOP("bw", "ﾘﾌﾄ(前進)"), -2, 0, 0},                 // 42
    {QT_TRANSLATE_NOOP("bw", "小さいﾘﾌﾄ(上昇)"), -2, 0, 1},           // 43
    {QT_TRANSLATE_NOOP("bw", "小さいﾘﾌﾄ(下降)"), -2, 0, 1},           // 44
    {QT_TRANSLATE_NOOP("bw", "ｸｯﾊﾟ"), -1, 0, 0},                      // 45
    {QT_TRANSLATE_NOOP("bw", "*生きているｷﾉｺ"), -1, 0, 0},            // 46
    {QT_TRANSLATE_NOOP("bw", "*豆の木"), -1, 0, 0},                   // 47
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 48
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 49
    {QT_TRANSLATE_NOOP("bw", "にせｼﾞｬﾝﾌﾟ台"), -1, 0, 0},              // 50
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 51
    {QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝ"), -1, 0, 0},                  // 52
    {QT_TRANSLATE_NOOP("bw", "ｷﾉﾋﾟｵ(ﾋﾟｰﾁ姫)"), 0, 9, 0},              // 53
    {QT_TRANSLATE_NOOP("bw", "*暴走"), 0, 0, 0},                      // 54
    {QT_TRANSLATE_NOOP("bw", "2体のｸﾘﾎﾞｰ(縦位置10)"), 0, 10, -3},     // 55
    {QT_TRANSLATE_NOOP("bw", "3体のｸﾘﾎﾞｰ(縦位置10)"), 0, 10, -3},     // 56
    {QT_TRANSLATE_NOOP("bw", "2体のｸﾘﾎﾞｰ(縦位置6)"), 0, 6, -3},       // 57
    {QT_TRANSLATE_NOOP("bw", "3体のｸﾘﾎﾞｰ(縦位置6)"), 0, 6, -3},       // 58
    {QT_TRANSLATE_NOOP("bw", "2体の青いﾉｺﾉｺ(縦位置10)"), 0, 10, -3},  // 59
    {QT_TRANSLATE_NOOP("bw", "3体の青いﾉｺﾉｺ(縦位置10)"), 0, 10, -3},  // 60
    {QT_TRANSLATE_NOOP("bw", "2体の青いﾉｺﾉｺ(縦位置6)"), 0, 6, -3},    // 61
    {QT_TRANSLATE_NOOP("bw", "3体の青いﾉｺﾉｺ(縦位置6)"), 0, 6, -3},    // 62
    {QT_TRANSLATE_NOOP("bw", "*無し"), 0, 0, 0},                      // 63
};

// Masks off bits 7 and 6 (the new-page and 5-3 flags), so every byte value selects one of the 64
// entries.
const EnemyTypeEntry& EnemyTypeOf(uint8_t byte1) {
  return ENEMY_TYPES[byte1 & 0x3F];
}

}  // namespace bw

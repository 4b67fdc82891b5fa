#pragma once
// Every user-visible text of the game-data layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

namespace bw::texts {

// Messages of the ROM image file operations (shown with the warning icon).
inline constexpr const char* FILE_NOT_FOUND = "ﾌｧｲﾙが見つかりません。";
inline constexpr const char* FILE_FORMAT_ERROR = "ﾌｧｲﾙの形式にｴﾗｰがあります。";
inline constexpr const char* PATH_TOO_LONG = "ﾌｧｲﾙ名が長すぎます。";
inline constexpr const char* RELOAD_QUESTION =
    "ﾌｧｲﾙが外部ｴﾃﾞｨﾀで更新されています。\n再ﾛｰﾄﾞしますか。（再ﾛｰﾄﾞすると、未保存の内容は失われます。）";

// Log lines (printf formats).
inline constexpr const char* LOG_OPENED = "%sを開きました。";
inline constexpr const char* LOG_SAVED = "%sに保存しました。";
inline constexpr const char* LOG_CHR_IMPORTED = "%sから%.4xHﾊﾞｲﾄのCHRROMを読み込みました。";

// CHR import dialog.
inline constexpr const char* CHR_IMPORT_TITLE = "ｷｬﾗｸﾀﾛﾑの読み込み";
inline constexpr const char* CHR_IMPORT_WHOLE = "ｷｬﾗｸﾀﾛﾑ全体を読み込む。";
inline constexpr const char* FILTER_INES = "iNES fomat ROM image (*.nes)";
inline constexpr const char* FILTER_ALL = "All (*.*)";

// Undo snapshot labels.
inline constexpr const char* UNDO_KEYBOARD = "ｷｰﾎﾞ-ﾄﾞ入力";
inline constexpr const char* UNDO_DIALOG = "ﾀﾞｲｱﾛｸﾞ入力";
inline constexpr const char* UNDO_SETTINGS = "設定";
inline constexpr const char* UNDO_CHR_IMPORT = "ｷｬﾗｸﾀﾛﾑの読み込み";
inline constexpr const char* UNDO_AREA_START = "ｴﾘｱの開始ﾙｰﾑの編集";
inline constexpr const char* UNDO_WORLD_DIVISIONS = "ﾜｰﾙﾄﾞの区分の自動更新";
inline constexpr const char* UNDO_SEND_OBJECT = "ｵﾌﾞｼﾞｪｸﾄを送る";
inline constexpr const char* UNDO_STRING_EDIT = "文字列の編集";
inline constexpr const char* UNDO_LOOP_EDIT = "ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)";
inline constexpr const char* UNDO_GAME_SETTINGS = "その他の設定";
inline constexpr const char* UNDO_DEMO_RECORDER = "ﾃﾞﾓ ﾚｺｰﾀﾞｰ";

// Room list texts (printf formats).
inline constexpr const char* ROOM_LIST_AREA = "%d-%d (%d) [%.2xH]";
inline constexpr const char* ROOM_LIST_TRANSFER = "[%.2xH] p=%d";

// Area type names, by AreaType value.
inline constexpr const char* AREA_TYPE_NAMES[4] = {"海", "地上", "地下", "城"};

// Enemy type names, by type 0-63. A leading "*" marks a type the game does not use as a normal
// object.
inline constexpr const char* ENEMY_TYPE_NAMES[64] = {
    "青いﾉｺﾉｺ",                 // 0
    "赤いﾉｺﾉｺ",                 // 1
    "ﾒｯﾄ",                      // 2
    "赤いﾉｺﾉｺ(往復)",           // 3
    "青いﾉｺﾉｺ(停止)",           // 4
    "ﾊﾝﾏｰﾌﾞﾛｽ",                 // 5
    "ｸﾘﾎﾞｰ",                    // 6
    "ｹﾞｯｿｰ",                    // 7
    "ｷﾗｰ",                      // 8
    "青いﾊﾟﾀﾊﾟﾀ(停止)",         // 9
    "青いﾌﾟｸﾌﾟｸ(直進)",         // 10
    "赤いﾌﾟｸﾌﾟｸ(直進)",         // 11
    "ﾊﾞﾌﾞﾙ",                    // 12
    "ﾊﾟｯｸﾝﾌﾗﾜｰ",                // 13
    "青いﾊﾟﾀﾊﾟﾀ(跳ねる)",       // 14
    "赤いﾊﾟﾀﾊﾟﾀ(上下)",         // 15
    "青いﾊﾟﾀﾊﾟﾀ(左右)",         // 16
    "ｼﾞｭｹﾞﾑ",                   // 17
    "ﾄｹﾞｿﾞｰ(停止)",             // 18
    "逆さﾊﾟｯｸﾝﾌﾗﾜｰ",            // 19
    "赤いﾌﾟｸﾌﾟｸ(空飛、連続)",   // 20
    "ｸｯﾊﾟの炎",                 // 21
    "*暴走",                    // 22
    "ｷﾗｰ(ﾌﾟｸﾌﾟｸ)連続",          // 23
    "*無し",                    // 24
    "*無し",                    // 25
    "*無し",                    // 26
    "ﾌｧｲｱｰﾊﾞｰ(右回転)",         // 27
    "ﾌｧｲｱｰﾊﾞｰ(右高速回転)",     // 28
    "ﾌｧｲｱｰﾊﾞｰ(左回転)",         // 29
    "ﾌｧｲｱｰﾊﾞｰ(左高速回転)",     // 30
    "ﾛﾝｸﾞﾌｧｲｱｰﾊﾞｰ（右回転)",    // 31
    "ﾌｧｲｱｰﾊﾞｰ",                 // 32
    "ﾌｧｲｱｰﾊﾞｰ",                 // 33
    "ﾌｧｲｱｰﾊﾞｰ",                 // 34
    "*無し",                    // 35
    "ﾘﾌﾄ(天秤)",                // 36
    "ﾘﾌﾄ(上下)",                // 37
    "ﾘﾌﾄ(上昇)",                // 38
    "ﾘﾌﾄ(下降)",                // 39
    "ﾘﾌﾄ(左右)",                // 40
    "ﾘﾌﾄ(落下)",                // 41
    "ﾘﾌﾄ(前進)",                // 42
    "小さいﾘﾌﾄ(上昇)",          // 43
    "小さいﾘﾌﾄ(下降)",          // 44
    "ｸｯﾊﾟ",                     // 45
    "*生きているｷﾉｺ",           // 46
    "*ｷﾉｺの出る音だけ",         // 47
    "*無し",                    // 48
    "*無し",                    // 49
    "にせｼﾞｬﾝﾌﾟ台",             // 50
    "*無し",                    // 51
    "ﾜｰﾌﾟｿﾞｰﾝ",                 // 52
    "ｷﾉﾋﾟｵ(ﾋﾟｰﾁ姫)",            // 53
    "*暴走",                    // 54
    "2体のｸﾘﾎﾞｰ(縦位置10)",     // 55
    "3体のｸﾘﾎﾞｰ(縦位置10)",     // 56
    "2体のｸﾘﾎﾞｰ(縦位置6)",      // 57
    "3体のｸﾘﾎﾞｰ(縦位置6)",      // 58
    "2体の青いﾉｺﾉｺ(縦位置10)",  // 59
    "3体の青いﾉｺﾉｺ(縦位置10)",  // 60
    "2体の青いﾉｺﾉｺ(縦位置6)",   // 61
    "3体の青いﾉｺﾉｺ(縦位置6)",   // 62
    "*無し",                    // 63
};

// Graphics choices of the vertically stacked round object, in list order; the last stands for
// tiles that match none of the others.
inline constexpr const char* ROUND_OBJECT_GRAPHICS_NAMES[4] = {"ﾃﾞﾌｫﾙﾄ", "ひも", "木", "その他"};

}  // namespace bw::texts

#pragma once
// Every user-visible text of the application shell, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width. Formats are printf formats used exactly.

#include <cstdint>

#include "app/core/ProgramName.h"

namespace bw::apptexts {

using bw::PROGRAM_NAME;  // not translated

// Titles of the three MDI children.
inline constexpr const char* EMULATOR_TITLE = "ｴﾐｭﾚｰﾀ";
inline constexpr const char* OBJECT_LIST_TITLE = "ｵﾌﾞｼﾞｪｸﾄ ﾘｽﾄ";
inline constexpr const char* OBJECT_VIEW_TITLE = "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ";
// The object view's title with its pages: the title above, then the first and last page shown.
inline constexpr const char* OBJECT_VIEW_TITLE_PAGES = "%s <%d-%dﾍﾟｰｼﾞ>";
inline constexpr const char* OBJECT_VIEW_TITLE_PAGE = "%s <%dﾍﾟｰｼﾞ>";
// An object's tooltip in the object view: page, column, row and the object's description.
inline constexpr const char* OBJECT_VIEW_TOOLTIP = "%d,(%d,%d) %s";
// Joins the tooltip texts of objects that share a cell.
inline constexpr const char* OBJECT_VIEW_TOOLTIP_JOIN = "/";

// The object list's column headers and the formats of its cells.
inline constexpr const char* OBJECT_LIST_HEADERS[4] = {"ﾊﾞｲﾅﾘ", "ﾍﾟｰｼﾞ", "位置", "種類"};
inline constexpr const char* OBJECT_LIST_BYTE = "%.2x";  // each byte, separated by a blank
inline constexpr const char* OBJECT_LIST_PAGE = "%d";
inline constexpr const char* OBJECT_LIST_POSITION = "(%d,%d)";

// Frame title with an image: the image path, then the program name.
inline constexpr const char* FRAME_TITLE_WITH_IMAGE = "%s - %s";
inline constexpr const char* UNDO_MENU_TEXT = "元に戻す(&U) %s";
inline constexpr const char* REDO_MENU_TEXT = "やり直し(&R) %s";  // en: "&Redo %s"
// Removing a page that holds objects.
inline constexpr const char* REMOVE_PAGE_QUESTION =
    "このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。ｵﾌﾞｼﾞｪｸﾄごと削除しますか？";  // en: "This page holds objects. Delete them with the page?"

// Questions and refusals of the file commands.
inline constexpr const char* SAVE_CHANGES_QUESTION = "変更を保存しますか？";
inline constexpr const char* OVERWRITE_QUESTION = "上書き保存しますか？";
inline constexpr const char* CANNOT_OVERWRITE = "上書き保存できません。";
inline constexpr const char* CANNOT_SAVE = "保存できません。";
// Unsaved edits left by a terminating signal, offered at the next start (printf format, with
// the image path).
inline constexpr const char* RECOVERY_QUESTION =
    "前回の終了時に保存されていない変更がありました。\n%s\n復元しますか？";  // en: "Unsaved changes were left when the program last ended.\n%s\nRestore them?"
inline constexpr const char* LOG_RECOVERED = "%sの未保存の変更を復元しました。";  // en: "Restored the unsaved changes of %s."
// An in-place save of this file that did not finish left the old content in a backup.
inline constexpr const char* INTERRUPTED_SAVE_QUESTION =
    "このﾌｧｲﾙの前回の保存は中断されました。\n保存前の内容をﾊﾞｯｸｱｯﾌﾟから戻しますか？";  // en: "The last save of this file was interrupted.\nRestore the content from before that save from its backup?"
inline constexpr const char* CANNOT_RESTORE_BACKUP = "ﾊﾞｯｸｱｯﾌﾟから戻せません。";  // en: "Cannot restore from the backup."
inline constexpr const char* STATUS_SAVED = "ﾌｧｲﾙに保存しました。";
inline constexpr const char* STATUS_STATE_SAVED = "ｾｰﾌﾞされました。";
inline constexpr const char* STATUS_STATE_LOADED = "ﾛｰﾄﾞしました。";
inline constexpr const char* WORLD_DIVISION_QUESTION = "ﾜｰﾙﾄﾞの区分の更新を行います。";
inline constexpr const char* WORLD_DIVISION_LOG = "$9CB4 : %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH";
inline constexpr const char* DEMO_RECORDING_QUESTION = "ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを開始します。";

// Status bar: the time stamp before a message, and the room location with its width sample.
inline constexpr const char* STATUS_TIME_FORMAT = "%d:%.2d:%.2d  ";
inline constexpr const char* STATUS_LOCATION_FORMAT = " %d-%d ( %.2XH [ $%.4X, $%.4X ] )";
inline constexpr const char* STATUS_LOCATION_SAMPLE = " X-X ( XXH [ $XXXX, $XXXX ] )";

// Version dialog and start banner.
inline constexpr const char* VERSION_FORMAT = "%s Ver.%d.%.2d";
inline constexpr const char* BANNER_FORMAT = "----------------- %s Ver.%d.%.2d -----------------";
inline constexpr const char* NOTICE_LINE_1 = "Copyright (C) the Brickwright authors. Bring your own ROM image.";
inline constexpr const char* NOTICE_LINE_2 = "6502 CPU core and NES machine written for Brickwright.";
inline constexpr const char* VERSION_DIALOG_TITLE = "ﾊﾞｰｼﾞｮﾝ情報";

// Options sheet: caption, page titles and check boxes.
inline constexpr const char* OPTIONS_CAPTION = "ｵﾌﾟｼｮﾝ";
inline constexpr const char* OPTIONS_PAGE_EMULATOR = "ｴﾐｭﾚｰﾀ";
inline constexpr const char* OPTIONS_PAGE_EDITOR = "ｴﾃﾞｨﾀ";
inline constexpr const char* OPTIONS_PAGE_APPLICATION = "ｱﾌﾟﾘｹｰｼｮﾝ";
inline constexpr const char* OPTIONS_PAGE_OBJECT_VIEW = "ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰ";
inline constexpr const char* OPTION_USE_MMX = "MMXを有効にする。";
inline constexpr const char* OPTION_NO_JOYSTICK = "ｼﾞｮｲｽﾃｨｯｸを使用しない。";
inline constexpr const char* OPTION_PROTECT = "ﾙｰﾑごとのｵﾌﾞｼﾞｪｸﾄの保護機能を有効にする。";
inline constexpr const char* OPTION_CONFIRM_OVERWRITE = "上書き保存時に、確認ﾒｯｾｰｼﾞﾎﾞｯｸｽを表示する。";
inline constexpr const char* OPTION_HIDE_ASSIST = "補助ﾋﾞｯﾄﾏｯﾌﾟを非表示にする。";
inline constexpr const char* OPTION_NO_POPUP = "ｵﾌﾞｼﾞｪｸﾄ選択ﾎﾟｯﾌﾟｱｯﾌﾟを使用しない。";

// Game settings sheet "その他の設定": caption, page titles and the pages' labels and list texts.
inline constexpr const char* GAME_SETTINGS_CAPTION = "その他の設定";
inline constexpr const char* GAME_SETTINGS_PAGE_WARP_ZONE = "ﾜｰﾌﾟｿﾞｰﾝ";
inline constexpr const char* GAME_SETTINGS_PAGE_1UP = "1UPｷﾉｺ";
inline constexpr const char* GAME_SETTINGS_PAGE_BOWSER = "ｸｯﾊﾟ";
inline constexpr const char* GAME_SETTINGS_PAGE_WORLD = "ﾜｰﾙﾄﾞ";
inline constexpr const char* GAME_SETTINGS_PAGE_OTHER = "その他";
inline constexpr const char* WARP_ZONE_HEADING = "ﾜｰﾌﾟｿﾞｰﾝの行き先ﾜｰﾙﾄﾞ";
inline constexpr const char* WARP_ZONE_ROWS[3] = {"ﾜｰﾌﾟｿﾞｰﾝ 1", "ﾜｰﾌﾟｿﾞｰﾝ 2", "ﾜｰﾌﾟｿﾞｰﾝ 3"};
inline constexpr const char* COIN_COUNT_LABEL = "隠れﾌﾞﾛｯｸの1UPｷﾉｺのためのｺｲﾝの枚数";
inline constexpr const char* WORLD_ITEM_FORMAT = "ﾜｰﾙﾄﾞ%d";
inline constexpr const char* HAMMER_WORLD_LABEL = "ﾊﾝﾏｰを出し始めるﾜｰﾙﾄﾞ";
inline constexpr const char* BOWSER_IDENTITY_LABEL = "ｸｯﾊﾟの正体";
inline constexpr const char* DIFFICULTY_LABEL = "難易度の境目";
inline constexpr const char* DIFFICULTY_WORLD_LABEL = "ﾜｰﾙﾄﾞ";
inline constexpr const char* DIFFICULTY_AREA_LABEL = "ｴﾘｱ";
inline constexpr const char* CASTLE_BLOCK_LABEL = "海面のﾌﾞﾛｯｸが城のﾌﾞﾛｯｸになるﾜｰﾙﾄﾞ";
inline constexpr const char* LIVES_LABEL = "ﾏﾘｵの初期人数";
inline constexpr const char* PIRANHA_HEADING = "ﾊﾟｯｸﾝﾌﾗﾜｰ";
inline constexpr const char* PIRANHA_BOX = "1-1からﾊﾟｯｸﾝﾌﾗﾜｰを出す。";
inline constexpr const char* ROUND_OBJECT_LABEL = "縦に並んだ丸ｷｬﾗのｸﾞﾗﾌｨｯｸ";
inline constexpr const char* TIME_LIMIT_HEADING = "残り時間";
inline constexpr const char* TIME_LIMIT_LABELS[3] = {"400", "300", "200"};
inline constexpr const char* TIME_LIMIT_ENTRY_FORMAT = "%d";
inline constexpr const char* TIME_LIMIT_UNKNOWN = "不明";

// String dialog STRINGEDITDLG and loop dialog LOOPEDITDLG.
inline constexpr const char* STRING_EDIT_CAPTION = "文字列の編集";
inline constexpr const char* STRING_KIND_LABEL = "種類";
inline constexpr const char* STRING_TEXT_LABEL = "文字列";
inline constexpr const char* STRING_LENGTH_SUFFIX = "文字まで";
inline constexpr const char* STRING_WRITE_BUTTON = "書きこみ";
inline constexpr const char* LOOP_EDIT_CAPTION = "ﾙｰﾌﾟの編集";

// Buttons of our own dialogs (the system's own buttons keep the platform's texts).
inline constexpr const char* BUTTON_OK = "OK";
inline constexpr const char* BUTTON_CANCEL = "ｷｬﾝｾﾙ";

// Test play settings (TESTPLAYSETTINGDLG).
inline constexpr const char* TEST_PLAY_CAPTION = "ﾃｽﾄﾌﾟﾚｲの設定";
inline constexpr const char* TEST_PLAY_SECOND_QUEST = "裏面として出す。";
inline constexpr const char* TEST_PLAY_PLAYER_STATE = "ﾏﾘｵの状態";
inline constexpr const char* TEST_PLAY_PLAYER_STATES[3] = {"ﾏﾘｵ", "ｽｰﾊﾟｰﾏﾘｵ", "ﾌｧｲｱｰﾏﾘｵ"};
inline constexpr const char* TEST_PLAY_START_PAGE_ENEMIES = "開始ﾍﾟｰｼﾞの敵も出現させる。";
inline constexpr const char* TEST_PLAY_INVINCIBLE = "無敵状態にする。";
inline constexpr const char* TEST_PLAY_SELECTED_PAGE = "選択しているｵﾌﾞｼﾞｪｸﾄのあるﾍﾟｰｼﾞから";
inline constexpr const char* TEST_PLAY_FIXED_PAGE = "指定したﾍﾟｰｼﾞから";
inline constexpr const char* TEST_PLAY_HALFWAY_BUTTON = "途中開始ページに設定";
inline constexpr const char* TEST_PLAY_HORIZONTAL = "横位置";
inline constexpr const char* TEST_PLAY_VERTICAL = "縦位置";
inline constexpr const char* TEST_PLAY_POSITION_MODES[3] = {"無効", "位置", "ﾄﾞｯﾄ"};

// The demo recorder's progress and end, in the status bar.
inline constexpr const char* DEMO_RECORDING_PROGRESS =
    "ﾃﾞﾓをﾚｺｰﾃﾞｨﾝｸﾞ中です。残り%uｴﾝﾄﾘｰ";  // en: "Recording the demo: %u entries left"
inline constexpr const char* DEMO_RECORDING_FINISHED = "ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを終了しました。";

// Key assignments (CUSTOMIZEDLG). Item names by index of the editor and joypad key sets.
inline constexpr const char* EDITOR_KEY_NAMES[35] = {
    "種類を+1",
    "種類を-1",
    "種類を+16",
    "種類を-16",
    "位置を上へ",
    "位置を下へ",
    "位置を左へ",
    "位置を右へ",
    "次のﾍﾟｰｼﾞへ",
    "前のﾍﾟｰｼﾞへ",
    "次のｵﾌﾞｼﾞｪｸﾄへ",
    "前のｵﾌﾞｼﾞｪｸﾄへ",
    "ﾌｧｲﾙ: 上書き保存",
    "編集: 元に戻す",
    "編集: ﾙｰﾑを開く",
    "編集: 敵",
    "編集: 地形",
    "ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲ",
    "ｴﾐｭﾚｰﾀ: ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ",
    "ｴﾐｭﾚｰﾀ: 途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ",
    "ｴﾐｭﾚｰﾀ: 停止",
    "ｴﾐｭﾚｰﾀ: ｾｰﾌﾞ",
    "ｴﾐｭﾚｰﾀ: ﾛｰﾄﾞ",
    "ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲの設定",
    "ｳｲﾝﾄﾞｳ: 次へ",
    "ｳｲﾝﾄﾞｳ: 前へ",
    "編集: やり直し",          // en: "Edit: Redo"
    "編集: やり直し(2)",       // en: "Edit: Redo (second key)"
    "編集: 切り取り",          // en: "Edit: Cut"
    "編集: ｺﾋﾟｰ",              // en: "Edit: Copy"
    "編集: 貼り付け",          // en: "Edit: Paste"
    "編集: ｵﾌﾞｼﾞｪｸﾄの削除",    // en: "Edit: Delete objects"
    "編集: ｵﾌﾞｼﾞｪｸﾄの追加",    // en: "Edit: Insert object"
    "編集: ﾍﾟｰｼﾞの挿入",       // en: "Edit: Insert page"
    "編集: ﾍﾟｰｼﾞの削除",       // en: "Edit: Remove page"
};
inline constexpr const char* EMULATOR_KEY_NAMES[8] = {
    "Aﾎﾞﾀﾝ", "Bﾎﾞﾀﾝ", "ｾﾚｸﾄﾎﾞﾀﾝ", "ｽﾀｰﾄﾎﾞﾀﾝ", "上", "下", "左", "右",
};
// The target list, in order: editor keys (target 1), joypad keys (target 2).
inline constexpr const char* KEY_TARGET_NAMES[2] = {"ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀ", "ｴﾐｭﾚｰﾀ"};
inline constexpr const char* KEY_PRESET_NAMES[2] = {"ﾃﾞｽｸﾄｯﾌﾟ(ﾃﾝｷｰ編集)", "ﾉｰﾄ(文字ｷｰ編集)"};
inline constexpr const char* WHEEL_MODIFIER_NAMES[4] = {"なし", "+ｺﾝﾄﾛｰﾙ", "+ｼﾌﾄ", "+ｼﾌﾄ+ｺﾝﾄﾛｰﾙ"};
inline constexpr const char* WHEEL_ACTION_NAMES[4] = {"種類を増減1", "種類を増減16", "ﾍﾟｰｼﾞごとの移動",
                                                      "ｵﾌﾞｼﾞｪｸﾄごとの移動"};
inline constexpr const char* CUSTOMIZE_CAPTION = "ｶｽﾀﾏｲｽﾞ";
inline constexpr const char* CUSTOMIZE_KEYBOARD = "ｷｰﾎﾞｰﾄﾞ";
inline constexpr const char* CUSTOMIZE_WHEEL = "ﾏｳｽﾎｲｰﾙ";
inline constexpr const char* CUSTOMIZE_TARGET = "対象";
inline constexpr const char* CUSTOMIZE_ITEM = "内容";
inline constexpr const char* CUSTOMIZE_KEY = "値";
inline constexpr const char* CUSTOMIZE_CTRL = "Ctrl";
inline constexpr const char* CUSTOMIZE_SHIFT = "Shift";
inline constexpr const char* CUSTOMIZE_ALT = "Alt";
inline constexpr const char* CUSTOMIZE_PRESETS = "ﾌﾟﾘｾｯﾄ ｷｰ";
inline constexpr const char* CUSTOMIZE_LOAD = "ﾛｰﾄﾞ";
inline constexpr const char* CUSTOMIZE_MODIFIER = "同時ｷｰ";
inline constexpr const char* CUSTOMIZE_ACTION = "内容";
// printf format: the owner's set, then its item.
inline constexpr const char* KEY_DUPLICATE = "%sの\"%s\"と重複しています。";
inline constexpr const char* KEY_PRESET_QUESTION = "ﾌﾟﾘｾｯﾄｷｰをﾛｰﾄﾞします。よろしいですか?";
inline constexpr const char* KEYS_NEXT_START = "次回の起動から有効になります。";

// Menu MAINWNDMENU: the text of each command's item.
struct MenuText {
  uint32_t id;
  const char* text;
};
inline constexpr MenuText MENU_TEXTS[] = {
    {1000, "開く(&O)..."},
    {1001, "上書き保存(&S)"},
    {1002, "名前を付けて保存(&A)..."},
    {1003, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {1004, "ﾙｰﾑの変更(&A)..."},
    {1005, "ﾙｰﾑ/ｴﾘｱの設定(&S)..."},
    {1006, "地形(&M)"},
    {1007, "敵(&B)"},
    {1008, "その他の設定(&O)..."},
    {1009, "文字列(&S)..."},
    {1010, "ｷｬﾗｸﾀﾛﾑの読みこみ(&C)..."},
    {1011, "ﾙｰﾌﾟ(&B)..."},
    {1012, "ｴﾘｱの開始ﾙｰﾑ(&N)..."},
    {1017, "元に戻す(&U)"},
    {1019, "ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ(&P)"},
    {1020, "ﾃｽﾄﾌﾟﾚｲ(&T)"},
    {1021, "通常起動(&B)"},
    {1022, "ﾃｽﾄﾌﾟﾚｲの設定(&C)..."},
    {1027, "ｾｰﾌﾞ(&S)"},
    {1028, "ﾛｰﾄﾞ(&L)"},
    {1029, "停止(&E)"},
    {1030, "次へ(&N)"},
    {1031, "前へ(&P)"},
    {1032, "すべて最小化(&L)"},
    {1033, "重ねて表示(&C)"},
    {1040, "全般の設定(&L)..."},
    {1041, "ﾜｰﾙﾄﾞの区分の更新(&U)"},
    {1042, "ｵﾌﾟｼｮﾝ(&O)..."},
    {1043, "ﾃﾞﾓ ﾚｺｰﾀﾞｰ(&D)"},
    {1044, "ｶｽﾀﾏｲｽﾞ(&C)..."},
    {1050, "途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ"},
    {1060, "ﾊﾞｰｼﾞｮﾝ情報(&V)"},
    {1070, "ﾂｰﾙﾊﾞｰ(&T)"},
    {1071, "ｽﾃｰﾀｽﾊﾞｰ(&S)"},
    {1072, "ﾛｸﾞﾋﾞｭｰ(&L)"},
    {1090, "やり直し(&R)"},                  // en: "&Redo"
    {1091, "切り取り(&T)"},                  // en: "Cu&t"
    {1092, "ｺﾋﾟｰ(&C)"},                      // en: "&Copy"
    {1093, "貼り付け(&P)"},                  // en: "&Paste"
    {1094, "ｵﾌﾞｼﾞｪｸﾄの削除(&D)"},            // en: "&Delete objects"
    {1095, "ここにｵﾌﾞｼﾞｪｸﾄを追加(&I)..."},   // en: "&Insert an object here..."
    {1096, "ﾍﾟｰｼﾞの挿入(&G)"},               // en: "Insert pa&ge"
    {1097, "ﾍﾟｰｼﾞの削除(&M)"},               // en: "Re&move page"
};

// The object view's popup menu MAPVIEW_POPUP: the text of each item.
inline constexpr MenuText MAPVIEW_POPUP_TEXTS[] = {
    {1100, "次のﾍﾟｰｼﾞへ(&N)"},
    {1101, "前のﾍﾟｰｼﾞへ(&P)"},
    {1102, "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを編集(&E)..."},
    {1103, "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを他ﾙｰﾑへ送る(&M)..."},
    {1104, "この位置からﾃｽﾄﾌﾟﾚｲ(&T)"},
    {1105, "編集モードの切り替え(&S)"},
};

// Titles of the top-level popups of MAINWNDMENU, in order (the brackets are as the menu has them).
inline constexpr const char* MENU_POPUP_TITLES[] = {
    "ﾌｧｲﾙ(&F)", "編集(&E)", "表示（&V）", "ｴﾐｭﾚｰﾀ(&E)", "ﾂｰﾙ（&T）", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)",
};

// Toolbar tooltips by command id.
inline constexpr MenuText TOOLBAR_TIPS[] = {
    {1000, "開く"},    {1001, "上書き保存"},   {1004, "ﾙｰﾑの変更"},        {1007, "敵"},   {1006, "地形"},
    {1020, "ﾃｽﾄﾌﾟﾚｲ"}, {1019, "ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ"}, {1050, "途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ"}, {1029, "停止"}, {1022, "ﾃｽﾄﾌﾟﾚｲの設定"},
};

/// The text of `id` in `table`, or "" when it has none.
template <size_t N>
constexpr const char* TextOf(const MenuText (&table)[N], uint32_t id) {
  for (const MenuText& entry : table)
    if (entry.id == id) return entry.text;
  return "";
}

}  // namespace bw::apptexts

#pragma once
// Every user-visible text of the application shell, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width. Formats are printf formats used exactly.

#include <cstdint>

#include "app/core/ProgramName.h"
#include "rom/Translate.h"

namespace bw::apptexts {

using bw::PROGRAM_NAME;  // not translated

// Titles of the three MDI children.
inline constexpr const char* EMULATOR_TITLE = QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ");
inline constexpr const char* OBJECT_LIST_TITLE = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄ ﾘｽﾄ");
inline constexpr const char* OBJECT_VIEW_TITLE = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ");
inline constexpr const char* OVERVIEW_TITLE = QT_TRANSLATE_NOOP("bw", "全体図");  // en: "Overview"
// The object view's title with its pages: the title above, then the first and last page shown.
inline constexpr const char* OBJECT_VIEW_TITLE_PAGES = QT_TRANSLATE_NOOP("bw", "%s <%d-%dﾍﾟｰｼﾞ>");
inline constexpr const char* OBJECT_VIEW_TITLE_PAGE = QT_TRANSLATE_NOOP("bw", "%s <%dﾍﾟｰｼﾞ>");
// An object's tooltip in the object view: page, column, row and the object's description.
inline constexpr const char* OBJECT_VIEW_TOOLTIP = "%d,(%d,%d) %s";
// Joins the tooltip texts of objects that share a cell.
inline constexpr const char* OBJECT_VIEW_TOOLTIP_JOIN = "/";

// The object list's column headers and the formats of its cells.
inline constexpr const char* OBJECT_LIST_HEADERS[4] = {
    QT_TRANSLATE_NOOP("bw", "ﾊﾞｲﾅﾘ"), QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ"), QT_TRANSLATE_NOOP("bw", "位置"),
    QT_TRANSLATE_NOOP("bw", "種類")};
inline constexpr const char* OBJECT_LIST_BYTE = "%.2x";  // each byte, separated by a blank
inline constexpr const char* OBJECT_LIST_PAGE = "%d";
inline constexpr const char* OBJECT_LIST_POSITION = "(%d,%d)";

// Frame title with an image: the image path, then the program name.
inline constexpr const char* FRAME_TITLE_WITH_IMAGE = "%s - %s";
inline constexpr const char* FRAME_TITLE_MODIFIED_MARK = "*";  // before the title while changes are unsaved
inline constexpr const char* UNDO_MENU_TEXT = QT_TRANSLATE_NOOP("bw", "元に戻す(&U) %s");
inline constexpr const char* REDO_MENU_TEXT = QT_TRANSLATE_NOOP("bw", "やり直し(&R) %s");  // en: "&Redo %s"
// Removing a page that holds objects.
inline constexpr const char* REMOVE_PAGE_QUESTION = QT_TRANSLATE_NOOP(
    "bw", "このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。ｵﾌﾞｼﾞｪｸﾄごと削除しますか？");  // en: "This page holds objects. Delete them
                                                                           // with the page?"

// Questions and refusals of the file commands.
inline constexpr const char* SAVE_CHANGES_QUESTION = QT_TRANSLATE_NOOP("bw", "変更を保存しますか？");
inline constexpr const char* OVERWRITE_QUESTION = QT_TRANSLATE_NOOP("bw", "上書き保存しますか？");
inline constexpr const char* CANNOT_OVERWRITE = QT_TRANSLATE_NOOP("bw", "上書き保存できません。");
inline constexpr const char* CANNOT_SAVE = QT_TRANSLATE_NOOP("bw", "保存できません。");
// Unsaved edits left by a terminating signal, offered at the next start (printf format, with
// the image path).
inline constexpr const char* RECOVERY_QUESTION =
    QT_TRANSLATE_NOOP("bw", "前回の終了時に保存されていない変更がありました。\n%s\n復元しますか？");  // en: "Unsaved changes were left when the program last ended.\n%s\nRestore them?"
inline constexpr const char* LOG_RECOVERED = QT_TRANSLATE_NOOP("bw", "%sの未保存の変更を復元しました。");  // en: "Restored the unsaved changes of %s."
// An in-place save of this file that did not finish left the old content in a backup.
inline constexpr const char* INTERRUPTED_SAVE_QUESTION =
    QT_TRANSLATE_NOOP("bw", "このﾌｧｲﾙの前回の保存は中断されました。\n保存前の内容をﾊﾞｯｸｱｯﾌﾟから戻しますか？");  // en: "The last save of this file was interrupted.\nRestore the content from before that save from its backup?"
inline constexpr const char* CANNOT_RESTORE_BACKUP = QT_TRANSLATE_NOOP("bw", "ﾊﾞｯｸｱｯﾌﾟから戻せません。");  // en: "Cannot restore from the backup."

// Refusals of the game data dialogs.
inline constexpr const char* LOOP_FIELD_INVALID =
    QT_TRANSLATE_NOOP("bw", "%s: 16進数の値を%u個、空白で区切って入力してください。");  // en: "%s: enter %u hexadecimal values separated by blanks."
inline constexpr const char* STRING_TOO_LONG =
    QT_TRANSLATE_NOOP("bw", "この文字列は%d文字までです（入力は%d文字）。");  // en: "This string holds %d characters (%d entered)."

inline constexpr const char* TEST_PLAY_NUMBER_INVALID =
    QT_TRANSLATE_NOOP("bw", "入力された数値が正しくないか範囲外です。");  // en: "A number is not valid or out of range."

// Log lines of events (the time goes before each).
inline constexpr const char* LOG_OPEN_FAILED = QT_TRANSLATE_NOOP("bw", "%sを開けません。");  // en: "Cannot open %s."
inline constexpr const char* LOG_SAVE_FAILED = QT_TRANSLATE_NOOP("bw", "%sに保存できません。");  // en: "Cannot save to %s."
inline constexpr const char* LOG_TEST_PLAY_STARTED = QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲ開始 (ﾙｰﾑ %.2XH)");  // en: "Test play started (room %.2XH)"
inline constexpr const char* LOG_NORMAL_START = QT_TRANSLATE_NOOP("bw", "通常ｽﾀｰﾄ");  // en: "Normal start"
inline constexpr const char* LOG_STATE_SAVED = QT_TRANSLATE_NOOP("bw", "ｽﾃｰﾄをｾｰﾌﾞしました。");  // en: "State saved."
inline constexpr const char* LOG_STATE_LOADED = QT_TRANSLATE_NOOP("bw", "ｽﾃｰﾄをﾛｰﾄﾞしました。");  // en: "State loaded."
inline constexpr const char* LOG_EDIT_REFUSED = QT_TRANSLATE_NOOP("bw", "編集を拒否: %s");  // en: "Edit refused: %s"
inline constexpr const char* LOG_OBJECT_SENT = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄを送りました (ﾙｰﾑ %.2XH, ﾍﾟｰｼﾞ %u)");  // en: "Object sent (room %.2XH, page %u)"
inline constexpr const char* STATUS_SAVED = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙに保存しました。");
inline constexpr const char* STATUS_STATE_SAVED = QT_TRANSLATE_NOOP("bw", "ｾｰﾌﾞされました。");
inline constexpr const char* STATUS_STATE_LOADED = QT_TRANSLATE_NOOP("bw", "ﾛｰﾄﾞしました。");
// Live play: the emulator window's status lines and the messages of slots and screenshots.
inline constexpr const char* PLAY_PAUSED = QT_TRANSLATE_NOOP("bw", "ﾎﾟｰｽﾞ中");                 // en: "Paused"
inline constexpr const char* PLAY_MUTED = QT_TRANSLATE_NOOP("bw", "ﾐｭｰﾄ");                      // en: "Muted"
inline constexpr const char* PLAY_REWINDING = QT_TRANSLATE_NOOP("bw", "巻き戻し中");            // en: "Rewinding"
inline constexpr const char* PLAY_FAST_FORWARD = QT_TRANSLATE_NOOP("bw", "早送り x%d");         // en: "Fast-forward x%d"
inline constexpr const char* PLAY_FAST_FORWARD_MAX = QT_TRANSLATE_NOOP("bw", "早送り 最大");    // en: "Fast-forward, full speed"
inline constexpr const char* PLAY_SLOT_EMPTY = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄ %d: 空");          // en: "Slot %d: empty"
inline constexpr const char* PLAY_SLOT_SECONDS = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄ %d: %d秒前");    // en: "Slot %d: %d s ago"
inline constexpr const char* PLAY_SLOT_MINUTES = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄ %d: %d分前");    // en: "Slot %d: %d min ago"
inline constexpr const char* PLAY_SLOT_HOURS = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄ %d: %d時間前");    // en: "Slot %d: %d h ago"
inline constexpr const char* PLAY_SLOT_FILE = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄ %d: ﾌｧｲﾙ");         // en: "Slot %d: file"
inline constexpr const char* SLOT_FILE_UNWRITABLE = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄのﾌｧｲﾙ %s に書き込めません。");  // en: "Cannot write the slot file %s."
inline constexpr const char* SLOT_FILE_UNREADABLE = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄのﾌｧｲﾙ %s を読めません。");  // en: "Cannot read the slot file %s."
inline constexpr const char* SLOT_FILE_REFUSED = QT_TRANSLATE_NOOP("bw", "ｽﾛｯﾄのﾌｧｲﾙ %s はﾛｰﾄﾞできません: %s");  // en: "The slot file %s cannot be loaded: %s"
inline constexpr const char* SLOT_FILE_NOT_STATE = QT_TRANSLATE_NOOP("bw", "ｾｰﾌﾞﾃﾞｰﾀではありません。");  // en: "it is not a saved state."
inline constexpr const char* SLOT_FILE_NEWER = QT_TRANSLATE_NOOP("bw", "このﾌﾟﾛｸﾞﾗﾑの知らない新しい形式です。");  // en: "it has a newer format than this program knows."
inline constexpr const char* SLOT_FILE_DAMAGED = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙが壊れています。");  // en: "the file is damaged."
inline constexpr const char* SLOT_FILE_OTHER_IMAGE = QT_TRANSLATE_NOOP("bw", "別のROMｲﾒｰｼﾞのｾｰﾌﾞﾃﾞｰﾀです。");  // en: "it belongs to another ROM image."
inline constexpr const char* SCREENSHOT_SAVED = QT_TRANSLATE_NOOP("bw", "%s に保存しました。");  // en: "Saved to %s."
inline constexpr const char* SCREENSHOT_FAILED = QT_TRANSLATE_NOOP("bw", "ｽｸﾘｰﾝｼｮｯﾄ %s を保存できません: %s");  // en: "Cannot save the screenshot %s: %s"
inline constexpr const char* OPTION_MUTE = QT_TRANSLATE_NOOP("bw", "音声を出さない。");  // en: "No sound."
inline constexpr const char* OPTION_VOLUME = QT_TRANSLATE_NOOP("bw", "音量");  // en: "Volume"
inline constexpr const char* OPTION_RUN_BEHIND_EDITOR = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰとﾘｽﾄがｱｸﾃｨﾌﾞでもｹﾞｰﾑを止めない。");  // en: "Keep the game running while the object view or list is active."
inline constexpr const char* OPTION_SLOT_FILES = QT_TRANSLATE_NOOP("bw", "ｾｰﾌﾞﾃﾞｰﾀをROMｲﾒｰｼﾞのそばにﾌｧｲﾙでも保存する。");  // en: "Also keep saved states as files beside the ROM image."
inline constexpr const char* OPTION_FAST_FORWARD = QT_TRANSLATE_NOOP("bw", "早送りの速さ");  // en: "Fast-forward speed"
inline constexpr const char* OPTION_FAST_FORWARD_MAX = QT_TRANSLATE_NOOP("bw", "最大");  // en: "Full speed"
inline constexpr const char* OPTION_SCREENSHOT_FOLDER = QT_TRANSLATE_NOOP("bw", "ｽｸﾘｰﾝｼｮｯﾄの保存先");  // en: "Screenshot folder"
inline constexpr const char* OPTION_BROWSE = QT_TRANSLATE_NOOP("bw", "参照...");  // en: "Browse..."
inline constexpr const char* WORLD_DIVISION_QUESTION = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞの区分の更新を行います。");
inline constexpr const char* WORLD_DIVISION_LOG = "$9CB4 : %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH";
inline constexpr const char* DEMO_RECORDING_QUESTION = QT_TRANSLATE_NOOP("bw", "ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを開始します。");

// Patches: the log lines and the name of an image not yet saved.
inline constexpr const char* LOG_PATCH_SAVED =
    QT_TRANSLATE_NOOP("bw", "%sにﾊﾟｯﾁを保存しました。");  // en: "Saved the patch to %s."
inline constexpr const char* PATCHED_IMAGE_NAME =
    QT_TRANSLATE_NOOP("bw", "%sに%sを当てたｲﾒｰｼﾞ");                       // en: "%s patched with %s"
inline constexpr const char* UNTITLED = QT_TRANSLATE_NOOP("bw", "無題");  // en: "Untitled"

// Status bar: the time stamp before a message, and the room location with its width sample.
inline constexpr const char* STATUS_TIME_FORMAT = "%d:%.2d:%.2d  ";
// The two list locations are ListLocationText's ("$9D70", or "02:$A123" in a data bank).
inline constexpr const char* STATUS_LOCATION_FORMAT = " %d-%d ( %.2XH [ %s, %s ] )";
inline constexpr const char* STATUS_LOCATION_SAMPLE = " X-X ( XXH [ $XXXX, $XXXX ] )";

// Version dialog and start banner.
inline constexpr const char* VERSION_FORMAT = "%s Ver.%d.%.2d";
inline constexpr const char* BANNER_FORMAT = "----------------- %s Ver.%d.%.2d -----------------";
inline constexpr const char* NOTICE_LINE_1 = "Copyright (C) the Brickwright authors. Bring your own ROM image.";
inline constexpr const char* NOTICE_LINE_2 = "6502 CPU core and NES machine written for Brickwright.";
inline constexpr const char* VERSION_DIALOG_TITLE = QT_TRANSLATE_NOOP("bw", "ﾊﾞｰｼﾞｮﾝ情報");

// Options sheet: caption, page titles and check boxes.
inline constexpr const char* OPTIONS_CAPTION = QT_TRANSLATE_NOOP("bw", "ｵﾌﾟｼｮﾝ");
inline constexpr const char* OPTIONS_PAGE_EMULATOR = QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ");
inline constexpr const char* OPTIONS_PAGE_EDITOR = QT_TRANSLATE_NOOP("bw", "ｴﾃﾞｨﾀ");
inline constexpr const char* OPTIONS_PAGE_APPLICATION = QT_TRANSLATE_NOOP("bw", "ｱﾌﾟﾘｹｰｼｮﾝ");
inline constexpr const char* OPTIONS_PAGE_OBJECT_VIEW = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄﾋﾞｭｰ");
inline constexpr const char* OPTION_USE_MMX = QT_TRANSLATE_NOOP("bw", "MMXを有効にする。");
inline constexpr const char* OPTION_NO_JOYSTICK = QT_TRANSLATE_NOOP("bw", "ｼﾞｮｲｽﾃｨｯｸを使用しない。");
inline constexpr const char* OPTION_PROTECT = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑごとのｵﾌﾞｼﾞｪｸﾄの保護機能を有効にする。");
inline constexpr const char* OPTION_CONFIRM_OVERWRITE =
    QT_TRANSLATE_NOOP("bw", "上書き保存時に、確認ﾒｯｾｰｼﾞﾎﾞｯｸｽを表示する。");
inline constexpr const char* OPTION_HIDE_ASSIST = QT_TRANSLATE_NOOP("bw", "補助ﾋﾞｯﾄﾏｯﾌﾟを非表示にする。");
// The language choice on the application page; the names stay in their own language.
inline constexpr const char* OPTION_LANGUAGE = QT_TRANSLATE_NOOP("bw", "言語");  // en: "Language"
inline constexpr const char* LANGUAGE_NAMES[2] = {"日本語", "English"};          // by Language value
inline constexpr const char* OPTION_NO_POPUP = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄ選択ﾎﾟｯﾌﾟｱｯﾌﾟを使用しない。");

// Game settings sheet "その他の設定": caption, page titles and the pages' labels and list texts.
inline constexpr const char* GAME_SETTINGS_CAPTION = QT_TRANSLATE_NOOP("bw", "その他の設定");
inline constexpr const char* GAME_SETTINGS_PAGE_WARP_ZONE = QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝ");
inline constexpr const char* GAME_SETTINGS_PAGE_1UP = QT_TRANSLATE_NOOP("bw", "1UPｷﾉｺ");
inline constexpr const char* GAME_SETTINGS_PAGE_BOWSER = QT_TRANSLATE_NOOP("bw", "ｸｯﾊﾟ");
inline constexpr const char* GAME_SETTINGS_PAGE_WORLD = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ");
inline constexpr const char* GAME_SETTINGS_PAGE_OTHER = QT_TRANSLATE_NOOP("bw", "その他");
inline constexpr const char* WARP_ZONE_HEADING = QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝの行き先ﾜｰﾙﾄﾞ");
inline constexpr const char* WARP_ZONE_ROWS[3] = {QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝ 1"),
                                                  QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝ 2"),
                                                  QT_TRANSLATE_NOOP("bw", "ﾜｰﾌﾟｿﾞｰﾝ 3")};
inline constexpr const char* COIN_COUNT_LABEL = QT_TRANSLATE_NOOP("bw", "隠れﾌﾞﾛｯｸの1UPｷﾉｺのためのｺｲﾝの枚数");
inline constexpr const char* WORLD_ITEM_FORMAT = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ%d");
inline constexpr const char* HAMMER_WORLD_LABEL = QT_TRANSLATE_NOOP("bw", "ﾊﾝﾏｰを出し始めるﾜｰﾙﾄﾞ");
inline constexpr const char* BOWSER_IDENTITY_LABEL = QT_TRANSLATE_NOOP("bw", "ｸｯﾊﾟの正体");
inline constexpr const char* DIFFICULTY_LABEL = QT_TRANSLATE_NOOP("bw", "難易度の境目");
inline constexpr const char* DIFFICULTY_WORLD_LABEL = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ");
inline constexpr const char* DIFFICULTY_AREA_LABEL = QT_TRANSLATE_NOOP("bw", "ｴﾘｱ");
inline constexpr const char* CASTLE_BLOCK_LABEL = QT_TRANSLATE_NOOP("bw", "海面のﾌﾞﾛｯｸが城のﾌﾞﾛｯｸになるﾜｰﾙﾄﾞ");
inline constexpr const char* LIVES_LABEL = QT_TRANSLATE_NOOP("bw", "ﾏﾘｵの初期人数");
inline constexpr const char* PIRANHA_HEADING = QT_TRANSLATE_NOOP("bw", "ﾊﾟｯｸﾝﾌﾗﾜｰ");
inline constexpr const char* PIRANHA_BOX = QT_TRANSLATE_NOOP("bw", "1-1からﾊﾟｯｸﾝﾌﾗﾜｰを出す。");
inline constexpr const char* ROUND_OBJECT_LABEL = QT_TRANSLATE_NOOP("bw", "縦に並んだ丸ｷｬﾗのｸﾞﾗﾌｨｯｸ");
inline constexpr const char* TIME_LIMIT_HEADING = QT_TRANSLATE_NOOP("bw", "残り時間");
inline constexpr const char* TIME_LIMIT_LABELS[3] = {"400", "300", "200"};
inline constexpr const char* TIME_LIMIT_ENTRY_FORMAT = "%d";
inline constexpr const char* TIME_LIMIT_UNKNOWN = QT_TRANSLATE_NOOP("bw", "不明");

// String dialog STRINGEDITDLG and loop dialog LOOPEDITDLG.
inline constexpr const char* STRING_EDIT_CAPTION = QT_TRANSLATE_NOOP("bw", "文字列の編集");
inline constexpr const char* STRING_KIND_LABEL = QT_TRANSLATE_NOOP("bw", "種類");
inline constexpr const char* STRING_TEXT_LABEL = QT_TRANSLATE_NOOP("bw", "文字列");
inline constexpr const char* STRING_LENGTH_SUFFIX = QT_TRANSLATE_NOOP("bw", "文字まで");
inline constexpr const char* STRING_WRITE_BUTTON = QT_TRANSLATE_NOOP("bw", "書きこみ");
inline constexpr const char* LOOP_EDIT_CAPTION = QT_TRANSLATE_NOOP("bw", "ﾙｰﾌﾟの編集");

// The map export: its options and its failure (%s: the file).
inline constexpr const char* EXPORT_MAP_CAPTION = QT_TRANSLATE_NOOP("bw", "ﾏｯﾌﾟ画像の書き出し");  // en: "Export map image"
inline constexpr const char* EXPORT_MAP_MARKS = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの印");         // en: "Object marks"
inline constexpr const char* EXPORT_MAP_GRID = QT_TRANSLATE_NOOP("bw", "ｸﾞﾘｯﾄﾞ");                // en: "Grid"
inline constexpr const char* EXPORT_MAP_SPRITES = QT_TRANSLATE_NOOP("bw", "ｽﾌﾟﾗｲﾄ");             // en: "Sprites"
inline constexpr const char* EXPORT_MAP_FAILED = QT_TRANSLATE_NOOP("bw", "%s に書きこめません。");  // en: "Cannot write %s."
// The question of File > Expand ROM, with its choices of PRG size and header.
inline constexpr const char* EXPAND_CAPTION = QT_TRANSLATE_NOOP("bw", "ﾛﾑの拡張");  // en: "Expand ROM"
inline constexpr const char* EXPAND_EXPLANATION = QT_TRANSLATE_NOOP(
    "bw", "ﾛﾑをﾏｯﾊﾟｰ4（MMC3）のｶｰﾄﾘｯｼﾞに拡張します。PRGは64KB（または128KB）になり、8KBのPRG RAMが付きます。ｽﾃｰｼﾞﾃﾞｰﾀには30KB以上の空きができます。\n\nｹﾞｰﾑはこれまでどおりに動きます。拡張は元に戻すことができます。\n\n拡張したﾛﾑは、MMC3に対応したｴﾐｭﾚｰﾀや基板で動きます。\n\nﾛﾑを拡張しますか？");  // en: "Expands the image into a mapper 4 (MMC3) cartridge: 64 KiB of PRG (or 128 KiB)
    // with 8 KiB of PRG RAM, and more than 30 KiB free for levels.\n\nThe game plays as before. The expansion can be
    // undone.\n\nThe expanded image runs on any MMC3-capable emulator or board.\n\nExpand the image?"
inline constexpr const char* EXPAND_PRG_SIZE = QT_TRANSLATE_NOOP("bw", "PRGの大きさ");  // en: "PRG size"
inline constexpr const char* EXPAND_PRG_64 = QT_TRANSLATE_NOOP("bw", "64KB");           // en: "64 KiB"
inline constexpr const char* EXPAND_PRG_128 = QT_TRANSLATE_NOOP("bw", "128KB");         // en: "128 KiB"
inline constexpr const char* EXPAND_HEADER = QT_TRANSLATE_NOOP("bw", "ﾍｯﾀﾞｰ");          // en: "Header"
inline constexpr const char* EXPAND_HEADER_NES2 = QT_TRANSLATE_NOOP("bw", "NES 2.0");   // en: "NES 2.0"
inline constexpr const char* EXPAND_HEADER_INES1 = QT_TRANSLATE_NOOP("bw", "iNES 1.0");  // en: "iNES 1.0"

// Buttons of our own dialogs (the system's own buttons keep the platform's texts).
inline constexpr const char* BUTTON_OK = "OK";
inline constexpr const char* BUTTON_CANCEL = QT_TRANSLATE_NOOP("bw", "ｷｬﾝｾﾙ");

// Test play settings (TESTPLAYSETTINGDLG).
inline constexpr const char* TEST_PLAY_CAPTION = QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲの設定");
inline constexpr const char* TEST_PLAY_SECOND_QUEST = QT_TRANSLATE_NOOP("bw", "裏面として出す。");
inline constexpr const char* TEST_PLAY_PLAYER_STATE = QT_TRANSLATE_NOOP("bw", "ﾏﾘｵの状態");
inline constexpr const char* TEST_PLAY_PLAYER_STATES[3] = {
    QT_TRANSLATE_NOOP("bw", "ﾏﾘｵ"), QT_TRANSLATE_NOOP("bw", "ｽｰﾊﾟｰﾏﾘｵ"), QT_TRANSLATE_NOOP("bw", "ﾌｧｲｱｰﾏﾘｵ")};
inline constexpr const char* TEST_PLAY_START_PAGE_ENEMIES = QT_TRANSLATE_NOOP("bw", "開始ﾍﾟｰｼﾞの敵も出現させる。");
inline constexpr const char* TEST_PLAY_INVINCIBLE = QT_TRANSLATE_NOOP("bw", "無敵状態にする。");
inline constexpr const char* TEST_PLAY_SELECTED_PAGE = QT_TRANSLATE_NOOP("bw", "選択しているｵﾌﾞｼﾞｪｸﾄのあるﾍﾟｰｼﾞから");
inline constexpr const char* TEST_PLAY_FIXED_PAGE = QT_TRANSLATE_NOOP("bw", "指定したﾍﾟｰｼﾞから");
inline constexpr const char* TEST_PLAY_HALFWAY_BUTTON = QT_TRANSLATE_NOOP("bw", "途中開始ページに設定");
inline constexpr const char* TEST_PLAY_HORIZONTAL = QT_TRANSLATE_NOOP("bw", "横位置");
inline constexpr const char* TEST_PLAY_VERTICAL = QT_TRANSLATE_NOOP("bw", "縦位置");
inline constexpr const char* TEST_PLAY_POSITION_MODES[3] = {
    QT_TRANSLATE_NOOP("bw", "無効"), QT_TRANSLATE_NOOP("bw", "位置"), QT_TRANSLATE_NOOP("bw", "ﾄﾞｯﾄ")};

// The demo recorder's progress and end, in the status bar.
inline constexpr const char* DEMO_RECORDING_PROGRESS =
    QT_TRANSLATE_NOOP("bw", "ﾃﾞﾓをﾚｺｰﾃﾞｨﾝｸﾞ中です。残り%uｴﾝﾄﾘｰ");  // en: "Recording the demo: %u entries left"
inline constexpr const char* DEMO_RECORDING_FINISHED = QT_TRANSLATE_NOOP("bw", "ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを終了しました。");

// Key assignments (CUSTOMIZEDLG). Item names by index of the editor and joypad key sets.
inline constexpr const char* EDITOR_KEY_NAMES[35] = {
    QT_TRANSLATE_NOOP("bw", "種類を+1"),
    QT_TRANSLATE_NOOP("bw", "種類を-1"),
    QT_TRANSLATE_NOOP("bw", "種類を+16"),
    QT_TRANSLATE_NOOP("bw", "種類を-16"),
    QT_TRANSLATE_NOOP("bw", "位置を上へ"),
    QT_TRANSLATE_NOOP("bw", "位置を下へ"),
    QT_TRANSLATE_NOOP("bw", "位置を左へ"),
    QT_TRANSLATE_NOOP("bw", "位置を右へ"),
    QT_TRANSLATE_NOOP("bw", "次のﾍﾟｰｼﾞへ"),
    QT_TRANSLATE_NOOP("bw", "前のﾍﾟｰｼﾞへ"),
    QT_TRANSLATE_NOOP("bw", "次のｵﾌﾞｼﾞｪｸﾄへ"),
    QT_TRANSLATE_NOOP("bw", "前のｵﾌﾞｼﾞｪｸﾄへ"),
    QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙ: 上書き保存"),
    QT_TRANSLATE_NOOP("bw", "編集: 元に戻す"),
    QT_TRANSLATE_NOOP("bw", "編集: ﾙｰﾑを開く"),
    QT_TRANSLATE_NOOP("bw", "編集: 敵"),
    QT_TRANSLATE_NOOP("bw", "編集: 地形"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲ"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: 途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: 停止"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: ｾｰﾌﾞ"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: ﾛｰﾄﾞ"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ: ﾃｽﾄﾌﾟﾚｲの設定"),
    QT_TRANSLATE_NOOP("bw", "ｳｲﾝﾄﾞｳ: 次へ"),
    QT_TRANSLATE_NOOP("bw", "ｳｲﾝﾄﾞｳ: 前へ"),
    QT_TRANSLATE_NOOP("bw", "編集: やり直し"),        // en: "Edit: Redo"
    QT_TRANSLATE_NOOP("bw", "編集: やり直し(2)"),     // en: "Edit: Redo (second key)"
    QT_TRANSLATE_NOOP("bw", "編集: 切り取り"),        // en: "Edit: Cut"
    QT_TRANSLATE_NOOP("bw", "編集: ｺﾋﾟｰ"),            // en: "Edit: Copy"
    QT_TRANSLATE_NOOP("bw", "編集: 貼り付け"),        // en: "Edit: Paste"
    QT_TRANSLATE_NOOP("bw", "編集: ｵﾌﾞｼﾞｪｸﾄの削除"),  // en: "Edit: Delete objects"
    QT_TRANSLATE_NOOP("bw", "編集: ｵﾌﾞｼﾞｪｸﾄの追加"),  // en: "Edit: Insert object"
    QT_TRANSLATE_NOOP("bw", "編集: ﾍﾟｰｼﾞの挿入"),     // en: "Edit: Insert page"
    QT_TRANSLATE_NOOP("bw", "編集: ﾍﾟｰｼﾞの削除"),     // en: "Edit: Remove page"
};
inline constexpr const char* EMULATOR_KEY_NAMES[8] = {
    QT_TRANSLATE_NOOP("bw", "Aﾎﾞﾀﾝ"),    QT_TRANSLATE_NOOP("bw", "Bﾎﾞﾀﾝ"), QT_TRANSLATE_NOOP("bw", "ｾﾚｸﾄﾎﾞﾀﾝ"),
    QT_TRANSLATE_NOOP("bw", "ｽﾀｰﾄﾎﾞﾀﾝ"), QT_TRANSLATE_NOOP("bw", "上"),    QT_TRANSLATE_NOOP("bw", "下"),
    QT_TRANSLATE_NOOP("bw", "左"),       QT_TRANSLATE_NOOP("bw", "右"),
};
// Live play's keys, the customise dialog's third target, in PLAY_KEY_TABLE order.
inline constexpr const char* PLAY_KEY_TARGET_NAME = QT_TRANSLATE_NOOP("bw", "ﾌﾟﾚｲ操作");  // en: "Play controls"
inline constexpr const char* PLAY_KEY_NAMES[9] = {
    QT_TRANSLATE_NOOP("bw", "ﾎﾟｰｽﾞ"),                 // en: "Pause"
    QT_TRANSLATE_NOOP("bw", "ｺﾏ送り"),                // en: "Frame advance"
    QT_TRANSLATE_NOOP("bw", "早送り(押している間)"),  // en: "Fast-forward (while held)"
    QT_TRANSLATE_NOOP("bw", "巻き戻し(押している間)"),  // en: "Rewind (while held)"
    QT_TRANSLATE_NOOP("bw", "次のｽﾛｯﾄ"),              // en: "Next slot"
    QT_TRANSLATE_NOOP("bw", "前のｽﾛｯﾄ"),              // en: "Previous slot"
    QT_TRANSLATE_NOOP("bw", "ﾘｾｯﾄ"),                  // en: "Reset"
    QT_TRANSLATE_NOOP("bw", "ｽｸﾘｰﾝｼｮｯﾄ"),             // en: "Screenshot"
    QT_TRANSLATE_NOOP("bw", "音声のｵﾝ/ｵﾌ"),           // en: "Sound on/off"
};
// The target list, in order: editor keys (target 1), joypad keys (target 2).
inline constexpr const char* KEY_TARGET_NAMES[2] = {QT_TRANSLATE_NOOP("bw", "ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀ"),
                                                    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ")};
inline constexpr const char* KEY_PRESET_NAMES[2] = {QT_TRANSLATE_NOOP("bw", "ﾃﾞｽｸﾄｯﾌﾟ(ﾃﾝｷｰ編集)"),
                                                    QT_TRANSLATE_NOOP("bw", "ﾉｰﾄ(文字ｷｰ編集)")};
inline constexpr const char* WHEEL_MODIFIER_NAMES[4] = {
    QT_TRANSLATE_NOOP("bw", "なし"), QT_TRANSLATE_NOOP("bw", "+ｺﾝﾄﾛｰﾙ"), QT_TRANSLATE_NOOP("bw", "+ｼﾌﾄ"),
    QT_TRANSLATE_NOOP("bw", "+ｼﾌﾄ+ｺﾝﾄﾛｰﾙ")};
inline constexpr const char* WHEEL_ACTION_NAMES[4] = {
    QT_TRANSLATE_NOOP("bw", "種類を増減1"), QT_TRANSLATE_NOOP("bw", "種類を増減16"),
    QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞごとの移動"), QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄごとの移動")};
inline constexpr const char* CUSTOMIZE_CAPTION = QT_TRANSLATE_NOOP("bw", "ｶｽﾀﾏｲｽﾞ");
inline constexpr const char* CUSTOMIZE_KEYBOARD = QT_TRANSLATE_NOOP("bw", "ｷｰﾎﾞｰﾄﾞ");
inline constexpr const char* CUSTOMIZE_WHEEL = QT_TRANSLATE_NOOP("bw", "ﾏｳｽﾎｲｰﾙ");
inline constexpr const char* CUSTOMIZE_TARGET = QT_TRANSLATE_NOOP("bw", "対象");
inline constexpr const char* CUSTOMIZE_ITEM = QT_TRANSLATE_NOOP("bw", "内容");
inline constexpr const char* CUSTOMIZE_KEY = QT_TRANSLATE_NOOP("bw", "値");
inline constexpr const char* CUSTOMIZE_CTRL = "Ctrl";
inline constexpr const char* CUSTOMIZE_SHIFT = "Shift";
inline constexpr const char* CUSTOMIZE_ALT = "Alt";
inline constexpr const char* CUSTOMIZE_PRESETS = QT_TRANSLATE_NOOP("bw", "ﾌﾟﾘｾｯﾄ ｷｰ");
inline constexpr const char* CUSTOMIZE_LOAD = QT_TRANSLATE_NOOP("bw", "ﾛｰﾄﾞ");
inline constexpr const char* CUSTOMIZE_MODIFIER = QT_TRANSLATE_NOOP("bw", "同時ｷｰ");
inline constexpr const char* CUSTOMIZE_ACTION = QT_TRANSLATE_NOOP("bw", "内容");
// printf format: the owner's set, then its item.
inline constexpr const char* KEY_DUPLICATE = QT_TRANSLATE_NOOP("bw", "%sの\"%s\"と重複しています。");
inline constexpr const char* KEY_PRESET_QUESTION = QT_TRANSLATE_NOOP("bw", "ﾌﾟﾘｾｯﾄｷｰをﾛｰﾄﾞします。よろしいですか?");
inline constexpr const char* KEYS_NEXT_START = QT_TRANSLATE_NOOP("bw", "次回の起動から有効になります。");

// Menu MAINWNDMENU: the text of each command's item.
struct MenuText {
  uint32_t id;
  const char* text;
};
inline constexpr MenuText MENU_TEXTS[] = {
    {1000, QT_TRANSLATE_NOOP("bw", "開く(&O)...")},
    {1001, QT_TRANSLATE_NOOP("bw", "上書き保存(&S)")},
    {1002, QT_TRANSLATE_NOOP("bw", "名前を付けて保存(&A)...")},
    {1003, QT_TRANSLATE_NOOP("bw", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")},
    {1004, QT_TRANSLATE_NOOP("bw", "ﾙｰﾑの変更(&A)...")},
    {1005, QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ/ｴﾘｱの設定(&S)...")},
    {1006, QT_TRANSLATE_NOOP("bw", "地形(&M)")},
    {1007, QT_TRANSLATE_NOOP("bw", "敵(&B)")},
    {1008, QT_TRANSLATE_NOOP("bw", "その他の設定(&O)...")},
    {1009, QT_TRANSLATE_NOOP("bw", "文字列(&S)...")},
    {1010, QT_TRANSLATE_NOOP("bw", "ｷｬﾗｸﾀﾛﾑの読みこみ(&C)...")},
    {1011, QT_TRANSLATE_NOOP("bw", "ﾙｰﾌﾟ(&B)...")},
    {1012, QT_TRANSLATE_NOOP("bw", "ｴﾘｱの開始ﾙｰﾑ(&N)...")},
    {1017, QT_TRANSLATE_NOOP("bw", "元に戻す(&U)")},
    {1019, QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ(&P)")},
    {1020, QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲ(&T)")},
    {1021, QT_TRANSLATE_NOOP("bw", "通常起動(&B)")},
    {1022, QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲの設定(&C)...")},
    {1027, QT_TRANSLATE_NOOP("bw", "ｾｰﾌﾞ(&S)")},
    {1028, QT_TRANSLATE_NOOP("bw", "ﾛｰﾄﾞ(&L)")},
    {1029, QT_TRANSLATE_NOOP("bw", "停止(&E)")},
    {1030, QT_TRANSLATE_NOOP("bw", "次へ(&N)")},
    {1031, QT_TRANSLATE_NOOP("bw", "前へ(&P)")},
    {1032, QT_TRANSLATE_NOOP("bw", "すべて最小化(&L)")},
    {1033, QT_TRANSLATE_NOOP("bw", "重ねて表示(&C)")},
    {1040, QT_TRANSLATE_NOOP("bw", "全般の設定(&L)...")},
    {1041, QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞの区分の更新(&U)")},
    {1042, QT_TRANSLATE_NOOP("bw", "ｵﾌﾟｼｮﾝ(&O)...")},
    {1043, QT_TRANSLATE_NOOP("bw", "ﾃﾞﾓ ﾚｺｰﾀﾞｰ(&D)")},
    {1044, QT_TRANSLATE_NOOP("bw", "ｶｽﾀﾏｲｽﾞ(&C)...")},
    {1050, QT_TRANSLATE_NOOP("bw", "途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ")},
    {1060, QT_TRANSLATE_NOOP("bw", "ﾊﾞｰｼﾞｮﾝ情報(&V)")},
    {1070, QT_TRANSLATE_NOOP("bw", "ﾂｰﾙﾊﾞｰ(&T)")},
    {1071, QT_TRANSLATE_NOOP("bw", "ｽﾃｰﾀｽﾊﾞｰ(&S)")},
    {1072, QT_TRANSLATE_NOOP("bw", "ﾛｸﾞﾋﾞｭｰ(&L)")},
    {1130, QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁの作成(&P)...")},  // en: "Create &Patch..."
    {1131, QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁの適用(&Y)...")},  // en: "Appl&y Patch..."
    {1132, QT_TRANSLATE_NOOP("bw", "ﾛﾑの拡張(&E)...")},    // en: "&Expand ROM..."
    {1085, QT_TRANSLATE_NOOP("bw", "ﾏｯﾌﾟ画像の書き出し(&M)...")},  // en: "Export map image..."
    {1086, QT_TRANSLATE_NOOP("bw", "拡大(&I)")},                    // en: "Zoom in"
    {1087, QT_TRANSLATE_NOOP("bw", "縮小(&O)")},                    // en: "Zoom out"
    {1088, QT_TRANSLATE_NOOP("bw", "全体図(&W)")},                  // en: "Room overview"
    {1110, QT_TRANSLATE_NOOP("bw", "ﾎﾟｰｽﾞ(&P)")},             // en: "&Pause"
    {1111, QT_TRANSLATE_NOOP("bw", "ｺﾏ送り(&F)")},            // en: "&Frame advance"
    {1112, QT_TRANSLATE_NOOP("bw", "早送り(&W)")},            // en: "Fast-for&ward"
    {1113, QT_TRANSLATE_NOOP("bw", "1秒巻き戻す(&R)")},       // en: "&Rewind one second"
    {1114, QT_TRANSLATE_NOOP("bw", "次のｽﾛｯﾄ(&N)")},          // en: "&Next slot"
    {1115, QT_TRANSLATE_NOOP("bw", "前のｽﾛｯﾄ(&V)")},          // en: "Pre&vious slot"
    {1116, QT_TRANSLATE_NOOP("bw", "ﾘｾｯﾄ(&T)")},              // en: "Rese&t"
    {1117, QT_TRANSLATE_NOOP("bw", "ｽｸﾘｰﾝｼｮｯﾄ(&I)")},         // en: "Screenshot (&I)"
    {1118, QT_TRANSLATE_NOOP("bw", "ﾐｭｰﾄ(&M)")},              // en: "&Mute"
    {1090, QT_TRANSLATE_NOOP("bw", "やり直し(&R)")},                  // en: "&Redo"
    {1091, QT_TRANSLATE_NOOP("bw", "切り取り(&T)")},                  // en: "Cu&t"
    {1092, QT_TRANSLATE_NOOP("bw", "ｺﾋﾟｰ(&C)")},                      // en: "&Copy"
    {1093, QT_TRANSLATE_NOOP("bw", "貼り付け(&P)")},                  // en: "&Paste"
    {1094, QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの削除(&D)")},            // en: "&Delete objects"
    {1095, QT_TRANSLATE_NOOP("bw", "ここにｵﾌﾞｼﾞｪｸﾄを追加(&I)...")},   // en: "&Insert an object here..."
    {1096, QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞの挿入(&G)")},               // en: "Insert pa&ge"
    {1097, QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞの削除(&M)")},               // en: "Re&move page"
};

// The object view's popup menu MAPVIEW_POPUP: the text of each item.
inline constexpr MenuText MAPVIEW_POPUP_TEXTS[] = {
    {1100, QT_TRANSLATE_NOOP("bw", "次のﾍﾟｰｼﾞへ(&N)")},
    {1101, QT_TRANSLATE_NOOP("bw", "前のﾍﾟｰｼﾞへ(&P)")},
    {1102, QT_TRANSLATE_NOOP("bw", "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを編集(&E)...")},
    {1103, QT_TRANSLATE_NOOP("bw", "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを他ﾙｰﾑへ送る(&M)...")},
    {1104, QT_TRANSLATE_NOOP("bw", "この位置からﾃｽﾄﾌﾟﾚｲ(&T)")},
    {1105, QT_TRANSLATE_NOOP("bw", "編集モードの切り替え(&S)")},
};

// Titles of the top-level popups of MAINWNDMENU, in order (the brackets are as the menu has them).
inline constexpr const char* MENU_POPUP_TITLES[] = {
    QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙ(&F)"),   QT_TRANSLATE_NOOP("bw", "編集(&E)"),  QT_TRANSLATE_NOOP("bw", "表示（&V）"),
    QT_TRANSLATE_NOOP("bw", "ｴﾐｭﾚｰﾀ(&E)"), QT_TRANSLATE_NOOP("bw", "ﾂｰﾙ（&T）"), QT_TRANSLATE_NOOP("bw", "ｳｨﾝﾄﾞｳ(&W)"),
    QT_TRANSLATE_NOOP("bw", "ﾍﾙﾌﾟ(&H)"),
};

// Toolbar tooltips by command id.
inline constexpr MenuText TOOLBAR_TIPS[] = {
    {1000, QT_TRANSLATE_NOOP("bw", "開く")},         {1001, QT_TRANSLATE_NOOP("bw", "上書き保存")},
    {1004, QT_TRANSLATE_NOOP("bw", "ﾙｰﾑの変更")},    {1007, QT_TRANSLATE_NOOP("bw", "敵")},
    {1006, QT_TRANSLATE_NOOP("bw", "地形")},         {1020, QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲ")},
    {1019, QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ")}, {1050, QT_TRANSLATE_NOOP("bw", "途中ﾍﾟｰｼﾞﾃｽﾄﾌﾟﾚｲ")},
    {1029, QT_TRANSLATE_NOOP("bw", "停止")},         {1022, QT_TRANSLATE_NOOP("bw", "ﾃｽﾄﾌﾟﾚｲの設定")},
};

/// The text of `id` in `table`, or "" when it has none.
template <size_t N>
constexpr const char* TextOf(const MenuText (&table)[N], uint32_t id) {
  for (const MenuText& entry : table)
    if (entry.id == id) return entry.text;
  return "";
}

}  // namespace bw::apptexts

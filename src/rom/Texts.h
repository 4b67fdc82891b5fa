#pragma once
// Every user-visible text of the game-data layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

#include "rom/Translate.h"

namespace bw::texts {

// Messages of the ROM image file operations (shown with the warning icon).
inline constexpr const char* FILE_NOT_FOUND = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙが見つかりません。");
inline constexpr const char* FILE_FORMAT_ERROR = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙの形式にｴﾗｰがあります。");
inline constexpr const char* PATH_TOO_LONG = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙ名が長すぎます。");
inline constexpr const char* FILE_IS_DIRECTORY = QT_TRANSLATE_NOOP("bw", "ﾌｫﾙﾀﾞは開けません。");  // en: "A folder cannot be opened."
inline constexpr const char* FILE_NO_PERMISSION = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙを読む権限がありません。");  // en: "No permission to read the file."
inline constexpr const char* FILE_SYMLINK_LOOP =
    QT_TRANSLATE_NOOP("bw", "ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。");  // en: "The symbolic links form a loop."
inline constexpr const char* FILE_DANGLING_LINK =
    QT_TRANSLATE_NOOP("bw", "ｼﾝﾎﾞﾘｯｸﾘﾝｸの先にﾌｧｲﾙがありません。");  // en: "The symbolic link points to a missing file."
inline constexpr const char* FILE_NOT_REGULAR =
    QT_TRANSLATE_NOOP("bw", "通常のﾌｧｲﾙではありません（ﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽは開けません）。");  // en: "Not a regular file (pipes and devices cannot be opened)."
inline constexpr const char* FILE_TOO_LARGE = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙが大きすぎます。");  // en: "The file is too large."
inline constexpr const char* FILE_READ_FAILED = QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙを読み込めません。");  // en: "The file cannot be read."
// Why a file is not an image the editor can open; shown after FILE_FORMAT_ERROR.
inline constexpr const char* FORMAT_NOT_INES = QT_TRANSLATE_NOOP("bw", "iNES形式のﾌｧｲﾙではありません。");  // en: "This is not an iNES file."
inline constexpr const char* FORMAT_SIZE =
    QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙの大きさは%lluﾊﾞｲﾄですが、%lluﾊﾞｲﾄ必要です。");  // en: "The file has %llu bytes; %llu are needed."
inline constexpr const char* FORMAT_LAYOUT =
    QT_TRANSLATE_NOOP("bw", "ﾏｯﾊﾟｰ%u、PRG ROM %u×16KB、CHR ROM %u×8KBのｲﾒｰｼﾞです（ﾏｯﾊﾟｰ0、PRG ROM 2×16KB、CHR ROM 1×8KBが必要です）。");  // en: "Mapper %u, PRG ROM %u x 16 KB, CHR ROM %u x 8 KB (needed: mapper 0, 2 x 16 KB, 1 x 8 KB)."
inline constexpr const char* FORMAT_MIRRORING =
    QT_TRANSLATE_NOOP("bw", "ﾐﾗｰﾘﾝｸﾞが水平です（垂直ﾐﾗｰﾘﾝｸﾞが必要です）。");  // en: "Horizontal mirroring (vertical mirroring is needed)."
inline constexpr const char* RELOAD_QUESTION =
    QT_TRANSLATE_NOOP("bw", "ﾌｧｲﾙが外部ｴﾃﾞｨﾀで更新されています。\n再ﾛｰﾄﾞしますか。（再ﾛｰﾄﾞすると、未保存の内容は失われます。）");
inline constexpr const char* PATCH_NOT_A_PATCH =
    QT_TRANSLATE_NOOP("bw", "IPSまたはBPSのﾊﾟｯﾁではありません。");  // en: "The file is not an IPS or BPS patch."
inline constexpr const char* PATCH_TRUNCATED =
    QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁﾌｧｲﾙが途中で切れています。");  // en: "The patch file is truncated."
inline constexpr const char* PATCH_DAMAGED =
    QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁﾌｧｲﾙが壊れています。");  // en: "The patch file is damaged."
inline constexpr const char* PATCH_WRONG_SOURCE = QT_TRANSLATE_NOOP(
    "bw", "このﾊﾟｯﾁは別の元のﾌｧｲﾙのためのものです。");  // en: "This patch is for a different original image."
inline constexpr const char* PATCH_TOO_LARGE_FOR_IPS = QT_TRANSLATE_NOOP(
    "bw", "16MiB以上のﾌｧｲﾙはIPSﾊﾟｯﾁにできません。");  // en: "An image of 16 MiB or more cannot be an IPS patch."
inline constexpr const char* PATCH_UNKNOWN_NAME = QT_TRANSLATE_NOOP(
    "bw", "ﾊﾟｯﾁのﾌｧｲﾙ名は .ips か .bps で終わる必要があります。");  // en: "A patch file name must end in .ips or .bps."
inline constexpr const char* PATCH_WRITE_FAILED =
    QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁを保存できません。");  // en: "The patch cannot be saved."

// Why a write to a command list was refused (for the log).
inline constexpr const char* REFUSED_TERMINATOR = QT_TRANSLATE_NOOP("bw", "ﾘｽﾄの終端になる値は書き込めません。");  // en: "A value that reads as the list's end is not written."
inline constexpr const char* REFUSED_LENGTH = QT_TRANSLATE_NOOP("bw", "ﾚｺｰﾄﾞの長さは変えられません。");  // en: "A record's length cannot change."
inline constexpr const char* REFUSED_CAPACITY = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑのﾃﾞｰﾀ領域を越えるので書き込めません。");  // en: "The write would go past the room's data."
inline constexpr const char* REFUSED_ADDRESS_SPACE = QT_TRANSLATE_NOOP("bw", "ｱﾄﾞﾚｽ空間を越えるので書き込めません。");  // en: "The write would go past the address space."

// Log lines (printf formats).
inline constexpr const char* LOG_OPENED = QT_TRANSLATE_NOOP("bw", "%sを開きました。");
inline constexpr const char* LOG_SAVED = QT_TRANSLATE_NOOP("bw", "%sに保存しました。");
inline constexpr const char* LOG_CHR_IMPORTED = QT_TRANSLATE_NOOP("bw", "%sから%.4xHﾊﾞｲﾄのCHRROMを読み込みました。");

// CHR import dialog.
inline constexpr const char* CHR_IMPORT_TITLE = QT_TRANSLATE_NOOP("bw", "ｷｬﾗｸﾀﾛﾑの読み込み");
inline constexpr const char* CHR_IMPORT_WHOLE = QT_TRANSLATE_NOOP("bw", "ｷｬﾗｸﾀﾛﾑ全体を読み込む。");
inline constexpr const char* FILTER_INES = "iNES fomat ROM image (*.nes)";
inline constexpr const char* FILTER_ALL = "All (*.*)";

// Undo snapshot labels.
inline constexpr const char* UNDO_KEYBOARD = QT_TRANSLATE_NOOP("bw", "ｷｰﾎﾞ-ﾄﾞ入力");
inline constexpr const char* UNDO_DIALOG = QT_TRANSLATE_NOOP("bw", "ﾀﾞｲｱﾛｸﾞ入力");
inline constexpr const char* UNDO_SETTINGS = QT_TRANSLATE_NOOP("bw", "設定");
inline constexpr const char* UNDO_CHR_IMPORT = QT_TRANSLATE_NOOP("bw", "ｷｬﾗｸﾀﾛﾑの読み込み");
inline constexpr const char* UNDO_AREA_START = QT_TRANSLATE_NOOP("bw", "ｴﾘｱの開始ﾙｰﾑの編集");
inline constexpr const char* UNDO_WORLD_DIVISIONS = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞの区分の自動更新");
inline constexpr const char* UNDO_SEND_OBJECT = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄを送る");
inline constexpr const char* UNDO_STRING_EDIT = QT_TRANSLATE_NOOP("bw", "文字列の編集");
inline constexpr const char* UNDO_LOOP_EDIT = QT_TRANSLATE_NOOP("bw", "ﾙｰﾌﾟの編集(ﾊﾞｲﾅﾘ)");
inline constexpr const char* UNDO_GAME_SETTINGS = QT_TRANSLATE_NOOP("bw", "その他の設定");
inline constexpr const char* UNDO_DEMO_RECORDER = QT_TRANSLATE_NOOP("bw", "ﾃﾞﾓ ﾚｺｰﾀﾞｰ");
inline constexpr const char* UNDO_DELETE_OBJECTS = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの削除");  // en: "Delete objects"
inline constexpr const char* UNDO_INSERT_OBJECT = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの追加");   // en: "Insert object"
inline constexpr const char* UNDO_CUT_OBJECTS = QT_TRANSLATE_NOOP("bw", "切り取り");           // en: "Cut"
inline constexpr const char* UNDO_PASTE_OBJECTS = QT_TRANSLATE_NOOP("bw", "貼り付け");         // en: "Paste"
inline constexpr const char* UNDO_INSERT_PAGE = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞの挿入");        // en: "Insert page"
inline constexpr const char* UNDO_REMOVE_PAGE = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞの削除");        // en: "Remove page"
inline constexpr const char* UNDO_EXPAND = QT_TRANSLATE_NOOP("bw", "ﾛﾑの拡張");                  // en: "Expand ROM"

// The Edit menu's undo item (printf format, with the snapshot's label).
inline constexpr const char* UNDO_MENU_ITEM = QT_TRANSLATE_NOOP("bw", "元に戻す(&U) %s");
// The Edit menu's redo item (printf format, with the step's label).
inline constexpr const char* REDO_MENU_ITEM = QT_TRANSLATE_NOOP("bw", "やり直し(&R) %s");  // en: "&Redo %s"

// Edit modes, by EditMode value.
inline constexpr const char* EDIT_MODE_NAMES[2] = {QT_TRANSLATE_NOOP("bw", "地形"), QT_TRANSLATE_NOOP("bw", "敵")};
// The protection option's check box.
inline constexpr const char* PROTECT_OPTION = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑごとのｵﾌﾞｼﾞｪｸﾄの保護機能を有効にする。");

// Keyboard editing commands 10000-10011, in command order.
inline constexpr const char* KEY_COMMAND_NAMES[12] = {
    QT_TRANSLATE_NOOP("bw", "種類を+1"),       QT_TRANSLATE_NOOP("bw", "種類を-1"),
    QT_TRANSLATE_NOOP("bw", "種類を+16"),      QT_TRANSLATE_NOOP("bw", "種類を-16"),
    QT_TRANSLATE_NOOP("bw", "位置を右へ"),     QT_TRANSLATE_NOOP("bw", "位置を左へ"),
    QT_TRANSLATE_NOOP("bw", "位置を上へ"),     QT_TRANSLATE_NOOP("bw", "位置を下へ"),
    QT_TRANSLATE_NOOP("bw", "次のﾍﾟｰｼﾞへ"),    QT_TRANSLATE_NOOP("bw", "前のﾍﾟｰｼﾞへ"),
    QT_TRANSLATE_NOOP("bw", "次のｵﾌﾞｼﾞｪｸﾄへ"), QT_TRANSLATE_NOOP("bw", "前のｵﾌﾞｼﾞｪｸﾄへ")};

// Refusals of sending an object to another room (shown with the warning icon).
inline constexpr const char* SEND_AFFECTS_PAGES =
    QT_TRANSLATE_NOOP("bw", "送り元のｵﾌﾞｼﾞｪｸﾄは、ﾍﾟｰｼﾞの関係に影響を与えるｵﾌﾞｼﾞｪｸﾄです。");
inline constexpr const char* SEND_NO_PLACE_ON_PAGE =
    QT_TRANSLATE_NOOP("bw", "送り先のﾍﾟｰｼﾞには、ｵﾌﾞｼﾞｪｸﾄがありません。");
inline constexpr const char* SEND_ROOM_FULL =
    QT_TRANSLATE_NOOP("bw", "送り先のﾙｰﾑには、これ以上ｵﾌﾞｼﾞｪｸﾄを送ることができません。");

// Refusals of inserting, deleting and pasting objects and of page changes (warning icon).
inline constexpr const char* EDIT_NOTHING =
    QT_TRANSLATE_NOOP("bw", "対象のｵﾌﾞｼﾞｪｸﾄがありません。");  // en: "There is no such object."
inline constexpr const char* EDIT_REGION_FULL = QT_TRANSLATE_NOOP(
    "bw", "ﾃﾞｰﾀ領域の空きが足りません。あと%uﾊﾞｲﾄ必要です。");  // en: "Not enough free space in the level data: %u more
                                                                // bytes are needed."
inline constexpr const char* EDIT_REGION_FULL_HINT = QT_TRANSLATE_NOOP(
    "bw", "ｵﾌﾞｼﾞｪｸﾄを削除するか、ﾛﾑを拡張して空きを作ってください。");  // en: " Delete objects, or expand the
                                                                    // ROM to make room."
inline constexpr const char* EDIT_BANKS_FULL = QT_TRANSLATE_NOOP(
    "bw", "どのﾃﾞｰﾀ ﾊﾞﾝｸにもこのﾘｽﾄの入る空きがありません。あと%uﾊﾞｲﾄ必要です。");  // en: "No data bank has room for
                                                                          // this list: %u more bytes are needed."
inline constexpr const char* EDIT_LIST_FULL = QT_TRANSLATE_NOOP(
    "bw", "ﾘｽﾄが255ﾊﾞｲﾄを%uﾊﾞｲﾄ超えてしまいます。");  // en: "The list would exceed 255 bytes by %u bytes."
inline constexpr const char* EDIT_PAGES = QT_TRANSLATE_NOOP(
    "bw", "ﾍﾟｰｼﾞの構造を保てません(ﾍﾟｰｼﾞ ｽｷｯﾌﾟの届かないﾍﾟｰｼﾞです)。");  // en: "The page structure cannot be kept (a
                                                                         // page-skip cannot reach that page)."
inline constexpr const char* EDIT_NOT_LEVEL_DATA = QT_TRANSLATE_NOOP(
    "bw", "このﾙｰﾑのﾘｽﾄはﾃﾞｰﾀ領域の中に正しく収まっていません。");  // en: "This room's list does not lie properly
                                                                    // inside the level data."
inline constexpr const char* EDIT_PAGE_NOT_EMPTY =
    QT_TRANSLATE_NOOP("bw", "このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。");  // en: "This page holds objects."
inline constexpr const char* EDIT_BAD_RECORD = QT_TRANSLATE_NOOP(
    "bw",
    "このﾘｽﾄに追加できるｵﾌﾞｼﾞｪｸﾄではありません。");  // en: "These bytes are no object that can be added to this list."
inline constexpr const char* EDIT_BAD_TEXT =
    QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄのﾃｷｽﾄを読めません。%s");  // en: "Cannot read the object text. %s"
inline constexpr const char* EDIT_WRONG_KIND = QT_TRANSLATE_NOOP(
    "bw", "地形と敵の間では貼り付けられません。");  // en: "Terrain and enemies cannot be pasted into each other."
// Why a clipboard text cannot be read (printf formats).
inline constexpr const char* CLIP_NO_KIND = QT_TRANSLATE_NOOP(
    "bw", "1行目が terrain でも enemies でもありません。");  // en: "The first line is neither terrain nor enemies."
inline constexpr const char* CLIP_BAD_LINE = QT_TRANSLATE_NOOP("bw", "%d行目: %s");           // en: "Line %d: %s"
inline constexpr const char* CLIP_EMPTY = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄがありません。");  // en: "No objects."
// The level data's free bytes and the room's list sizes (printf format).
inline constexpr const char* FREE_SPACE_STATUS =
    QT_TRANSLATE_NOOP("bw", "空き %uﾊﾞｲﾄ  地形 %u/%u  敵 %u/%u");  // en: "%u bytes free  terrain %u/%u  enemies %u/%u"
// The tags of the clipboard text's first line (not translated: they are a file format).
inline constexpr const char* CLIP_TERRAIN = "terrain";
inline constexpr const char* CLIP_ENEMIES = "enemies";

// Room list texts (printf formats).
inline constexpr const char* ROOM_LIST_AREA = "%d-%d (%d) [%.2xH]";
inline constexpr const char* ROOM_LIST_TRANSFER = "[%.2xH] p=%d";

// Object descriptions (printf formats). Type names come from the catalogues; the header labels
// that name row-14 changes are in TerrainHeader.h.
inline constexpr const char* DESCRIBE_LENGTH = QT_TRANSLATE_NOOP("bw", "長さ%dの%s");
inline constexpr const char* DESCRIBE_TERRAIN_PAGE_SKIP = "%s:%.2d";
inline constexpr const char* DESCRIBE_UNKNOWN_OBJECT = QT_TRANSLATE_NOOP("bw", "不明なｵﾌﾞｼﾞｪｸﾄ");
inline constexpr const char* DESCRIBE_SCENERY_CHANGE = QT_TRANSLATE_NOOP("bw", "景色:%s ﾌﾞﾛｯｸ:%s");
inline constexpr const char* DESCRIBE_BACKGROUND_CHANGE = QT_TRANSLATE_NOOP("bw", "背景:%s");
// Written with full-width katakana, unlike the catalogue's name of the type.
inline constexpr const char* DESCRIBE_LIFT_ROPE = QT_TRANSLATE_NOOP("bw", "縦位置0、長さ13のリフトの縦ロープ");
inline constexpr const char* DESCRIBE_CASTLE = QT_TRANSLATE_NOOP("bw", "長さ%dの城");
inline constexpr const char* DESCRIBE_RUNAWAY = QT_TRANSLATE_NOOP("bw", "*暴走");
inline constexpr const char* DESCRIBE_STAIRS = QT_TRANSLATE_NOOP("bw", "幅%d・高さ%dの階段");
inline constexpr const char* DESCRIBE_STAIRS_9X8 = QT_TRANSLATE_NOOP("bw", "幅9・高さ8の階段");
inline constexpr const char* DESCRIBE_STAIRS_9X8_BROKEN = QT_TRANSLATE_NOOP("bw", "*幅9・高さ8の階段");
inline constexpr const char* DESCRIBE_NOTHING = QT_TRANSLATE_NOOP("bw", "*無し");
inline constexpr const char* DESCRIBE_ROOM_TRANSFER = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ間移動の命令[%.2xH(%s),w=%d,p=%d]");
inline constexpr const char* DESCRIBE_ENEMY_PAGE_SKIP = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : %.2d");
inline constexpr const char* DESCRIBE_ENEMY = "%s%s";
inline constexpr const char* DESCRIBE_FROM_53 = QT_TRANSLATE_NOOP("bw", "（5-3以降出現）");

// The object edit dialogs: the record's byte offset and its bytes as binary input (printf
// formats).
inline constexpr const char* EDIT_BYTE_OFFSET = "%.2XH";
inline constexpr const char* EDIT_BINARY_2 = "%.2x %.2x";
inline constexpr const char* EDIT_BINARY_3 = "%.2x %.2x %.2x";

// A line of the area start room list: world, area, the area-list byte and its type name.
inline constexpr const char* AREA_START_LINE = "%d-%d %.2xH %s";

// Area type names, by AreaType value.
inline constexpr const char* AREA_TYPE_NAMES[4] = {QT_TRANSLATE_NOOP("bw", "海"), QT_TRANSLATE_NOOP("bw", "地上"),
                                                   QT_TRANSLATE_NOOP("bw", "地下"), QT_TRANSLATE_NOOP("bw", "城")};

// The world division command's log line (printf format).
inline constexpr const char* LOG_WORLD_DIVISIONS = "$9CB4 : %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH";

// The game's text strings, by entry number.
inline constexpr const char* GAME_STRING_LABELS[20] = {
    QT_TRANSLATE_NOOP("bw", "mario(ｽﾃｰﾀｽ)"),
    QT_TRANSLATE_NOOP("bw", "mario(2P時のﾀｲﾑｱｯﾌﾟ)"),
    QT_TRANSLATE_NOOP("bw", "mario(ｹﾞｰﾑｵｰﾊﾞｰ時)"),
    QT_TRANSLATE_NOOP("bw", "luigi(ｽﾃｰﾀｽ表示/2P時のﾀｲﾑｱｯﾌﾟ/ｹﾞｰﾑｵｰﾊﾞｰ)"),
    QT_TRANSLATE_NOOP("bw", "world  time(ｽﾃｰﾀｽ)"),
    QT_TRANSLATE_NOOP("bw", "world(ｲﾝﾄﾛ画面)"),
    "time up",
    "game over",
    "welcome to warp zone!",
    "thank you mario!",
    "thank you luigi!",
    "but our princess is in",
    "another castle!",
    "your quest is over.",
    "we present you a new quest.",
    "push button b",
    "to select a world",
    QT_TRANSLATE_NOOP("bw", "著作権表示(ﾀｲﾄﾙ画面)"),
    QT_TRANSLATE_NOOP("bw", "1 player game(ﾀｲﾄﾙ画面)"),
    QT_TRANSLATE_NOOP("bw", "2 player game(ﾀｲﾄﾙ画面)"),
};

// Castle loop fields, by field of the loop dialog.
inline constexpr const char* LOOP_LABEL_WORLD = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ ((ﾜｰﾙﾄﾞ) -1で指定)");
inline constexpr const char* LOOP_LABEL_PAGE = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ (ﾙｰﾌﾟｺﾏﾝﾄﾞのあるﾍﾟｰｼﾞの次のﾍﾟｰｼﾞ)");
inline constexpr const char* LOOP_LABEL_HEIGHT =
    QT_TRANSLATE_NOOP("bw", "縦位置の条件 (上位4ﾋﾞｯﾄで指定。00=-1, 10=0, 20=1, …, f0=15)");
inline constexpr const char* LOOP_LABEL_RETURN =
    QT_TRANSLATE_NOOP("bw", "戻り位置（地形用ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞの先頭からの0起算によるﾊﾞｲﾄ数）");
inline constexpr const char* LOOP_GROUP_WORLD7 = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ7のﾙｰﾌﾟの設定");

// Graphics choices of the vertically stacked round object, in list order; the last stands for
// tiles that match none of the others.
inline constexpr const char* ROUND_OBJECT_GRAPHICS_NAMES[4] = {
    QT_TRANSLATE_NOOP("bw", "ﾃﾞﾌｫﾙﾄ"), QT_TRANSLATE_NOOP("bw", "ひも"), QT_TRANSLATE_NOOP("bw", "木"),
    QT_TRANSLATE_NOOP("bw", "その他")};

// Expanding an image into a mapper-4 cartridge with room for levels.
inline constexpr const char* EXPAND_NOT_LOADED = QT_TRANSLATE_NOOP("bw", "ﾛﾑが読み込まれていません。");  // en: "No ROM image is loaded."
inline constexpr const char* EXPAND_ALREADY = QT_TRANSLATE_NOOP("bw", "このﾛﾑは既に拡張されています。");  // en: "This image is already expanded."
inline constexpr const char* EXPAND_NOT_PLAIN =
    QT_TRANSLATE_NOOP("bw", "拡張できるのはﾏｯﾊﾟｰ0、PRG 32KB、CHR 8KB、ﾄﾚｰﾅｰなしのﾛﾑだけです。");  // en: "Only mapper-0 images with 32 KiB PRG, 8 KiB CHR and no trainer can be expanded."
inline constexpr const char* EXPAND_PROGRAM_DIFFERS =
    QT_TRANSLATE_NOOP("bw", "ﾌﾟﾛｸﾞﾗﾑがｹﾞｰﾑのものと異なるため拡張できません。（ｽﾃｰｼﾞﾃﾞｰﾀ以外が変更されています。）");  // en: "The program differs from the game's outside the level data, so the image cannot be expanded."
inline constexpr const char* EXPAND_PATCH_POINT_DIFFERS =
    QT_TRANSLATE_NOOP("bw", "ｽﾃｰｼﾞﾃﾞｰﾀを読む命令(%.4XH)がｹﾞｰﾑのものと異なるため拡張できません。");  // en: "The instruction that reads the level data (at %.4X) differs from the game's, so the image cannot be expanded."
inline constexpr const char* EXPAND_SIZE = QT_TRANSLATE_NOOP("bw", "PRGの大きさは64KBか128KBです。");  // en: "The PRG size must be 64 or 128 KiB."
inline constexpr const char* LOG_EXPANDED = QT_TRANSLATE_NOOP("bw", "ﾛﾑを拡張しました。（PRG %uKB、ｽﾃｰｼﾞﾃﾞｰﾀ用に%uﾊﾞｲﾄ）");  // en: "Expanded the image (PRG %u KiB, %u bytes for level data)."

}  // namespace bw::texts

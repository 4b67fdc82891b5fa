#pragma once
// Every user-visible text of the game-data layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

namespace bw::texts {

// Messages of the ROM image file operations (shown with the warning icon).
inline constexpr const char* FILE_NOT_FOUND = "ﾌｧｲﾙが見つかりません。";
inline constexpr const char* FILE_FORMAT_ERROR = "ﾌｧｲﾙの形式にｴﾗｰがあります。";
inline constexpr const char* PATH_TOO_LONG = "ﾌｧｲﾙ名が長すぎます。";
inline constexpr const char* FILE_IS_DIRECTORY = "ﾌｫﾙﾀﾞは開けません。";  // en: "A folder cannot be opened."
inline constexpr const char* FILE_NO_PERMISSION = "ﾌｧｲﾙを読む権限がありません。";  // en: "No permission to read the file."
inline constexpr const char* FILE_SYMLINK_LOOP =
    "ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。";  // en: "The symbolic links form a loop."
inline constexpr const char* FILE_DANGLING_LINK =
    "ｼﾝﾎﾞﾘｯｸﾘﾝｸの先にﾌｧｲﾙがありません。";  // en: "The symbolic link points to a missing file."
inline constexpr const char* FILE_NOT_REGULAR =
    "通常のﾌｧｲﾙではありません（ﾊﾟｲﾌﾟやﾃﾞﾊﾞｲｽは開けません）。";  // en: "Not a regular file (pipes and devices cannot be opened)."
inline constexpr const char* FILE_TOO_LARGE = "ﾌｧｲﾙが大きすぎます。";  // en: "The file is too large."
inline constexpr const char* FILE_READ_FAILED = "ﾌｧｲﾙを読み込めません。";  // en: "The file cannot be read."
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
inline constexpr const char* UNDO_DELETE_OBJECTS = "ｵﾌﾞｼﾞｪｸﾄの削除";  // en: "Delete objects"
inline constexpr const char* UNDO_INSERT_OBJECT = "ｵﾌﾞｼﾞｪｸﾄの追加";   // en: "Insert object"
inline constexpr const char* UNDO_CUT_OBJECTS = "切り取り";             // en: "Cut"
inline constexpr const char* UNDO_PASTE_OBJECTS = "貼り付け";           // en: "Paste"
inline constexpr const char* UNDO_INSERT_PAGE = "ﾍﾟｰｼﾞの挿入";         // en: "Insert page"
inline constexpr const char* UNDO_REMOVE_PAGE = "ﾍﾟｰｼﾞの削除";         // en: "Remove page"

// The Edit menu's undo item (printf format, with the snapshot's label).
inline constexpr const char* UNDO_MENU_ITEM = "元に戻す(&U) %s";
// The Edit menu's redo item (printf format, with the step's label).
inline constexpr const char* REDO_MENU_ITEM = "やり直し(&R) %s";  // en: "&Redo %s"

// Edit modes, by EditMode value.
inline constexpr const char* EDIT_MODE_NAMES[2] = {"地形", "敵"};
// The protection option's check box.
inline constexpr const char* PROTECT_OPTION = "ﾙｰﾑごとのｵﾌﾞｼﾞｪｸﾄの保護機能を有効にする。";

// Keyboard editing commands 10000-10011, in command order.
inline constexpr const char* KEY_COMMAND_NAMES[12] = {"種類を+1",    "種類を-1",    "種類を+16",      "種類を-16",
                                                      "位置を右へ",  "位置を左へ",  "位置を上へ",     "位置を下へ",
                                                      "次のﾍﾟｰｼﾞへ", "前のﾍﾟｰｼﾞへ", "次のｵﾌﾞｼﾞｪｸﾄへ", "前のｵﾌﾞｼﾞｪｸﾄへ"};

// Refusals of sending an object to another room (shown with the warning icon).
inline constexpr const char* SEND_AFFECTS_PAGES = "送り元のｵﾌﾞｼﾞｪｸﾄは、ﾍﾟｰｼﾞの関係に影響を与えるｵﾌﾞｼﾞｪｸﾄです。";
inline constexpr const char* SEND_NO_PLACE_ON_PAGE = "送り先のﾍﾟｰｼﾞには、ｵﾌﾞｼﾞｪｸﾄがありません。";
inline constexpr const char* SEND_ROOM_FULL = "送り先のﾙｰﾑには、これ以上ｵﾌﾞｼﾞｪｸﾄを送ることができません。";

// Refusals of inserting, deleting and pasting objects and of page changes (warning icon).
inline constexpr const char* EDIT_NOTHING = "対象のｵﾌﾞｼﾞｪｸﾄがありません。";  // en: "There is no such object."
inline constexpr const char* EDIT_REGION_FULL =
    "ﾃﾞｰﾀ領域の空きが足りません。あと%uﾊﾞｲﾄ必要です。";  // en: "Not enough free space in the level data: %u more bytes are needed."
inline constexpr const char* EDIT_LIST_FULL =
    "ﾘｽﾄが255ﾊﾞｲﾄを%uﾊﾞｲﾄ超えてしまいます。";  // en: "The list would exceed 255 bytes by %u bytes."
inline constexpr const char* EDIT_PAGES =
    "ﾍﾟｰｼﾞの構造を保てません(ﾍﾟｰｼﾞ ｽｷｯﾌﾟの届かないﾍﾟｰｼﾞです)。";  // en: "The page structure cannot be kept (a page-skip cannot reach that page)."
inline constexpr const char* EDIT_NOT_LEVEL_DATA =
    "このﾙｰﾑのﾘｽﾄはﾃﾞｰﾀ領域の中に正しく収まっていません。";  // en: "This room's list does not lie properly inside the level data."
inline constexpr const char* EDIT_PAGE_NOT_EMPTY = "このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。";  // en: "This page holds objects."
inline constexpr const char* EDIT_BAD_RECORD =
    "このﾘｽﾄに追加できるｵﾌﾞｼﾞｪｸﾄではありません。";  // en: "These bytes are no object that can be added to this list."
inline constexpr const char* EDIT_BAD_TEXT = "ｵﾌﾞｼﾞｪｸﾄのﾃｷｽﾄを読めません。%s";  // en: "Cannot read the object text. %s"
inline constexpr const char* EDIT_WRONG_KIND =
    "地形と敵の間では貼り付けられません。";  // en: "Terrain and enemies cannot be pasted into each other."
// Why a clipboard text cannot be read (printf formats).
inline constexpr const char* CLIP_NO_KIND = "1行目が terrain でも enemies でもありません。";  // en: "The first line is neither terrain nor enemies."
inline constexpr const char* CLIP_BAD_LINE = "%d行目: %s";                     // en: "Line %d: %s"
inline constexpr const char* CLIP_EMPTY = "ｵﾌﾞｼﾞｪｸﾄがありません。";          // en: "No objects."
// The level data's free bytes and the room's list sizes (printf format).
inline constexpr const char* FREE_SPACE_STATUS =
    "空き %uﾊﾞｲﾄ  地形 %u/%u  敵 %u/%u";  // en: "%u bytes free  terrain %u/%u  enemies %u/%u"
// The tags of the clipboard text's first line (not translated: they are a file format).
inline constexpr const char* CLIP_TERRAIN = "terrain";
inline constexpr const char* CLIP_ENEMIES = "enemies";

// Room list texts (printf formats).
inline constexpr const char* ROOM_LIST_AREA = "%d-%d (%d) [%.2xH]";
inline constexpr const char* ROOM_LIST_TRANSFER = "[%.2xH] p=%d";

// Object descriptions (printf formats). Type names come from the catalogues; the header labels
// that name row-14 changes are in TerrainHeader.h.
inline constexpr const char* DESCRIBE_LENGTH = "長さ%dの%s";
inline constexpr const char* DESCRIBE_TERRAIN_PAGE_SKIP = "%s:%.2d";
inline constexpr const char* DESCRIBE_UNKNOWN_OBJECT = "不明なｵﾌﾞｼﾞｪｸﾄ";
inline constexpr const char* DESCRIBE_SCENERY_CHANGE = "景色:%s ﾌﾞﾛｯｸ:%s";
inline constexpr const char* DESCRIBE_BACKGROUND_CHANGE = "背景:%s";
// Written with full-width katakana, unlike the catalogue's name of the type.
inline constexpr const char* DESCRIBE_LIFT_ROPE = "縦位置0、長さ13のリフトの縦ロープ";
inline constexpr const char* DESCRIBE_CASTLE = "長さ%dの城";
inline constexpr const char* DESCRIBE_RUNAWAY = "*暴走";
inline constexpr const char* DESCRIBE_STAIRS = "幅%d・高さ%dの階段";
inline constexpr const char* DESCRIBE_STAIRS_9X8 = "幅9・高さ8の階段";
inline constexpr const char* DESCRIBE_STAIRS_9X8_BROKEN = "*幅9・高さ8の階段";
inline constexpr const char* DESCRIBE_NOTHING = "*無し";
inline constexpr const char* DESCRIBE_ROOM_TRANSFER = "ﾙｰﾑ間移動の命令[%.2xH(%s),w=%d,p=%d]";
inline constexpr const char* DESCRIBE_ENEMY_PAGE_SKIP = "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : %.2d";
inline constexpr const char* DESCRIBE_ENEMY = "%s%s";
inline constexpr const char* DESCRIBE_FROM_53 = "（5-3以降出現）";

// The object edit dialogs: the record's byte offset and its bytes as binary input (printf
// formats).
inline constexpr const char* EDIT_BYTE_OFFSET = "%.2XH";
inline constexpr const char* EDIT_BINARY_2 = "%.2x %.2x";
inline constexpr const char* EDIT_BINARY_3 = "%.2x %.2x %.2x";

// A line of the area start room list: world, area, the area-list byte and its type name.
inline constexpr const char* AREA_START_LINE = "%d-%d %.2xH %s";

// Area type names, by AreaType value.
inline constexpr const char* AREA_TYPE_NAMES[4] = {"海", "地上", "地下", "城"};

// The world division command's log line (printf format).
inline constexpr const char* LOG_WORLD_DIVISIONS = "$9CB4 : %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH %.2xH";

// The game's text strings, by entry number.
inline constexpr const char* GAME_STRING_LABELS[20] = {
    "mario(ｽﾃｰﾀｽ)",
    "mario(2P時のﾀｲﾑｱｯﾌﾟ)",
    "mario(ｹﾞｰﾑｵｰﾊﾞｰ時)",
    "luigi(ｽﾃｰﾀｽ表示/2P時のﾀｲﾑｱｯﾌﾟ/ｹﾞｰﾑｵｰﾊﾞｰ)",
    "world  time(ｽﾃｰﾀｽ)",
    "world(ｲﾝﾄﾛ画面)",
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
    "著作権表示(ﾀｲﾄﾙ画面)",
    "1 player game(ﾀｲﾄﾙ画面)",
    "2 player game(ﾀｲﾄﾙ画面)",
};

// Castle loop fields, by field of the loop dialog.
inline constexpr const char* LOOP_LABEL_WORLD = "ﾜｰﾙﾄﾞ ((ﾜｰﾙﾄﾞ) -1で指定)";
inline constexpr const char* LOOP_LABEL_PAGE = "ﾍﾟｰｼﾞ (ﾙｰﾌﾟｺﾏﾝﾄﾞのあるﾍﾟｰｼﾞの次のﾍﾟｰｼﾞ)";
inline constexpr const char* LOOP_LABEL_HEIGHT = "縦位置の条件 (上位4ﾋﾞｯﾄで指定。00=-1, 10=0, 20=1, …, f0=15)";
inline constexpr const char* LOOP_LABEL_RETURN = "戻り位置（地形用ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞの先頭からの0起算によるﾊﾞｲﾄ数）";
inline constexpr const char* LOOP_GROUP_WORLD7 = "ﾜｰﾙﾄﾞ7のﾙｰﾌﾟの設定";

// Graphics choices of the vertically stacked round object, in list order; the last stands for
// tiles that match none of the others.
inline constexpr const char* ROUND_OBJECT_GRAPHICS_NAMES[4] = {"ﾃﾞﾌｫﾙﾄ", "ひも", "木", "その他"};

// Expanding an image into a mapper-4 cartridge with room for levels.
inline constexpr const char* EXPAND_NOT_LOADED = "ﾛﾑが読み込まれていません。";  // en: "No ROM image is loaded."
inline constexpr const char* EXPAND_ALREADY = "このﾛﾑは既に拡張されています。";  // en: "This image is already expanded."
inline constexpr const char* EXPAND_NOT_PLAIN =
    "拡張できるのはﾏｯﾊﾟｰ0、PRG 32KB、CHR 8KB、ﾄﾚｰﾅｰなしのﾛﾑだけです。";  // en: "Only mapper-0 images with 32 KiB PRG, 8 KiB CHR and no trainer can be expanded."
inline constexpr const char* EXPAND_PROGRAM_DIFFERS =
    "ﾌﾟﾛｸﾞﾗﾑがｹﾞｰﾑのものと異なるため拡張できません。（ｽﾃｰｼﾞﾃﾞｰﾀ以外が変更されています。）";  // en: "The program differs from the game's outside the level data, so the image cannot be expanded."
inline constexpr const char* EXPAND_PATCH_POINT_DIFFERS =
    "ｽﾃｰｼﾞﾃﾞｰﾀを読む命令(%.4XH)がｹﾞｰﾑのものと異なるため拡張できません。";  // en: "The instruction that reads the level data (at %.4X) differs from the game's, so the image cannot be expanded."
inline constexpr const char* EXPAND_SIZE = "PRGの大きさは64KBか128KBです。";  // en: "The PRG size must be 64 or 128 KiB."
inline constexpr const char* LOG_EXPANDED = "ﾛﾑを拡張しました。（PRG %uKB、ｽﾃｰｼﾞﾃﾞｰﾀ用に%uﾊﾞｲﾄ）";  // en: "Expanded the image (PRG %u KiB, %u bytes for level data)."

}  // namespace bw::texts

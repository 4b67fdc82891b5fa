#pragma once
// Every user-visible text of the editor views, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width. The header field labels are those of
// rom/TerrainHeader.h, the type names those of the catalogues.

namespace bw::viewtexts {

// Object edit dialogs MAPCOMEDITDLG and BADGUYSCOMEDITDLG.
// Refusals of OK; the field that refused is focused and selected.
inline constexpr const char* FIELD_RANGE = "%lldから%lldまでの数を入力してください。";  // en: "Enter a number from %lld to %lld."
inline constexpr const char* FIELD_ROOM_HEX = "ﾙｰﾑ番号を16進数で入力してください。";  // en: "Enter the room number in hexadecimal."
inline constexpr const char* FIELD_TYPE = "種類を選んでください。";  // en: "Choose a type."
inline constexpr const char* FIELD_BINARY = "ﾊﾞｲﾄを16進数で入力してください。";  // en: "Enter the bytes in hexadecimal."
inline constexpr const char* SEND_DESTINATION_INVALID =
    "送り先のﾙｰﾑ(16進数)かﾍﾟｰｼﾞ(10進数)が正しくありません。";  // en: "The destination room (hex) or page (decimal) is not valid."
inline constexpr const char* FIELD_INCOMPLETE = "入力されていない欄か範囲外の値があります。";  // en: "A field is empty or out of range."
inline constexpr const char* EDIT_CAPTION = "編集";
inline constexpr const char* LABEL_COLUMN = "横位置";
inline constexpr const char* LABEL_ROW = "縦位置";
inline constexpr const char* NEW_PAGE_FLAG = "改ﾍﾟｰｼﾞﾌﾗｸﾞ";
inline constexpr const char* LABEL_TYPE = "種類";
inline constexpr const char* LABEL_LENGTH = "長さ";
inline constexpr const char* LABEL_BLOCKS = "ﾌﾞﾛｯｸ";
inline constexpr const char* LABEL_SCENERY = "景色";
inline constexpr const char* LABEL_BACKGROUND = "背景";
inline constexpr const char* LABEL_BYTE_OFFSET = "ﾊﾞｲﾄ目";
inline constexpr const char* BINARY_INPUT = "ﾊﾞｲﾅﾘ入力";
inline constexpr const char* GROUP_OBJECT = "ｵﾌﾞｼﾞｪｸﾄ";
inline constexpr const char* FROM_53 = "5-3以降出現";
inline constexpr const char* PAGE_SKIP = "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ";
inline constexpr const char* GROUP_ROOM_TRANSFER = "ﾙｰﾑ間移動の命令";
inline constexpr const char* LABEL_ROOM = "ﾙｰﾑ";
inline constexpr const char* LABEL_WORLD = "ﾜｰﾙﾄﾞ";
inline constexpr const char* LABEL_PAGE = "ﾍﾟｰｼﾞ";
inline constexpr const char* PREVIEW = "ﾌﾟﾚﾋﾞｭｰ";

// Room selection ROOMSELECTDLG and the area start rooms AREASORTDLG.
inline constexpr const char* ROOM_SELECT_CAPTION = "ﾙｰﾑの変更";
inline constexpr const char* AREA_SORT_CAPTION = "ｴﾘｱの開始ﾙｰﾑの編集";
inline constexpr const char* AREA_START_CHOOSER_CAPTION = "ｴﾘｱの開始ﾙｰﾑの指定";
inline constexpr const char* MOVE_UP = "↑";
inline constexpr const char* MOVE_DOWN = "↓";

// Room settings MAPCOMHEADEDITDLG and general settings GENERALSETTINGDLG.
inline constexpr const char* ROOM_SETTINGS_CAPTION = "設定";
inline constexpr const char* GROUP_ROOM = "ﾙｰﾑ";
inline constexpr const char* GROUP_AREA = "ｴﾘｱ";
inline constexpr const char* MAP_TYPE = "ﾏｯﾌﾟの種類";
inline constexpr const char* HALFWAY_PAGE = "途中の開始ﾍﾟｰｼﾞ";
inline constexpr const char* GENERAL_SETTINGS_CAPTION = "全般の設定";
inline constexpr const char* CLEAR_WORLD = "ｸﾘｱｰとなるﾜｰﾙﾄﾞ";
inline constexpr const char* CUSTOM = "ｶｽﾀﾑ";

// The send-object dialog SENDOBJECTDLG (also the template of the room chooser).
inline constexpr const char* SEND_OBJECT_CAPTION = "ｵﾌﾞｼﾞｪｸﾄの送り先の指定";

// Numbers in fields and lists (printf format).
inline constexpr const char* NUMBER_FORMAT = "%d";

}  // namespace bw::viewtexts

#pragma once
// Every user-visible text of the editor views, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width. The header field labels are those of
// rom/TerrainHeader.h, the type names those of the catalogues.

#include "rom/Translate.h"

namespace bw::viewtexts {

// Object edit dialogs MAPCOMEDITDLG and BADGUYSCOMEDITDLG.
// Refusals of OK; the field that refused is focused and selected.
inline constexpr const char* FIELD_RANGE = QT_TRANSLATE_NOOP("bw", "%lldから%lldまでの数を入力してください。");  // en: "Enter a number from %lld to %lld."
inline constexpr const char* FIELD_ROOM_HEX = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ番号を16進数で入力してください。");  // en: "Enter the room number in hexadecimal."
inline constexpr const char* FIELD_TYPE = QT_TRANSLATE_NOOP("bw", "種類を選んでください。");  // en: "Choose a type."
inline constexpr const char* FIELD_BINARY = QT_TRANSLATE_NOOP("bw", "ﾊﾞｲﾄを16進数で入力してください。");  // en: "Enter the bytes in hexadecimal."
inline constexpr const char* SEND_DESTINATION_INVALID =
    QT_TRANSLATE_NOOP("bw", "送り先のﾙｰﾑ(16進数)かﾍﾟｰｼﾞ(10進数)が正しくありません。");  // en: "The destination room (hex) or page (decimal) is not valid."
inline constexpr const char* FIELD_INCOMPLETE = QT_TRANSLATE_NOOP("bw", "入力されていない欄か範囲外の値があります。");  // en: "A field is empty or out of range."
inline constexpr const char* EDIT_CAPTION = QT_TRANSLATE_NOOP("bw", "編集");
inline constexpr const char* LABEL_COLUMN = QT_TRANSLATE_NOOP("bw", "横位置");
inline constexpr const char* LABEL_ROW = QT_TRANSLATE_NOOP("bw", "縦位置");
inline constexpr const char* NEW_PAGE_FLAG = QT_TRANSLATE_NOOP("bw", "改ﾍﾟｰｼﾞﾌﾗｸﾞ");
inline constexpr const char* LABEL_TYPE = QT_TRANSLATE_NOOP("bw", "種類");
inline constexpr const char* LABEL_LENGTH = QT_TRANSLATE_NOOP("bw", "長さ");
inline constexpr const char* LABEL_BLOCKS = QT_TRANSLATE_NOOP("bw", "ﾌﾞﾛｯｸ");
inline constexpr const char* LABEL_SCENERY = QT_TRANSLATE_NOOP("bw", "景色");
inline constexpr const char* LABEL_BACKGROUND = QT_TRANSLATE_NOOP("bw", "背景");
inline constexpr const char* LABEL_BYTE_OFFSET = QT_TRANSLATE_NOOP("bw", "ﾊﾞｲﾄ目");
inline constexpr const char* BINARY_INPUT = QT_TRANSLATE_NOOP("bw", "ﾊﾞｲﾅﾘ入力");
inline constexpr const char* GROUP_OBJECT = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄ");
inline constexpr const char* FROM_53 = QT_TRANSLATE_NOOP("bw", "5-3以降出現");
inline constexpr const char* PAGE_SKIP = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ");
inline constexpr const char* GROUP_ROOM_TRANSFER = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ間移動の命令");
inline constexpr const char* LABEL_ROOM = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ");
inline constexpr const char* LABEL_WORLD = QT_TRANSLATE_NOOP("bw", "ﾜｰﾙﾄﾞ");
inline constexpr const char* LABEL_PAGE = QT_TRANSLATE_NOOP("bw", "ﾍﾟｰｼﾞ");
inline constexpr const char* PREVIEW = QT_TRANSLATE_NOOP("bw", "ﾌﾟﾚﾋﾞｭｰ");

// Room selection ROOMSELECTDLG and the area start rooms AREASORTDLG.
inline constexpr const char* ROOM_SELECT_CAPTION = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑの変更");
inline constexpr const char* AREA_SORT_CAPTION = QT_TRANSLATE_NOOP("bw", "ｴﾘｱの開始ﾙｰﾑの編集");
inline constexpr const char* AREA_START_CHOOSER_CAPTION = QT_TRANSLATE_NOOP("bw", "ｴﾘｱの開始ﾙｰﾑの指定");
inline constexpr const char* MOVE_UP = QT_TRANSLATE_NOOP("bw", "↑");
inline constexpr const char* MOVE_DOWN = QT_TRANSLATE_NOOP("bw", "↓");

// Room settings MAPCOMHEADEDITDLG and general settings GENERALSETTINGDLG.
inline constexpr const char* ROOM_SETTINGS_CAPTION = QT_TRANSLATE_NOOP("bw", "設定");
inline constexpr const char* GROUP_ROOM = QT_TRANSLATE_NOOP("bw", "ﾙｰﾑ");
inline constexpr const char* GROUP_AREA = QT_TRANSLATE_NOOP("bw", "ｴﾘｱ");
inline constexpr const char* MAP_TYPE = QT_TRANSLATE_NOOP("bw", "ﾏｯﾌﾟの種類");
inline constexpr const char* HALFWAY_PAGE = QT_TRANSLATE_NOOP("bw", "途中の開始ﾍﾟｰｼﾞ");
inline constexpr const char* GENERAL_SETTINGS_CAPTION = QT_TRANSLATE_NOOP("bw", "全般の設定");
inline constexpr const char* CLEAR_WORLD = QT_TRANSLATE_NOOP("bw", "ｸﾘｱｰとなるﾜｰﾙﾄﾞ");
inline constexpr const char* CUSTOM = QT_TRANSLATE_NOOP("bw", "ｶｽﾀﾑ");

// The send-object dialog SENDOBJECTDLG (also the template of the room chooser).
inline constexpr const char* SEND_OBJECT_CAPTION = QT_TRANSLATE_NOOP("bw", "ｵﾌﾞｼﾞｪｸﾄの送り先の指定");

// Numbers in fields and lists (printf format).
inline constexpr const char* NUMBER_FORMAT = "%d";

}  // namespace bw::viewtexts

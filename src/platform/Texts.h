#pragma once
// Every user-visible text of the platform layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

#include "rom/Translate.h"

namespace bw::platformtexts {

// The save-as dialog's refusal of a read-only file (%1: its name; a Qt argument, not printf).
inline constexpr const char* READ_ONLY_TARGET = QT_TRANSLATE_NOOP("bw", "%1 は読み取り専用です。");

// The file dialogs of the patch commands: titles and filters.
inline constexpr const char* PATCH_ORIGINAL_TITLE =
    QT_TRANSLATE_NOOP("bw", "未編集の元のROMｲﾒｰｼﾞの選択");  // en: "Choose the Unmodified Original Image"
inline constexpr const char* PATCH_SAVE_TITLE = QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁの保存");  // en: "Save Patch"
inline constexpr const char* PATCH_OPEN_TITLE =
    QT_TRANSLATE_NOOP("bw", "当てるﾊﾟｯﾁの選択");  // en: "Choose the Patch to Apply"
inline constexpr const char* FILTER_BPS = QT_TRANSLATE_NOOP("bw", "BPS ﾊﾟｯﾁ (*.bps)");  // en: "BPS patch (*.bps)"
inline constexpr const char* FILTER_IPS = QT_TRANSLATE_NOOP("bw", "IPS ﾊﾟｯﾁ (*.ips)");  // en: "IPS patch (*.ips)"
inline constexpr const char* FILTER_PATCHES =
    QT_TRANSLATE_NOOP("bw", "ﾊﾟｯﾁ (*.bps *.ips)");  // en: "Patches (*.bps *.ips)"

// The map export's save dialog: its title and its one filter.
inline constexpr const char* EXPORT_MAP_TITLE = QT_TRANSLATE_NOOP("bw", "ﾏｯﾌﾟ画像の書き出し");  // en: "Export map image"
inline constexpr const char* FILTER_PNG = QT_TRANSLATE_NOOP("bw", "PNG画像 (*.png)");           // en: "PNG images (*.png)"

// A screenshot that could not be written, when the PNG library gives no reason.
inline constexpr const char* PNG_WRITE_FAILED = QT_TRANSLATE_NOOP("bw", "PNGﾌｧｲﾙを書き込めません。");  // en: "cannot write the PNG file"

}  // namespace bw::platformtexts

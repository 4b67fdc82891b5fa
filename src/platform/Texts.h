#pragma once
// Every user-visible text of the platform layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

namespace bw::platformtexts {

// The save-as dialog's refusal of a read-only file (%1: its name; a Qt argument, not printf).
inline constexpr const char* READ_ONLY_TARGET = "%1 は読み取り専用です。";

// The map export's save dialog: its title and its one filter.
inline constexpr const char* EXPORT_MAP_TITLE = "ﾏｯﾌﾟ画像の書き出し";  // en: "Export map image"
inline constexpr const char* FILTER_PNG = "PNG画像 (*.png)";           // en: "PNG images (*.png)"

}  // namespace bw::platformtexts

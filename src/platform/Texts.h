#pragma once
// Every user-visible text of the platform layer, in one place so a translation can be added.
// UTF-8; half-width katakana stay half-width.

namespace bw::platformtexts {

// The save-as dialog's refusal of a read-only file (%1: its name; a Qt argument, not printf).
inline constexpr const char* READ_ONLY_TARGET = "%1 は読み取り専用です。";

}  // namespace bw::platformtexts

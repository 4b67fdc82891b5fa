#pragma once
// The log's text: at most 255 bytes as the program's Japanese code page counts them (one byte
// for ASCII and half-width katakana, two for every other character), lines ended by CR LF.
// Kept as UTF-8; when old text must go, whole characters are dropped from the front, so a
// double-byte character is never cut in half.

#include <cstdint>
#include <string>

namespace bw {

constexpr uint32_t LOG_CAPACITY = 256;  // bytes, the terminator included

enum LogFlags : uint32_t { LOG_LINE_BREAK = 1, LOG_BEEP = 2 };

struct LogBuffer {
  std::string text;  // UTF-8
};

/// Bytes of `utf8` in the code page.
uint32_t CodePageByteCount(const std::string& utf8);

/// Appends `text` (with CR LF when LOG_LINE_BREAK is set). A text that alone fills the log
/// replaces it, cut to what fits; otherwise the oldest text is dropped to make room. False,
/// with nothing changed, for an empty text. The beep is the caller's.
bool LogWrite(LogBuffer& log, const std::string& text, uint32_t flags);

}  // namespace bw

#include "app/core/LogBuffer.h"

namespace bw {

namespace {

// Length in UTF-8 bytes of the character starting with `lead`.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts on its own
}

// Code-page bytes of the character at `pos`: ASCII and half-width katakana (U+FF61-U+FF9F)
// take one, everything else two.
uint32_t CharacterBytes(const std::string& utf8, size_t pos) {
  auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) return 1;
  if (lead == 0xEF && pos + 2 < utf8.size()) {
    uint32_t code =
        (uint32_t(lead & 0x0F) << 12) | (uint32_t(utf8[pos + 1] & 0x3F) << 6) | uint32_t(utf8[pos + 2] & 0x3F);
    if (code >= 0xFF61 && code <= 0xFF9F) return 1;
  }
  return 2;
}

size_t NextCharacter(const std::string& utf8, size_t pos) {
  size_t next = pos + Utf8Length(static_cast<unsigned char>(utf8[pos]));
  return next > utf8.size() ? utf8.size() : next;
}

// The longest start of `utf8` that takes at most `budget` code-page bytes.
std::string Head(const std::string& utf8, uint32_t budget) {
  size_t pos = 0;
  uint32_t used = 0;
  while (pos < utf8.size()) {
    uint32_t bytes = CharacterBytes(utf8, pos);
    if (used + bytes > budget) break;
    used += bytes;
    pos = NextCharacter(utf8, pos);
  }
  return utf8.substr(0, pos);
}

// `utf8` without whole characters from its front that take at least `drop` code-page bytes.
std::string DropFront(const std::string& utf8, uint32_t drop) {
  size_t pos = 0;
  uint32_t dropped = 0;
  while (pos < utf8.size() && dropped < drop) {
    dropped += CharacterBytes(utf8, pos);
    pos = NextCharacter(utf8, pos);
  }
  return utf8.substr(pos);
}

}  // namespace

uint32_t CodePageByteCount(const std::string& utf8) {
  uint32_t count = 0;
  for (size_t pos = 0; pos < utf8.size(); pos = NextCharacter(utf8, pos)) count += CharacterBytes(utf8, pos);
  return count;
}

bool LogWrite(LogBuffer& log, const std::string& text, uint32_t flags) {
  if (text.empty()) return false;
  const uint32_t n = CodePageByteCount(text);
  const uint32_t b = (flags & LOG_LINE_BREAK) ? 2 : 0;
  const uint32_t c = CodePageByteCount(log.text) + 1;
  if (n + b + 1 >= LOG_CAPACITY) {
    log.text = Head(text, LOG_CAPACITY - 1 - b);
  } else if (c + n + b > LOG_CAPACITY) {
    log.text = DropFront(log.text, n + b - (LOG_CAPACITY - c)) + text;
  } else {
    log.text += text;
  }
  if (flags & LOG_LINE_BREAK) log.text += "\r\n";
  return true;
}

}  // namespace bw

#include "rom/HexScan.h"

#include <algorithm>

namespace bw {

namespace {

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ScanHexByte(std::string_view& text, uint8_t& lowByte) {
  size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // "0x" counts as a prefix only when a digit follows; otherwise the "0" is the number.
  if (at + 2 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
      HexDigit(text[at + 2]) >= 0) {
    at += 2;
  }
  if (at >= text.size() || HexDigit(text[at]) < 0) return false;
  // Only the low byte is kept, so the value never overflows however many digits there are.
  uint32_t value = 0;
  for (; at < text.size() && HexDigit(text[at]) >= 0; ++at) value = (value << 4 | uint32_t(HexDigit(text[at]))) & 0xFF;
  lowByte = uint8_t(negative ? 0x100 - value : value);
  text.remove_prefix(at);
  return true;
}

uint32_t ScanHexBytes(std::string_view text, size_t maxChars, uint32_t maxNumbers, uint8_t* bytes,
                      bool* notANumber) {
  text = text.substr(0, maxChars);
  uint32_t count = 0;
  while (count < maxNumbers && ScanHexByte(text, bytes[count])) ++count;
  if (notANumber) {
    *notANumber = count < maxNumbers && !std::all_of(text.begin(), text.end(), IsSpace);
  }
  return count;
}

}  // namespace bw

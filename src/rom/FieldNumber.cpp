/*
 * Parses decimal text typed into dialog fields, ignoring spaces at either end. ParseFieldNumber
 * accepts an optional sign and saturates on overflow. ParseFieldNumberModulo256 accepts only an
 * optional '+' and reduces the value modulo 256 as it reads.
 */
#include "rom/FieldNumber.h"

#include <limits>

namespace bw {

namespace {

// Only the space character is trimmed, so a tab or newline makes AllDigits reject the text.
std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  // Empty text fails, so a lone sign such as "-" or "+" is not a number.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<int64_t> ParseFieldNumber(std::string_view text) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!AllDigits(text)) return std::nullopt;
  constexpr int64_t LIMIT = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (char c : text) {
    int digit = c - '0';
    // Checks value * 10 + digit <= LIMIT without overflowing; past it the result is ±LIMIT, so a
    // negative overflow gives -LIMIT rather than the int64 minimum.
    if (value > (LIMIT - digit) / 10) return negative ? -LIMIT : LIMIT;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::optional<uint8_t> ParseFieldNumberModulo256(std::string_view text) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (!AllDigits(text)) return std::nullopt;
  uint32_t value = 0;
  // Reducing at every digit keeps value below 256, so any length fits; "300" goes 3, 30, 300 % 256
  // = 44.
  for (char c : text) value = (value * 10 + uint32_t(c - '0')) % 256;
  return uint8_t(value);
}

}  // namespace bw

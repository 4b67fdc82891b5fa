/*
 * Formats printf-style text into a std::string, measuring it first and then writing it.
 */
#include "rom/Format.h"

#include <cstdarg>
#include <cstdio>

namespace bw {

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The measuring pass gets its own copy because vsnprintf consumes a va_list; args stays fresh
  // for the second pass.
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  // A zero or negative length, meaning empty output or an encoding error, leaves the result empty.
  if (length > 0) {
    text.resize(size_t(length));
    std::vsnprintf(text.data(), size_t(length) + 1, format, args);
  }
  va_end(args);
  return text;
}

std::string ListLocationText(uint32_t location) {
  // Bits above 16 are the bank, so 0x02A123 shows as "02:$A123" and 0x9D70 as "$9D70".
  const uint32_t bank = location >> 16;
  return bank != 0 ? Format("%.2X:$%.4X", bank, location & 0xFFFF) : Format("$%.4X", location);
}

}  // namespace bw

#pragma once
// Reading hexadecimal numbers the way the editor's text fields have always been read (a "%x"
// conversion): leading white space skipped, an optional sign and "0x" prefix, then digits.

#include <cstdint>
#include <string_view>

namespace bw {

/// Reads one hexadecimal number from the front of `text` and removes what it read (including
/// the white space before it). Gives the low byte of the value as written: "1ff" gives 0xFF and
/// "-1" gives 0xFF. False, with `text` unchanged, when no digit follows.
bool ScanHexByte(std::string_view& text, uint8_t& lowByte);

/// The edit dialogs' binary input: up to `maxNumbers` hexadecimal numbers separated by blanks,
/// read from the first `maxChars` characters of `text`; their low bytes go to `bytes`. Reading
/// stops at the first thing that is not a number; `notANumber`, when given, tells whether it
/// stopped there with fewer than `maxNumbers` read. Returns how many were read.
uint32_t ScanHexBytes(std::string_view text, size_t maxChars, uint32_t maxNumbers, uint8_t* bytes,
                      bool* notANumber = nullptr);

}  // namespace bw

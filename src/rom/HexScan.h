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

}  // namespace bw

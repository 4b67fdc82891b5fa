#pragma once
// Reading the decimal numbers that dialog fields hold. A field is a number when it is decimal
// digits with an optional sign, optionally surrounded by spaces; anything else ("", "12a",
// "1 2") is not, and the dialog refuses it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

/// The field's value; a value beyond the 64-bit range saturates (and so fails any range check).
std::optional<int64_t> ParseFieldNumber(std::string_view text);

/// An unsigned field taken modulo 256, however many digits it has (typed counts wrap).
std::optional<uint8_t> ParseFieldNumberModulo256(std::string_view text);

}  // namespace bw

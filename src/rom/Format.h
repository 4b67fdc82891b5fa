#pragma once
// printf-style formatting into a std::string: the program's texts are printf formats
// ("%d-%d (%d) [%.2xH]") and are used exactly as they stand.

#include <cstdint>
#include <string>

namespace bw {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// A list location (rom/ListBanks.h) as the program shows it: "$9D70" in the CPU space, and
/// with its data bank, "02:$A123", on an expanded image.
std::string ListLocationText(uint32_t location);

}  // namespace bw

#pragma once
// printf-style formatting into a std::string: the program's texts are printf formats
// ("%d-%d (%d) [%.2xH]") and are used exactly as they stand.

#include <string>

namespace bw {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace bw

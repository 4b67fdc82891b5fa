#pragma once
// What the fuzz targets share: reading the input a byte at a time, and a check that names the
// file and line it failed at, so that a crash input says which promise it broke.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define Check(condition)                                                                 \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s: check failed at line %d\n", __FILE__, __LINE__);         \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

namespace bw::fuzz {

/// The input, consumed from the front; zeros once it is used up.
struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t Next() {
    if (!size) return 0;
    size--;
    return *data++;
  }
};

}  // namespace bw::fuzz

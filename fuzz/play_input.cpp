// Arbitrary text as a play input script: parsing either gives one button byte per line or a
// message naming the line, and never reads outside the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "emu/HeadlessPlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<bw::PadButtons> frames;
  std::string error;
  if (bw::ParsePlayInput(text, frames, error)) {
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;
    if (frames.size() != lines || !error.empty()) std::abort();
  } else if (error.compare(0, 5, "line ") != 0) {
    std::abort();
  }
  return 0;
}

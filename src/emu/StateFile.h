#pragma once
// A saved state as a file beside the ROM image ("<image>.st0" to "<image>.st9"): a versioned
// little-endian record with the name of the image it belongs to and a CRC-32 over everything, so
// that a foreign, damaged or other image's file is refused without touching anything.

#include <cstdint>
#include <string>
#include <vector>

#include "emu/SaveState.h"

namespace bw {

constexpr uint16_t STATE_FILE_VERSION = 1;

enum class StateFileError : uint8_t {
  NONE,
  NOT_A_STATE,   // no state file at all
  NEWER_FORMAT,  // a version this program does not know
  DAMAGED,       // cut short or changed
  OTHER_IMAGE,   // saved for another image
};

/// The file's bytes for `state`, saved while `imageName` (the image's file name without its
/// folder) was open.
std::vector<uint8_t> StateFileBytes(const SavedState& state, const std::string& imageName);
/// Reads a state file; `state` is written only when the result is NONE.
StateFileError ParseStateFile(const std::vector<uint8_t>& bytes, const std::string& imageName, SavedState& state);
/// Where slot `slot` (0-9) of the image at `imagePath` is kept.
std::string StateFilePath(const std::string& imagePath, uint32_t slot);

}  // namespace bw

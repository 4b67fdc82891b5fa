#pragma once
// The 44-byte window placement record stored for the frame and each MDI child: length, flags,
// show command, minimised and maximised positions and the normal-position rectangle, every field
// a little-endian 32-bit number.

#include <array>
#include <cstdint>

namespace bw {

struct SettingsStore;

enum ShowCommand : uint32_t { SHOW_NORMAL = 1, SHOW_MINIMIZED = 2, SHOW_MAXIMIZED = 3 };

struct WindowPlacement {
  uint32_t length = 44;
  uint32_t flags = 0;
  uint32_t showCommand = SHOW_NORMAL;
  int32_t minX = -1, minY = -1;
  int32_t maxX = -1, maxY = -1;
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // normal position; right and bottom exclusive
};

constexpr uint32_t PLACEMENT_SIZE = 44;

std::array<uint8_t, PLACEMENT_SIZE> PackPlacement(const WindowPlacement& placement);
WindowPlacement UnpackPlacement(const std::array<uint8_t, PLACEMENT_SIZE>& bytes);

/// Writes the record as a 44-byte binary value.
bool SaveWindowPlacement(const SettingsStore& store, const char* name, const WindowPlacement& placement);
/// Reads a stored record; its length field is set to 44 whatever was stored. False when no
/// 44-byte binary value is stored.
bool RestoreWindowPlacement(const SettingsStore& store, const char* name, WindowPlacement& placement);

}  // namespace bw

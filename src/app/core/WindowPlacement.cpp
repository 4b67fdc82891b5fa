/*
 * Converts window placement records to and from the 44-byte little-endian form kept in the
 * settings store, and saves or restores them under a setting name. PackPlacement and
 * UnpackPlacement lay the eleven fields out in declaration order, four bytes each. The save and
 * restore functions wrap them around WriteSetting and ReadSetting with the binary setting type.
 */
#include "app/core/WindowPlacement.h"

#include "app/core/SettingsStore.h"

namespace bw {

namespace {

// Writes the low byte first, so 0x12345678 becomes 78 56 34 12 in at[0] to at[3]; Get reassembles
// the same order.
void Put(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

uint32_t Get(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

}  // namespace

std::array<uint8_t, PLACEMENT_SIZE> PackPlacement(const WindowPlacement& placement) {
  std::array<uint8_t, PLACEMENT_SIZE> bytes{};
  // Signed coordinates are stored as their two's-complement bit pattern: -1 becomes FF FF FF FF,
  // and UnpackPlacement's int32_t cast turns it back into -1.
  const uint32_t fields[11] = {placement.length,          placement.flags,           placement.showCommand,
                               uint32_t(placement.minX),  uint32_t(placement.minY),  uint32_t(placement.maxX),
                               uint32_t(placement.maxY),  uint32_t(placement.left),  uint32_t(placement.top),
                               uint32_t(placement.right), uint32_t(placement.bottom)};
  for (int i = 0; i < 11; ++i) Put(&bytes[4 * i], fields[i]);
  return bytes;
}

WindowPlacement UnpackPlacement(const std::array<uint8_t, PLACEMENT_SIZE>& bytes) {
  WindowPlacement placement;
  placement.length = Get(&bytes[0]);
  placement.flags = Get(&bytes[4]);
  placement.showCommand = Get(&bytes[8]);
  placement.minX = int32_t(Get(&bytes[12]));
  placement.minY = int32_t(Get(&bytes[16]));
  placement.maxX = int32_t(Get(&bytes[20]));
  placement.maxY = int32_t(Get(&bytes[24]));
  placement.left = int32_t(Get(&bytes[28]));
  placement.top = int32_t(Get(&bytes[32]));
  placement.right = int32_t(Get(&bytes[36]));
  placement.bottom = int32_t(Get(&bytes[40]));
  return placement;
}

bool SaveWindowPlacement(const SettingsStore& store, const char* name, const WindowPlacement& placement) {
  WindowPlacement record = placement;
  // The stored length is always 44, whatever length the caller's record holds.
  record.length = PLACEMENT_SIZE;
  auto bytes = PackPlacement(record);
  WriteSetting(store, name, SETTING_BINARY, bytes.data(), PLACEMENT_SIZE);
  return true;
}

bool RestoreWindowPlacement(const SettingsStore& store, const char* name, WindowPlacement& placement) {
  std::array<uint8_t, PLACEMENT_SIZE> bytes{};
  uint32_t size = 0;
  if (!ReadSetting(store, name, SETTING_BINARY, bytes.data(), PLACEMENT_SIZE, &size)) return false;
  // A shorter value is not a placement record (the platform would refuse it too).
  if (size != PLACEMENT_SIZE) return false;
  placement = UnpackPlacement(bytes);
  placement.length = PLACEMENT_SIZE;
  return true;
}

}  // namespace bw

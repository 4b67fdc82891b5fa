#pragma once
// The room settings dialog without its widgets: the current room's terrain header fields, its
// area type and, for an area's own room, the area's halfway page.

#include <cstdint>

namespace bw {

struct Workspace;

/// The dialog's selections: each header field by its value, the map type by AreaType, the
/// halfway page 0-15 (-1 for none).
struct RoomSettingsFields {
  int32_t timeLimit = 0;      // header byte 0 bits 7-6
  int32_t startPosition = 0;  // byte 0 bits 5-3
  int32_t background = 0;     // byte 0 bits 2-0
  int32_t platformStyle = 0;  // byte 1 bits 7-6
  int32_t scenery = 0;        // byte 1 bits 5-4
  int32_t baseBlocks = 0;     // byte 1 bits 3-0
  int32_t areaType = 0;
  bool halfwayEnabled = true;  // false for a room reached by a room transfer
  int32_t halfwayPage = -1;
};

/// The number of halfway pages the list offers (0-15).
constexpr int32_t HALFWAY_PAGE_COUNT = 16;

RoomSettingsFields ReadRoomSettings(const Workspace& ws);

/// OK: the undo snapshot "設定", the two header bytes (each selection masked to its field)
/// written at the current room's terrain header, the area type change of the current room,
/// and -- for an area's own room within the number of worlds -- the halfway page's nibble.
/// Then the image is marked modified and the list, the view and the status bar follow.
void ApplyRoomSettings(Workspace& ws, const RoomSettingsFields& fields);

}  // namespace bw

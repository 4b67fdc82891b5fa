#pragma once
// Which room is being edited (the room part) and how it is being edited (the edit part).

#include <cstdint>
#include <vector>

namespace bw {

enum EditMode : uint32_t { EDIT_TERRAIN = 0, EDIT_ENEMIES = 1 };

struct EditorState {
  // Room part.
  uint32_t areaIndex = 0;   // 0-35, index into the area list
  bool isSubRoom = false;   // the room was reached by a room-transfer command
  uint8_t subRoomId = 0;    // its RoomId
  uint32_t entryPage = 0;   // page at which the room is entered
  int32_t world = 0;        // 0-based
  int32_t areaInWorld = 0;  // 0-based
  int32_t roomInWorld = 0;  // running number of the area-list entry within its world
  int32_t numWorlds = 8;    // 1-8

  // Edit part.
  uint32_t editMode = EDIT_TERRAIN;
  int32_t selected = 0;       // index of the selected record in the current mode's list
  uint32_t shownPage = 0;     // page the object view shows
  int32_t cursorColumn = -1;  // the selected object's cell on shownPage, -1 when none
  int32_t cursorRow = -1;
  bool snapshotPending = true;  // the next keyboard edit takes an undo snapshot first
  int32_t lastKeyMode = -2;     // editMode at the previous keyboard command
  bool protect = true;          // bound every walk and write to the room's own space
  std::vector<int32_t> marked;  // further selected objects besides `selected` (copy, cut, delete)
  uint8_t insertType[2] = {0x00, 0x06};  // byte 1 of the last inserted object, terrain and enemies
};

}  // namespace bw

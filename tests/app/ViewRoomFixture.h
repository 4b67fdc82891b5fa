#pragma once
// The room the tests of the object view and the object list edit: the fixture's area room with
// the terrain and enemy lists a test gives.

#include <memory>

#include "RomFixture.h"

namespace bw::test {

constexpr RoomId VIEW_ROOM = 0x25;

inline std::unique_ptr<Workspace> BuildViewRoom(const Bytes& terrain, const Bytes& enemies = {}) {
  return RomFixture().Room(VIEW_ROOM, terrain, enemies).NewWorkspace();
}

}  // namespace bw::test

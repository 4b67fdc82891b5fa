#pragma once
// Moving a room from one area type to another. A room's id is its type and its position in
// the type's block of the pointer tables, so the move renumbers it and the rooms behind it,
// and every table and room-transfer command that names them is rewritten.

#include <cstdint>

#include "rom/RoomTables.h"

namespace bw {

struct Workspace;

/// Moves `room` (a RoomId or CURRENT_ROOM) to the end of `newType`'s block in both pointer
/// tables and renumbers: the area list, every room-transfer command in every enemy list and
/// the editor's sub-room. The rooms of the old type behind it move down by one. Writes the
/// room tables back; `movedTo` receives the room's new id.
///
/// False, with nothing changed, when the room already has that type, when the tables do not
/// hold the room, or when the new type's block has no room for it (32 rooms) or its place
/// would fall outside the tables.
///
/// The caller takes the undo snapshot first, marks the image modified afterwards and uses the
/// rebuilt tables (the room settings dialog: "設定", after writing the room's header).
bool ChangeAreaType(Workspace& ws, int room, int newType, RoomId* movedTo = nullptr);

}  // namespace bw

/*
 * Edits the workspace's area list in place, with the session recording whether anything changed;
 * the image receives the edits only in CloseAreaStartSession. Opening rebuilds the tables from the
 * image, so editing starts from what it holds.
 */
#include "rom/AreaStartRooms.h"

#include <utility>

#include "rom/Format.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"
#include "rom/WorldDivisions.h"

namespace bw {

uint32_t OpenAreaStartSession(Workspace& ws, AreaStartSession& session) {
  session.changed = false;
  RebuildRoomTables(ws);
  // The modulo keeps the index within the list.
  return ws.editor.isSubRoom ? 0 : ws.editor.areaIndex % AREA_COUNT;
}

std::string AreaStartLine(const Workspace& ws, uint32_t k) {
  const RoomId stored = ws.tables.areaList[k % AREA_COUNT];
  // Bit 7 is not part of the room: an entry with it set is numbered like its room.
  AreaPlace place;
  // The room is looked up without bit 7, but the line shows the byte as stored.
  PlaceOfArea(ws, k % AREA_COUNT, stored & 0x7F, place);
  return Format(Tr(texts::AREA_START_LINE), place.world + 1, place.areaInWorld + 1, stored,
                Tr(texts::AREA_TYPE_NAMES[AreaTypeOf(stored)]));
}

int32_t MoveAreaStartUp(Workspace& ws, AreaStartSession& session, int32_t s) {
  if (s < 1 || s >= int32_t(AREA_COUNT)) return -1;
  std::swap(ws.tables.areaList[size_t(s)], ws.tables.areaList[size_t(s - 1)]);
  session.changed = true;
  return s - 1;
}

int32_t MoveAreaStartDown(Workspace& ws, AreaStartSession& session, int32_t s) {
  if (s < 0 || s + 1 >= int32_t(AREA_COUNT)) return -1;
  std::swap(ws.tables.areaList[size_t(s)], ws.tables.areaList[size_t(s + 1)]);
  session.changed = true;
  return s + 1;
}

void ReplaceAreaStartRoom(Workspace& ws, AreaStartSession& session, uint32_t s, RoomId room) {
  if (s >= AREA_COUNT) return;
  ws.tables.areaList[s] = room;
  session.changed = true;
}

void CloseAreaStartSession(Workspace& ws, AreaStartSession& session) {
  // An unchanged session writes nothing and takes no snapshot.
  if (!session.changed) return;
  TakeUndoSnapshot(ws, texts::UNDO_AREA_START);
  WriteRoomTables(ws);
  Notify(ws.views.refreshAllViews);
  UpdateWorldDivisions(ws, false);
  ws.rom.modified = true;
  // Cleared, so closing again writes nothing more.
  session.changed = false;
}

}  // namespace bw

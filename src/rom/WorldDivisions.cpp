#include "rom/WorldDivisions.h"

#include "rom/Format.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Fills worldStart world by world; stops at the first entry that cannot be numbered (past the
// last world, or a terrain list without an end), leaving the later worlds as they are.
void NumberWorldStarts(Workspace& ws) {
  RoomTables& tables = ws.tables;
  const AreaNumbering numbering = NumberAreas(ws);
  uint32_t k = 0;
  for (int32_t world = 0; world < ws.editor.numWorlds && world < int32_t(WORLD_COUNT); ++world) {
    tables.worldStart[world] = uint8_t(k);
    // Every area-list entry counts, also one that shares its area number with the next.
    // Past the area list's end the remaining worlds all start there.
    while (k < AREA_COUNT) {
      AreaPlace place;
      if (!PlaceOfArea(ws, numbering, k, tables.areaList[k] & 0x7F, place)) return;
      if (place.world != world) break;
      ++k;
    }
  }
}

}  // namespace

void UpdateWorldDivisions(Workspace& ws, bool takeSnapshot) {
  if (takeSnapshot) TakeUndoSnapshot(ws, texts::UNDO_WORLD_DIVISIONS);
  RebuildRoomTables(ws);
  NumberWorldStarts(ws);
  WriteRoomTables(ws);
  ws.rom.modified = true;
}

std::string WorldDivisionsLogLine(const RomImage& rom) {
  auto at = [&rom](uint32_t i) { return rom.At(WORLD_START_TABLE + i); };
  return Format(texts::LOG_WORLD_DIVISIONS, at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

}  // namespace bw

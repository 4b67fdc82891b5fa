/*
 * Reads and writes the settings dialog's values for the current room. ReadRoomSettings decodes the
 * two terrain header bytes, the area type and, for an area's own room, its halfway page.
 * ApplyRoomSettings takes the undo snapshot before any write, packs every field back into those
 * bytes, changes the area type, sets the halfway nibble and then notifies the views.
 */
#include "rom/RoomSettings.h"

#include "rom/AreaTypeChange.h"
#include "rom/ObjectLookup.h"
#include "rom/TerrainHeader.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {

RoomSettingsFields ReadRoomSettings(const Workspace& ws) {
  RoomSettingsFields fields;
  MapCommandHeader header{};
  CopyTerrainHeader(ws, CURRENT_ROOM, header.data());
  fields.timeLimit = int32_t(HeaderTimeLimit(header));
  fields.startPosition = int32_t(HeaderStartPosition(header));
  fields.background = int32_t(HeaderBackground(header));
  fields.platformStyle = int32_t(HeaderPlatformStyle(header));
  fields.scenery = int32_t(HeaderScenery(header));
  fields.baseBlocks = int32_t(HeaderBaseBlocks(header));
  fields.areaType = AreaTypeOf(CurrentRoom(ws));
  // For a transfer room halfwayPage stays -1, so ApplyRoomSettings will not touch the halfway
  // table either.
  fields.halfwayEnabled = !ws.editor.isSubRoom;
  if (fields.halfwayEnabled) fields.halfwayPage = HalfwayPage(ws, ws.editor.world, ws.editor.areaInWorld);
  return fields;
}

void ApplyRoomSettings(Workspace& ws, const RoomSettingsFields& fields) {
  TakeUndoSnapshot(ws, texts::UNDO_SETTINGS);
  const uint32_t header = TerrainDataAddress(ws, CURRENT_ROOM);
  // Example: time limit 2, start position 3, background 1 give 2*64 + 3*8 + 1 = 153 (0x99).
  ws.rom.At(header) = uint8_t((fields.timeLimit & 3) * 64 + (fields.startPosition & 7) * 8 + (fields.background & 7));
  ws.rom.At(header + 1u) =
      uint8_t((fields.platformStyle & 3) * 64 + (fields.scenery & 3) * 16 + (fields.baseBlocks & 0x0F));
  // A negative area type leaves the room's type unchanged.
  if (fields.areaType >= 0) ChangeAreaType(ws, CURRENT_ROOM, fields.areaType & 3);
  // A room reached by a transfer has no halfway page of its own.
  if (!ws.editor.isSubRoom && fields.halfwayPage >= 0) {
    SetHalfwayPage(ws, ws.editor.world, ws.editor.areaInWorld, uint8_t(fields.halfwayPage & 0x0F));
  }
  ws.rom.modified = true;
  Notify(ws.views.fillListFully);
  Notify(ws.views.redrawView);
  Notify(ws.views.updateStatusLocation);
}

}  // namespace bw

/*
 * Builds the status bar and frame-title texts from the image's loaded, path and modified state and
 * the editor's current room, filling translated printf formats through Format.
 */
#include "app/core/StatusText.h"

#include "app/core/Texts.h"
#include "rom/Format.h"
#include "rom/Workspace.h"

namespace bw {

std::string StampedStatusMessage(int hour, int minute, int second, const std::string& message) {
  return Format(Tr(apptexts::STATUS_TIME_FORMAT), hour, minute, second) + message;
}

std::string FrameTitle(const RomImage& rom) {
  if (!rom.loaded) return apptexts::PROGRAM_NAME;
  // An image made from a patch has no file yet.
  const char* name = rom.path.empty() ? Tr(apptexts::UNTITLED) : rom.path.c_str();
  std::string title = Format(Tr(apptexts::FRAME_TITLE_WITH_IMAGE), name, apptexts::PROGRAM_NAME);
  // The mark goes before the whole title, program name included.
  return rom.modified ? apptexts::FRAME_TITLE_MODIFIED_MARK + title : title;
}

std::string StatusLocationText(const Workspace& ws) {
  if (!ws.rom.loaded) return {};
  // World and area are stored 0-based and shown 1-based, so world 0, area 2 shows "1-3".
  return Format(Tr(apptexts::STATUS_LOCATION_FORMAT), ws.editor.world + 1, ws.editor.areaInWorld + 1,
                unsigned(CurrentRoom(ws)), ListLocationText(EnemyDataAddress(ws, CURRENT_ROOM)).c_str(),
                ListLocationText(TerrainDataAddress(ws, CURRENT_ROOM)).c_str());
}

}  // namespace bw

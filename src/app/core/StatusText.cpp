#include "app/core/StatusText.h"

#include "app/core/Texts.h"
#include "rom/Format.h"
#include "rom/Workspace.h"

namespace bw {

std::string StampedStatusMessage(int hour, int minute, int second, const std::string& message) {
  return Format(apptexts::STATUS_TIME_FORMAT, hour, minute, second) + message;
}

std::string FrameTitle(const RomImage& rom) {
  if (!rom.loaded) return apptexts::PROGRAM_NAME;
  std::string title = Format(apptexts::FRAME_TITLE_WITH_IMAGE, rom.path.c_str(), apptexts::PROGRAM_NAME);
  return rom.modified ? apptexts::FRAME_TITLE_MODIFIED_MARK + title : title;
}

std::string StatusLocationText(const Workspace& ws) {
  if (!ws.rom.loaded) return {};
  return Format(apptexts::STATUS_LOCATION_FORMAT, ws.editor.world + 1, ws.editor.areaInWorld + 1,
                unsigned(CurrentRoom(ws)), unsigned(EnemyDataAddress(ws, CURRENT_ROOM)),
                unsigned(TerrainDataAddress(ws, CURRENT_ROOM)));
}

}  // namespace bw

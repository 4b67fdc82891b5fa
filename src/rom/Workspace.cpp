#include "rom/Workspace.h"

#include "rom/Format.h"
#include "rom/Texts.h"

namespace bw {

RomFileResult OpenWorkspaceImage(Workspace& ws, const std::string& path) {
  ws.rom.cpuSpace.fill(0);
  ws.rom.chr.fill(0);
  ClearUndo(ws);
  RomFileResult result = LoadRomImage(ws.rom, path);
  if (!result.ok) {
    ws.rom.path.clear();
    ws.rom.modified = false;
    ResetRoomSelection(ws);
    return result;
  }
  ws.rom.modified = false;
  ResetRoomSelection(ws);
  result.logLine = Format(texts::LOG_OPENED, ws.rom.path.c_str());
  return result;
}

bool SaveWorkspaceImage(Workspace& ws, const std::string& path) {
  if (!SaveRomImage(ws.rom, path)) return false;
  MarkSavedInHistory(ws);
  return true;
}

}  // namespace bw

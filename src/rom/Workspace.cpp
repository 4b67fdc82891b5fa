#include "rom/Workspace.h"

#include <memory>

#include "rom/Format.h"
#include "rom/Texts.h"

namespace bw {

RomFileResult OpenWorkspaceImage(Workspace& ws, const std::string& path) {
  // Loaded beside the current image, which stays whole (with its undo history) when the file is
  // refused.
  auto fresh = std::make_unique<RomImage>();
  RomFileResult result = LoadRomImage(*fresh, path);
  if (!result.ok) return result;
  ws.rom = std::move(*fresh);
  ClearUndo(ws);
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

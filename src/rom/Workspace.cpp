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
  result.logLine = Format(Tr(texts::LOG_OPENED), ws.rom.path.c_str());
  return result;
}

RomFileResult OpenWorkspaceImageBytes(Workspace& ws, std::string_view bytes, const std::string& name) {
  auto checked = std::make_unique<RomImage>();
  RomFileResult result = LoadRomImageBytes(*checked, bytes);
  if (!result.ok) return result;
  ClearUndo(ws);
  ws.rom = *checked;
  ws.rom.path.clear();
  ws.rom.fileTimeValid = false;
  ws.rom.modified = true;
  ResetRoomSelection(ws);
  result.logLine = Format(Tr(texts::LOG_OPENED), name.c_str());
  return result;
}

bool SaveWorkspaceImage(Workspace& ws, const std::string& path) {
  if (!SaveRomImage(ws.rom, path)) return false;
  MarkSavedInHistory(ws);
  return true;
}

}  // namespace bw

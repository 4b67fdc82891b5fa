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
  RomFileResult result = ParseRomBytes(*checked, bytes);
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

ExpandResult ExpandWorkspaceImage(Workspace& ws, const GameLayout& layout, const ExpandOptions& options) {
  // Made beside the image, which stays as it is when the expansion is refused.
  auto expanded = std::make_unique<RomImage>();
  ExpandResult result = ExpandRom(ws.rom, layout, *expanded, options);
  if (!result.ok) return result;
  // A step of its own: whatever step is open closes first, and nothing joins this one.
  ws.undo.holding = false;
  TakeUndoSnapshot(ws, texts::UNDO_EXPAND);
  ws.rom = std::move(*expanded);
  CloseOpenStep(ws.undo, ws.rom);
  FollowHistory(ws);
  return result;
}

bool SaveWorkspaceImage(Workspace& ws, const std::string& path) {
  if (!SaveRomImage(ws.rom, path)) return false;
  MarkSavedInHistory(ws);
  return true;
}

}  // namespace bw

#include "rom/Workspace.h"

#include <memory>

#include "rom/Format.h"
#include "rom/Texts.h"

namespace bw {

namespace {

// The editor's history keeps the bytes of the CPU space and CHR only, so a change inside the
// data banks of an expanded image could not be undone: the editor does not take such images yet.
bool RefuseExpanded(const RomImage& rom, bool acceptExpanded, RomFileResult& result) {
  if (acceptExpanded || rom.dataBanks.empty()) return false;
  result = RomFileResult{};
  result.error = RomFileError::FormatError;
  result.reason = Tr(texts::EXPANDED_NOT_EDITABLE);
  return true;
}

}  // namespace

RomFileResult OpenWorkspaceImage(Workspace& ws, const std::string& path, bool acceptExpanded) {
  // Loaded beside the current image, which stays whole (with its undo history) when the file is
  // refused.
  auto fresh = std::make_unique<RomImage>();
  RomFileResult result = LoadRomImage(*fresh, path);
  if (!result.ok || RefuseExpanded(*fresh, acceptExpanded, result)) return result;
  ws.rom = std::move(*fresh);
  ClearUndo(ws);
  ws.rom.modified = false;
  ResetRoomSelection(ws);
  result.logLine = Format(Tr(texts::LOG_OPENED), ws.rom.path.c_str());
  return result;
}

RomFileResult OpenWorkspaceImageBytes(Workspace& ws, std::string_view bytes, const std::string& name,
                                       bool acceptExpanded) {
  auto checked = std::make_unique<RomImage>();
  RomFileResult result = ParseRomBytes(*checked, bytes);
  if (!result.ok || RefuseExpanded(*checked, acceptExpanded, result)) return result;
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

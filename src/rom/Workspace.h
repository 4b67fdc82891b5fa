#pragma once
// Everything the editor knows about the game data it edits: the ROM image, the working copies
// of the room tables, the editor state and the undo history, and the calls through which
// editing operations ask the views to follow. The application holds one;
// tests make their own.

#include "rom/EditorState.h"
#include "rom/EditorViews.h"
#include "rom/Expansion.h"
#include "rom/RomImage.h"
#include "rom/RoomTables.h"
#include "rom/Undo.h"

namespace bw {

struct Workspace {
  RomImage rom;
  RoomTables tables;
  EditorState editor;
  UndoSnapshot undo;
  EditorViews views;  // installed by the user interface
};

}  // namespace bw

namespace bw {

/// The game-data side of opening a file: loads the file and, on success, replaces the image,
/// drops the undo snapshot, clears the modified flag and resets the room selection; on failure
/// the workspace is left as it was. Stopping the emulator and refreshing views are the caller's
/// part.
RomFileResult OpenWorkspaceImage(Workspace& ws, const std::string& path);

/// Opens an image that exists only in memory (a patched copy of an original). The bytes are
/// checked before anything changes, so a refused image leaves the workspace as it was; an
/// accepted one has no path and counts as modified, so it is not lost unsaved. `name` is what
/// the log line calls it.
RomFileResult OpenWorkspaceImageBytes(Workspace& ws, std::string_view bytes, const std::string& name);

/// Expands the loaded image in place (rom/Expansion.h) as one history step of its own
/// (UNDO_EXPAND): the image counts as modified and the room tables are rebuilt from it, bank
/// tables included. A refusal (CheckExpandable's reason) changes nothing. On success the
/// result's message is the log line.
ExpandResult ExpandWorkspaceImage(Workspace& ws, const GameLayout& layout, const ExpandOptions& options);

/// Saves the image and marks the history's current step as the saved one (the history stays).
bool SaveWorkspaceImage(Workspace& ws, const std::string& path);

}  // namespace bw

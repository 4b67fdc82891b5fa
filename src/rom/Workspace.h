#pragma once
// Everything the editor knows about the game data it edits: the ROM image, the working copies
// of the room tables, the editor state and the undo history, and the calls through which
// editing operations ask the views to follow. The application holds one;
// tests make their own.

#include "rom/EditorState.h"
#include "rom/EditorViews.h"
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

/// The game-data side of opening a file: clears the image, drops the undo snapshot, loads the
/// file and, on success, clears the modified flag and resets the room selection; on failure the
/// image path is emptied. Stopping the emulator and refreshing views are the caller's part.
RomFileResult OpenWorkspaceImage(Workspace& ws, const std::string& path);

/// Saves the image and marks the history's current step as the saved one (the history stays).
bool SaveWorkspaceImage(Workspace& ws, const std::string& path);

}  // namespace bw

#include "rom/Undo.h"

namespace bw {

void CopyIntoSnapshot(UndoSnapshot& undo, const RomImage& rom, const char* label) {
  undo.cpuSpace = rom.cpuSpace;
  undo.chr = rom.chr;
  undo.dataBanks = rom.dataBanks;
  undo.header = rom.header;
  undo.trainerSize = rom.trainerSize;
  undo.label = label;
  undo.available = true;
}

bool RestoreFromSnapshot(UndoSnapshot& undo, RomImage& rom) {
  if (!undo.available) return false;
  rom.cpuSpace = undo.cpuSpace;
  rom.chr = undo.chr;
  if (undo.dataBanks.size() != rom.dataBanks.size()) rom.header = undo.header;
  rom.dataBanks = undo.dataBanks;
  rom.trainerSize = undo.trainerSize;
  DropSnapshot(undo);
  return true;
}

void DropSnapshot(UndoSnapshot& undo) {
  undo.label.clear();
  undo.dataBanks.clear();
  undo.available = false;
}

}  // namespace bw

#include "rom/Selection.h"
#include "rom/Workspace.h"

namespace bw {

bool Undo(Workspace& ws) {
  if (!RestoreFromSnapshot(ws.undo, ws.rom)) return false;
  ws.editor.snapshotPending = true;
  RebuildRoomTables(ws);
  Notify(ws.views.giveChrToEmulator);
  if (!SyncCursorToSelection(ws)) {
    Notify(ws.views.showCursor);
    Notify(ws.views.refreshAllViews);
  }
  Notify(ws.views.updateStatusLocation);
  Notify(ws.views.redrawView);
  Notify(ws.views.fillListFully);
  return true;
}

void TakeUndoSnapshot(Workspace& ws, const char* label) { CopyIntoSnapshot(ws.undo, ws.rom, label); }

void ClearUndo(Workspace& ws) {
  DropSnapshot(ws.undo);
  ws.editor.snapshotPending = true;
}

bool CanUndo(const Workspace& ws) { return ws.rom.loaded && ws.undo.available; }

const std::string& UndoLabel(const Workspace& ws) { return ws.undo.label; }

}  // namespace bw

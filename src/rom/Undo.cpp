#include "rom/Undo.h"

namespace bw {

void CopyIntoSnapshot(UndoSnapshot& undo, const RomImage& rom, const char* label) {
  undo.cpuSpace = rom.cpuSpace;
  undo.chr = rom.chr;
  undo.trainerSize = rom.trainerSize;
  undo.label = label;
  undo.available = true;
}

bool RestoreFromSnapshot(UndoSnapshot& undo, RomImage& rom) {
  if (!undo.available) return false;
  rom.cpuSpace = undo.cpuSpace;
  rom.chr = undo.chr;
  rom.trainerSize = undo.trainerSize;
  DropSnapshot(undo);
  return true;
}

void DropSnapshot(UndoSnapshot& undo) {
  undo.label.clear();
  undo.available = false;
}

}  // namespace bw

#pragma once
// The one-level undo snapshot: a copy of the CPU space, the CHR ROM, an expanded image's data
// banks and the trainer size, with the label the Edit menu shows. The iNES header comes back
// only when the undo crosses an expansion (the data banks appear or go).

#include <string>
#include <vector>

#include "rom/RomImage.h"

namespace bw {

struct UndoSnapshot {
  std::array<uint8_t, CPU_SPACE_SIZE> cpuSpace{};
  std::array<uint8_t, CHR_SIZE> chr{};
  std::vector<uint8_t> dataBanks;
  std::array<uint8_t, INES_HEADER_SIZE> header{};
  uint32_t trainerSize = 0;
  std::string label;
  bool available = false;
};

/// Copies the image into the snapshot under `label`.
void CopyIntoSnapshot(UndoSnapshot& undo, const RomImage& rom, const char* label);
/// Copies the snapshot back into the image and drops it. False when none is held.
bool RestoreFromSnapshot(UndoSnapshot& undo, RomImage& rom);
/// Drops the snapshot without restoring it.
void DropSnapshot(UndoSnapshot& undo);

}  // namespace bw

namespace bw {

struct Workspace;

/// Copies the image into the undo snapshot under `label` (one of the labels in Texts.h).
void TakeUndoSnapshot(Workspace& ws, const char* label);
/// Restores the image from the snapshot and drops it; the room tables are rebuilt, the next
/// keyboard edit takes a new snapshot, and the views are asked to follow (CHR, cursor, status,
/// view, list). The modified flag and the room selection stay. False when none is held.
bool Undo(Workspace& ws);
/// Drops the snapshot (every open does this); the next keyboard edit takes a new one.
void ClearUndo(Workspace& ws);
/// An image is loaded and a snapshot is held.
bool CanUndo(const Workspace& ws);
/// What the snapshot undoes, for the Edit menu's "元に戻す(&U) %s".
const std::string& UndoLabel(const Workspace& ws);

}  // namespace bw

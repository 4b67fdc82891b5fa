#pragma once
// The undo history: every change of the image is one step with a label. A step is opened by
// taking a snapshot of the whole image (iNES header, CPU space, data banks, CHR ROM and trainer
// size) before the change; when the next step opens, or undo runs, the open step is closed into
// the bytes that changed, before and after. A step that changes the size of the data banks (the
// expansion) keeps them whole, before and after. Undo and redo walk the closed steps. The
// modified mark follows the history: it is clear exactly at the step that was saved.

#include <cstddef>
#include <string>
#include <vector>

#include "rom/RomImage.h"

namespace bw {

/// Bytes the history keeps at most (changed bytes, twice, plus bookkeeping); the oldest steps
/// go first. The step count is not limited otherwise.
constexpr size_t UNDO_HISTORY_BYTES = size_t(64) << 20;

/// Where the runs of a step lie: addresses 0-$FFFF are the CPU space, then the CHR ROM, the
/// iNES header and, from UNDO_DATA_BANKS_BASE on, the data banks.
constexpr uint32_t UNDO_CHR_BASE = CPU_SPACE_SIZE;
constexpr uint32_t UNDO_HEADER_BASE = UNDO_CHR_BASE + CHR_SIZE;
constexpr uint32_t UNDO_DATA_BANKS_BASE = 0x20000;
static_assert(UNDO_HEADER_BASE + INES_HEADER_SIZE <= UNDO_DATA_BANKS_BASE);

/// One closed step: runs of changed bytes, and the whole data banks when their size changed.
struct UndoStep {
  struct Run {
    uint32_t address = 0;
    std::vector<uint8_t> before, after;
  };
  std::string label;
  std::vector<Run> runs;
  uint32_t trainerBefore = 0, trainerAfter = 0;
  bool dataBanksResized = false;
  std::vector<uint8_t> dataBanksBefore, dataBanksAfter;  // only when resized
  size_t Size() const;
};

struct UndoSnapshot {
  // The open step: the image as it was when it opened, and its label.
  std::array<uint8_t, INES_HEADER_SIZE> header{};
  std::array<uint8_t, CPU_SPACE_SIZE> cpuSpace{};
  std::array<uint8_t, CHR_SIZE> chr{};
  std::vector<uint8_t> dataBanks;
  uint32_t trainerSize = 0;
  std::string label;
  bool available = false;  // a step is open
  bool holding = false;    // new snapshots join the open step (an insert and its edit dialog)

  std::vector<UndoStep> steps;  // closed steps; [0, position) are done, the rest can be redone
  size_t position = 0;
  size_t bytes = 0;             // UndoStep::Size summed
  // The history position the file on disk matches, or -1 when none does (dropped steps).
  std::ptrdiff_t savedPosition = 0;
};

/// Closes the open step (if any) and opens a new one labelled `label` from the image.
void CopyIntoSnapshot(UndoSnapshot& undo, const RomImage& rom, const char* label);
/// Closes the open step into the history; a step that changed nothing is dropped. Redo steps
/// beyond a closed step that changed something are dropped.
void CloseOpenStep(UndoSnapshot& undo, const RomImage& rom);
/// Undoes the last step (closing the open one first). False when there is none.
bool RestoreFromSnapshot(UndoSnapshot& undo, RomImage& rom);
/// Redoes the next step. False when there is none.
bool RedoStep(UndoSnapshot& undo, RomImage& rom);
/// Puts the image back as the open step found it and drops that step (a refused operation).
void CancelOpenStep(UndoSnapshot& undo, RomImage& rom);
/// Drops the whole history.
void DropSnapshot(UndoSnapshot& undo);

}  // namespace bw

namespace bw {

struct Workspace;

/// Opens a new history step under `label` (one of the labels in Texts.h).
void TakeUndoSnapshot(Workspace& ws, const char* label);
/// Undoes the last step; the room tables are rebuilt, the next keyboard edit takes a new
/// snapshot, the modified mark follows the history, and the views are asked to follow (CHR,
/// cursor, status, view, list). The room selection stays. False when there is nothing to undo.
bool Undo(Workspace& ws);
/// Redoes the step undone last, with the same follow-up as Undo.
bool Redo(Workspace& ws);
/// That follow-up, for an operation that closed a step changing the image as a whole (the
/// expansion): modified mark, room tables and views follow the image.
void FollowHistory(Workspace& ws);
/// A refused operation: puts back what its open step found and drops the step.
void CancelUndoStep(Workspace& ws);
/// Drops the history (every open does this); the next keyboard edit takes a new snapshot.
void ClearUndo(Workspace& ws);
/// Saving: the modified mark clears here and comes back when the history leaves this step.
void MarkSavedInHistory(Workspace& ws);
/// An image is loaded and there is a step to undo or to redo.
bool CanUndo(const Workspace& ws);
bool CanRedo(const Workspace& ws);
/// What the next undo or redo does, for the Edit menu's "元に戻す(&U) %s" and "やり直し(&R) %s".
const std::string& UndoLabel(const Workspace& ws);
const std::string& RedoLabel(const Workspace& ws);
/// Closed steps held, and their bytes (for the benchmarks and the status).
size_t UndoStepCount(const Workspace& ws);

}  // namespace bw

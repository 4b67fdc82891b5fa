/*
 * Records edits of a ROM image as undoable steps. A snapshot copies the whole image when an edit
 * begins. Closing the step diffs that copy against the current image, giving runs of before and
 * after bytes in one combined address space. Undo and redo write those runs back while a position
 * moves through the step list. The list is trimmed to a byte budget, and a saved position tells
 * whether the image differs from its file. The Workspace functions then tell the views about the
 * changed bytes.
 */
#include "rom/Undo.h"

#include <cstring>

namespace bw {

namespace {

// Unchanged bytes shorter than this between two changes are kept inside one run: a run costs
// more bookkeeping than a few bytes.
constexpr uint32_t RUN_GAP = 16;

// The areas are tested in order of their bases. Example: address UNDO_CHR_BASE + 5 is chr[5].
// Every address at or above UNDO_DATA_BANKS_BASE falls into the data banks.
uint8_t* Space(RomImage& rom, uint32_t address) {
  if (address < UNDO_CHR_BASE) return &rom.cpuSpace[address];
  if (address < UNDO_HEADER_BASE) return &rom.chr[address - UNDO_CHR_BASE];
  if (address < UNDO_DATA_BANKS_BASE) return &rom.header[address - UNDO_HEADER_BASE];
  return &rom.dataBanks[address - UNDO_DATA_BANKS_BASE];
}

// The changed runs of one area, `base` added to the addresses.
void Diff(const uint8_t* before, const uint8_t* after, uint32_t size, uint32_t base, std::vector<UndoStep::Run>& runs) {
  uint32_t i = 0;
  while (i < size) {
    // Skip equal bytes quickly, a word at a time.
    while (i + 8 <= size && std::memcmp(before + i, after + i, 8) == 0) i += 8;
    while (i < size && before[i] == after[i]) ++i;
    if (i >= size) break;
    // A run grows until RUN_GAP equal bytes follow its last change. With changes at 10 and 20,
    // bytes 11-19 are only 9 equal bytes, so one run covers [10, 21). With changes at 10 and 40,
    // the scan stops after bytes 11-26, so the run is [10, 11). The equal bytes inside a run hold
    // the same values on both sides, so writing them back changes nothing.
    uint32_t start = i, end = i + 1, gap = 0;
    for (uint32_t k = i + 1; k < size && gap < RUN_GAP; ++k) {
      if (before[k] != after[k]) {
        end = k + 1;
        gap = 0;
      } else {
        ++gap;
      }
    }
    UndoStep::Run run;
    run.address = base + start;
    run.before.assign(before + start, before + end);
    run.after.assign(after + start, after + end);
    runs.push_back(std::move(run));
    i = end;
  }
}

// Compares every area in full, so each call costs a pass over the whole image. It is false
// whenever no step is open.
bool OpenStepChanged(const UndoSnapshot& undo, const RomImage& rom) {
  return undo.available && (undo.cpuSpace != rom.cpuSpace || undo.chr != rom.chr || undo.trainerSize != rom.trainerSize ||
                            undo.header != rom.header || undo.dataBanks != rom.dataBanks);
}

// Undo writes each run's before bytes, and redo writes its after bytes. The trainer size is kept
// whole, not diffed, so it is simply set.
void Apply(const UndoStep& step, RomImage& rom, bool forward) {
  // A resized step has no runs in the data banks: they come back whole first.
  if (step.dataBanksResized) rom.dataBanks = forward ? step.dataBanksAfter : step.dataBanksBefore;
  for (const UndoStep::Run& run : step.runs) {
    const std::vector<uint8_t>& bytes = forward ? run.after : run.before;
    std::memcpy(Space(rom, run.address), bytes.data(), bytes.size());
  }
  rom.trainerSize = forward ? step.trainerAfter : step.trainerBefore;
}

// A save point beyond the position belonged to a discarded state, so it becomes -1 and the image
// can no longer count as saved.
void DropRedoSteps(UndoSnapshot& undo) {
  for (size_t k = undo.position; k < undo.steps.size(); ++k) undo.bytes -= undo.steps[k].Size();
  undo.steps.resize(undo.position);
  if (undo.savedPosition > std::ptrdiff_t(undo.position)) undo.savedPosition = -1;
}

// The newest step is always kept, even alone over the budget. Example: drop 2 turns savedPosition
// 3 into 1 and savedPosition 1 into -1.
void DropOldestSteps(UndoSnapshot& undo) {
  size_t drop = 0;
  size_t bytes = undo.bytes;
  while (bytes > UNDO_HISTORY_BYTES && drop + 1 < undo.steps.size()) bytes -= undo.steps[drop++].Size();
  if (drop == 0) return;
  undo.steps.erase(undo.steps.begin(), undo.steps.begin() + std::ptrdiff_t(drop));
  undo.bytes = bytes;
  undo.position -= drop;
  undo.savedPosition = undo.savedPosition >= std::ptrdiff_t(drop) ? undo.savedPosition - std::ptrdiff_t(drop) : -1;
}

const std::string EMPTY_LABEL;

}  // namespace

// This is the estimate the history budget counts: the struct overheads plus every stored byte.
size_t UndoStep::Size() const {
  size_t size = sizeof(UndoStep) + label.size();
  for (const Run& run : runs) size += sizeof(Run) + run.before.size() + run.after.size();
  return size + dataBanksBefore.size() + dataBanksAfter.size();
}

// The snapshot's data bank copy and label are released even when the step is found empty. An empty
// step returns before DropRedoSteps, so an edit that changed nothing keeps redo available.
void CloseOpenStep(UndoSnapshot& undo, const RomImage& rom) {
  if (!undo.available) return;
  undo.available = false;
  UndoStep step;
  step.label = undo.label;
  step.trainerBefore = undo.trainerSize;
  step.trainerAfter = rom.trainerSize;
  Diff(undo.cpuSpace.data(), rom.cpuSpace.data(), CPU_SPACE_SIZE, 0, step.runs);
  Diff(undo.chr.data(), rom.chr.data(), CHR_SIZE, UNDO_CHR_BASE, step.runs);
  Diff(undo.header.data(), rom.header.data(), INES_HEADER_SIZE, UNDO_HEADER_BASE, step.runs);
  if (undo.dataBanks.size() == rom.dataBanks.size()) {
    Diff(undo.dataBanks.data(), rom.dataBanks.data(), uint32_t(rom.dataBanks.size()), UNDO_DATA_BANKS_BASE, step.runs);
  } else {
    step.dataBanksResized = true;
    // Copies, so that the history holds exactly the bytes it counts.
    step.dataBanksBefore = undo.dataBanks;
    step.dataBanksAfter = rom.dataBanks;
  }
  undo.dataBanks.clear();
  undo.label.clear();
  if (step.runs.empty() && step.trainerBefore == step.trainerAfter && !step.dataBanksResized) return;
  DropRedoSteps(undo);
  undo.bytes += step.Size();
  undo.steps.push_back(std::move(step));
  undo.position = undo.steps.size();
  DropOldestSteps(undo);
}

// While holding and open, later calls join the open step, keeping its label. Otherwise any earlier
// open step is recorded first.
void CopyIntoSnapshot(UndoSnapshot& undo, const RomImage& rom, const char* label) {
  if (undo.holding && undo.available) return;
  CloseOpenStep(undo, rom);
  undo.header = rom.header;
  undo.cpuSpace = rom.cpuSpace;
  undo.chr = rom.chr;
  undo.dataBanks = rom.dataBanks;
  undo.trainerSize = rom.trainerSize;
  undo.label = label;
  undo.available = true;
}

// The open step is first recorded, so an open step that holds changes is undone at once as the
// newest step.
bool RestoreFromSnapshot(UndoSnapshot& undo, RomImage& rom) {
  bool open = undo.available;
  CloseOpenStep(undo, rom);
  if (undo.position == 0) return open;  // an open step that changed nothing is consumed
  Apply(undo.steps[--undo.position], rom, false);
  return true;
}

// If the open step held changes, closing it drops the redo steps, and the size test below then
// fails.
bool RedoStep(UndoSnapshot& undo, RomImage& rom) {
  CloseOpenStep(undo, rom);
  if (undo.position >= undo.steps.size()) return false;
  Apply(undo.steps[undo.position++], rom, true);
  return true;
}

// Puts the image back to the snapshot without recording a step, and ends holding.
void CancelOpenStep(UndoSnapshot& undo, RomImage& rom) {
  if (!undo.available) return;
  rom.header = undo.header;
  rom.cpuSpace = undo.cpuSpace;
  rom.chr = undo.chr;
  rom.dataBanks = std::move(undo.dataBanks);
  undo.dataBanks.clear();
  rom.trainerSize = undo.trainerSize;
  undo.available = false;
  undo.holding = false;
  undo.label.clear();
}

// savedPosition 0 makes the empty history count the current image as saved.
void DropSnapshot(UndoSnapshot& undo) {
  undo.holding = false;
  undo.dataBanks.clear();
  undo.label.clear();
  undo.available = false;
  undo.steps.clear();
  undo.position = 0;
  undo.bytes = 0;
  undo.savedPosition = 0;
}

}  // namespace bw

#include "rom/Selection.h"
#include "rom/Workspace.h"

namespace bw {

// Example: saved at position 2, an undo to 1 marks the image modified, and a redo back to 2 clears
// it. A savedPosition of -1 never matches, so the image stays modified.
void FollowHistory(Workspace& ws) {
  ws.rom.modified = ws.undo.savedPosition != std::ptrdiff_t(ws.undo.position);
  ws.editor.marked.clear();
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
}

bool Undo(Workspace& ws) {
  // A run of key presses that changed nothing is no step: undo what came before it.
  if (!RestoreFromSnapshot(ws.undo, ws.rom)) return false;
  FollowHistory(ws);
  return true;
}

bool Redo(Workspace& ws) {
  if (!RedoStep(ws.undo, ws.rom)) return false;
  FollowHistory(ws);
  return true;
}

// The edits since the snapshot vanish without a step, and the room tables are rebuilt from the
// restored bytes.
void CancelUndoStep(Workspace& ws) {
  CancelOpenStep(ws.undo, ws.rom);
  ws.editor.snapshotPending = true;
  RebuildRoomTables(ws);
}

void TakeUndoSnapshot(Workspace& ws, const char* label) { CopyIntoSnapshot(ws.undo, ws.rom, label); }

void ClearUndo(Workspace& ws) {
  DropSnapshot(ws.undo);
  ws.editor.snapshotPending = true;
}

// The open step is closed first, so the saved position comes after the edits made in it.
void MarkSavedInHistory(Workspace& ws) {
  CloseOpenStep(ws.undo, ws.rom);
  ws.editor.snapshotPending = true;
  ws.undo.savedPosition = std::ptrdiff_t(ws.undo.position);
}

// Any open step allows undo, even an unchanged one, because RestoreFromSnapshot consumes it.
bool CanUndo(const Workspace& ws) {
  return ws.rom.loaded && (OpenStepChanged(ws.undo, ws.rom) || ws.undo.position > 0 || ws.undo.available);
}

// A changed open step would drop the redo steps when closed, so redo is offered only while it has
// no changes.
bool CanRedo(const Workspace& ws) {
  return ws.rom.loaded && !OpenStepChanged(ws.undo, ws.rom) && ws.undo.position < ws.undo.steps.size();
}

// Shows the open step's label when it holds changes or no recorded step exists. Otherwise it shows
// the label of the step that undo would revert.
const std::string& UndoLabel(const Workspace& ws) {
  const UndoSnapshot& undo = ws.undo;
  if (undo.available && (OpenStepChanged(undo, ws.rom) || undo.position == 0)) return undo.label;
  return undo.position > 0 ? undo.steps[undo.position - 1].label : EMPTY_LABEL;
}

const std::string& RedoLabel(const Workspace& ws) {
  return CanRedo(ws) ? ws.undo.steps[ws.undo.position].label : EMPTY_LABEL;
}

size_t UndoStepCount(const Workspace& ws) { return ws.undo.steps.size(); }

}  // namespace bw

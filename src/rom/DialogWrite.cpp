/*
 * Carries out an edit dialog's OK and reads the selected object into the dialog's boxes.
 * WriteFromEditDialog takes the undo snapshot before it picks a writer, so a refused write still
 * leaves a snapshot, and it notifies the list and the view on every path.
 * WriteBinaryFromEditDialog scans the typed hex first and calls it only when the scan succeeds.
 * ReadSelectedRecord fills a SelectedRecord, and the two text helpers format its offset and bytes.
 */
#include "rom/DialogWrite.h"

#include <algorithm>

#include "rom/Format.h"
#include "rom/HexScan.h"
#include "rom/ObjectLookup.h"
#include "rom/RecordWriters.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Size of the scan buffer. The caller's maxNumbers is clamped to it, so a larger request still
// stores at most four bytes.
constexpr uint32_t MAX_BINARY_NUMBERS = 4;

}  // namespace

bool WriteFromEditDialog(Workspace& ws, ListKind kind, DialogWriteKind how, const uint8_t* bytes, uint32_t count) {
  // The snapshot comes before the write, so an undo returns to the bytes as they were before OK.
  TakeUndoSnapshot(ws, texts::UNDO_DIALOG);
  const int32_t index = ws.editor.selected;
  bool written = false;
  if (how == DialogWriteKind::Record) {
    written = kind == TERRAIN_LIST ? WriteTerrainRecord(ws, CURRENT_ROOM, index, bytes)
                                   : WriteEnemyRecord(ws, CURRENT_ROOM, index, bytes);
  } else {
    written = kind == TERRAIN_LIST ? WriteTerrainBytes(ws, CURRENT_ROOM, index, bytes, count)
                                   : WriteEnemyBytes(ws, CURRENT_ROOM, index, bytes, count);
  }
  Notify(ws.views.fillListFully);
  Notify(ws.views.redrawView);
  return written;
}

bool WriteBinaryFromEditDialog(Workspace& ws, ListKind kind, std::string_view text, size_t maxChars,
                               uint32_t maxNumbers) {
  uint8_t bytes[MAX_BINARY_NUMBERS];
  bool notANumber = false;
  uint32_t count = ScanHexBytes(text, maxChars, std::min(maxNumbers, MAX_BINARY_NUMBERS), bytes, &notANumber);
  // Something that is no number among the bytes typed: writing the ones before it would change
  // the record the user did not mean to write, so the dialog says so and stays open.
  if (count == 0 || notANumber) return false;
  // The writer's answer is dropped here: once the text scans cleanly, the dialog closes even if
  // the write was refused.
  WriteFromEditDialog(ws, kind, DialogWriteKind::Bytes, bytes, count);
  return true;
}

bool ReadSelectedRecord(const Workspace& ws, ListKind kind, SelectedRecord& record) {
  // FindRecordByIndex returns a negative offset when the selected index has no record.
  record.offset = FindRecordByIndex(ws, kind, CURRENT_ROOM, ws.editor.selected, record.bytes.data());
  if (record.offset < 0) return false;
  // The length comes from the fetched bytes, so a room-transfer record (row 14) gives 3 and every
  // other enemy record gives 2.
  record.length = kind == ENEMY_LIST ? BadguysRecordLength(record.bytes.data()) : 2;
  return true;
}

std::string RecordOffsetText(const SelectedRecord& record) {
  return Format(Tr(texts::EDIT_BYTE_OFFSET), record.offset);
}

std::string RecordBinaryText(const SelectedRecord& record) {
  const BadguysCommand& b = record.bytes;
  return record.length == 3 ? Format(Tr(texts::EDIT_BINARY_3), b[0], b[1], b[2]) : Format(Tr(texts::EDIT_BINARY_2), b[0], b[1]);
}

}  // namespace bw

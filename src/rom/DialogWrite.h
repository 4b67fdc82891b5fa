#pragma once
// The write at the end of an object edit dialog's OK, shared by the terrain and the enemy
// dialog: one undo snapshot, the write on the selected object, and the views following.

#include <cstdint>
#include <string>
#include <string_view>

#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

enum class DialogWriteKind : uint8_t {
  Record,  // a whole record through the record writer (fields)
  Bytes,   // bytes copied as they stand from the record on (binary input)
};

/// Takes the undo snapshot "ﾀﾞｲｱﾛｸﾞ入力", writes `count` bytes over the selected object of the
/// current room's list of `kind`, then asks for a full fill of the object list and a redraw of
/// the object view (the fill selects the object's row) -- also after a refused write, which
/// leaves the data as it was. Returns whether the writer accepted.
bool WriteFromEditDialog(Workspace& ws, ListKind kind, DialogWriteKind how, const uint8_t* bytes, uint32_t count);

/// An edit dialog's binary input: up to `maxNumbers` hexadecimal numbers of the first
/// `maxChars` characters written over the selected object as they stand (WriteFromEditDialog).
/// False, with nothing done, when the text holds no number.
bool WriteBinaryFromEditDialog(Workspace& ws, ListKind kind, std::string_view text, size_t maxChars,
                               uint32_t maxNumbers);

/// The byte offset and bytes of the selected object of the current mode, for the dialogs'
/// "ﾊﾞｲﾄ目" box and binary text; false when there is no such object (the dialog closes at once).
struct SelectedRecord {
  int32_t offset = -1;
  uint32_t length = 0;
  BadguysCommand bytes{};
};
bool ReadSelectedRecord(const Workspace& ws, ListKind kind, SelectedRecord& record);

/// "%.2XH" of the offset, and "%.2x %.2x" (or three bytes) of the record.
std::string RecordOffsetText(const SelectedRecord& record);
std::string RecordBinaryText(const SelectedRecord& record);

}  // namespace bw

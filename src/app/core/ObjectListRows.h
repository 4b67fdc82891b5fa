#pragma once
// The object list's rows: one per object of the current room and edit mode, in list order, with
// its bytes, page, position and description. The list's first column is also read back, so that
// an in-place fill rewrites only the rows whose bytes changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

struct ObjectListRow {
  std::string binary;    // "%.2x %.2x" (a room transfer: three bytes)
  std::string page;      // "%d"
  std::string position;  // "(%d,%d)": column and row; for enemies where the view shows them
  std::string kind;      // the object's description
};

/// The row of the cursor's record.
ObjectListRow MakeObjectListRow(const CommandCursor& cursor);

/// Every row of the current room in the current edit mode.
std::vector<ObjectListRow> ObjectListRows(const Workspace& ws);

/// Whether a row's first-column text stands for `record` (`length` bytes): its hexadecimal
/// numbers, read back, equal the record's bytes; an enemy row must hold exactly as many numbers
/// as the record has bytes.
bool BinaryTextMatches(std::string_view text, const uint8_t* record, uint32_t length, ListKind kind);

/// The rows an in-place fill rewrites, given the first-column texts the list holds: the objects
/// whose bytes differ from their row's. False when the list holds another number of rows than
/// there are objects (a full fill is then due).
bool PlanInPlaceFill(const Workspace& ws, const std::vector<std::string>& binaryTexts,
                     std::vector<std::pair<int32_t, ObjectListRow>>& rewrites);

}  // namespace bw

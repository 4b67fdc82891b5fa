#pragma once
// Keeping each page's records in column order after an edit, so that the game finds them in
// the order it draws. A page group starts at the first record, at every record with the
// new-page flag and at every page-skip command; records are exchanged only within a group.

#include <cstdint>

#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

/// Sorts the page groups of the room's terrain list. `selected` (optional) follows its record.
/// `secondPass` is set only by the sort itself: when a page-skip command was moved out of the
/// front of its group the groups have changed, and the whole sort runs once more. Answers
/// whether anything moved.
bool SortTerrainPages(Workspace& ws, int room, int32_t* selected = nullptr, bool secondPass = false);

/// The same for the enemy list, whose records of 2 and 3 bytes are exchanged in place: the
/// bytes between two exchanged records of different length move by the difference, so the
/// list stays contiguous.
bool SortEnemyPages(Workspace& ws, int room, int32_t* selected = nullptr, bool secondPass = false);

/// SortTerrainPages or SortEnemyPages by `kind`.
bool SortPages(Workspace& ws, ListKind kind, int room, int32_t* selected = nullptr);

}  // namespace bw

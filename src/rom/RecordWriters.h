#pragma once
// Writing a changed record back into a room's list. Every write marks the image modified,
// re-sorts the page groups with the written record followed, selects it without arming and
// moves the view's cursor to it.

#include <cstdint>

#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

/// Copies a 2-byte record over record `index`. Refuses a negative or unreachable index and a
/// record that is the terminator.
bool WriteTerrainRecord(Workspace& ws, int room, int32_t index, const uint8_t* record);
/// Copies a 2- or 3-byte record over record `index`; also refuses a change of length.
bool WriteEnemyRecord(Workspace& ws, int room, int32_t index, const uint8_t* record);
/// WriteTerrainRecord or WriteEnemyRecord by `kind`.
bool WriteRecord(Workspace& ws, ListKind kind, int room, int32_t index, const uint8_t* record);

/// Copies `count` bytes from record `index` on, over whatever follows it (how byte input can
/// lengthen or shorten a list). With protection on, refuses to write past the room's
/// capacity; never writes past $FFFF. The sort and selection follow on the current room.
bool WriteTerrainBytes(Workspace& ws, int room, int32_t index, const uint8_t* bytes, uint32_t count);
bool WriteEnemyBytes(Workspace& ws, int room, int32_t index, const uint8_t* bytes, uint32_t count);

/// After records of the current room moved: marks the image modified, sorts the list of
/// `kind` following `index`, selects the record where the sort left it (armed on request)
/// and moves the view's cursor to it.
void FinishRecordChange(Workspace& ws, ListKind kind, int room, int32_t index, bool arm);

}  // namespace bw

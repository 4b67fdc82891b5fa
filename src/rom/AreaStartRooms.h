#pragma once
// The area start room dialog without its widgets: the game's area list in play order, whose
// entries can be exchanged with their neighbours or replaced by another room. The edits go to
// the working area list; the image receives them only when the dialog closes.

#include <cstdint>
#include <string>

#include "rom/RoomTables.h"

namespace bw {

struct Workspace;

struct AreaStartSession {
  bool changed = false;  // set by every move or replacement
};

/// Opening: clears the changed flag and rebuilds the tables. Returns the line to select first:
/// 0 for a room reached by a transfer, else the current area's index.
uint32_t OpenAreaStartSession(Workspace& ws, AreaStartSession& session);

/// Line k (0-35): "%d-%d %.2xH %s" with the entry's world and area (from 1), the area-list byte
/// as stored and the name of its area type.
std::string AreaStartLine(const Workspace& ws, uint32_t k);

/// "↑" with line s selected: exchanges entries s and s - 1 and answers s - 1; at line 0 (or with
/// no line) nothing happens and the answer is -1.
int32_t MoveAreaStartUp(Workspace& ws, AreaStartSession& session, int32_t s);
/// "↓": exchanges entries s and s + 1 and answers s + 1; at line 35 nothing happens (-1).
int32_t MoveAreaStartDown(Workspace& ws, AreaStartSession& session, int32_t s);
/// The room chooser's answer for line s becomes its entry.
void ReplaceAreaStartRoom(Workspace& ws, AreaStartSession& session, uint32_t s, RoomId room);

/// Closing: when something changed, in this order: the undo snapshot "ｴﾘｱの開始ﾙｰﾑの編集", the
/// tables written back, all views refreshed, the world divisions updated (without a snapshot of
/// their own) and the image marked modified. Without changes nothing is written or taken.
void CloseAreaStartSession(Workspace& ws, AreaStartSession& session);

}  // namespace bw

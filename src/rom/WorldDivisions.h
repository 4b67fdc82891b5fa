#pragma once
// The world start table at $9CB4: which area-list entry begins each world, recomputed from the
// world-end markers in the terrain data.

#include <string>

namespace bw {

struct RomImage;
struct Workspace;

/// Recomputes the world start table from the area numbering (PlaceOfArea), writes the room
/// tables back and marks the image modified. With `takeSnapshot`, takes the undo snapshot
/// first; callers that took their own snapshot pass false. The numbering stops at the first
/// entry past the last world; the later world starts keep their values.
void UpdateWorldDivisions(Workspace& ws, bool takeSnapshot);

/// The log line the world division command writes: the eight bytes now at $9CB4.
std::string WorldDivisionsLogLine(const RomImage& rom);

}  // namespace bw

#pragma once
// Moving an object across a page boundary with the keyboard: right off column 15 onto the next
// page, left off column 0 onto the previous one. The records between move by one place so that
// every page keeps its start; moves that would leave a page empty or change where pages start
// are refused. Each answers whether it moved anything.

#include <cstdint>

namespace bw {

struct Workspace;

bool MoveTerrainToNextPage(Workspace& ws, int32_t index);
bool MoveTerrainToPreviousPage(Workspace& ws, int32_t index);
bool MoveEnemyToNextPage(Workspace& ws, int32_t index);
bool MoveEnemyToPreviousPage(Workspace& ws, int32_t index);

}  // namespace bw

// Making and unmaking rooms: one insert or delete with the list splice and the pointer fix-up,
// followed by the four-page refresh of the object view the user then sees; undo and redo of
// one step when the history is full; and the cost of one small step on a plain and on an
// expanded image, whose history covers the data banks too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FixtureCartridge.h"
#include "app/core/ObjectViewSurface.h"
#include "rom/RoomEditCommands.h"
#include "rom/Undo.h"

namespace bw {
namespace {

std::unique_ptr<Workspace> Room(bool expanded = false) {
  std::vector<uint8_t> terrain = {0x00, 0x41};
  std::vector<uint8_t> enemies;
  for (uint8_t page = 0; page < 6; ++page) {
    const uint8_t flag = page ? 0x80 : 0x00;
    for (uint8_t record : {0x15, 0x37, 0x59, 0x7B}) {
      terrain.insert(terrain.end(), {record, uint8_t((record == 0x15 ? flag : 0) | (record & 0x0F))});
    }
    enemies.insert(enemies.end(), {0x28, uint8_t(flag | 0x06)});
  }
  auto ws = expanded ? bench::ExpandedFixtureWorkspace(terrain, enemies) : bench::FixtureWorkspace(terrain, enemies);
  if (ws) WriteRoomTables(*ws);  // the operations read the pointers from the image
  return ws;
}

// Insert then delete an object on page 1 (two steps), each with the view refreshed after it.
void BM_InsertDeleteWithRefresh(benchmark::State& state) {
  auto ws = Room(state.range(1) != 0);
  if (!ws) {
    state.SkipWithError("the fixture cartridge is not built (tests/asm)");
    return;
  }
  const bool refresh = state.range(0) != 0;
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE);
  ViewRefresh view;
  view.machine = machine.get();
  view.clientWidth = ClientWidthForPages(4);
  ViewSurface surface;
  ViewOverlay overlay;
  ObjectViewState viewState;
  for (auto _ : state) {
    if (!InsertObjectAt(*ws, 1, 9, 4).done) state.SkipWithError("insert refused");
    FinishInsertedObject(*ws, true);
    if (refresh) ComposeObjectView(surface, overlay, viewState, *ws, view);
    if (!DeleteSelectedObjects(*ws).done) state.SkipWithError("delete refused");
    if (refresh) ComposeObjectView(surface, overlay, viewState, *ws, view);
    ClearUndo(*ws);
  }
  state.counters["per_operation_us"] =
      benchmark::Counter(2.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Arguments: 0 the operations alone, 1 with the four-page view refresh after each; then 0 on the
// plain image, 1 on an expanded one whose room lists lie in a data bank.
BENCHMARK(BM_InsertDeleteWithRefresh)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Undo and redo of one step on a history of `range(0)` steps of room edits.
void BM_UndoRedoOnFullHistory(benchmark::State& state) {
  auto ws = Room();
  if (!ws) {
    state.SkipWithError("the fixture cartridge is not built (tests/asm)");
    return;
  }
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (i % 2 == 0) {
      InsertObjectAt(*ws, uint32_t(i % 5), uint32_t(i % 16), 3);
      FinishInsertedObject(*ws, true);
    } else {
      DeleteSelectedObjects(*ws);
    }
  }
  CloseOpenStep(ws->undo, ws->rom);
  for (auto _ : state) {
    Undo(*ws);
    Redo(*ws);
  }
  state.counters["steps"] = double(UndoStepCount(*ws));
}
BENCHMARK(BM_UndoRedoOnFullHistory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One step that changes one byte of the room's list: snapshot, change, close. Argument 0 a plain
// image, 1 an expanded one (64 KiB: 48 KiB of data banks in the snapshot and the comparison).
void BM_OneByteStep(benchmark::State& state) {
  const std::vector<uint8_t> terrain = {0x00, 0x41, 0x15, 0x05}, enemies = {0x28, 0x06};
  auto ws = state.range(0) ? bench::ExpandedFixtureWorkspace(terrain, enemies)
                           : bench::FixtureWorkspace(terrain, enemies);
  if (!ws) {
    state.SkipWithError("the fixture cartridge is not built (tests/asm)");
    return;
  }
  const uint32_t record = TerrainDataAddress(*ws, CURRENT_ROOM) + 2;
  uint8_t value = 0;
  for (auto _ : state) {
    TakeUndoSnapshot(*ws, "step");
    ws->rom.At(record) = ++value & 0x7F;
    CloseOpenStep(ws->undo, ws->rom);
  }
  state.counters["history_bytes_per_step"] = double(ws->undo.bytes) / double(std::max<size_t>(1, UndoStepCount(*ws)));
}
BENCHMARK(BM_OneByteStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

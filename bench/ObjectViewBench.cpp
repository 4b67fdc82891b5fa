// One full refresh of the object view on the fixture cartridge: every visible page rendered
// through the cartridge's program, the marks, assist images, tooltip tools and grids composed
// over them. Only painting the finished picture into the window is left out.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FixtureCartridge.h"
#include "app/core/ObjectViewSurface.h"

namespace bw {
namespace {

// Six pages, each with six terrain objects (blocks with contents, rows of bricks, a pipe) and
// four enemies (some of them moving platforms and fire bars with assist images).
std::unique_ptr<Workspace> BusyRoom() {
  std::vector<uint8_t> terrain = {0x00, 0x41};
  std::vector<uint8_t> enemies;
  for (uint8_t page = 0; page < 6; ++page) {
    const uint8_t flag = page ? 0x80 : 0x00;
    for (uint8_t record : {0x15, 0x37, 0x59, 0x7B, 0x9A, 0xC8}) {
      terrain.insert(terrain.end(), {record, uint8_t((record == 0x15 ? flag : 0) | (record & 0x0F))});
    }
    terrain.insert(terrain.end(), {0xE7, 0x7A});
    for (uint8_t record : {0x28, 0x5A, 0x96, 0xD4}) {
      enemies.insert(enemies.end(), {record, uint8_t((record == 0x28 ? flag : 0) | (0x03 + record % 40))});
    }
  }
  return bench::FixtureWorkspace(terrain, enemies);
}

void BM_ObjectViewRefresh(benchmark::State& state) {
  auto ws = BusyRoom();
  if (!ws) {
    state.SkipWithError("the fixture cartridge is not built (tests/asm)");
    return;
  }
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE);
  const int32_t pages = int32_t(state.range(0));
  ws->editor.editMode = uint32_t(state.range(1));
  ViewRefresh refresh;
  refresh.machine = machine.get();
  refresh.clientWidth = ClientWidthForPages(pages);
  refresh.options.verticalGrid = refresh.options.horizontalGrid = true;
  ViewSurface surface;
  ViewOverlay overlay;
  ObjectViewState view;
  ws->editor.shownPage = 1;
  for (auto _ : state) {
    ComposeObjectView(surface, overlay, view, *ws, refresh);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
  state.counters["marks"] = double(overlay.marks.size());
}
// Arguments: pages shown, edit mode (0 terrain, 1 enemies).
BENCHMARK(BM_ObjectViewRefresh)->Args({2, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);

// The refresh without the game's drawing (the pages stay blank): what the view itself costs.
void BM_ObjectViewOverlayOnly(benchmark::State& state) {
  auto ws = BusyRoom();
  if (!ws) {
    state.SkipWithError("the fixture cartridge is not built (tests/asm)");
    return;
  }
  ViewRefresh refresh;
  refresh.clientWidth = ClientWidthForPages(int32_t(state.range(0)));
  refresh.options.verticalGrid = refresh.options.horizontalGrid = true;
  ViewSurface surface;
  ViewOverlay overlay;
  ObjectViewState view;
  for (auto _ : state) {
    ComposeObjectView(surface, overlay, view, *ws, refresh);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
}
BENCHMARK(BM_ObjectViewOverlayOnly)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

// The overview after a one-object edit in a 16-page room (the cache renders the edited page
// again, the strip reduces it), against a cold rendering of every page; and the object view's
// refresh at 1x and 4x (the zoomed one also enlarges the visible picture).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FixtureCartridge.h"
#include "app/core/ObjectViewSurface.h"
#include "app/core/RoomOverview.h"
#include "app/core/RoomPictureCache.h"

namespace bw {
namespace {

constexpr int32_t ROOM_PAGES = 16;

// Sixteen pages, each with four terrain objects and two enemies.
std::unique_ptr<Workspace> SixteenPageRoom() {
  std::vector<uint8_t> terrain = {0x00, 0x41};
  std::vector<uint8_t> enemies;
  for (int32_t page = 0; page < ROOM_PAGES; ++page) {
    const uint8_t flag = page ? 0x80 : 0x00;
    terrain.insert(terrain.end(), {0x15, uint8_t(flag | 0x05), 0x37, 0x07, 0x7B, 0x2B, 0xC8, 0x08});
    enemies.insert(enemies.end(), {0x28, uint8_t(flag | 0x06), 0x96, 0x07});
  }
  return bench::FixtureWorkspace(terrain, enemies);
}

struct Fixture : bench::MachineFixture {
  Fixture() : MachineFixture(SixteenPageRoom()) {}
};

// One terrain object of page 8 changes its kind back and forth; each refresh renders that page.
void BM_OverviewRefreshAfterEdit(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  RoomPictureCache cache;
  RoomOverview overview;
  const PageRenderer render = MachinePageRenderer(*fixture.machine, *fixture.ws);
  RefreshRoomOverview(overview, cache, *fixture.ws, render, 0xFFFFFFFFu);
  // Page 8's first record: header, then 4 records of 2 bytes a page.
  uint8_t& kind = fixture.ws->rom.At(bench::FIXTURE_TERRAIN_AT + 2 + 8 * 8 + 1);
  const uint64_t before = cache.RenderCount();
  for (auto _ : state) {
    kind ^= 0x01;
    RefreshRoomOverview(overview, cache, *fixture.ws, render, 0xFFFFFFFFu);
    benchmark::DoNotOptimize(overview.strip.pixels.data());
  }
  state.counters["pages_rendered_per_refresh"] =
      double(cache.RenderCount() - before) / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_OverviewRefreshAfterEdit)->Unit(benchmark::kMicrosecond);

// Every page rendered: a new room in the overview. The cache lives on as in the editor (its
// buffers stay allocated); only its pictures are forgotten.
void BM_OverviewColdRender(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  const PageRenderer render = MachinePageRenderer(*fixture.machine, *fixture.ws);
  RoomPictureCache cache;
  RoomOverview overview;
  for (auto _ : state) {
    cache.Clear();
    RefreshRoomOverview(overview, cache, *fixture.ws, render, 0xFFFFFFFFu);
    benchmark::DoNotOptimize(overview.strip.pixels.data());
  }
}
BENCHMARK(BM_OverviewColdRender)->Unit(benchmark::kMicrosecond);

// One page rendered into the cache: the unit of the cold render. The middle page, as the walk to
// a page's start grows with its number.
void BM_OverviewOnePage(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  const PageRenderer render = MachinePageRenderer(*fixture.machine, *fixture.ws);
  RoomPictureCache cache;
  for (auto _ : state) {
    cache.Clear();
    cache.Update(*fixture.ws, ROOM_PAGES / 2, ROOM_PAGES / 2, render);
    benchmark::DoNotOptimize(cache.Page(ROOM_PAGES / 2));
  }
}
BENCHMARK(BM_OverviewOnePage)->Unit(benchmark::kMicrosecond);

// The view's refresh after a one-object edit in a window of 1045 x 600 client pixels (four pages
// at 1x, one at 4x), with the cache, and at 4x with the enlargement of the visible picture.
void BM_ZoomedViewRefresh(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  const int32_t zoom = int32_t(state.range(0));
  RoomPictureCache cache;
  ViewRefresh refresh;
  refresh.machine = fixture.machine.get();
  refresh.clientWidth = ClientWidthForPages(4, 1);
  refresh.cache = &cache;
  refresh.options.verticalGrid = refresh.options.horizontalGrid = true;
  ViewSurface surface;
  ViewOverlay overlay;
  ObjectViewState view;
  view.zoom = zoom;
  view.firstPage = 2;
  ViewPicture zoomed;
  ComposeObjectView(surface, overlay, view, *fixture.ws, refresh);
  uint8_t& kind = fixture.ws->rom.At(bench::FIXTURE_TERRAIN_AT + 2 + 2 * 8 + 1);  // on the first page shown
  for (auto _ : state) {
    kind ^= 0x01;
    ComposeObjectView(surface, overlay, view, *fixture.ws, refresh);
    if (zoom > 1) ZoomViewSurface(surface, zoom, refresh.clientWidth, 0, 600 - VIEW_COLUMN_RULER_HEIGHT, zoomed);
    benchmark::DoNotOptimize(surface.pixels.data());
    benchmark::DoNotOptimize(zoomed.pixels.data());
  }
  state.counters["pages_shown"] = double(view.extraPages + 1);
}
BENCHMARK(BM_ZoomedViewRefresh)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

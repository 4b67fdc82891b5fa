// Room rendering and live frames on the fixture cartridge (tests/asm/roomfixture.s), whose
// program idles between NMIs the way the game does.

#include <benchmark/benchmark.h>

#include <memory>

#include "FixtureCartridge.h"
#include "emu/RoomRenderer.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

// One water room (id 0) with a few terrain objects on two pages and enemies on pages 1 and 2;
// with `expanded`, on the expanded image of the cartridge, the lists in bank 2.
std::unique_ptr<Workspace> FixtureWorkspace(bool expanded) {
  const std::vector<uint8_t> terrain = {0x00, 0x41, 0x35, 0x24, 0x87, 0x15, 0x2B, 0x80, 0x59, 0x0F, 0xC4, 0x03};
  const std::vector<uint8_t> enemies = {0x0F, 0x01, 0x58, 0x06, 0x97, 0x2D, 0xE5, 0x24, 0x0F, 0x02, 0x36, 0x37};
  return expanded ? bench::ExpandedFixtureWorkspace(terrain, enemies) : bench::FixtureWorkspace(terrain, enemies);
}

struct Fixture : bench::MachineFixture {
  explicit Fixture(bool expanded = false) : MachineFixture(FixtureWorkspace(expanded)) {}
};

void BM_RenderRoom(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  for (auto _ : state) {
    RenderRoom(*fixture.machine, *fixture.ws, 0, 1);
    benchmark::DoNotOptimize(fixture.machine->screen.pixels[100][100]);
  }
}
BENCHMARK(BM_RenderRoom)->Unit(benchmark::kMicrosecond);

// The same on the expanded image: the lists come from bank 2 through PRG RAM.
void BM_RenderRoomExpanded(benchmark::State& state) {
  Fixture fixture(true);
  if (!fixture.Ready(state)) return;
  for (auto _ : state) {
    RenderRoom(*fixture.machine, *fixture.ws, 0, 1);
    benchmark::DoNotOptimize(fixture.machine->screen.pixels[100][100]);
  }
}
BENCHMARK(BM_RenderRoomExpanded)->Unit(benchmark::kMicrosecond);

// The screen alone (lines 8-238 with the overlay's sprites): the drawing share of a rendering.
void BM_RenderScreen(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  RenderRoom(*fixture.machine, *fixture.ws, 0, 1);
  for (auto _ : state) {
    NesRenderScreen(*fixture.machine);
    benchmark::DoNotOptimize(fixture.machine->screen.pixels[100][100]);
  }
}
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMicrosecond);

// One live frame: 262 scanlines, 224 of them drawn, over the picture a rendering left behind;
// the argument 1 runs it on the expanded image (its mapper-4 board in the machine).
void BM_LiveFrame(benchmark::State& state) {
  Fixture fixture(state.range(0) != 0);
  if (!fixture.Ready(state)) return;
  NesMachine& machine = *fixture.machine;
  RenderRoom(machine, *fixture.ws, 0, 1);
  machine.scanline = 0;
  for (auto _ : state) {
    do {
    } while (NesStepScanline(machine) != 0);
    benchmark::DoNotOptimize(machine.screen.pixels[100][100]);
  }
}
BENCHMARK(BM_LiveFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

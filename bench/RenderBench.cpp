// Room rendering and live frames on the fixture cartridge (tests/asm/roomfixture.s), whose
// program idles between NMIs the way the game does.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "emu/RoomRenderer.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

constexpr uint16_t TERRAIN_AT = 0x9D70;
constexpr uint16_t ENEMIES_AT = 0x9DA0;

// One water room (id 0) with a few terrain objects on two pages and enemies on pages 1 and 2.
std::unique_ptr<Workspace> FixtureWorkspace() {
  std::ifstream in(std::string(BW_BENCH_ASM_DIR) + "/roomfixture.bin", std::ios::binary);
  std::vector<uint8_t> prg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (prg.size() != PRG_SIZE) return nullptr;
  auto ws = std::make_unique<Workspace>();
  RomImage& rom = ws->rom;
  std::copy(prg.begin(), prg.end(), rom.cpuSpace.begin() + PRG_ADDRESS);
  for (uint32_t i = 0; i < CHR_SIZE; ++i) rom.chr[i] = uint8_t(i * 37 >> 3);
  const uint8_t terrain[] = {0x00, 0x41, 0x35, 0x24, 0x87, 0x15, 0x2B, 0x80, 0x59, 0x0F, 0xC4, 0x03, 0xFD};
  const uint8_t enemies[] = {0x0F, 0x01, 0x58, 0x06, 0x97, 0x2D, 0xE5, 0x24, 0x0F, 0x02, 0x36, 0x37, 0xFF};
  std::copy(std::begin(terrain), std::end(terrain), rom.cpuSpace.begin() + TERRAIN_AT);
  std::copy(std::begin(enemies), std::end(enemies), rom.cpuSpace.begin() + ENEMIES_AT);
  ws->tables.terrainPointer.fill(TERRAIN_AT);
  ws->tables.enemyPointer.fill(ENEMIES_AT);
  rom.loaded = true;
  return ws;
}

// The workspace and a machine with its pattern cache, or nothing when the cartridge is missing.
struct Fixture {
  std::unique_ptr<Workspace> ws = FixtureWorkspace();
  std::unique_ptr<NesMachine> machine = std::make_unique<NesMachine>();

  bool Ready(benchmark::State& state) {
    if (!ws) {
      state.SkipWithError("the fixture cartridge is not built (tests/asm)");
      return false;
    }
    NesInit(*machine);
    DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE);
    return true;
  }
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

// One live frame: 262 scanlines, 224 of them drawn, over the picture a rendering left behind.
void BM_LiveFrame(benchmark::State& state) {
  Fixture fixture;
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
BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

#pragma once
// The fixture cartridge of the benchmarks: the program of tests/asm/roomfixture.s, which idles
// between NMIs the way the game does, with one room's terrain and enemy lists; every room
// pointer leads to that room.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "emu/NesMachine.h"
#include "rom/Expansion.h"
#include "rom/Workspace.h"

namespace bw::bench {

constexpr uint16_t FIXTURE_TERRAIN_AT = 0x9D70;

/// The workspace, or nothing when the cartridge is not built. `terrain` is the 2-byte header and
/// the records, `enemies` the records; the terminators are added.
inline std::unique_ptr<Workspace> FixtureWorkspace(const std::vector<uint8_t>& terrain,
                                                   const std::vector<uint8_t>& enemies) {
  std::ifstream in(std::string(BW_BENCH_ASM_DIR) + "/roomfixture.bin", std::ios::binary);
  std::vector<uint8_t> prg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (prg.size() != PRG_SIZE) return nullptr;
  auto ws = std::make_unique<Workspace>();
  RomImage& rom = ws->rom;
  std::copy(prg.begin(), prg.end(), rom.cpuSpace.begin() + PRG_ADDRESS);
  for (uint32_t i = 0; i < CHR_SIZE; ++i) rom.chr[i] = uint8_t(i * 37 >> 3);
  const uint16_t enemiesAt = uint16_t(FIXTURE_TERRAIN_AT + terrain.size() + 1);
  std::copy(terrain.begin(), terrain.end(), rom.cpuSpace.begin() + FIXTURE_TERRAIN_AT);
  rom.cpuSpace[FIXTURE_TERRAIN_AT + terrain.size()] = 0xFD;
  std::copy(enemies.begin(), enemies.end(), rom.cpuSpace.begin() + enemiesAt);
  rom.cpuSpace[enemiesAt + enemies.size()] = 0xFF;
  ws->tables.terrainPointer.fill(FIXTURE_TERRAIN_AT);
  ws->tables.enemyPointer.fill(enemiesAt);
  rom.loaded = true;
  return ws;
}

/// A fixture workspace and a machine with its pattern cache; Ready skips the benchmark when the
/// cartridge is missing.
struct MachineFixture {
  std::unique_ptr<Workspace> ws;
  std::unique_ptr<NesMachine> machine = std::make_unique<NesMachine>();

  explicit MachineFixture(std::unique_ptr<Workspace> workspace) : ws(std::move(workspace)) {}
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
/// The same workspace after expansion (64 KiB PRG): the lists moved into bank 2 at $A000. The
/// cartridge gets the header read the expansion looks for and a layout of its own.
inline std::unique_ptr<Workspace> ExpandedFixtureWorkspace(const std::vector<uint8_t>& terrain,
                                                           const std::vector<uint8_t>& enemies) {
  auto ws = FixtureWorkspace(terrain, enemies);
  if (!ws) return nullptr;
  RomImage& rom = ws->rom;
  rom.header = {'N', 'E', 'S', 0x1A, 2, 1, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  GameLayout layout = GameProgramLayout();
  std::copy(HEADER_READ_BYTES.begin(), HEADER_READ_BYTES.end(), rom.cpuSpace.begin() + layout.headerRead);
  layout.movedTableOperand = 0xF000;  // not run by this cartridge
  for (uint32_t i = 0; i < layout.pointerCount; ++i) {
    for (uint16_t table : {layout.terrainPointersLow, layout.terrainPointersHigh, layout.enemyPointersLow,
                           layout.enemyPointersHigh}) {
      const uint16_t pointer = table == layout.terrainPointersLow || table == layout.terrainPointersHigh
                                   ? ws->tables.terrainPointer[0]
                                   : ws->tables.enemyPointer[0];
      const bool high = table == layout.terrainPointersHigh || table == layout.enemyPointersHigh;
      rom.cpuSpace[table + i] = uint8_t(high ? pointer >> 8 : pointer);
    }
  }
  layout.programSha1 = ProgramSha1(rom, layout);
  RomImage expanded;
  if (!ExpandRom(rom, layout, expanded).ok) return nullptr;
  ws->rom = std::move(expanded);
  RebuildRoomTables(*ws);
  return ws;
}

}  // namespace bw::bench

// Test play's extras on the fixture cartridge (tests/asm/roomfixture.s): a live frame with the
// audio unit mixing all channels against one without, and rewind's capture and step.

#include <benchmark/benchmark.h>

#include <memory>

#include "FixtureCartridge.h"
#include "emu/Rewind.h"
#include "emu/RoomRenderer.h"

namespace bw {
namespace {

// A machine over the picture a rendering left behind, ready for live frames.
struct Fixture : bench::MachineFixture {
  Fixture() : MachineFixture(bench::FixtureWorkspace({0x00, 0x41, 0x35, 0x24, 0x87, 0x15}, {0x0F, 0x01, 0x58})) {}
  bool Ready(benchmark::State& state) {
    if (!MachineFixture::Ready(state)) return false;
    RenderRoom(*machine, *ws, 0, 1);
    machine->scanline = 0;
    return true;
  }
};

void RunFrame(NesMachine& machine) {
  do {
  } while (NesStepScanline(machine) != 0);
}

// Every channel sounding: two pulses, the triangle, noise in its short mode, the sample
// channel's level set; lengths halted so that they keep going.
void PlayEveryChannel(Apu& apu) {
  const uint16_t writes[][2] = {
      {0x4015, 0x0F}, {0x4017, 0x40}, {0x4000, 0xBF}, {0x4002, 0xFD}, {0x4003, 0x00}, {0x4004, 0x7A},
      {0x4006, 0x53}, {0x4007, 0x01}, {0x4008, 0xFF}, {0x400A, 0xA0}, {0x400B, 0x01}, {0x400C, 0x3C},
      {0x400E, 0x84}, {0x400F, 0x00}, {0x4011, 0x40},
  };
  for (const auto& write : writes) ApuWrite(apu, write[0], uint8_t(write[1]));
}

// Arg 0: the audio unit's registers only (as without sound); 1: every channel mixed to 48 kHz.
void BM_LiveFrameSound(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  NesMachine& machine = *fixture.machine;
  PlayEveryChannel(machine.apu);
  machine.apu.mixing = state.range(0) != 0;
  for (auto _ : state) {
    RunFrame(machine);
    benchmark::DoNotOptimize(machine.apu.samples[10]);
    machine.apu.sampleCount = 0;
  }
}
BENCHMARK(BM_LiveFrameSound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The capture after every live frame, into a ring that is already full.
void BM_RewindCapture(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  RewindBuffer rewind;
  for (uint32_t i = 0; i < REWIND_FRAMES; ++i) RewindCapture(rewind, *fixture.machine);
  for (auto _ : state) {
    RewindCapture(rewind, *fixture.machine);
    benchmark::DoNotOptimize(rewind.next);
  }
}
BENCHMARK(BM_RewindCapture)->Unit(benchmark::kMicrosecond);

// Going back 60 frames at once (with the replay that draws the picture).
void BM_RewindStep60(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.Ready(state)) return;
  NesMachine& machine = *fixture.machine;
  RewindBuffer rewind;
  for (uint32_t i = 0; i < 300; ++i) {
    RunFrame(machine);
    RewindCapture(rewind, machine);
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (RewindDepth(rewind) < 60) {
      for (uint32_t i = 0; i < 240; ++i) RewindCapture(rewind, machine);
    }
    state.ResumeTiming();
    RewindStep(rewind, machine, 60);
    benchmark::DoNotOptimize(machine.memory[0]);
  }
}
BENCHMARK(BM_RewindStep60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw

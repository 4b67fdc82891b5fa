// The 6502 core on a mixed workload (tests/asm/cpu_workload.s: loads, stores, arithmetic,
// branches, JSR/RTS, indexed and indirect accesses), reported as emulated cycles per second.
// One iteration is one NES frame's worth of cycles, run either in 262 scanline slices of 113
// cycles (as the machine runs it) or in one call.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "emu/Cpu.h"

namespace bw {
namespace {

constexpr uint32_t SCANLINE_CYCLES = 113;
constexpr uint32_t SCANLINES_PER_FRAME = 262;

std::vector<uint8_t> LoadWorkload() {
  std::ifstream in(BW_BENCH_ASM_DIR "/cpu_workload.bin", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint8_t ReadBacking(uint32_t address, const MemoryHandlerEntry* entry) {
  return static_cast<const uint8_t*>(entry->user)[address];
}

void WriteBacking(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry) {
  static_cast<uint8_t*>(entry->user)[address] = uint8_t(value);
}

uint8_t ReadRegister(uint32_t, const MemoryHandlerEntry*) {
  return 0;
}
void WriteRegister(uint32_t, uint32_t, const MemoryHandlerEntry*) {}

void RunWorkload(benchmark::State& state, const MemoryHandlerEntry* readTable, const MemoryHandlerEntry* writeTable,
                 std::vector<uint8_t>& memory) {
  if (memory.size() != 0x10000) {
    state.SkipWithError("cpu_workload.bin missing: build the tests' 6502 programs first");
    return;
  }
  const uint32_t slice = uint32_t(state.range(0));
  const uint32_t calls = slice == SCANLINE_CYCLES ? SCANLINES_PER_FRAME : 1;
  CpuCore cpu;
  cpu.context.memory = memory.data();
  cpu.context.readHandlers = readTable;
  cpu.context.writeHandlers = writeTable;
  CpuReset(cpu);

  uint64_t cycles = 0;
  for (auto _ : state) {
    for (uint32_t call = 0; call < calls; ++call) {
      if (CpuExec(cpu, slice) != CPU_EXEC_COMPLETE) {
        state.SkipWithError("the workload failed one of its checks");
        return;
      }
    }
    cycles += CpuElapsedCycles(cpu, true);
  }
  state.counters["cycles/s"] = benchmark::Counter(double(cycles), benchmark::Counter::kIsRate);
}

// Every data access goes to plain memory; the handler tables are empty.
void BM_CpuPlainMemory(benchmark::State& state) {
  std::vector<uint8_t> memory = LoadWorkload();
  static const MemoryHandlerEntry EMPTY[] = {{}};
  RunWorkload(state, EMPTY, EMPTY, memory);
}
BENCHMARK(BM_CpuPlainMemory)->Arg(SCANLINE_CYCLES)->Arg(SCANLINE_CYCLES* SCANLINES_PER_FRAME);

// Tables like the NES machine's, serving only register ranges the workload never touches: every
// absolute, indexed and indirect access walks the table and then goes to memory.
void BM_CpuRegisterTable(benchmark::State& state) {
  std::vector<uint8_t> memory = LoadWorkload();
  const MemoryHandlerEntry reads[] = {
      {0x2000, 0x3FFF, ReadRegister, nullptr, nullptr}, {0x4000, 0x4017, ReadRegister, nullptr, nullptr}, {}};
  const MemoryHandlerEntry writes[] = {
      {0x2000, 0x3FFF, nullptr, WriteRegister, nullptr}, {0x4000, 0x4017, nullptr, WriteRegister, nullptr}, {}};
  RunWorkload(state, reads, writes, memory);
}
BENCHMARK(BM_CpuRegisterTable)->Arg(SCANLINE_CYCLES)->Arg(SCANLINE_CYCLES* SCANLINES_PER_FRAME);

// The workload's buffers ($0400-$05FF) are served by handlers behind two register ranges, so
// every absolute, indexed and indirect access walks the table and most call a handler.
void BM_CpuHandlerTable(benchmark::State& state) {
  std::vector<uint8_t> memory = LoadWorkload();
  std::vector<uint8_t> backing(memory);
  const MemoryHandlerEntry reads[] = {{0x2000, 0x3FFF, ReadRegister, nullptr, nullptr},
                                      {0x4000, 0x4017, ReadRegister, nullptr, nullptr},
                                      {0x0400, 0x05FF, ReadBacking, nullptr, backing.data()},
                                      {}};
  const MemoryHandlerEntry writes[] = {{0x2000, 0x3FFF, nullptr, WriteRegister, nullptr},
                                       {0x4000, 0x4017, nullptr, WriteRegister, nullptr},
                                       {0x0400, 0x05FF, nullptr, WriteBacking, backing.data()},
                                       {}};
  RunWorkload(state, reads, writes, memory);
}
BENCHMARK(BM_CpuHandlerTable)->Arg(SCANLINE_CYCLES)->Arg(SCANLINE_CYCLES* SCANLINES_PER_FRAME);

}  // namespace
}  // namespace bw

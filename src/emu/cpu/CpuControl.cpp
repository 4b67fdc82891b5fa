// The operations around CpuExec: reset, the context exchange, interrupts and the two counters.

#include "emu/Cpu.h"
#include "emu/cpu/CpuRegisters.h"

namespace bw {

using namespace cpu;

void CpuInit(CpuCore&) {}

void CpuReset(CpuCore& core) {
  CpuContext& c = core.context;
  c.a = 0;
  c.x = 0;
  c.y = 0;
  c.irqPending = 0;
  c.s = 0xFF;
  c.p = FLAG_UNUSED | FLAG_Z;
  c.pc = c.memory ? uint16_t(c.memory[RESET_VECTOR] | c.memory[RESET_VECTOR + 1] << 8) : 0;
}

void CpuGetContext(const CpuCore& core, CpuContext* context) {
  if (context) *context = core.context;
}

void CpuSetContext(CpuCore& core, const CpuContext* context) {
  if (context) core.context = *context;
}

uint32_t CpuGetContextSize() {
  return sizeof(CpuContext);
}

namespace {

void TakeInterrupt(CpuCore& core, uint16_t vector) {
  if (core.context.memory == nullptr) return;
  CpuRun r = LoadRun(core);
  EnterInterrupt(r, vector);
  StoreRun(r, core);
}

}  // namespace

uint32_t CpuIrq(CpuCore& core) {
  if (core.context.p & FLAG_I) {
    core.context.irqPending = 1;
    return 1;
  }
  core.context.irqPending = 0;
  TakeInterrupt(core, IRQ_VECTOR);
  return 0;
}

uint32_t CpuNmi(CpuCore& core) {
  TakeInterrupt(core, NMI_VECTOR);
  return 0;
}

void CpuAbortSlice(CpuCore& core) {
  std::atomic_ref<uint32_t>(core.remaining).store(1, std::memory_order_relaxed);
}

// The counter is the distance between the running total and where it was last cleared; the
// clear exchanges the mark, so cycles charged meanwhile by a running CpuExec are never lost.
uint32_t CpuElapsedCycles(CpuCore& core, bool clear) {
  uint32_t total = std::atomic_ref<uint32_t>(core.elapsed).load(std::memory_order_relaxed);
  std::atomic_ref<uint32_t> cleared(core.elapsedCleared);
  uint32_t mark = clear ? cleared.exchange(total, std::memory_order_relaxed) : cleared.load(std::memory_order_relaxed);
  return total - mark;
}

}  // namespace bw

#pragma once
// The register set while CpuExec runs: kept in locals of the interpreter, with N, Z, C and V in a
// form that costs nothing to update, and converted to the p byte only when registers are stored.
// Also the stack and interrupt entry, which work on the same set.

#include <atomic>
#include <cstdint>

#include "emu/Cpu.h"

// The interpreter keeps its registers in a CpuRun that must never leave CpuExec, or the compiler
// keeps them in memory: every helper that takes one is forced inline.
#define BW_CPU_INLINE [[gnu::always_inline]] inline

namespace bw::cpu {

// Bits of the p byte.
constexpr uint8_t FLAG_C = 0x01;
constexpr uint8_t FLAG_Z = 0x02;
constexpr uint8_t FLAG_I = 0x04;
constexpr uint8_t FLAG_D = 0x08;
constexpr uint8_t FLAG_B = 0x10;
constexpr uint8_t FLAG_UNUSED = 0x20;  // reads as 1
constexpr uint8_t FLAG_V = 0x40;
constexpr uint8_t FLAG_N = 0x80;

constexpr uint16_t NMI_VECTOR = 0xFFFA;
constexpr uint16_t RESET_VECTOR = 0xFFFC;
constexpr uint16_t IRQ_VECTOR = 0xFFFE;  // also BRK
constexpr uint16_t STACK_PAGE = 0x0100;

/// Stands in for a missing handler table.
inline constexpr MemoryHandlerEntry EMPTY_HANDLER_TABLE[1] = {};

struct CpuRun {
  CpuCore* core;
  uint8_t* memory;
  const MemoryHandlerEntry* readTable;
  const MemoryHandlerEntry* writeTable;
  // Held in full-width integers so the compiler never packs them into partial registers:
  // a, x, y and s always hold 0-$FF, pc 0-$FFFF.
  uint32_t a, x, y, s;
  uint32_t pc;
  // N and Z: Z is set when the low byte is 0, N when bit 7 or bit 15 is set. An ordinary result
  // is stored as it is; bit 15 carries N when N and Z are both set (BIT, PLP).
  uint32_t nz;
  uint32_t carry;        // 0 or 1
  uint32_t overflow;     // nonzero when V is set
  uint32_t otherFlags;   // I and D, and bits 5 and 4 as last loaded
  uint32_t left;         // cycles left in the budget
  uint32_t flushedLeft;  // `left` when the elapsed counter was last brought up to date
};

BW_CPU_INLINE uint8_t PackStatus(const CpuRun& r) {
  uint8_t p = uint8_t(r.otherFlags) & (FLAG_I | FLAG_D | FLAG_B | FLAG_UNUSED);
  if (r.nz & 0x8080) p |= FLAG_N;
  if ((r.nz & 0xFF) == 0) p |= FLAG_Z;
  if (r.carry) p |= FLAG_C;
  if (r.overflow) p |= FLAG_V;
  return p;
}

BW_CPU_INLINE void UnpackStatus(CpuRun& r, uint8_t p) {
  r.nz = ((p & FLAG_Z) ? 0 : 1) | ((p & FLAG_N) << 8);
  r.carry = p & FLAG_C;
  r.overflow = p & FLAG_V;
  r.otherFlags = p & (FLAG_I | FLAG_D | FLAG_B | FLAG_UNUSED);
}

/// A status byte pulled by PLP or RTI: bits 4 and 5 of it are ignored.
BW_CPU_INLINE void PullStatusBits(CpuRun& r, uint8_t pulled) {
  UnpackStatus(r, (pulled & ~FLAG_B) | FLAG_UNUSED);
}

BW_CPU_INLINE CpuRun LoadRun(CpuCore& core) {
  const CpuContext& c = core.context;
  CpuRun r{};
  r.core = &core;
  r.memory = c.memory;
  r.readTable = c.readHandlers ? c.readHandlers : EMPTY_HANDLER_TABLE;
  r.writeTable = c.writeHandlers ? c.writeHandlers : EMPTY_HANDLER_TABLE;
  r.a = c.a;
  r.x = c.x;
  r.y = c.y;
  r.s = c.s;
  r.pc = c.pc;
  UnpackStatus(r, c.p);
  return r;
}

BW_CPU_INLINE void StoreRun(const CpuRun& r, CpuCore& core) {
  CpuContext& c = core.context;
  c.a = uint8_t(r.a);
  c.x = uint8_t(r.x);
  c.y = uint8_t(r.y);
  c.s = uint8_t(r.s);
  c.pc = uint16_t(r.pc);
  c.p = PackStatus(r);
}

/// Moves pc on by `bytes` within the 64 KiB space.
BW_CPU_INLINE void Advance(CpuRun& r, uint32_t bytes) {
  r.pc = (r.pc + bytes) & 0xFFFF;
}

BW_CPU_INLINE void Push(CpuRun& r, uint8_t value) {
  r.memory[STACK_PAGE | r.s] = value;
  r.s = (r.s - 1) & 0xFF;
}

BW_CPU_INLINE uint8_t Pull(CpuRun& r) {
  r.s = (r.s + 1) & 0xFF;
  return r.memory[STACK_PAGE | r.s];
}

BW_CPU_INLINE uint16_t ReadVector(const CpuRun& r, uint16_t vector) {
  return uint16_t(r.memory[vector] | r.memory[vector + 1] << 8);
}

/// Interrupt entry (IRQ, NMI, a delivered pending IRQ): pc and p with B clear go on the stack,
/// I is set, pc comes from the vector. No cycles are charged for it.
BW_CPU_INLINE void EnterInterrupt(CpuRun& r, uint16_t vector) {
  Push(r, uint8_t(r.pc >> 8));
  Push(r, uint8_t(r.pc));
  Push(r, uint8_t((PackStatus(r) & ~FLAG_B) | FLAG_UNUSED));
  r.otherFlags |= FLAG_I;
  r.pc = ReadVector(r, vector);
}

/// After an instruction cleared I (CLI, PLP, RTI): a pending IRQ is taken at once.
BW_CPU_INLINE void DeliverPendingIrq(CpuRun& r) {
  if (r.core->context.irqPending && !(r.otherFlags & FLAG_I)) {
    r.core->context.irqPending = 0;
    EnterInterrupt(r, IRQ_VECTOR);
  }
}

// The two counters are shared with other threads: CpuAbortSlice lowers the budget cell while
// CpuExec runs, and the elapsed counter may be read and cleared at any time. The interpreter uses
// the compiler's atomic built-ins where it has them, because in a function this large the
// library's atomic_ref members are not always inlined.
BW_CPU_INLINE uint32_t LoadRemaining(CpuCore& core) {
#if defined(__GNUC__)
  return __atomic_load_n(&core.remaining, __ATOMIC_RELAXED);
#else
  return std::atomic_ref<uint32_t>(core.remaining).load(std::memory_order_relaxed);
#endif
}

BW_CPU_INLINE void StoreRemaining(CpuCore& core, uint32_t value) {
#if defined(__GNUC__)
  __atomic_store_n(&core.remaining, value, __ATOMIC_RELAXED);
#else
  std::atomic_ref<uint32_t>(core.remaining).store(value, std::memory_order_relaxed);
#endif
}

// Only CpuExec writes `elapsed`, so adding to it needs no locked instruction; a clear moves
// `elapsedCleared` instead.
BW_CPU_INLINE void AddElapsed(CpuCore& core, uint32_t cycles) {
#if defined(__GNUC__)
  __atomic_store_n(&core.elapsed, core.elapsed + cycles, __ATOMIC_RELAXED);
#else
  std::atomic_ref<uint32_t> elapsed(core.elapsed);
  elapsed.store(elapsed.load(std::memory_order_relaxed) + cycles, std::memory_order_relaxed);
#endif
}

/// Adds the cycles charged since the last flush to the elapsed counter.
BW_CPU_INLINE void FlushElapsed(CpuRun& r) {
  if (r.flushedLeft != r.left) AddElapsed(*r.core, r.flushedLeft - r.left);
  r.flushedLeft = r.left;
}

/// Takes in an abort: the shared cell only ever holds the budget or a lower value set by
/// CpuAbortSlice, so the smaller of the two is what is left.
BW_CPU_INLINE void PollAbort(CpuRun& r) {
  uint32_t remaining = LoadRemaining(*r.core);
  if (remaining < r.left) [[unlikely]] {
    r.flushedLeft -= r.left - remaining;
    r.left = remaining;
  }
}

}  // namespace bw::cpu

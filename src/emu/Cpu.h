#pragma once
// The 6502 (NMOS) CPU core: the 151 documented opcodes, no decimal arithmetic, no page-crossing
// cycles, branches 3 cycles either way. It knows nothing of the NES: it sees a flat 64 KiB memory
// and two handler tables through which data accesses outside zero page and the stack may be
// served by the owner (the NES machine serves its registers that way).
//
// The core works on an instance: the application holds one inside its machine; tests and
// benchmarks make their own.

#include <cstdint>

namespace bw {

struct MemoryHandlerEntry;

/// Serves a data read at `address`; returns the byte the instruction uses.
using MemoryReadHandler = uint8_t (*)(uint32_t address, const MemoryHandlerEntry* entry);
/// Serves a data write of `value` (a byte in a 32-bit argument) at `address`.
using MemoryWriteHandler = void (*)(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry);

/// One entry of a handler table. A table is an array ended by an entry whose low is $FFFF;
/// entries are tried in order and the first with low <= address <= high serves the access.
/// An address no entry covers, or whose entry has no function for the access, is accessed
/// directly in memory; a null table pointer stands for an empty table.
/// Before a handler runs, a, x, y, s and pc (the next instruction) are current in the live context
/// and the elapsed counter is up to date; afterwards x, y, pc and the memory pointer are taken
/// back from it (p is not current during the call).
struct MemoryHandlerEntry {
  uint32_t low = 0xFFFF;               // first address served; $FFFF ends the table
  uint32_t high = 0;                   // last address served (inclusive)
  MemoryReadHandler read = nullptr;    // used in read tables
  MemoryWriteHandler write = nullptr;  // used in write tables
  void* user = nullptr;                // the owner's value; the core never reads it
};

/// The register record exchanged with callers (fields in this order).
struct CpuContext {
  uint8_t* memory = nullptr;  // the flat 64 KiB space of fetches, vectors, zero page and stack
  const MemoryHandlerEntry* readHandlers = nullptr;
  const MemoryHandlerEntry* writeHandlers = nullptr;
  uint8_t a = 0;
  uint8_t p = 0x22;  // N V 1 B D I Z C
  uint16_t pc = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t s = 0xFF;
  uint8_t irqPending = 0;  // an IRQ requested while I was set and not yet taken
};

/// CpuExec's result when the budget ran out (otherwise: the address of an undefined opcode).
constexpr uint32_t CPU_EXEC_COMPLETE = 0x80000000;

/// One CPU: the live registers and the two cycle counters. The counters are shared with other
/// threads and only the operations below touch them (atomically).
struct CpuCore {
  CpuContext context;
  uint32_t remaining = 0;       // budget left in the running CpuExec; CpuAbortSlice lowers it
  uint32_t elapsed = 0;         // grows by the cost of every executed instruction; only CpuExec writes it
  uint32_t elapsedCleared = 0;  // `elapsed` when CpuElapsedCycles last cleared the counter
};

/// Does nothing (the core needs no set-up); kept for symmetry with the machine's start-up.
void CpuInit(CpuCore& cpu);
/// x = y = a = 0, irqPending = 0, s = $FF, p = $22, pc = the word at $FFFC.
void CpuReset(CpuCore& cpu);
/// Runs instructions until the budget cannot pay for the next one. The budget is not carried
/// over between calls. Returns CPU_EXEC_COMPLETE, or the address of an undefined opcode (pc
/// stays on it, nothing is charged; it is reported once at least 2 cycles of budget are left).
/// Without memory it runs nothing.
uint32_t CpuExec(CpuCore& cpu, uint32_t budget);
void CpuGetContext(const CpuCore& cpu, CpuContext* context);
/// Takes the registers, the memory pointer and the handler tables from `context`.
void CpuSetContext(CpuCore& cpu, const CpuContext* context);
uint32_t CpuGetContextSize();
/// Maskable interrupt: returns 1 when held pending because I is set, 0 when taken.
uint32_t CpuIrq(CpuCore& cpu);
/// Non-maskable interrupt, always taken; returns 0.
uint32_t CpuNmi(CpuCore& cpu);
/// Makes the running CpuExec return before its next instruction. May be called from a handler
/// or from another thread; the core notices it after handler calls and at every jump, call,
/// return and taken branch, so a running slice ends within one straight run of code.
void CpuAbortSlice(CpuCore& cpu);
/// The elapsed-cycle counter; with `clear` it is reset to 0 as it is read.
uint32_t CpuElapsedCycles(CpuCore& cpu, bool clear);

}  // namespace bw

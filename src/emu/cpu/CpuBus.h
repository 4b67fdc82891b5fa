#pragma once
// Data accesses that the owner may serve through its handler tables. Fetches, vectors, the stack
// and zero page never come here: they go straight to memory.

#include <cstdint>

#include "emu/cpu/CpuRegisters.h"

namespace bw::cpu {

/// The first entry that covers `address`, or nullptr. A table ends at an entry whose low is $FFFF.
/// Inlined too: with a few register ranges in the table, the walk costs less than a call.
BW_CPU_INLINE const MemoryHandlerEntry* WalkHandlerTable(const MemoryHandlerEntry* table, uint32_t address) {
  for (const MemoryHandlerEntry* entry = table; entry->low != 0xFFFF; ++entry) {
    if (entry->low <= address && address <= entry->high) return entry;
  }
  return nullptr;
}

BW_CPU_INLINE const MemoryHandlerEntry* FindHandler(const MemoryHandlerEntry* table, uint32_t address) {
  if (table->low == 0xFFFF) [[likely]] {
    return nullptr;
  }
  return WalkHandlerTable(table, address);
}

/// A handler sees a, x, y, pc (the next instruction) and s in the live context and the elapsed
/// counter up to date; afterwards x, y, pc and the memory pointer are taken back from the context
/// (a handler may switch memory or move the program), and an abort it asked for is taken in.
BW_CPU_INLINE void BeforeHandler(CpuRun& r) {
  CpuContext& c = r.core->context;
  c.a = uint8_t(r.a);
  c.x = uint8_t(r.x);
  c.y = uint8_t(r.y);
  c.s = uint8_t(r.s);
  c.pc = uint16_t(r.pc);
  FlushElapsed(r);
}

BW_CPU_INLINE void AfterHandler(CpuRun& r) {
  const CpuContext& c = r.core->context;
  r.x = c.x;
  r.y = c.y;
  r.pc = c.pc;
  r.memory = c.memory;
  PollAbort(r);
}

BW_CPU_INLINE uint8_t ReadData(CpuRun& r, uint16_t address) {
  const MemoryHandlerEntry* entry = FindHandler(r.readTable, address);
  // An entry without a read function serves nothing: the access goes to memory.
  if (entry == nullptr || entry->read == nullptr) [[likely]] {
    return r.memory[address];
  }
  BeforeHandler(r);
  uint8_t value = entry->read(address, entry);
  AfterHandler(r);
  return value;
}

BW_CPU_INLINE void WriteData(CpuRun& r, uint16_t address, uint8_t value) {
  const MemoryHandlerEntry* entry = FindHandler(r.writeTable, address);
  if (entry == nullptr || entry->write == nullptr) [[likely]] {
    r.memory[address] = value;
    return;
  }
  BeforeHandler(r);
  entry->write(address, value, entry);
  AfterHandler(r);
}

}  // namespace bw::cpu

#pragma once
// The fixture of the CPU core's tests: the assembled snippets of tests/asm/cpu_cases.s in a flat
// 64 KiB memory, started one at a time with chosen registers.

#include <gtest/gtest.h>

#include "FlatCpu.h"
#include "emu/Cpu.h"

namespace bw::test {

constexpr uint8_t P_Z_CLEAR = 0x20;  // only the bit that always reads as 1
constexpr uint8_t P_Z_SET = 0x22;
constexpr uint8_t P_I_SET = 0x24;

class CpuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(machine.LoadProgram("cpu_cases")); }

  /// Puts pc on a snippet with the given x, y and p, s at $FF, and clears the elapsed counter.
  uint16_t Start(const char* snippet, uint8_t x = 0, uint8_t y = 0, uint8_t p = P_Z_SET) {
    uint16_t start = machine.Snippet(snippet);
    machine.StartAt(start);
    c.x = x;
    c.y = y;
    c.p = p;
    c.s = 0xFF;
    CpuElapsedCycles(machine.cpu, true);
    return start;
  }
  uint16_t Word(uint16_t address) const { return uint16_t(machine.memory[address] | machine.memory[address + 1] << 8); }

  FlatCpu machine;
  CpuContext& c = machine.cpu.context;
};

}  // namespace bw::test

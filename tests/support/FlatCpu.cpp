/*
 * Runs a CpuCore over a flat 64 KiB byte vector for core tests. The constructor and LoadProgram
 * point the core at the vector's buffer. Snippet finds code by a marker string, and Step runs a
 * single instruction.
 */
#include "FlatCpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace bw::test {

FlatCpu::FlatCpu() : memory(0x10000) {
  cpu.context.memory = memory.data();
}

bool FlatCpu::LoadProgram(const std::string& name) {
  std::vector<uint8_t> image = ReadBinaryFile(std::string(BW_TEST_ASM_DIR) + "/" + name + ".bin");
  if (image.size() != memory.size()) {
    ADD_FAILURE() << "no 64 KiB image for the test program " << name;
    return false;
  }
  memory = std::move(image);
  // The move replaces the vector's buffer, so the core must be pointed at the new one.
  cpu.context.memory = memory.data();
  return true;
}

uint16_t FlatCpu::Snippet(const std::string& name) const {
  std::string marker = "@" + name;
  // The trailing NUL keeps "@a" from matching inside "@ab". For a marker "@loop" found at 0x8010,
  // the result is 0x8016.
  marker.push_back('\0');
  auto found = std::search(memory.begin(), memory.end(), marker.begin(), marker.end());
  if (found == memory.end()) {
    ADD_FAILURE() << "no snippet " << name;
    return 0;
  }
  return uint16_t(found - memory.begin() + marker.size());
}

uint32_t FlatCpu::Step() {
  // Budgets grow from 1. The first budget that changes the elapsed cycle count is returned as the
  // instruction's cost.
  for (uint32_t budget = 1; budget <= 7; ++budget) {
    uint32_t before = CpuElapsedCycles(cpu, false);
    uint32_t result = CpuExec(cpu, budget);
    // The instruction may have run and the core then stopped at an undefined opcode after it.
    if (CpuElapsedCycles(cpu, false) != before) return budget;
    // Nothing ran and the core did not complete, so it stopped at an undefined opcode.
    if (result != CPU_EXEC_COMPLETE) return 0;
  }
  ADD_FAILURE() << "no instruction ran with a budget of 7";
  return 0;
}

std::vector<uint8_t> ReadBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace bw::test

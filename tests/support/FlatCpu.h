#pragma once
// A 6502 core over a flat 64 KiB memory, for tests of the core: loads an assembled test program
// (tests/asm), finds its snippets by name and steps one instruction at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "emu/Cpu.h"

namespace bw::test {

class FlatCpu {
 public:
  FlatCpu();
  FlatCpu(const FlatCpu&) = delete;
  FlatCpu& operator=(const FlatCpu&) = delete;

  /// Loads <name>.bin, a 64 KiB image assembled from tests/asm/<name>.s, as the whole memory.
  /// Returns false (with a test failure) when the image is missing or has another size.
  bool LoadProgram(const std::string& name);
  /// The address right after the marker that the `snippet` macro of tests/asm/snippet.inc
  /// places before a named piece of code; 0 with a test failure when there is none.
  uint16_t Snippet(const std::string& name) const;
  /// Sets pc and leaves the other registers as they are.
  void StartAt(uint16_t pc) { cpu.context.pc = pc; }
  /// Executes exactly one instruction and returns its cost: the smallest budget that runs
  /// anything runs exactly one instruction. 0 when the core stopped at an undefined opcode.
  uint32_t Step();

  std::vector<uint8_t> memory;
  CpuCore cpu;
};

/// The bytes of a file, empty when it cannot be read.
std::vector<uint8_t> ReadBinaryFile(const std::string& path);

}  // namespace bw::test

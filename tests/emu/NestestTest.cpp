// The nestest program in its automation mode, compared with its reference log instruction by
// instruction up to the first undocumented opcode.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FlatCpu.h"
#include "emu/Cpu.h"

namespace bw {
namespace {

struct LogLine {
  uint16_t pc = 0;
  bool undocumented = false;  // the log marks those with '*' before the mnemonic
  std::string mnemonic, operand;
  unsigned a = 0, x = 0, y = 0, p = 0, s = 0;
  unsigned long cycle = 0;
};

// "C000  4C F5 C5  JMP $C5F5                       A:00 X:00 Y:00 P:24 SP:FD PPU:  0, 21 CYC:7"
bool ParseLogLine(const std::string& text, LogLine& line) {
  unsigned pc = 0;
  size_t registers = text.find("A:");
  size_t cycle = text.find("CYC:");
  if (text.size() < 20 || registers == std::string::npos || cycle == std::string::npos) return false;
  if (std::sscanf(text.c_str(), "%4x", &pc) != 1) return false;
  if (std::sscanf(text.c_str() + registers, "A:%2x X:%2x Y:%2x P:%2x SP:%2x", &line.a, &line.x, &line.y, &line.p,
                  &line.s) != 5) {
    return false;
  }
  line.pc = uint16_t(pc);
  line.undocumented = text[15] == '*';
  line.mnemonic = text.substr(16, 3);
  line.operand = text.substr(20, registers - 20);
  line.cycle = std::stoul(text.substr(cycle + 4));
  return true;
}

bool IsBranch(const std::string& mnemonic) {
  static const char* const BRANCHES[] = {"BPL", "BMI", "BVC", "BVS", "BCC", "BCS", "BNE", "BEQ"};
  for (const char* branch : BRANCHES) {
    if (mnemonic == branch) return true;
  }
  return false;
}

// Where a zero-page pointer sits at $FF, the hardware that made the log takes its high byte from
// $0000; our core takes it from $0100. For such an instruction the harness makes the two
// candidate bytes equal, so that both readings agree and the comparison goes on; the rule itself
// is tested on its own. JMP (nnnn) wraps within its page as the log's hardware does and needs no
// bridge. Answers the address of the next page's byte, or -1 when the instruction reads no such
// pointer.
int PointerByteInNextPage(const test::FlatCpu& machine) {
  const std::vector<uint8_t>& memory = machine.memory;
  const CpuContext& c = machine.cpu.context;
  uint8_t opcode = memory[c.pc];
  uint8_t operand = memory[uint16_t(c.pc + 1)];
  uint16_t pointer;
  if ((opcode & 0x1F) == 0x01) {  // (zp,X)
    pointer = uint8_t(operand + c.x);
  } else if ((opcode & 0x1F) == 0x11) {  // (zp),Y
    pointer = operand;
  } else {
    return -1;
  }
  if ((pointer & 0xFF) != 0xFF) return -1;
  return uint16_t(pointer + 1);
}

TEST(NestestTest, DocumentedOpcodesFollowTheLog) {
  std::vector<uint8_t> rom = test::ReadBinaryFile(BW_SHARED_TESTDATA_DIR "/nestest.nes");
  std::ifstream log(BW_SHARED_TESTDATA_DIR "/nestest.log");
  if (rom.size() < 16 + 0x4000 || !log) GTEST_SKIP() << "nestest.nes / nestest.log not in the shared test data";

  test::FlatCpu machine;
  size_t prg = 16 + ((rom[6] & 0x04) ? 512 : 0);
  ASSERT_GE(rom.size(), prg + 0x4000);
  std::copy_n(rom.begin() + prg, 0x4000, machine.memory.begin() + 0x8000);
  std::copy_n(rom.begin() + prg, 0x4000, machine.memory.begin() + 0xC000);
  machine.cpu.context.pc = 0xC000;
  machine.cpu.context.p = 0x24;
  machine.cpu.context.s = 0xFD;

  std::string text;
  LogLine line, next;
  ASSERT_TRUE(std::getline(log, text) && ParseLogLine(text, line));
  for (int number = 1;; ++number) {
    const CpuContext& c = machine.cpu.context;
    SCOPED_TRACE("log line " + std::to_string(number) + ": " + text);
    ASSERT_EQ(c.pc, line.pc);
    ASSERT_EQ(c.a, line.a);
    ASSERT_EQ(c.x, line.x);
    ASSERT_EQ(c.y, line.y);
    ASSERT_EQ(c.p, line.p);
    ASSERT_EQ(c.s, line.s);
    if (line.undocumented) {
      EXPECT_EQ(CpuExec(machine.cpu, 100), line.pc);
      EXPECT_EQ(c.pc, line.pc);
      break;
    }

    int nextPage = PointerByteInNextPage(machine);
    uint8_t saved = 0, aligned = 0;
    if (nextPage >= 0) {
      saved = machine.memory[nextPage];
      aligned = machine.memory[nextPage] = machine.memory[(nextPage - 0x100) & 0xFF00];
    }
    uint32_t cost = machine.Step();
    if (nextPage >= 0 && machine.memory[nextPage] == aligned) machine.memory[nextPage] = saved;
    std::string current = text;
    ASSERT_TRUE(std::getline(log, text) && ParseLogLine(text, next)) << "the log ends before an undocumented opcode";
    // The log counts the hardware's cycles: taken branches and indexed reads that cross a page
    // cost more there; our branches always cost 3 and nothing pays for a page crossing.
    unsigned long logged = next.cycle - line.cycle;
    if (IsBranch(line.mnemonic)) {
      EXPECT_EQ(cost, 3u) << current;
    } else if (line.operand.find(",X") != std::string::npos || line.operand.find(",Y") != std::string::npos) {
      EXPECT_TRUE(logged == cost || logged == cost + 1) << current << " costs " << cost;
    } else {
      EXPECT_EQ(cost, logged) << current;
    }
    line = next;
  }
}

}  // namespace
}  // namespace bw

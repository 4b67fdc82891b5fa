// The 6502 core on its own: the budget and fixed costs, undefined opcodes, binary arithmetic,
// interrupts and the status byte on the stack, operand addresses, and a workload that checks itself.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CpuTestFixture.h"
#include "FlatCpu.h"
#include "emu/Cpu.h"

namespace bw {
namespace {

using test::CpuTest;
using test::P_I_SET;
using test::P_Z_CLEAR;
using test::P_Z_SET;

auto Fields(const CpuContext& c) {
  return std::tie(c.memory, c.readHandlers, c.writeHandlers, c.a, c.p, c.pc, c.x, c.y, c.s, c.irqPending);
}

class CpuInterruptTest : public CpuTest {
 protected:
  uint16_t IrqHandler() const { return Word(0xFFFE); }
  uint16_t PushedPc() const { return uint16_t(machine.memory[0x01FE] | machine.memory[0x01FF] << 8); }
  uint8_t PushedStatus() const { return machine.memory[0x01FD]; }  // with s at $FF before the push
};

// What one CpuExec call runs for a given budget: costs are fixed per opcode (branches 3 either
// way, nothing for page crossings), and a budget that cannot pay the next instruction is dropped.
TEST_F(CpuTest, BudgetPaysWholeInstructionsOnly) {
  // clang-format off
  struct Case {
    const char* snippet;
    uint8_t x, p;
    uint32_t budget, spent, advance;
  } cases[] = {
      {"nop",             0, P_Z_SET,   2,   2,   1},
      {"nop",             0, P_Z_SET,   1,   0,   0},
      {"nop",             0, P_Z_SET,   3,   2,   1},
      {"seven_cycle_run", 0, P_Z_SET,   113, 112, 16 * 3},
      {"bne",             0, P_Z_CLEAR, 3,   3,   4},  // taken
      {"bne",             0, P_Z_SET,   3,   3,   2},  // not taken
      {"bne",             0, P_Z_CLEAR, 2,   0,   0},
      {"lda_abs_x",       1, P_Z_SET,   4,   4,   3},  // $12FF + 1 crosses a page
      {"lda_abs_x",       1, P_Z_SET,   3,   0,   0},
  };
  // clang-format on
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.snippet) + " with budget " + std::to_string(row.budget));
    uint16_t start = Start(row.snippet, row.x, 0, row.p);
    EXPECT_EQ(CpuExec(machine.cpu, row.budget), CPU_EXEC_COMPLETE);
    EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), row.spent);
    EXPECT_EQ(c.pc, start + row.advance);
  }
}

TEST_F(CpuTest, ElapsedCounterGrowsAcrossCallsUntilCleared) {
  Start("nop");
  CpuExec(machine.cpu, 2);
  CpuExec(machine.cpu, 3);
  EXPECT_EQ(CpuElapsedCycles(machine.cpu, true), 4u);
  EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), 0u);
}

// Undefined opcodes stop the core on themselves, uncharged, whenever the budget could pay for the
// cheapest instruction; an NMI still runs its handler and its RTI comes back to the same opcode.
TEST_F(CpuTest, UndefinedOpcodeStopsWithoutBeingCharged) {
  for (uint8_t opcode : {0x02, 0x03, 0x04, 0x0C, 0x1A, 0x80, 0x89, 0x9C, 0xEB, 0xFF}) {
    SCOPED_TRACE(opcode);
    machine.memory[0x8123] = opcode;
    machine.memory[0x10] = 0;
    Start("nop");
    machine.StartAt(0x8123);
    for (uint32_t budget : {100u, 100u, 2u}) {
      EXPECT_EQ(CpuExec(machine.cpu, budget), 0x8123u);
      EXPECT_EQ(c.pc, 0x8123);
    }
    EXPECT_EQ(CpuExec(machine.cpu, 1), CPU_EXEC_COMPLETE);
    EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), 0u);

    EXPECT_EQ(CpuNmi(machine.cpu), 0u);
    EXPECT_EQ(CpuExec(machine.cpu, 100), 0x8123u);
    EXPECT_EQ(machine.memory[0x10], 1);                        // the handler's INC
    EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), 5u + 6u);  // INC zp, RTI
  }
}

TEST_F(CpuTest, DecimalFlagIsKeptButArithmeticStaysBinary) {
  Start("decimal_arithmetic");
  CpuExec(machine.cpu, 100);
  EXPECT_EQ(machine.memory[0x20], 0x0A);  // $09 + $01
  EXPECT_EQ(machine.memory[0x21], 0x0F);  // $10 - $01
  EXPECT_TRUE(c.p & 0x08);
}

TEST_F(CpuInterruptTest, PendingIrqIsTakenRightAfterTheInstructionThatClearsI) {
  struct Case {
    const char* snippet;
    uint16_t resume;  // offset of the instruction after the one that clears I
  } cases[] = {{"cli", 1}, {"plp", 4}, {"rti", 10}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.snippet);
    uint16_t start = Start(row.snippet, 0, 0, P_I_SET);
    CpuContext before = c;
    EXPECT_EQ(CpuIrq(machine.cpu), 1u);
    EXPECT_EQ(c.irqPending, 1);
    before.irqPending = 1;
    EXPECT_TRUE(Fields(before) == Fields(c)) << "only irqPending changes";

    EXPECT_EQ(CpuExec(machine.cpu, 100), IrqHandler());  // the handler is a stop
    EXPECT_EQ(PushedPc(), start + row.resume);
    EXPECT_EQ(PushedStatus() & 0x34, 0x20);  // B clear, bit 5 set, I clear
    EXPECT_EQ(c.s, 0xFC);
    EXPECT_EQ(c.irqPending, 0);
    EXPECT_TRUE(c.p & 0x04);
  }
}

// The status byte on the stack: B set by PHP and BRK, clear from interrupt entry, bit 5 always 1.
TEST_F(CpuInterruptTest, StatusBytePushedByEachPath) {
  enum Push { PHP, BRK, IRQ, NMI };
  // clang-format off
  struct Case {
    Push push;
    uint8_t p, pushed;
    uint16_t vector;  // 0: no jump
  } cases[] = {
      {PHP, 0x20, 0x30, 0},
      {PHP, 0xE3, 0xF3, 0},
      {BRK, 0x20, 0x30, 0xFFFE},
      {IRQ, 0xE3, 0xE3, 0xFFFE},
      {IRQ, 0xF3, 0xE3, 0xFFFE},  // B in the live p is not pushed by an interrupt
      {NMI, 0xE7, 0xE7, 0xFFFA},  // taken with I set
  };
  // clang-format on
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "push " << row.push << " of p " << int(row.p));
    uint16_t start = Start(row.push == BRK ? "brk" : "php", 0, 0, row.p);
    switch (row.push) {
      case PHP:
      case BRK:
        machine.Step();
        break;
      case IRQ:
        EXPECT_EQ(CpuIrq(machine.cpu), 0u);
        break;
      case NMI:
        EXPECT_EQ(CpuNmi(machine.cpu), 0u);
        break;
    }
    if (row.push == PHP) {
      EXPECT_EQ(machine.memory[0x01FF], row.pushed);
      continue;
    }
    EXPECT_EQ(PushedStatus(), row.pushed);
    EXPECT_EQ(PushedPc(), row.push == BRK ? start + 2 : start);
    EXPECT_EQ(c.pc, Word(row.vector));
    EXPECT_TRUE(c.p & 0x04);
    EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), row.push == BRK ? 7u : 0u);
  }
}

TEST_F(CpuTest, PulledStatusIgnoresBitsFourAndFive) {
  // clang-format off
  struct Case {
    const char* snippet;
    uint8_t pulled, p;
  } cases[] = {
      {"plp_a", 0xFF, 0xEF},
      {"plp_a", 0x00, 0x20},
      {"plp_a", 0x10, 0x20},
      {"rti_a", 0xCB, 0xEB},
      {"rti_a", 0x30, 0x20},
  };
  // clang-format on
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.snippet << " pulling " << int(row.pulled));
    Start(row.snippet);
    c.a = row.pulled;
    CpuExec(machine.cpu, 100);
    EXPECT_EQ(c.p, row.p);
  }
}

TEST_F(CpuTest, ResetLoadsTheResetVector) {
  c = CpuContext{machine.memory.data(), nullptr, nullptr, 1, 0xFF, 0x1234, 2, 3, 4, 1};
  CpuReset(machine.cpu);
  EXPECT_EQ(c.a, 0);
  EXPECT_EQ(c.x, 0);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.irqPending, 0);
  EXPECT_EQ(c.s, 0xFF);
  EXPECT_EQ(c.p, 0x22);
  EXPECT_EQ(c.pc, Word(0xFFFC));
}

// Zero-page indexes wrap within page 0; a zero-page pointer at $FF takes its high byte from
// $0100; absolute indexes wrap at $FFFF.
TEST_F(CpuTest, OperandAddresses) {
  struct Case {
    const char* snippet;
    uint8_t x, y;
    uint16_t pointerAt, pointer;  // pointerAt 0: no pointer
    uint16_t dataAt;
  } cases[] = {
      {"lda_zp_x", 0x20, 0, 0, 0, 0x0010},
      {"lda_ind_x", 0x00, 0, 0x00FF, 0x1234, 0x1234},
      {"lda_ind_x", 0x81, 0, 0x0080, 0x1234, 0x1234},
      {"lda_ind_y", 0, 0x01, 0x00FF, 0x1234, 0x1235},
      {"lda_ind_y", 0, 0x10, 0x00FF, 0xFFF8, 0x0008},
      {"lda_abs_x_top", 0x20, 0, 0, 0, 0x0010},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.snippet << " x " << int(row.x) << " y " << int(row.y));
    Start(row.snippet, row.x, row.y);
    std::fill_n(machine.memory.begin(), 0x2000, 0x56);  // decoys everywhere below $2000
    if (row.pointerAt) {
      machine.memory[row.pointerAt] = uint8_t(row.pointer);
      machine.memory[row.pointerAt + 1] = uint8_t(row.pointer >> 8);
    }
    machine.memory[row.dataAt] = 0xAB;
    machine.Step();
    EXPECT_EQ(c.a, 0xAB);
  }
}

// The pointer's second byte wraps within its page, as on the console's processor.
TEST_F(CpuTest, IndirectJumpWrapsWithinThePointersPage) {
  struct Case {
    uint16_t pointer, highFrom, target;
  };
  const Case cases[] = {
      {0x12FF, 0x1200, 0x5634},  // not $1300
      {0x1234, 0x1235, 0x9234},
      {0x00FF, 0x0000, 0x5634},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.pointer);
    Start("jmp_ind");
    uint16_t at = c.pc;
    machine.memory[at + 1] = uint8_t(row.pointer);
    machine.memory[at + 2] = uint8_t(row.pointer >> 8);
    machine.memory[uint16_t(row.pointer + 1)] = 0x92;  // the next page's byte (or the next byte)
    machine.memory[row.highFrom] = uint8_t(row.target >> 8);
    machine.memory[row.pointer] = 0x34;
    EXPECT_EQ(machine.Step(), 5u);
    EXPECT_EQ(c.pc, row.target);
  }
}

TEST(CpuWithoutMemoryTest, NothingRunsAndNothingIsTouched) {
  CpuCore cpu;
  EXPECT_EQ(CpuExec(cpu, 100), CPU_EXEC_COMPLETE);
  CpuReset(cpu);
  EXPECT_EQ(cpu.context.pc, 0);
  EXPECT_EQ(CpuNmi(cpu), 0u);
  EXPECT_EQ(CpuIrq(cpu), 0u);
  EXPECT_EQ(CpuElapsedCycles(cpu, false), 0u);
}

// The benchmark's workload checks itself as it runs (it stops at an undefined opcode when a
// check fails); here it runs a few rounds in scanline-sized slices.
TEST(CpuWorkloadTest, RunsRoundsWithoutFailingItsChecks) {
  test::FlatCpu machine;
  ASSERT_TRUE(machine.LoadProgram("cpu_workload"));
  CpuReset(machine.cpu);
  uint32_t slices = 0;
  while (machine.memory[0x10] < 5 && slices < 100000) {
    ASSERT_EQ(CpuExec(machine.cpu, 113), CPU_EXEC_COMPLETE) << "a check of the workload failed";
    ++slices;
  }
  EXPECT_EQ(machine.memory[0x10], 5);
  // The copy of the last round's buffer: its sorted start.
  for (int i = 0; i < 31; ++i) EXPECT_LE(machine.memory[0x500 + i], machine.memory[0x501 + i]);
}

}  // namespace
}  // namespace bw

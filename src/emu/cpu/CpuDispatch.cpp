// CpuExec: the fetch, charge and dispatch loop over the 256-entry opcode table.

#include "emu/Cpu.h"
#include "emu/cpu/CpuAddressing.h"
#include "emu/cpu/CpuOpcodeTable.h"
#include "emu/cpu/CpuOperations.h"
#include "emu/cpu/CpuRegisters.h"

namespace bw {
namespace cpu {
namespace {

/// One instruction whose cost has been paid, put together from its table row.
template <uint8_t OPCODE>
BW_CPU_INLINE void Execute(CpuRun& r) {
  constexpr Operation OPERATION = OPCODES[OPCODE].operation;
  constexpr Mode MODE = OPCODES[OPCODE].mode;
  constexpr Kind KIND = KindOf(OPERATION);
  if constexpr (KIND == Kind::READ) {
    Read<OPERATION>(r, ReadOperand<OPERATION, MODE>(r));
  } else if constexpr (KIND == Kind::WRITE) {
    WriteOperand<OPERATION, MODE>(r, StoredRegister<OPERATION>(r));
  } else if constexpr (KIND == Kind::MODIFY) {
    // Read-modify-write: one read and one write of the same address by the same path.
    if constexpr (MODE == Mode::ACCUMULATOR) {
      Advance(r, 1);
      r.a = Modify<OPERATION>(r, uint8_t(r.a));
    } else {
      uint16_t address = OperandAddress<MODE>(r);
      Advance(r, InstructionLength(MODE));
      uint8_t result = Modify<OPERATION>(r, ReadAt<OPERATION, MODE>(r, address));
      WriteAt<OPERATION, MODE>(r, address, result);
    }
  } else if constexpr (KIND == Kind::BRANCH) {
    Branch(r, BranchTaken<OPERATION>(r));
  } else if constexpr (KIND == Kind::OTHER) {
    Other<OPERATION, MODE>(r);
  }
}

}  // namespace
}  // namespace cpu

uint32_t CpuExec(CpuCore& core, uint32_t budget) {
  using namespace cpu;
  StoreRemaining(core, budget);
  if (core.context.memory == nullptr) return CPU_EXEC_COMPLETE;

  CpuRun r = LoadRun(core);
  r.left = budget;
  r.flushedLeft = budget;
  uint32_t result = CPU_EXEC_COMPLETE;

  // Each opcode stops when the budget cannot pay its fixed cost, stops on an undefined opcode
  // without charging it, and otherwise pays first and then executes. Where the compiler has
  // label addresses, every opcode jumps straight to the next one's code (one indirect jump per
  // opcode predicts far better than a shared one); elsewhere a switch does the same job.
// clang-format off
#define BW_OPCODE_BODY(n)                                             \
  if (r.left < OPCODES[n].cycles) goto budgetSpent;                   \
  if (OPCODES[n].operation == Operation::UNDEFINED) goto undefined;   \
  r.left -= OPCODES[n].cycles;                                        \
  Execute<n>(r);                                                      \
  BW_NEXT_OPCODE;
#define BW_OPCODE_ROW(high, opcode)                                                                 \
  opcode(high##0) opcode(high##1) opcode(high##2) opcode(high##3) opcode(high##4) opcode(high##5)   \
  opcode(high##6) opcode(high##7) opcode(high##8) opcode(high##9) opcode(high##A) opcode(high##B)   \
  opcode(high##C) opcode(high##D) opcode(high##E) opcode(high##F)
#define BW_ALL_OPCODES(opcode)                                                                      \
  BW_OPCODE_ROW(0x0, opcode) BW_OPCODE_ROW(0x1, opcode) BW_OPCODE_ROW(0x2, opcode)                  \
  BW_OPCODE_ROW(0x3, opcode) BW_OPCODE_ROW(0x4, opcode) BW_OPCODE_ROW(0x5, opcode)                  \
  BW_OPCODE_ROW(0x6, opcode) BW_OPCODE_ROW(0x7, opcode) BW_OPCODE_ROW(0x8, opcode)                  \
  BW_OPCODE_ROW(0x9, opcode) BW_OPCODE_ROW(0xA, opcode) BW_OPCODE_ROW(0xB, opcode)                  \
  BW_OPCODE_ROW(0xC, opcode) BW_OPCODE_ROW(0xD, opcode) BW_OPCODE_ROW(0xE, opcode)                  \
  BW_OPCODE_ROW(0xF, opcode)

#if defined(__GNUC__)
#define BW_OPCODE_LABEL_ADDRESS(n) &&opcode##n,
#define BW_OPCODE_LABELLED(n) opcode##n: { BW_OPCODE_BODY(n) }
#define BW_NEXT_OPCODE goto *OPCODE_CODE[r.memory[r.pc]]
  static void* const OPCODE_CODE[256] = {BW_ALL_OPCODES(BW_OPCODE_LABEL_ADDRESS)};
  BW_NEXT_OPCODE;
  BW_ALL_OPCODES(BW_OPCODE_LABELLED)
#else
#define BW_OPCODE_CASE(n) case n: { BW_OPCODE_BODY(n) }
#define BW_NEXT_OPCODE continue
  for (;;) {
    switch (r.memory[r.pc]) { BW_ALL_OPCODES(BW_OPCODE_CASE) }
  }
#endif
#undef BW_NEXT_OPCODE
#undef BW_OPCODE_CASE
#undef BW_OPCODE_LABELLED
#undef BW_OPCODE_LABEL_ADDRESS
#undef BW_ALL_OPCODES
#undef BW_OPCODE_ROW
#undef BW_OPCODE_BODY
  // clang-format on

undefined:
  result = r.pc;
budgetSpent:
  FlushElapsed(r);
  StoreRun(r, core);
  StoreRemaining(core, r.left);
  return result;
}

}  // namespace bw

#pragma once
// What each operation does to the registers, flags, stack and pc, apart from finding its operand.
// Decimal mode is not implemented: ADC and SBC always add in binary, D is only kept.

#include <cstdint>

#include "emu/cpu/CpuAddressing.h"
#include "emu/cpu/CpuOpcodeTable.h"
#include "emu/cpu/CpuRegisters.h"

namespace bw::cpu {

enum class Kind : uint8_t {
  UNDEFINED,
  READ,    // uses the operand's value
  WRITE,   // stores a register at the operand
  MODIFY,  // read-modify-write of the operand or A
  BRANCH,  // conditional relative jump
  OTHER,   // implied operations and the jumps
};

// clang-format off
constexpr Kind KindOf(Operation operation) {
  using enum Operation;
  switch (operation) {
    case ADC: case AND: case BIT: case CMP: case CPX: case CPY: case EOR: case LDA: case LDX:
    case LDY: case ORA: case SBC:
      return Kind::READ;
    case STA: case STX: case STY:
      return Kind::WRITE;
    case ASL: case LSR: case ROL: case ROR: case INC: case DEC:
      return Kind::MODIFY;
    case BCC: case BCS: case BEQ: case BMI: case BNE: case BPL: case BVC: case BVS:
      return Kind::BRANCH;
    case UNDEFINED:
      return Kind::UNDEFINED;
    default:
      return Kind::OTHER;
  }
}
// clang-format on

BW_CPU_INLINE uint8_t SetNZ(CpuRun& r, uint8_t value) {
  r.nz = value;
  return value;
}

BW_CPU_INLINE void AddWithCarry(CpuRun& r, uint8_t operand) {
  uint32_t sum = r.a + operand + r.carry;
  r.overflow = ~(r.a ^ operand) & (r.a ^ sum) & 0x80;
  r.carry = sum >> 8;
  r.a = SetNZ(r, uint8_t(sum));
}

BW_CPU_INLINE void Compare(CpuRun& r, uint8_t reg, uint8_t operand) {
  r.carry = reg >= operand;
  r.nz = uint8_t(reg - operand);
}

BW_CPU_INLINE void Bit(CpuRun& r, uint8_t operand) {
  r.nz = (r.a & operand) | (operand & 0x80) << 8;
  r.overflow = operand & FLAG_V;
}

template <Operation OPERATION>
BW_CPU_INLINE void Read(CpuRun& r, uint8_t operand) {
  using enum Operation;
  if constexpr (OPERATION == ADC) AddWithCarry(r, operand);
  if constexpr (OPERATION == SBC) AddWithCarry(r, uint8_t(~operand));
  if constexpr (OPERATION == AND) r.a = SetNZ(r, r.a & operand);
  if constexpr (OPERATION == ORA) r.a = SetNZ(r, r.a | operand);
  if constexpr (OPERATION == EOR) r.a = SetNZ(r, r.a ^ operand);
  if constexpr (OPERATION == BIT) Bit(r, operand);
  if constexpr (OPERATION == CMP) Compare(r, r.a, operand);
  if constexpr (OPERATION == CPX) Compare(r, r.x, operand);
  if constexpr (OPERATION == CPY) Compare(r, r.y, operand);
  if constexpr (OPERATION == LDA) r.a = SetNZ(r, operand);
  if constexpr (OPERATION == LDX) r.x = SetNZ(r, operand);
  if constexpr (OPERATION == LDY) r.y = SetNZ(r, operand);
}

template <Operation OPERATION>
BW_CPU_INLINE uint8_t Modify(CpuRun& r, uint8_t value) {
  using enum Operation;
  if constexpr (OPERATION == ASL) {
    r.carry = value >> 7;
    return SetNZ(r, uint8_t(value << 1));
  }
  if constexpr (OPERATION == LSR) {
    r.carry = value & 1;
    return SetNZ(r, value >> 1);
  }
  if constexpr (OPERATION == ROL) {
    uint8_t result = uint8_t(value << 1 | r.carry);
    r.carry = value >> 7;
    return SetNZ(r, result);
  }
  if constexpr (OPERATION == ROR) {
    uint8_t result = uint8_t(value >> 1 | r.carry << 7);
    r.carry = value & 1;
    return SetNZ(r, result);
  }
  if constexpr (OPERATION == INC) return SetNZ(r, uint8_t(value + 1));
  if constexpr (OPERATION == DEC) return SetNZ(r, uint8_t(value - 1));
}

template <Operation OPERATION>
BW_CPU_INLINE uint8_t StoredRegister(const CpuRun& r) {
  if constexpr (OPERATION == Operation::STA) return r.a;
  if constexpr (OPERATION == Operation::STX) return r.x;
  if constexpr (OPERATION == Operation::STY) return r.y;
}

template <Operation OPERATION>
BW_CPU_INLINE bool BranchTaken(const CpuRun& r) {
  using enum Operation;
  if constexpr (OPERATION == BPL) return !(r.nz & 0x8080);
  if constexpr (OPERATION == BMI) return r.nz & 0x8080;
  if constexpr (OPERATION == BVC) return !r.overflow;
  if constexpr (OPERATION == BVS) return r.overflow;
  if constexpr (OPERATION == BCC) return !r.carry;
  if constexpr (OPERATION == BCS) return r.carry;
  if constexpr (OPERATION == BNE) return r.nz & 0xFF;
  if constexpr (OPERATION == BEQ) return !(r.nz & 0xFF);
}

BW_CPU_INLINE void Branch(CpuRun& r, bool taken) {
  int8_t displacement = int8_t(OperandByte(r));
  Advance(r, 2);
  if (taken) {
    Advance(r, uint32_t(displacement));
    PollAbort(r);
  }
}

BW_CPU_INLINE void PushWord(CpuRun& r, uint16_t value) {
  Push(r, uint8_t(value >> 8));
  Push(r, uint8_t(value));
}

BW_CPU_INLINE uint16_t PullWord(CpuRun& r) {
  uint8_t low = Pull(r);
  return uint16_t(low | Pull(r) << 8);
}

/// BRK skips the byte after the opcode and pushes p with B set.
BW_CPU_INLINE void Brk(CpuRun& r) {
  PushWord(r, uint16_t(r.pc + 2));
  Push(r, PackStatus(r) | FLAG_B | FLAG_UNUSED);
  r.otherFlags |= FLAG_I;
  r.pc = ReadVector(r, IRQ_VECTOR);
}

BW_CPU_INLINE void Rti(CpuRun& r) {
  PullStatusBits(r, Pull(r));
  r.pc = PullWord(r);
  DeliverPendingIrq(r);
}

/// JMP (nnnn): both pointer bytes are data reads through the read table. The second one stays in
/// the pointer's page as on the console's NMOS part: JMP ($12FF) takes its high byte from $1200,
/// and programs written for the console rely on it.
BW_CPU_INLINE uint16_t IndirectJumpTarget(CpuRun& r) {
  uint16_t pointer = OperandWord(r);
  Advance(r, 3);
  uint8_t low = ReadData(r, pointer);
  uint16_t second = uint16_t((pointer & 0xFF00) | uint8_t(pointer + 1));
  return uint16_t(low | ReadData(r, second) << 8);
}

template <Operation OPERATION, Mode MODE>
BW_CPU_INLINE void Other(CpuRun& r) {
  using enum Operation;
  // BRK pushes the address of its opcode plus two, so it keeps pc on the opcode.
  if constexpr (InstructionLength(MODE) == 1 && OPERATION != BRK) Advance(r, 1);
  // NOP does nothing but move pc on.
  if constexpr (OPERATION == CLC) r.carry = 0;
  if constexpr (OPERATION == SEC) r.carry = 1;
  if constexpr (OPERATION == CLV) r.overflow = 0;
  if constexpr (OPERATION == CLD) r.otherFlags &= ~FLAG_D;
  if constexpr (OPERATION == SED) r.otherFlags |= FLAG_D;
  if constexpr (OPERATION == SEI) r.otherFlags |= FLAG_I;
  if constexpr (OPERATION == CLI) {
    r.otherFlags &= ~FLAG_I;
    DeliverPendingIrq(r);
  }
  if constexpr (OPERATION == TAX) r.x = SetNZ(r, uint8_t(r.a));
  if constexpr (OPERATION == TAY) r.y = SetNZ(r, uint8_t(r.a));
  if constexpr (OPERATION == TXA) r.a = SetNZ(r, uint8_t(r.x));
  if constexpr (OPERATION == TYA) r.a = SetNZ(r, uint8_t(r.y));
  if constexpr (OPERATION == TSX) r.x = SetNZ(r, uint8_t(r.s));
  if constexpr (OPERATION == TXS) r.s = r.x;
  if constexpr (OPERATION == INX) r.x = SetNZ(r, uint8_t(r.x + 1));
  if constexpr (OPERATION == INY) r.y = SetNZ(r, uint8_t(r.y + 1));
  if constexpr (OPERATION == DEX) r.x = SetNZ(r, uint8_t(r.x - 1));
  if constexpr (OPERATION == DEY) r.y = SetNZ(r, uint8_t(r.y - 1));
  if constexpr (OPERATION == PHA) Push(r, uint8_t(r.a));
  if constexpr (OPERATION == PHP) Push(r, PackStatus(r) | FLAG_B | FLAG_UNUSED);
  if constexpr (OPERATION == PLA) r.a = SetNZ(r, Pull(r));
  if constexpr (OPERATION == PLP) {
    PullStatusBits(r, Pull(r));
    DeliverPendingIrq(r);
  }
  if constexpr (OPERATION == BRK) {
    Brk(r);
    PollAbort(r);
  }
  if constexpr (OPERATION == RTI) {
    Rti(r);
    PollAbort(r);
  }
  if constexpr (OPERATION == RTS) {
    r.pc = uint16_t(PullWord(r) + 1);
    PollAbort(r);
  }
  if constexpr (OPERATION == JSR) {
    // The pushed address is that of the operand's last byte; RTS adds one.
    uint16_t target = OperandWord(r);
    PushWord(r, uint16_t(r.pc + 2));
    r.pc = target;
    PollAbort(r);
  }
  if constexpr (OPERATION == JMP && MODE == Mode::ABSOLUTE) {
    r.pc = OperandWord(r);
    PollAbort(r);
  }
  if constexpr (OPERATION == JMP && MODE == Mode::INDIRECT) {
    r.pc = IndirectJumpTarget(r);
    PollAbort(r);
  }
}

}  // namespace bw::cpu

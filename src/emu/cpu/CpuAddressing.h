#pragma once
// Addressing modes: where an instruction's operand is, and by which path it is read or written.
// pc moves past the instruction before a data access, so a handler sees the next instruction's
// address.

#include <cstdint>

#include "emu/cpu/CpuBus.h"
#include "emu/cpu/CpuOpcodeTable.h"
#include "emu/cpu/CpuRegisters.h"

namespace bw::cpu {

enum class Path : uint8_t {
  DIRECT,    // straight to memory
  HANDLERS,  // offered to the handler table first
};

/// Zero page (and the zero-page pointers of the indirect modes) is direct; every other data
/// access goes through the tables. STY on zero page is the odd one out and uses the write table.
constexpr Path DataPath(Operation operation, Mode mode) {
  switch (mode) {
    case Mode::ZERO_PAGE:
    case Mode::ZERO_PAGE_X:
    case Mode::ZERO_PAGE_Y:
      return operation == Operation::STY ? Path::HANDLERS : Path::DIRECT;
    default:
      return Path::HANDLERS;
  }
}

BW_CPU_INLINE uint8_t OperandByte(const CpuRun& r) {
  return r.memory[uint16_t(r.pc + 1)];
}

BW_CPU_INLINE uint16_t OperandWord(const CpuRun& r) {
  return uint16_t(r.memory[uint16_t(r.pc + 1)] | r.memory[uint16_t(r.pc + 2)] << 8);
}

/// A pointer in zero page: the byte at `at` and the next one, so a pointer at $FF takes its high
/// byte from $0100.
BW_CPU_INLINE uint16_t ZeroPagePointer(const CpuRun& r, uint8_t at) {
  return uint16_t(r.memory[at] | r.memory[at + 1] << 8);
}

/// The data address of an instruction at pc (not for IMPLIED, ACCUMULATOR, IMMEDIATE, RELATIVE).
template <Mode MODE>
BW_CPU_INLINE uint16_t OperandAddress(const CpuRun& r) {
  if constexpr (MODE == Mode::ZERO_PAGE) return OperandByte(r);
  if constexpr (MODE == Mode::ZERO_PAGE_X) return uint8_t(OperandByte(r) + r.x);
  if constexpr (MODE == Mode::ZERO_PAGE_Y) return uint8_t(OperandByte(r) + r.y);
  if constexpr (MODE == Mode::ABSOLUTE || MODE == Mode::INDIRECT) return OperandWord(r);
  if constexpr (MODE == Mode::ABSOLUTE_X) return uint16_t(OperandWord(r) + r.x);
  if constexpr (MODE == Mode::ABSOLUTE_Y) return uint16_t(OperandWord(r) + r.y);
  if constexpr (MODE == Mode::INDIRECT_X) return ZeroPagePointer(r, uint8_t(OperandByte(r) + r.x));
  if constexpr (MODE == Mode::INDIRECT_Y) return uint16_t(ZeroPagePointer(r, OperandByte(r)) + r.y);
}

/// A data read or write at an operand address, by the path the instruction uses.
template <Operation OPERATION, Mode MODE>
BW_CPU_INLINE uint8_t ReadAt(CpuRun& r, uint16_t address) {
  if constexpr (DataPath(OPERATION, MODE) == Path::DIRECT) return r.memory[address];
  return ReadData(r, address);
}

template <Operation OPERATION, Mode MODE>
BW_CPU_INLINE void WriteAt(CpuRun& r, uint16_t address, uint8_t value) {
  if constexpr (DataPath(OPERATION, MODE) == Path::DIRECT) {
    r.memory[address] = value;
  } else {
    WriteData(r, address, value);
  }
}

template <Operation OPERATION, Mode MODE>
BW_CPU_INLINE uint8_t ReadOperand(CpuRun& r) {
  if constexpr (MODE == Mode::IMMEDIATE) {
    uint8_t value = OperandByte(r);
    Advance(r, 2);
    return value;
  } else {
    uint16_t address = OperandAddress<MODE>(r);
    Advance(r, InstructionLength(MODE));
    return ReadAt<OPERATION, MODE>(r, address);
  }
}

template <Operation OPERATION, Mode MODE>
BW_CPU_INLINE void WriteOperand(CpuRun& r, uint8_t value) {
  uint16_t address = OperandAddress<MODE>(r);
  Advance(r, InstructionLength(MODE));
  WriteAt<OPERATION, MODE>(r, address, value);
}

}  // namespace bw::cpu

#pragma once
// The 256-entry opcode table: what each opcode does, how it finds its operand and what it costs.
// The 151 documented NMOS opcodes; every other entry is UNDEFINED and stops the core. An undefined
// opcode is looked up like any other, at the cost of the cheapest instruction: a budget that could
// not pay for that ends the call normally, otherwise the core stops on the opcode without charging.

#include <array>
#include <cstdint>

namespace bw::cpu {

// clang-format off
enum class Operation : uint8_t {
  UNDEFINED,
  ADC, AND, ASL, BCC, BCS, BEQ, BIT, BMI, BNE, BPL, BRK, BVC, BVS, CLC,
  CLD, CLI, CLV, CMP, CPX, CPY, DEC, DEX, DEY, EOR, INC, INX, INY, JMP,
  JSR, LDA, LDX, LDY, LSR, NOP, ORA, PHA, PHP, PLA, PLP, ROL, ROR, RTI,
  RTS, SBC, SEC, SED, SEI, STA, STX, STY, TAX, TAY, TSX, TXA, TXS, TYA,
};
// clang-format on

enum class Mode : uint8_t {
  IMPLIED,      // no operand (also the stack, flag and transfer instructions)
  ACCUMULATOR,  // the shift instructions on A
  IMMEDIATE,    // #nn
  ZERO_PAGE,    // nn
  ZERO_PAGE_X,  // nn,X (wraps within page 0)
  ZERO_PAGE_Y,  // nn,Y (wraps within page 0)
  ABSOLUTE,     // nnnn
  ABSOLUTE_X,   // nnnn,X
  ABSOLUTE_Y,   // nnnn,Y
  INDIRECT_X,   // (nn,X)
  INDIRECT_Y,   // (nn),Y
  INDIRECT,     // (nnnn), JMP only
  RELATIVE,     // branch displacement
};

/// Instruction length in bytes for each addressing mode.
constexpr uint8_t InstructionLength(Mode mode) {
  switch (mode) {
    case Mode::IMPLIED:
    case Mode::ACCUMULATOR:
      return 1;
    case Mode::ABSOLUTE:
    case Mode::ABSOLUTE_X:
    case Mode::ABSOLUTE_Y:
    case Mode::INDIRECT:
      return 3;
    default:
      return 2;
  }
}

constexpr uint8_t UNDEFINED_OPCODE_CYCLES = 2;

struct OpcodeEntry {
  Operation operation = Operation::UNDEFINED;
  Mode mode = Mode::IMPLIED;
  uint8_t cycles = UNDEFINED_OPCODE_CYCLES;  // fixed cost, checked against the budget
};

namespace detail {

using enum Operation;
using enum Mode;

struct Row {
  uint8_t opcode;
  Operation operation;
  Mode mode;
  uint8_t cycles;
};

// opcode, operation, addressing mode, cycles (published base counts; every branch costs 3)
constexpr Row DOCUMENTED_OPCODES[] = {
    {0x00, BRK, IMPLIED, 7},     {0x01, ORA, INDIRECT_X, 6},  {0x05, ORA, ZERO_PAGE, 3},   {0x06, ASL, ZERO_PAGE, 5},
    {0x08, PHP, IMPLIED, 3},     {0x09, ORA, IMMEDIATE, 2},   {0x0A, ASL, ACCUMULATOR, 2}, {0x0D, ORA, ABSOLUTE, 4},
    {0x0E, ASL, ABSOLUTE, 6},    {0x10, BPL, RELATIVE, 3},    {0x11, ORA, INDIRECT_Y, 5},  {0x15, ORA, ZERO_PAGE_X, 4},
    {0x16, ASL, ZERO_PAGE_X, 6}, {0x18, CLC, IMPLIED, 2},     {0x19, ORA, ABSOLUTE_Y, 4},  {0x1D, ORA, ABSOLUTE_X, 4},
    {0x1E, ASL, ABSOLUTE_X, 7},  {0x20, JSR, ABSOLUTE, 6},    {0x21, AND, INDIRECT_X, 6},  {0x24, BIT, ZERO_PAGE, 3},
    {0x25, AND, ZERO_PAGE, 3},   {0x26, ROL, ZERO_PAGE, 5},   {0x28, PLP, IMPLIED, 4},     {0x29, AND, IMMEDIATE, 2},
    {0x2A, ROL, ACCUMULATOR, 2}, {0x2C, BIT, ABSOLUTE, 4},    {0x2D, AND, ABSOLUTE, 4},    {0x2E, ROL, ABSOLUTE, 6},
    {0x30, BMI, RELATIVE, 3},    {0x31, AND, INDIRECT_Y, 5},  {0x35, AND, ZERO_PAGE_X, 4}, {0x36, ROL, ZERO_PAGE_X, 6},
    {0x38, SEC, IMPLIED, 2},     {0x39, AND, ABSOLUTE_Y, 4},  {0x3D, AND, ABSOLUTE_X, 4},  {0x3E, ROL, ABSOLUTE_X, 7},
    {0x40, RTI, IMPLIED, 6},     {0x41, EOR, INDIRECT_X, 6},  {0x45, EOR, ZERO_PAGE, 3},   {0x46, LSR, ZERO_PAGE, 5},
    {0x48, PHA, IMPLIED, 3},     {0x49, EOR, IMMEDIATE, 2},   {0x4A, LSR, ACCUMULATOR, 2}, {0x4C, JMP, ABSOLUTE, 3},
    {0x4D, EOR, ABSOLUTE, 4},    {0x4E, LSR, ABSOLUTE, 6},    {0x50, BVC, RELATIVE, 3},    {0x51, EOR, INDIRECT_Y, 5},
    {0x55, EOR, ZERO_PAGE_X, 4}, {0x56, LSR, ZERO_PAGE_X, 6}, {0x58, CLI, IMPLIED, 2},     {0x59, EOR, ABSOLUTE_Y, 4},
    {0x5D, EOR, ABSOLUTE_X, 4},  {0x5E, LSR, ABSOLUTE_X, 7},  {0x60, RTS, IMPLIED, 6},     {0x61, ADC, INDIRECT_X, 6},
    {0x65, ADC, ZERO_PAGE, 3},   {0x66, ROR, ZERO_PAGE, 5},   {0x68, PLA, IMPLIED, 4},     {0x69, ADC, IMMEDIATE, 2},
    {0x6A, ROR, ACCUMULATOR, 2}, {0x6C, JMP, INDIRECT, 5},    {0x6D, ADC, ABSOLUTE, 4},    {0x6E, ROR, ABSOLUTE, 6},
    {0x70, BVS, RELATIVE, 3},    {0x71, ADC, INDIRECT_Y, 5},  {0x75, ADC, ZERO_PAGE_X, 4}, {0x76, ROR, ZERO_PAGE_X, 6},
    {0x78, SEI, IMPLIED, 2},     {0x79, ADC, ABSOLUTE_Y, 4},  {0x7D, ADC, ABSOLUTE_X, 4},  {0x7E, ROR, ABSOLUTE_X, 7},
    {0x81, STA, INDIRECT_X, 6},  {0x84, STY, ZERO_PAGE, 3},   {0x85, STA, ZERO_PAGE, 3},   {0x86, STX, ZERO_PAGE, 3},
    {0x88, DEY, IMPLIED, 2},     {0x8A, TXA, IMPLIED, 2},     {0x8C, STY, ABSOLUTE, 4},    {0x8D, STA, ABSOLUTE, 4},
    {0x8E, STX, ABSOLUTE, 4},    {0x90, BCC, RELATIVE, 3},    {0x91, STA, INDIRECT_Y, 6},  {0x94, STY, ZERO_PAGE_X, 4},
    {0x95, STA, ZERO_PAGE_X, 4}, {0x96, STX, ZERO_PAGE_Y, 4}, {0x98, TYA, IMPLIED, 2},     {0x99, STA, ABSOLUTE_Y, 5},
    {0x9A, TXS, IMPLIED, 2},     {0x9D, STA, ABSOLUTE_X, 5},  {0xA0, LDY, IMMEDIATE, 2},   {0xA1, LDA, INDIRECT_X, 6},
    {0xA2, LDX, IMMEDIATE, 2},   {0xA4, LDY, ZERO_PAGE, 3},   {0xA5, LDA, ZERO_PAGE, 3},   {0xA6, LDX, ZERO_PAGE, 3},
    {0xA8, TAY, IMPLIED, 2},     {0xA9, LDA, IMMEDIATE, 2},   {0xAA, TAX, IMPLIED, 2},     {0xAC, LDY, ABSOLUTE, 4},
    {0xAD, LDA, ABSOLUTE, 4},    {0xAE, LDX, ABSOLUTE, 4},    {0xB0, BCS, RELATIVE, 3},    {0xB1, LDA, INDIRECT_Y, 5},
    {0xB4, LDY, ZERO_PAGE_X, 4}, {0xB5, LDA, ZERO_PAGE_X, 4}, {0xB6, LDX, ZERO_PAGE_Y, 4}, {0xB8, CLV, IMPLIED, 2},
    {0xB9, LDA, ABSOLUTE_Y, 4},  {0xBA, TSX, IMPLIED, 2},     {0xBC, LDY, ABSOLUTE_X, 4},  {0xBD, LDA, ABSOLUTE_X, 4},
    {0xBE, LDX, ABSOLUTE_Y, 4},  {0xC0, CPY, IMMEDIATE, 2},   {0xC1, CMP, INDIRECT_X, 6},  {0xC4, CPY, ZERO_PAGE, 3},
    {0xC5, CMP, ZERO_PAGE, 3},   {0xC6, DEC, ZERO_PAGE, 5},   {0xC8, INY, IMPLIED, 2},     {0xC9, CMP, IMMEDIATE, 2},
    {0xCA, DEX, IMPLIED, 2},     {0xCC, CPY, ABSOLUTE, 4},    {0xCD, CMP, ABSOLUTE, 4},    {0xCE, DEC, ABSOLUTE, 6},
    {0xD0, BNE, RELATIVE, 3},    {0xD1, CMP, INDIRECT_Y, 5},  {0xD5, CMP, ZERO_PAGE_X, 4}, {0xD6, DEC, ZERO_PAGE_X, 6},
    {0xD8, CLD, IMPLIED, 2},     {0xD9, CMP, ABSOLUTE_Y, 4},  {0xDD, CMP, ABSOLUTE_X, 4},  {0xDE, DEC, ABSOLUTE_X, 7},
    {0xE0, CPX, IMMEDIATE, 2},   {0xE1, SBC, INDIRECT_X, 6},  {0xE4, CPX, ZERO_PAGE, 3},   {0xE5, SBC, ZERO_PAGE, 3},
    {0xE6, INC, ZERO_PAGE, 5},   {0xE8, INX, IMPLIED, 2},     {0xE9, SBC, IMMEDIATE, 2},   {0xEA, NOP, IMPLIED, 2},
    {0xEC, CPX, ABSOLUTE, 4},    {0xED, SBC, ABSOLUTE, 4},    {0xEE, INC, ABSOLUTE, 6},    {0xF0, BEQ, RELATIVE, 3},
    {0xF1, SBC, INDIRECT_Y, 5},  {0xF5, SBC, ZERO_PAGE_X, 4}, {0xF6, INC, ZERO_PAGE_X, 6}, {0xF8, SED, IMPLIED, 2},
    {0xF9, SBC, ABSOLUTE_Y, 4},  {0xFD, SBC, ABSOLUTE_X, 4},  {0xFE, INC, ABSOLUTE_X, 7},
};

constexpr std::array<OpcodeEntry, 256> BuildOpcodeTable() {
  std::array<OpcodeEntry, 256> table{};
  for (const Row& row : DOCUMENTED_OPCODES) table[row.opcode] = {row.operation, row.mode, row.cycles};
  return table;
}

}  // namespace detail

static_assert(std::size(detail::DOCUMENTED_OPCODES) == 151, "the NMOS 6502 documents 151 opcodes");

/// Indexed by opcode.
inline constexpr std::array<OpcodeEntry, 256> OPCODES = detail::BuildOpcodeTable();

}  // namespace bw::cpu

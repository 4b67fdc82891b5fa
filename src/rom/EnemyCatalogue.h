#pragma once
// The enemy type catalogue: the name of each of the 64 enemy types and where the object view
// shows it relative to the record's cell.

#include <cstdint>

namespace bw {

constexpr uint32_t ENEMY_TYPE_COUNT = 64;

struct EnemyTypeEntry {
  const char* name;
  int8_t rowOffset;     // added to the record's row when fixedRow is 0
  int8_t fixedRow;      // the row the type is always shown at (0: none)
  int8_t columnOffset;  // added to the record's column
};

extern const EnemyTypeEntry ENEMY_TYPES[ENEMY_TYPE_COUNT];

/// The entry of the enemy type in byte 1 bits 5-0.
const EnemyTypeEntry& EnemyTypeOf(uint8_t byte1);

}  // namespace bw

#pragma once
// The terrain type catalogue: five lists of types, chosen by a record's row, each type named and
// identified by bits of the record's byte 1.

#include <cstdint>
#include <span>

namespace bw {

struct TerrainTypeEntry {
  const char* name;
  uint8_t matchMask;        // bits of byte 1 that identify the type
  uint8_t baseValue;        // the type matches when byte 1 AND matchMask equals this
  bool hasLength;           // the type has a length (size) field
  uint8_t lengthMask;       // bits of byte 1 that hold the length
  int32_t lengthOffset;     // 0 or -1: the length shown is (byte 1 AND lengthMask) - lengthOffset
  const char* explanation;  // a remark shown with the type, possibly empty
};

/// The list for a record's row (byte 0 bits 3-0): rows 0-11 share one list of 24 types; rows 12,
/// 13, 14 and 15 have lists of 8, 17, 2 and 9.
std::span<const TerrainTypeEntry> TerrainCatalogueFor(uint32_t row);

/// Index of the first entry of `list` that byte 1 matches, or -1 (only row 13 has such values).
int32_t MatchTerrainType(std::span<const TerrainTypeEntry> list, uint8_t byte1);

/// The length a type's size field shows for byte 1.
inline int32_t TerrainTypeLength(const TerrainTypeEntry& entry, uint8_t byte1) {
  return int32_t(byte1 & entry.lengthMask) - entry.lengthOffset;
}

}  // namespace bw

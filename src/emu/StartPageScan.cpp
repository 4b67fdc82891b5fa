// ScanStartPage: what the game would know about the terrain when it reaches the start page
// from the left: objects of the page before that reach into it, and the scenery in force.

#include "emu/RoomRenderer.h"
#include "rom/CommandCursor.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

enum CarryKind : uint8_t { CARRY_PLAIN = 0, CARRY_COLUMN = 1, CARRY_HEIGHT = 2 };

// An object matches the first entry with (byte 1 AND mask) = value; its length is the fixed
// length, or byte 1 AND the length mask.
struct CarryEntry {
  uint8_t mask;
  uint8_t value;
  bool fixed;
  uint8_t fixedLength;
  uint8_t lengthMask;
  uint8_t kind;
};

// Mask, value, fixed, fixed length, length mask, kind.
constexpr CarryEntry CARRY_ROWS_0_TO_11[] = {
    {0x7F, 0x0C, true, 3, 0, CARRY_PLAIN},     {0x70, 0x10, false, 0, 0x0F, CARRY_HEIGHT},
    {0x70, 0x20, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x30, false, 0, 0x0F, CARRY_PLAIN},
    {0x70, 0x40, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x70, true, 1, 0, CARRY_PLAIN},
};
constexpr CarryEntry CARRY_ROW_12[] = {
    {0x70, 0x00, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x10, false, 0, 0x0F, CARRY_PLAIN},
    {0x70, 0x20, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x30, false, 0, 0x0F, CARRY_PLAIN},
    {0x70, 0x40, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x50, false, 0, 0x0F, CARRY_PLAIN},
    {0x70, 0x60, false, 0, 0x0F, CARRY_PLAIN}, {0x70, 0x70, false, 0, 0x0F, CARRY_PLAIN},
};
constexpr CarryEntry CARRY_ROW_13[] = {
    {0x7F, 0x40, true, 3, 0, CARRY_PLAIN},
    {0x7F, 0x44, true, 12, 0, CARRY_PLAIN},
};
constexpr CarryEntry CARRY_ROW_15[] = {
    {0x70, 0x20, true, 4, 0, CARRY_PLAIN},
    {0x78, 0x30, false, 0, 0x07, CARRY_COLUMN},
    {0x78, 0x38, true, 8, 0, CARRY_COLUMN},
    {0x70, 0x40, true, 3, 0, CARRY_PLAIN},
};

template <size_t N>
const CarryEntry* Match(const CarryEntry (&entries)[N], uint8_t byte1) {
  for (const CarryEntry& entry : entries) {
    if ((byte1 & entry.mask) == entry.value) return &entry;
  }
  return nullptr;
}

const CarryEntry* FindCarryEntry(uint32_t row, uint8_t byte1) {
  switch (row) {
    case 12:
      return Match(CARRY_ROW_12, byte1);
    case 13:
      return Match(CARRY_ROW_13, byte1);
    case 15:
      return Match(CARRY_ROW_15, byte1);
    default:
      return Match(CARRY_ROWS_0_TO_11, byte1);
  }
}

}  // namespace

void ScanStartPage(const Workspace& ws, int room, uint32_t page, uint32_t headerKind, RoomStartParams& params) {
  params.carriedEnd = {0xFF, 0xFF, 0xFF};
  params.carriedOffset = {0, 0, 0};
  int32_t freeSlot = 2;  // slots fill from 2 down to 0

  CommandCursor cursor;
  if (!OpenTerrainCursor(cursor, ws, room)) return;
  if (page == 0 && (cursor.Byte(1) & 0x80)) return;
  for (;;) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    uint32_t row = TerrainRow(record);
    uint32_t column = TerrainColumn(record);
    if (cursor.page >= page) {
      params.startsWithSkip = (IsTerrainPageSkip(record) && cursor.page == page) ? 0 : 1;
      break;
    }
    if (row == 14) {
      // A scenery and base-block change, or a background change.
      if (!(record[1] & 0x40)) {
        params.basicBlock = record[1] & 15;
        params.scenery = (record[1] >> 4) & 3;
      } else if (!(record[1] & 0x04)) {
        params.background = record[1] & 7;
      } else {
        params.background = 0;
        params.backgroundHigh = record[1] & 7;
      }
    } else if (cursor.page + 1 == page && freeSlot >= 0) {
      const CarryEntry* entry = FindCarryEntry(row, record[1]);
      if (entry) {
        int32_t length = entry->fixed ? entry->fixedLength : (record[1] & entry->lengthMask);
        int32_t end = int32_t(column) + length - 16;
        if (end >= 0 && !(entry->kind == CARRY_HEIGHT && headerKind == 2)) {
          params.carriedEnd[freeSlot] = uint8_t(end);
          params.carriedOffset[freeSlot] = uint8_t(cursor.offset);
          if (entry->kind == CARRY_COLUMN) params.carriedColumn = uint8_t(column - 7);
          if (entry->kind == CARRY_HEIGHT && headerKind == 1) {
            params.carriedHeight[freeSlot] = uint8_t((record[1] & entry->lengthMask) / 2);
          }
          --freeSlot;
        }
      }
    }
    if (!NextTerrain(cursor)) break;
  }
  params.resumeOffset = uint8_t(cursor.offset);
}

}  // namespace bw

/*
 * Turns a terrain or enemy record into the text shown for it. The record's row picks how its
 * second byte is read. That byte's bit fields then choose a catalogue entry, a length, a count or
 * a label, and these fill translated format strings. Terrain rows 12 to 15 each have their own
 * decoding, with row 15 handled by DescribeLargeObject. Every other terrain row goes through
 * DescribeRowObject.
 */
#include "rom/ObjectDescriptions.h"

#include "rom/CommandCursor.h"
#include "rom/EnemyCatalogue.h"
#include "rom/Format.h"
#include "rom/RoomTables.h"
#include "rom/TerrainCatalogue.h"
#include "rom/TerrainHeader.h"
#include "rom/Texts.h"
#include "rom/Translate.h"

namespace bw {

namespace {

const char* EntryName(uint32_t row, uint32_t entry) {
  return Tr(TerrainCatalogueFor(row)[entry].name);
}

std::string Lengthed(int length, const char* name) {
  return Format(Tr(texts::DESCRIBE_LENGTH), length, name);
}

// Rows 0-11: single blocks (kind 0), rows of blocks (kinds 1-6) and pipes (kind 7).
constexpr uint32_t FIRST_ROW_OBJECT = 15;  // entry k + 15 names kind k
constexpr uint32_t PIPE = 22;
constexpr uint32_t ENTERABLE_PIPE = 23;

std::string DescribeRowObject(uint8_t b1) {
  // Bits 4-6 choose the kind; the low nibble is the block entry for kind 0, and the length minus
  // one for the other kinds.
  uint32_t kind = (b1 >> 4) & 7;
  if (kind == 0) return EntryName(0, b1 & 0x0F);
  if (kind == 7) {
    // Bit 3 marks an enterable pipe and leaves three bits of length: b1 = 0x7A gives an enterable
    // pipe of length 3.
    if (b1 & 0x08) return Lengthed((b1 & 0x07) + 1, EntryName(0, ENTERABLE_PIPE));
    return Lengthed((b1 & 0x0F) + 1, EntryName(0, PIPE));
  }
  // Kinds 1-6 name entries 16-21: b1 = 0x23 is kind 2, entry 17, length 4.
  return Lengthed((b1 & 0x0F) + 1, EntryName(0, kind + FIRST_ROW_OBJECT));
}

std::string DescribeLargeObject(uint8_t b1) {
  switch ((b1 >> 4) & 7) {
    case 0:
      return Tr(texts::DESCRIBE_LIFT_ROPE);
    case 1:
      return Lengthed((b1 & 0x0F) + 1, EntryName(15, 1));
    case 2: {
      uint32_t n = b1 & 0x0F;
      // The count is 12 - n, so n = 3 gives 9; n from 12 to 15 describes a runaway instead.
      if (n < 12) return Format(Tr(texts::DESCRIBE_CASTLE), int(12 - n));
      return Tr(texts::DESCRIBE_RUNAWAY);
    }
    case 3:
      // Without bit 3, the low three bits plus one fill both numbers of the format: b1 = 0x32
      // gives 3 and 3.
      if (!(b1 & 0x08)) return Format(Tr(texts::DESCRIBE_STAIRS), (b1 & 7) + 1, (b1 & 7) + 1);
      return (b1 & 7) < 4 ? Tr(texts::DESCRIBE_STAIRS_9X8) : Tr(texts::DESCRIBE_STAIRS_9X8_BROKEN);
    case 4:
    case 5:
      // Kinds 4 and 5 name entries 5 and 6 of row 15's catalogue, as kind 1 names entry 1.
      return Lengthed((b1 & 0x0F) + 1, EntryName(15, ((b1 >> 4) & 7) + 1));
    default:
      return Tr(texts::DESCRIBE_NOTHING);
  }
}

}  // namespace

std::string DescribeMapCommand(const uint8_t* record) {
  uint8_t b1 = record[1];
  switch (TerrainRow(record)) {
    case 12:
      return Lengthed((b1 & 0x0F) + 1, EntryName(12, (b1 >> 4) & 7));
    case 13:
      // With bit 6 clear this is a page-skip to the page in the low six bits; with bit 6 set and
      // bits 4-5 clear, the low nibble picks entry 1-16.
      if (!(b1 & 0x40)) return Format(Tr(texts::DESCRIBE_TERRAIN_PAGE_SKIP), EntryName(13, 0), b1 & 0x3F);
      if ((b1 & 0x70) == 0x40) return EntryName(13, (b1 & 0x0F) + 1);
      return Tr(texts::DESCRIBE_UNKNOWN_OBJECT);
    case 14:
      if (!(b1 & 0x40)) {
        // Bits 4-5 pick one of four scenery labels, and the low nibble picks a base-block label.
        return Format(Tr(texts::DESCRIBE_SCENERY_CHANGE), Tr(texts::SCENERY_LABELS[(b1 >> 4) & 3]),
                      Tr(texts::BASE_BLOCK_LABELS[b1 & 0x0F]));
      }
      return Format(Tr(texts::DESCRIBE_BACKGROUND_CHANGE), Tr(texts::BACKGROUND_LABELS[b1 & 7]));
    case 15:
      return DescribeLargeObject(b1);
    default:
      return DescribeRowObject(b1);
  }
}

std::string DescribeBadguysCommand(const uint8_t* record) {
  uint8_t b1 = record[1];
  switch (EnemyRow(record)) {
    case ENEMY_ROW_ROOM_TRANSFER: {
      RoomId destination = b1 & 0x7F;
      // The destination room is the low seven bits of byte 1; from the third byte, the top three
      // bits plus one and the low five bits give the two other values.
      return Format(Tr(texts::DESCRIBE_ROOM_TRANSFER), destination, Tr(texts::AREA_TYPE_NAMES[AreaTypeOf(destination)]),
                    (record[2] >> 5) + 1, record[2] & 0x1F);
    }
    case ENEMY_ROW_PAGE_SKIP:
      return Format(Tr(texts::DESCRIBE_ENEMY_PAGE_SKIP), b1 & 0x3F);
    default:
      // Bit 6 appends a suffix; without it an empty string is passed.
      return Format(Tr(texts::DESCRIBE_ENEMY), Tr(EnemyTypeOf(b1).name), (b1 & 0x40) ? Tr(texts::DESCRIBE_FROM_53) : "");
  }
}

}  // namespace bw

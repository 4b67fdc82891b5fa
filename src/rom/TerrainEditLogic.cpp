/*
 * Translates between a two-byte terrain record and the edit dialog's fields. Byte 0 holds the
 * column in its high nibble and the row in its low nibble. The row chooses the type catalogue that
 * byte 1 is matched against. SetUpTerrainFields decodes a working record into the dialog's fields,
 * and ComposeTerrainRecord rebuilds a record from the dialog's texts. EditTerrainColumn,
 * EditTerrainRow and ChooseTerrainType patch the working record in place while the dialog is open.
 * ConfirmTerrainEdit writes either the composed record or a binary text.
 */
#include "rom/TerrainEditLogic.h"

#include <cstdlib>

#include "rom/DialogWrite.h"
#include "rom/FieldNumber.h"

namespace bw {

namespace {

constexpr uint32_t ROW_CHANGES = 14;  // scenery, base blocks and background changes
constexpr uint8_t BACKGROUND_BIT = 0x40;

// An empty optional fails, so unparsable text is out of range.
bool InRange(const std::optional<int64_t>& value, int64_t lowest, int64_t highest) {
  return value && *value >= lowest && *value <= highest;
}

}  // namespace

TerrainEditSetup SetUpTerrainFields(const MapCommand& working) {
  TerrainEditSetup setup;
  setup.column = TerrainColumn(working.data());
  setup.row = TerrainRow(working.data());
  setup.checkNewPage = HasNewPageFlag(working.data());
  setup.types = TerrainCatalogueFor(setup.row);
  const uint8_t byte1 = working[1];
  if (setup.row == ROW_CHANGES) {
    // In row 14, bit 6 selects the background form, which uses the low 3 bits. Otherwise bits 5-4
    // give the scenery and bits 3-0 the blocks, so byte 1 0x25 gives scenery 2 and blocks 5.
    if (byte1 & BACKGROUND_BIT) {
      setup.row14 = Row14Lists::Background;
      setup.background = byte1 & 7;
    } else {
      setup.row14 = Row14Lists::SceneryAndBlocks;
      setup.scenery = (byte1 >> 4) & 3;
      setup.blocks = byte1 & 0x0F;
    }
  }
  setup.type = MatchTerrainType(setup.types, byte1);
  // When no type matches, the dialog falls back to binary input without an explanation or length.
  if (setup.type < 0) {
    setup.binaryInput = true;
    return setup;
  }
  const TerrainTypeEntry& entry = setup.types[size_t(setup.type)];
  setup.explanation = entry.explanation;
  if (entry.hasLength) {
    // For example, a mask of 0x0F with offset -1 gives a range of 1 to 16, and byte 1 0x13 then
    // shows length 4.
    const int32_t offset = std::abs(entry.lengthOffset);
    setup.hasLength = true;
    setup.lengthLowest = offset;
    setup.lengthHighest = entry.lengthMask + offset;
    setup.length = (byte1 & entry.lengthMask) + offset;
  }
  return setup;
}

void EditTerrainColumn(MapCommand& working, std::string_view text) {
  if (std::optional<int64_t> column = ParseFieldNumber(text)) {
    // Unparsable text leaves the record unchanged. Only the low 4 bits are used, so 18 becomes
    // column 2.
    working[0] = uint8_t((working[0] & 0x0F) | (uint8_t(*column) & 0x0F) << 4);
  }
}

bool EditTerrainRow(MapCommand& working, std::string_view text) {
  std::optional<int64_t> row = ParseFieldNumber(text);
  if (!row) return false;
  // Returns false on unparsable text so the caller can tell that nothing changed. The value is
  // truncated to 4 bits like the column.
  working[0] = uint8_t((working[0] & 0xF0) | (uint8_t(*row) & 0x0F));
  return true;
}

void ChooseTerrainType(MapCommand& working, int32_t entry) {
  const uint32_t row = TerrainRow(working.data());
  std::span<const TerrainTypeEntry> types = TerrainCatalogueFor(row);
  if (entry < 0 || size_t(entry) >= types.size()) return;
  // Row 14 only sets or clears bit 6 by the entry's parity. Other rows keep the length bits and
  // replace the rest with the chosen base value.
  if (row == ROW_CHANGES) {
    working[1] = uint8_t((working[1] & ~BACKGROUND_BIT) | ((entry & 1) ? BACKGROUND_BIT : 0));
  } else {
    const TerrainTypeEntry& chosen = types[size_t(entry)];
    working[1] = uint8_t((working[1] & chosen.lengthMask) | chosen.baseValue);
  }
}

std::optional<MapCommand> ComposeTerrainRecord(const TerrainEditInput& input) {
  uint8_t byte1 = input.newPage ? 0x80 : 0x00;
  std::optional<int64_t> column = ParseFieldNumber(input.column);
  std::optional<int64_t> row = ParseFieldNumber(input.row);
  if (!InRange(column, 0, 15) || !InRange(row, 0, 15)) return std::nullopt;
  // For example, column 3 and row 14 give byte 0 0x3E.
  const uint8_t byte0 = uint8_t(*column * 16 + *row);

  std::span<const TerrainTypeEntry> types = TerrainCatalogueFor(uint32_t(*row));
  if (input.type < 0 || size_t(input.type) >= types.size()) return std::nullopt;
  const TerrainTypeEntry& entry = types[size_t(input.type)];
  if (*row == ROW_CHANGES) {
    if ((input.type & 1) == 0) {
      if (input.blocks < 0 || input.scenery < 0) return std::nullopt;
      // The new-page bit stays in bit 7, blocks take bits 3-0 and scenery takes bits 5-4.
      byte1 = uint8_t(byte1 + (input.blocks & 0x0F) + (input.scenery & 3) * 16);
    } else {
      if (input.background < 0) return std::nullopt;
      byte1 = uint8_t(byte1 + (input.background & 7));
    }
  }
  byte1 |= entry.baseValue;
  if (entry.hasLength) {
    std::optional<int64_t> length = ParseFieldNumber(input.length);
    if (!length) return std::nullopt;
    // The shown length is turned back into the stored value. With offset -1, length 4 is stored as
    // 3 and length 0 becomes -1, which is refused.
    const int64_t raw = *length + entry.lengthOffset;
    if (raw < 0 || raw > entry.lengthMask) return std::nullopt;
    byte1 = uint8_t(byte1 + raw);
  }
  return MapCommand{byte0, byte1};
}

bool ConfirmTerrainEdit(Workspace& ws, bool binary, std::string_view binaryText, const TerrainEditInput& input) {
  // The binary path skips field parsing entirely and passes the raw text to the dialog writer.
  if (binary)
    return WriteBinaryFromEditDialog(ws, TERRAIN_LIST, binaryText, TERRAIN_BINARY_CHARS, TERRAIN_BINARY_NUMBERS);
  std::optional<MapCommand> record = ComposeTerrainRecord(input);
  if (!record) return false;
  WriteFromEditDialog(ws, TERRAIN_LIST, DialogWriteKind::Record, record->data(), 2);
  return true;
}

}  // namespace bw

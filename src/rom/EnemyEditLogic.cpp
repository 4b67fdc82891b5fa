/*
 * Converts in both directions between an enemy record's bytes and the enemy dialog's fields.
 * SetUpEnemyFields splits a record into the fields of its group and turns an enemy's cell into
 * display coordinates. ComposeEnemyRecord reverses this by subtracting the type's offsets.
 * FindEnemyInputProblem checks the same fields against the same ranges, so it names a field
 * exactly when composing fails. ConfirmEnemyEdit chooses binary or composed input and hands the
 * bytes to WriteFromEditDialog.
 */
#include "rom/EnemyEditLogic.h"

#include "rom/DialogWrite.h"
#include "rom/EnemyCatalogue.h"
#include "rom/EnemyDisplay.h"
#include "rom/FieldNumber.h"
#include "rom/HexScan.h"
#include "rom/RoomDestination.h"

namespace bw {

namespace {

constexpr uint8_t NEW_PAGE_BIT = 0x80;
constexpr uint8_t FROM_53_BIT = 0x40;

// Empty both for text that does not parse and for a value outside lowest..highest, both ends
// inclusive.
std::optional<int64_t> NumberIn(std::string_view text, int64_t lowest, int64_t highest) {
  std::optional<int64_t> value = ParseFieldNumber(text);
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

// Byte 0 puts the column in the high nibble with row 14 below it. Byte 1 keeps the room's low
// seven bits under the new-page bit. Byte 2 packs world - 1 into bits 7-5 and the page into bits
// 4-0. Example: column 3, room text "25", world 2, page 4 give 3E 25 24.
std::optional<BadguysCommand> ComposeRoomTransfer(const EnemyEditInput& input) {
  std::optional<int64_t> column = NumberIn(input.transferColumn, 0, 15);
  // Only the first two characters are scanned, so a longer entry is cut rather than refused.
  std::string_view roomText = std::string_view(input.room).substr(0, TRANSFER_ROOM_CHARS);
  uint8_t room = 0;
  std::optional<int64_t> world = NumberIn(input.world, TRANSFER_WORLD_LOWEST, TRANSFER_WORLD_HIGHEST);
  std::optional<int64_t> page = NumberIn(input.page, 0, TRANSFER_PAGE_HIGHEST);
  if (!column || !ScanHexByte(roomText, room) || !world || !page) return std::nullopt;
  return BadguysCommand{uint8_t(*column * 16 + ENEMY_ROW_ROOM_TRANSFER),
                        uint8_t((input.transferNewPage ? NEW_PAGE_BIT : 0) | (room & 0x7F)),
                        uint8_t((*world - 1) * 32 | *page)};
}

// The page goes in byte 1's low six bits under the new-page bit. The third byte stays zero because
// a page-skip record is 2 bytes long.
std::optional<BadguysCommand> ComposePageSkip(const EnemyEditInput& input) {
  std::optional<int64_t> column = NumberIn(input.column, 0, 15);
  std::optional<int64_t> page = NumberIn(input.skipPage, 0, PAGE_SKIP_PAGE_HIGHEST);
  if (!column || !page) return std::nullopt;
  return BadguysCommand{uint8_t(*column * 16 + ENEMY_ROW_PAGE_SKIP),
                        uint8_t(*page | (input.newPage ? NEW_PAGE_BIT : 0)), 0};
}

// The typed values are display coordinates, so the type's offsets are subtracted before the range
// check. Example: type 55 typed at column 5, row 10 stores column 8 (5 - -3) and row 10; type 0
// typed at row 4 stores row 5. fixedRow is not consulted here.
std::optional<BadguysCommand> ComposeEnemy(const EnemyEditInput& input) {
  if (input.type < 0 || input.type >= int32_t(ENEMY_TYPE_COUNT)) return std::nullopt;
  const EnemyTypeEntry& type = ENEMY_TYPES[input.type];
  std::optional<int64_t> shownColumn = ParseFieldNumber(input.column);
  std::optional<int64_t> shownRow = ParseFieldNumber(input.row);
  if (!shownColumn || !shownRow) return std::nullopt;
  const int64_t column = *shownColumn - type.columnOffset;
  const int64_t row = *shownRow - type.rowOffset;
  if (column < 0 || column > 15 || row < 0 || row > 13) return std::nullopt;
  // The type is below 64, so it fits bits 5-0 without touching the two flag bits.
  uint8_t byte1 = uint8_t(input.type);
  if (input.newPage) byte1 |= NEW_PAGE_BIT;
  if (input.from53) byte1 |= FROM_53_BIT;
  return BadguysCommand{uint8_t(column * 16 + row), byte1, 0};
}

}  // namespace

// Checks run in the dialog's order and return at the first failure. For an enemy the reported
// range is the shown one, shifted by the type's offsets; for example, type 55 reports columns -3
// to 12.
EnemyInputProblem FindEnemyInputProblem(const EnemyEditInput& input) {
  auto outside = [](std::string_view text, int64_t lowest, int64_t highest) {
    return !NumberIn(text, lowest, highest).has_value();
  };
  if (input.group == EnemyEditGroup::RoomTransfer) {
    uint8_t room = 0;
    std::string_view roomText = std::string_view(input.room).substr(0, TRANSFER_ROOM_CHARS);
    if (outside(input.transferColumn, 0, 15)) return {EnemyField::TransferColumn, 0, 15};
    if (!ScanHexByte(roomText, room)) return {EnemyField::Room, 0, 0x7F};
    if (outside(input.world, TRANSFER_WORLD_LOWEST, TRANSFER_WORLD_HIGHEST)) {
      return {EnemyField::World, TRANSFER_WORLD_LOWEST, TRANSFER_WORLD_HIGHEST};
    }
    if (outside(input.page, 0, TRANSFER_PAGE_HIGHEST)) return {EnemyField::Page, 0, TRANSFER_PAGE_HIGHEST};
    return {};
  }
  if (input.pageSkip) {
    if (outside(input.column, 0, 15)) return {EnemyField::Column, 0, 15};
    if (outside(input.skipPage, 0, PAGE_SKIP_PAGE_HIGHEST)) return {EnemyField::SkipPage, 0, PAGE_SKIP_PAGE_HIGHEST};
    return {};
  }
  if (input.type < 0 || input.type >= int32_t(ENEMY_TYPE_COUNT)) return {EnemyField::Type, 0, ENEMY_TYPE_COUNT - 1};
  const EnemyTypeEntry& type = ENEMY_TYPES[input.type];
  if (outside(input.column, type.columnOffset, type.columnOffset + 15)) {
    return {EnemyField::Column, type.columnOffset, type.columnOffset + 15};
  }
  if (outside(input.row, type.rowOffset, type.rowOffset + 13)) return {EnemyField::Row, type.rowOffset, type.rowOffset + 13};
  return {};
}

// The type is taken modulo 64, so any value picks an entry. Example: type 27 (rowOffset -2) gives
// columns 0-15 and rows from 11 at the bottom up to -1.
EnemySpinRanges EnemySpinsForType(uint32_t type) {
  const EnemyTypeEntry& entry = ENEMY_TYPES[type % ENEMY_TYPE_COUNT];
  return {entry.columnOffset, entry.columnOffset + 15, entry.rowOffset + 13, -1};
}

EnemyEditSetup SetUpEnemyFields(const BadguysCommand& record) {
  EnemyEditSetup setup;
  const uint8_t* bytes = record.data();
  // The row nibble picks the group: 14 gives the transfer group, 15 the page-skip box, and any
  // other row an enemy.
  switch (EnemyRow(bytes)) {
    case ENEMY_ROW_ROOM_TRANSFER:
      setup.group = EnemyEditGroup::RoomTransfer;
      setup.column = int32_t(EnemyColumn(bytes));
      setup.room = RoomIdText(bytes[1]);
      // The inverse of the byte 2 packing in ComposeRoomTransfer: bits 7-5 give world - 1 and bits
      // 4-0 give the page.
      setup.world = (bytes[2] >> 5) + 1u;
      setup.page = bytes[2] & 0x1F;
      setup.transferNewPage = HasNewPageFlag(bytes);
      break;
    case ENEMY_ROW_PAGE_SKIP:
      setup.pageSkip = true;
      setup.column = int32_t(EnemyColumn(bytes));
      setup.skipPage = bytes[1] & 0x3F;
      setup.newPage = HasNewPageFlag(bytes);
      setup.type = 0;
      break;
    default:
      // Enemies are shown at display coordinates, and ComposeEnemy subtracts the offsets again.
      // For a fixed-row type the shown row is fixedRow, not the stored row.
      setup.column = EnemyDisplayColumn(bytes);
      setup.row = EnemyDisplayRow(bytes);
      setup.type = bytes[1] & 0x3F;
      setup.from53 = (bytes[1] & FROM_53_BIT) != 0;
      setup.newPage = HasNewPageFlag(bytes);
      break;
  }
  return setup;
}

std::optional<BadguysCommand> ComposeEnemyRecord(const EnemyEditInput& input) {
  if (input.group == EnemyEditGroup::RoomTransfer) return ComposeRoomTransfer(input);
  return input.pageSkip ? ComposePageSkip(input) : ComposeEnemy(input);
}

bool ConfirmEnemyEdit(Workspace& ws, bool binary, std::string_view binaryText, const EnemyEditInput& input) {
  // In binary mode the field input is ignored, and the scan's result alone decides whether the
  // dialog closes.
  if (binary) return WriteBinaryFromEditDialog(ws, ENEMY_LIST, binaryText, ENEMY_BINARY_CHARS, ENEMY_BINARY_NUMBERS);
  std::optional<BadguysCommand> record = ComposeEnemyRecord(input);
  if (!record) return false;
  // The length follows the composed byte 0: 3 for a room transfer, 2 for anything else.
  WriteFromEditDialog(ws, ENEMY_LIST, DialogWriteKind::Record, record->data(), BadguysRecordLength(record->data()));
  return true;
}

}  // namespace bw

/*
 * Builds the object list's rows from the current room's records and checks the list's shown bytes
 * against those records. ObjectListRows and PlanInPlaceFill open the same cursor over the list
 * chosen by the edit mode and step it with NextRecord, so their order and the indices in rewrites
 * agree with the list. MakeObjectListRow formats one record for both.
 */
#include "app/core/ObjectListRows.h"

#include "app/core/Texts.h"
#include "rom/EnemyDisplay.h"
#include "rom/Format.h"
#include "rom/HexScan.h"
#include "rom/ObjectDescriptions.h"
#include "rom/Workspace.h"

namespace bw {

ObjectListRow MakeObjectListRow(const CommandCursor& cursor) {
  BadguysCommand record = cursor.Bytes();
  ObjectListRow row;
  // One number per byte of the record, cursor.length in all, separated by single spaces, so a
  // three-byte room transfer shows three numbers.
  for (uint32_t i = 0; i < cursor.length; ++i) {
    if (i > 0) row.binary += ' ';
    row.binary += Format(Tr(apptexts::OBJECT_LIST_BYTE), record[i]);
  }
  row.page = Format(Tr(apptexts::OBJECT_LIST_PAGE), int(cursor.page));
  if (cursor.kind == ENEMY_LIST) {
    row.position =
        Format(Tr(apptexts::OBJECT_LIST_POSITION), EnemyDisplayColumn(record.data()), EnemyDisplayRow(record.data()));
    row.kind = DescribeBadguysCommand(record.data());
  } else {
    row.position =
        Format(Tr(apptexts::OBJECT_LIST_POSITION), int(TerrainColumn(record.data())), int(TerrainRow(record.data())));
    row.kind = DescribeMapCommand(record.data());
  }
  return row;
}

std::vector<ObjectListRow> ObjectListRows(const Workspace& ws) {
  std::vector<ObjectListRow> rows;
  CommandCursor cursor;
  ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    rows.push_back(MakeObjectListRow(cursor));
  }
  return rows;
}

bool BinaryTextMatches(std::string_view text, const uint8_t* record, uint32_t length, ListKind kind) {
  uint8_t bytes[MAX_RECORD_LENGTH];
  uint32_t count = 0;
  while (count < MAX_RECORD_LENGTH && ScanHexByte(text, bytes[count])) ++count;
  // A terrain row always shows two bytes; an enemy row as many as its record has.
  const uint32_t compared = kind == TERRAIN_LIST ? 2 : length;
  // A terrain text needs at least two numbers, and any beyond the second are ignored; an enemy
  // text needs exactly length. So a terrain text with three numbers matches when its first two
  // equal the record's bytes, while an enemy text with two numbers never matches a three-byte
  // record.
  if (kind == TERRAIN_LIST ? count < compared : count != compared) return false;
  for (uint32_t i = 0; i < compared; ++i) {
    if (bytes[i] != record[i]) return false;
  }
  return true;
}

bool PlanInPlaceFill(const Workspace& ws, const std::vector<std::string>& binaryTexts,
                     std::vector<std::pair<int32_t, ObjectListRow>>& rewrites) {
  rewrites.clear();
  CommandCursor cursor;
  ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  size_t count = 0;
  // count rises with each NextRecord and ends as the number of records. Records past the list's
  // last text are always planned for rewrite, and rewrites keeps its entries even when the result
  // is false.
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor), ++count) {
    if (count < binaryTexts.size()) {
      BadguysCommand record = cursor.Bytes();
      if (BinaryTextMatches(binaryTexts[count], record.data(), cursor.length, kind)) continue;
    }
    rewrites.emplace_back(int32_t(count), MakeObjectListRow(cursor));
  }
  return count == binaryTexts.size();
}

}  // namespace bw

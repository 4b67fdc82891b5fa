// objects: a room's terrain or enemy objects, one per line, as the object list shows them.

#include "Commands.h"
#include "rom/CommandCursor.h"
#include "rom/EnemyDisplay.h"
#include "rom/Format.h"
#include "rom/ObjectDescriptions.h"

namespace bw::cli {

namespace {

// One object: its bytes ("%.2x" each), page, position (the display position for enemies) and
// description.
std::string ObjectLine(const CommandCursor& cursor) {
  BadguysCommand record = cursor.Bytes();
  std::string bytes = Format("%.2x %.2x", record[0], record[1]);
  if (cursor.length == 3) bytes += Format(" %.2x", record[2]);
  std::string position, description;
  if (cursor.kind == TERRAIN_LIST) {
    position = Format("(%d,%d)", int(TerrainColumn(record.data())), int(TerrainRow(record.data())));
    description = DescribeMapCommand(record.data());
  } else {
    position = Format("(%d,%d)", EnemyDisplayColumn(record.data()), EnemyDisplayRow(record.data()));
    description = DescribeBadguysCommand(record.data());
  }
  return Format("%-8s  %3u  %-8s  %s\n", bytes.c_str(), cursor.page, position.c_str(), description.c_str());
}

}  // namespace

int CommandObjects(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  RoomId room;
  if (!ParseRoomId(context, *ws, context.args.positional.at(1), room)) return 1;
  ListKind kind = context.args.HasFlag("--enemies") ? ENEMY_LIST : TERRAIN_LIST;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, *ws, kind, room); ok; ok = NextRecord(cursor)) {
    context.out << ObjectLine(cursor);
  }
  return 0;
}

}  // namespace bw::cli

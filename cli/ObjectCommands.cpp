// objects: a room's terrain or enemy objects, one per line, as the object list shows them.

#include "Commands.h"
#include "app/core/ObjectListRows.h"
#include "rom/CommandCursor.h"
#include "rom/Format.h"

namespace bw::cli {

namespace {

// One object as the object list shows it: bytes, page, position (enemies where the object view
// shows them) and description, in columns.
std::string ObjectLine(const CommandCursor& cursor) {
  ObjectListRow row = MakeObjectListRow(cursor);
  return Format("%-8s  %3s  %-8s  %s\n", row.binary.c_str(), row.page.c_str(), row.position.c_str(), row.kind.c_str());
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

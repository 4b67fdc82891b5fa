/*
 * Chooses the list from the edit mode (the enemy list in enemy mode, the terrain list in any
 * other), reads the selected record with its offset and binary texts, and runs the matching modal
 * dialog on them.
 */
#include "views/ObjectEditDialog.h"

#include "rom/DialogWrite.h"
#include "rom/Workspace.h"
#include "views/EnemyEditDialog.h"
#include "views/TerrainEditDialog.h"

namespace bw {

bool RunObjectEditDialog(Workspace& ws, NesMachine* machine, QWidget* owner) {
  if (!ws.rom.loaded) return false;
  const ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  SelectedRecord record;
  if (!ReadSelectedRecord(ws, kind, record)) return false;
  const std::string offset = RecordOffsetText(record), binary = RecordBinaryText(record);
  if (kind == ENEMY_LIST) {
    EnemyEditDialog dialog(ws, machine, record.bytes, offset, binary, owner);
    return dialog.exec() == QDialog::Accepted;
  }
  // A terrain record is handed over as its first two bytes only.
  TerrainEditDialog dialog(ws, MapCommand{record.bytes[0], record.bytes[1]}, offset, binary, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace bw

/*
 * Fills the frame's command map with four handlers keyed by command id, each opening its sheet or
 * dialog or running the world division update.
 */
#include "app/qt/GameDataCommands.h"

#include "app/core/Commands.h"
#include "app/qt/GameSettingsSheet.h"
#include "app/qt/LoopEditDialog.h"
#include "app/qt/MainFrame.h"
#include "app/qt/StringEditDialog.h"
#include "rom/WorldDivisions.h"

namespace bw {

void AttachGameDataCommands(MainFrame& frame) {
  // Assigning through operator[] replaces any handler already stored under the same id.
  std::map<uint32_t, std::function<bool()>>& commands = frame.State().hooks.commands;
  commands[CMD_GAME_SETTINGS] = [&frame] {
    ShowGameSettingsSheet(frame);
    return true;
  };
  commands[CMD_STRINGS] = [&frame] {
    StringEditDialog dialog(frame);
    dialog.exec();
    return true;
  };
  commands[CMD_LOOPS] = [&frame] {
    LoopEditDialog dialog(frame);
    // Only this handler reports the dialog's outcome: OK gives true and Cancel gives false, while
    // the others always report true.
    return dialog.exec() == QDialog::Accepted;
  };
  commands[CMD_UPDATE_WORLD_DIVISIONS] = [&frame] {
    UpdateWorldDivisions(frame.Ws(), true);
    return true;
  };
}

}  // namespace bw

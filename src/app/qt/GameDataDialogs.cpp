/*
 * Registers a single handler, the game settings sheet, in the frame's command map; it replaces any
 * handler already stored under that id and always reports true.
 */
#include "app/qt/GameDataDialogs.h"

#include "app/core/Commands.h"
#include "app/qt/GameSettingsSheet.h"
#include "app/qt/MainFrame.h"

namespace bw {

void AttachGameDataDialogs(MainFrame& frame) {
  std::map<uint32_t, std::function<bool()>>& commands = frame.State().hooks.commands;
  commands[CMD_GAME_SETTINGS] = [&frame] {
    ShowGameSettingsSheet(frame);
    return true;
  };
}

}  // namespace bw

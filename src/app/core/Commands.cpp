#include "app/core/Commands.h"

#include <algorithm>

namespace bw {

bool IsRomCommand(uint32_t id) {
  return std::ranges::find(ROM_COMMANDS, id) != std::end(ROM_COMMANDS);
}

bool IsMenuItemEnabled(uint32_t id, const MenuInputs& inputs) {
  if (id == CMD_UNDO) return inputs.canUndo;
  if (!IsRomCommand(id)) return true;
  if (!inputs.loaded) return false;
  switch (id) {
    case CMD_SAVE_STATE:
    case CMD_STOP:
      return inputs.running;
    case CMD_LOAD_STATE:
      return inputs.savedState;
    // Decided afresh every time: a room chosen after a transfer room enables it again.
    case CMD_HALFWAY_TEST_PLAY:
      return !inputs.isSubRoom;
    default:
      return true;
  }
}

}  // namespace bw

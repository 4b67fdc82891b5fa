/*
 * Decides which items of the main menu and the two popups are enabled from flags the shell
 * gathers. The main-menu check runs in a fixed order: undo and redo first, then the running-game
 * commands, then the ROM commands against the loaded image.
 */
#include "app/core/Commands.h"

#include <algorithm>

#include "app/core/ObjectViewGeometry.h"

namespace bw {

bool IsRomCommand(uint32_t id) {
  // Linear search of ROM_COMMANDS; an id that is not in the table does not depend on an image.
  return std::ranges::find(ROM_COMMANDS, id) != std::end(ROM_COMMANDS);
}

bool IsRunningGameCommand(uint32_t id) {
  switch (id) {
    case CMD_PAUSE:
    case CMD_FRAME_ADVANCE:
    case CMD_FAST_FORWARD:
    case CMD_REWIND:
    case CMD_RESET:
    case CMD_SCREENSHOT:
      return true;
    default:
      return false;
  }
}

bool IsMenuItemEnabled(uint32_t id, const MenuInputs& inputs) {
  // Undo and redo are settled before the ROM gate, so only the history flags decide them.
  if (id == CMD_UNDO) return inputs.canUndo;
  if (id == CMD_REDO) return inputs.canRedo;
  // The running-game commands are not in ROM_COMMANDS, so the running flag alone decides them.
  if (IsRunningGameCommand(id)) return inputs.running;
  // Anything outside ROM_COMMANDS, such as the toolbar, status bar and window commands, stays
  // enabled.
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
    case CMD_EXPAND_ROM:
      return !inputs.expanded;
    default:
      return true;
  }
}

bool IsListPopupItemEnabled(uint32_t id, bool loaded, bool rowSelected) {
  return loaded && (rowSelected || id == CMD_PASTE);
}

bool IsViewPopupItemEnabled(uint32_t id, const ViewPopupInputs& inputs) {
  if (!inputs.loaded) return false;
  switch (id) {
    case CMD_TEST_PLAY_HERE:
      return inputs.row <= VIEW_LAST_START_ROW;
    case CMD_VIEW_NEXT_PAGE:
    case CMD_VIEW_PREVIOUS_PAGE:
    case CMD_EDIT_OBJECT:
    case CMD_SEND_OBJECT:
      return inputs.roomHasObjects;
    default:
      return true;
  }
}

}  // namespace bw

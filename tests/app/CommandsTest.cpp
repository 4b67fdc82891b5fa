/*
 * Checks the command tables and the menu enabling rule. Every menu item and toolbar button must
 * have a text, no item may sit in two popups, and IsMenuItemEnabled must follow the loaded,
 * running, saved-state, sub-room, undo and expanded inputs.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/core/Commands.h"
#include "app/core/Texts.h"

namespace bw {
namespace {

TEST(Commands, EveryMenuItemAndToolbarButtonHasItsText) {
  std::set<uint32_t> seen;
  for (auto popup : MENU_POPUPS) {
    for (uint32_t id : popup) {
      // Separators carry no text and repeat freely, so they are skipped before the duplicate
      // check.
      if (id == MENU_SEPARATOR) continue;
      EXPECT_STRNE(apptexts::TextOf(apptexts::MENU_TEXTS, id), "") << id;
      EXPECT_TRUE(seen.insert(id).second) << id << " appears twice";
    }
  }
  // Every ROM command must also be reachable from some popup.
  for (uint32_t id : ROM_COMMANDS) EXPECT_TRUE(seen.count(id)) << id;
  for (const ToolbarEntry& entry : TOOLBAR_ENTRIES) {
    if (entry.kind == ToolKind::Separator) continue;
    EXPECT_STRNE(apptexts::TextOf(apptexts::TOOLBAR_TIPS, entry.command), "");
  }
}

TEST(Commands, MenuStateFollowsImageEmulatorAndRoom) {
  MenuInputs none;
  // Default inputs mean no image is loaded: every ROM command is off, while the listed ids stay
  // usable without an image.
  for (uint32_t id : ROM_COMMANDS) EXPECT_FALSE(IsMenuItemEnabled(id, none)) << id;
  for (uint32_t id : {1000u, 1003u, 1030u, 1031u, 1032u, 1033u, 1042u, 1044u, 1060u, 1070u, 1071u, 1072u}) {
    EXPECT_TRUE(IsMenuItemEnabled(id, none)) << id;
  }
  EXPECT_FALSE(IsMenuItemEnabled(CMD_UNDO, none));

  MenuInputs loaded{.loaded = true};
  for (uint32_t id : ROM_COMMANDS) {
    // A loaded image enables all ROM commands except stop, save state and load state, which need
    // more inputs.
    bool expected = id != CMD_STOP && id != CMD_SAVE_STATE && id != CMD_LOAD_STATE;
    EXPECT_EQ(IsMenuItemEnabled(id, loaded), expected) << id;
  }
  MenuInputs running{.loaded = true, .running = true, .savedState = true, .isSubRoom = true, .canUndo = true};
  EXPECT_TRUE(IsMenuItemEnabled(CMD_STOP, running));
  EXPECT_TRUE(IsMenuItemEnabled(CMD_SAVE_STATE, running));
  EXPECT_TRUE(IsMenuItemEnabled(CMD_LOAD_STATE, running));
  // Halfway test play stays off in a sub-room even with every other input set.
  EXPECT_FALSE(IsMenuItemEnabled(CMD_HALFWAY_TEST_PLAY, running));
  EXPECT_TRUE(IsMenuItemEnabled(CMD_UNDO, running));
  // Leaving a transfer room for an area's own room enables the halfway test play again.
  running.isSubRoom = false;
  EXPECT_TRUE(IsMenuItemEnabled(CMD_HALFWAY_TEST_PLAY, running));
  // An image is expanded once.
  EXPECT_TRUE(IsMenuItemEnabled(CMD_EXPAND_ROM, loaded));
  EXPECT_FALSE(IsMenuItemEnabled(CMD_EXPAND_ROM, MenuInputs{.loaded = true, .expanded = true}));
}

}  // namespace
}  // namespace bw

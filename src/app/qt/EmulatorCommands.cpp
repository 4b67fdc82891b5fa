/*
 * Registers the emulator-backed commands (three kinds of test play, save and load state, and demo
 * recording) in the shell's command hook table. Each handler is wrapped so that it returns false
 * when no machine is attached. The shared started helper sets the frame's machine running only
 * when a start succeeds. The saved-state query hook is installed only if none is set yet.
 */
#include "app/qt/EmulatorCommands.h"

#include "app/core/Commands.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PlayCommands.h"
#include "rom/ObjectLookup.h"

namespace bw {

namespace {

// The page of the selected object in the current edit mode (0 when there is none).
uint32_t SelectedObjectPage(const Workspace& ws) {
  uint32_t page = 0;
  if (ws.editor.editMode == EDIT_ENEMIES)
    FindEnemyByIndex(ws, CURRENT_ROOM, ws.editor.selected, nullptr, &page);
  else
    FindTerrainByIndex(ws, CURRENT_ROOM, ws.editor.selected, nullptr, &page);
  return page;
}

}  // namespace

void AttachEmulatorCommands(MainFrame& frame) {
  ShellState& state = frame.State();
  auto attach = [&state](uint32_t id, std::function<bool(NesMachine&)> run) {
    // try_emplace leaves any handler already registered under the same id in place.
    state.hooks.commands.try_emplace(id, [&state, run] { return state.nes && run(*state.nes); });
  };
  // Runs the machine only when the start call succeeded, and passes that result on as the
  // command's own.
  auto started = [&frame](bool ready) {
    if (ready) frame.RunMachine();
    return ready;
  };
  attach(CMD_TEST_PLAY, [&state, started](NesMachine& nes) {
    const Workspace& ws = *state.ws;
    return started(StartTestPlay(nes, ws, state.testPlay, uint8_t(ws.editor.entryPage), std::nullopt));
  });
  attach(CMD_PAGE_TEST_PLAY, [&state, started](NesMachine& nes) {
    const Workspace& ws = *state.ws;
    return started(StartPageTestPlay(nes, ws, state.testPlay, SelectedObjectPage(ws), false, std::nullopt));
  });
  attach(CMD_HALFWAY_TEST_PLAY, [&state, started](NesMachine& nes) {
    // Halfway play passes page 0 with the flag set. Page test play passes the selected object's
    // page with the flag clear.
    return started(StartPageTestPlay(nes, *state.ws, state.testPlay, 0, true, std::nullopt));
  });
  attach(CMD_SAVE_STATE, [&frame, &state](NesMachine& nes) {
    StateSlots& saved = state.stateSlots;
    // Saves into the current slot only. After a successful save, emulation is started again and
    // the slot file is written.
    if (!SaveState(saved.slot[saved.current], nes, IsEmulationRunning(state.driver))) return false;
    saved.savedAt[saved.current] = std::chrono::system_clock::now();
    StartEmulation(state.driver);  // on from exactly where it was
    WriteSlotFile(frame);
    return true;
  });
  attach(CMD_LOAD_STATE, [&frame, &state, started](NesMachine& nes) {
    StateSlots& saved = state.stateSlots;
    // An empty slot is first filled from the slot file; the command fails if that also yields
    // nothing.
    if (!HasSavedState(saved.slot[saved.current]) && !ReadSlotFile(frame)) return false;
    const MachineImage cartridge = CartridgeImage(state.ws->rom);
    return started(LoadState(saved.slot[saved.current], nes, &cartridge));
  });
  attach(CMD_DEMO_RECORDER,
         [&state, started](NesMachine& nes) { return started(StartDemoRecording(nes, state.demo, *state.ws)); });
  if (!state.hooks.hasSavedState) state.hooks.hasSavedState = [&frame] { return SlotHasState(frame); };
}

}  // namespace bw

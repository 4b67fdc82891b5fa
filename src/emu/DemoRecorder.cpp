#include "emu/DemoRecorder.h"

#include <algorithm>

#include "emu/TestPlay.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint8_t NO_BUTTON = 0x10;  // a poll without a button is stored as Start
constexpr uint8_t END_DURATION = 0xFF;
constexpr uint8_t LONGEST_ENTRY = 0xFF;

}  // namespace

void ResetDemoRecorder(DemoRecorder& recorder) {
  recorder.tables = {};
  recorder.pollButtons = 0;
  recorder.lastEntry = -1;
}

bool RecordDemoInput(DemoRecorder& recorder, uint32_t bit, uint8_t value) {
  if (bit >= 8) return false;
  if (value & 1) recorder.pollButtons |= uint8_t(0x80 >> bit);
  if (bit != 7) return false;
  DemoTables& tables = recorder.tables;
  int32_t& last = recorder.lastEntry;
  if (last >= int32_t(DEMO_ENTRY_COUNT) - 1) {
    // Full: the 21st entry becomes the end mark.
    tables.actions[last] = 0;
    tables.durations[last] = END_DURATION;
    return true;
  }
  if (recorder.pollButtons == 0) recorder.pollButtons = NO_BUTTON;
  if (last >= 0 && tables.actions[last] == recorder.pollButtons && tables.durations[last] < LONGEST_ENTRY) {
    ++tables.durations[last];
  } else {
    ++last;
    tables.actions[last] = recorder.pollButtons;
    tables.durations[last] = 1;
  }
  recorder.pollButtons = 0;
  return false;
}

uint32_t DemoEntriesLeft(const DemoRecorder& recorder) {
  const int32_t recorded = std::max(recorder.lastEntry, 0);  // the current entry is still growing
  return uint32_t(std::max(int32_t(DEMO_ENTRY_COUNT) - 1 - recorded, 0));
}

bool StartDemoRecording(NesMachine& machine, DemoRecorder& recorder, Workspace& ws) {
  if (!ws.rom.loaded) return false;
  if (machine.host.stopEmulation) machine.host.stopEmulation(machine.host.user);
  NesReset(machine);
  if (!NesLoadImage(machine, CartridgeImage(ws.rom))) return false;
  // The game's first area as test play starts a room, so that the game plays it: world, area
  // and room number 0, page 0, a small player, nothing patched.
  TestPlayParams params;
  params.roomId = AreaRoom(ws, 0);
  params.playerSmall = 1;
  LoadTestPlaySnapshot(machine, params);
  machine.demoRecording = true;
  ResetDemoRecorder(recorder);
  return true;
}

void WriteDemoTables(Workspace& ws, const DemoTables& tables) {
  ws.rom.modified = true;
  TakeUndoSnapshot(ws, texts::UNDO_DEMO_RECORDER);
  std::copy(tables.actions.begin(), tables.actions.end(), &ws.rom.At(DEMO_ACTIONS_ADDRESS));
  std::copy(tables.durations.begin(), tables.durations.end(), &ws.rom.At(DEMO_DURATIONS_ADDRESS));
}

}  // namespace bw

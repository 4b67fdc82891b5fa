#pragma once
// The demo recorder: the user plays the game's first area and the buttons of every controller
// poll become the game's own attract-mode demo input, 21 entries of a button byte and the
// number of polls it lasted (the last entry is the end mark).
//
// Polls are recorded on the emulation thread. A finished demo is handed back as tables; writing
// it into the ROM image (with its undo snapshot) is the user-interface thread's part, so that the
// image is never changed while the user edits it.

#include <array>
#include <cstdint>

#include "emu/NesMachine.h"

namespace bw {

struct Workspace;

constexpr uint32_t DEMO_ENTRY_COUNT = 21;
constexpr uint16_t DEMO_ACTIONS_ADDRESS = 0x8340;    // PRG: 21 button bytes
constexpr uint16_t DEMO_DURATIONS_ADDRESS = 0x8355;  // PRG: 21 durations

struct DemoTables {
  std::array<uint8_t, DEMO_ENTRY_COUNT> actions{};    // button byte: A $80, B $40, Select $20, Start $10,
  std::array<uint8_t, DEMO_ENTRY_COUNT> durations{};  // Up $08, Down $04, Left $02, Right $01
};

struct DemoRecorder {
  uint8_t pollButtons = 0;  // gathered during the current poll
  int32_t lastEntry = -1;   // -1 before the first poll
  DemoTables tables;
};

/// No entries, no buttons gathered.
void ResetDemoRecorder(DemoRecorder& recorder);

/// One read of $4016 during recording: the bit number since the strobe and the byte returned.
/// The eighth read completes a poll. True when this poll found the recorder full: the tables
/// then hold the finished demo with its end mark, and recording is over.
bool RecordDemoInput(DemoRecorder& recorder, uint32_t bit, uint8_t value);

/// The entries still to be recorded before the demo is written: 20 at the start, 0 once the
/// twentieth is complete.
uint32_t DemoEntriesLeft(const DemoRecorder& recorder);

/// Readies a recording from the start of the first area (area-list entry 0): stops live
/// emulation (through the host), resets and loads the machine, loads the test-play snapshot for
/// that room from page 0 with a small player (world, area and room number 0), and turns
/// recording on. The caller starts the emulation. False, with nothing done, without a ROM image.
bool StartDemoRecording(NesMachine& machine, DemoRecorder& recorder, Workspace& ws);

/// Writes a finished demo into the ROM image: marks it modified, takes the undo snapshot
/// "ﾃﾞﾓ ﾚｺｰﾀﾞｰ", then the 21 button bytes at $8340 and the 21 durations at $8355.
void WriteDemoTables(Workspace& ws, const DemoTables& tables);

}  // namespace bw

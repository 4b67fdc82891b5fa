#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "NesTestSupport.h"
#include "emu/DemoRecorder.h"
#include "emu/TestPlay.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;

// One complete poll with `buttons` (A $80 ... Right $01) as the machine reports its eight reads.
bool Poll(DemoRecorder& recorder, uint8_t buttons) {
  bool full = false;
  for (uint32_t bit = 0; bit < 8; ++bit)
    full = RecordDemoInput(recorder, bit, uint8_t(0x40 | ((buttons >> (7 - bit)) & 1)));
  return full;
}

TEST(DemoRecorder, PollsBecomeEntriesOfAtMost255) {
  DemoRecorder recorder;
  ResetDemoRecorder(recorder);
  EXPECT_EQ(DemoEntriesLeft(recorder), 20u);
  EXPECT_FALSE(Poll(recorder, 0x00));  // the first poll opens entry 0 even without a button
  EXPECT_EQ(recorder.lastEntry, 0);
  EXPECT_EQ(DemoEntriesLeft(recorder), 20u);  // entry 0 is still growing
  EXPECT_EQ(recorder.tables.actions[0], 0x10);
  EXPECT_EQ(recorder.tables.durations[0], 1);

  ResetDemoRecorder(recorder);
  for (int i = 0; i < 300; ++i) Poll(recorder, 0x01);
  EXPECT_EQ(recorder.lastEntry, 1);
  EXPECT_EQ(recorder.tables.actions[0], 0x01);
  EXPECT_EQ(recorder.tables.durations[0], 255);
  EXPECT_EQ(recorder.tables.actions[1], 0x01);
  EXPECT_EQ(recorder.tables.durations[1], 45);

  // Reads past the eighth are not part of the poll.
  RecordDemoInput(recorder, 8, 0x41);
  Poll(recorder, 0x81);
  EXPECT_EQ(recorder.tables.actions[2], 0x81);
}

TEST(DemoRecorder, AFullRecorderEndsWithTheEndMarkAndWritesUndoably) {
  DemoRecorder recorder;
  ResetDemoRecorder(recorder);
  for (uint8_t entry = 0; entry < DEMO_ENTRY_COUNT - 1; ++entry) {
    EXPECT_FALSE(Poll(recorder, entry % 2 ? 0x80 : 0x01));
    EXPECT_FALSE(Poll(recorder, entry % 2 ? 0x80 : 0x01));
  }
  EXPECT_EQ(DemoEntriesLeft(recorder), 1u);
  EXPECT_FALSE(Poll(recorder, 0x02));  // the 21st entry opens, and the next poll ends the recording
  EXPECT_EQ(recorder.lastEntry, 20);
  EXPECT_EQ(DemoEntriesLeft(recorder), 0u);
  EXPECT_TRUE(Poll(recorder, 0x02));
  EXPECT_EQ(recorder.tables.actions[20], 0);
  EXPECT_EQ(recorder.tables.durations[20], 0xFF);
  EXPECT_EQ(recorder.tables.durations[19], 2);

  auto ws = std::make_unique<Workspace>();
  test::RomFixture().Poke(DEMO_ACTIONS_ADDRESS, Bytes(42, 0x33)).BuildInto(*ws);
  WriteDemoTables(*ws, recorder.tables);
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(ws->rom.At(0x8340), 0x01);
  EXPECT_EQ(ws->rom.At(0x8341), 0x80);
  EXPECT_EQ(ws->rom.At(0x8354), 0x00);
  EXPECT_EQ(ws->rom.At(0x8355), 2);
  EXPECT_EQ(ws->rom.At(0x8369), 0xFF);
  EXPECT_EQ(ws->rom.At(0x836A), 0x00);
  EXPECT_EQ(UndoLabel(*ws), "ﾃﾞﾓ ﾚｺｰﾀﾞｰ");
  ASSERT_TRUE(Undo(*ws));
  for (uint16_t address = 0x8340; address < 0x836A; ++address) EXPECT_EQ(ws->rom.At(address), 0x33) << address;
}

// The recording on the play fixture: the first area's room from the test-play snapshot, polls
// from the game's own reads of $4016.
TEST(DemoRecorder, RecordsTheGamesPollsUntilTheNextReset) {
  auto ws = std::make_unique<Workspace>();
  test::PlayFixtureRom(0x25).BuildInto(*ws);
  auto machine = test::MakeMachine();
  struct Host {
    DemoRecorder recorder;
    uint32_t stops = 0;
  } host;
  machine->host.user = &host;
  machine->host.stopEmulation = [](void* user) { ++static_cast<Host*>(user)->stops; };
  machine->host.buttonPressed = [](void*, uint32_t button) { return button == 0; };  // A held
  machine->host.padRead = [](void* user, uint32_t index, uint8_t value) {
    RecordDemoInput(static_cast<Host*>(user)->recorder, index, value);
  };
  host.recorder.lastEntry = 5;
  ASSERT_TRUE(StartDemoRecording(*machine, host.recorder, *ws));
  EXPECT_EQ(host.stops, 1u);
  EXPECT_TRUE(machine->demoRecording);
  EXPECT_EQ(host.recorder.lastEntry, -1);
  EXPECT_EQ(machine->memory[0x0750], 0x25);  // the room of area-list entry 0
  EXPECT_EQ(machine->memory[0x0751], 0);     // from its page 0
  EXPECT_EQ(machine->memory[0x075F], 0);     // world, area and room number 0
  EXPECT_EQ(machine->memory[0x075C], 0);
  EXPECT_EQ(machine->memory[0x0760], 0);
  EXPECT_EQ(machine->memory[0x0754], 1);  // a small player
  EXPECT_EQ(machine->memory[0x06CC], 1);  // the fixture's hard boundary is 1-1

  // The snapshot starts before the vertical blank: every frame polls, the first one too.
  for (int frame = 0; frame < 4; ++frame) test::RunFrame(*machine);
  EXPECT_EQ(host.recorder.lastEntry, 0);
  EXPECT_EQ(host.recorder.tables.actions[0], 0x80);
  EXPECT_EQ(host.recorder.tables.durations[0], 4);

  NesReset(*machine);
  EXPECT_FALSE(machine->demoRecording);
  ws->rom.loaded = false;
  EXPECT_FALSE(StartDemoRecording(*machine, host.recorder, *ws));
}

// End to end on the demo fixture: a recording of the first area is written into the image, and a
// normal start left on the title screen replays exactly the recorded buttons in the game's demo.
TEST(DemoRecorder, ARecordedDemoIsWhatTheTitleScreenReplays) {
  auto ws = std::make_unique<Workspace>();
  test::PlayFixtureRom(0x25, "demofixture").Poke(DEMO_ACTIONS_ADDRESS, Bytes(42, 0x33)).BuildInto(*ws);
  auto machine = test::MakeMachine();
  struct Host {
    Workspace* ws = nullptr;
    NesMachine* machine = nullptr;
    DemoRecorder recorder;
    uint8_t buttons = 0;  // what the player holds this frame
    bool written = false;
  } host;
  host.ws = ws.get();
  host.machine = machine.get();
  machine->host.user = &host;
  machine->host.buttonPressed = [](void* user, uint32_t button) {
    return (static_cast<Host*>(user)->buttons & (0x80 >> button)) != 0;
  };
  machine->host.padRead = [](void* user, uint32_t index, uint8_t value) {
    Host& h = *static_cast<Host*>(user);
    if (!RecordDemoInput(h.recorder, index, value)) return;
    // As the shell does: recording ends, the tables go into the image.
    h.machine->demoRecording = false;
    WriteDemoTables(*h.ws, h.recorder.tables);
    h.written = true;
  };

  // The player changes buttons every few frames, sometimes holding nothing.
  const uint8_t held[] = {0x01, 0x81, 0x00, 0x41, 0x02, 0xC1, 0x08, 0x00, 0x04, 0x80, 0x20};
  ASSERT_TRUE(StartDemoRecording(*machine, host.recorder, *ws));
  uint32_t frames = 0;
  for (; frames < 400 && !host.written; ++frames) {
    host.buttons = held[(frames / 3) % std::size(held)];
    test::RunFrame(*machine);
  }
  ASSERT_TRUE(host.written);
  EXPECT_FALSE(machine->demoRecording);

  // The demo bytes: the buttons of the first polls, three polls an entry, none stored as Start,
  // then the end mark.
  const uint8_t played = machine->memory[0x21];
  ASSERT_GE(played, 61);
  for (uint32_t entry = 0; entry < DEMO_ENTRY_COUNT - 1; ++entry) {
    uint8_t buttons = machine->memory[0x0400 + entry * 3];
    EXPECT_EQ(ws->rom.At(DEMO_ACTIONS_ADDRESS + entry), buttons ? buttons : 0x10) << entry;
    EXPECT_EQ(ws->rom.At(DEMO_DURATIONS_ADDRESS + entry), 3) << entry;
  }
  EXPECT_EQ(ws->rom.At(DEMO_ACTIONS_ADDRESS + 20), 0x00);
  EXPECT_EQ(ws->rom.At(DEMO_DURATIONS_ADDRESS + 20), 0xFF);
  EXPECT_TRUE(ws->rom.modified);

  // Each frame of the replay reads what the tables say, entry after entry.
  std::vector<uint8_t> expected;
  for (uint32_t entry = 0; entry < DEMO_ENTRY_COUNT; ++entry) {
    for (uint32_t poll = 0; poll < ws->rom.At(DEMO_DURATIONS_ADDRESS + entry); ++poll) {
      expected.push_back(ws->rom.At(DEMO_ACTIONS_ADDRESS + entry));
    }
  }
  expected.resize(0xFF);  // the fixture's log holds 255 frames
  host.buttons = 0x10;    // the player's pad does not reach the demo
  ASSERT_TRUE(StartNormal(*machine, *ws));
  for (uint32_t frame = 0; frame < 300; ++frame) test::RunFrame(*machine);
  EXPECT_EQ(machine->memory[0x20], 1);  // still the demo: 60 + 255 frames
  ASSERT_EQ(machine->memory[0x21], 0xFF);
  EXPECT_EQ(std::vector<uint8_t>(&machine->memory[0x0500], &machine->memory[0x05FF]), expected);
}

}  // namespace
}  // namespace bw

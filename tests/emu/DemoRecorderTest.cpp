#include <gtest/gtest.h>

#include "NesTestSupport.h"
#include "emu/DemoRecorder.h"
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
  EXPECT_FALSE(Poll(recorder, 0x00));  // the first poll opens entry 0 even without a button
  EXPECT_EQ(recorder.lastEntry, 0);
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
  EXPECT_FALSE(Poll(recorder, 0x02));  // the 21st entry opens, and the next poll ends the recording
  EXPECT_EQ(recorder.lastEntry, 20);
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

// The recording on the play fixture: the first area's room from the rendering snapshot, polls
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
  EXPECT_EQ(machine->memory[0x0750], 0x05);  // the room of area-list entry 0
  EXPECT_EQ(machine->memory[0x074E], 0x01);
  EXPECT_EQ(machine->memory[0x0754], 1);  // a small player

  // The snapshot starts past the vertical blank: the first frame ends without a poll.
  for (int frame = 0; frame < 4; ++frame) test::RunFrame(*machine);
  EXPECT_EQ(host.recorder.lastEntry, 0);
  EXPECT_EQ(host.recorder.tables.actions[0], 0x80);
  EXPECT_EQ(host.recorder.tables.durations[0], 3);

  NesReset(*machine);
  EXPECT_FALSE(machine->demoRecording);
  ws->rom.loaded = false;
  EXPECT_FALSE(StartDemoRecording(*machine, host.recorder, *ws));
}

}  // namespace
}  // namespace bw

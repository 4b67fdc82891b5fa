// Play without a window: the input script and the frame loop with its per-frame hook.

#include <gtest/gtest.h>

#include "NesTestSupport.h"
#include "emu/HeadlessPlay.h"
#include "emu/TestPlay.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

// Each line is one frame whose buttons are named in any case, in full or by one letter, and split
// by spaces or commas; "-", an empty line and a line of blanks and a carriage return all give
// 0x00. The four directions make 0x0F and adding b makes 0x4F, so B is 0x40. The final newline
// closes the seventh line and starts no eighth frame.
TEST(HeadlessPlay, InputLinesBecomeButtonBytes) {
  std::vector<PadButtons> frames;
  std::string error;
  ASSERT_TRUE(ParsePlayInput("R A\n-\n\nselect,START\nUp down LEFT right\nu d l r b\n   \r\n", frames, error)) << error;
  EXPECT_EQ(frames, (std::vector<PadButtons>{0x81, 0x00, 0x00, 0x30, 0x0F, 0x4F, 0x00}));
  ASSERT_TRUE(ParsePlayInput("", frames, error));
  EXPECT_TRUE(frames.empty());

  // A bad token stops the parse, and the error gives its 1-based line and the token itself; "+" is
  // no separator, and "AB" is not read as two letters.
  const std::pair<const char*, const char*> bad[] = {
      {"A\nB\nC\n", "line 3: \"C\" is not a button"},
      {"Right+A\n", "line 1: \"Right+A\" is not a button"},
      {"AB\n", "line 1: \"AB\" is not a button"},
  };
  for (const auto& [text, message] : bad) {
    EXPECT_FALSE(ParsePlayInput(text, frames, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(HeadlessPlay, RunsWholeFramesWithTheScriptsButtonsAndCallsTheHookAfterEach) {
  auto ws = std::make_unique<Workspace>();
  test::PlayFixtureRom(0x25).BuildInto(*ws);
  auto machine = test::MakeMachine();
  ASSERT_TRUE(StartTestPlay(*machine, *ws, TestPlaySettings{}, 0, std::nullopt));
  // The hook is a lambda without captures, so its count has to live in a static.
  static uint32_t stops = 0;
  machine->host.stopEmulation = [](void*) { ++stops; };

  HeadlessRun run;
  run.frames = 4;
  // Frame n takes buttons[n]; frames past the list get 0x00, as frames 2 and 3 show below.
  run.buttons = {0x80, 0x01};                      // then nothing
  std::vector<std::pair<uint32_t, uint8_t>> seen;  // frame number, the fixture's last joypad byte
  run.afterFrame = [&seen](const NesMachine& m, uint32_t frame) {
    EXPECT_EQ(m.scanline, 0);  // a whole frame
    seen.emplace_back(frame, m.memory[0x21]);
  };
  RunHeadless(*machine, run);
  EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint8_t>>{{0, 0x80}, {1, 0x01}, {2, 0x00}, {3, 0x00}}));
  EXPECT_EQ(machine->memory[0x20], 4);
  EXPECT_EQ(stops, 0u);
  EXPECT_NE(machine->host.stopEmulation, nullptr);  // the host is given back
  EXPECT_EQ(machine->host.buttonPressed, nullptr);
}

}  // namespace
}  // namespace bw

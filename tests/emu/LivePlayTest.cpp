// Live play on the play fixture cartridge (tests/asm/playfixture.s), whose every frame changes
// RAM, name tables, palette, sprite memory and scroll: pause and frame advance, rewind, and the
// sound of a run without a device.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "NesTestSupport.h"
#include "app/core/FrameDriver.h"
#include "app/core/LivePlay.h"
#include "emu/TestPlay.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

// RAM, the PPU's memories, the registers and the picture.
struct Seen {
  Bytes ram, vram, oam, pixels;
  // Look fills these in the order a, p, x, y, s, pc.
  std::array<uint32_t, 6> cpu{};
  bool operator==(const Seen&) const = default;
};

// Copies game RAM, VRAM from $2000 to its end, all of OAM, the screen flattened row after row and
// the six CPU registers, so two machines compare with a single ==.
Seen Look(const NesMachine& m) {
  Seen seen;
  seen.ram.assign(m.memory.begin(), m.memory.begin() + GAME_RAM_SIZE);
  seen.vram.assign(m.vram.begin() + 0x2000, m.vram.end());
  seen.oam.assign(m.oam.begin(), m.oam.end());
  for (const auto& line : m.screen.pixels) seen.pixels.insert(seen.pixels.end(), line.begin(), line.end());
  const CpuContext& c = m.cpu.context;
  seen.cpu = {c.a, c.p, c.x, c.y, c.s, c.pc};
  return seen;
}

// A machine in test play with scripted input: Right on every third frame, A from frame 40 on.
struct Player {
  std::unique_ptr<NesMachine> machine = test::MakeMachine();
  LivePlay play;
  uint32_t frame = 0;

  // The button hook reaches this Player through host.user, so a Player must stay where it was
  // built; the hook answers from frame, the count of frames run so far.
  explicit Player(const Workspace& ws) {
    DecodePatternTables(*machine, ws.rom.chr.data(), CHR_SIZE);
    machine->host.user = this;
    machine->host.buttonPressed = [](void* user, uint32_t button) {
      const uint32_t f = static_cast<Player*>(user)->frame;
      return (button == PAD_RIGHT && f % 3 == 0) || (button == PAD_A && f >= 40);
    };
    StartTestPlay(*machine, ws, TestPlaySettings{}, 0, std::nullopt);
  }
  void Frames(uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
      RunLiveFrame(play, *machine);
      ++frame;
    }
  }
};

struct LivePlayTest : ::testing::Test {
  std::unique_ptr<Workspace> ws = test::PlayFixtureRom().NewWorkspace();
};

// Both players see the same buttons frame by frame, so seven frames run one at a time through the
// driver must leave the same state as seven run straight.
TEST_F(LivePlayTest, FrameAdvancesMatchAFreeRun) {
  Player free(*ws), stepped(*ws);
  free.Frames(7);

  FrameDriver driver;
  driver.runFrame = [&stepped] { stepped.Frames(1); };
  SetUserPaused(driver, true);
  StartEmulation(driver);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(driver.framesRun, 0u);  // paused: nothing runs
  for (int i = 0; i < 7; ++i) AdvanceFrame(driver);
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (driver.framesRun < 7 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(50ms);  // and not one more
  StopEmulation(driver);
  EXPECT_EQ(driver.framesRun, 7u);
  EXPECT_EQ(Look(*stepped.machine), Look(*free.machine));

  // Advancing while running asks for nothing.
  SetUserPaused(driver, false);
  AdvanceFrame(driver);
  EXPECT_EQ(driver.advances, 0u);
}

TEST_F(LivePlayTest, RewindThenTheSameInputsReachTheSameState) {
  Player player(*ws);
  player.Frames(70);
  const Seen at70 = Look(*player.machine);
  player.Frames(30);
  const Seen at100 = Look(*player.machine);
  // After 100 frames, 99 steps back are possible; the oldest state kept is the one after frame 1,
  // as the next test shows.
  EXPECT_EQ(RewindDepth(player.play.rewind), 99u);

  player.play.rewinding = true;
  // Each frame run with rewinding set goes back one frame, so 30 of them lead from frame 100 back
  // to 70.
  for (int i = 0; i < 30; ++i) RunLiveFrame(player.play, *player.machine);
  player.play.rewinding = false;
  Seen back = Look(*player.machine);
  EXPECT_EQ(back.ram, at70.ram);
  EXPECT_EQ(back.vram, at70.vram);
  EXPECT_EQ(back.cpu, at70.cpu);
  EXPECT_EQ(back.pixels, at70.pixels);  // the replayed frame drew the same picture

  // Putting the counter back to 70 makes the hook give the same buttons again, and the whole state
  // at frame 100 must come back, OAM included.
  player.frame = 70;
  player.Frames(30);
  EXPECT_EQ(Look(*player.machine), at100);
}

TEST_F(LivePlayTest, RewindStopsAtTheOldestFrameAndHoldsEnough) {
  // The rewind buffer may take at most 32 MiB and must hold at least 1800 frames, 30 seconds at 60
  // frames a second.
  static_assert(uint64_t(REWIND_FRAMES) * sizeof(SavedState) <= 32ull << 20);
  static_assert(REWIND_FRAMES >= 30 * 60);
  Player player(*ws);
  player.Frames(1);
  const Bytes first = Look(*player.machine).ram;
  player.Frames(2);
  // Asking for 100 steps when only two are stored stops at the oldest state, the one after frame
  // 1, and still reports success.
  EXPECT_TRUE(RewindStep(player.play.rewind, *player.machine, 100));
  EXPECT_EQ(RewindDepth(player.play.rewind), 0u);
  EXPECT_EQ(Look(*player.machine).ram, first);
  // Once reset, nothing is stored, so even a single step fails.
  ResetLivePlay(player.play);
  EXPECT_FALSE(RewindStep(player.play.rewind, *player.machine, 1));
}

TEST_F(LivePlayTest, SoundGoesToTheRingOnlyWhenWantedAtNormalSpeed) {
  Player player(*ws);
  player.Frames(2);
  // Until sound is wanted, -1 is reported and nothing enters the ring.
  EXPECT_EQ(LivePlayAudioQueued(player.play), -1);
  EXPECT_EQ(AudioQueued(player.play.ring), 0u);
  player.play.soundWanted = true;
  player.Frames(2);
  // Two frames of at least 798 samples each: 48000 samples a second over 60.0988 frames a second
  // is about 798.7 a frame.
  EXPECT_GE(LivePlayAudioQueued(player.play), 2 * 798);
  // At fast-forward the ring gets no more samples and the APU stops mixing.
  player.play.fastForward = true;
  uint32_t queued = AudioQueued(player.play.ring);
  player.Frames(2);
  EXPECT_EQ(AudioQueued(player.play.ring), queued);
  EXPECT_FALSE(player.machine->apu.mixing);
}

TEST(WavFileTest, HeaderAndSamples) {
  std::vector<uint8_t> bytes = WavFileBytes({1, -2, 0x1234});
  // A 44-byte header, then two bytes for each of the three samples.
  ASSERT_EQ(bytes.size(), 44u + 6u);
  auto word = [&bytes](size_t at) { return uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24); };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size counts only what follows its own field: 50 - 8 = 42.
  EXPECT_EQ(word(4), 42u);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(word(24), 48000u);
  EXPECT_EQ(bytes[34], 16);  // bits a sample
  EXPECT_EQ(word(40), 6u);
  EXPECT_EQ(bytes[46], 0xFE);  // -2, little-endian
  EXPECT_EQ(bytes[47], 0xFF);
}

// 60 frames at 48000 samples a second and 60.0988 frames a second make about 47921 samples, and
// the count must be within two of that.
TEST(WavFileTest, ARunsSoundWithoutADevice) {
  auto machine = test::MakeMachine();
  test::Bytes program = test::ReadAsmProgram("soundfixture");
  MachineImage image;
  image.prg = program.data();
  NesLoadImage(*machine, image);
  NesReset(*machine);
  std::vector<int16_t> sound = RunFramesWithSound(*machine, 60);
  EXPECT_NEAR(double(sound.size()), 48000 / 60.0988 * 60, 2.0);
  EXPECT_FALSE(machine->apu.mixing);
  EXPECT_NE(*std::max_element(sound.begin(), sound.end()), 0);
}

}  // namespace
}  // namespace bw

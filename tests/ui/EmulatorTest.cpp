#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/MachineBinding.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

using namespace std::chrono_literals;

// A stand-in machine: each frame paints the screen with the next colour index and announces
// the picture, as the machine does at its vertical blank.
struct FakeMachine {
  std::array<uint8_t, 256 * 240> pixels{};
  std::array<uint32_t, 256> colours{};
  std::atomic<int> frames{0};
  std::atomic<int> boots{0};
  std::atomic<int> clears{0};

  void Attach(ShellState& state) {
    for (uint32_t i = 0; i < 256; ++i) colours[i] = 0xFF000000u | (i * 0x010101u);
    state.machine.pixels = pixels.data();
    state.machine.colours = colours.data();
    state.machine.boot = [this](const RomImage&) {
      boots++;
      return true;
    };
    state.machine.runFrame = [this, &state] {
      pixels.fill(uint8_t(++frames));
      if (state.machine.frameReady) state.machine.frameReady();
    };
    state.machine.clearScreen = [this] {
      pixels.fill(0);
      clears++;
    };
  }
};

class EmulatorTest : public FrameTest {
 protected:
  FakeMachine machine;

  void SetUp() override {
    prepare = [this](ShellState& s) { machine.Attach(s); };
    Start(WriteRom());
  }
  FrameDriver& Driver() { return state->driver; }
};

TEST_F(EmulatorTest, NormalStartRunsFramesInTheEmulatorWindowUntilStopped) {
  frame->DoCommand(CMD_NORMAL_START);
  EXPECT_EQ(machine.boots, 1);
  EXPECT_TRUE(IsEmulationRunning(Driver()));
  EXPECT_EQ(frame->MdiArea()->activeSubWindow(), frame->EmulatorFrame());
  EXPECT_TRUE(MenuEnabled(CMD_STOP));
  EXPECT_TRUE(MenuEnabled(CMD_SAVE_STATE));
  ASSERT_TRUE(WaitFor([&] { return machine.frames >= 3; }));

  // The painted window shows the machine's picture through its colour table.
  frame->DoCommand(CMD_STOP);
  EXPECT_FALSE(IsEmulationRunning(Driver()));
  EXPECT_EQ(machine.clears, 1);
  EXPECT_FALSE(MenuEnabled(CMD_STOP));
  machine.pixels.fill(0x80);
  QImage shot = frame->Emulator()->grab().toImage();
  EXPECT_EQ(shot.pixel(10, 10), 0xFF808080u);
  frame->DoCommand(CMD_STOP);  // stopping a stopped emulator clears nothing
  EXPECT_EQ(machine.clears, 1);
}

TEST_F(EmulatorTest, AnotherActiveChildPausesTheGameAndTheEmulatorResumesIt) {
  frame->DoCommand(CMD_NORMAL_START);
  ASSERT_TRUE(WaitFor([&] { return machine.frames >= 1; }));
  frame->MdiArea()->setActiveSubWindow(frame->ObjectViewFrame());
  EXPECT_TRUE(IsEmulationPaused(Driver()));
  int frozen = machine.frames;
  std::this_thread::sleep_for(60ms);
  EXPECT_LE(machine.frames, frozen + 1);
  frame->MdiArea()->setActiveSubWindow(frame->EmulatorFrame());
  EXPECT_FALSE(IsEmulationPaused(Driver()));
  ASSERT_TRUE(WaitFor([&] { return machine.frames >= frozen + 2; }));
}

TEST_F(EmulatorTest, MinimisingStopsTheRun) {
  frame->DoCommand(CMD_NORMAL_START);
  frame->EmulatorFrame()->showMinimized();
  EXPECT_FALSE(IsEmulationRunning(Driver()));
  frame->DoCommand(CMD_NORMAL_START);  // brings the emulator back and runs again
  EXPECT_FALSE(frame->EmulatorFrame()->isMinimized());
  EXPECT_TRUE(IsEmulationRunning(Driver()));
}

TEST_F(EmulatorTest, ResizingSnapsToWholeScalesThatFitTheFrame) {
  EmulatorSubWindow* sub = frame->EmulatorFrame();
  const QSize border = sub->size() - frame->Emulator()->size();
  frame->resize(1600, 1300);  // room for three steps
  QApplication::processEvents();
  sub->move(0, 0);
  struct Case {
    QSize client;
    QSize expected;
  };
  const Case cases[] = {
      {{383, 224}, {256, 224}},
      {{384, 224}, {512, 448}},
      {{256, 560}, {768, 672}},
      {{256, 100}, {256, 224}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height());
    sub->resize(border + QSize(256, 224));
    sub->resize(border + c.client);
    EXPECT_EQ(frame->Emulator()->size(), c.expected);
  }
  // In a smaller frame the steps stop where the window would reach past the frame's area.
  frame->resize(700, 560);
  QApplication::processEvents();
  const QWidget* area = sub->parentWidget();
  ASSERT_LT(area->height(), border.height() + 448);
  sub->resize(border + QSize(256, 224));
  sub->resize(border + QSize(768, 672));
  EXPECT_EQ(frame->Emulator()->size(), QSize(256, 224));
}

TEST_F(EmulatorTest, WithoutAMachineNormalStartDoesNothing) {
  state->machine.boot = nullptr;
  frame->DoCommand(CMD_NORMAL_START);
  EXPECT_FALSE(IsEmulationRunning(Driver()));
}

TEST_F(EmulatorTest, TheEmulatorSettingIsKeptAcrossARestart) {
  state->emulator = {true, true};
  ASSERT_TRUE(Close());
  Start();
  EXPECT_TRUE(state->emulator.useMmx);
  EXPECT_TRUE(state->emulator.noJoystick);
}

// The real machine: the cartridge boots from its reset vector, its NMI counts frames, and the
// window shows the backdrop colour it set.
TEST_F(FrameTest, NormalStartBootsTheCartridgeOnTheMachine) {
  prepare = [](ShellState& s) { AttachMachine(s); };
  Start(WriteRom("boot.nes", RomFixture()
                                 .PrgRange(ReadAsmProgram("normalstart"), 0x8000, 0x8100)
                                 .PrgRange(ReadAsmProgram("normalstart"), 0xFFFA, 0x10000)));
  ASSERT_TRUE(state->nes);
  // The object view has rendered the room on this machine. A boot keeps RAM and video memory, as
  // a reset does; this cartridge clears neither, so the test starts them from zero.
  std::fill_n(state->nes->memory.begin(), 0x800, uint8_t(0));
  state->nes->vram.fill(0);
  frame->DoCommand(CMD_NORMAL_START);
  ASSERT_TRUE(WaitFor([&] { return state->nes->memory[0x10] >= 3; }));
  frame->DoCommand(CMD_STOP);
  ASSERT_FALSE(IsEmulationRunning(state->driver));

  // Run one more frame by hand (the emulator is stopped, so the test owns the machine).
  state->machine.runFrame();
  QImage shot = frame->Emulator()->grab().toImage();
  EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFFu, NES_COLOURS[0x21]);
}

}  // namespace
}  // namespace bw::test

// Test play, the saved state and the demo recorder in the running editor, on the real machine
// with the play fixture cartridge (tests/asm/playfixture.s): its NMI counts frames at $20 and
// keeps the last joypad byte at $21 (A in bit 7).

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <thread>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/MachineBinding.h"
#include "emu/DemoRecorder.h"
#include "emu/TestPlay.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

class TestPlayTest : public FrameTest {
 protected:
  void SetUp() override {
    prepare = [](ShellState& s) { AttachMachine(s); };
    Bytes halfway(16, 0);
    halfway[0] = 0x30;  // world 1, area 1: page 3
    // Terrain on pages 0 and 1 (the second object has the new-page flag).
    Start(WriteRom("play.nes", PlayFixtureRom()
                                   .Room(0x20, {0x52, 0x21, 0x25, 0x06, 0x37, 0x81})
                                   .Halfway(halfway)
                                   .Poke(INVINCIBLE_PATCHES[0], {0xAD, 0x9E, 0x07})));
    ASSERT_TRUE(state->nes);
    ASSERT_TRUE(state->ws->rom.loaded);
  }

  NesMachine& Nes() { return *state->nes; }
  bool Running() { return IsEmulationRunning(state->driver); }
  /// Lets the game run until its frame counter has moved on by `frames`, then stops it.
  bool PlayFrames(uint8_t frames) {
    const uint8_t from = Nes().memory[0x20];
    bool played = WaitFor([&] { return uint8_t(Nes().memory[0x20] - from) >= frames; });
    frame->DoCommand(CMD_STOP);
    return played;
  }
  bool EmulatorActive() { return frame->MdiArea()->activeSubWindow() == frame->EmulatorFrame(); }
};

TEST_F(TestPlayTest, TestPlayRunsInTheEmulatorWithTheKeyboardAndTheStateKeys) {
  state->testPlay.invincible = 1;
  frame->MdiArea()->setActiveSubWindow(frame->ObjectViewFrame());
  QTest::keyClick(frame->ObjectView(), Qt::Key_F9);  // test play
  EXPECT_TRUE(Running());
  EXPECT_TRUE(EmulatorActive());
  EXPECT_FALSE(IsEmulationPaused(state->driver));
  EXPECT_FALSE(MenuEnabled(CMD_LOAD_STATE));

  // The A button on N, held in the emulator window, reaches the game's pad reads.
  QTest::keyPress(frame->Emulator(), Qt::Key_N);
  ASSERT_TRUE(WaitFor([&] { return (Nes().memory[0x21] & 0x80) != 0; }));
  QTest::keyRelease(frame->Emulator(), Qt::Key_N);

  QTest::keyClick(frame->Emulator(), Qt::Key_F5);  // save state
  EXPECT_TRUE(frame->StatusPartText(0).endsWith(QString::fromUtf8("ｾｰﾌﾞされました。")));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(MenuEnabled(CMD_LOAD_STATE));
  EXPECT_EQ(Nes().memory[INVINCIBLE_PATCHES[0]], 0xA9);  // a save keeps the patches

  ASSERT_TRUE(PlayFrames(2));
  EXPECT_FALSE(MenuEnabled(CMD_SAVE_STATE));
  frame->MdiArea()->setActiveSubWindow(frame->ObjectViewFrame());
  frame->DoCommand(CMD_LOAD_STATE);
  EXPECT_TRUE(frame->StatusPartText(0).endsWith(QString::fromUtf8("ﾛｰﾄﾞしました。")));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(EmulatorActive());
  frame->DoCommand(CMD_STOP);
  EXPECT_EQ(Nes().memory[INVINCIBLE_PATCHES[0]], 0xAD);  // a load from the menu brings fresh ROM

  // Saving needs a running game and says nothing otherwise.
  const QString before = frame->StatusPartText(0);
  frame->DoCommand(CMD_SAVE_STATE);
  EXPECT_EQ(frame->StatusPartText(0), before);
}

TEST_F(TestPlayTest, PageTestPlayStartsAtTheChosenPage) {
  Workspace& ws = *state->ws;
  ws.editor.selected = 1;  // the terrain object on page 1
  const struct {
    uint32_t command;
    bool useFixedPage;
    uint8_t page;
  } cases[] = {
      {CMD_PAGE_TEST_PLAY, false, 1},
      {CMD_PAGE_TEST_PLAY, true, 5},
      {CMD_HALFWAY_TEST_PLAY, true, 3},
      {CMD_TEST_PLAY, true, 0},  // the entry page
  };
  for (const auto& c : cases) {
    state->testPlay.useFixedPage = c.useFixedPage;
    state->testPlay.fixedPage = 5;
    Nes().memory[0x0751] = 0xEE;
    frame->DoCommand(c.command);
    EXPECT_TRUE(EmulatorActive());
    frame->DoCommand(CMD_STOP);
    EXPECT_EQ(Nes().memory[0x0751], c.page) << c.command << " " << c.useFixedPage;
  }

  // A room reached through a transfer has no halfway page to start from.
  ws.editor.isSubRoom = true;
  ws.editor.subRoomId = 0x20;
  Nes().memory[0x0751] = 0xEE;
  frame->DoCommand(CMD_HALFWAY_TEST_PLAY);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Nes().memory[0x0751], 0xEE);
}

TEST_F(TestPlayTest, TestPlayFromAClickedCell) {
  frame->TestPlayFromCell(7, 4, 9);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(EmulatorActive());
  frame->DoCommand(CMD_STOP);
  EXPECT_EQ(Nes().memory[0x0751], 7);
  EXPECT_EQ(Nes().memory[START_X_PATCH + 1], 0x40);
  EXPECT_EQ(Nes().memory[START_Y_PATCH + 1], 0xA0);
}

TEST_F(TestPlayTest, TheDemoRecorderAsksFirstAndItsDemoIsWrittenOnThisThread) {
  answers = {MessageAnswer::Cancel};
  frame->DoCommand(CMD_DEMO_RECORDER);
  EXPECT_EQ(messages, (std::vector<std::string>{"ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを開始します。"}));
  EXPECT_FALSE(Running());

  // Started during a test play (of a fiery player), it starts the first area afresh.
  state->testPlay.playerState = 2;
  frame->DoCommand(CMD_TEST_PLAY);
  ASSERT_TRUE(Running());
  answers = {MessageAnswer::Ok};
  frame->DoCommand(CMD_DEMO_RECORDER);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Nes().memory[0x0756], 0);  // a small player, whatever the test-play settings
  EXPECT_EQ(Nes().memory[0x0754], 1);
  EXPECT_TRUE(EmulatorActive());
  ASSERT_TRUE(PlayFrames(2));
  EXPECT_TRUE(Nes().demoRecording);
  EXPECT_EQ(state->demo.lastEntry, 0);
  auto statusEndsWith = [&](const char* text) { return frame->StatusPartText(0).endsWith(QString::fromUtf8(text)); };
  EXPECT_TRUE(statusEndsWith("ﾃﾞﾓをﾚｺｰﾃﾞｨﾝｸﾞ中です。残り20ｴﾝﾄﾘｰ")) << frame->StatusPartText(0).toStdString();

  // A poll with other buttons opens the next entry; the status bar counts down.
  std::thread poll([&] {
    for (uint32_t bit = 0; bit < 8; ++bit) Nes().host.padRead(Nes().host.user, bit, bit == 0 ? 0x41 : 0x40);
  });
  poll.join();
  EXPECT_EQ(state->demo.lastEntry, 1);
  EXPECT_TRUE(WaitFor([&] { return statusEndsWith("残り19ｴﾝﾄﾘｰ"); })) << frame->StatusPartText(0).toStdString();

  // The recorder fills up on the emulation thread; the image changes only when this thread
  // handles the queued demo.
  state->demo.lastEntry = 20;
  std::thread emulation([&] {
    for (uint32_t bit = 0; bit < 8; ++bit) Nes().host.padRead(Nes().host.user, bit, 0x40);
  });
  emulation.join();
  EXPECT_FALSE(Nes().demoRecording);
  EXPECT_FALSE(state->ws->rom.modified);
  EXPECT_NE(state->ws->rom.At(0x8369), 0xFF);
  ASSERT_TRUE(WaitFor([&] { return state->ws->rom.modified; }));
  EXPECT_EQ(state->ws->rom.At(0x8354), 0x00);
  EXPECT_EQ(state->ws->rom.At(0x8369), 0xFF);
  EXPECT_TRUE(frame->StatusPartText(0).endsWith(QString::fromUtf8("ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを終了しました。")));
  EXPECT_EQ(UndoLabel(*state->ws), "ﾃﾞﾓ ﾚｺｰﾀﾞｰ");
}

}  // namespace
}  // namespace bw::test

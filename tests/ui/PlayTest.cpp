// Live play in the running editor on the real machine with the play fixture cartridge
// (tests/asm/playfixture.s), whose NMI counts frames at $20 and whose starts from the reset
// vector are counted at $23: pause and frame advance, the status lines, fast-forward and rewind
// keys, the state slots and their files, reset, screenshot and sound on SDL's dummy device.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <thread>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/qt/MachineBinding.h"
#include "emu/StateFile.h"
#include "emu/TestPlay.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

using namespace std::chrono_literals;

// Attaches a machine before Start and loads the play fixture cartridge, so each test begins with
// state->nes present and emulation not yet started.
class PlayTest : public FrameTest {
 protected:
  void SetUp() override {
    prepare = [](ShellState& s) { AttachMachine(s); };
    Start(WriteRom("play.nes", PlayFixtureRom()));
    ASSERT_TRUE(state->nes);
  }

  NesMachine& Nes() { return *state->nes; }
  // The counter is 8-bit, so comparisons elsewhere cast to uint8_t to stay correct across
  // wraparound.
  uint8_t Frames() { return Nes().memory[0x20]; }
  bool Running() { return IsEmulationRunning(state->driver); }
  bool Shows(const char* text) { return frame->Emulator()->StatusLines().contains(QString::fromUtf8(text)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(frame->Emulator(), key, modifiers);
  }
  void Play() {
    frame->DoCommand(CMD_TEST_PLAY);
    ASSERT_TRUE(Running());
  }
};

TEST_F(PlayTest, PauseAdvancesExactlyOneFrameAtATimeAndIsShown) {
  EXPECT_FALSE(MenuEnabled(CMD_PAUSE));
  Play();
  EXPECT_TRUE(MenuEnabled(CMD_PAUSE));
  EXPECT_TRUE(MenuEnabled(CMD_FRAME_ADVANCE));
  Key(Qt::Key_Pause);
  EXPECT_TRUE(IsUserPaused(state->driver));
  ASSERT_TRUE(WaitFor([&] { return Shows("ﾎﾟｰｽﾞ中"); }));
  std::this_thread::sleep_for(40ms);  // a frame under way when the pause came ends
  const uint8_t at = Frames();
  Key(Qt::Key_F6);
  Key(Qt::Key_F6);
  // Two F6 presses while paused must advance exactly two frames, and uint8_t(at + 2) keeps the
  // target right if the counter wraps, e.g. at 255 gives 1.
  ASSERT_TRUE(WaitFor([&] { return Frames() == uint8_t(at + 2); }));
  // The extra wait shows no further frame runs on its own while paused.
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(Frames(), uint8_t(at + 2));
  Key(Qt::Key_Pause);
  // A second Pause resumes, and reaching at + 5 shows frames flow freely again.
  ASSERT_TRUE(WaitFor([&] { return Frames() >= uint8_t(at + 5); }));
  ASSERT_TRUE(WaitFor([&] { return !Shows("ﾎﾟｰｽﾞ中"); }));

  // The menu shows the keys.
  EXPECT_TRUE(frame->MenuAction(CMD_PAUSE)->text().endsWith(QStringLiteral("\tPause")));
  EXPECT_TRUE(frame->MenuAction(CMD_NEXT_SLOT)->text().endsWith(QStringLiteral("\tShift+f6")));
}

TEST_F(PlayTest, AnotherWindowPausesVisiblyUnlessTheOptionKeepsTheGameRunning) {
  Play();
  // With runBehindEditor off, activating another subwindow pauses emulation.
  frame->MdiArea()->setActiveSubWindow(frame->ObjectViewFrame());
  EXPECT_TRUE(IsEmulationPaused(state->driver));
  ASSERT_TRUE(WaitFor([&] { return Shows("ﾎﾟｰｽﾞ中"); }));

  state->play.runBehindEditor = true;
  // Moving to the emulator and away again applies the focus rule under the new option, so frames
  // keep changing.
  frame->MdiArea()->setActiveSubWindow(frame->EmulatorFrame());
  frame->MdiArea()->setActiveSubWindow(frame->ObjectListFrame());
  EXPECT_FALSE(IsEmulationPaused(state->driver));
  const uint8_t at = Frames();
  ASSERT_TRUE(WaitFor([&] { return Frames() != at; }));
}

TEST_F(PlayTest, HeldKeysFastForwardAndRewind) {
  Play();
  // Rewind history must hold at least 120 entries before the rewind below can go back ten or more
  // frames.
  ASSERT_TRUE(WaitFor([&] { return RewindDepth(state->live.rewind) >= 120; }));
  // Holding keypad 0 fast-forwards at speed 4, and the speed returns to 1 only after release.
  QTest::keyPress(frame->Emulator(), Qt::Key_0, Qt::KeypadModifier);
  ASSERT_TRUE(WaitFor([&] { return Shows("早送り x4"); }));
  EXPECT_EQ(state->driver.speed, 4u);
  QTest::keyRelease(frame->Emulator(), Qt::Key_0, Qt::KeypadModifier);
  ASSERT_TRUE(WaitFor([&] { return state->driver.speed == 1u; }));

  const uint8_t before = Frames();
  QTest::keyPress(frame->Emulator(), Qt::Key_Period, Qt::KeypadModifier);
  ASSERT_TRUE(WaitFor([&] { return Shows("巻き戻し中"); }));
  // How far back play went is before - Frames() taken as uint8_t, and the under-128 bound rejects
  // a counter that moved forward and wrapped. For example, before 10 and Frames 250 give 16,
  // meaning 16 frames back.
  ASSERT_TRUE(WaitFor([&] { return uint8_t(before - Frames()) >= 10 && uint8_t(before - Frames()) < 128; }));
  QTest::keyRelease(frame->Emulator(), Qt::Key_Period, Qt::KeypadModifier);
  ASSERT_TRUE(WaitFor([&] { return !state->live.rewinding; }));

  // The menu's rewind goes back a second at once.
  const uint8_t now = Frames();
  // The menu command goes back at least 50 frames in one step and leaves emulation running.
  frame->DoCommand(CMD_REWIND);
  EXPECT_TRUE(Running());
  EXPECT_GE(uint8_t(now - Frames()), 50);
}

TEST_F(PlayTest, TenSlotsAndTheSaveAndLoadKeysActOnTheChosenOne) {
  Play();
  EXPECT_FALSE(MenuEnabled(CMD_LOAD_STATE));
  // Slots are indexed from zero, so the status line's slot 2 is index 1.
  Key(Qt::Key_F6, Qt::ShiftModifier);  // slot 2
  EXPECT_EQ(state->stateSlots.current, 1u);
  ASSERT_TRUE(WaitFor([&] { return Shows("ｽﾛｯﾄ 2: 空"); }));
  // F5 saves into the current slot only, so slot index 0 stays empty.
  Key(Qt::Key_F5);
  EXPECT_TRUE(HasSavedState(state->stateSlots.slot[1]));
  EXPECT_FALSE(HasSavedState(state->stateSlots.slot[0]));
  ASSERT_TRUE(WaitFor([&] { return Shows("ｽﾛｯﾄ 2: 0秒前"); }));
  frame->UpdateMenuState();
  EXPECT_TRUE(MenuEnabled(CMD_LOAD_STATE));
  Key(Qt::Key_F6, Qt::ControlModifier);
  // From index 1, two Ctrl+F6 presses step back to 0 and then wrap to 9, an empty slot, so load is
  // disabled.
  Key(Qt::Key_F6, Qt::ControlModifier);  // slot 10
  EXPECT_EQ(state->stateSlots.current, 9u);
  frame->UpdateMenuState();
  EXPECT_FALSE(MenuEnabled(CMD_LOAD_STATE));

  // Loading slot 2 goes back to the frame it kept.
  Key(Qt::Key_F6, Qt::ShiftModifier);
  Key(Qt::Key_F6, Qt::ShiftModifier);
  // Keeps the counter stored in slot index 1 and waits until play has moved past it, so the load
  // visibly goes back.
  const uint8_t saved = state->stateSlots.slot[1].state->ram[0x20];
  ASSERT_TRUE(WaitFor([&] { return Frames() != saved; }));
  Key(Qt::Key_F7);
  frame->DoCommand(CMD_STOP);
  // Between F7 and the stop, a few frames may run past the saved one, and the wrapped difference
  // allows at most 3.
  EXPECT_LE(uint8_t(Frames() - saved), 3);
}

TEST_F(PlayTest, SlotFilesAreWrittenBesideTheImageAndBadOnesRefused) {
  // With slotFiles on, a save also writes a file named after the image plus .st and the slot
  // index.
  state->play.slotFiles = true;
  Play();
  Key(Qt::Key_F5);
  const std::string file = folder.File("play.nes.st0");
  ASSERT_TRUE(std::filesystem::exists(file));

  // A new run of the program finds the slot in its file.
  frame->DoCommand(CMD_STOP);
  // Dropping the in-memory state makes load depend on the file alone.
  state->stateSlots.slot[0].state.reset();
  frame->UpdateMenuState();
  EXPECT_TRUE(MenuEnabled(CMD_LOAD_STATE));
  frame->DoCommand(CMD_LOAD_STATE);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(messages.empty());

  // Damaged, foreign and other images' files: a message, and nothing changes.
  const std::string good = ReadFileBytes(file);
  std::string damaged = good;
  damaged[damaged.size() / 2] ^= 0x10;
  SavedState other;
  // A default state written for a different image name gives a well-formed file that belongs to
  // another image.
  std::vector<uint8_t> otherBytes = StateFileBytes(other, "another.nes");
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {damaged, "ﾌｧｲﾙが壊れています。"},
      {"this is not a state", "ｾｰﾌﾞﾃﾞｰﾀではありません。"},
      {std::string(otherBytes.begin(), otherBytes.end()), "別のROMｲﾒｰｼﾞのｾｰﾌﾞﾃﾞｰﾀです。"},
  };
  frame->DoCommand(CMD_STOP);
  // Memory is captured after the stop, so each refused load can be shown to leave it untouched.
  const auto ramBefore = Nes().memory;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case writes slot index 3's file and selects that slot before loading.
    WriteBytesToFile(folder.File("play.nes.st3"), c.bytes);
    state->stateSlots.current = 3;
    messages.clear();
    frame->DoCommand(CMD_LOAD_STATE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
    EXPECT_FALSE(Running());
    EXPECT_FALSE(HasSavedState(state->stateSlots.slot[3]));
    EXPECT_EQ(Nes().memory, ramBefore);
    EXPECT_EQ(ReadFileBytes(folder.File("play.nes.st3")), c.bytes);  // the file is left as it was
  }
}

TEST_F(PlayTest, ResetAndScreenshot) {
  Play();
  // A reset should raise this start counter by exactly one, wrapping as uint8_t.
  const uint8_t starts = Nes().memory[0x23];
  Key(Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(Running());
  ASSERT_TRUE(WaitFor([&] { return Nes().memory[0x23] == uint8_t(starts + 1); }));

  // The first screenshot asks for the folder, the next ones go there too.
  const std::string shots = folder.File("shots");
  std::filesystem::create_directory(shots);
  // Only one folder answer is queued, so the second screenshot must reuse the remembered folder
  // without asking.
  dialogAnswers.push_back({true, shots, false});
  Key(Qt::Key_F11, Qt::ShiftModifier);
  Key(Qt::Key_F11, Qt::ShiftModifier);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, FileDialogKind::Folder);
  int pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shots)) {
    EXPECT_EQ(entry.path().extension(), ".png");
    EXPECT_EQ(entry.path().filename().string().rfind("play-", 0), 0u);
    // Bytes 1 to 3 of a PNG signature are the ASCII letters PNG.
    EXPECT_EQ(ReadFileBytes(entry.path().string()).substr(1, 3), "PNG");
    ++pngs;
  }
  EXPECT_GE(pngs, 1);  // two within one millisecond share a name
  EXPECT_EQ(state->screenshotFolder, shots);
}

TEST_F(PlayTest, SoundPlaysOnTheDeviceAndMuteIsShownAndRemembered) {
  Play();
  ASSERT_TRUE(IsAudioOutputOpen(state->audio));
  EXPECT_TRUE(state->live.soundWanted);
  const uint64_t played = state->audio.samplesPlayed;
  // More than 4800 samples must play beyond the starting count, showing the device consumes the
  // sound.
  ASSERT_TRUE(WaitFor([&] { return state->audio.samplesPlayed > played + 4800; }));
  // The device's clock paces the frames: the queue stays short (under 50 ms of sound).
  EXPECT_LT(AudioQueued(state->live.ring), 2400u);

  // Ctrl+M mutes, and with no sound wanted a timer paces the frames instead of the device.
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(state->play.muted);
  EXPECT_FALSE(state->live.soundWanted);
  ASSERT_TRUE(WaitFor([&] { return Shows("ﾐｭｰﾄ"); }));
  const uint8_t at = Frames();
  ASSERT_TRUE(WaitFor([&] { return uint8_t(Frames() - at) >= 3; }));  // the timer paces now

  frame->DoCommand(CMD_STOP);
  const std::string path = state->ws->rom.path;  // Start makes a new state
  // Restarting on the same file checks that mute survives into the new state.
  Start(path);
  EXPECT_TRUE(state->play.muted);
  // The mute text may already be shown or may appear shortly after.
  EXPECT_TRUE(Shows("ﾐｭｰﾄ") || WaitFor([&] { return Shows("ﾐｭｰﾄ"); }));
}

TEST_F(PlayTest, TheOptionsSheetSetsVolumeSpeedAndFolderAndTheyAreRemembered) {
  // Sets the dialog's widgets, found by object name, and then clicks the button named "1".
  WhenModal([](QDialog& dialog) {
    dialog.findChild<QSpinBox*>(QStringLiteral("2174"))->setValue(30);
    auto* speed = dialog.findChild<QComboBox*>(QStringLiteral("2177"));
    // The speed list starts on x4, and index 0 gives fastForward 0.
    EXPECT_EQ(speed->currentText(), QStringLiteral("x4"));
    speed->setCurrentIndex(0);  // full speed
    dialog.findChild<QCheckBox*>(QStringLiteral("2175"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("2178"))->setText(QStringLiteral("/tmp/shots"));
    Click(dialog, "1");
  });
  frame->DoCommand(CMD_OPTIONS);
  EXPECT_EQ(state->play.volume, 30);
  EXPECT_EQ(state->play.fastForward, 0);
  EXPECT_EQ(state->audio.volume, 30u);

  // A fresh Start reloads everything, so each value checked after it must come from what the
  // dialog stored.
  Start(WriteRom("play.nes", PlayFixtureRom()));
  EXPECT_EQ(state->play.volume, 30);
  EXPECT_EQ(state->play.fastForward, 0);
  EXPECT_TRUE(state->play.runBehindEditor);
  EXPECT_FALSE(state->play.muted);
  EXPECT_EQ(state->screenshotFolder, "/tmp/shots");
}

}  // namespace
}  // namespace bw::test

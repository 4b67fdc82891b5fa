#pragma once
// Everything the desktop shell keeps for the whole run: what it shares with the views (the
// workspace, the settings store, the machine; app/core/EditorSession.h), the log text, the frame
// driver and the live options, plus the boundaries to the parts that plug into the shell (the
// machine, the editing operations, the dialogs of the views).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/core/EditorSession.h"
#include "app/core/FrameDriver.h"
#include "app/core/IniFile.h"
#include "app/core/KeyAssignments.h"
#include "app/core/LivePlay.h"
#include "app/core/LogBuffer.h"
#include "app/core/SettingsStore.h"
#include "app/core/ShellSettings.h"
#include "emu/DemoRecorder.h"
#include "emu/InputMapping.h"
#include "emu/NesMachine.h"
#include "emu/SaveState.h"
#include "emu/TestPlay.h"
#include "platform/AudioOutput.h"
#include "platform/Joystick.h"
#include "platform/KeyboardState.h"
#include "rom/Expansion.h"
#include "rom/SendObject.h"
#include "rom/Workspace.h"

namespace bw {

/// How the shell drives the NES machine. Empty members mean "no machine attached": the
/// commands that need one do nothing.
struct MachineBinding {
  /// Loads PRG, CHR and the trainer of the image into the machine and resets it, so that it
  /// starts from the game's reset vector. False when the machine cannot be loaded.
  std::function<bool(const RomImage&)> boot;
  /// One frame of 262 scanlines; runs on the emulation thread. The machine announces the
  /// finished picture through `frameReady` (set by the shell; safe to call from that thread).
  std::function<void()> runFrame;
  /// Fills the screen with the window colour (a stopped emulator shows an empty window).
  std::function<void()> clearScreen;
  /// Rebuilds the machine's pattern cache from the image's CHR ROM.
  std::function<void(const RomImage&)> decodePatterns;
  /// The picture: 256 x 240 colour indices, top row first, and the 256-entry colour table
  /// (0x00RRGGBB; the window shows them opaque).
  const uint8_t* pixels = nullptr;
  const uint32_t* colours = nullptr;
  /// Set by the shell: asks the emulator window to repaint (queued to the user-interface thread).
  std::function<void()> frameReady;
  /// Set by the shell: a recorded demo is complete; called on the emulation thread, so the shell
  /// queues the writing of the tables to the user-interface thread.
  std::function<void(const DemoTables&)> demoFinished;
  /// The console's reset button: the game starts again from its reset vector, RAM kept. Called
  /// with the emulation stopped.
  std::function<void()> reset;
  /// Goes back `frames` frames (with the emulation stopped); false when there is nothing to go
  /// back to.
  std::function<bool(uint32_t frames)> rewind;
  /// Set by the shell: a new demo entry began, this many are left; called on the emulation thread.
  std::function<void(uint32_t entriesLeft)> demoProgress;
};

/// What the frame calls of the parts that plug into it. Each is optional: until its part
/// exists, the frame leaves that step out.
struct ShellHooks {
  std::function<bool()> hasSavedState;  // a saved machine state exists
  /// Dialogs, test play, save states and the like, by command id; the frame does its own part
  /// around them (toolbar buttons, bringing the emulator forward, messages). The result says
  /// whether the operation went ahead (a save state was taken, a question was not cancelled).
  /// 1102 and 1103 edit and send the selected object (from the object view and the list).
  std::map<uint32_t, std::function<bool()>> commands;
};

struct ShellState : EditorSession {
  LogBuffer log;
  MachineBinding machine;  // drives EditorSession::nes, made by AttachMachine
  // Keyboard and joystick, read by the machine's pad reads on the emulation thread (declared
  // before the driver, so that it stops before they go). The accelerators and the wheel actions
  // are built once at start and the joypad keys read when the emulator window is made: key
  // changes act after a restart.
  AcceleratorTable accelerators{};  // empty (every key 0) until the start-up builds it
  PlayAcceleratorTable playAccelerators{};
  PlayKeys playKeys{};  // the held ones are polled
  WheelActions wheel = WHEEL_ACTION_DEFAULTS;
  KeyStateTable keyboard;
  JoystickDevice joystick;
  InputMapping input;
  DemoRecorder demo;  // filled on the emulation thread while a demo is recorded
  LivePlay live;      // rewind, sound queue and speed flags of the running game
  AudioOutput audio;  // after the queue it plays from, so that it closes first
  StateSlots stateSlots;
  FrameDriver driver;  // after the machine, so that it stops before the machine's binding goes
  ShellHooks hooks;
  IniSettings ini;
  TestPlaySettings testPlay;
  EmulatorOptions emulator;
  PlayOptions play;
  std::string screenshotFolder;
  LogViewOptions logView;
  bool confirmOverwrite = true;
  /// Where the send dialog sends objects: remembered for the whole run, across opened images.
  SendDestination sendDestination;
  /// The program File > Expand ROM expects in an image; tests put their fixture's here.
  GameLayout expansionLayout = GameProgramLayout();
  std::string iniPath;  // brickwright_EX.ini beside the program
  /// The processor test of the emulator option page and the joystick calibration; tests
  /// replace them.
  std::function<bool()> processorHasMmx = ProcessorHasMmx;
  std::function<bool()> calibrateJoystick;
};

}  // namespace bw

/*
 * Registers the live-play commands in the frame's command hooks and keeps the emulator window's
 * status lines current. AttachPlayCommands reads the play options from the settings and creates
 * one PlayController owned by the frame. It then registers lambdas that share the frame's
 * ShellState. The controller's timer polls held keys to drive fast-forward and rewind, and
 * commands also call Poll directly so a change shows before the next tick. The slot-file functions
 * move the current state slot to and from a file beside the image, and the sound and storage
 * helpers are shared with the options sheet.
 */
#include "app/qt/PlayCommands.h"

#include <QStringList>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/core/Commands.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "emu/StateFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "rom/AtomicFile.h"
#include "rom/Format.h"
#include "views/EmulatorWindow.h"

namespace bw {

namespace {

using Clock = std::chrono::system_clock;

// How long the slot line stays after a slot was chosen, saved or loaded (always while paused).
constexpr auto SLOT_LINE_TIME = std::chrono::seconds(3);
// Frames a step of the rewind command goes back: one second.
constexpr uint32_t REWIND_COMMAND_FRAMES = 60;

// Keeps only the file-name part of the image path, e.g. "/games/a.nes" gives "a.nes". It names
// screenshots and is written into, and checked against, slot files.
std::string ImageName(const Workspace& ws) {
  return std::filesystem::path(ws.rom.path).filename().string();
}

// Slot files need the option on and a loaded image with a path to sit beside.
bool SlotFilesApply(const ShellState& state) {
  return state.play.slotFiles && state.ws->rom.loaded && !state.ws->rom.path.empty();
}

std::string CurrentSlotPath(const ShellState& state) {
  return StateFilePath(state.ws->rom.path, state.stateSlots.current);
}

// Any error value other than the three named falls to the damaged-file text.
const char* RefusalText(StateFileError error) {
  switch (error) {
    case StateFileError::NOT_A_STATE:
      return apptexts::SLOT_FILE_NOT_STATE;
    case StateFileError::NEWER_FORMAT:
      return apptexts::SLOT_FILE_NEWER;
    case StateFileError::OTHER_IMAGE:
      return apptexts::SLOT_FILE_OTHER_IMAGE;
    default:
      return apptexts::SLOT_FILE_DAMAGED;
  }
}

// The slot's line: its number (1-10 as the user counts) and the age of its state.
std::string SlotLine(const ShellState& state) {
  const uint32_t slot = state.stateSlots.current;
  const int number = int(slot) + 1;
  // An empty in-memory slot still reports whether its file exists, so the user can see that a load
  // would read it.
  if (!HasSavedState(state.stateSlots.slot[slot])) {
    const bool file = SlotFilesApply(state) && std::filesystem::exists(CurrentSlotPath(state));
    return Format(Tr(file ? apptexts::PLAY_SLOT_FILE : apptexts::PLAY_SLOT_EMPTY), number);
  }
  // Ages are rounded down to whole units: 59 s shows seconds, 125 s shows 2 minutes, and 7300 s
  // shows 2 hours.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - state.stateSlots.savedAt[slot]).count();
  if (age < 60) return Format(Tr(apptexts::PLAY_SLOT_SECONDS), number, int(age));
  if (age < 3600) return Format(Tr(apptexts::PLAY_SLOT_MINUTES), number, int(age / 60));
  return Format(Tr(apptexts::PLAY_SLOT_HOURS), number, int(age / 3600));
}

// Polls the held keys and keeps the emulator window's status lines current.
class PlayController : public QObject {
 public:
  // The controller is parented to the frame, so it and its timer live as long as the frame. A 16
  // ms interval gives about sixty polls a second.
  explicit PlayController(MainFrame& frame) : QObject(&frame), mFrame(frame) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &PlayController::Poll);
    timer->start(16);
  }

  void ToggleFastForward() { mFastForwardLatched = !mFastForwardLatched; }
  void ShowSlot() { mSlotShownUntil = Clock::now() + SLOT_LINE_TIME; }

  void Poll() {
    ShellState& state = mFrame.State();
    const bool running = IsEmulationRunning(state.driver);
    // When no game runs, a latched fast-forward is dropped, so the next game starts at normal
    // speed.
    if (!running) mFastForwardLatched = false;
    auto held = [&state, running](uint32_t index) {
      // Only the key code is taken from the binding. A code of 0 means no key, and nothing counts
      // as held while no game runs.
      const uint8_t code = uint8_t(state.playKeys[index] & KEY_CODE_MASK);
      return running && code != 0 && AskKey(state.keyboard, code);
    };
    const bool fastForward = held(PLAY_KEY_FAST_FORWARD) || mFastForwardLatched;
    state.live.fastForward = fastForward;
    state.live.rewinding = held(PLAY_KEY_REWIND);
    // Normal play uses speed 1. Fast-forward uses the stored multiple, which may be 0, the
    // full-speed choice.
    SetEmulationSpeed(state.driver, fastForward ? state.play.fastForward : 1);
    UpdateStatusLines(running);
  }

  void UpdateStatusLines(bool running) {
    ShellState& state = mFrame.State();
    QStringList lines;
    auto add = [&lines](const std::string& text) { lines << QString::fromStdString(text); };
    const bool paused = running && IsEmulationPaused(state.driver);
    if (paused) add(Tr(apptexts::PLAY_PAUSED));
    // Rewind takes precedence over fast-forward when both are active, so at most one of the two
    // lines appears.
    if (running && state.live.rewinding) {
      add(Tr(apptexts::PLAY_REWINDING));
    } else if (running && state.live.fastForward) {
      add(state.play.fastForward ? Format(Tr(apptexts::PLAY_FAST_FORWARD), int(state.play.fastForward))
                                 : std::string(Tr(apptexts::PLAY_FAST_FORWARD_MAX)));
    }
    if (state.play.muted) add(Tr(apptexts::PLAY_MUTED));
    // The slot line stays for as long as the game is paused; otherwise it shows until
    // SLOT_LINE_TIME after the last ShowSlot.
    if (paused || Clock::now() < mSlotShownUntil) add(SlotLine(state));
    if (EmulatorWindow* window = mFrame.Emulator()) window->SetStatusLines(lines);
  }

 private:
  MainFrame& mFrame;
  bool mFastForwardLatched = false;
  Clock::time_point mSlotShownUntil{};
};

// Runs `act` on the machine with the emulation stopped, then lets it go on (paused or not, as it
// was). Nothing happens when no game runs.
bool WithEmulationStopped(ShellState& state, const std::function<bool()>& act) {
  // When no game runs, act is never called and the result is false. Otherwise act runs between
  // StopEmulation and StartEmulation, and its result is passed through.
  if (!IsEmulationRunning(state.driver)) return false;
  StopEmulation(state.driver);
  const bool done = act();
  StartEmulation(state.driver);
  return done;
}

void TakeScreenshot(MainFrame& frame) {
  ShellState& state = frame.State();
  // Without either the pixels or the colours, nothing is taken and no message is shown.
  if (!state.machine.pixels || !state.machine.colours) return;
  std::error_code ignored;
  // The error_code overload keeps a missing or unreadable folder from throwing. In that case, or
  // when no folder is set, the user is asked for one, and the chosen folder is stored at once.
  if (state.screenshotFolder.empty() || !std::filesystem::is_directory(state.screenshotFolder, ignored)) {
    FileDialogRequest request{FileDialogKind::Folder, {}};
    FileDialogResult chosen = RunFileDialog(&frame, request);
    if (!chosen.accepted) return;
    state.screenshotFolder = chosen.path;
    StorePlayOptions(frame);
  }
  const std::string path = ScreenshotPath(state.screenshotFolder, ImageName(*state.ws));
  std::string error;
  // Taken from the frame buffer as it stands; while the game is paused that is exactly its frame.
  if (WriteScreenshotPng(path, state.machine.pixels, state.machine.colours, error)) {
    frame.ShowStatusMessage(Format(Tr(apptexts::SCREENSHOT_SAVED), path.c_str()));
  } else {
    ShowMessage(&frame, {Format(Tr(apptexts::SCREENSHOT_FAILED), path.c_str(), error.c_str()), MessageButtons::Ok,
                         MessageIcon::Warning});
  }
}

}  // namespace

void AttachPlayCommands(MainFrame& frame) {
  ShellState& state = frame.State();
  state.play = UnpackPlayOptions(ReadSettingDword(state.store, PLAY_SETTING, PLAY_SETTING_DEFAULT));
  ReadSettingText(state.store, SCREENSHOT_FOLDER, state.screenshotFolder);
  auto* controller = new PlayController(frame);
  // try_emplace keeps any command already registered under the same id, so handlers installed
  // earlier take precedence over these.
  auto attach = [&state](uint32_t id, std::function<bool()> run) { state.hooks.commands.try_emplace(id, run); };
  attach(CMD_PAUSE, [&state] {
    if (!IsEmulationRunning(state.driver)) return false;
    SetUserPaused(state.driver, !IsUserPaused(state.driver));
    return true;
  });
  attach(CMD_FRAME_ADVANCE, [&state] {
    if (!IsEmulationRunning(state.driver)) return false;
    // The first press stops the game; each one after that runs exactly one frame.
    if (IsEmulationPaused(state.driver)) {
      AdvanceFrame(state.driver);
    } else {
      SetUserPaused(state.driver, true);
    }
    return true;
  });
  attach(CMD_FAST_FORWARD, [&state, controller] {
    if (!IsEmulationRunning(state.driver)) return false;
    controller->ToggleFastForward();
    // Polling at once applies the new speed and status line without waiting for the timer.
    controller->Poll();
    return true;
  });
  attach(CMD_REWIND, [&state] {
    if (!state.machine.rewind) return false;
    return WithEmulationStopped(state, [&state] { return state.machine.rewind(REWIND_COMMAND_FRAMES); });
  });
  auto chooseSlot = [&state, controller](int step) {
    // Adding the slot count before the step keeps the sum non-negative. With ten slots, slot 0
    // stepped by -1 gives (0 + 10 - 1) % 10 = 9, and slot 9 stepped by 1 gives 0.
    state.stateSlots.current = (state.stateSlots.current + STATE_SLOT_COUNT + step) % STATE_SLOT_COUNT;
    controller->ShowSlot();
    controller->Poll();
    return true;
  };
  attach(CMD_NEXT_SLOT, [chooseSlot] { return chooseSlot(1); });
  attach(CMD_PREVIOUS_SLOT, [chooseSlot] { return chooseSlot(-1); });
  attach(CMD_RESET, [&state] {
    if (!state.machine.reset) return false;
    return WithEmulationStopped(state, [&state] {
      state.machine.reset();
      return true;
    });
  });
  attach(CMD_SCREENSHOT, [&frame] {
    TakeScreenshot(frame);
    return true;
  });
  attach(CMD_MUTE, [&frame, &state, controller] {
    state.play.muted = !state.play.muted;
    ApplySoundOptions(frame);
    StorePlayOptions(frame);
    controller->Poll();
    return true;
  });
  // Saving and loading show the slot they acted on.
  for (uint32_t id : {uint32_t(CMD_SAVE_STATE), uint32_t(CMD_LOAD_STATE)}) {
    // Only save and load handlers already in the hooks are wrapped, so this must run after they
    // are registered. The wrapper shows the slot whether or not the inner call succeeded.
    auto found = state.hooks.commands.find(id);
    if (found == state.hooks.commands.end()) continue;
    found->second = [inner = found->second, controller] {
      const bool done = inner();
      controller->ShowSlot();
      return done;
    };
  }
}

void WriteSlotFile(MainFrame& frame) {
  ShellState& state = frame.State();
  const StateSlot& slot = state.stateSlots.slot[state.stateSlots.current];
  // Nothing is written when slot files are off or the current slot holds no state.
  if (!SlotFilesApply(state) || !slot.state) return;
  const std::vector<uint8_t> bytes = StateFileBytes(*slot.state, ImageName(*state.ws));
  const std::string path = CurrentSlotPath(state);
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    ShowMessage(&frame, {Format(Tr(apptexts::SLOT_FILE_UNWRITABLE), path.c_str()), MessageButtons::Ok, MessageIcon::Warning});
  }
}

bool ReadSlotFile(MainFrame& frame) {
  ShellState& state = frame.State();
  if (!SlotFilesApply(state)) return false;
  const std::string path = CurrentSlotPath(state);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file into memory. A stream that is bad without having reached end of file
  // means the read failed; eof alone is the normal end.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    ShowMessage(&frame, {Format(Tr(apptexts::SLOT_FILE_UNREADABLE), path.c_str()), MessageButtons::Ok, MessageIcon::Warning});
    return false;
  }
  // The file is parsed into a fresh state that enters the slot only on success, so a refused file
  // leaves the slot as it was.
  auto read = std::make_unique<SavedState>();
  const StateFileError refused = ParseStateFile(bytes, ImageName(*state.ws), *read);
  if (refused != StateFileError::NONE) {
    ShowMessage(&frame, {Format(Tr(apptexts::SLOT_FILE_REFUSED), path.c_str(), RefusalText(refused)), MessageButtons::Ok,
                         MessageIcon::Warning});
    return false;
  }
  StateSlot& slot = state.stateSlots.slot[state.stateSlots.current];
  slot.state = std::move(read);
  // The slot's age comes from the file's modification time converted to the system clock. If that
  // time cannot be read, the age starts now.
  const auto written = std::filesystem::last_write_time(path, error);
  state.stateSlots.savedAt[state.stateSlots.current] =
      error ? Clock::now()
            : std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(written));
  return true;
}

bool SlotHasState(MainFrame& frame) {
  const ShellState& state = frame.State();
  if (HasSavedState(state.stateSlots.slot[state.stateSlots.current])) return true;
  std::error_code error;
  // The file is consulted only when the slot is empty in memory and slot files apply.
  return SlotFilesApply(state) && std::filesystem::exists(CurrentSlotPath(state), error);
}

void ApplySoundOptions(MainFrame& frame) {
  ShellState& state = frame.State();
  state.audio.volume = state.play.volume;
  // The volume is copied even while muted. The device is opened only when unmuted and a machine
  // exists, and sound counts as wanted only if the device is then open.
  const bool wanted = !state.play.muted && state.nes;
  if (wanted) OpenAudioOutput(state.audio, state.live.ring);
  state.live.soundWanted = wanted && IsAudioOutputOpen(state.audio);
}

void StorePlayOptions(MainFrame& frame) {
  ShellState& state = frame.State();
  // All play options are packed into one dword, and the folder is stored as text, including when
  // it is empty.
  WriteSettingDword(state.store, PLAY_SETTING, PackPlayOptions(state.play));
  WriteSettingText(state.store, SCREENSHOT_FOLDER, state.screenshotFolder);
}

}  // namespace bw

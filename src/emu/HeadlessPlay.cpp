/*
 * Turns a text script into one button byte per frame and replays it. RunHeadless swaps the
 * machine's host for one whose button callback reads the current frame's byte. For each frame it
 * steps scanlines until NesStepScanline answers 0, then calls the per-frame hook. It restores the
 * saved host after the last frame.
 */
#include "emu/HeadlessPlay.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace bw {

namespace {

struct ButtonName {
  const char* name;
  PadButtons bit;
};
// Pad button i is bit 7 - i of the button byte.
constexpr ButtonName BUTTON_NAMES[] = {
    {"a", 0x80},    {"b", 0x40},     {"select", 0x20}, {"start", 0x10}, {"up", 0x08}, {"down", 0x04},
    {"left", 0x02}, {"right", 0x01}, {"u", 0x08},      {"d", 0x04},     {"l", 0x02},  {"r", 0x01},
};

struct ScriptHost {
  const HeadlessRun& run;
  uint32_t frame = 0;
};

// Button i tests bit 7 - i, so button 0 tests $80 (A). Frames past the script's end and button
// numbers above 7 read as released.
bool ScriptedButton(void* user, uint32_t button) {
  const ScriptHost& host = *static_cast<const ScriptHost*>(user);
  if (host.frame >= host.run.buttons.size() || button >= 8) return false;
  return (host.run.buttons[host.frame] & (0x80 >> button)) != 0;
}

}  // namespace

bool ParsePlayInput(const std::string& text, std::vector<PadButtons>& frames, std::string& error) {
  frames.clear();
  std::istringstream lines(text);
  std::string line;
  for (uint32_t number = 1; std::getline(lines, line); ++number) {
    // Commas become spaces, so "A,B" and "A B" both split into two words. A blank line gives no
    // words and records a 0 frame.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream words(line);
    PadButtons buttons = 0;
    for (std::string word; words >> word;) {
      if (word == "-") continue;
      std::string lower = word;
      // Matching is case-insensitive, while the error message quotes the word as written.
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      auto found = std::find_if(std::begin(BUTTON_NAMES), std::end(BUTTON_NAMES),
                                [&lower](const ButtonName& b) { return lower == b.name; });
      if (found == std::end(BUTTON_NAMES)) {
        error = "line " + std::to_string(number) + ": \"" + word +
                "\" is not a button (A B Select Start Up Down Left Right, U D L R, or - for none)";
        return false;
      }
      buttons |= found->bit;
    }
    frames.push_back(buttons);
  }
  return true;
}

void RunHeadless(NesMachine& machine, const HeadlessRun& run) {
  ScriptHost script{run};
  const NesHost saved = machine.host;
  machine.host.user = &script;
  machine.host.buttonPressed = ScriptedButton;
  // The other callbacks are cleared for the run. The saved copy of the host brings them all back
  // afterwards.
  machine.host.frameReady = nullptr;
  machine.host.stopEmulation = nullptr;
  machine.host.padRead = nullptr;
  for (; script.frame < run.frames; ++script.frame) {
    while (NesStepScanline(machine) != 0) {
    }
    if (run.afterFrame) run.afterFrame(machine, script.frame);
  }
  machine.host = saved;
}

}  // namespace bw

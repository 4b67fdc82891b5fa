#pragma once
// Playing without a window: a machine readied as the editor readies it (test play, a normal
// start) runs whole live frames with scripted buttons on the joypad. The command-line tool's
// play command runs here; anything that wants a frame's output (its picture, its sound) takes it
// in the per-frame hook.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "emu/NesMachine.h"

namespace bw {

/// One frame's buttons: A $80, B $40, Select $20, Start $10, Up $08, Down $04, Left $02,
/// Right $01 (the demo tables' byte).
using PadButtons = uint8_t;

/// Reads an input script: one line per frame, the buttons held named and separated by spaces or
/// commas ("A", "B", "Select", "Start", "Up", "Down", "Left", "Right"; also "U", "D", "L", "R";
/// any case), "-" or an empty line for none. False with a message naming the line and the word
/// that is not a button.
bool ParsePlayInput(const std::string& text, std::vector<PadButtons>& frames, std::string& error);

struct HeadlessRun {
  uint32_t frames = 60;
  std::vector<PadButtons> buttons;  // per frame; past its end nothing is held
  /// Called after each frame with its number from 0, the machine's picture and state complete.
  std::function<void(const NesMachine& machine, uint32_t frame)> afterFrame;
};

/// Runs the frames on a readied machine. The machine's button host is taken over for the run
/// and given back afterwards.
void RunHeadless(NesMachine& machine, const HeadlessRun& run);

}  // namespace bw

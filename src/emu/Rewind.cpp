#include "emu/Rewind.h"

#include <algorithm>
#include <new>

namespace bw {

namespace {

uint32_t Older(uint32_t index, uint32_t steps) {
  return (index + REWIND_FRAMES - steps % REWIND_FRAMES) % REWIND_FRAMES;
}

}  // namespace

bool RewindCapture(RewindBuffer& rewind, const NesMachine& machine) {
  if (!rewind.states) {
    rewind.states.reset(new (std::nothrow) SavedState[REWIND_FRAMES]);
    if (!rewind.states) return false;
    rewind.next = rewind.count = 0;
  }
  CaptureMachineState(machine, rewind.states[rewind.next]);
  rewind.next = (rewind.next + 1) % REWIND_FRAMES;
  rewind.count = std::min(rewind.count + 1, REWIND_FRAMES);
  return true;
}

bool RewindStep(RewindBuffer& rewind, NesMachine& machine, uint32_t frames) {
  if (!rewind.states || rewind.count == 0) return false;
  uint32_t drop = std::min(frames, rewind.count - 1);
  rewind.count -= drop;
  rewind.next = Older(rewind.next, drop);
  const SavedState& newest = rewind.states[Older(rewind.next, 1)];
  if (rewind.count >= 2) {
    // The frame buffer is drawn as a frame runs (the picture changes mid-frame): replaying the
    // frame from the state before draws it; the state is then put back exactly.
    bool mixing = machine.apu.mixing;
    machine.apu.mixing = false;
    RestoreMachineState(machine, rewind.states[Older(rewind.next, 2)]);
    while (NesStepScanline(machine) != 0) {
    }
    machine.apu.mixing = mixing;
  }
  RestoreMachineState(machine, newest);
  return true;
}

void RewindClear(RewindBuffer& rewind) {
  rewind.next = rewind.count = 0;
}

uint32_t RewindDepth(const RewindBuffer& rewind) {
  return rewind.count ? rewind.count - 1 : 0;
}

}  // namespace bw

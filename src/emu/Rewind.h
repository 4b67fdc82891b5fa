#pragma once
// Rewind: the machine's state after each live frame, kept in a ring of whole states (about
// 10.6 KiB each) so that capturing costs one copy and going back any number of frames one
// restore. The ring is sized to REWIND_BYTES; it is allocated at the first capture.

#include <cstdint>
#include <memory>

#include "emu/NesMachine.h"
#include "emu/SaveState.h"

namespace bw {

constexpr uint64_t REWIND_BYTES = 32ull << 20;
/// Frames the ring holds: as many states as fit in REWIND_BYTES.
constexpr uint32_t REWIND_FRAMES = uint32_t(REWIND_BYTES / sizeof(SavedState));
static_assert(REWIND_FRAMES >= 30 * 61, "rewind must reach at least 30 seconds back");

struct RewindBuffer {
  std::unique_ptr<SavedState[]> states;
  uint32_t next = 0;   // where the next capture goes
  uint32_t count = 0;  // states held, the newest at next - 1
};

/// Keeps the machine's state after a frame (the oldest goes when the ring is full). False when
/// the ring cannot be allocated; the run goes on without rewind.
bool RewindCapture(RewindBuffer& rewind, const NesMachine& machine);
/// Goes back `frames` frames: drops that many of the newest states (always keeping the oldest)
/// and puts the machine into the newest that remains. To show that frame's picture it first
/// replays the frame before it, silently. False when nothing is held.
bool RewindStep(RewindBuffer& rewind, NesMachine& machine, uint32_t frames);
/// Forgets every state (a new run starts).
void RewindClear(RewindBuffer& rewind);
/// Frames that can be gone back.
uint32_t RewindDepth(const RewindBuffer& rewind);

}  // namespace bw

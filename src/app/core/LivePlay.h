#pragma once
// What a live frame does beyond running the machine: rewind (going back a frame per tick while
// the rewind key is held, keeping the state after every frame otherwise), the sound for the
// device, and fast-forward's silence. Runs on the emulation thread; the flags are set from the
// user-interface thread.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "emu/AudioRing.h"
#include "emu/NesMachine.h"
#include "emu/Rewind.h"
#include "emu/SaveState.h"

namespace bw {

struct LivePlay {
  std::atomic<bool> rewinding{false};     // the rewind key is held
  std::atomic<bool> fastForward{false};   // the fast-forward key is held: no sound
  std::atomic<bool> soundWanted{false};   // a device is open, not muted
  RewindBuffer rewind;
  AudioRing ring;  // the device's queue
};

constexpr uint32_t STATE_SLOT_COUNT = 10;

/// The ten saved states; the save and load commands act on the current one.
struct StateSlots {
  std::array<StateSlot, STATE_SLOT_COUNT> slot;
  std::array<std::chrono::system_clock::time_point, STATE_SLOT_COUNT> savedAt{};
  uint32_t current = 0;
};

/// One tick of live play on `machine`: a step back while rewinding, else a frame, whose state is
/// kept for rewind (not while a demo is recorded: going back would garble it) and whose sound
/// goes to the ring while sound is wanted at normal speed.
void RunLiveFrame(LivePlay& play, NesMachine& machine);
/// A new run starts: forget the states and the queued sound.
void ResetLivePlay(LivePlay& play);
/// Samples waiting for the device, or -1 when no sound is to be played.
int64_t LivePlayAudioQueued(const LivePlay& play);

/// Runs `frames` live frames with the mixer on and answers their sound (48 kHz, mono); the
/// machine's mixing is as before afterwards. For runs without a device (writing a WAV file).
std::vector<int16_t> RunFramesWithSound(NesMachine& machine, uint32_t frames);

/// A 48 kHz 16-bit mono WAV file's bytes for the samples.
std::vector<uint8_t> WavFileBytes(const std::vector<int16_t>& samples);

}  // namespace bw

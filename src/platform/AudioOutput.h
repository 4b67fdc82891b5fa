#pragma once
// The sound device: SDL2's audio at 48 kHz, 16-bit mono, in blocks of 512 samples (10.7 ms),
// fed from the emulation's sample ring. The volume is applied here, so that the machine's
// samples (and a WAV file written from them) stay at full scale.

#include <atomic>
#include <cstdint>

#include "emu/AudioRing.h"

namespace bw {

struct AudioOutput {
  uint32_t device = 0;  // SDL's device id; 0 when closed
  bool subsystemUp = false;
  AudioRing* ring = nullptr;
  std::atomic<uint32_t> volume{100};  // percent
  std::atomic<uint64_t> samplesPlayed{0};

  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();
};

/// Samples per device block.
constexpr uint32_t AUDIO_BLOCK_SAMPLES = 512;

/// Opens the default device and starts it playing from `ring`. True when it is (or already
/// was) open; false when there is no device, and the program runs silent.
bool OpenAudioOutput(AudioOutput& output, AudioRing& ring);
void CloseAudioOutput(AudioOutput& output);
bool IsAudioOutputOpen(const AudioOutput& output);

}  // namespace bw

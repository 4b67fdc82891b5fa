#pragma once
// The samples between the emulation and the sound device: one writer (the emulation thread,
// a frame's samples at a time) and one reader (the device's callback). Lock-free; a full ring
// drops the newest samples, an empty one reads silence.

#include <array>
#include <atomic>
#include <cstdint>

namespace bw {

struct AudioRing {
  static constexpr uint32_t CAPACITY = 8192;  // a power of two; 170 ms at 48 kHz
  std::array<int16_t, CAPACITY> samples{};
  std::atomic<uint32_t> writeCount{0};  // samples ever written (wraps)
  std::atomic<uint32_t> readCount{0};   // samples ever read (wraps)
};

/// Samples queued and not yet read.
inline uint32_t AudioQueued(const AudioRing& ring) {
  return ring.writeCount.load(std::memory_order_acquire) - ring.readCount.load(std::memory_order_acquire);
}

/// Adds what fits of `count` samples; answers how many went in.
uint32_t AudioPush(AudioRing& ring, const int16_t* samples, uint32_t count);
/// Takes up to `count` samples into `out` and fills the rest with silence; answers how many
/// were real.
uint32_t AudioPull(AudioRing& ring, int16_t* out, uint32_t count);
/// Forgets everything queued (from the reader's side: call it where no reader runs, or from it).
void AudioDrop(AudioRing& ring);

}  // namespace bw

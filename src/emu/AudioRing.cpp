/*
 * Moves samples through a ring with one writer and one reader. The writer copies first and then
 * publishes writeCount with a release store. The reader acquires that count before copying and
 * releases readCount afterwards, so neither side touches slots the other still uses. Counts wrap
 * freely: unsigned subtraction gives the fill level, and masking with CAPACITY - 1 picks the slot.
 */
#include "emu/AudioRing.h"

#include <algorithm>

namespace bw {

uint32_t AudioPush(AudioRing& ring, const int16_t* samples, uint32_t count) {
  uint32_t write = ring.writeCount.load(std::memory_order_relaxed);
  uint32_t read = ring.readCount.load(std::memory_order_acquire);
  // write - read never exceeds CAPACITY, so room is 0 when full and the surplus of count is
  // dropped.
  uint32_t room = AudioRing::CAPACITY - (write - read);
  count = std::min(count, room);
  for (uint32_t i = 0; i < count; ++i) ring.samples[(write + i) & (AudioRing::CAPACITY - 1)] = samples[i];
  ring.writeCount.store(write + count, std::memory_order_release);
  return count;
}

uint32_t AudioPull(AudioRing& ring, int16_t* out, uint32_t count) {
  uint32_t read = ring.readCount.load(std::memory_order_relaxed);
  uint32_t write = ring.writeCount.load(std::memory_order_acquire);
  uint32_t real = std::min(count, write - read);
  for (uint32_t i = 0; i < real; ++i) out[i] = ring.samples[(read + i) & (AudioRing::CAPACITY - 1)];
  // The shortfall is padded with zeros, so `out` always holds `count` samples.
  std::fill(out + real, out + count, int16_t(0));
  ring.readCount.store(read + real, std::memory_order_release);
  return real;
}

void AudioDrop(AudioRing& ring) {
  ring.readCount.store(ring.writeCount.load(std::memory_order_acquire), std::memory_order_release);
}

}  // namespace bw

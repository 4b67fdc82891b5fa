/*
 * Drives one SDL audio device per AudioOutput. FillBlock runs on SDL's audio thread: it pulls a
 * block from the ring, scales it by the volume and counts it as played. Opening brings up SDL's
 * audio subsystem once, opens the default device as mono 16-bit at the emulation's rate and
 * unpauses it. Closing undoes both steps, and the destructor closes.
 */
#include "platform/AudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "emu/Apu.h"

namespace bw {

namespace {

// On SDL's audio thread: the ring's samples at the chosen volume, silence where it ran dry.
void FillBlock(void* user, Uint8* stream, int bytes) {
  auto& output = *static_cast<AudioOutput*>(user);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  // Two bytes per mono 16-bit sample: a 1024-byte block is 512 samples.
  const uint32_t count = uint32_t(bytes) / 2;
  AudioPull(*output.ring, samples, count);
  const int32_t volume = int32_t(output.volume.load(std::memory_order_relaxed));
  if (volume < 100) {
    // Integer percent scaling, only below 100, so a volume never amplifies: -20000 at 50 becomes
    // -10000.
    for (uint32_t i = 0; i < count; ++i) samples[i] = int16_t(samples[i] * volume / 100);
  }
  output.samplesPlayed.fetch_add(count, std::memory_order_relaxed);
}

}  // namespace

AudioOutput::~AudioOutput() {
  CloseAudioOutput(*this);
}

bool OpenAudioOutput(AudioOutput& output, AudioRing& ring) {
  // An open device keeps the ring it was opened with.
  if (output.device) return true;
  if (!output.subsystemUp) {
    output.subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!output.subsystemUp) return false;
  }
  // Set before the device starts, because the callback reads it as soon as playback runs.
  output.ring = &ring;
  SDL_AudioSpec wanted{};
  wanted.freq = int(AUDIO_SAMPLE_RATE);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = AUDIO_BLOCK_SAMPLES;
  wanted.callback = FillBlock;
  wanted.userdata = &output;
  SDL_AudioSpec obtained{};
  // SDL converts when the device wants another format or rate.
  output.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!output.device) return false;
  // SDL opens devices paused; 0 starts playback.
  SDL_PauseAudioDevice(output.device, 0);
  return true;
}

void CloseAudioOutput(AudioOutput& output) {
  if (output.device) SDL_CloseAudioDevice(output.device);
  output.device = 0;
  // Pairs with the single SDL_InitSubSystem call, and the flag stops a second quit.
  if (output.subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  output.subsystemUp = false;
}

bool IsAudioOutputOpen(const AudioOutput& output) {
  return output.device != 0;
}

}  // namespace bw

/*
 * Runs one tick of live play: it either steps the rewind buffer back one frame or runs a whole
 * frame, keeping its state for rewind and queuing its sound for the device. It can also run frames
 * without a device to collect their sound, and pack samples into WAV bytes. Every path clears
 * machine.apu.sampleCount after using the samples, so each frame's sound is taken once.
 */
#include "app/core/LivePlay.h"

namespace bw {

namespace {

void RunMachineFrame(NesMachine& machine) {
  // A frame is the run of scanline steps until NesStepScanline returns 0.
  while (NesStepScanline(machine) != 0) {
  }
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void RunLiveFrame(LivePlay& play, NesMachine& machine) {
  // While a demo is recorded the rewind key is ignored and frames keep running.
  if (play.rewinding && !machine.demoRecording) {
    RewindStep(play.rewind, machine, 1);
    // Any samples left in the buffer are dropped so that a later frame does not push them.
    machine.apu.sampleCount = 0;
    return;
  }
  const bool audible = play.soundWanted && !play.fastForward;
  // Mixing is off when muted or fast-forwarding, so no samples are made only to be discarded.
  machine.apu.mixing = audible;
  RunMachineFrame(machine);
  if (!machine.demoRecording) RewindCapture(play.rewind, machine);
  if (audible) AudioPush(play.ring, machine.apu.samples.data(), machine.apu.sampleCount);
  machine.apu.sampleCount = 0;
}

void ResetLivePlay(LivePlay& play) {
  RewindClear(play.rewind);
  AudioDrop(play.ring);
}

int64_t LivePlayAudioQueued(const LivePlay& play) {
  // Answers -1 in each case where RunLiveFrame pushes nothing.
  if (!play.soundWanted || play.fastForward || play.rewinding) return -1;
  return AudioQueued(play.ring);
}

std::vector<int16_t> RunFramesWithSound(NesMachine& machine, uint32_t frames) {
  std::vector<int16_t> sound;
  const bool mixing = machine.apu.mixing;
  machine.apu.mixing = true;
  // Leftover samples are cleared so that they do not open the result.
  machine.apu.sampleCount = 0;
  for (uint32_t frame = 0; frame < frames; ++frame) {
    RunMachineFrame(machine);
    sound.insert(sound.end(), machine.apu.samples.begin(), machine.apu.samples.begin() + machine.apu.sampleCount);
    machine.apu.sampleCount = 0;
  }
  machine.apu.mixing = mixing;
  return sound;
}

std::vector<uint8_t> WavFileBytes(const std::vector<int16_t>& samples) {
  // Two bytes a sample: 48000 samples give 96000 data bytes and a RIFF size of 96036, the 36
  // header bytes after the size field plus the data.
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);                      // format chunk size
  PutLe(out, 1, 2);                       // PCM
  PutLe(out, 1, 2);                       // mono
  PutLe(out, AUDIO_SAMPLE_RATE, 4);       // samples a second
  PutLe(out, AUDIO_SAMPLE_RATE * 2, 4);   // bytes a second
  PutLe(out, 2, 2);                       // bytes a frame
  PutLe(out, 16, 2);                      // bits a sample
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  // The uint16_t cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t sample : samples) PutLe(out, uint16_t(sample), 2);
  return out;
}

}  // namespace bw

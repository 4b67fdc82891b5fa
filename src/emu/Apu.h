#pragma once
// The console's audio unit: two pulse channels, triangle, noise, the sample channel (DMC), the
// frame counter and $4015. Register writes and the frame counter always run with the live
// machine (the game can read $4015); the waveforms are only generated, mixed, filtered and
// resampled to 48 kHz while mixing is switched on, so room rendering and silent runs pay nothing
// for them. Each frame's samples collect in `samples` until the owner takes them.

#include <array>
#include <cstdint>

namespace bw {

constexpr uint32_t AUDIO_SAMPLE_RATE = 48000;
/// The audio unit's clock: the console's CPU clock.
constexpr uint32_t APU_CLOCK_RATE = 1789773;
/// Room for one frame's samples and then some (a frame gives 798 or 799).
constexpr uint32_t APU_FRAME_SAMPLES_MAX = 1024;

/// The register-visible state of one envelope (pulse and noise).
struct ApuEnvelope {
  bool start = false;
  bool loop = false;  // also the length counter's halt
  bool constant = false;
  uint8_t period = 0;  // also the constant volume
  uint8_t divider = 0;
  uint8_t decay = 0;
};

struct ApuPulse {
  ApuEnvelope envelope;
  uint8_t duty = 0;
  bool sweepEnabled = false;
  bool sweepNegate = false;
  bool sweepReload = false;
  uint8_t sweepPeriod = 0;
  uint8_t sweepShift = 0;
  uint8_t sweepDivider = 0;
  uint16_t timerPeriod = 0;   // 11 bits
  uint32_t timerCounter = 2;  // CPU cycles to the sequencer's next step
  uint8_t sequence = 0;       // 0-7, counts down
  uint8_t length = 0;
  bool enabled = false;
};

struct ApuTriangle {
  bool control = false;  // also the length counter's halt
  uint8_t linearReload = 0;
  uint8_t linear = 0;
  bool linearReloadFlag = false;
  uint16_t timerPeriod = 0;
  uint32_t timerCounter = 1;
  uint8_t sequence = 0;  // 0-31
  uint8_t length = 0;
  bool enabled = false;
};

struct ApuNoise {
  ApuEnvelope envelope;
  bool shortMode = false;  // feedback from bit 6 instead of bit 1
  uint8_t periodIndex = 0;
  uint32_t timerCounter = 4;
  uint16_t shift = 1;
  uint8_t length = 0;
  bool enabled = false;
};

struct ApuDmc {
  bool irqEnabled = false;
  bool loop = false;
  uint8_t rateIndex = 0;
  uint8_t output = 0;  // 0-127
  uint16_t sampleAddress = 0xC000;
  uint16_t sampleLength = 1;
  uint16_t address = 0xC000;  // next byte to fetch
  uint16_t bytesRemaining = 0;
  uint32_t timerCounter = 428;
  uint8_t shift = 0;
  uint8_t bitsRemaining = 8;
  bool silent = true;
  uint8_t buffer = 0;
  bool bufferFull = false;
  bool irqFlag = false;
};

/// Everything a saved state keeps of the audio unit.
struct ApuState {
  ApuPulse pulse[2];
  ApuTriangle triangle;
  ApuNoise noise;
  ApuDmc dmc;
  bool fiveStep = false;
  bool irqInhibit = false;
  bool frameIrq = false;
  uint32_t frameCycle = 0;  // CPU cycles into the frame counter's sequence
};

struct Apu {
  ApuState state;
  /// Where the sample channel fetches its bytes (the CPU's address space); null: it reads $00.
  const uint8_t* memory = nullptr;

  bool mixing = false;  // generate samples at all
  float volume = 1.0f;  // 0-1, applied to the samples made

  // The resampler and the output filters (not part of a saved state: they only shape sound).
  uint64_t samplePhase = 0;  // in 1/AUDIO_SAMPLE_RATE cycles
  uint32_t sampleCycles = 0;
  uint32_t pulseSum[2] = {0, 0};
  uint32_t triangleSum = 0;
  uint32_t noiseSum = 0;
  uint32_t dmcSum = 0;
  float highPass90 = 0, highPass90In = 0;
  float highPass440 = 0, highPass440In = 0;
  float lowPass = 0;

  std::array<float, APU_FRAME_SAMPLES_MAX> mixed{};  // the samples before the filters
  std::array<int16_t, APU_FRAME_SAMPLES_MAX> samples{};
  uint32_t sampleCount = 0;  // samples made since the owner last took them
};

/// Powers the audio unit up: every channel silent, frame counter at its start. Mixing, volume
/// and the memory pointer stay as they are.
void ApuReset(Apu& apu);
/// A write to $4000-$4013, $4015 or $4017 (other addresses are ignored).
void ApuWrite(Apu& apu, uint16_t address, uint8_t value);
/// A read of $4015: channel lengths, sample-channel activity and the two interrupt flags; the
/// frame interrupt flag is cleared by it.
uint8_t ApuReadStatus(Apu& apu);
/// Runs the unit for `cycles` CPU cycles: the frame counter always, the channels' waveforms and
/// the samples only while mixing is on.
void ApuRun(Apu& apu, uint32_t cycles);

/// The non-linear mix of the channels' levels (pulses 0-15, triangle 0-15, noise 0-15, sample
/// channel 0-127), 0 to about 1.
float ApuMix(float pulse1, float pulse2, float triangle, float noise, float dmc);

// Exposed for the tests: the effective pulse sweep target and whether the channel is muted.
uint32_t ApuSweepTarget(const ApuPulse& pulse, int channel);
bool ApuPulseMuted(const ApuPulse& pulse, int channel);
/// The level (0-15) a pulse channel puts out at its current step.
uint8_t ApuPulseLevel(const ApuPulse& pulse, int channel);
/// The noise channel's timer period in CPU cycles for a $400E period index.
uint32_t ApuNoisePeriod(uint8_t index);
/// The envelope's present volume.
uint8_t ApuEnvelopeVolume(const ApuEnvelope& envelope);

}  // namespace bw

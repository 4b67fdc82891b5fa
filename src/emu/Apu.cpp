/*
 * Emulates the NES sound unit held in an Apu. ApuWrite sends writes to $4000-$4017 through a table
 * of handlers that set channel state, and ApuRun advances the unit by CPU cycles. ApuRun cuts each
 * run at the next frame-counter step, so envelopes, sweeps, length and linear counters are clocked
 * exactly there. Between steps, each channel's level is summed over whole spans rather than cycle
 * by cycle. RunMixing divides spans at sample boundaries, EmitSample averages the sums into mixed,
 * and FilterSamples turns the call's new samples into 16-bit output.
 */
#include "emu/Apu.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

// Length-counter loads, indexed by value >> 3 of each channel's length-register write.
constexpr uint8_t LENGTHS[32] = {10, 254, 20, 2,  40, 4,  80, 6,  160, 8,  60, 10, 14, 12, 26, 14,
                                 12, 16,  24, 18, 48, 20, 96, 22, 192, 24, 72, 26, 16, 28, 32, 30};

// Pulse output by duty and sequencer step (the sequencer counts down from 0: 0, 7, 6, ... 1).
constexpr uint8_t DUTIES[4][8] = {
    {0, 1, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 0, 0, 0},
    {1, 0, 0, 1, 1, 1, 1, 1},
};

// Noise timer periods in CPU cycles, chosen by the low four bits of $400E.
constexpr uint16_t NOISE_PERIODS[16] = {4, 8, 16, 32, 64, 96, 128, 160, 202, 254, 380, 508, 762, 1016, 2034, 4068};
// Sample-channel bit periods in CPU cycles, indexed by rateIndex from $4010.
constexpr uint16_t DMC_RATES[16] = {428, 380, 340, 320, 286, 254, 226, 214, 190, 160, 142, 128, 106, 84, 72, 54};

// The frame counter's steps in CPU cycles; the last one of each sequence ends it.
constexpr uint32_t FOUR_STEP[4] = {7457, 14913, 22371, 29829};
// In five-step mode the 29829 step clocks nothing: FrameStep matches only the first three
// four-step entries and the sequence's last step.
constexpr uint32_t FIVE_STEP[5] = {7457, 14913, 22371, 29829, 37281};

// First-order output filters at 48 kHz: high passes at 90 Hz and 440 Hz, a low pass at 14 kHz.
constexpr float TWO_PI_OVER_RATE = 6.2831853f / float(AUDIO_SAMPLE_RATE);
// These are RC/(RC+dt) for the high passes and dt/(RC+dt) for the low pass, with RC = 1/(2πf) and
// dt = 1/rate, rewritten using 2π/rate.
const float HIGH_PASS_90 = 1.0f / (1.0f + TWO_PI_OVER_RATE * 90.0f);
const float HIGH_PASS_440 = 1.0f / (1.0f + TWO_PI_OVER_RATE * 440.0f);
const float LOW_PASS_14K = (TWO_PI_OVER_RATE * 14000.0f) / (1.0f + TWO_PI_OVER_RATE * 14000.0f);

// --- Envelope, length, sweep -------------------------------------------------------------------

void ClockEnvelope(ApuEnvelope& e) {
  // The start flag, set by the length-register write, restarts decay at 15. Otherwise the divider
  // reloads from period at 0, so decay drops every period+1 quarter frames, e.g. every 4th at
  // period 3. At 0, decay wraps to 15 only with loop.
  if (e.start) {
    e.start = false;
    e.decay = 15;
    e.divider = e.period;
  } else if (e.divider == 0) {
    e.divider = e.period;
    if (e.decay > 0) {
      --e.decay;
    } else if (e.loop) {
      e.decay = 15;
    }
  } else {
    --e.divider;
  }
}

// halt is the envelope loop bit for pulse and noise, and the control bit for the triangle.
void ClockLength(uint8_t& length, bool halt) {
  if (!halt && length > 0) --length;
}

void ClockSweep(ApuPulse& p, int channel) {
  // The period changes only at divider 0 with the sweep on, a nonzero shift and the channel
  // unmuted. For example, period 0x100 with shift 1 and no negate becomes 0x180.
  if (p.sweepDivider == 0 && p.sweepEnabled && p.sweepShift > 0 && !ApuPulseMuted(p, channel)) {
    p.timerPeriod = uint16_t(ApuSweepTarget(p, channel));
  }
  // A sweep register write sets sweepReload, so the divider restarts from the new period on the
  // next half frame.
  if (p.sweepDivider == 0 || p.sweepReload) {
    p.sweepDivider = p.sweepPeriod;
    p.sweepReload = false;
  } else {
    --p.sweepDivider;
  }
}

void ClockTriangleLinear(ApuTriangle& t) {
  // The reload flag, set by the timer-high write, is cleared only when control is off, so with
  // control on the counter reloads every quarter frame.
  if (t.linearReloadFlag) {
    t.linear = t.linearReload;
  } else if (t.linear > 0) {
    --t.linear;
  }
  if (!t.control) t.linearReloadFlag = false;
}

void QuarterFrame(ApuState& s) {
  ClockEnvelope(s.pulse[0].envelope);
  ClockEnvelope(s.pulse[1].envelope);
  ClockEnvelope(s.noise.envelope);
  ClockTriangleLinear(s.triangle);
}

void HalfFrame(ApuState& s) {
  for (int channel = 0; channel < 2; ++channel) {
    ClockLength(s.pulse[channel].length, s.pulse[channel].envelope.loop);
    ClockSweep(s.pulse[channel], channel);
  }
  ClockLength(s.triangle.length, s.triangle.control);
  ClockLength(s.noise.length, s.noise.envelope.loop);
}

// Answers the first step still ahead of frameCycle. For example, 10000 in four-step mode gives
// 14913, so ApuRun runs 4913 cycles before FrameStep.
uint32_t NextFrameStep(const ApuState& s) {
  if (s.fiveStep) {
    for (uint32_t step : FIVE_STEP) {
      if (s.frameCycle < step) return step;
    }
    return FIVE_STEP[4];
  }
  for (uint32_t step : FOUR_STEP) {
    if (s.frameCycle < step) return step;
  }
  return FOUR_STEP[3];
}

void FrameStep(ApuState& s) {
  uint32_t at = s.frameCycle;
  // Quarter frames fall on the first three steps and the last; half frames on the second and the
  // last. Only the four-step sequence raises the frame interrupt, and only when it is not
  // inhibited.
  bool last = at == (s.fiveStep ? FIVE_STEP[4] : FOUR_STEP[3]);
  if (at == FOUR_STEP[0] || at == FOUR_STEP[2]) {
    QuarterFrame(s);
  } else if (at == FOUR_STEP[1]) {
    QuarterFrame(s);
    HalfFrame(s);
  } else if (last) {
    QuarterFrame(s);
    HalfFrame(s);
    if (!s.fiveStep && !s.irqInhibit) s.frameIrq = true;
  }
  // Resetting here makes NextFrameStep start the sequence over.
  if (last) s.frameCycle = 0;
}

// --- Sample channel --------------------------------------------------------------------------------

void DmcRestart(ApuDmc& d) {
  d.address = d.sampleAddress;
  d.bytesRemaining = d.sampleLength;
}

void DmcFetch(Apu& apu) {
  ApuDmc& d = apu.state.dmc;
  if (d.bufferFull || d.bytesRemaining == 0) return;
  // With no memory the byte reads 0. The address wraps from $FFFF to $8000, not to $0000.
  d.buffer = apu.memory ? apu.memory[d.address] : 0;
  d.bufferFull = true;
  d.address = d.address == 0xFFFF ? 0x8000 : uint16_t(d.address + 1);
  // After the last byte, loop restarts from sampleAddress; otherwise the interrupt flag is set if
  // enabled.
  if (--d.bytesRemaining == 0) {
    if (d.loop) {
      DmcRestart(d);
    } else if (d.irqEnabled) {
      d.irqFlag = true;
    }
  }
}

void DmcClock(Apu& apu) {
  ApuDmc& d = apu.state.dmc;
  if (!d.silent) {
    // Each bit moves the level 2 up or down within 0-127. At 126 a 1 bit leaves it unchanged, and
    // at 1 a 0 bit leaves it unchanged.
    if (d.shift & 1) {
      if (d.output <= 125) d.output = uint8_t(d.output + 2);
    } else if (d.output >= 2) {
      d.output = uint8_t(d.output - 2);
    }
  }
  d.shift >>= 1;
  // After 8 bits, a buffered byte becomes the shift register and the next byte is fetched at once.
  // With no byte, the next 8 bits are silent and the level holds.
  if (--d.bitsRemaining == 0) {
    d.bitsRemaining = 8;
    if (d.bufferFull) {
      d.silent = false;
      d.shift = d.buffer;
      d.bufferFull = false;
      DmcFetch(apu);
    } else {
      d.silent = true;
    }
  }
}

bool DmcIdle(const ApuDmc& d) {
  return d.bytesRemaining == 0 && !d.bufferFull && d.silent;
}

/// Runs the sample channel for `cycles` and answers its output summed over them.
uint32_t RunDmc(Apu& apu, uint32_t cycles) {
  ApuDmc& d = apu.state.dmc;
  if (DmcIdle(d)) return d.output * cycles;  // nothing to play: the level only holds
  uint32_t sum = 0;
  // Sums the level over the cycles before each bit clock. For example, a counter of 100 and 250
  // cycles at rate 428 gives 100 cycles at the old level, a clock, then 150 at the new level,
  // leaving the counter at 278.
  while (cycles >= d.timerCounter) {
    sum += d.output * d.timerCounter;
    cycles -= d.timerCounter;
    DmcClock(apu);
    d.timerCounter = DMC_RATES[d.rateIndex];
  }
  d.timerCounter -= cycles;
  return sum + d.output * cycles;
}

// --- Waveforms -------------------------------------------------------------------------------------

/// Moves a channel's timer on by `cycles` and answers how many times it clocked its sequencer.
inline uint32_t AdvanceTimer(uint32_t& counter, uint32_t period, uint32_t cycles) {
  // For example, counter 5, period 8 and 21 cycles clock at 5, 13 and 21: the function answers 3
  // and leaves the counter at 8.
  if (cycles < counter) {
    counter -= cycles;
    return 0;
  }
  cycles -= counter;
  counter = period - cycles % period;
  return 1 + cycles / period;
}

uint32_t RunPulse(ApuPulse& p, int channel, uint32_t cycles) {
  // The pulse timer steps its sequencer every (timerPeriod+1)*2 CPU cycles.
  uint32_t period = (p.timerPeriod + 1u) * 2u;
  uint32_t level = ApuPulseMuted(p, channel) || p.length == 0 ? 0 : ApuEnvelopeVolume(p.envelope);
  // While silent, only the sequencer position is moved on, in one step, so its phase is right when
  // the channel is heard again.
  if (level == 0) {
    p.sequence = uint8_t((p.sequence - AdvanceTimer(p.timerCounter, period, cycles)) & 7);
    return 0;
  }
  const uint8_t* duty = DUTIES[p.duty];
  uint32_t high = 0;  // cycles spent at the level
  while (cycles >= p.timerCounter) {
    high += duty[p.sequence] * p.timerCounter;
    cycles -= p.timerCounter;
    p.sequence = uint8_t((p.sequence - 1) & 7);
    p.timerCounter = period;
  }
  p.timerCounter -= cycles;
  // Answers the level times the cycles spent high; 10 high cycles at volume 12 add 120 to
  // pulseSum.
  return (high + duty[p.sequence] * cycles) * level;
}

inline uint32_t TriangleLevel(uint8_t sequence) {
  // The 32-step sequence runs from 15 down to 0, then from 0 up to 15.
  return sequence < 16 ? 15u - sequence : sequence - 16u;
}

uint32_t RunTriangle(ApuTriangle& t, uint32_t cycles) {
  // Without length or linear count, or at a period too short to hear, the sequencer holds.
  if (t.length == 0 || t.linear == 0 || t.timerPeriod < 2) return TriangleLevel(t.sequence) * cycles;
  uint32_t period = t.timerPeriod + 1u;
  uint32_t sum = 0;
  while (cycles >= t.timerCounter) {
    sum += TriangleLevel(t.sequence) * t.timerCounter;
    cycles -= t.timerCounter;
    t.sequence = uint8_t((t.sequence + 1) & 31);
    t.timerCounter = period;
  }
  t.timerCounter -= cycles;
  return sum + TriangleLevel(t.sequence) * cycles;
}

inline void ClockNoise(ApuNoise& n) {
  // Feedback is bit 0 xor bit 1 (bit 6 in short mode), shifted in at bit 14.
  uint16_t feedback = (n.shift ^ (n.shift >> (n.shortMode ? 6 : 1))) & 1;
  n.shift = uint16_t((n.shift >> 1) | (feedback << 14));
}

uint32_t RunNoise(ApuNoise& n, uint32_t cycles) {
  uint32_t level = n.length == 0 ? 0 : ApuEnvelopeVolume(n.envelope);
  if (level == 0) return 0;  // the shift register's phase cannot be heard while silent
  uint32_t period = NOISE_PERIODS[n.periodIndex];
  uint32_t on = 0;
  while (cycles >= n.timerCounter) {
    // The output is on while bit 0 of the shift register is clear.
    on += (~n.shift & 1) * n.timerCounter;
    cycles -= n.timerCounter;
    ClockNoise(n);
    n.timerCounter = period;
  }
  n.timerCounter -= cycles;
  return (on + (~n.shift & 1) * cycles) * level;
}

// The sample's mix; the filters run over a call's samples at its end (FilterSamples).
void EmitSample(Apu& apu) {
  // One division for the five averages: a sample is made 800 times a frame.
  const float perCycle = 1.0f / float(apu.sampleCycles);
  float mixed = ApuMix(float(apu.pulseSum[0]) * perCycle, float(apu.pulseSum[1]) * perCycle,
                       float(apu.triangleSum) * perCycle, float(apu.noiseSum) * perCycle, float(apu.dmcSum) * perCycle);
  apu.pulseSum[0] = apu.pulseSum[1] = apu.triangleSum = apu.noiseSum = apu.dmcSum = 0;
  apu.sampleCycles = 0;
  // Once APU_FRAME_SAMPLES_MAX samples are held, further samples are dropped until sampleCount is
  // reset.
  if (apu.sampleCount < APU_FRAME_SAMPLES_MAX) apu.mixed[apu.sampleCount++] = mixed;
}

// The output filters over samples [first, sampleCount): a tight loop with their state in
// registers rather than a pass through memory between every two samples.
void FilterSamples(Apu& apu, uint32_t first) {
  float highPass90 = apu.highPass90, highPass90In = apu.highPass90In;
  float highPass440 = apu.highPass440, highPass440In = apu.highPass440In;
  float lowPass = apu.lowPass;
  // volume scales the filter output to the int16 range, and the result is clamped at its ends.
  const float scale = apu.volume * 32767.0f;
  for (uint32_t i = first; i < apu.sampleCount; ++i) {
    const float mixed = apu.mixed[i];
    // Two high passes in series, then the low pass; their state carries across calls through the
    // Apu fields.
    highPass90 = HIGH_PASS_90 * (highPass90 + mixed - highPass90In);
    highPass90In = mixed;
    highPass440 = HIGH_PASS_440 * (highPass440 + highPass90 - highPass440In);
    highPass440In = highPass90;
    lowPass += LOW_PASS_14K * (highPass440 - lowPass);
    apu.samples[i] = int16_t(std::clamp(lowPass * scale, -32768.0f, 32767.0f));
  }
  apu.highPass90 = highPass90;
  apu.highPass90In = highPass90In;
  apu.highPass440 = highPass440;
  apu.highPass440In = highPass440In;
  apu.lowPass = lowPass;
}

/// The channels for `cycles`, summing their levels into the sample being made.
void RunMixing(Apu& apu, uint32_t cycles) {
  ApuState& s = apu.state;
  while (cycles) {
    // samplePhase counts CPU cycles times the sample rate. toSample is the cycles left until it
    // reaches APU_CLOCK_RATE, rounded up and at least 1.
    uint32_t toSample = uint32_t((APU_CLOCK_RATE - apu.samplePhase + AUDIO_SAMPLE_RATE - 1) / AUDIO_SAMPLE_RATE);
    uint32_t span = std::min(cycles, std::max(toSample, 1u));
    apu.pulseSum[0] += RunPulse(s.pulse[0], 0, span);
    apu.pulseSum[1] += RunPulse(s.pulse[1], 1, span);
    apu.triangleSum += RunTriangle(s.triangle, span);
    apu.noiseSum += RunNoise(s.noise, span);
    apu.dmcSum += RunDmc(apu, span);
    apu.sampleCycles += span;
    apu.samplePhase += uint64_t(span) * AUDIO_SAMPLE_RATE;
    // The overshoot stays in samplePhase, so whole-cycle sample spans average out to the exact
    // ratio.
    if (apu.samplePhase >= APU_CLOCK_RATE) {
      apu.samplePhase -= APU_CLOCK_RATE;
      EmitSample(apu);
    }
    cycles -= span;
  }
}

// --- Registers, one handler per address like the CPU's dispatch -----------------------------------

using RegisterWrite = void (*)(Apu&, uint8_t);

void WriteEnvelope(ApuEnvelope& e, uint8_t value) {
  e.loop = value & 0x20;
  e.constant = value & 0x10;
  e.period = value & 0x0F;
}

template <int CHANNEL>
void PulseControl(Apu& apu, uint8_t value) {
  ApuPulse& p = apu.state.pulse[CHANNEL];
  p.duty = value >> 6;
  WriteEnvelope(p.envelope, value);
}

template <int CHANNEL>
void PulseSweep(Apu& apu, uint8_t value) {
  ApuPulse& p = apu.state.pulse[CHANNEL];
  p.sweepEnabled = value & 0x80;
  p.sweepPeriod = (value >> 4) & 7;
  p.sweepNegate = value & 0x08;
  p.sweepShift = value & 7;
  p.sweepReload = true;
}

template <int CHANNEL>
void PulseTimerLow(Apu& apu, uint8_t value) {
  ApuPulse& p = apu.state.pulse[CHANNEL];
  p.timerPeriod = uint16_t((p.timerPeriod & 0x700) | value);
}

template <int CHANNEL>
void PulseTimerHigh(Apu& apu, uint8_t value) {
  ApuPulse& p = apu.state.pulse[CHANNEL];
  p.timerPeriod = uint16_t((p.timerPeriod & 0xFF) | (value & 7) << 8);
  // The length loads only while $4015 enables the channel. The write also restarts the duty
  // sequence and the envelope.
  if (p.enabled) p.length = LENGTHS[value >> 3];
  p.sequence = 0;
  p.envelope.start = true;
}

void TriangleControl(Apu& apu, uint8_t value) {
  apu.state.triangle.control = value & 0x80;
  apu.state.triangle.linearReload = value & 0x7F;
}

void TriangleTimerLow(Apu& apu, uint8_t value) {
  ApuTriangle& t = apu.state.triangle;
  t.timerPeriod = uint16_t((t.timerPeriod & 0x700) | value);
}

void TriangleTimerHigh(Apu& apu, uint8_t value) {
  ApuTriangle& t = apu.state.triangle;
  t.timerPeriod = uint16_t((t.timerPeriod & 0xFF) | (value & 7) << 8);
  if (t.enabled) t.length = LENGTHS[value >> 3];
  // Sets the reload flag so the next quarter frame reloads the linear counter.
  t.linearReloadFlag = true;
}

void NoiseControl(Apu& apu, uint8_t value) {
  WriteEnvelope(apu.state.noise.envelope, value);
}

void NoisePeriod(Apu& apu, uint8_t value) {
  apu.state.noise.shortMode = value & 0x80;
  apu.state.noise.periodIndex = value & 0x0F;
}

void NoiseLength(Apu& apu, uint8_t value) {
  ApuNoise& n = apu.state.noise;
  if (n.enabled) n.length = LENGTHS[value >> 3];
  n.envelope.start = true;
}

void DmcControl(Apu& apu, uint8_t value) {
  ApuDmc& d = apu.state.dmc;
  d.irqEnabled = value & 0x80;
  // Clearing the interrupt-enable bit also clears a pending sample interrupt.
  if (!d.irqEnabled) d.irqFlag = false;
  d.loop = value & 0x40;
  d.rateIndex = value & 0x0F;
}

void DmcDirectLoad(Apu& apu, uint8_t value) {
  apu.state.dmc.output = value & 0x7F;
}

void DmcAddress(Apu& apu, uint8_t value) {
  // The sample starts at $C000 + 64 * value; for example, 0x10 gives $C400.
  apu.state.dmc.sampleAddress = uint16_t(0xC000 + value * 64);
}

void DmcLength(Apu& apu, uint8_t value) {
  // The sample length is 16 * value + 1 bytes, so a value of 0 still plays one byte.
  apu.state.dmc.sampleLength = uint16_t(value * 16 + 1);
}

void Status(Apu& apu, uint8_t value) {
  ApuState& s = apu.state;
  for (int channel = 0; channel < 2; ++channel) {
    s.pulse[channel].enabled = value & (1 << channel);
    if (!s.pulse[channel].enabled) s.pulse[channel].length = 0;
  }
  s.triangle.enabled = value & 0x04;
  if (!s.triangle.enabled) s.triangle.length = 0;
  s.noise.enabled = value & 0x08;
  if (!s.noise.enabled) s.noise.length = 0;
  ApuDmc& d = s.dmc;
  d.irqFlag = false;
  // Clearing bit 4 ends the sample at once. Setting it restarts only a finished sample and fetches
  // its first byte immediately. The sample interrupt is cleared either way.
  if (!(value & 0x10)) {
    d.bytesRemaining = 0;
  } else if (d.bytesRemaining == 0) {
    DmcRestart(d);
    DmcFetch(apu);
  }
}

void FrameCounter(Apu& apu, uint8_t value) {
  ApuState& s = apu.state;
  s.fiveStep = value & 0x80;
  s.irqInhibit = value & 0x40;
  if (s.irqInhibit) s.frameIrq = false;
  s.frameCycle = 0;
  // Choosing five-step mode clocks a quarter frame and a half frame at once.
  if (s.fiveStep) {
    QuarterFrame(s);
    HalfFrame(s);
  }
}

void Unused(Apu&, uint8_t) {}

// Indexed by address - $4000. $4009, $400D, $4014 and $4016 do nothing here.
constexpr RegisterWrite REGISTER_WRITES[0x18] = {
    PulseControl<0>,  PulseSweep<0>,    PulseTimerLow<0>, PulseTimerHigh<0>,  // $4000-$4003
    PulseControl<1>,  PulseSweep<1>,    PulseTimerLow<1>, PulseTimerHigh<1>,  // $4004-$4007
    TriangleControl,  Unused,           TriangleTimerLow, TriangleTimerHigh,  // $4008-$400B
    NoiseControl,     Unused,           NoisePeriod,      NoiseLength,        // $400C-$400F
    DmcControl,       DmcDirectLoad,    DmcAddress,       DmcLength,          // $4010-$4013
    Unused,           Status,           Unused,           FrameCounter,       // $4014-$4017
};

}  // namespace

// Clears channel state, the partial sample and the filters; memory, mixing and volume are left as
// they are.
void ApuReset(Apu& apu) {
  apu.state = ApuState{};
  apu.samplePhase = 0;
  apu.sampleCycles = 0;
  apu.pulseSum[0] = apu.pulseSum[1] = apu.triangleSum = apu.noiseSum = apu.dmcSum = 0;
  apu.highPass90 = apu.highPass90In = apu.highPass440 = apu.highPass440In = apu.lowPass = 0;
  apu.sampleCount = 0;
}

void ApuWrite(Apu& apu, uint16_t address, uint8_t value) {
  uint32_t index = uint32_t(address) - 0x4000;
  // Addresses outside $4000-$4017 are ignored; below $4000 the subtraction wraps to a large index.
  if (index < 0x18) REGISTER_WRITES[index](apu, value);
}

uint8_t ApuReadStatus(Apu& apu) {
  ApuState& s = apu.state;
  // Bits 0-4 tell whether each length counter, and the sample's remaining bytes, are nonzero; bit
  // 6 is the frame interrupt and bit 7 the sample interrupt. Reading clears only the frame
  // interrupt.
  uint8_t status = uint8_t((s.pulse[0].length > 0) | (s.pulse[1].length > 0) << 1 | (s.triangle.length > 0) << 2 |
                           (s.noise.length > 0) << 3 | (s.dmc.bytesRemaining > 0) << 4 | s.frameIrq << 6 |
                           s.dmc.irqFlag << 7);
  s.frameIrq = false;
  return status;
}

void ApuRun(Apu& apu, uint32_t cycles) {
  ApuState& s = apu.state;
  const uint32_t firstSample = apu.sampleCount;
  while (cycles) {
    uint32_t step = NextFrameStep(s);
    // Spans end at the next frame step, so FrameStep runs exactly when frameCycle reaches it and
    // the cycles after it use the clocked state.
    uint32_t span = std::min(cycles, step - s.frameCycle);
    if (apu.mixing) {
      RunMixing(apu, span);
    } else {
      // Without mixing, the sample channel still runs so that its fetches and interrupt keep their
      // timing; its sum is discarded.
      RunDmc(apu, span);
    }
    s.frameCycle += span;
    cycles -= span;
    if (s.frameCycle == step) FrameStep(s);
  }
  // Only the samples this call made are filtered.
  if (apu.sampleCount > firstSample) FilterSamples(apu, firstSample);
}

float ApuMix(float pulse1, float pulse2, float triangle, float noise, float dmc) {
  // 95.88 / (8128 / p + 100) and 159.79 / (1 / t + 100), each with one division.
  float pulses = pulse1 + pulse2;
  // For example, pulses 15 + 15 give 95.88 * 30 / (8128 + 3000), about 0.2585.
  float pulseOut = pulses > 0 ? 95.88f * pulses / (8128.0f + 100.0f * pulses) : 0.0f;
  float tnd = triangle * (1.0f / 8227.0f) + noise * (1.0f / 12241.0f) + dmc * (1.0f / 22638.0f);
  float tndOut = tnd > 0 ? 159.79f * tnd / (1.0f + 100.0f * tnd) : 0.0f;
  return pulseOut + tndOut;
}

uint32_t ApuSweepTarget(const ApuPulse& pulse, int channel) {
  int32_t period = pulse.timerPeriod;
  int32_t change = period >> pulse.sweepShift;
  // Without negate the target grows by period >> shift; for example, 0x200 with shift 2 gives
  // 0x280.
  if (!pulse.sweepNegate) return uint32_t(period + change);
  // The first channel's adder takes the ones' complement: one less.
  int32_t target = period - change - (channel == 0 ? 1 : 0);
  // A negative target is clamped to 0.
  return uint32_t(std::max(target, 0));
}

bool ApuPulseMuted(const ApuPulse& pulse, int channel) {
  // Muted below period 8, or when the target exceeds 0x7FF. The target is computed even with the
  // sweep disabled.
  return pulse.timerPeriod < 8 || ApuSweepTarget(pulse, channel) > 0x7FF;
}

uint8_t ApuPulseLevel(const ApuPulse& pulse, int channel) {
  if (ApuPulseMuted(pulse, channel) || pulse.length == 0) return 0;
  return uint8_t(DUTIES[pulse.duty][pulse.sequence] * ApuEnvelopeVolume(pulse.envelope));
}

uint32_t ApuNoisePeriod(uint8_t index) {
  // The index is masked to 0-15.
  return NOISE_PERIODS[index & 15];
}

uint8_t ApuEnvelopeVolume(const ApuEnvelope& envelope) {
  // With constant volume the period field is the volume; otherwise the decay counter is.
  return envelope.constant ? envelope.period : envelope.decay;
}

}  // namespace bw

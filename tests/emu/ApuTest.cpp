// The audio unit: register writes against periods, duty patterns, envelope and length sequences,
// sweep mutes, noise periods and $4015 reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "NesTestSupport.h"
#include "emu/Apu.h"

namespace bw {
namespace {

// The frame counter's four-step sequence: quarter frames at these cycles, the last one ends it.
constexpr uint32_t FOUR_STEPS[4] = {7457, 14913, 22371, 29829};
constexpr uint32_t SEQUENCE_CYCLES = 29829;

struct ApuTest : ::testing::Test {
  Apu apu;
  void SetUp() override { ApuReset(apu); }
  void Write(uint16_t address, uint8_t value) { ApuWrite(apu, address, value); }
  void QuarterFrames(int count) {
    for (int i = 0; i < count; ++i) {
      uint32_t at = apu.state.frameCycle;
      ApuRun(apu, *std::upper_bound(std::begin(FOUR_STEPS), std::end(FOUR_STEPS), at) - at);
    }
  }
};

TEST_F(ApuTest, TimerWritesSetThePeriodsAndLengthLoads) {
  struct Case {
    uint16_t low, high;
    uint8_t lowValue, highValue;
    uint16_t period;
  };
  const Case cases[] = {
      {0x4002, 0x4003, 0xFD, 0x00, 0x0FD},  // length index 0
      {0x4002, 0x4003, 0x34, 0x0A, 0x234},  // index 1, period high bits 2
      {0x4006, 0x4007, 0xFF, 0xFF, 0x7FF},  // index 31
      {0x4006, 0x4007, 0x08, 0xC1, 0x108},  // index 24
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.low);
    ApuReset(apu);
    Write(0x4015, 0x0F);
    Write(row.low, row.lowValue);
    Write(row.high, row.highValue);
    const ApuPulse& pulse = apu.state.pulse[row.low == 0x4002 ? 0 : 1];
    EXPECT_EQ(pulse.timerPeriod, row.period);
    const uint8_t lengths[32] = {10, 254, 20, 2,  40, 4,  80, 6,  160, 8,  60, 10, 14, 12, 26, 14,
                                 12, 16,  24, 18, 48, 20, 96, 22, 192, 24, 72, 26, 16, 28, 32, 30};
    EXPECT_EQ(pulse.length, lengths[row.highValue >> 3]);
  }
  // The triangle's and noise's registers likewise.
  Write(0x400A, 0x55);
  Write(0x400B, 0x0B);  // length index 1
  EXPECT_EQ(apu.state.triangle.timerPeriod, 0x355);
  EXPECT_EQ(apu.state.triangle.length, 254);
  Write(0x400F, 0x18);  // index 3
  EXPECT_EQ(apu.state.noise.length, 2);
}

TEST_F(ApuTest, ADisabledChannelTakesNoLengthAndDisablingClearsIt) {
  Write(0x4003, 0x08);
  EXPECT_EQ(apu.state.pulse[0].length, 0);  // not enabled yet
  Write(0x4015, 0x01);
  Write(0x4003, 0x08);
  EXPECT_EQ(apu.state.pulse[0].length, 254);
  Write(0x4015, 0x00);
  EXPECT_EQ(apu.state.pulse[0].length, 0);
}

TEST_F(ApuTest, DutyPatternsOverOneSequencerCycle) {
  // Constant volume 15, period 8 (18 cycles per step); the output read after each of 8 steps.
  const std::vector<uint8_t> expected[4] = {
      {0, 0, 0, 0, 0, 0, 15, 0},         // 12.5 %
      {0, 0, 0, 0, 0, 15, 15, 0},        // 25 %
      {0, 0, 0, 15, 15, 15, 15, 0},      // 50 %
      {15, 15, 15, 15, 15, 0, 0, 15},    // 75 %
  };
  for (uint8_t duty = 0; duty < 4; ++duty) {
    SCOPED_TRACE(int(duty));
    ApuReset(apu);
    apu.mixing = true;
    Write(0x4015, 0x01);
    Write(0x4000, uint8_t(duty << 6 | 0x30 | 15));
    Write(0x4002, 8);
    Write(0x4003, 0x08);  // sequence back to 0, length loaded
    std::vector<uint8_t> levels;
    for (int step = 0; step < 8; ++step) {
      ApuRun(apu, 18);  // one step of (8 + 1) x 2 cycles
      levels.push_back(ApuPulseLevel(apu.state.pulse[0], 0));
    }
    EXPECT_EQ(levels, expected[duty]);
  }
}

TEST_F(ApuTest, EnvelopeDecaysPerQuarterFrameAndLoops) {
  Write(0x4015, 0x08);
  Write(0x400C, 0x00);  // envelope period 0: one step per quarter frame, no loop
  Write(0x400F, 0x08);
  std::vector<uint8_t> volumes;
  for (int quarter = 0; quarter < 17; ++quarter) {
    QuarterFrames(1);
    volumes.push_back(ApuEnvelopeVolume(apu.state.noise.envelope));
  }
  // The first quarter frame restarts the envelope at 15, every later one takes 1 off, down to 0.
  EXPECT_EQ(volumes[0], 15);
  EXPECT_EQ(volumes[1], 14);
  EXPECT_EQ(volumes[15], 0);
  EXPECT_EQ(volumes[16], 0);

  ApuReset(apu);
  Write(0x4015, 0x08);
  Write(0x400C, 0x20);  // loop
  Write(0x400F, 0x08);
  QuarterFrames(17);
  EXPECT_EQ(ApuEnvelopeVolume(apu.state.noise.envelope), 15);  // 0 came, then the loop back
  Write(0x400C, 0x37);                                         // constant volume 7
  EXPECT_EQ(ApuEnvelopeVolume(apu.state.noise.envelope), 7);
}

TEST_F(ApuTest, LengthCountsDownPerHalfFrameUnlessHalted) {
  Write(0x4015, 0x03);
  Write(0x4000, 0x00);
  Write(0x4003, 0x18);  // length 2
  Write(0x4004, 0x20);  // halted
  Write(0x4007, 0x18);
  ApuRun(apu, 14913);  // first half frame
  EXPECT_EQ(apu.state.pulse[0].length, 1);
  EXPECT_EQ(apu.state.pulse[1].length, 2);
  ApuRun(apu, SEQUENCE_CYCLES - 14913);  // second half frame
  EXPECT_EQ(apu.state.pulse[0].length, 0);
  EXPECT_EQ(ApuReadStatus(apu) & 0x03, 0x02);
}

TEST_F(ApuTest, TriangleLinearCounterGatesTheSequencer) {
  Write(0x4015, 0x04);
  Write(0x4008, 0x02);  // linear reload 2, control clear
  Write(0x400A, 0x10);
  Write(0x400B, 0x08);
  QuarterFrames(1);
  EXPECT_EQ(apu.state.triangle.linear, 2);  // reloaded, the reload flag then cleared
  QuarterFrames(1);
  EXPECT_EQ(apu.state.triangle.linear, 1);
  QuarterFrames(1);
  EXPECT_EQ(apu.state.triangle.linear, 0);
  apu.mixing = true;
  uint8_t held = apu.state.triangle.sequence;
  ApuRun(apu, 1000);
  EXPECT_EQ(apu.state.triangle.sequence, held);
}

TEST_F(ApuTest, SweepMutesAndAdjusts) {
  struct Case {
    int channel;
    uint16_t period;
    uint8_t sweep;
    bool muted;
    uint32_t target;
  };
  const Case cases[] = {
      {0, 0x007, 0x00, true, 0x00E},   // period below 8
      {0, 0x008, 0x00, false, 0x010},  // shift 0 still adds: target twice the period
      {0, 0x400, 0x00, true, 0x800},   // target above $7FF mutes even with the sweep off
      {0, 0x600, 0x01, true, 0x900},
      {0, 0x600, 0x02, false, 0x780},
      {0, 0x100, 0x09, false, 0x07F},  // negate, ones' complement on the first channel
      {1, 0x100, 0x09, false, 0x080},  // two's complement on the second
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.period);
    ApuPulse pulse;
    pulse.timerPeriod = row.period;
    pulse.sweepShift = row.sweep & 7;
    pulse.sweepNegate = row.sweep & 8;
    EXPECT_EQ(ApuSweepTarget(pulse, row.channel), row.target);
    EXPECT_EQ(ApuPulseMuted(pulse, row.channel), row.muted);
  }
  // An enabled sweep moves the period at the half frame.
  Write(0x4015, 0x01);
  Write(0x4001, 0x81);  // enabled, period 0, shift 1
  Write(0x4002, 0x00);
  Write(0x4003, 0x09);  // period $100
  ApuRun(apu, 14913);
  EXPECT_EQ(apu.state.pulse[0].timerPeriod, 0x180);
}

TEST_F(ApuTest, NoisePeriodsAndModes) {
  const uint32_t periods[16] = {4, 8, 16, 32, 64, 96, 128, 160, 202, 254, 380, 508, 762, 1016, 2034, 4068};
  for (uint8_t index = 0; index < 16; ++index) EXPECT_EQ(ApuNoisePeriod(index), periods[index]);

  // The long mode repeats after 32,767 steps, the short one after 93 (from the power-up seed).
  for (bool shortMode : {false, true}) {
    SCOPED_TRACE(shortMode);
    ApuReset(apu);
    apu.mixing = true;
    Write(0x4015, 0x08);
    Write(0x400C, 0x3F);
    Write(0x400E, uint8_t(shortMode ? 0x80 : 0x00));  // period 4
    Write(0x400F, 0x08);
    uint16_t seed = apu.state.noise.shift;
    uint32_t steps = 0;
    do {
      ApuRun(apu, 4);
      ++steps;
    } while (apu.state.noise.shift != seed && steps < 40000);
    EXPECT_EQ(steps, shortMode ? 93u : 32767u);
  }
}

TEST_F(ApuTest, StatusReadsAndTheFrameInterrupt) {
  EXPECT_EQ(ApuReadStatus(apu), 0x00);
  Write(0x4015, 0x1F);
  Write(0x4003, 0x08);
  Write(0x400F, 0x08);
  Write(0x4013, 0x01);  // a 17-byte sample
  Write(0x4015, 0x1F);  // starts the sample channel
  EXPECT_EQ(ApuReadStatus(apu), 0x19);  // pulse 1, noise, sample channel

  ApuReset(apu);
  ApuRun(apu, SEQUENCE_CYCLES);
  EXPECT_EQ(ApuReadStatus(apu), 0x40);  // the four-step sequence ended
  EXPECT_EQ(ApuReadStatus(apu), 0x00);  // the read cleared it
  Write(0x4017, 0x40);                  // inhibited
  ApuRun(apu, SEQUENCE_CYCLES);
  EXPECT_EQ(ApuReadStatus(apu), 0x00);
  Write(0x4017, 0x80);  // five steps: no interrupt
  ApuRun(apu, 2 * 37282);
  EXPECT_EQ(ApuReadStatus(apu), 0x00);

  // The sample channel runs out and, with its interrupt on, flags it.
  ApuReset(apu);
  Write(0x4010, 0x8F);  // interrupt, fastest rate
  Write(0x4013, 0x00);  // one byte
  Write(0x4015, 0x10);
  ApuRun(apu, 54 * 20);
  EXPECT_EQ(ApuReadStatus(apu) & 0x90, 0x80);
}

TEST_F(ApuTest, MixerIsNonLinear) {
  EXPECT_FLOAT_EQ(ApuMix(0, 0, 0, 0, 0), 0.0f);
  float one = ApuMix(15, 0, 0, 0, 0);
  float both = ApuMix(15, 15, 0, 0, 0);
  EXPECT_NEAR(one, 0.1494f, 0.001f);
  EXPECT_LT(both, 2 * one);
  EXPECT_NEAR(ApuMix(15, 15, 15, 15, 127), 1.0f, 0.02f);
}

TEST_F(ApuTest, WithoutMixingNoSamplesAreMade) {
  Write(0x4015, 0x01);
  Write(0x4000, 0xBF);
  Write(0x4002, 0xFD);
  Write(0x4003, 0x08);
  ApuRun(apu, SEQUENCE_CYCLES);
  EXPECT_EQ(apu.sampleCount, 0u);
  apu.mixing = true;
  ApuRun(apu, 29781);  // a frame's worth: 798 or 799 samples at 48 kHz
  EXPECT_GE(apu.sampleCount, 798u);
  EXPECT_LE(apu.sampleCount, 799u);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The fixture cartridge plays a 440.4 Hz note on the first pulse channel at full volume.
TEST(ApuProgramTest, AProgramPlaysAKnownNote) {
  auto machine = test::MakeMachine();
  test::Bytes program = test::ReadAsmProgram("soundfixture");
  ASSERT_EQ(program.size(), 0x8000u);
  MachineImage image;
  image.prg = program.data();
  NesLoadImage(*machine, image);
  NesReset(*machine);
  machine->apu.mixing = true;

  std::vector<int16_t> sound;
  for (int frame = 0; frame < 120; ++frame) {
    test::RunFrame(*machine);
    sound.insert(sound.end(), machine->apu.samples.begin(), machine->apu.samples.begin() + machine->apu.sampleCount);
    machine->apu.sampleCount = 0;
  }
  // Two seconds at 48 kHz (60.0988 frames a second).
  EXPECT_NEAR(double(sound.size()), 120 * 48000 / 60.0988, 2.0);

  // The second second, after the filters settled: rising zero crossings give the frequency.
  std::vector<int16_t> settled(sound.end() - 48000, sound.end());
  int crossings = 0;
  int16_t peak = 0, trough = 0;
  for (size_t i = 1; i < settled.size(); ++i) {
    if (settled[i - 1] < 0 && settled[i] >= 0) ++crossings;
    peak = std::max(peak, settled[i]);
    trough = std::min(trough, settled[i]);
  }
  EXPECT_NEAR(crossings, 440, 2);
  // A lone pulse at volume 15 mixes to steps of about 0.149 of full scale; the output's high
  // passes turn each step into a jump of that size that then decays towards 0.
  const double step = 0.149 * 32767;
  EXPECT_GT(peak, 0.7 * step);
  EXPECT_LT(peak, step);
  EXPECT_LT(trough, -0.7 * step);
  EXPECT_GT(trough, -step);
}


// The audio unit runs only when something needs it (a register access, the frame's end); the
// sound must be exactly what running it after every scanline gives. A program writes the
// channels' registers and reads the status, either many times a line or once in ten lines.
TEST(ApuProgramTest, RunningWhenNeededSoundsAsRunningEveryLine) {
  for (uint8_t delay : {1, 0}) {  // Y = 0 waits 256 rounds, about eleven lines
    SCOPED_TRACE(int(delay));
    const uint8_t code[] = {
        0xA9, 0x0F, 0x8D, 0x15, 0x40,  // LDA #$0F; STA $4015
        0xA9, 0xBF, 0x8D, 0x00, 0x40,  // pulse 1 at full volume
        0xA9, 0x3C, 0x8D, 0x0C, 0x40,  // noise volume
        0xA9, 0x84, 0x8D, 0x0E, 0x40,  // noise short mode
        0xA9, 0xFF, 0x8D, 0x08, 0x40,  // triangle linear counter
        0x8D, 0x0B, 0x40,              // triangle length and period
        0xE8,                          // loop: INX
        0x8E, 0x02, 0x40,              // STX $4002
        0x8A, 0x29, 0x03, 0x09, 0x08,  // TXA; AND #3; ORA #8
        0x8D, 0x03, 0x40,              // STA $4003
        0xAD, 0x15, 0x40,              // LDA $4015
        0x8D, 0x11, 0x40,              // STA $4011
        0xA0, delay,                   // LDY #delay
        0x88, 0xD0, 0xFD,              // wait: DEY; BNE wait
        0x4C, 0x1C, 0x80,              // JMP loop
    };
    std::vector<uint8_t> prg(0x8000, 0xEA);
    std::copy(std::begin(code), std::end(code), prg.begin());
    for (uint32_t vector = 0x7FFA; vector < 0x8000; vector += 2) {  // all at $8000
      prg[vector] = 0x00;
      prg[vector + 1] = 0x80;
    }
    MachineImage image;
    image.prg = prg.data();
    std::vector<int16_t> sound[2];
    for (int eager = 0; eager < 2; ++eager) {
      auto machine = test::MakeMachine();
      NesLoadImage(*machine, image);
      NesReset(*machine);
      machine->apu.mixing = true;
      for (int frame = 0; frame < 30; ++frame) {
        while (NesStepScanline(*machine) != 0) {
          if (eager) NesCatchUpAudio(*machine);
        }
        sound[eager].insert(sound[eager].end(), machine->apu.samples.begin(),
                            machine->apu.samples.begin() + machine->apu.sampleCount);
        machine->apu.sampleCount = 0;
      }
    }
    EXPECT_GT(sound[0].size(), 23000u);
    EXPECT_GT(*std::max_element(sound[0].begin(), sound[0].end()), 1000);  // it does sound
    EXPECT_TRUE(sound[0] == sound[1]);
  }
}

}  // namespace
}  // namespace bw

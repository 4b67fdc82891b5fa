// State files: a round trip keeps every field; foreign, damaged, newer and other-image files are
// refused and leave the state untouched.

#include <gtest/gtest.h>

#include "emu/StateFile.h"

namespace bw {
namespace {

// Every array gets a distinct pattern and scalars are set across CPU, PPU, APU and pad state, so a
// field that is dropped or moved on the way through a file changes the bytes Same compares.
SavedState Sample() {
  SavedState state;
  for (size_t i = 0; i < state.ram.size(); ++i) state.ram[i] = uint8_t(i * 7);
  for (size_t i = 0; i < state.nameTables.size(); ++i) state.nameTables[i] = uint8_t(i * 13 + 1);
  state.oam.fill(0x5A);
  state.cpu.a = 1, state.cpu.p = 0xA5, state.cpu.pc = 0x8E16, state.cpu.x = 2, state.cpu.y = 3, state.cpu.s = 0xF9;
  state.ppuCtrl = 0x90, state.ppuMask = 0x1E, state.scanline = 131, state.vramAddress = 0x23C0;
  state.addressLatch = true, state.pad1Index = 4;
  state.apu.pulse[1].timerPeriod = 0x1FD, state.apu.pulse[1].envelope.decay = 9, state.apu.pulse[1].length = 254;
  state.apu.triangle.sequence = 17, state.apu.noise.shift = 0x4321, state.apu.dmc.output = 100;
  state.apu.frameCycle = 22000, state.apu.fiveStep = true, state.apuPhase = 333;
  return state;
}

// Compares states by serializing both under one image name, so equality covers every field the
// file holds without listing them here.
bool Same(const SavedState& a, const SavedState& b) {
  return StateFileBytes(a, "x") == StateFileBytes(b, "x");
}

TEST(StateFileTest, RoundTripKeepsEveryField) {
  const SavedState saved = Sample();
  std::vector<uint8_t> bytes = StateFileBytes(saved, "level.nes");
  SavedState loaded;
  ASSERT_EQ(ParseStateFile(bytes, "level.nes", loaded), StateFileError::NONE);
  EXPECT_TRUE(Same(loaded, saved));
  EXPECT_EQ(loaded.ram, saved.ram);
  EXPECT_EQ(loaded.cpu.pc, 0x8E16);
  EXPECT_EQ(loaded.apu.noise.shift, 0x4321);
  EXPECT_TRUE(loaded.addressLatch);
}

// Each bad file is parsed into a state whose pc is marked; afterwards that state must serialize
// exactly like the untouched copy, so a refused parse writes nothing.
TEST(StateFileTest, BadFilesAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> good = StateFileBytes(Sample(), "level.nes");
  auto changed = [&good](size_t at, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* image;
    StateFileError error;
  };
  // Flipping one bit in the middle or cutting 100 bytes off the end both give DAMAGED, and an
  // intact file parsed under another image name gives OTHER_IMAGE.
  const Case cases[] = {
      {"empty", {}, "level.nes", StateFileError::NOT_A_STATE},
      {"a ROM image", {'N', 'E', 'S', 0x1A, 2, 1, 1, 0, 0, 0, 0, 0}, "level.nes", StateFileError::NOT_A_STATE},
      {"newer version", changed(8, 2), "level.nes", StateFileError::NEWER_FORMAT},
      {"a changed byte", changed(good.size() / 2, uint8_t(good[good.size() / 2] ^ 1)), "level.nes",
       StateFileError::DAMAGED},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 100), "level.nes", StateFileError::DAMAGED},
      {"another image", good, "other.nes", StateFileError::OTHER_IMAGE},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    SavedState untouched;
    untouched.cpu.pc = 0x1234;
    SavedState state = untouched;
    EXPECT_EQ(ParseStateFile(row.bytes, row.image, state), row.error);
    EXPECT_TRUE(Same(state, untouched));
  }
}

// The slot path is the full image path with ".st" and the slot digit appended; spaces and the
// ".nes" extension are kept.
TEST(StateFileTest, SlotsSitBesideTheImage) {
  EXPECT_EQ(StateFilePath("/levels/my level.nes", 0), "/levels/my level.nes.st0");
  EXPECT_EQ(StateFilePath("/levels/my level.nes", 9), "/levels/my level.nes.st9");
}

}  // namespace
}  // namespace bw

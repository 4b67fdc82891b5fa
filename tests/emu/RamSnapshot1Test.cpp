/*
 * Checks the first RAM image against its run list: every run must fit in GAME_RAM_SIZE, overlap no
 * other and match byte for byte; every other byte is zero except each fourth address from $0228 to
 * $02FC, which holds $F8. A 64-bit FNV-1a digest and two spot bytes then cover the whole image.
 */
#include <gtest/gtest.h>

#include "emu/RamSnapshot1.h"

namespace bw {
namespace {

TEST(RamSnapshot1, HoldsEveryListedRunOnZerosWithTheOffScreenSpritePattern) {
  const auto& ram = RamSnapshot1();
  std::array<bool, GAME_RAM_SIZE> listed{};
  for (const RamRun& run : RamSnapshot1Runs()) {
    ASSERT_LE(run.address + run.bytes.size(), GAME_RAM_SIZE);
    for (uint32_t i = 0; i < run.bytes.size(); ++i) {
      EXPECT_FALSE(listed[run.address + i]) << "runs overlap at " << std::hex << run.address + i;
      EXPECT_EQ(ram[run.address + i], run.bytes[i]) << std::hex << run.address + i;
      listed[run.address + i] = true;
    }
  }
  for (uint32_t address = 0; address < GAME_RAM_SIZE; ++address) {
    if (listed[address]) continue;
    bool offScreenY = address >= 0x0228 && address <= 0x02FC && address % 4 == 0;
    EXPECT_EQ(ram[address], offScreenY ? 0xF8 : 0) << std::hex << address;
  }

  // The whole image, against a digest (64-bit FNV-1a) computed apart from these runs.
  uint64_t digest = 0xCBF29CE484222325ULL;
  // Each byte is XORed in, then multiplied, wrapping modulo 2^64.
  for (uint8_t byte : ram) digest = (digest ^ byte) * 0x100000001B3ULL;
  EXPECT_EQ(digest, 0x224D727EF02FC1C3ULL);
  EXPECT_EQ(ram[0x0302], 0xCD);
  EXPECT_EQ(ram[0x07FF], 0xA5);
}

}  // namespace
}  // namespace bw

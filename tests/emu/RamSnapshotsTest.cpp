/*
 * Runs one set of checks over both RAM images from a table of cases: each run must fit in the
 * image, overlap no other and match it; unlisted bytes must be zero apart from $F8 at every fourth
 * address from $0228 to $02FC; then the whole image's digest and a few spot bytes are compared.
 * SCOPED_TRACE names the image in any failure.
 */
#include <gtest/gtest.h>

#include "emu/RamSnapshot1.h"
#include "emu/RamSnapshot2.h"

namespace bw {
namespace {

struct SnapshotCase {
  const char* name;
  std::span<const RamRun> runs;
  const std::array<uint8_t, GAME_RAM_SIZE>& ram;
  uint64_t digest;                                  // 64-bit FNV-1a of the whole image, computed apart from these runs
  std::vector<std::pair<uint16_t, uint8_t>> bytes;  // a few bytes read off the listing
};

TEST(RamSnapshots, HoldEveryListedRunOnZerosWithTheOffScreenSpritePattern) {
  const SnapshotCase cases[] = {
      {"RAMDATA1", RamSnapshot1Runs(), RamSnapshot1(), 0x224D727EF02FC1C3ULL, {{0x0302, 0xCD}, {0x07FF, 0xA5}}},
      {"RAMDATA2",
       RamSnapshot2Runs(),
       RamSnapshot2(),
       0x4A7C6C4ABADB7A8DULL,
       {{0x0000, 0x28},
        {0x0224, 0xF8},
        {0x0228, 0xF8},
        {0x0229, 0x00},
        {0x05CF, 0x54},
        {0x0731, 0xFF},
        {0x0752, 0x00},
        {0x07FF, 0xA5}}},
  };
  for (const SnapshotCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<bool, GAME_RAM_SIZE> listed{};
    for (const RamRun& run : c.runs) {
      ASSERT_LE(run.address + run.bytes.size(), GAME_RAM_SIZE);
      for (uint32_t i = 0; i < run.bytes.size(); ++i) {
        EXPECT_FALSE(listed[run.address + i]) << "runs overlap at " << std::hex << run.address + i;
        EXPECT_EQ(c.ram[run.address + i], run.bytes[i]) << std::hex << run.address + i;
        listed[run.address + i] = true;
      }
    }
    for (uint32_t address = 0; address < GAME_RAM_SIZE; ++address) {
      if (listed[address]) continue;
      // $0228 and $022C qualify, $0229 does not; a nonzero byte below the range, such as
      // RAMDATA2's $F8 at $0224, passes only if a run lists it.
      bool offScreenY = address >= 0x0228 && address <= 0x02FC && address % 4 == 0;
      EXPECT_EQ(c.ram[address], offScreenY ? 0xF8 : 0) << std::hex << address;
    }
    // Standard 64-bit FNV-1a: XOR each byte in, then multiply by the prime, wrapping modulo 2^64.
    uint64_t digest = 0xCBF29CE484222325ULL;
    for (uint8_t byte : c.ram) digest = (digest ^ byte) * 0x100000001B3ULL;
    EXPECT_EQ(digest, c.digest);
    for (auto [address, value] : c.bytes) EXPECT_EQ(c.ram[address], value) << std::hex << address;
  }
}

}  // namespace
}  // namespace bw

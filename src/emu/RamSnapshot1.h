#pragma once
// RAMDATA1: the image of the game's RAM $0000-$07FF at the moment the room renderer takes over.

#include <array>
#include <cstdint>
#include <span>

namespace bw {

constexpr uint32_t GAME_RAM_SIZE = 0x800;

/// One listed run of the snapshot: the bytes from `address` on.
struct RamRun {
  uint16_t address;
  std::span<const uint8_t> bytes;
};

/// A snapshot's 2,048 bytes from its listed runs: every other byte is 0, except every fourth
/// byte of $0228-$02FC, which is $F8 (the sprites the game keeps off screen).
constexpr std::array<uint8_t, GAME_RAM_SIZE> ExpandRamRuns(std::span<const RamRun> runs) {
  std::array<uint8_t, GAME_RAM_SIZE> ram{};
  for (uint32_t address = 0x0228; address <= 0x02FC; address += 4) ram[address] = 0xF8;
  for (const RamRun& run : runs) {
    for (uint32_t i = 0; i < run.bytes.size(); ++i) ram[run.address + i] = run.bytes[i];
  }
  return ram;
}

/// The listed runs; every other byte is 0, except every fourth byte of $0228-$02FC, which is $F8
/// (the sprites the game keeps off screen).
std::span<const RamRun> RamSnapshot1Runs();
/// The 2,048 bytes.
const std::array<uint8_t, GAME_RAM_SIZE>& RamSnapshot1();

}  // namespace bw

#pragma once
// RAMDATA2: the image of the game's RAM $0000-$07FF at the moment the game starts a room, from
// which test play begins.

#include "emu/RamSnapshot1.h"

namespace bw {

/// The listed runs; every other byte is 0, except every fourth byte of $0228-$02FC ($F8).
std::span<const RamRun> RamSnapshot2Runs();
/// The 2,048 bytes.
const std::array<uint8_t, GAME_RAM_SIZE>& RamSnapshot2();

}  // namespace bw

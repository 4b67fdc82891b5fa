// Arbitrary bytes as the game's program, room tables and level data, rendered: whatever the
// program does to the PPU registers and whatever the tables point at, nothing may read or
// write outside the machine's buffers.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "emu/RoomRenderer.h"
#include "rom/Workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto ws = std::make_unique<bw::Workspace>();
  static auto machine = [] {
    auto made = std::make_unique<bw::NesMachine>();
    bw::NesInit(*made);
    return made;
  }();
  if (size < 3) return 0;
  bw::RomImage& rom = ws->rom;
  rom = bw::RomImage{};
  // Byte 0: the room, byte 1: the page, byte 2: protection and world; then PRG from $8000 on,
  // repeated to fill it, and the same bytes as CHR.
  int room = data[0] & 0x7F;
  uint32_t page = data[1];
  const uint8_t* body = data + 3;
  size_t bodySize = size - 3;
  if (bodySize > 0) {
    // Copied piece by piece rather than byte by byte: the target's own loops should not cost
    // more than the rendering they prepare.
    uint8_t* prg = &rom.cpuSpace[bw::PRG_ADDRESS];
    for (size_t done = 0; done < bw::PRG_SIZE; done += bodySize) {
      std::memcpy(prg + done, body, std::min<size_t>(bodySize, bw::PRG_SIZE - done));
    }
    size_t from = 0;
    for (uint32_t i = 0; i < bw::CHR_SIZE; ++i, from = (from + 7) % bodySize) rom.chr[i] = body[from];
  }
  rom.loaded = true;
  bw::ResetRoomSelection(*ws);
  ws->editor.protect = (data[2] & 1) != 0;
  ws->editor.world = data[2] >> 5;
  bw::DecodePatternTables(*machine, rom.chr.data(), bw::CHR_SIZE);
  bw::RenderRoom(*machine, *ws, room, page);
  static bw::RoomPicture picture;
  bw::CopyRoomPicture(*machine, picture);
  return 0;
}

// Room edits on an expanded image. Rooms of the game's shape are laid out on a plain image with
// the game's patch point, the image is expanded with a layout made for it, and random
// deletes, pastes and sends run on its rooms; lists grow until their bank is full and move on.
// Checked after every step: a refusal changes nothing; an edit changes no byte outside the
// level data regions, the pointer tables and the bank tables; every list stays terminated inside
// its region; and the lists of every room the step did not name read as before.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "rom/Expansion.h"
#include "rom/LevelData.h"
#include "rom/RoomEdits.h"
#include "rom/SendObject.h"
#include "rom/Workspace.h"

namespace {

using namespace bw;
using fuzz::Input;

// A record of `kind` that the lists accept as an object of its own.
std::vector<uint8_t> RandomRecord(ListKind kind, Input& in) {
  const uint8_t column = uint8_t(in.Next() & 0xF0);
  if (kind == TERRAIN_LIST) return {uint8_t(column | in.Next() % 0x0C), uint8_t(in.Next() & 0x7F)};
  return {uint8_t(column | in.Next() % 0x0E), uint8_t(in.Next() & 0x3F)};
}

// 34 rooms over the four types, each list ended, laid out from the level data's start with the
// enemy list in front of its room's terrain.
bool BuildPlainImage(RomImage& rom, Input& in) {
  rom = RomImage{};
  rom.header = {'N', 'E', 'S', 0x1A, 2, 1, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  rom.cpuSpace.fill(0xEA);
  std::copy(HEADER_READ_BYTES.begin(), HEADER_READ_BYTES.end(), &rom.cpuSpace[GameProgramLayout().headerRead]);
  const uint8_t offsets[4] = {0, uint8_t(1 + in.Next() % 10), uint8_t(12 + in.Next() % 10),
                              uint8_t(23 + in.Next() % 10)};
  for (int type = 0; type < 4; ++type) {
    rom.cpuSpace[ENEMY_TYPE_OFFSETS + type] = offsets[type];
    rom.cpuSpace[TERRAIN_TYPE_OFFSETS + type] = offsets[type];
  }
  uint32_t at = LEVEL_DATA_BEGIN;
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    const uint32_t enemies = in.Next() % 12, terrain = in.Next() % 40;
    rom.cpuSpace[ENEMY_POINTERS_LOW + slot] = uint8_t(at);
    rom.cpuSpace[ENEMY_POINTERS_HIGH + slot] = uint8_t(at >> 8);
    for (uint32_t i = 0; i < enemies; ++i) {
      for (uint8_t byte : RandomRecord(ENEMY_LIST, in)) rom.cpuSpace[at++] = byte;
    }
    rom.cpuSpace[at++] = ENEMY_TERMINATOR;
    rom.cpuSpace[TERRAIN_POINTERS_LOW + slot] = uint8_t(at);
    rom.cpuSpace[TERRAIN_POINTERS_HIGH + slot] = uint8_t(at >> 8);
    rom.cpuSpace[at++] = in.Next();
    rom.cpuSpace[at++] = in.Next();
    for (uint32_t i = 0; i < terrain; ++i) {
      for (uint8_t byte : RandomRecord(TERRAIN_LIST, in)) rom.cpuSpace[at++] = byte;
    }
    rom.cpuSpace[at++] = TERRAIN_TERMINATOR;
  }
  std::fill(&rom.cpuSpace[at], &rom.cpuSpace[LEVEL_DATA_END], 0xFF);
  rom.loaded = true;
  return at <= LEVEL_DATA_END;
}

// `count` objects on one page, their records from `seed` to keep inputs short.
ObjectClip SeededClip(ListKind kind, uint32_t seed, uint32_t count) {
  ObjectClip clip;
  clip.kind = kind;
  for (uint32_t i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    const uint8_t bytes[3] = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8)};
    Input generated{bytes, sizeof bytes};
    clip.entries.push_back({0, RandomRecord(kind, generated)});
  }
  return clip;
}

using Lists = std::map<std::pair<int, RoomId>, std::vector<uint8_t>>;

Lists ReadLists(const Workspace& ws) {
  Lists lists;
  for (RoomId room : ListRoomIds(ws)) {
    for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
      const ListSpan span = ListSpanOf(ws, kind, room);
      Check(span.valid);
      auto& bytes = lists[{kind, room}];
      for (uint32_t i = 0; i < span.length; ++i) bytes.push_back(ws.rom.At(span.start + i));
    }
  }
  return lists;
}

// Bytes of the CPU space an edit may change: the pointer tables, the bank tables behind them
// and the level data of bank 1.
bool MayChange(uint32_t address, const BankTables& banks) {
  if (address >= ENEMY_POINTERS_LOW && address < LEVEL_DATA_BEGIN) return true;
  if (address >= banks.terrain && address < banks.terrain + ROOM_POINTER_COUNT) return true;
  if (address >= banks.enemy && address < banks.enemy + ROOM_POINTER_COUNT) return true;
  return address >= DATA_BANK_WINDOW && address < LEVEL_DATA_END;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto ws = std::make_unique<Workspace>();
  static auto plain = std::make_unique<RomImage>();
  static auto before = std::make_unique<RomImage>();
  Input in{data, size};
  const uint8_t setup = in.Next();
  const bool big = setup & 1;
  if (!BuildPlainImage(*plain, in)) return 0;
  GameLayout layout = GameProgramLayout();
  layout.programSha1 = ProgramSha1(*plain, layout);
  ws->rom = RomImage{};
  ws->editor = EditorState{};
  Check(ExpandRom(*plain, layout, ws->rom, {big ? 128u : 64u, true}).ok);
  RebuildRoomTables(*ws);
  ResetRoomSelection(*ws);
  const BankTables banks = FindBankTables(ws->rom);
  Check(banks.Found());
  const std::vector<RoomId> rooms = ListRoomIds(*ws);
  Check(!rooms.empty());
  if (setup & 2) {
    // Most terrain lists grown near the engine's limit: bank 1 fills and lists start to move.
    for (RoomId room : rooms) {
      const uint32_t bytes = ListSpanOf(*ws, TERRAIN_LIST, room).recordBytes;
      if (bytes < 200) PasteObjects(*ws, TERRAIN_LIST, room, 0, -1, SeededClip(TERRAIN_LIST, room, (240 - bytes) / 2));
    }
  }

  for (int step = 0; step < 200 && in.size; ++step) {
    const uint8_t op = in.Next();
    const ListKind kind = op & 0x80 ? ENEMY_LIST : TERRAIN_LIST;
    const RoomId room = rooms[in.Next() % rooms.size()];
    const RoomId other = rooms[in.Next() % rooms.size()];
    const uint32_t page = in.Next() % 8;
    *before = ws->rom;
    Lists lists = ReadLists(*ws);
    bool done = false;
    switch (op % 4) {
      case 0:
      case 1: {
        // Pastes twice as often as the rest, so that banks fill up.
        const uint32_t seed = in.Next() | in.Next() << 8;
        done = PasteObjects(*ws, kind, room, page, -1, SeededClip(kind, seed, 1 + in.Next() % 120)).Done();
        break;
      }
      case 2:
        done = DeleteObjects(*ws, kind, room, {int32_t(in.Next() % 16)}).Done();
        break;
      default: {
        const int32_t index = in.Next() % 16;
        const int32_t code = kind == TERRAIN_LIST ? SendTerrainObject(*ws, room, index, other, int32_t(page))
                                                  : SendEnemyObject(*ws, room, index, other, int32_t(page));
        done = code == SEND_DONE;
        break;
      }
    }
    RebuildRoomTables(*ws);
    if (!done) {
      Check(ws->rom.cpuSpace == before->cpuSpace);
      Check(ws->rom.dataBanks == before->dataBanks);
      continue;
    }
    Check(ws->rom.dataBanks.size() == before->dataBanks.size());
    for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) {
      if (!MayChange(address, banks)) Check(ws->rom.cpuSpace[address] == before->cpuSpace[address]);
    }
    const Lists after = ReadLists(*ws);
    for (const auto& [key, bytes] : lists) {
      if (ListKind(key.first) == kind && (key.second == room || key.second == other)) continue;
      // A list two rooms share changes for both.
      if (ListSpanOf(*ws, ListKind(key.first), key.second).start == ListSpanOf(*ws, kind, room).start) continue;
      if (ListSpanOf(*ws, ListKind(key.first), key.second).start == ListSpanOf(*ws, kind, other).start) continue;
      Check(after.at(key) == bytes);
    }
  }
  return 0;
}

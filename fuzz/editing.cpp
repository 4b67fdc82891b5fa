// Random sequences of keyboard edits, mode switches, page changes, sends and undo on ROM
// contents built from the input: either well-formed rooms (interleaved or in two blocks) or
// arbitrary bytes on the room tables. Checked after every step: an edit changes only its own
// list and keeps its length; a refusal changes nothing; a send moves bytes only below $AEDC
// and, with well-formed rooms, leaves every other room's lists as they were and keeps the
// terminators; undo gives back the snapshot.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/KeyEdit.h"
#include "rom/Selection.h"
#include "rom/SendObject.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace {

using namespace bw;
using Image = std::array<uint8_t, CPU_SPACE_SIZE>;

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t Next() {
    if (!size) return 0;
    size--;
    return *data++;
  }
};

// Rooms of the game's shape: 34 rooms over the four types, each list properly ended; the
// enemy lists either right before their room's terrain list or all in one block first.
void BuildRooms(Workspace& ws, Input& in) {
  RomImage& rom = ws.rom;
  rom.cpuSpace.fill(0xEA);
  bool interleaved = in.Next() & 1;
  uint8_t offsets[4] = {0, uint8_t(in.Next() % 12), uint8_t(12 + in.Next() % 10), uint8_t(22 + in.Next() % 12)};
  std::vector<std::vector<uint8_t>> terrain(ROOM_POINTER_COUNT), enemies(ROOM_POINTER_COUNT);
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    terrain[slot] = {in.Next(), in.Next()};
    for (int n = in.Next() % 9; n > 0; --n) {
      uint8_t byte0 = in.Next();
      if (byte0 == TERRAIN_TERMINATOR) byte0 = 0x0D;
      terrain[slot].insert(terrain[slot].end(), {byte0, in.Next()});
    }
    terrain[slot].push_back(TERRAIN_TERMINATOR);
    for (int n = in.Next() % 7; n > 0; --n) {
      uint8_t byte0 = std::min<uint8_t>(in.Next(), 0xFE);
      enemies[slot].insert(enemies[slot].end(), {byte0, in.Next()});
      if (BadguysRecordLength(&enemies[slot][enemies[slot].size() - 2]) == 3) enemies[slot].push_back(in.Next());
    }
    enemies[slot].push_back(ENEMY_TERMINATOR);
  }
  uint32_t address = 0x9D70;
  auto lay = [&](const std::vector<uint8_t>& list, uint16_t low, uint16_t high, uint32_t slot) {
    rom.cpuSpace[low + slot] = uint8_t(address);
    rom.cpuSpace[high + slot] = uint8_t(address >> 8);
    std::memcpy(&rom.cpuSpace[address], list.data(), list.size());
    address += uint32_t(list.size());
  };
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    lay(enemies[slot], ENEMY_POINTERS_LOW, ENEMY_POINTERS_HIGH, slot);
    if (interleaved) lay(terrain[slot], TERRAIN_POINTERS_LOW, TERRAIN_POINTERS_HIGH, slot);
  }
  if (!interleaved) {
    for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
      lay(terrain[slot], TERRAIN_POINTERS_LOW, TERRAIN_POINTERS_HIGH, slot);
    }
  }
  for (uint32_t type = 0; type < 4; ++type) {
    rom.cpuSpace[ENEMY_TYPE_OFFSETS + type] = offsets[type];
    rom.cpuSpace[TERRAIN_TYPE_OFFSETS + type] = offsets[type];
  }
  for (uint32_t k = 0; k < AREA_COUNT; ++k) rom.cpuSpace[AREA_LIST + k] = in.Next();
}

// Arbitrary bytes on the room tables and behind them, over a background that ends every list
// within two records (FD FD FF FF repeated) except in the zeroed top 4 KiB, where lists run to
// the end of the address space.
void BuildArbitrary(Workspace& ws, Input& in) {
  static const auto background = [] {
    auto bytes = std::make_unique<Image>();
    for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) {
      (*bytes)[address] = address >= 0xF000 ? 0x00 : address & 2 ? 0xFF : 0xFD;
    }
    return bytes;
  }();
  ws.rom.cpuSpace = *background;
  size_t count = std::min<size_t>(in.size, CPU_SPACE_SIZE - WORLD_START_TABLE);
  std::memcpy(&ws.rom.cpuSpace[WORLD_START_TABLE], in.data, count);
  size_t tail = std::min<size_t>(in.size, 64);
  std::memcpy(ws.rom.cpuSpace.data() + CPU_SPACE_SIZE - tail, in.data, tail);
}

// Every room's lists, read from the pointers to the terminator (up to a bound).
using Lists = std::vector<std::vector<uint8_t>>;
Lists ReadLists(const Workspace& ws) {
  Lists lists;
  for (uint32_t slot = 0; slot < ROOM_POINTER_COUNT; ++slot) {
    std::vector<uint8_t> terrain;
    uint32_t address = ws.tables.terrainPointer[slot];
    for (uint32_t i = 0; i < 600 && (i < 2 || i % 2 || ws.rom.At(address + i) != TERRAIN_TERMINATOR); ++i) {
      terrain.push_back(ws.rom.At(address + i));
    }
    std::vector<uint8_t> enemies;
    address = ws.tables.enemyPointer[slot];
    for (uint32_t i = 0; i < 600 && ws.rom.At(address + i) < ENEMY_TERMINATOR;) {
      uint8_t byte0 = ws.rom.At(address + i);
      for (uint32_t length = BadguysRecordLength(&byte0); length > 0; --length) {
        enemies.push_back(ws.rom.At(address + i++));
      }
    }
    lists.push_back(terrain);
    lists.push_back(enemies);
  }
  return lists;
}

uint32_t SlotOf(const Workspace& ws, RoomId room) {
  return (ws.tables.terrainTypeOffset[AreaTypeOf(room)] + RoomIndexOf(room)) % ROOM_POINTER_COUNT;
}

// The bytes the current room's list of the current mode covers, terminator excluded.
void ListRange(const Workspace& ws, uint32_t& start, uint32_t& end) {
  CommandCursor cursor;
  ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  bool ok = kind == TERRAIN_LIST ? OpenTerrainCursor(cursor, ws, CURRENT_ROOM, WalkBounds::Unprotected)
                                 : OpenEnemyCursor(cursor, ws, CURRENT_ROOM, WalkBounds::Unprotected);
  start = cursor.record;
  end = start;
  for (; ok; ok = NextRecord(cursor)) end = cursor.record + cursor.length;
}

bool ChangedOnlyWithin(const Image& before, const Image& after, uint32_t start, uint32_t end) {
  start = std::min<uint32_t>(start, CPU_SPACE_SIZE);
  end = std::min<uint32_t>(std::max(end, start), CPU_SPACE_SIZE);
  return std::memcmp(before.data(), after.data(), start) == 0 &&
         std::memcmp(before.data() + end, after.data() + end, CPU_SPACE_SIZE - end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto ws = std::make_unique<Workspace>();
  static auto before = std::make_unique<Image>();
  Input in{data, size};
  uint8_t setup = in.Next();
  bool wellFormed = setup & 1;
  ws->rom = RomImage{};
  ws->editor = EditorState{};
  ws->undo = UndoSnapshot{};
  if (wellFormed) {
    BuildRooms(*ws, in);
  } else {
    BuildArbitrary(*ws, in);
  }
  ws->rom.loaded = true;
  ResetRoomSelection(*ws);
  ws->editor.protect = !(setup & 2);
  ws->editor.areaIndex = in.Next() % AREA_COUNT;
  if (setup & 4) {
    ws->editor.isSubRoom = true;
    ws->editor.subRoomId = in.Next() & 0x7F;
  }
  SendDestination destination;

  for (int step = 0; step < 64 && in.size; ++step) {
    uint8_t op = in.Next();
    *before = ws->rom.cpuSpace;
    Lists lists = wellFormed ? ReadLists(*ws) : Lists{};
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {
        // The list's extent is walked only for the edits that are checked against it.
        uint32_t start, end;
        ListRange(*ws, start, end);
        uint32_t capacity = ws->editor.editMode == EDIT_ENEMIES ? EnemyDataCapacity(*ws, CURRENT_ROOM)
                                                                : TerrainDataCapacity(*ws, CURRENT_ROOM);
        bool changed = KeyEdit(*ws, KEY_COMMAND_FIRST + op / 8 % KEY_COMMAND_COUNT);
        if (!changed) Check(ws->rom.cpuSpace == *before);
        if (ws->editor.protect) end = std::min(end, start + capacity);
        Check(ChangedOnlyWithin(*before, ws->rom.cpuSpace, start, end));
        if (wellFormed) {
          Lists after = ReadLists(*ws);
          for (size_t k = 0; k < lists.size(); ++k) Check(after[k].size() == lists[k].size());
        }
        break;
      }
      case 3: {
        bool available = ws->undo.available;
        auto snapshot = std::make_unique<Image>(ws->undo.cpuSpace);
        Check(Undo(*ws) == available);
        if (available) Check(ws->rom.cpuSpace == *snapshot);
        break;
      }
      case 4:
        SwitchEditMode(*ws, int32_t(op >> 7) - 1, op & 0x40);
        Check(ws->rom.cpuSpace == *before);
        break;
      case 5:
        ShowPage(*ws, op >> 4);
        SelectObject(*ws, in.Next() % 40, op & 0x10);
        Check(ws->rom.cpuSpace == *before);
        break;
      default: {
        RoomId room = in.Next() & 0x7F;
        int32_t page = int8_t(in.Next()) / 8;
        ListKind kind = ws->editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
        RoomId source = CurrentRoom(*ws);
        int32_t code = kind == TERRAIN_LIST ? SendTerrainObject(*ws, CURRENT_ROOM, ws->editor.selected, room, page)
                                            : SendEnemyObject(*ws, CURRENT_ROOM, ws->editor.selected, room, page);
        if (code != SEND_DONE) {
          Check(ws->rom.cpuSpace == *before);
          break;
        }
        Check(ChangedOnlyWithin(*before, ws->rom.cpuSpace, 0, LEVEL_DATA_END));
        RebuildRoomTables(*ws);
        if (wellFormed) {
          // Every other list is as it was; the source lost the record, the destination gained it.
          Lists after = ReadLists(*ws);
          size_t sourceList = 2 * SlotOf(*ws, source) + kind, targetList = 2 * SlotOf(*ws, room) + kind;
          for (size_t k = 0; k < lists.size(); ++k) {
            if (k != sourceList && k != targetList) Check(after[k] == lists[k]);
          }
          if (sourceList != targetList) Check(after[sourceList].size() < lists[sourceList].size());
          Check(after[sourceList].size() + after[targetList].size() ==
                    lists[sourceList].size() + (sourceList != targetList ? lists[targetList].size() : 0) ||
                sourceList == targetList);
        }
        if (op & 0x80) {
          // The dialog's OK as well, with its own texts.
          char roomText[8], pageText[8];
          std::snprintf(roomText, sizeof roomText, "%x", in.Next() & 0x7F);
          std::snprintf(pageText, sizeof pageText, "%u", in.Next() % 8);
          PrepareSendDestination(*ws, destination);
          *before = ws->rom.cpuSpace;
          SendDialogResult result = ConfirmSendObject(*ws, destination, roomText, pageText);
          if (!result.close) Check(ws->rom.cpuSpace == *before);
          Check(ChangedOnlyWithin(*before, ws->rom.cpuSpace, 0, LEVEL_DATA_END));
        }
        break;
      }
    }
  }
  return 0;
}

// Random sequences of keyboard edits, mode switches, page changes, sends, deletes, inserts,
// pastes, page inserts and removals, undo and redo on ROM contents built from the input: either
// well-formed rooms (interleaved or in two blocks) or arbitrary bytes on the room tables.
// Checked after every step: an edit changes only its own list and keeps its length; a refusal
// changes nothing; a send moves bytes only below $AEDC and, with well-formed rooms, leaves every
// other room's lists as they were and keeps the terminators. The room edits change nothing
// outside the level data and the pointer tables (and the halfway table, for pages), keep the
// region's used plus free bytes, keep every object they do not touch in place, and with
// well-formed rooms leave every other list as it was. At the end, undoing every step gives the
// bytes the run started with.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "rom/CommandCursor.h"
#include "rom/KeyEdit.h"
#include "rom/RoomEdits.h"
#include "rom/Selection.h"
#include "rom/SendObject.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace {

using namespace bw;
using Image = std::array<uint8_t, CPU_SPACE_SIZE>;

using fuzz::Input;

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


// The objects of a list (page-skips left out) as page and bytes without the flag.
struct Object {
  uint32_t page;
  BadguysCommand bytes;
  bool operator==(const Object&) const = default;
};
std::vector<Object> Objects(const Workspace& ws, ListKind kind, RoomId room) {
  std::vector<ListItem> items;
  std::vector<Object> objects;
  if (!DecodeList(ws, kind, room, items)) return objects;
  for (const ListItem& item : items) {
    if (!item.pageSkip) objects.push_back({item.page, item.bytes});
  }
  return objects;
}

// Only the level data and the pointer tables changed (and, when `halfway`, the halfway table).
bool ChangedOnlyRoomData(const Workspace& ws, const Image& before, bool halfway) {
  uint32_t table = ws.rom.Word(HALFWAY_TABLE_POINTER);
  for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) {
    if (address >= ENEMY_POINTERS_LOW && address < LEVEL_DATA_END) continue;
    if (halfway && ((address - table) & 0xFFFF) < 16) continue;
    if (before[address] != ws.rom.cpuSpace[address]) return false;
  }
  return true;
}

uint32_t RegionTotal(const Workspace& ws) {
  RegionUse use = RegionUseOf(ws, LevelRegion{});
  return use.Used() + use.Free();
}

// One room edit on the current room and mode, with its undo step, and its checks.
void RoomEditStep(Workspace& ws, Input& in, uint8_t op, bool wellFormed, const Image& before) {
  RebuildRoomTables(ws);
  ListKind kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  RoomId room = CurrentRoom(ws);
  Lists lists = wellFormed ? ReadLists(ws) : Lists{};
  std::vector<Object> objects[2] = {Objects(ws, TERRAIN_LIST, room), Objects(ws, ENEMY_LIST, room)};
  uint32_t total = RegionTotal(ws);
  std::vector<ListItem> items;
  DecodeList(ws, kind, room, items);
  TakeUndoSnapshot(ws, "room edit");
  EditResult result;
  uint32_t page = in.Next() % 24;
  bool pages = false;
  std::vector<int32_t> deleted;
  switch (op / 12 % 5) {
    case 0:
      for (int n = in.Next() % 4; n >= 0; --n) deleted.push_back(int32_t(in.Next() % 24) - 2);
      result = DeleteObjects(ws, kind, CURRENT_ROOM, deleted);
      break;
    case 1: {
      std::vector<uint8_t> record = {in.Next(), in.Next()};
      if (in.Next() & 1) record.push_back(in.Next());
      result = InsertObject(ws, kind, CURRENT_ROOM, page, record);
      break;
    }
    case 2: {
      // Objects of another room of the same kind, through the text form.
      RoomId from = in.Next() & 0x7F;
      std::vector<int32_t> picked;
      for (int n = in.Next() % 4; n >= 0; --n) picked.push_back(int32_t(in.Next() % 16));
      ObjectClip clip;
      std::string error;
      bool parsed = ParseClipText(ClipText(CopyObjects(ws, kind, from, picked)), clip, error);
      result = PasteObjects(ws, kind, CURRENT_ROOM, page, int32_t(in.Next() % 20) - 4, clip);
      if (!parsed) Check(!result.Done());
      break;
    }
    case 3:
      pages = true;
      result = InsertPage(ws, CURRENT_ROOM, page);
      break;
    default:
      pages = true;
      result = RemovePage(ws, CURRENT_ROOM, page, in.Next() & 1);
      break;
  }
  if (!result.Done()) {
    Check(ws.rom.cpuSpace == before);
    CancelUndoStep(ws);
    return;
  }
  RebuildRoomTables(ws);
  Check(ChangedOnlyRoomData(ws, before, pages));
  Check(RegionTotal(ws) == total);
  // The objects not touched keep page, column, row and order.
  std::vector<Object> after[2] = {Objects(ws, TERRAIN_LIST, room), Objects(ws, ENEMY_LIST, room)};
  if (!pages) {
    // The records placed are new objects; every other object is one that was there.
    std::vector<ListItem> now;
    Check(DecodeList(ws, kind, room, now));
    for (int32_t placed : result.placed) Check(placed >= 0 && size_t(placed) < now.size() && !now[size_t(placed)].pageSkip);
    std::vector<Object> untouched;
    for (size_t i = 0; i < now.size(); ++i) {
      bool placed = std::find(result.placed.begin(), result.placed.end(), int32_t(i)) != result.placed.end();
      if (!now[i].pageSkip && !placed) untouched.push_back({now[i].page, now[i].bytes});
    }
    std::vector<Object> expected;
    std::sort(deleted.begin(), deleted.end());
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].pageSkip || std::binary_search(deleted.begin(), deleted.end(), int32_t(i))) continue;
      expected.push_back({items[i].page, items[i].bytes});
    }
    Check(untouched == expected);
    Check(after[1 - kind] == objects[1 - kind]);
  } else {
    // A room's transfers into itself follow its pages too: their entry page is not compared.
    auto entryPageLeftOut = [room](std::vector<Object>& list) {
      for (Object& object : list) {
        if ((object.bytes[0] & 0x0F) == 0x0E && (object.bytes[1] & 0x7F) == room) object.bytes[2] = 0;
      }
    };
    entryPageLeftOut(after[ENEMY_LIST]);
    for (int k = 0; k < 2; ++k) {
      std::vector<Object> expected;
      if (k == ENEMY_LIST) entryPageLeftOut(objects[k]);
      for (Object object : objects[k]) {
        if (op / 12 % 5 == 3) {
          if (object.page >= page) object.page++;
        } else if (object.page == page) {
          continue;
        } else if (object.page > page) {
          object.page--;
        }
        expected.push_back(object);
      }
      Check(after[k] == expected);
    }
  }
  if (wellFormed) {
    Lists now = ReadLists(ws);
    size_t slot = SlotOf(ws, room);
    for (size_t k = 0; k < lists.size(); ++k) {
      if (k / 2 == slot && (pages || k % 2 == kind)) continue;
      // Page moves may renumber the entry page of transfers into the room: lengths stay.
      Check(pages && k % 2 == 1 ? now[k].size() == lists[k].size() : now[k] == lists[k]);
    }
  }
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
  auto original = std::make_unique<Image>(ws->rom.cpuSpace);

  for (int step = 0; step < 64 && in.size; ++step) {
    uint8_t op = in.Next();
    *before = ws->rom.cpuSpace;
    Lists lists = wellFormed ? ReadLists(*ws) : Lists{};
    switch (op % 12) {
      case 0:
      case 1:
      case 2: {
        // The list's extent is walked only for the edits that are checked against it.
        uint32_t start, end;
        ListRange(*ws, start, end);
        uint32_t capacity = ws->editor.editMode == EDIT_ENEMIES ? EnemyDataCapacity(*ws, CURRENT_ROOM)
                                                                : TerrainDataCapacity(*ws, CURRENT_ROOM);
        bool changed = KeyEdit(*ws, KEY_COMMAND_FIRST + op / 12 % KEY_COMMAND_COUNT);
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
        // An undo and a redo come back to the same bytes.
        if (!Undo(*ws) || ws->rom.cpuSpace == *before) break;  // an open step that changed nothing
        auto undone = std::make_unique<Image>(ws->rom.cpuSpace);
        Check(Redo(*ws));
        Check(Undo(*ws));
        Check(ws->rom.cpuSpace == *undone);
        if (op & 0x80) Redo(*ws);
        break;
      }
      case 8:
      case 9:
      case 10:
      case 11:
        RoomEditStep(*ws, in, op, wellFormed, *before);
        break;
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
        TakeUndoSnapshot(*ws, "send");
        int32_t code = kind == TERRAIN_LIST ? SendTerrainObject(*ws, CURRENT_ROOM, ws->editor.selected, room, page)
                                            : SendEnemyObject(*ws, CURRENT_ROOM, ws->editor.selected, room, page);
        if (code != SEND_DONE) {
          Check(ws->rom.cpuSpace == *before);
          CancelUndoStep(*ws);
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
  // Every change was a step: undoing them all gives the bytes the run started with.
  while (Undo(*ws)) {
  }
  Check(ws->rom.cpuSpace == *original);
  return 0;
}

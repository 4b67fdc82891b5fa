// Arbitrary ROM contents and room ids through the list walks, the lookups, the descriptions and
// both page sorts, with protection on and off: nothing may read or write outside the image, a
// protected walk stays in the room's space, and a sort only permutes the list's own records.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "rom/CommandCursor.h"
#include "rom/ObjectDescriptions.h"
#include "rom/ObjectLookup.h"
#include "rom/PageSort.h"
#include "rom/Workspace.h"

namespace {

using namespace bw;

constexpr uint32_t PARAMETER_BYTES = 12;

void Check(bool condition) {
  if (!condition) std::abort();
}

struct ListShape {
  uint32_t records = 0;
  uint32_t bytes = 0;
  uint32_t start = 0;
};

// Walks the list, checking every cursor position; describes the first `describe` records.
ListShape WalkList(const Workspace& ws, ListKind kind, int room, WalkBounds bounds, uint32_t describe = 0) {
  ListShape shape;
  CommandCursor cursor;
  bool ok =
      kind == TERRAIN_LIST ? OpenTerrainCursor(cursor, ws, room, bounds) : OpenEnemyCursor(cursor, ws, room, bounds);
  shape.start = cursor.record;
  for (; ok; ok = NextRecord(cursor)) {
    Check(cursor.record + cursor.length <= CPU_SPACE_SIZE);
    Check(cursor.index == shape.records);
    Check(cursor.offset == shape.bytes);
    if (cursor.protect) {
      Check(cursor.offset + cursor.length <= cursor.capacity);
      Check(cursor.offset < PROTECTED_WALK_LIMIT);
    }
    if (shape.records < describe) {
      BadguysCommand record = cursor.Bytes();
      std::string text =
          kind == TERRAIN_LIST ? DescribeMapCommand(record.data()) : DescribeBadguysCommand(record.data());
      Check(!text.empty());
    }
    shape.records++;
    shape.bytes += cursor.length;
  }
  Check(cursor.stop != CursorStop::None);
  return shape;
}

void RunLookups(const Workspace& ws, ListKind kind, int room, const uint8_t* p) {
  uint32_t count = WalkList(ws, kind, room, WalkBounds::Option, PROTECTED_WALK_LIMIT).records;
  int32_t index = int8_t(p[0]);
  uint8_t copy[MAX_RECORD_LENGTH] = {};
  uint32_t page = 0;
  int32_t offset = FindRecordByIndex(ws, kind, room, index, copy, &page);
  Check(offset == NO_OBJECT || (index >= 0 && uint32_t(index) < count));
  ObjectQuery query{p[1] & 0x06u, p[2] & 0x0Fu, p[3] & 0x0Fu, 0, 0};
  int32_t found = FindRecordAtPage(ws, kind, room, &query, int8_t(p[4]), p[1] & 1);
  Check(found >= SEVERAL_OBJECTS && found < int32_t(count));
  Check(found != SEVERAL_OBJECTS || (query.matchCount >= 2 && query.firstMatch < count));
  found = FindRecordAtPage(ws, kind, room, nullptr, int8_t(p[4]), p[1] & 1);
  Check(found >= NO_OBJECT && found < int32_t(count));
}

void RunSort(Workspace& ws, ListKind kind, int room, int32_t selection) {
  ListShape before = WalkList(ws, kind, room, WalkBounds::Unprotected);
  static auto image = std::make_unique<std::array<uint8_t, CPU_SPACE_SIZE>>();
  *image = ws.rom.cpuSpace;
  uint32_t capacity = kind == TERRAIN_LIST ? TerrainDataCapacity(ws, room) : EnemyDataCapacity(ws, room);
  int32_t selected = selection;
  SortPages(ws, kind, room, &selected);
  ListShape after = WalkList(ws, kind, room, WalkBounds::Unprotected);
  // The same records in the same bytes: the list keeps its length and its terminator.
  Check(after.records == before.records && after.bytes == before.bytes);
  Check(selected == selection || (selected >= 0 && uint32_t(selected) < before.records));
  uint32_t end = before.start + before.bytes;
  if (ws.editor.protect) end = std::min(end, before.start + capacity);
  uint32_t start = std::min<uint32_t>(before.start, CPU_SPACE_SIZE);  // a header at $FFFE puts it at $10000
  end = std::min<uint32_t>(end, CPU_SPACE_SIZE);
  const uint8_t* now = ws.rom.cpuSpace.data();
  Check(std::memcmp(now, image->data(), start) == 0);
  Check(std::memcmp(now + end, image->data() + end, CPU_SPACE_SIZE - end) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto ws = std::make_unique<Workspace>();
  if (size < PARAMETER_BYTES) return 0;
  const uint8_t* p = data;
  data += PARAMETER_BYTES;
  size -= PARAMETER_BYTES;

  // The rest of the input lands on the room tables and the level data behind them; a copy of
  // its start also lands at the top of the address space so that lists can run into $FFFF.
  // The background ends every list within two records (FD FD FF FF repeated); for one input
  // in four its top 8 KiB are zeros instead, so that lists run to the end of the address space.
  static const auto background = [] {
    auto bytes = std::make_unique<std::array<uint8_t, CPU_SPACE_SIZE>>();
    for (uint32_t address = 0; address < CPU_SPACE_SIZE; ++address) (*bytes)[address] = address & 2 ? 0xFF : 0xFD;
    return bytes;
  }();
  RomImage& rom = ws->rom;
  rom.cpuSpace = *background;
  if ((p[6] & 0x0C) == 0x0C) std::memset(&rom.cpuSpace[0xE000], 0, CPU_SPACE_SIZE - 0xE000);
  std::memcpy(&rom.cpuSpace[WORLD_START_TABLE], data, std::min<size_t>(size, CPU_SPACE_SIZE - WORLD_START_TABLE));
  size_t tail = std::min<size_t>(size, p[5]);
  std::memcpy(rom.cpuSpace.data() + CPU_SPACE_SIZE - tail, data, tail);
  rom.loaded = true;
  RebuildRoomTables(*ws);
  ws->editor = EditorState{};
  ws->editor.protect = p[6] & 1;
  ws->editor.areaIndex = p[7] % AREA_COUNT;
  ws->editor.isSubRoom = p[6] & 2;
  ws->editor.subRoomId = p[8] & 0x7F;
  int room = p[9] == 0xFF ? CURRENT_ROOM : p[9] & 0x7F;

  for (ListKind kind : {TERRAIN_LIST, ENEMY_LIST}) {
    WalkList(*ws, kind, room, WalkBounds::Unprotected);
    RunLookups(*ws, kind, room, p);
    RunSort(*ws, kind, room, int8_t(p[10]));
  }
  uint8_t header[2];
  CopyTerrainHeader(*ws, room, header);
  AreaPlace place;
  PlaceOfArea(*ws, p[11] % AREA_COUNT, ws->tables.areaList[p[11] % AREA_COUNT] & 0x7F, place);
  return 0;
}

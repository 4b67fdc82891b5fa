#include "app/core/RoomPictureCache.h"

#include <algorithm>
#include <cstring>

#include "rom/CommandCursor.h"
#include "rom/RoomTables.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint32_t LAST_PAGE = 255;  // the game keeps the page in one byte
constexpr size_t PAGE_PIXELS = size_t(ROOM_PICTURE_WIDTH) * ROOM_PICTURE_HEIGHT;

// FNV-1a over 64-bit words (bytes for the tail): cheap enough to run over the whole image on
// every refresh.
struct KeyHash {
  uint64_t value = 0xCBF29CE484222325ull;
  void Add(const uint8_t* bytes, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      value = (value ^ word) * 0x100000001B3ull;
    }
    for (; i < count; ++i) value = (value ^ bytes[i]) * 0x100000001B3ull;
  }
  void Add(uint64_t number) {
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(number >> (8 * i));
    Add(bytes, sizeof bytes);
  }
};

// The CPU addresses a list of the current room occupies: from its start to the end of its
// space (its capacity, or its last record when that lies further).
struct ListSpan {
  uint32_t first = 0;
  uint32_t end = 0;  // exclusive
};

ListSpan SpanOf(const Workspace& ws, ListKind kind) {
  CommandCursor cursor;
  ListSpan span;
  bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM);
  span.first = kind == TERRAIN_LIST ? TerrainDataAddress(ws, CURRENT_ROOM) : EnemyDataAddress(ws, CURRENT_ROOM);
  span.end = span.first + cursor.capacity;
  for (; ok; ok = NextRecord(cursor)) span.end = std::max(span.end, cursor.record + cursor.length + 1);
  return span;
}

// The records a page's picture shows: the terrain of the page itself (what earlier pages carry
// in is in the start parameters; later pages draw only on themselves), and the sprites of the
// page and its neighbours (enemies, springboards and flags reach across a page edge).
void AddRecords(KeyHash& hash, const Workspace& ws, ListKind kind, uint32_t page) {
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    const int64_t distance = int64_t(cursor.page) - int64_t(page);
    if (distance < -1 || distance > 1) continue;
    const BadguysCommand bytes = cursor.Bytes();
    if (kind == TERRAIN_LIST && distance != 0 && !TerrainRecordMakesSprite(bytes.data())) continue;
    hash.Add(cursor.page);
    hash.Add(bytes.data(), bytes.size());
  }
}

}  // namespace

PageRenderer MachinePageRenderer(NesMachine& machine, const Workspace& ws) {
  return [&machine, &ws](uint32_t page, PagePixels& pixels) {
    if (!RenderRoom(machine, ws, CURRENT_ROOM, page)) return false;
    const Screen& screen = machine.screen;
    for (uint32_t line = 0; line < ROOM_PICTURE_HEIGHT; ++line) {
      const uint8_t* source = screen.pixels[ROOM_PICTURE_FIRST_LINE + line].data();
      uint32_t* target = pixels.data() + size_t(line) * ROOM_PICTURE_WIDTH;
      for (uint32_t column = 0; column < ROOM_PICTURE_WIDTH; ++column) {
        target[column] = 0xFF000000u | screen.colours[source[column]];
      }
    }
    return true;
  };
}

uint64_t RoomImageKey(const Workspace& ws) {
  const RomImage& rom = ws.rom;
  KeyHash hash;
  // The room's own lists are left out: their records go into the page keys instead.
  ListSpan spans[2] = {SpanOf(ws, TERRAIN_LIST), SpanOf(ws, ENEMY_LIST)};
  std::sort(std::begin(spans), std::end(spans), [](const ListSpan& a, const ListSpan& b) { return a.first < b.first; });
  // The image as the machine loads it: the trainer's and the program's space, and the CHR.
  uint32_t from = TRAINER_ADDRESS;
  for (const ListSpan& span : spans) {
    if (span.first > from) hash.Add(rom.cpuSpace.data() + from, std::min<size_t>(span.first, CPU_SPACE_SIZE) - from);
    from = std::max(from, std::min<uint32_t>(span.end, CPU_SPACE_SIZE));
    hash.Add((uint64_t(span.first) << 32) | span.end);
  }
  if (from < CPU_SPACE_SIZE) hash.Add(rom.cpuSpace.data() + from, CPU_SPACE_SIZE - from);
  // The terrain header, which the game reads whole (the start parameters take only part of it).
  const uint32_t header = TerrainDataAddress(ws, CURRENT_ROOM);
  const uint8_t headerBytes[2] = {rom.At(header), rom.At(header + 1)};
  hash.Add(headerBytes, sizeof headerBytes);
  hash.Add(rom.chr.data(), rom.chr.size());
  const EditorState& editor = ws.editor;
  hash.Add((uint64_t(uint32_t(editor.world)) << 32) | uint32_t(editor.areaInWorld));
  hash.Add((uint64_t(uint32_t(editor.roomInWorld)) << 32) | uint32_t(editor.numWorlds));
  hash.Add(ResolveRoom(ws, CURRENT_ROOM));
  return hash.value;
}

uint64_t RoomPageKey(const Workspace& ws, uint64_t imageKey, uint32_t page) {
  KeyHash hash;
  hash.Add(imageKey);
  hash.Add(page);
  // The renderer's start state for the page: it holds the header, and whatever earlier pages
  // carry into this one. Zeroed first, so that padding hashes the same every time.
  RoomStartParams params;
  std::memset(static_cast<void*>(&params), 0, sizeof params);
  FillRoomHeaderParams(ws, CURRENT_ROOM, params);
  ScanStartPage(ws, CURRENT_ROOM, page, ws.rom.At(params.terrainAddress + 1u) >> 6, params);
  hash.Add(reinterpret_cast<const uint8_t*>(&params), sizeof params);
  AddRecords(hash, ws, TERRAIN_LIST, page);
  AddRecords(hash, ws, ENEMY_LIST, page);
  return hash.value;
}

uint32_t RoomPictureCache::Update(const Workspace& ws, uint32_t first, uint32_t last, const PageRenderer& render) {
  if (!ws.rom.loaded || first > last || first > LAST_PAGE) return 0;
  last = std::min(last, LAST_PAGE);
  if (mPages.size() <= last) mPages.resize(last + 1);
  const uint64_t imageKey = RoomImageKey(ws);
  uint32_t rendered = 0;
  for (uint32_t page = first; page <= last; ++page) {
    Entry& entry = mPages[page];
    const uint64_t key = RoomPageKey(ws, imageKey, page);
    if (entry.valid && entry.key == key) continue;
    entry.pixels.resize(PAGE_PIXELS);
    entry.drawn = render(page, entry.pixels);
    entry.key = key;
    entry.valid = true;
    ++rendered;
    entry.stamp = ++mRenders;
  }
  return rendered;
}

const uint32_t* RoomPictureCache::Page(uint32_t page) const {
  if (page >= mPages.size() || !mPages[page].valid || !mPages[page].drawn) return nullptr;
  return mPages[page].pixels.data();
}

void RoomPictureCache::Clear() {
  for (Entry& entry : mPages) entry.valid = false;
}

}  // namespace bw

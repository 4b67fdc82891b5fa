// Random sequences of area type changes, world division updates, string writes and loop writes
// on arbitrary ROM contents: nothing reads or writes outside the image, a refusal changes
// nothing, each operation touches only its own bytes, and every room keeps its pair of lists.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "rom/AreaTypeChange.h"
#include "rom/CastleLoops.h"
#include "rom/CommandCursor.h"
#include "rom/GameStrings.h"
#include "rom/Workspace.h"
#include "rom/WorldDivisions.h"

namespace {

using namespace bw;

constexpr uint16_t TABLES_START = WORLD_START_TABLE;
constexpr uint16_t TABLES_END = TERRAIN_POINTERS_HIGH + ROOM_POINTER_COUNT;  // where level data begins
constexpr uint32_t LEVEL_DATA_SIZE = LEVEL_DATA_END - TABLES_END;

void Check(bool holds) {
  if (!holds) std::abort();
}

using Pair = std::pair<uint16_t, uint16_t>;  // terrain and enemy list of one room

Pair PairOf(const Workspace& ws, RoomId id) {
  return {TerrainDataAddress(ws, id), EnemyDataAddress(ws, id)};
}

// The game's shape: both offset tables equal, four distinct types, each with at least one room.
bool IsWellFormed(const RoomTables& tables) {
  if (tables.enemyTypeOffset != tables.terrainTypeOffset) return false;
  std::array<uint8_t, 4> sorted = tables.enemyTypeOffset;
  std::sort(sorted.begin(), sorted.end());
  return sorted[3] < 32 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

std::vector<Pair> SlotPairs(const RoomTables& tables) {
  std::vector<Pair> pairs;
  for (uint32_t s = 0; s < ROOM_POINTER_COUNT; ++s)
    pairs.emplace_back(tables.terrainPointer[s], tables.enemyPointer[s]);
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// A small generator for the parts of a well-formed image the input does not spell out.
struct Sequence {
  uint32_t state;
  uint32_t Next(uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  }
};

// Tables of the game's shape: both offset tables equal, four types with at least one room,
// lists inside the level data region, and an area list of rooms the tables hold.
void ShapeTables(RomImage& rom, FuzzedDataProvider& input) {
  std::array<uint8_t, 4> cuts = {0, input.ConsumeIntegralInRange<uint8_t>(1, 10),
                                 input.ConsumeIntegralInRange<uint8_t>(11, 20),
                                 input.ConsumeIntegralInRange<uint8_t>(21, 31)};
  std::array<uint8_t, 4> order = {0, 1, 2, 3};
  for (int i = 3; i > 0; --i) std::swap(order[i], order[input.ConsumeIntegralInRange<int>(0, i)]);
  std::array<uint32_t, 4> counts{};
  for (int type = 0; type < 4; ++type) {
    uint8_t offset = cuts[order[type]];
    rom.cpuSpace[ENEMY_TYPE_OFFSETS + type] = offset;
    rom.cpuSpace[TERRAIN_TYPE_OFFSETS + type] = offset;
    counts[type] = order[type] == 3 ? ROOM_POINTER_COUNT - offset : cuts[order[type] + 1] - offset;
  }
  Sequence sequence{input.ConsumeIntegral<uint32_t>()};
  for (uint32_t s = 0; s < ROOM_POINTER_COUNT; ++s) {
    for (auto [low, high] :
         {std::pair{ENEMY_POINTERS_LOW, ENEMY_POINTERS_HIGH}, std::pair{TERRAIN_POINTERS_LOW, TERRAIN_POINTERS_HIGH}}) {
      uint32_t pointer = TABLES_END + sequence.Next(LEVEL_DATA_SIZE);
      rom.cpuSpace[low + s] = uint8_t(pointer);
      rom.cpuSpace[high + s] = uint8_t(pointer >> 8);
    }
  }
  for (uint32_t k = 0; k < AREA_COUNT; ++k) {
    uint32_t type = sequence.Next(4);
    rom.cpuSpace[AREA_LIST + k] = uint8_t(sequence.Next(2) << 7 | type << 5 | sequence.Next(counts[type]));
  }
}

// Builds the image: a fill byte everywhere, table bytes and level data (repeated over the
// region) from the input, a few bytes anywhere; often tables of the game's shape.
void BuildImage(Workspace& ws, FuzzedDataProvider& input) {
  ws = Workspace{};
  RomImage& rom = ws.rom;
  uint8_t flags = input.ConsumeIntegral<uint8_t>();
  // Mostly terrain terminators, so that walks end soon; sometimes anything.
  uint8_t fill = input.ConsumeIntegral<uint8_t>();
  rom.cpuSpace.fill(flags & 2 ? fill : TERRAIN_TERMINATOR);
  rom.chr.fill(input.ConsumeIntegral<uint8_t>());
  std::vector<uint8_t> tables =
      input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, TABLES_END - TABLES_START));
  std::copy(tables.begin(), tables.end(), rom.cpuSpace.begin() + TABLES_START);
  std::vector<uint8_t> level = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 1024));
  for (uint32_t i = 0; !level.empty() && i < LEVEL_DATA_SIZE; ++i)
    rom.cpuSpace[TABLES_END + i] = level[i % level.size()];
  if (flags & 1) ShapeTables(rom, input);
  for (int pokes = input.ConsumeIntegralInRange<int>(0, 4); pokes > 0; --pokes) {
    uint32_t at = input.ConsumeIntegral<uint16_t>();
    for (uint8_t byte : input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 32))) {
      rom.cpuSpace[at++ & 0xFFFF] = byte;
    }
  }
  rom.loaded = true;
  ResetRoomSelection(ws);
  SetNumWorlds(ws, input.ConsumeIntegralInRange<int32_t>(0, 8));
  ws.editor.isSubRoom = input.ConsumeBool();
  ws.editor.subRoomId = input.ConsumeIntegral<uint8_t>() & 0x7F;
  ws.editor.areaIndex = input.ConsumeIntegralInRange<uint32_t>(0, AREA_COUNT - 1);
}

// Calls `visit` with every address whose byte differs; equal blocks are skipped with memcmp, so
// the checks cost little beside the operations they check.
template <typename Visit>
void ForEachDifference(const RomImage& before, const RomImage& after, Visit visit) {
  constexpr uint32_t BLOCK = 256;
  for (uint32_t block = 0; block < CPU_SPACE_SIZE; block += BLOCK) {
    if (std::memcmp(&before.cpuSpace[block], &after.cpuSpace[block], BLOCK) == 0) continue;
    for (uint32_t a = block; a < block + BLOCK; ++a) {
      if (before.cpuSpace[a] != after.cpuSpace[a]) visit(a);
    }
  }
}

// Every byte that differs lies in [from, to) of the CPU space.
bool ChangedOnlyWithin(const RomImage& before, const RomImage& after, uint32_t from, uint32_t to) {
  bool inside = true;
  ForEachDifference(before, after, [&](uint32_t a) { inside &= a >= from && a < to; });
  return inside;
}

void CheckAreaTypeChange(const Workspace& before, const Workspace& after, RoomId room, RoomId movedTo) {
  // Outside the tables only room-transfer destinations change, keeping their new-page flag.
  ForEachDifference(before.rom, after.rom, [&](uint32_t a) {
    uint8_t old = before.rom.cpuSpace[a], now = after.rom.cpuSpace[a];
    if (a >= TABLES_START && a < TABLES_END) return;
    // (Where lists overlap, the byte before may itself be a destination rewritten first.)
    bool afterTransferRow = a > 0 && ((before.rom.cpuSpace[a - 1] & 0x0F) == ENEMY_ROW_ROOM_TRANSFER ||
                                      (after.rom.cpuSpace[a - 1] & 0x0F) == ENEMY_ROW_ROOM_TRANSFER);
    Check(afterTransferRow && ((old ^ now) & 0x80) == 0);
  });
  // Both pointer tables move the same entry when their offsets agree: the pairs stay.
  if (before.tables.enemyTypeOffset == before.tables.terrainTypeOffset) {
    Check(SlotPairs(before.tables) == SlotPairs(after.tables));
  }
  if (!IsWellFormed(before.tables)) return;
  Check(IsValidRoomId(after, movedTo) && PairOf(after, movedTo) == PairOf(before, room));
  // Each area still names the room it named.
  for (uint32_t k = 0; k < AREA_COUNT; ++k) {
    RoomId named = before.tables.areaList[k] & 0x7F;
    if (!IsValidRoomId(before, named)) continue;
    RoomId now = after.tables.areaList[k] & 0x7F;
    Check(IsValidRoomId(after, now) && PairOf(after, now) == PairOf(before, named));
  }
  if (before.editor.isSubRoom && IsValidRoomId(before, before.editor.subRoomId)) {
    Check(PairOf(after, after.editor.subRoomId) == PairOf(before, before.editor.subRoomId));
  }
}

std::string SomeText(FuzzedDataProvider& input) {
  static constexpr const char* PIECES[] = {"#", "#2c", "1ff", " ", "0x", "-", "ｱ", "あ", "@", "g"};
  std::string text;
  for (int n = input.ConsumeIntegralInRange<int>(0, 12); n > 0; --n) {
    text += input.ConsumeBool() ? std::string(PIECES[input.ConsumeIntegralInRange<int>(0, 9)])
                                : std::string(1, char(input.ConsumeIntegral<uint8_t>()));
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto ws = std::make_unique<Workspace>();
  static auto before = std::make_unique<Workspace>();
  FuzzedDataProvider input(data, size);
  BuildImage(*ws, input);
  StringEditSession session;

  for (int step = 0; step < 24 && input.remaining_bytes() > 0; ++step) {
    *before = *ws;
    bool changed = false;
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {
        // The current room, a room the tables list, or any number.
        std::vector<RoomId> listed = ListRoomIds(*ws);
        int room = CURRENT_ROOM;
        switch (input.ConsumeIntegralInRange<int>(0, 3)) {
          case 0:
            break;
          case 1:
            room = input.ConsumeIntegralInRange<int>(-1, 0x100);
            break;
          default:
            room = listed.empty() ? 0 : listed[input.ConsumeIntegralInRange<size_t>(0, listed.size() - 1)];
        }
        RoomId resolved = ResolveRoom(*ws, room);
        RoomId movedTo = 0;
        changed = ChangeAreaType(*ws, room, input.ConsumeIntegralInRange<int>(-1, 4), &movedTo);
        if (changed) CheckAreaTypeChange(*before, *ws, resolved, movedTo);
        if (changed) Check(ws->undo.available == before->undo.available && ws->undo.label == before->undo.label);
        break;
      }
      case 1: {
        bool snapshot = input.ConsumeBool();
        UpdateWorldDivisions(*ws, snapshot);
        changed = true;
        Check(ChangedOnlyWithin(before->rom, ws->rom, WORLD_START_TABLE, WORLD_START_TABLE + WORLD_COUNT));
        Check(ws->rom.modified && ws->rom.chr == before->rom.chr);
        if (snapshot) Check(ws->undo.cpuSpace == before->rom.cpuSpace);
        break;
      }
      case 2: {
        if (input.ConsumeBool()) session = StringEditSession{};
        int32_t index = input.ConsumeIntegralInRange<int32_t>(-1, GameStringCount());
        changed = WriteGameString(*ws, session, index, SomeText(input));
        if (!changed) break;
        const GameStringEntry& entry = GAME_STRINGS[index];
        Check(ws->rom.modified && session.snapshotTaken);
        if (entry.place == StringPlace::PRG) {
          Check(ChangedOnlyWithin(before->rom, ws->rom, entry.address, entry.address + entry.length));
          Check(ws->rom.chr == before->rom.chr);
        } else {
          Check(ws->rom.cpuSpace == before->rom.cpuSpace);
          for (uint32_t i = 0; i < CHR_SIZE; ++i) {
            Check(ws->rom.chr[i] == before->rom.chr[i] || (i >= entry.address && i < entry.address + entry.length));
          }
        }
        break;
      }
      case 3: {
        LoopFieldTexts fields = FormatLoopFields(ws->rom);
        for (std::string& field : fields) {
          if (input.ConsumeBool()) field = SomeText(input);
        }
        changed = ApplyLoopFields(*ws, fields);
        if (!changed) break;
        Check(ws->rom.modified && ws->undo.cpuSpace == before->rom.cpuSpace);
        ForEachDifference(before->rom, ws->rom, [](uint32_t a) {
          bool inField = false;
          for (const LoopField& field : LOOP_FIELDS) inField |= a >= field.address && a < field.address + field.count;
          Check(inField);
        });
        break;
      }
    }
    if (!changed) {
      // A refusal changes nothing at all.
      Check(ws->rom.cpuSpace == before->rom.cpuSpace && ws->rom.chr == before->rom.chr);
      Check(ws->rom.modified == before->rom.modified && ws->undo.available == before->undo.available);
      Check(ws->undo.label == before->undo.label && ws->editor.subRoomId == before->editor.subRoomId);
    }
  }
  return 0;
}

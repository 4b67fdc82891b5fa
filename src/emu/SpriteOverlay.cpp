// BuildSpriteOverlay: the room's enemies and two terrain objects as sprites. The game's own
// sprites are thrown away; objects of the neighbouring pages show where they reach in.

#include "emu/RoomRenderer.h"
#include "emu/SpriteDefs.h"
#include "rom/CommandCursor.h"
#include "rom/EnemyCatalogue.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint32_t SPRITE_COUNT = 64;
// Terrain byte 1 (bits 0-6) of the springboard among the single blocks of rows 0-11.
constexpr uint8_t SPRINGBOARD_VALUE = 0x0B;

struct Overlay {
  NesMachine& machine;
  uint32_t count = 0;
};

/// Lays the definition's tiles for an object at (column, row) on a page `pageDifference` away
/// from the one drawn.
void PlaceDef(Overlay& overlay, const SpriteDef& def, int32_t column, int32_t row, int64_t pageDifference) {
  if (pageDifference < -1 || pageDifference > 1) return;
  for (int32_t tileRow = 0; tileRow < def.height; ++tileRow) {
    for (int32_t tileColumn = 0; tileColumn < def.width; ++tileColumn) {
      if (overlay.count >= SPRITE_COUNT) return;
      int32_t sx = def.xOffset + column * 16 + tileColumn * 8;
      bool placed = (pageDifference == 0 && sx >= 0 && sx < 256) || (pageDifference == 1 && sx < 0) ||
                    (pageDifference == -1 && sx >= 256);
      uint32_t k = uint32_t(tileRow * def.width + tileColumn);
      if (!placed || k >= def.tiles.size()) continue;
      uint8_t* sprite = &overlay.machine.oam[overlay.count * 4];
      sprite[0] = uint8_t(row * 16 + def.yOffset + tileRow * 8 + def.tileRowOffset * 8);
      sprite[1] = def.tiles[k];
      sprite[2] = uint8_t(def.palette | ((def.hFlip >> k) & 1 ? 0x40 : 0) | ((def.vFlip >> k) & 1 ? 0x80 : 0));
      sprite[3] = uint8_t(sx);
      ++overlay.count;
    }
  }
}

}  // namespace

void BuildSpriteOverlay(NesMachine& machine, const Workspace& ws, int room, uint32_t page) {
  machine.oam.fill(0xFF);
  Overlay overlay{machine};

  const RomImage& rom = ws.rom;
  int32_t world = ws.editor.world;
  SpriteDefAdjustments adjustments;
  // The game shortens lifts in castles and wherever its hard-mode flag is on (the pictures are
  // drawn for the first quest).
  adjustments.shortLifts = HardModeFlag(uint8_t(world), uint8_t(ws.editor.roomInWorld), false,
                                        rom.At(HARD_WORLD_ADDRESS), rom.At(HARD_AREA_ADDRESS)) ||
                           AreaTypeOf(ResolveRoom(ws, room)) == AREA_CASTLE;
  adjustments.cloudLifts = (rom.At(TerrainDataAddress(ws, room) + 1u) >> 6) == 3;
  adjustments.lastWorld = world >= ws.editor.numWorlds - 1;

  CommandCursor cursor;
  for (bool ok = OpenEnemyCursor(cursor, ws, room); ok; ok = NextEnemy(cursor)) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    uint32_t row = EnemyRow(record);
    if (cursor.page == 0 || row == ENEMY_ROW_ROOM_TRANSFER || row == ENEMY_ROW_PAGE_SKIP) continue;
    const EnemyTypeEntry& type = EnemyTypeOf(record[1]);
    int32_t column = int32_t(EnemyColumn(record)) + type.columnOffset;
    int32_t y = type.fixedRow != 0 ? type.fixedRow + 1 : int32_t(row);
    PlaceDef(overlay, AdjustedSpriteDef(record[1] & 0x3F, adjustments), column, y, int64_t(cursor.page) - page);
  }

  for (bool ok = OpenTerrainCursor(cursor, ws, room); ok; ok = NextTerrain(cursor)) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    uint32_t row = TerrainRow(record);
    int32_t column = int32_t(TerrainColumn(record));
    int64_t pageDifference = int64_t(cursor.page) - page;
    if (row <= 11 && (record[1] & 0x7F) == SPRINGBOARD_VALUE) {
      PlaceDef(overlay, SPRINGBOARD_DEF, column, int32_t(row), pageDifference);
    } else if (row == 13 && (record[1] & 0x7F) == 0x41) {
      PlaceDef(overlay, FLAG_DEF, column, 3, pageDifference);
    }
  }
}

}  // namespace bw

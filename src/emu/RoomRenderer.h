#pragma once
// Drawing a room the way the game draws it: the game's RAM snapshot is pointed at the room's
// data, the game's own program builds the background in the name tables, the room's enemies
// (and two terrain objects) are laid into sprite memory from our tables, and the screen is drawn.

#include <array>
#include <cstdint>

#include "emu/NesMachine.h"

namespace bw {

struct RomImage;
struct Workspace;

/// Scanlines the game runs to build a room picture (a little under 18 fast frames).
constexpr uint32_t RENDER_SCANLINES = 4736;
/// Where the game's program takes over after the snapshot is loaded.
constexpr uint16_t RENDER_START_PC = 0x8E16;
/// PRG bytes holding the world and the level from which the game's harder variants begin.
constexpr uint16_t HARD_WORLD_ADDRESS = 0x903B;
constexpr uint16_t HARD_AREA_ADDRESS = 0x9044;

/// The game's secondary hard-mode flag ($06CC): on in the second quest, in every world after
/// `hardWorld`, and in that world from level `hardLevel` on. Worlds count from 0; the level is
/// the number the game keeps in $0760 (the room number within the world).
bool HardModeFlag(uint8_t world, uint8_t level, bool secondQuest, uint8_t hardWorld, uint8_t hardLevel);
/// HardModeFlag with the boundaries from the machine's PRG copy.
bool MachineHardModeFlag(const NesMachine& machine, uint8_t world, uint8_t level, bool secondQuest);

/// The inputs of the rendering snapshot.
struct RoomStartParams {
  uint32_t enemyAddress = 0;    // the room's enemy list (a list location until given to the game)
  uint32_t terrainAddress = 0;  // the room's 2-byte terrain header (likewise)
  uint8_t roomId = 0;
  uint8_t page = 0;                        // the page the picture starts at
  uint8_t scenery = 0;                     // in force at the start page
  uint8_t basicBlock = 0;                  // in force at the start page
  uint8_t background = 0;                  // in force when 0-3, else 0
  uint8_t backgroundHigh = 0;              // in force when 4-7, else 0
  std::array<uint8_t, 3> carriedOffset{};  // objects reaching into the start page from the page before
  std::array<uint8_t, 3> carriedEnd{};     // last column each covers on the start page; $FF: empty
  uint8_t carriedColumn = 0;               // column value of the last carried object of the column kind
  std::array<uint8_t, 3> carriedHeight{};  // half the length of a carried object of the height kind
  uint8_t resumeOffset = 0;                // terrain-data offset of the first object at or after the page
  uint8_t pageAgain = 0;
  uint8_t startsWithSkip = 0;  // 0 when the page starts with a page-skip command to exactly that page
  std::array<uint8_t, 4> reserved{};
  uint8_t world = 0;  // 0-based
  uint8_t area = 0;   // 0-based, within the world
  uint8_t roomNumber = 0;
  uint8_t secondQuest = 0;
  uint8_t hardFlag = 0;
  uint8_t playerSmall = 0;
  uint8_t playerPower = 0;  // 0 small, 1 big, 2 fire
};

/// The fields the room itself gives (a RoomId or CURRENT_ROOM): its data addresses and id, and
/// the scenery, basic blocks and background its terrain header starts with.
void FillRoomHeaderParams(const Workspace& ws, int room, RoomStartParams& params);

/// Walks the room's terrain up to `page` and fills the carry and resume fields of `params` (and
/// the scenery and background changed on the way). `headerKind` is terrain header byte 1 bits 6-7.
void ScanStartPage(const Workspace& ws, int room, uint32_t page, uint32_t headerKind, RoomStartParams& params);

/// On an expanded image, puts the room's lists into PRG RAM as the image's copy routine does and
/// points the parameters' addresses at the copies; a plain image's lists stay where they are.
void GiveRoomListsToGame(NesMachine& machine, const RomImage& rom, RoomStartParams& params);

/// Loads the game's RAM snapshot, the registers and the PPU state, then applies the parameters
/// (whose addresses are CPU addresses: see GiveRoomListsToGame).
bool LoadRenderSnapshot(NesMachine& machine, const RoomStartParams& params);

/// Fills sprite memory with the room's enemies, springboards and pole flags seen from `page`,
/// at most 64 sprites, in list order.
void BuildSpriteOverlay(NesMachine& machine, const Workspace& ws, int room, uint32_t page);

/// Whether BuildSpriteOverlay draws a terrain record as a sprite (a springboard, a flagpole's
/// flag); such a record shows on the neighbouring pages' pictures too.
bool TerrainRecordMakesSprite(const uint8_t* record);

/// Renders the room (a RoomId or CURRENT_ROOM) from `page` into the machine's frame buffer.
/// False, with nothing done, when no ROM image is loaded.
bool RenderRoom(NesMachine& machine, const Workspace& ws, int room, uint32_t page);

constexpr uint32_t ROOM_PICTURE_WIDTH = SCREEN_WIDTH;
constexpr uint32_t ROOM_PICTURE_HEIGHT = 224;
/// The picture starts at this line of the rendered screen.
constexpr uint32_t ROOM_PICTURE_FIRST_LINE = 16;

/// What the views take of a rendering: screen lines 16-239 and the colours of that moment.
struct RoomPicture {
  std::array<std::array<uint8_t, ROOM_PICTURE_WIDTH>, ROOM_PICTURE_HEIGHT> pixels{};
  std::array<Rgb, SCREEN_COLOUR_COUNT> colours{};
};

void CopyRoomPicture(const NesMachine& machine, RoomPicture& picture);

}  // namespace bw

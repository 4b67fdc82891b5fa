#pragma once
// The game settings the sheet "その他の設定" edits: single values and small per-world tables of
// the game's own program data, read from and written to the image by CPU address. Everything
// here is the data side; the sheet only gathers the fields and calls these.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rom/RoomTables.h"

namespace bw {

struct RomImage;
struct Workspace;

/// A one-byte setting shown as a number: shown = stored byte + shownOffset, accepted when
/// lowest <= shown <= highest.
struct NumberSetting {
  uint16_t address;
  int32_t shownOffset;
  int32_t lowest;
  int32_t highest;
};

// The settings below: CPU address, offset of the shown number, lowest and highest shown number.

// Warp-zone destination worlds, zone 1 to 3, left to right. The bytes between the groups
// ($87F5, $87F9) belong to the game and are never touched.
inline constexpr NumberSetting WARP_ZONE_WORLDS[9] = {
    {0x87F2, 0, 0, 255}, {0x87F3, 0, 0, 255}, {0x87F4, 0, 0, 255},  // zone 1
    {0x87F6, 0, 0, 255}, {0x87F7, 0, 0, 255}, {0x87F8, 0, 0, 255},  // zone 2
    {0x87FA, 0, 0, 255}, {0x87FB, 0, 0, 255}, {0x87FC, 0, 0, 255},  // zone 3
};
inline constexpr NumberSetting HAMMER_WORLD = {0xD11B, 1, 1, 256};        // Bowser throws hammers from
inline constexpr NumberSetting DIFFICULTY_WORLD = {0x903B, 1, 1, 256};    // difficulty boundary, world
inline constexpr NumberSetting DIFFICULTY_AREA = {0x9044, 1, 1, 256};     // difficulty boundary, area
inline constexpr NumberSetting CASTLE_BLOCK_WORLD = {0x9476, 1, 1, 256};  // sea blocks become castle blocks
inline constexpr NumberSetting STARTING_LIVES = {0x906A, 1, 1, 128};

// Per-world tables, found through a little-endian pointer in the game's code.
constexpr uint16_t COIN_TABLE_POINTER = 0xB30E;       // coins needed for the hidden 1UP mushroom
constexpr uint16_t BOWSER_IDENTITY_POINTER = 0xD771;  // enemy type of the false Bowser, per world

// Piranha plants from 1-1 on: five no-operation instructions replace the game's world check.
constexpr uint16_t PIRANHA_CODE_ADDRESS = 0x98F5;
inline constexpr std::array<uint8_t, 5> PIRANHA_CODE_NOPS = {0xEA, 0xEA, 0xEA, 0xEA, 0xEA};
inline constexpr std::array<uint8_t, 5> PIRANHA_CODE_GAME = {0x0D, 0x5F, 0x07, 0xF0, 0x2B};

// The four tiles of the vertically stacked round object, by graphics choice (default, rope,
// tree); the fourth choice, "その他", stands for any other bytes and writes nothing.
constexpr uint16_t ROUND_OBJECT_TILES_ADDRESS = 0x8C60;
inline constexpr std::array<uint8_t, 4> ROUND_OBJECT_TILES[3] = {
    {0x24, 0x2F, 0x24, 0x3D}, {0xA2, 0xA2, 0xA3, 0xA3}, {0xBE, 0xBE, 0xBF, 0xBF}};
constexpr int32_t ROUND_OBJECT_OTHER = 3;

// The three time limits (labelled 400, 300, 200), each the hundreds digit 0-9.
inline constexpr uint16_t TIME_LIMIT_ADDRESSES[3] = {0x912E, 0x912F, 0x9130};
/// The choice that stands for a stored digit above 9.
constexpr int32_t TIME_LIMIT_UNKNOWN = 10;

/// The shown number of a setting.
int32_t ReadNumberSetting(const RomImage& rom, const NumberSetting& setting);
/// Stores a field when it is a number within the setting's range; false, nothing written, otherwise.
bool WriteNumberSetting(RomImage& rom, const NumberSetting& setting, std::string_view field);

/// A working copy of a per-world table: one byte for each world of the game (at most 8).
struct WorldTable {
  std::array<uint8_t, WORLD_COUNT> bytes{};
  uint32_t count = 0;
};
/// The table that the pointer at `pointerAddress` points to, for the current number of worlds.
WorldTable ReadWorldTable(const Workspace& ws, uint16_t pointerAddress);
/// Copies the working copy to where the pointer points now.
void WriteWorldTable(RomImage& rom, uint16_t pointerAddress, const WorldTable& table);
/// The 1UP page's typing rule: a typed number goes into `world`'s entry modulo 256; text that is
/// not a number, or a world beyond the table, changes nothing (false).
bool StoreTypedCoinCount(WorldTable& table, uint32_t world, std::string_view field);

/// The five no-operation bytes are in place.
bool PiranhaPlantsFromStart(const RomImage& rom);
/// Writes the no-operations; clearing restores the game's bytes only over the no-operations,
/// so that a patch someone else put there survives.
void WritePiranhaPlantsFromStart(RomImage& rom, bool fromStart);

/// The first choice whose tiles are stored, or ROUND_OBJECT_OTHER.
int32_t RoundObjectGraphicsChoice(const RomImage& rom);
/// Writes the tiles of choice 0-2; any other choice writes nothing.
void WriteRoundObjectGraphics(RomImage& rom, int32_t choice);

/// The stored digit of time limit `which` (0-2), or TIME_LIMIT_UNKNOWN when it is above 9.
int32_t TimeLimitChoice(const RomImage& rom, uint32_t which);
/// Stores choice 0-9; TIME_LIMIT_UNKNOWN or no choice (-1) leaves the byte alone.
void WriteTimeLimit(RomImage& rom, uint32_t which, int32_t choice);

/// One run of the sheet: the first page that applies takes the undo snapshot, so one OK is one
/// undo step however many pages write.
struct GameSettingsSession {
  bool snapshotTaken = false;
};

// Each page's apply takes the snapshot if none was taken yet, then checks and writes its fields
// in order. False: a field is not a number or lies outside its range; the fields before it
// stay written, the rest of the page is not.

/// The nine warp-zone fields in the order of WARP_ZONE_WORLDS.
bool ApplyWarpZonePage(Workspace& ws, GameSettingsSession& session, const std::array<std::string, 9>& fields);
bool ApplyCoinPage(Workspace& ws, GameSettingsSession& session, const WorldTable& coins);
bool ApplyBowserPage(Workspace& ws, GameSettingsSession& session, std::string_view hammerWorld,
                     const WorldTable& identities);
/// Difficulty world, difficulty area, castle-block world.
bool ApplyWorldPage(Workspace& ws, GameSettingsSession& session, const std::array<std::string, 3>& fields);

struct OtherPageInput {
  std::string lives;
  bool piranhaFromStart = false;
  int32_t graphicsChoice = -1;                     // -1 none, 0-2 a choice, ROUND_OBJECT_OTHER
  std::array<int32_t, 3> timeChoices{-1, -1, -1};  // -1 none, 0-9, TIME_LIMIT_UNKNOWN
};
/// Lives, piranha plants, then (only with a graphics choice) the graphics and the time limits.
bool ApplyOtherPage(Workspace& ws, GameSettingsSession& session, const OtherPageInput& input);

/// After the sheet: marks the image modified when a page applied. True when the views need a
/// redraw.
bool FinishGameSettings(Workspace& ws, const GameSettingsSession& session);

}  // namespace bw

#pragma once
// Test play: the room being edited played in the emulator straight away, from its entry page,
// a chosen page, the game's halfway page or a clicked position, with the player's state and
// a few cheats set in advance. A second RAM snapshot taken where the game starts a room is
// loaded, the chosen room and options are written into the game's RAM, and a few instructions
// are patched in the machine's copy of PRG ROM (never in the ROM image).

#include <cstdint>
#include <optional>

#include "emu/NesMachine.h"

namespace bw {

struct Workspace;

/// Where the game's program takes over after the test-play snapshot is loaded.
constexpr uint16_t TEST_PLAY_START_PC = 0x8E16;

// The instructions test play patches in the machine's copy of PRG ROM: each loads a constant
// instead of what the game's code loads there.
constexpr uint16_t START_X_PATCH = 0x9165;                    // LDA #x, NOP
constexpr uint16_t START_Y_PATCH = 0x916A;                    // LDA #y, NOP
constexpr uint16_t INVINCIBLE_PATCHES[2] = {0xCE0D, 0xD92C};  // LDA #1, NOP
constexpr uint16_t START_PAGE_ENEMIES_PATCH = 0xC1BB;         // JMP $C1CB, NOP, NOP

enum PositionMode : uint8_t { POSITION_OFF = 0, POSITION_CELL = 1, POSITION_DOTS = 2 };

/// The test-play options; they last for the program's run (the ini file gives the first five).
struct TestPlaySettings {
  uint8_t secondQuest = 0;       // play the game's harder second quest
  uint8_t playerState = 0;       // 0 small, 1 big, 2 fire
  uint8_t startPageEnemies = 0;  // also make the start page's enemies appear
  uint8_t invincible = 0;
  bool useFixedPage = false;  // page test play starts at fixedPage, not the selected object's page
  uint8_t fixedPage = 0;
  uint8_t xMode = POSITION_OFF;  // start column: off, in 16-pixel cells, in dots
  uint8_t xValue = 0;            // pixels within the page, 0-240
  uint8_t yMode = POSITION_OFF;
  uint8_t yValue = 0;  // pixels, 0-208
};

/// What the test-play loader writes and patches.
struct TestPlayParams {
  uint8_t roomId = 0;
  uint8_t page = 0;
  uint8_t world = 0;
  uint8_t area = 0;
  uint8_t roomNumber = 0;
  uint8_t secondQuest = 0;
  uint8_t hardFlag = 0;
  uint8_t playerSmall = 0;
  uint8_t playerPower = 0;
  uint8_t startPageEnemies = 0;
  uint8_t xSet = 0;
  uint8_t xValue = 0;
  uint8_t ySet = 0;
  uint8_t yValue = 0;
  uint8_t invincible = 0;
};

/// A start position in pixels within the page.
struct StartPosition {
  uint8_t x = 0;
  uint8_t y = 0;
};

/// The position of a clicked object-view cell (column 0-15, row 0-13): x = column x 16,
/// y = (row + 1) x 16.
StartPosition CellStartPosition(uint32_t column, uint32_t row);

/// The page a page test play starts at: the current world and area's halfway page when
/// `halfway` is set, else the fixed page when the settings ask for one, else `page`.
uint8_t TestPlayStartPage(const Workspace& ws, const TestPlaySettings& settings, uint32_t page, bool halfway);

/// Loads RAMDATA2, the registers and the PPU state, patches the machine's PRG copy as the
/// parameters ask, and writes the room and options into the game's RAM.
void LoadTestPlaySnapshot(NesMachine& machine, const TestPlayParams& params);

/// Readies a test play of the current room from `page`: stops live emulation (through the
/// host), resets the machine, loads the image's cartridge and the test-play snapshot. The caller
/// starts the emulation. False, with nothing done, without a ROM image.
bool StartTestPlay(NesMachine& machine, const Workspace& ws, const TestPlaySettings& settings, uint8_t page,
                   std::optional<StartPosition> position);

/// StartTestPlay from the page TestPlayStartPage chooses.
bool StartPageTestPlay(NesMachine& machine, const Workspace& ws, const TestPlaySettings& settings, uint32_t page,
                       bool halfway, std::optional<StartPosition> position);

/// Readies a start from the game's reset vector, as a console starts: stops live emulation,
/// loads the cartridge, resets. False without a ROM image.
bool StartNormal(NesMachine& machine, const Workspace& ws);

/// The loader's parameters for the current room from `page`: the player's state from the
/// settings, the start position given or else the settings' position modes.
TestPlayParams MakeTestPlayParams(const Workspace& ws, const TestPlaySettings& settings, uint8_t page,
                                  std::optional<StartPosition> position);

}  // namespace bw

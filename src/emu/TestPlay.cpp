#include "emu/TestPlay.h"

#include <algorithm>
#include <cstring>

#include "emu/RamSnapshot2.h"
#include "emu/RoomRenderer.h"
#include "rom/Workspace.h"

namespace bw {

StartPosition CellStartPosition(uint32_t column, uint32_t row) {
  // The game takes each as one byte: a cell past the view's last stays at the edge.
  return {uint8_t(std::min(column, 15u) * 16), uint8_t(std::min((std::min(row, 15u) + 1) * 16, 0xFFu))};
}

uint8_t TestPlayStartPage(const Workspace& ws, const TestPlaySettings& settings, uint32_t page, bool halfway) {
  if (halfway) return HalfwayPage(ws, ws.editor.world, ws.editor.areaInWorld);
  if (settings.useFixedPage) return settings.fixedPage;
  return uint8_t(page);
}

TestPlayParams MakeTestPlayParams(const Workspace& ws, const TestPlaySettings& settings, uint8_t page,
                                  std::optional<StartPosition> position) {
  TestPlayParams params;
  params.roomId = CurrentRoom(ws);
  params.page = page;
  params.world = uint8_t(ws.editor.world);
  params.area = uint8_t(ws.editor.areaInWorld);
  params.roomNumber = uint8_t(ws.editor.roomInWorld);
  if (settings.secondQuest) params.secondQuest = params.hardFlag = 1;
  switch (settings.playerState) {
    case 1:
      params.playerPower = 1;
      break;
    case 2:
      params.playerPower = 2;
      break;
    default:
      params.playerSmall = 1;
      break;
  }
  params.startPageEnemies = settings.startPageEnemies;
  params.invincible = settings.invincible;
  if (position) {
    params.xSet = params.ySet = 1;
    params.xValue = position->x;
    params.yValue = position->y;
  } else {
    params.xSet = settings.xMode;
    params.xValue = settings.xMode != POSITION_OFF ? settings.xValue : 0;
    params.ySet = settings.yMode;
    params.yValue = settings.yMode != POSITION_OFF ? settings.yValue : 0;
  }
  return params;
}

void LoadTestPlaySnapshot(NesMachine& machine, const TestPlayParams& params) {
  // a = $8F, p = $A4, x = $FF, y = $02, s = $F9; PPU: sprite-0 hit set, line 31.
  constexpr SnapshotStart START = {0xA48F, TEST_PLAY_START_PC, 0xFF, 0x02, 0xF9, 0x10, 0x1E, 0x40, 31};
  LoadRamSnapshot(machine, RamSnapshot2().data(), START);
  uint8_t* ram = machine.memory.data();

  // The patches go into the machine's copy of PRG ROM only; the next load brings the original back.
  auto patch = [&machine](uint16_t address, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), &machine.memory[address]);
  };
  if (params.xSet) patch(START_X_PATCH, {0xA9, params.xValue, 0xEA});
  if (params.ySet) patch(START_Y_PATCH, {0xA9, params.yValue, 0xEA});
  if (params.invincible) {
    for (uint16_t address : INVINCIBLE_PATCHES) patch(address, {0xA9, 0x01, 0xEA});
  }

  // The game's RAM, in this order.
  ram[0x07F8] = 0;
  ram[0x0715] = 0;
  ram[0x0752] = 1;
  ram[0x0751] = params.page;
  ram[0x0750] = params.roomId;
  ram[0x076A] = params.secondQuest;
  ram[0x07FC] = ram[0x076A];
  ram[0x06CC] = params.hardFlag;
  if (MachineHardModeFlag(machine, params.world, params.roomNumber, params.secondQuest != 0)) ram[0x06CC] = 1;
  ram[0x075F] = params.world;
  ram[0x075C] = params.area;
  ram[0x0760] = params.roomNumber;
  ram[0x0754] = params.playerSmall;
  ram[0x0756] = params.playerPower;
  if (params.startPageEnemies) patch(START_PAGE_ENEMIES_PATCH, {0x4C, 0xCB, 0xC1, 0xEA, 0xEA});
}

namespace {

// Every run starts the same way: no live emulation, a reset machine, the image's cartridge.
bool LoadCartridge(NesMachine& machine, const Workspace& ws) {
  if (!ws.rom.loaded) return false;
  if (machine.host.stopEmulation) machine.host.stopEmulation(machine.host.user);
  NesReset(machine);
  return NesLoadImage(machine, CartridgeImage(ws.rom));
}

}  // namespace

bool StartTestPlay(NesMachine& machine, const Workspace& ws, const TestPlaySettings& settings, uint8_t page,
                   std::optional<StartPosition> position) {
  if (!LoadCartridge(machine, ws)) return false;
  LoadTestPlaySnapshot(machine, MakeTestPlayParams(ws, settings, page, position));
  return true;
}

bool StartPageTestPlay(NesMachine& machine, const Workspace& ws, const TestPlaySettings& settings, uint32_t page,
                       bool halfway, std::optional<StartPosition> position) {
  return StartTestPlay(machine, ws, settings, TestPlayStartPage(ws, settings, page, halfway), position);
}

bool StartNormal(NesMachine& machine, const Workspace& ws) {
  if (!LoadCartridge(machine, ws)) return false;
  // The reset vector is read from the memory as it stands, so the cartridge goes in first.
  NesReset(machine);
  return true;
}

}  // namespace bw

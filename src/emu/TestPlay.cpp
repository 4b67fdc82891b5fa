#include "emu/TestPlay.h"

#include <algorithm>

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

}  // namespace bw

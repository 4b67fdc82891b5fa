#pragma once
// The twelve keyboard editing commands on the selected object.

#include <cstdint>

namespace bw {

struct Workspace;

/// Command ids (their names are in Texts.h, KEY_COMMAND_NAMES, in this order).
enum KeyCommand : uint32_t {
  KEY_TYPE_PLUS_1 = 10000,
  KEY_TYPE_MINUS_1 = 10001,
  KEY_TYPE_PLUS_16 = 10002,
  KEY_TYPE_MINUS_16 = 10003,
  KEY_MOVE_RIGHT = 10004,
  KEY_MOVE_LEFT = 10005,
  KEY_MOVE_UP = 10006,
  KEY_MOVE_DOWN = 10007,
  KEY_NEXT_PAGE = 10008,
  KEY_PREVIOUS_PAGE = 10009,
  KEY_NEXT_OBJECT = 10010,
  KEY_PREVIOUS_OBJECT = 10011,
};
constexpr uint32_t KEY_COMMAND_FIRST = KEY_TYPE_PLUS_1;
constexpr uint32_t KEY_COMMAND_COUNT = 12;

/// Runs a keyboard command on the selected object of the current room and mode. The first
/// modifying command after a selection change, a mode change, an undo or an open takes the
/// undo snapshot "ｷｰﾎﾞ-ﾄﾞ入力" first. Answers whether anything changed; the object list and the
/// object view are then asked to follow.
bool KeyEdit(Workspace& ws, uint32_t command);

/// Byte 1 after a type step (the command's own rule for terrain or enemies).
uint8_t StepTerrainType(uint8_t byte1, uint32_t command);
uint8_t StepEnemyType(uint8_t byte1, uint32_t command);

}  // namespace bw

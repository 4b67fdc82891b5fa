#pragma once
// The three assignment sets: the 26 editor keys that make the accelerator table, the 8 joypad
// keys of the emulator, and the 4 wheel actions, one per modifier combination. All are stored in
// the settings key and take effect at the next start; the customise dialog edits copies.
//
// A key word holds a virtual-key code in bits 0-7 and the modifiers Ctrl (bit 8), Alt (bit 9)
// and Shift (bit 10). Joypad words use bits 0-7 only.

#include <array>
#include <cstdint>

#include "app/core/SettingsStore.h"
#include "emu/InputMapping.h"

namespace bw {

constexpr uint32_t EDITOR_KEY_COUNT = 35;
/// The editor keys of earlier versions; a stored set of this size keeps its keys, the later
/// entries take preset 0.
constexpr uint32_t EDITOR_KEY_COUNT_BEFORE_ROOM_EDITS = 26;
constexpr uint32_t EMULATOR_KEY_COUNT = 8;
constexpr uint32_t WHEEL_MODIFIER_COUNT = 4;  // none, Ctrl, Shift, Ctrl+Shift
constexpr uint32_t WHEEL_ACTION_COUNT = 4;
constexpr uint32_t KEY_PRESET_COUNT = 2;

constexpr uint16_t KEY_CODE_MASK = 0x00FF;
constexpr uint16_t KEY_CTRL = 0x0100;
constexpr uint16_t KEY_ALT = 0x0200;
constexpr uint16_t KEY_SHIFT = 0x0400;

using EditorKeys = std::array<uint16_t, EDITOR_KEY_COUNT>;
using EmulatorKeys = std::array<uint16_t, EMULATOR_KEY_COUNT>;
using WheelActions = std::array<uint32_t, WHEEL_MODIFIER_COUNT>;

struct EditorKeyEntry {
  uint32_t command;
  uint16_t presets[KEY_PRESET_COUNT];
};
// Columns: command id, key word in preset 0 (desktop: editing on the numeric keypad, also the
// default), key word in preset 1 (notebook: editing with letter keys). Names in Texts.h.
inline constexpr EditorKeyEntry EDITOR_KEY_TABLE[EDITOR_KEY_COUNT] = {
    {10000, {0x006B, 0x0057}},  // type +1: Numpad + / W
    {10001, {0x006D, 0x0051}},  // type -1: Numpad - / Q
    {10002, {0x006A, 0x0052}},  // type +16: Numpad * / R
    {10003, {0x006F, 0x0045}},  // type -16: Numpad / / E
    {10006, {0x0068, 0x0053}},  // up: Numpad 8 / S
    {10007, {0x0062, 0x0058}},  // down: Numpad 2 / X
    {10005, {0x0064, 0x005A}},  // left: Numpad 4 / Z
    {10004, {0x0066, 0x0043}},  // right: Numpad 6 / C
    {10008, {0x0069, 0x0044}},  // next page: Numpad 9 / D
    {10009, {0x0063, 0x0041}},  // previous page: Numpad 3 / A
    {10010, {0x0067, 0x0046}},  // next object: Numpad 7 / F
    {10011, {0x0061, 0x0056}},  // previous object: Numpad 1 / V
    {1001, {0x0153, 0x0153}},   // save: Ctrl+S
    {1017, {0x015A, 0x015A}},   // undo: Ctrl+Z
    {1004, {0x0071, 0x0071}},   // change room: F2
    {1007, {0x0072, 0x0072}},   // enemies: F3
    {1006, {0x0073, 0x0073}},   // terrain: F4
    {1020, {0x0078, 0x0078}},   // test play: F9
    {1019, {0x0079, 0x0079}},   // page test play: F10
    {1050, {0x007A, 0x007A}},   // halfway page test play: F11
    {1029, {0x007B, 0x007B}},   // stop: F12
    {1027, {0x0074, 0x0074}},   // save state: F5
    {1028, {0x0076, 0x0076}},   // load state: F7
    {1022, {0x0077, 0x0077}},   // test play settings: F8
    {1030, {0x0009, 0x0009}},   // next window: Tab
    {1031, {0x0409, 0x0409}},   // previous window: Shift+Tab
    {1090, {0x0159, 0x0159}},   // redo: Ctrl+Y
    {1090, {0x055A, 0x055A}},   // redo: Ctrl+Shift+Z
    {1091, {0x0158, 0x0158}},   // cut: Ctrl+X
    {1092, {0x0143, 0x0143}},   // copy: Ctrl+C
    {1093, {0x0156, 0x0156}},   // paste: Ctrl+V
    {1094, {0x002E, 0x002E}},   // delete objects: Delete
    {1095, {0x002D, 0x002D}},   // insert object: Insert
    {1096, {0x052D, 0x052D}},   // insert page: Ctrl+Shift+Insert
    {1097, {0x052E, 0x052E}},   // remove page: Ctrl+Shift+Delete
};

// The joypad keys when nothing is stored and after a preset load: the machine's own defaults.
inline constexpr EmulatorKeys EMULATOR_KEY_DEFAULTS = [] {
  EmulatorKeys keys{};
  for (uint32_t i = 0; i < EMULATOR_KEY_COUNT; ++i) keys[i] = PAD_KEY_DEFAULTS[i];
  return keys;
}();

inline constexpr WheelActions WHEEL_ACTION_DEFAULTS = {2, 1, 0, 3};

struct WheelActionEntry {
  uint32_t away;    // wheel turned away from the user (positive step)
  uint32_t toward;  // wheel turned toward the user (negative step)
};
// Columns: the editor command of each wheel action for a positive step, for a negative step.
inline constexpr WheelActionEntry WHEEL_ACTION_TABLE[WHEEL_ACTION_COUNT] = {
    {10000, 10001},  // type by 1
    {10002, 10003},  // type by 16
    {10009, 10008},  // by page: away goes back a page
    {10011, 10010},  // by object: away goes back an object
};

/// Copies preset 0 or 1 into `keys`; any other number copies nothing and fails.
bool LoadKeyPreset(EditorKeys& keys, uint32_t preset);
/// EDITOR_KEYS from the store; when it cannot be read, preset 0 and false.
bool LoadEditorKeys(const SettingsStore& store, EditorKeys& keys);
/// EMULATOR_KEYS from the store; when it cannot be read, the defaults and false.
bool LoadEmulatorKeys(const SettingsStore& store, EmulatorKeys& keys);
void DefaultEmulatorKeys(EmulatorKeys& keys);
/// EDITOR_WHEEL from the store; when it cannot be read, 2, 1, 0, 3 and false.
bool LoadWheelActions(const SettingsStore& store, WheelActions& actions);
/// Writes EMULATOR_KEYS, EDITOR_KEYS and EDITOR_WHEEL, in this order. False when one failed.
bool StoreKeyAssignments(const SettingsStore& store, const EmulatorKeys& emulator, const EditorKeys& editor,
                         const WheelActions& wheel);

/// The editor command for one wheel message: the action of the modifier combination (Ctrl and
/// Shift both: entry 3, Ctrl: 1, Shift: 2, neither: 0) in the direction of the step. 0 when the
/// step is 0 or the action number is unknown. One message is one command, whatever the step.
uint32_t DispatchWheel(const WheelActions& actions, bool ctrl, bool shift, int32_t step);

/// One accelerator: a key with its exact modifier state, and the command it sends.
struct Accelerator {
  uint8_t key;
  bool ctrl;
  bool alt;
  bool shift;
  uint32_t command;
};
using AcceleratorTable = std::array<Accelerator, EDITOR_KEY_COUNT>;

/// Reads the live wheel actions (EDITOR_WHEEL, else the defaults) into `wheel`, then makes one
/// accelerator per editor key, in index order.
AcceleratorTable BuildAcceleratorTable(const SettingsStore& store, WheelActions& wheel);
/// The command of the first accelerator whose key and modifiers match exactly, or 0.
uint32_t FindAccelerator(const AcceleratorTable& table, uint8_t key, bool ctrl, bool alt, bool shift);

}  // namespace bw

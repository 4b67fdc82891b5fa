#include "app/core/KeyAssignments.h"

#include <algorithm>
#include <cctype>

#include "app/core/KeyNames.h"
#include "app/core/ShellSettings.h"

namespace bw {

namespace {

// Stored sets are little-endian words of a fixed count; a value of another size counts as absent.
template <typename Word, size_t N>
bool ReadWords(const SettingsStore& store, const char* name, std::array<Word, N>& words) {
  uint8_t bytes[N * sizeof(Word)];
  uint32_t size = 0;
  if (!ReadSetting(store, name, SETTING_BINARY, bytes, sizeof(bytes), &size) || size != sizeof(bytes)) return false;
  for (size_t i = 0; i < N; ++i) {
    Word word = 0;
    for (size_t b = 0; b < sizeof(Word); ++b) word = Word(word | Word(bytes[i * sizeof(Word) + b]) << (8 * b));
    words[i] = word;
  }
  return true;
}

template <typename Word, size_t N>
bool WriteWords(const SettingsStore& store, const char* name, const std::array<Word, N>& words) {
  uint8_t bytes[N * sizeof(Word)];
  for (size_t i = 0; i < N; ++i) {
    for (size_t b = 0; b < sizeof(Word); ++b) bytes[i * sizeof(Word) + b] = uint8_t(words[i] >> (8 * b));
  }
  return WriteSetting(store, name, SETTING_BINARY, bytes, sizeof(bytes));
}

Accelerator MakeAccelerator(uint16_t word, uint32_t command) {
  return {uint8_t(word & KEY_CODE_MASK), (word & KEY_CTRL) != 0, (word & KEY_ALT) != 0, (word & KEY_SHIFT) != 0,
          command};
}

}  // namespace

bool LoadKeyPreset(EditorKeys& keys, uint32_t preset) {
  if (preset >= KEY_PRESET_COUNT) return false;
  for (uint32_t i = 0; i < EDITOR_KEY_COUNT; ++i) keys[i] = EDITOR_KEY_TABLE[i].presets[preset];
  return true;
}

bool LoadEditorKeys(const SettingsStore& store, EditorKeys& keys) {
  if (ReadWords(store, EDITOR_KEYS, keys)) return true;
  LoadKeyPreset(keys, 0);
  // A set stored before the room edits existed keeps its keys; the new entries take the preset.
  std::array<uint16_t, EDITOR_KEY_COUNT_BEFORE_ROOM_EDITS> earlier;
  if (!ReadWords(store, EDITOR_KEYS, earlier)) return false;
  std::copy(earlier.begin(), earlier.end(), keys.begin());
  return true;
}

bool LoadEmulatorKeys(const SettingsStore& store, EmulatorKeys& keys) {
  if (ReadWords(store, EMULATOR_KEYS, keys)) return true;
  DefaultEmulatorKeys(keys);
  return false;
}

void DefaultEmulatorKeys(EmulatorKeys& keys) {
  keys = EMULATOR_KEY_DEFAULTS;
}

bool LoadWheelActions(const SettingsStore& store, WheelActions& actions) {
  if (ReadWords(store, EDITOR_WHEEL, actions)) return true;
  actions = WHEEL_ACTION_DEFAULTS;
  return false;
}

bool StoreKeyAssignments(const SettingsStore& store, const EmulatorKeys& emulator, const EditorKeys& editor,
                         const WheelActions& wheel) {
  bool stored = WriteWords(store, EMULATOR_KEYS, emulator);
  stored = WriteWords(store, EDITOR_KEYS, editor) && stored;
  return WriteWords(store, EDITOR_WHEEL, wheel) && stored;
}

uint32_t DispatchWheel(const WheelActions& actions, bool ctrl, bool shift, int32_t step) {
  if (step == 0) return 0;
  uint32_t action = actions[ctrl && shift ? 3 : ctrl ? 1 : shift ? 2 : 0];
  if (action >= WHEEL_ACTION_COUNT) return 0;
  return step > 0 ? WHEEL_ACTION_TABLE[action].away : WHEEL_ACTION_TABLE[action].toward;
}

AcceleratorTable BuildAcceleratorTable(const SettingsStore& store, WheelActions& wheel) {
  LoadWheelActions(store, wheel);
  EditorKeys keys;
  LoadEditorKeys(store, keys);
  AcceleratorTable table;
  for (uint32_t i = 0; i < EDITOR_KEY_COUNT; ++i) table[i] = MakeAccelerator(keys[i], EDITOR_KEY_TABLE[i].command);
  return table;
}

void DefaultPlayKeys(PlayKeys& keys) {
  for (uint32_t i = 0; i < PLAY_KEY_COUNT; ++i) keys[i] = PLAY_KEY_TABLE[i].key;
}

bool LoadPlayKeys(const SettingsStore& store, PlayKeys& keys) {
  if (ReadWords(store, PLAY_KEYS, keys)) return true;
  DefaultPlayKeys(keys);
  return false;
}

bool StorePlayKeys(const SettingsStore& store, const PlayKeys& keys) {
  return WriteWords(store, PLAY_KEYS, keys);
}

PlayAcceleratorTable BuildPlayAccelerators(const SettingsStore& store) {
  PlayKeys keys;
  LoadPlayKeys(store, keys);
  PlayAcceleratorTable table;
  for (uint32_t i = 0; i < PLAY_KEY_COUNT; ++i) {
    table[i] = MakeAccelerator(keys[i], PLAY_KEY_TABLE[i].held ? 0 : PLAY_KEY_TABLE[i].command);
  }
  return table;
}

uint32_t FindAccelerator(std::span<const Accelerator> table, uint8_t key, bool ctrl, bool alt, bool shift) {
  if (key == 0) return 0;
  for (const Accelerator& entry : table) {
    if (entry.command != 0 && entry.key == key && entry.ctrl == ctrl && entry.alt == alt && entry.shift == shift) return entry.command;
  }
  return 0;
}

std::string ShortcutText(const AcceleratorTable& table, uint32_t command) {
  for (const Accelerator& entry : table) {
    if (entry.command != command || entry.key == 0) continue;
    std::string text;
    if (entry.ctrl) text += "Ctrl+";
    if (entry.alt) text += "Alt+";
    if (entry.shift) text += "Shift+";
    const int32_t found = FindKeyName(entry.key);
    if (found < 0) return text + "#" + std::to_string(entry.key);
    std::string name = KEY_NAMES[found].name;
    // The key list's lower-case letters and function keys read as menus write them.
    if (name.size() == 1 || (name[0] == 'f' && name.size() <= 3)) name[0] = char(std::toupper((unsigned char)name[0]));
    return text + name;
  }
  return {};
}

}  // namespace bw

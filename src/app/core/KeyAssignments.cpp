/*
 * Saves and loads the editor keys, joypad keys and wheel actions as fixed-size binary settings,
 * falling back to preset 0 or the built-in defaults. The load functions always fill their output,
 * so callers may ignore their result when only the values matter. BuildAcceleratorTable loads the
 * wheel actions and editor keys together and unpacks each key word into an Accelerator.
 * FindAccelerator then maps a key press to a command, and DispatchWheel maps a wheel message
 * through the loaded actions.
 */
#include "app/core/KeyAssignments.h"

#include <algorithm>

#include "app/core/ShellSettings.h"

namespace bw {

namespace {

// Stored sets are little-endian words of a fixed count; a value of another size counts as absent.
template <typename Word, size_t N>
bool ReadWords(const SettingsStore& store, const char* name, std::array<Word, N>& words) {
  uint8_t bytes[N * sizeof(Word)];
  uint32_t size = 0;
  // The stored size must match exactly: the 35-key set is 70 bytes, while an older 26-key set of
  // 52 bytes fails here, which LoadEditorKeys uses to tell the two apart.
  if (!ReadSetting(store, name, SETTING_BINARY, bytes, sizeof(bytes), &size) || size != sizeof(bytes)) return false;
  for (size_t i = 0; i < N; ++i) {
    Word word = 0;
    // Byte b of a word lands at bits 8*b; the Word casts bring the int-promoted result back to the
    // word's width.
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

}  // namespace

bool LoadKeyPreset(EditorKeys& keys, uint32_t preset) {
  if (preset >= KEY_PRESET_COUNT) return false;
  for (uint32_t i = 0; i < EDITOR_KEY_COUNT; ++i) keys[i] = EDITOR_KEY_TABLE[i].presets[preset];
  return true;
}

bool LoadEditorKeys(const SettingsStore& store, EditorKeys& keys) {
  if (ReadWords(store, EDITOR_KEYS, keys)) return true;
  // The preset goes in first so that, after an older set is copied over the front, entries 26 to
  // 34 still hold preset 0; when nothing can be read the keys stay preset 0 and the result is
  // false.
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
  // The write comes before && so that an earlier failure never skips it; all three writes are
  // always attempted.
  stored = WriteWords(store, EDITOR_KEYS, editor) && stored;
  return WriteWords(store, EDITOR_WHEEL, wheel) && stored;
}

uint32_t DispatchWheel(const WheelActions& actions, bool ctrl, bool shift, int32_t step) {
  if (step == 0) return 0;
  // With the defaults 2, 1, 0, 3, Ctrl alone takes action 1, so a positive step gives that row's
  // away command, 10002.
  uint32_t action = actions[ctrl && shift ? 3 : ctrl ? 1 : shift ? 2 : 0];
  // A stored action number of 4 or more gives 0 instead of indexing the table.
  if (action >= WHEEL_ACTION_COUNT) return 0;
  return step > 0 ? WHEEL_ACTION_TABLE[action].away : WHEEL_ACTION_TABLE[action].toward;
}

AcceleratorTable BuildAcceleratorTable(const SettingsStore& store, WheelActions& wheel) {
  LoadWheelActions(store, wheel);
  EditorKeys keys;
  LoadEditorKeys(store, keys);
  AcceleratorTable table;
  for (uint32_t i = 0; i < EDITOR_KEY_COUNT; ++i) {
    const uint16_t word = keys[i];
    // Bits above Shift in the word are dropped.
    table[i] = {uint8_t(word & KEY_CODE_MASK), (word & KEY_CTRL) != 0, (word & KEY_ALT) != 0, (word & KEY_SHIFT) != 0,
                EDITOR_KEY_TABLE[i].command};
  }
  return table;
}

uint32_t FindAccelerator(const AcceleratorTable& table, uint8_t key, bool ctrl, bool alt, bool shift) {
  // Key 0 is never looked up, so an entry with key 0 can never fire.
  if (key == 0) return 0;
  for (const Accelerator& entry : table) {
    // Modifiers must match exactly, so Ctrl+Shift+Z does not reach the Ctrl+Z entry; when two
    // entries hold the same key word, the lower index wins.
    if (entry.key == key && entry.ctrl == ctrl && entry.alt == alt && entry.shift == shift) return entry.command;
  }
  return 0;
}

}  // namespace bw

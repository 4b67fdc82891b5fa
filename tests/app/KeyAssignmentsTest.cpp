/*
 * Tests the key tables and the stored key assignments: the key-name table's order, the presets
 * against the joypad defaults, loading and storing editor keys, emulator keys and wheel actions
 * through a SettingsStore, wheel dispatch, the accelerator table built from the store, and the
 * customiser's duplicate refusal and wheel swaps. A key word holds the key code in its low byte
 * (KEY_CODE_MASK) and modifier bits above it, as 0x0557 for Ctrl+Shift+W shows. The fixture gives
 * each test a settings file in its own temporary folder, so every test starts with nothing stored.
 */
#include <gtest/gtest.h>

#include <set>

#include "RomFixture.h"
#include "app/core/KeyAssignments.h"
#include "app/core/KeyCustomizer.h"
#include "app/core/KeyNames.h"
#include "app/core/ShellSettings.h"

namespace bw {
namespace {

using test::ReadFileBytes;
using test::TemporaryFolder;

class KeyAssignmentsTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  SettingsStore store{folder.File("config/settings.reg")};
};

TEST(KeyNames, SortedAndFoundByBinarySearch) {
  // Strictly rising codes are what lets FindKeyName search by halves; each entry must come back at
  // its own index.
  for (uint32_t i = 0; i < KEY_NAME_COUNT; ++i) {
    if (i > 0) {
      EXPECT_LT(KEY_NAMES[i - 1].code, KEY_NAMES[i].code);
    }
    EXPECT_EQ(FindKeyName(KEY_NAMES[i].code), int32_t(i)) << KEY_NAMES[i].name;
  }
  // Codes absent from the table give -1, including both ends, 0x00 and 0xFF.
  for (uint8_t missing : {0x00, 0x0A, 0x2A, 0x40, 0x5B, 0x6C, 0x7C, 0xFF}) EXPECT_EQ(FindKeyName(missing), -1);
}

TEST(KeyPresets, EveryPresetKeyIsShownAndNoPresetClashesWithTheJoypadDefaults) {
  // The dialog refuses duplicates, so a preset that held one could never be edited cleanly.
  for (uint32_t preset = 0; preset < KEY_PRESET_COUNT; ++preset) {
    EditorKeys keys;
    ASSERT_TRUE(LoadKeyPreset(keys, preset));
    // The joypad defaults seed the set, so a preset word equal to one of them or to another word
    // of the same preset fails the insert.
    std::set<uint16_t> words(EMULATOR_KEY_DEFAULTS.begin(), EMULATOR_KEY_DEFAULTS.end());
    for (uint16_t word : keys) {
      // Only the code byte needs a name; the modifier bits are masked off.
      EXPECT_GE(FindKeyName(uint8_t(word & KEY_CODE_MASK)), 0) << std::hex << word;
      EXPECT_TRUE(words.insert(word).second) << std::hex << word;
    }
  }
  for (uint16_t word : EMULATOR_KEY_DEFAULTS) EXPECT_GE(FindKeyName(uint8_t(word)), 0);
  EditorKeys keys{};
  // Index 2 is refused and the keys are left exactly as they were.
  EXPECT_FALSE(LoadKeyPreset(keys, 2));
  EXPECT_EQ(keys, EditorKeys{});
}

TEST_F(KeyAssignmentsTest, AbsentOrUnusableSetsFallBackToTheDefaults) {
  EditorKeys editor{};
  EmulatorKeys emulator{};
  WheelActions wheel{};
  // With nothing stored each load reports false yet still fills its set with the defaults: preset
  // 0 for the editor, EMULATOR_KEY_DEFAULTS and wheel actions {2, 1, 0, 3}.
  EXPECT_FALSE(LoadEditorKeys(store, editor));
  EXPECT_FALSE(LoadEmulatorKeys(store, emulator));
  EXPECT_FALSE(LoadWheelActions(store, wheel));
  EditorKeys preset0;
  LoadKeyPreset(preset0, 0);
  EXPECT_EQ(editor, preset0);
  EXPECT_EQ(emulator, EMULATOR_KEY_DEFAULTS);
  EXPECT_EQ(wheel, (WheelActions{2, 1, 0, 3}));

  // A value of another type or size is not a key set.
  uint8_t shortSet[50] = {1};
  // A 50-byte binary has the wrong size and a DWORD the wrong type; both loads fail and fall back
  // to the defaults again.
  ASSERT_TRUE(WriteSetting(store, EDITOR_KEYS, SETTING_BINARY, shortSet, sizeof shortSet));
  ASSERT_TRUE(WriteSettingDword(store, EMULATOR_KEYS, 0x4E));
  EXPECT_FALSE(LoadEditorKeys(store, editor));
  EXPECT_FALSE(LoadEmulatorKeys(store, emulator));
  EXPECT_EQ(editor, preset0);
}

TEST_F(KeyAssignmentsTest, ASetStoredBeforeTheRoomEditsKeepsItsKeys) {
  // 26 words: the keys of earlier versions; the commands added since take preset 0.
  uint8_t earlier[2 * EDITOR_KEY_COUNT_BEFORE_ROOM_EDITS] = {};
  // Stored words are little-endian, so bytes 57 05 make word 0x0557.
  earlier[0] = 0x57;
  earlier[1] = 0x05;  // type +1: Ctrl+Shift+W
  ASSERT_TRUE(WriteSetting(store, EDITOR_KEYS, SETTING_BINARY, earlier, sizeof earlier));
  EditorKeys keys{};
  // The shorter set is accepted: its stored zero at index 1 stays zero, and only the words from
  // EDITOR_KEY_COUNT_BEFORE_ROOM_EDITS on come from preset 0.
  EXPECT_TRUE(LoadEditorKeys(store, keys));
  EXPECT_EQ(keys[0], 0x0557);
  EXPECT_EQ(keys[1], 0);
  EditorKeys preset0;
  LoadKeyPreset(preset0, 0);
  for (uint32_t i = EDITOR_KEY_COUNT_BEFORE_ROOM_EDITS; i < EDITOR_KEY_COUNT; ++i) EXPECT_EQ(keys[i], preset0[i]) << i;
}

TEST_F(KeyAssignmentsTest, StoredSetsAreLittleEndianWordsAndReadBack) {
  EditorKeys editor;
  LoadKeyPreset(editor, 1);
  editor[0] = 0x0557;  // Ctrl+Shift+W
  EmulatorKeys emulator = EMULATOR_KEY_DEFAULTS;
  emulator[0] = 0x5A;
  // The last wheel value has four distinct bytes, so the file shows each action stored as a 32-bit
  // little-endian value: 04,03,02,01.
  WheelActions wheel{3, 2, 1, 0x01020304};
  ASSERT_TRUE(StoreKeyAssignments(store, emulator, editor, wheel));
  std::string file = ReadFileBytes(store.filePath);
  // Each set is written as a hex binary of little-endian 16-bit words; the emulator set starts
  // with the changed 0x5A.
  EXPECT_NE(file.find("\"EMULATOR_KEYS\"=hex:5a,00,42,00,08,00,0d,00,26,00,28,00,25,00,27,00"), std::string::npos);
  EXPECT_NE(file.find("\"EDITOR_KEYS\"=hex:57,05,51,00,"), std::string::npos);
  EXPECT_NE(file.find("\"EDITOR_WHEEL\"=hex:03,00,00,00,02,00,00,00,01,00,00,00,04,03,02,01"), std::string::npos);

  EditorKeys editorRead{};
  EmulatorKeys emulatorRead{};
  WheelActions wheelRead{};
  EXPECT_TRUE(LoadEditorKeys(store, editorRead));
  EXPECT_TRUE(LoadEmulatorKeys(store, emulatorRead));
  EXPECT_TRUE(LoadWheelActions(store, wheelRead));
  EXPECT_EQ(editorRead, editor);
  EXPECT_EQ(emulatorRead, emulator);
  EXPECT_EQ(wheelRead, wheel);
}

// The held modifiers pick one of four actions (none, Ctrl, Shift, both) and the step's sign picks
// one of that action's two commands; only the sign counts, so -1 and -480 act alike, and a step of
// 0 gives 0.
TEST(Wheel, EachModifierCarriesItsActionInTheDirectionOfTheStep) {
  const WheelActions actions{2, 1, 0, 3};
  const struct {
    bool ctrl, shift;
    int32_t step;
    uint32_t command;
  } cases[] = {
      {false, false, 120, 10009}, {false, false, -120, 10008}, {true, false, 1, 10002},
      {true, false, -480, 10003}, {false, true, 120, 10000},   {false, true, -1, 10001},
      {true, true, 240, 10011},   {true, true, -120, 10010},   {false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ctrl << c.shift << " " << c.step);
    EXPECT_EQ(DispatchWheel(actions, c.ctrl, c.shift, c.step), c.command);
  }
  // An action number past the last one dispatches nothing.
  EXPECT_EQ(DispatchWheel({4, 1, 0, 3}, false, false, 120), 0u);
}

TEST_F(KeyAssignmentsTest, FirstRunAcceleratorsArePresetZero) {
  WheelActions wheel{};
  // BuildAcceleratorTable also loads the wheel actions, so the empty store gives the defaults.
  AcceleratorTable table = BuildAcceleratorTable(store, wheel);
  EXPECT_EQ(wheel, (WheelActions{2, 1, 0, 3}));
  const struct {
    uint8_t key;
    bool ctrl, alt, shift;
    uint32_t command;
  } cases[] = {
      {0x6B, false, false, false, 10000},  // Numpad +
      {0x53, true, false, false, 1001},    // Ctrl+S
      {0x53, false, false, false, 0},      // S alone
      {0x53, true, true, false, 0},        // Ctrl+Alt+S: modifiers must match exactly
      {0x09, false, false, false, 1030},   // Tab
      {0x09, false, false, true, 1031},    // Shift+Tab
      {0x7B, false, false, false, 1029},   // F12
      {0x00, false, false, false, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindAccelerator(table, c.key, c.ctrl, c.alt, c.shift), c.command) << int(c.key);

  EditorKeys stored;
  LoadKeyPreset(stored, 1);
  stored[13] = 0x0200 | 0x5A;  // undo on Alt+Z
  ASSERT_TRUE(StoreKeyAssignments(store, EMULATOR_KEY_DEFAULTS, stored, {0, 1, 2, 3}));
  // Once a set is stored the table is rebuilt from it: preset 1 puts command 10000 on 0x57 and
  // takes it off Numpad +, and item 13's Alt+Z reaches command 1017.
  table = BuildAcceleratorTable(store, wheel);
  EXPECT_EQ(wheel, (WheelActions{0, 1, 2, 3}));
  EXPECT_EQ(FindAccelerator(table, 0x57, false, false, false), 10000u);
  EXPECT_EQ(FindAccelerator(table, 0x5A, false, true, false), 1017u);
  EXPECT_EQ(FindAccelerator(table, 0x6B, false, false, false), 0u);
}

class KeyCustomizerTest : public ::testing::Test {
 protected:
  // The fixture starts from the sets a first run uses: editor preset 0, the emulator defaults and
  // the default wheel.
  KeyCustomizerTest() {
    LoadKeyPreset(copies.editor, 0);
    DefaultEmulatorKeys(copies.emulator);
    copies.wheel = WHEEL_ACTION_DEFAULTS;
  }
  KeyCopies copies;
};

// A refused word leaves both sets unchanged and names the first other holder; an accepted one is
// stored at the item and gives an empty message. A word with other modifiers is a different word,
// and an item may take its own key again.
TEST_F(KeyCustomizerTest, DuplicatesAreRefusedNamingTheirOwner) {
  const struct {
    KeyTarget target;
    uint32_t item;
    uint16_t word;
    const char* message;  // empty: accepted
  } cases[] = {
      {KeyTarget::Editor, 1, 0x006B, "ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀの\"種類を+1\"と重複しています。"},
      {KeyTarget::Editor, 0, 0x004E, "ｴﾐｭﾚｰﾀの\"Aﾎﾞﾀﾝ\"と重複しています。"},
      {KeyTarget::Editor, 0, 0x014E, ""},  // Ctrl+N is another word
      {KeyTarget::Editor, 0, 0x006B, ""},  // the item's own key
      {KeyTarget::Editor, 0, 0x016B, ""},
      {KeyTarget::Emulator, 1, 0x0066, "ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀの\"位置を右へ\"と重複しています。"},
      {KeyTarget::Emulator, 7, 0x0026, "ｴﾐｭﾚｰﾀの\"上\"と重複しています。"},
      {KeyTarget::Emulator, 7, 0x0027, ""},
      {KeyTarget::Emulator, 7, 0x0020, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << uint32_t(c.target) << " " << c.item << " " << std::hex << c.word);
    KeyCopies before = copies;
    KeyOwner refused = AssignKeyWord(copies, c.target, c.item, c.word);
    EXPECT_EQ(DuplicateKeyMessage(refused), c.message);
    if (*c.message) {
      EXPECT_EQ(copies.editor, before.editor);
      EXPECT_EQ(copies.emulator, before.emulator);
    } else {
      EXPECT_EQ(c.target == KeyTarget::Editor ? copies.editor[c.item] : copies.emulator[c.item], c.word);
    }
    // Each case is undone so the next starts from the fixture's sets.
    copies = before;
  }
}

TEST_F(KeyCustomizerTest, TheFirstEditorItemHoldingAWordIsTheOneNamed) {
  copies.editor[5] = 0x0042;  // "位置を下へ" on B, like the B button
  copies.editor[9] = 0x0042;  // and a second holder further down
  // Editor items are searched before the emulator keys, in index order: 0x0042 is also an emulator
  // default, yet editor item 5 is named.
  KeyOwner owner = FindKeyOwner(copies, 0x0042);
  EXPECT_EQ(owner.target, KeyTarget::Editor);
  EXPECT_EQ(owner.index, 5);
  // Even for the later holder itself: another item has the word.
  EXPECT_EQ(AssignKeyWord(copies, KeyTarget::Editor, 9, 0x0042).index, 5);
}

TEST_F(KeyCustomizerTest, AWheelActionMovesByASwapSoEveryActionStaysWithOneModifier) {
  const struct {
    uint32_t modifier, action;
    WheelActions expected;
  } cases[] = {
      {2, 2, {0, 1, 2, 3}},  // "+ｼﾌﾄ" takes "ﾍﾟｰｼﾞごとの移動" from the plain wheel, which gets Shift's action
      {3, 3, {2, 1, 0, 3}},  // its own action: nothing moves
      {0, 3, {3, 1, 0, 2}},
      {1, 0, {2, 0, 1, 3}},
  };
  for (const auto& c : cases) {
    WheelActions wheel = WHEEL_ACTION_DEFAULTS;
    // The chosen action is swapped with whichever modifier held it, so the four values stay a
    // permutation. From {2, 1, 0, 3}, modifier 0 choosing 3 takes it from modifier 3, which gets
    // the old 2: {3, 1, 0, 2}.
    ChooseWheelAction(wheel, c.modifier, c.action);
    EXPECT_EQ(wheel, c.expected) << c.modifier << " " << c.action;
  }
}

}  // namespace
}  // namespace bw

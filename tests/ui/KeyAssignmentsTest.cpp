/*
 * Tests how keys and the wheel reach the program: the mapping from Qt keys to stored key codes,
 * joypad input from the stored emulator keys, editor accelerators and wheel turns that the frame
 * signals through KeyEditSent, and the customize dialog. Other commands are observed through hooks
 * that prepare installs before the frame is made. The dialog works on copies of the keys: it
 * refuses a key that another action holds, and what OK stores takes effect only when a frame is
 * started again.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/KeyAssignments.h"
#include "app/core/KeyNames.h"
#include "app/core/ShellSettings.h"
#include "app/qt/CustomizeDialog.h"
#include "platform/KeyboardState.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

template <typename Widget>
Widget* Control(QWidget& dialog, int id) {
  // Returns null when no child has that name, without failing the test.
  return dialog.findChild<Widget*>(QString::number(id));
}

void ChooseKey(QWidget& dialog, uint8_t code) {
  // The key list's rows follow the key-name table, so FindKeyName gives the row for a code.
  Control<QListWidget>(dialog, 2188)->setCurrentRow(FindKeyName(code));
}

int ShownKeyRow(QWidget& dialog) {
  return Control<QListWidget>(dialog, 2188)->currentRow();
}

// Collects the keyboard edit commands the frame runs.
void ListenToKeyEdits(MainFrame& frame, std::vector<uint32_t>& sent) {
  // Captures sent by reference, so the vector must outlive the frame; the connection ends when the
  // frame is destroyed.
  QObject::connect(&frame, &MainFrame::KeyEditSent, [&sent](uint32_t id) { sent.push_back(id); });
}

TEST(KeyboardState, QtKeysBecomeTheStoredKeyCodes) {
  const struct {
    int key;
    bool keypad;
    uint8_t code;
  } cases[] = {
      {Qt::Key_Plus, true, 0x6B},       {Qt::Key_8, true, 0x68},        {Qt::Key_8, false, 0x38},
      {Qt::Key_Period, true, 0x6E},     {Qt::Key_Enter, true, 0x0D},    {Qt::Key_Return, false, 0x0D},
      {Qt::Key_N, false, 0x4E},         {Qt::Key_Backtab, false, 0x09}, {Qt::Key_F12, false, 0x7B},
      {Qt::Key_Backspace, false, 0x08}, {Qt::Key_Exclam, false, 0x31},  {Qt::Key_Home, true, 0x24},
      {Qt::Key_Plus, false, 0xBB},      {Qt::Key_Launch0, false, 0},
  };
  // Keypad and main-keyboard keys differ: keypad 8 gives 0x68 and the main 8 gives 0x38, while +
  // gives 0x6B or 0xBB; Launch0 has no code and gives 0.
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.key, c.keypad), c.code) << std::hex << c.key;
}

TEST_F(FrameTest, KeyEventsFeedTheJoypadThroughTheStoredKeys) {
  prepare = [](ShellState& s) {
    const uint8_t keys[16] = {0x5A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // A on Z, the rest as they were
    WriteSetting(s.store, EMULATOR_KEYS, SETTING_BINARY, keys, sizeof keys);
  };
  MainFrame& main = Start();
  QWidget* emulator = main.Emulator();
  QTest::keyPress(emulator, Qt::Key_Z);
  // A held key keeps the button down across repeated reads.
  EXPECT_TRUE(ButtonPressed(state->input, 0));
  EXPECT_TRUE(ButtonPressed(state->input, 0));  // still down
  QTest::keyRelease(emulator, Qt::Key_Z);
  EXPECT_FALSE(ButtonPressed(state->input, 0));
  // A tap between two reads is seen once.
  QTest::keyClick(emulator, Qt::Key_B);
  // The press is kept until it is read, so a tap that ended before the read still counts once.
  EXPECT_TRUE(ButtonPressed(state->input, 1));
  EXPECT_FALSE(ButtonPressed(state->input, 1));
  // N held the A button before the stored keys put it on Z.
  QTest::keyClick(emulator, Qt::Key_N);  // no longer the A button
  EXPECT_FALSE(ButtonPressed(state->input, 0));
}

TEST_F(FrameTest, AcceleratorsActInEveryChildAndNeverForAGrayedCommand) {
  std::vector<uint32_t> sent;
  bool savedState = false;
  prepare = [&](ShellState& s) {
    for (uint32_t id : {CMD_TEST_PLAY, CMD_LOAD_STATE}) {
      // Each hook records its command id; the frame reaches a hook only while its command is
      // enabled.
      s.hooks.commands[id] = [&sent, id] {
        sent.push_back(id);
        return false;
      };
    }
    s.hooks.hasSavedState = [&savedState] { return savedState; };
  };
  MainFrame& main = Start(WriteRom());
  ListenToKeyEdits(main, sent);
  for (QWidget* child : {static_cast<QWidget*>(main.ObjectView()), static_cast<QWidget*>(main.ObjectList()),
                         static_cast<QWidget*>(main.Emulator()), static_cast<QWidget*>(main.LogWindow())}) {
    // Keypad + in each of the four children sends edit 10000, four times in all.
    QTest::keyClick(child, Qt::Key_Plus, Qt::KeypadModifier);
  }
  EXPECT_EQ(sent, (std::vector<uint32_t>(4, 10000)));
  sent.clear();

  QTest::keyClick(main.Emulator(), Qt::Key_F9);
  // Grayed because hasSavedState answers false, so the key does nothing.
  QTest::keyClick(main.Emulator(), Qt::Key_F7);    // grayed: no state saved
  QTest::keyClick(main.Emulator(), Qt::Key_Plus);  // the main keyboard's + is no accelerator
  EXPECT_EQ(sent, (std::vector<uint32_t>{CMD_TEST_PLAY}));
  savedState = true;
  // Once a state is saved, the same key reaches the load hook.
  QTest::keyClick(main.Emulator(), Qt::Key_F7);
  EXPECT_EQ(sent.back(), CMD_LOAD_STATE);

  main.MdiArea()->setActiveSubWindow(main.ObjectViewFrame());
  // Tab moves activation to another child window, and Shift+Backtab brings it back.
  QTest::keyClick(main.ObjectView(), Qt::Key_Tab);
  EXPECT_NE(main.MdiArea()->activeSubWindow(), main.ObjectViewFrame());
  QTest::keyClick(main.MdiArea()->activeSubWindow()->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(main.MdiArea()->activeSubWindow(), main.ObjectViewFrame());

  // A modal dialog sees no accelerators.
  sent.clear();
  WhenModal([](QDialog& dialog) {
    // Keys sent to the modal dialog reach neither the edit signal nor the hooks.
    QTest::keyClick(&dialog, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(&dialog, Qt::Key_F9);
    Click(dialog, "2");
  });
  main.DoCommand(CMD_CUSTOMIZE);
  EXPECT_TRUE(sent.empty());
}

TEST_F(FrameTest, WithoutAnImageTheEditorKeysReachTheFrameAndAreDropped) {
  std::vector<uint32_t> sent;
  prepare = [&sent](ShellState& s) {
    s.hooks.commands[CMD_TEST_PLAY] = [&sent] {
      sent.push_back(CMD_TEST_PLAY);
      return true;
    };
  };
  // Started with no path, so no image is open.
  MainFrame& main = Start();
  ListenToKeyEdits(main, sent);
  QTest::keyClick(main.ObjectView(), Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(main.ObjectView(), Qt::Key_F9);
  QTest::keyClick(main.ObjectView(), Qt::Key_F4);  // terrain mode: grayed
  // The wheel is dropped as well while no image is open.
  main.WheelEdit(false, false, 120);
  EXPECT_TRUE(sent.empty());
}

TEST_F(FrameTest, TheWheelGoesToTheKeyboardEditByModifier) {
  std::vector<uint32_t> sent;
  MainFrame& main = Start(WriteRom());
  ListenToKeyEdits(main, sent);
  // Five turns give four commands: each modifier pair maps to its own edit, and a zero delta sends
  // nothing.
  main.WheelEdit(false, false, 120);
  main.WheelEdit(true, false, -120);
  main.WheelEdit(false, true, 240);
  main.WheelEdit(true, true, -1);
  main.WheelEdit(false, false, 0);
  EXPECT_EQ(sent, (std::vector<uint32_t>{10009, 10003, 10000, 10010}));
}

TEST_F(FrameTest, CustomizeRefusesDuplicateKeysNamingTheirOwner) {
  MainFrame& main = Start();
  // Built directly and never shown, so its messages come through the message hook and get Cancel,
  // since the answer queue is empty.
  CustomizeDialog dialog(main);
  auto* items = Control<QListWidget>(dialog, 2187);
  auto* ctrl = Control<QCheckBox>(dialog, 2190);
  ASSERT_EQ(items->count(), int(EDITOR_KEY_COUNT));
  EXPECT_EQ(items->item(1)->text(), QString::fromUtf8("種類を-1"));
  EXPECT_EQ(Control<QListWidget>(dialog, 2188)->count(), int(KEY_NAME_COUNT));
  // The key list first shows 0x6B, the key of item 0.
  EXPECT_EQ(ShownKeyRow(dialog), FindKeyName(0x6B));

  items->setCurrentRow(1);
  // 0x6B belongs to item 0, so the choice is refused and the list goes back to item 1's own key,
  // 0x6D, which its copy keeps.
  ChooseKey(dialog, 0x6B);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀの\"種類を+1\"と重複しています。");
  EXPECT_EQ(ShownKeyRow(dialog), FindKeyName(0x6D));
  EXPECT_EQ(dialog.Copies().editor[1], 0x6D);

  items->setCurrentRow(0);
  // N is taken by the emulator's A button, so item 0 keeps 0x6B.
  ChooseKey(dialog, 0x4E);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "ｴﾐｭﾚｰﾀの\"Aﾎﾞﾀﾝ\"と重複しています。");
  EXPECT_EQ(ShownKeyRow(dialog), FindKeyName(0x6B));

  // Ticking Ctrl for "種類を+1" while Ctrl+Numpad + belongs to "種類を+16": refused, the box cleared.
  items->setCurrentRow(2);
  ctrl->click();
  ChooseKey(dialog, 0x6B);
  // Ctrl adds 0x0100 to the code, so Numpad + becomes 0x016B.
  EXPECT_EQ(dialog.Copies().editor[2], 0x016B);
  items->setCurrentRow(0);
  EXPECT_FALSE(ctrl->isChecked());
  // Ticking Ctrl would give item 0 the code 0x016B, which is item 2's key, so the box is cleared
  // again.
  ctrl->click();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], "ｷｰﾎﾞｰﾄﾞｱｸｾﾗﾚｰﾀの\"種類を+16\"と重複しています。");
  EXPECT_FALSE(ctrl->isChecked());
  EXPECT_EQ(dialog.Copies().editor[0], 0x6B);

  // Ctrl+N is another word than the A button's N.
  items->setCurrentRow(3);
  ctrl->click();
  ChooseKey(dialog, 0x4E);
  // Ctrl+N is 0x014E, not the A button's 0x4E, so no fourth message appears.
  EXPECT_EQ(dialog.Copies().editor[3], 0x014E);
  EXPECT_EQ(messages.size(), 3u);

  // The joypad has no modifiers.
  Control<QComboBox>(dialog, 2189)->setCurrentIndex(1);
  ASSERT_EQ(items->count(), 8);
  EXPECT_EQ(items->item(0)->text(), QString::fromUtf8("Aﾎﾞﾀﾝ"));
  for (int id : {2190, 2191, 2192}) {
    EXPECT_FALSE(Control<QCheckBox>(dialog, id)->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(dialog, id)->isChecked());
  }
  EXPECT_EQ(ShownKeyRow(dialog), FindKeyName(0x4E));
}

TEST_F(FrameTest, CustomizeSwapsWheelActionsLoadsPresetsAndActsAfterARestart) {
  std::vector<uint32_t> sent;
  MainFrame& main = Start(WriteRom());
  ListenToKeyEdits(main, sent);
  answers = {MessageAnswer::Yes, MessageAnswer::Ok};
  WhenModal([](QDialog& dialog) {
    auto* modifiers = Control<QComboBox>(dialog, 2202);
    auto* actions = Control<QComboBox>(dialog, 2201);
    EXPECT_EQ(actions->currentText(), QString::fromUtf8("ﾍﾟｰｼﾞごとの移動"));
    modifiers->setCurrentIndex(2);  // "+ｼﾌﾄ"
    EXPECT_EQ(actions->currentIndex(), 0);
    actions->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which is the signal the dialog reacts to, so the
    // test emits it as a user's choice would.
    emit actions->activated(2);
    // Choosing an action that another modifier holds swaps the two, so each action stays with
    // exactly one modifier.
    modifiers->setCurrentIndex(0);  // the plain wheel now has Shift's former action
    EXPECT_EQ(actions->currentIndex(), 0);

    Control<QComboBox>(dialog, 2189)->setCurrentIndex(1);
    ChooseKey(dialog, 0x20);  // the A button on Space
    Control<QComboBox>(dialog, 2195)->setCurrentIndex(1);
    // Button 2193 loads the preset chosen in 2195 once the question is answered Yes; it replaces
    // the editor keys with that preset and the emulator keys with their defaults, which drops the
    // Space choice.
    Click(dialog, "2193");
    auto& copies = static_cast<CustomizeDialog&>(dialog).Copies();
    EditorKeys notebook;
    LoadKeyPreset(notebook, 1);
    EXPECT_EQ(copies.editor, notebook);
    EXPECT_EQ(copies.emulator, EMULATOR_KEY_DEFAULTS);
    EXPECT_EQ(copies.wheel, (WheelActions{0, 1, 2, 3}));
    EXPECT_EQ(ShownKeyRow(dialog), FindKeyName(0x4E));
    // OK stores the copies and shows the notice, answered Ok.
    Click(dialog, "1");
  });
  main.DoCommand(CMD_CUSTOMIZE);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"ﾌﾟﾘｾｯﾄｷｰをﾛｰﾄﾞします。よろしいですか?", "次回の起動から有効になります。"}));

  // Nothing live changed: the desktop keys and the old wheel still act until the next start.
  QTest::keyClick(main.ObjectView(), Qt::Key_W);
  QTest::keyClick(main.ObjectView(), Qt::Key_Plus, Qt::KeypadModifier);
  main.WheelEdit(false, false, 120);
  // W sends nothing yet, and the wheel still gives 10009, its old action.
  EXPECT_EQ(sent, (std::vector<uint32_t>{10000, 10009}));
  ASSERT_TRUE(Close());

  sent.clear();
  // A new frame over the same store reads the keys and wheel actions that OK stored.
  MainFrame& again = Start(WriteRom());
  ListenToKeyEdits(again, sent);
  QTest::keyClick(again.ObjectView(), Qt::Key_W);
  QTest::keyClick(again.ObjectView(), Qt::Key_Plus, Qt::KeypadModifier);
  again.WheelEdit(false, false, 120);
  EXPECT_EQ(sent, (std::vector<uint32_t>{10000, 10000}));
}

TEST_F(FrameTest, CustomizeCancelLeavesTheStoredSettingsUntouched) {
  Start();
  // The closed run leaves a settings file behind, so its bytes can be compared.
  ASSERT_TRUE(Close());  // a run has written its settings
  MainFrame& again = Start();
  const std::string atStart = ReadFileBytes(state->store.filePath);
  answers = {MessageAnswer::Yes};
  WhenModal([](QDialog& dialog) {
    ChooseKey(dialog, 0x20);
    Control<QComboBox>(dialog, 2195)->setCurrentIndex(1);
    Click(dialog, "2193");
    auto* actions = Control<QComboBox>(dialog, 2201);
    actions->setCurrentIndex(3);
    emit actions->activated(3);
    Click(dialog, "2");
  });
  again.DoCommand(CMD_CUSTOMIZE);
  // Cancel writes nothing to the store and keeps the live wheel actions at their defaults, even
  // though a preset was loaded and an action was changed.
  EXPECT_EQ(ReadFileBytes(state->store.filePath), atStart);
  EXPECT_EQ(state->wheel, WHEEL_ACTION_DEFAULTS);
}

}  // namespace
}  // namespace bw::test

#include <gtest/gtest.h>

#include <set>

#include "NesTestSupport.h"
#include "emu/InputMapping.h"

namespace bw {
namespace {

// Keys held and a joystick as the test sets them.
struct FakeDevices {
  std::set<uint8_t> down;
  bool joystick = true;
  JoystickReading stick{100, 200, 0};
  int joystickReads = 0;

  void Attach(InputMapping& input) {
    input.devices.keyboard = this;
    input.devices.joystick = this;
    input.devices.askKey = [](void* user, uint8_t code) {
      return static_cast<FakeDevices*>(user)->down.count(code) > 0;
    };
    input.devices.readJoystick = [](void* user, JoystickReading& reading) {
      auto* self = static_cast<FakeDevices*>(user);
      self->joystickReads++;
      if (!self->joystick) return false;
      reading = self->stick;
      return true;
    };
  }
};

uint8_t PadBits(InputMapping& input) {
  uint8_t bits = 0;
  for (uint32_t button = 0; button < PAD_BUTTON_COUNT; ++button)
    bits |= uint8_t(ButtonPressed(input, button) << button);
  return bits;
}

TEST(InputMapping, KeysAndJoystickPressTheButtons) {
  // Pad bits: bit 0 A ... bit 7 Right.
  const struct {
    std::set<uint8_t> keys;
    JoystickReading stick;
    uint8_t bits;
  } cases[] = {
      {{}, {100, 200, 0}, 0x00},
      {{0x4E}, {100, 200, 0}, 0x01},           // N is A
      {{}, {100, 200, 0x2}, 0x01},             // joystick button 2 is A
      {{}, {100, 200, 0x1}, 0x02},             // button 1 is B
      {{}, {100, 200, 0xC}, 0x0C},             // buttons 3 and 4 are Select and Start
      {{0x08, 0x0D}, {100, 200, 0}, 0x0C},     // Back Space and Enter
      {{}, {101, 200, 0}, 0x80},               // one unit right of the centre
      {{}, {99, 199, 0}, 0x50},                // left and up
      {{}, {100, 201, 0}, 0x20},               // down
      {{0x26, 0x27}, {100, 200, 0x10}, 0x90},  // up, right; button 5 means nothing
      {{0x4E, 0x42}, {100, 200, 0x3}, 0x03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "expected " << std::hex << int(c.bits));
    InputMapping input;
    FakeDevices devices;
    devices.Attach(input);
    ASSERT_TRUE(CalibrateJoystick(input));
    devices.down = c.keys;
    devices.stick = c.stick;
    EXPECT_EQ(PadBits(input), c.bits);
    EXPECT_EQ(PadBits(input), c.bits);  // every read asks again: a resting stick keeps its direction
  }
}

TEST(InputMapping, WithoutAJoystickOnlyKeysCount) {
  InputMapping input;
  FakeDevices devices;
  devices.Attach(input);
  devices.joystick = false;
  input.centreX = 5;
  EXPECT_FALSE(CalibrateJoystick(input));
  EXPECT_TRUE(input.noJoystick);
  EXPECT_EQ(input.centreX, 0);
  EXPECT_EQ(input.centreY, 0);

  // The setting alone also keeps the joystick out, attached or not.
  devices.joystick = true;
  devices.stick = {500, 500, 0xF};
  devices.joystickReads = 0;
  devices.down = {0x25};
  EXPECT_EQ(PadBits(input), 0x40);
  EXPECT_EQ(devices.joystickReads, 0);
}

TEST(InputMapping, StoredWordsReplaceOnlyTheirButtons) {
  InputMapping input;                                             // starts with N, B, Back Space, Enter and the arrows
  const uint16_t stored[8] = {0x015A, 0, 0, 0, 0, 0, 0, 0x0044};  // Z for A (the low byte only), D for Right
  ApplyEmulatorKeys(input, stored);
  EXPECT_EQ(input.keys, (std::array<uint8_t, 8>{0x5A, 0x42, 0x08, 0x0D, 0x26, 0x28, 0x25, 0x44}));

  FakeDevices devices;
  devices.Attach(input);
  input.noJoystick = true;
  devices.down = {0x27, 0x4E};  // the old keys of A and Right no longer count
  EXPECT_EQ(PadBits(input), 0x00);
  EXPECT_FALSE(ButtonPressed(input, 8));
}

TEST(InputMapping, ThePadReadsTakeTheirButtonsFromIt) {
  const struct {
    std::set<uint8_t> keys;
    uint32_t joystickButtons;
    uint8_t firstRead;
  } cases[] = {{{}, 0, 0x40}, {{0x4E}, 0, 0x41}, {{}, 0x2, 0x41}, {{0x4E}, 0x2, 0x41}, {{0x42}, 0x1, 0x40}};
  for (const auto& c : cases) {
    InputMapping input;
    FakeDevices devices;
    devices.Attach(input);
    ASSERT_TRUE(CalibrateJoystick(input));
    devices.down = c.keys;
    devices.stick.buttons = c.joystickButtons;
    auto machine = test::MakeMachine();
    machine->host.user = &input;
    machine->host.buttonPressed = [](void* user, uint32_t button) {
      return ButtonPressed(*static_cast<InputMapping*>(user), button);
    };
    test::Write(*machine, 0x4016, 1);
    test::Write(*machine, 0x4016, 0);
    EXPECT_EQ(test::Read(*machine, 0x4016), c.firstRead);
    EXPECT_EQ(test::Read(*machine, 0x4017), c.firstRead);  // the second pad reads the same buttons
  }
}

}  // namespace
}  // namespace bw

/*
 * Decides whether a pad button is pressed. It asks the keyboard first; unless noJoystick is set,
 * it then takes a fresh joystick reading and compares it with the centre that CalibrateJoystick
 * stored. Before any calibration that centre is 0, 0.
 */
#include "emu/InputMapping.h"

namespace bw {

namespace {

// Joystick button (bit number) for A, B, Select, Start.
constexpr uint32_t JOYSTICK_BUTTON_BITS[4] = {1, 0, 2, 3};

bool JoystickShows(InputMapping& input, uint32_t button) {
  JoystickReading reading;
  if (!input.devices.readJoystick || !input.devices.readJoystick(input.devices.joystick, reading)) return false;
  const int32_t centreX = input.centreX.load(std::memory_order_relaxed);
  const int32_t centreY = input.centreY.load(std::memory_order_relaxed);
  // Buttons 4-7 are Up, Down, Left, Right, and any offset from the centre counts: y 3 against a
  // centre y of 5 presses Up. Buttons 0-3 map through JOYSTICK_BUTTON_BITS, so A tests bit 1.
  switch (button) {
    case 4:
      return reading.y < centreY;
    case 5:
      return reading.y > centreY;
    case 6:
      return reading.x < centreX;
    case 7:
      return reading.x > centreX;
    default:
      return (reading.buttons >> JOYSTICK_BUTTON_BITS[button]) & 1;
  }
}

}  // namespace

void ApplyEmulatorKeys(InputMapping& input, std::span<const uint16_t, PAD_BUTTON_COUNT> words) {
  for (uint32_t i = 0; i < PAD_BUTTON_COUNT; ++i) {
    if (words[i] != 0) input.keys[i] = uint8_t(words[i]);
  }
}

bool CalibrateJoystick(InputMapping& input) {
  JoystickReading reading;
  if (input.devices.readJoystick && input.devices.readJoystick(input.devices.joystick, reading)) {
    input.centreX = reading.x;
    input.centreY = reading.y;
    return true;
  }
  input.centreX = 0;
  input.centreY = 0;
  input.noJoystick = true;
  return false;
}

bool ButtonPressed(InputMapping& input, uint32_t button) {
  if (button >= PAD_BUTTON_COUNT) return false;
  const uint8_t key = input.keys[button];
  // A key code of 0 is never asked. The joystick is read only when the key does not answer
  // pressed.
  if (key != 0 && input.devices.askKey && input.devices.askKey(input.devices.keyboard, key)) return true;
  return !input.noJoystick.load(std::memory_order_relaxed) && JoystickShows(input, button);
}

}  // namespace bw

#pragma once
// The emulator's joypad: which PC keys and which joystick inputs press each of the eight NES
// buttons. Both pads read the same buttons. The keyboard and the joystick are reached through
// InputDevices, which the desktop layer fills (tests give their own).
//
// ButtonPressed runs on the emulation thread for every pad read, while the user-interface
// thread may recalibrate (the options sheet); the calibrated centre and the no-joystick flag are
// therefore atomic.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace bw {

constexpr uint32_t PAD_BUTTON_COUNT = 8;  // A, B, Select, Start, Up, Down, Left, Right

// The keys of the buttons until a stored assignment replaces them: N, B, Back Space, Enter and
// the four arrow keys (virtual-key codes).
inline constexpr std::array<uint8_t, PAD_BUTTON_COUNT> PAD_KEY_DEFAULTS = {0x4E, 0x42, 0x08, 0x0D,
                                                                           0x26, 0x28, 0x25, 0x27};

/// Joystick 1 as the platform reports it: the stick position and the buttons (bit 0 = button 1).
struct JoystickReading {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t buttons = 0;
};

struct InputDevices {
  /// True when the key (a virtual-key code) is down or has been pressed since it was last asked.
  bool (*askKey)(void* user, uint8_t code) = nullptr;
  void* keyboard = nullptr;  // askKey's user
  /// Reads joystick 1; false when there is none or its position cannot be read.
  bool (*readJoystick)(void* user, JoystickReading& reading) = nullptr;
  void* joystick = nullptr;  // readJoystick's user
};

struct InputMapping {
  std::array<uint8_t, PAD_BUTTON_COUNT> keys = PAD_KEY_DEFAULTS;  // virtual-key code per button; 0 = none
  std::atomic<int32_t> centreX{0};
  std::atomic<int32_t> centreY{0};
  std::atomic<bool> noJoystick{false};
  InputDevices devices;
};

/// Takes the low byte of every non-zero stored key word; a 0 word leaves that button's key.
void ApplyEmulatorKeys(InputMapping& input, std::span<const uint16_t, PAD_BUTTON_COUNT> words);

/// Takes joystick 1's position now as its centre. Without a joystick, or when its position
/// cannot be read: centre 0, 0, noJoystick set, false.
bool CalibrateJoystick(InputMapping& input);

/// Whether button `button` (0-7) is pressed: its key is down or was pressed since the last ask,
/// or, unless noJoystick, the joystick shows it (A = button 2, B = button 1, Select = button 3,
/// Start = button 4, a direction for any distance from the centre). The joystick is read afresh.
bool ButtonPressed(InputMapping& input, uint32_t button);

}  // namespace bw

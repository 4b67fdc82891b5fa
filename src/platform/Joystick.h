#pragma once
// The first joystick, through SDL2. Opened on first use and again after it was unplugged; a
// machine without a joystick (or without the SDL joystick subsystem) just reads nothing.
// Reads come from the emulation thread, calibration from the user-interface thread: a lock
// keeps them apart.

#include <mutex>

#include "emu/InputMapping.h"

namespace bw {

struct JoystickDevice {
  std::mutex lock;
  bool subsystemTried = false;
  bool subsystemUp = false;
  void* handle = nullptr;  // the open SDL joystick

  JoystickDevice() = default;
  JoystickDevice(const JoystickDevice&) = delete;
  JoystickDevice& operator=(const JoystickDevice&) = delete;
  ~JoystickDevice();
};

/// The position and the first four buttons of joystick 1 now; false when none is attached.
bool ReadFirstJoystick(JoystickDevice& device, JoystickReading& reading);

/// ReadFirstJoystick in the form of InputDevices::readJoystick; `user` is the JoystickDevice.
bool ReadJoystickDevice(void* user, JoystickReading& reading);

}  // namespace bw

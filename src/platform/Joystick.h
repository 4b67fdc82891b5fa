#pragma once
// The first joystick, through SDL2: whether one is attached and where its stick rests.

#include <cstdint>

namespace bw {

struct JoystickCentre {
  int32_t x = 0;
  int32_t y = 0;
};

/// True when a joystick is attached and its position could be read; `centre` then holds the
/// position now, else 0, 0.
bool CalibrateJoystick(JoystickCentre& centre);

}  // namespace bw

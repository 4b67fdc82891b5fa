#include "platform/Joystick.h"

#include <SDL.h>

namespace bw {

bool CalibrateJoystick(JoystickCentre& centre) {
  centre = {};
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  bool found = false;
  if (SDL_NumJoysticks() > 0) {
    if (SDL_Joystick* joystick = SDL_JoystickOpen(0)) {
      SDL_JoystickUpdate();
      centre.x = SDL_JoystickGetAxis(joystick, 0);
      centre.y = SDL_JoystickGetAxis(joystick, 1);
      found = true;
      SDL_JoystickClose(joystick);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  return found;
}

}  // namespace bw

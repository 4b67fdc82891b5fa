#include "platform/Joystick.h"

#include <SDL.h>

#include <algorithm>

namespace bw {

namespace {

void CloseHandle(JoystickDevice& device) {
  if (device.handle) SDL_JoystickClose(static_cast<SDL_Joystick*>(device.handle));
  device.handle = nullptr;
}

}  // namespace

JoystickDevice::~JoystickDevice() {
  std::lock_guard guard(lock);
  CloseHandle(*this);
  if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool ReadFirstJoystick(JoystickDevice& device, JoystickReading& reading) {
  std::lock_guard guard(device.lock);
  if (!device.subsystemTried) {
    device.subsystemTried = true;
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the program would no longer
    // end on them (the program has its own handlers).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device.subsystemUp = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  }
  if (!device.subsystemUp) return false;
  // Without an event loop of SDL's own, the update also notices joysticks coming and going.
  SDL_JoystickUpdate();
  auto* joystick = static_cast<SDL_Joystick*>(device.handle);
  if (joystick && !SDL_JoystickGetAttached(joystick)) {
    CloseHandle(device);
    joystick = nullptr;
  }
  if (!joystick && SDL_NumJoysticks() > 0) {
    joystick = SDL_JoystickOpen(0);
    device.handle = joystick;
    if (joystick) SDL_JoystickUpdate();
  }
  if (!joystick || SDL_JoystickNumAxes(joystick) < 2) return false;
  reading.x = SDL_JoystickGetAxis(joystick, 0);
  reading.y = SDL_JoystickGetAxis(joystick, 1);
  reading.buttons = 0;
  const int buttons = std::min(SDL_JoystickNumButtons(joystick), 4);
  for (int i = 0; i < buttons; ++i) reading.buttons |= uint32_t(SDL_JoystickGetButton(joystick, i) ? 1 : 0) << i;
  return true;
}

bool ReadJoystickDevice(void* user, JoystickReading& reading) {
  return ReadFirstJoystick(*static_cast<JoystickDevice*>(user), reading);
}

}  // namespace bw

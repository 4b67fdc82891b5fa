/*
 * Turns the option structs into the 32-bit words kept in the settings and back. Each Pack sets
 * only the bits its struct owns, and each Unpack reads those bits and ignores the rest. The MMX
 * test uses the compiler's processor-feature builtins on x86 only.
 */
#include "app/core/ShellSettings.h"

#include "emu/TestPlay.h"
#include <algorithm>

namespace bw {

FrameOptions UnpackFrameOptions(uint32_t word) {
  // MDIFRAME_OTHER_DEFAULT (all bits set) unpacks to all three switches on.
  return {(word & 1) != 0, (word & 2) != 0, (word & 0x10000) != 0};
}

uint32_t PackFrameOptions(const FrameOptions& options) {
  return (options.toolbar ? 1u : 0u) | (options.statusBar ? 2u : 0u) | (options.confirmOverwrite ? 0x10000u : 0u);
}

LogViewOptions UnpackLogViewOptions(uint32_t word) {
  // The splitter sits in the top half: 512 is packed as 512 << 16.
  return {(word & 1) != 0, uint16_t(word >> 16)};
}

uint32_t PackLogViewOptions(const LogViewOptions& options) {
  return (options.shown ? 1u : 0u) | uint32_t(options.splitterY) << 16;
}

EmulatorOptions UnpackEmulatorOptions(uint32_t word) {
  return {(word & 8) != 0, (word & 16) != 0};
}

uint32_t PackEmulatorOptions(const EmulatorOptions& options) {
  return (options.useMmx ? 8u : 0u) | (options.noJoystick ? 16u : 0u);
}

PlayOptions UnpackPlayOptions(uint32_t word) {
  PlayOptions options;
  // The volume is capped, so a low byte of 0xFF reads as 100. PLAY_SETTING_DEFAULT unpacks to
  // volume 100 and fast-forward 4.
  options.volume = uint8_t(std::min(word & 0xFF, 100u));
  options.muted = (word & 0x100) != 0;
  options.runBehindEditor = (word & 0x200) != 0;
  options.slotFiles = (word & 0x400) != 0;
  options.fastForward = uint8_t((word >> 16) & 0x0F);
  return options;
}

uint32_t PackPlayOptions(const PlayOptions& options) {
  return options.volume | (options.muted ? 0x100u : 0u) | (options.runBehindEditor ? 0x200u : 0u) |
         (options.slotFiles ? 0x400u : 0u) | uint32_t(options.fastForward & 0x0F) << 16;
}

ObjectViewOptions UnpackObjectViewOptions(uint32_t word) {
  return {(word & 1) != 0, (word & 2) != 0, (word & 4) != 0, (word & 8) != 0};
}

uint32_t PackObjectViewOptions(const ObjectViewOptions& options) {
  return (options.hideAssistImages ? 1u : 0u) | (options.verticalGrid ? 2u : 0u) | (options.horizontalGrid ? 4u : 0u) |
         (options.noSelectionPopup ? 8u : 0u);
}

void UnpackTestPlaySwitches(uint32_t word, TestPlaySettings& settings) {
  settings.secondQuest = word & 1;
  const uint32_t state = (word >> 1) & 3;
  // A state of 3 leaves playerState as it was.
  if (state <= 2) settings.playerState = uint8_t(state);
  settings.startPageEnemies = (word >> 3) & 1;
  settings.invincible = (word >> 4) & 1;
}

uint32_t PackTestPlaySwitches(const TestPlaySettings& settings) {
  return (settings.secondQuest ? 1u : 0u) | uint32_t(settings.playerState & 3) << 1 |
         (settings.startPageEnemies ? 8u : 0u) | (settings.invincible ? 16u : 0u);
}

bool ProcessorHasMmx() {
#if defined(__i386__) || defined(__x86_64__)
  // The processor data must be set up before the feature query.
  __builtin_cpu_init();
  return __builtin_cpu_supports("mmx");
#else
  return false;
#endif
}

}  // namespace bw

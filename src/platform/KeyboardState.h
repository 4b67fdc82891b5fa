#pragma once
// The keyboard as the emulator and the accelerators see it: Qt key events turned into the
// virtual-key codes that key words store, and a state table per code that answers "down, or
// pressed since it was last asked". Key events arrive on the user-interface thread; the
// emulation thread asks.

#include <array>
#include <atomic>
#include <cstdint>

class QKeyEvent;

namespace bw {

struct KeyStateTable {
  std::array<std::atomic<uint8_t>, 256> keys{};  // bit 0 down, bit 1 pressed since last asked
  // The code each physical key (by native scan code) was pressed as, so that its release
  // lifts that code even when the modifiers changed in between (Shift+1 pressed, Shift let go).
  std::array<uint8_t, 1024> codeOfScanCode{};
};

void PressKey(KeyStateTable& table, uint8_t code);
void ReleaseKey(KeyStateTable& table, uint8_t code);
/// Lifts every key, for when the application loses the keyboard and the releases go elsewhere.
void ReleaseAllKeys(KeyStateTable& table);
/// True when the key is down or has been pressed since the last ask; clears the latter.
bool AskKey(KeyStateTable& table, uint8_t code);
/// AskKey in the form of InputDevices::askKey; `user` is the table.
bool AskKeyState(void* user, uint8_t code);

/// The virtual-key code of a Qt key (keypad keys by the keypad modifier), or 0 for none.
uint8_t VirtualKeyOf(int qtKey, bool keypad);
/// The event's code (0 for none).
uint8_t VirtualKeyOf(const QKeyEvent& event);
/// A key press or release into the table (auto-repeated releases are not releases).
void FeedKeyEvent(KeyStateTable& table, const QKeyEvent& event);

}  // namespace bw

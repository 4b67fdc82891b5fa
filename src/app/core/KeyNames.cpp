/*
 * Finds a key word's name by binary search in the sorted name table and builds its menu text.
 */
#include "app/core/KeyNames.h"

#include <algorithm>

namespace bw {

int32_t FindKeyName(uint8_t code) {
  const KeyName* end = KEY_NAMES + KEY_NAME_COUNT;
  // lower_bound relies on KEY_NAMES being sorted by code.
  const KeyName* found =
      std::lower_bound(KEY_NAMES, end, code, [](const KeyName& entry, uint8_t wanted) { return entry.code < wanted; });
  return found != end && found->code == code ? int32_t(found - KEY_NAMES) : -1;
}

std::string KeyWordText(uint16_t word) {
  const int32_t index = FindKeyName(uint8_t(word & 0xFF));
  // A code without a name gives "" even when modifier bits are set.
  if (index < 0) return {};
  std::string text;
  // Modifiers always come out in Ctrl, Alt, Shift order.
  if (word & 0x0100) text += "Ctrl+";
  if (word & 0x0200) text += "Alt+";
  if (word & 0x0400) text += "Shift+";
  return text + KEY_NAMES[index].name;
}

}  // namespace bw

#include "app/core/KeyNames.h"

#include <algorithm>

namespace bw {

int32_t FindKeyName(uint8_t code) {
  const KeyName* end = KEY_NAMES + KEY_NAME_COUNT;
  const KeyName* found =
      std::lower_bound(KEY_NAMES, end, code, [](const KeyName& entry, uint8_t wanted) { return entry.code < wanted; });
  return found != end && found->code == code ? int32_t(found - KEY_NAMES) : -1;
}

}  // namespace bw

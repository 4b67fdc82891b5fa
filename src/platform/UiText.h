#pragma once
// The one place where the program's texts become Qt strings: a text constant is looked up in the
// chosen language on the way, a composed string (already translated in its parts) is taken as is.

#include <QString>
#include <string>

#include "rom/Translate.h"

namespace bw {

inline QString Text(const char* text) {
  return QString::fromUtf8(Tr(text));
}
inline QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace bw

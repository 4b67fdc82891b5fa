#pragma once
// The program's name, shown in titles, banners and message boxes of every layer (it is not
// translated, so it sits apart from the layers' texts).

namespace bw {

inline constexpr const char* PROGRAM_NAME = "Brickwright";

}  // namespace bw

#pragma once
// The general settings dialog without its widgets: the number of worlds, stored three times
// in the game's program. When the three copies disagree the program has been changed by hand
// ("ｶｽﾀﾑ") and the dialog leaves them alone unless the user asks for a number.

#include <cstdint>
#include <string_view>

namespace bw {

struct Workspace;

constexpr int32_t GENERAL_WORLDS_LOWEST = 1;
constexpr int32_t GENERAL_WORLDS_HIGHEST = 8;

struct GeneralSettingsFields {
  bool custom = false;  // the three stored counts disagree
  int32_t worlds = 1;   // the world that ends the game: 1 when custom, else the stored value + 1
};

GeneralSettingsFields ReadGeneralSettings(const Workspace& ws);

/// OK: unless `custom`, the field must hold a number 1-8, which is stored (minus one) at the
/// three places and becomes the editor's number of worlds. In both cases the image is marked
/// modified. No undo snapshot is taken. False (the dialog stays open, nothing changed) when the
/// field is needed and holds no such number.
bool ApplyGeneralSettings(Workspace& ws, bool custom, std::string_view worldsText);

}  // namespace bw

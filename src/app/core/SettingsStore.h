#pragma once
// The per-user settings key Software\Brickwright_Ex, kept as a file in the user's config folder.
// Values are typed like registry values (32-bit number, binary, zero-terminated text); a value
// read with another type than it was stored with counts as absent. Every call reads (and a write
// rewrites) the file: nothing is cached, so a value written by hand is seen at once.
//
// The file looks like a registry export, one value a line:
//   [HKEY_CURRENT_USER\Software\Brickwright_Ex]
//   "MDIFRAME_OTHER"=dword:00010003
//   "MDIFRAME_WNDPL"=hex:2c,00,00,00,...
//   "MDIFRAME_FILEPATH"="/home/me/roms/"
// Other types are written hex(<type>):... and are kept untouched. Value names ignore case.

#include <cstdint>
#include <string>

namespace bw {

enum SettingType : uint32_t { SETTING_SZ = 1, SETTING_BINARY = 3, SETTING_DWORD = 4 };

struct SettingsStore {
  std::string filePath;  // the key's file; empty: every read gives the default, writes are lost
};

/// The store in the user's config folder ($XDG_CONFIG_HOME, else ~/.config).
SettingsStore UserSettingsStore();

/// Sets the value, creating the file and its folder when needed. Text is stored up to its first
/// zero byte. False when the file cannot be written.
bool WriteSetting(const SettingsStore& store, const char* name, SettingType type, const void* data, uint32_t size);

/// Copies the value into `destination` when it exists with `type` and fits in `capacity` bytes;
/// `size` (optional) receives its length. Creates an empty key on a first run, as opening does.
bool ReadSetting(const SettingsStore& store, const char* name, SettingType type, void* destination, uint32_t capacity,
                 uint32_t* size = nullptr);

bool WriteSettingDword(const SettingsStore& store, const char* name, uint32_t value);
/// The stored number, or `fallback` when absent or of another type.
uint32_t ReadSettingDword(const SettingsStore& store, const char* name, uint32_t fallback);
bool WriteSettingText(const SettingsStore& store, const char* name, const std::string& text);
bool ReadSettingText(const SettingsStore& store, const char* name, std::string& text);

}  // namespace bw

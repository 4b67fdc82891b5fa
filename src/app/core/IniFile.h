#pragma once
// The read-only ini file brickwright_EX.ini beside the program, read with the rules of the
// platform's private-profile integer reader, and the program folder it is found in.

#include <cstdint>
#include <string>

namespace bw {

inline constexpr const char* INI_FILE_NAME = "brickwright_EX.ini";

/// The folder that holds the running program file, with a trailing separator.
std::string ProgramFolder();
/// `name` in the program's folder.
std::string ProgramFolderFile(const char* name);

/// The key's value as an unsigned number, or `fallback` when the file, the section or the key is
/// missing. Sections and keys ignore case; the first matching section and key count. The value
/// is read like the platform does: leading blanks skipped, an optional sign, decimal digits (or
/// hex after 0x) up to the first other character; no digits give 0; a negative number wraps.
uint32_t ReadIniInt(const std::string& iniPath, const char* section, const char* key, uint32_t fallback);

/// The integer-reading rule alone, applied to a value's text.
uint32_t ParseIniUnsigned(const std::string& text);

/// The values the program takes from the ini file at start, each already checked against its
/// accepted set (a value outside it leaves the built-in value).
struct IniSettings {
  bool protect = true;           // EDITOR PROTECT: 0 or 1
  uint8_t secondQuest = 0;       // TESTPLAY HARD: 0 or 1
  uint8_t playerState = 0;       // TESTPLAY STATE: 0, 1 or 2
  uint8_t startPageEnemies = 0;  // TESTPLAY BADGUYS: 0 or 1
  uint8_t invincible = 0;        // TESTPLAY INVINCIBLE: 0 or 1
  bool useFixedPage = false;     // TESTPLAY PAGE below 256: start page test play there
  uint8_t fixedPage = 0;
};

/// The EDITOR section of `iniPath` applied to `settings`.
void ReadEditorIni(const std::string& iniPath, IniSettings& settings);
/// The TESTPLAY section of `iniPath` applied to `settings`.
void ReadTestPlayIni(const std::string& iniPath, IniSettings& settings);

}  // namespace bw

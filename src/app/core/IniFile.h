#pragma once
// The read-only ini file brickwright_EX.ini beside the program, read with the rules of the
// platform's private-profile integer reader, and the program folder it is found in.

#include <cstdint>
#include <string>

#include "emu/TestPlay.h"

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

/// The EDITOR value the program takes from the ini file at start, already checked against its
/// accepted set (a value outside it leaves the built-in value).
struct IniSettings {
  bool protect = true;  // EDITOR PROTECT: 0 or 1
};

/// The EDITOR section of `iniPath` applied to `settings`.
void ReadEditorIni(const std::string& iniPath, IniSettings& settings);
/// The TESTPLAY section of `iniPath` applied to the first five test-play settings: HARD and
/// BADGUYS and INVINCIBLE 0 or 1, STATE 0-2, PAGE 0-255 (a fixed start page) or 256 (the
/// selected object's page, start page 0). A value outside its set leaves the setting as it is.
void ReadTestPlaySettings(const std::string& iniPath, TestPlaySettings& settings);

}  // namespace bw

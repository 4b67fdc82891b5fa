/*
 * Finds one key's value in an ini file by scanning it line by line, then turns that text into an
 * unsigned number. ReadIniInt goes through FindIniValue, which opens and scans the file anew for
 * each key, and then ParseIniUnsigned. ReadEditorIni and ReadTestPlaySettings call it once per key
 * and store a result only when it falls in that setting's accepted range. The folder helpers build
 * paths in the folder of the running executable, found through /proc/self/exe, or in the working
 * directory when that link cannot be read.
 */
#include "app/core/IniFile.h"

#include <filesystem>
#include <fstream>

namespace bw {

namespace fs = std::filesystem;

namespace {

// Strips only spaces and tabs from both ends; a line of blanks alone gives an empty string, so
// callers can test emptiness after trimming.
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Compares ASCII letters without case and needs both texts to end together, so "Hard" matches
// "HARD" but "HARDER" does not; other bytes must match exactly.
bool SameText(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return i == a.size() && b[i] == 0;
}

// The key's text, when the file has it.
bool FindIniValue(const std::string& iniPath, const char* section, const char* key, std::string& value) {
  std::ifstream file(iniPath, std::ios::binary);
  if (!file) return false;
  bool inSection = false, sectionSeen = false;
  std::string line;
  while (std::getline(file, line)) {
    // A file saved with CR LF endings keeps the CR after getline, and without this it would end up
    // in the last value on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = Trim(line);
    if (trimmed.starts_with("[")) {
      size_t close = trimmed.find(']');
      // A header missing its ']' takes the rest of the line as its name.
      std::string name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      if (inSection) return false;  // only the first section of that name is searched
      inSection = !sectionSeen && SameText(name, section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    // Only lines that begin with ';' are comments; a ';' after a value stays part of it, and a
    // line without '=' is passed over below.
    if (!inSection || trimmed.empty() || trimmed[0] == ';') continue;
    size_t equals = trimmed.find('=');
    // The first line in the section whose trimmed key matches wins, so a repeated key later on is
    // never seen.
    if (equals == std::string::npos || !SameText(Trim(trimmed.substr(0, equals)), key)) continue;
    value = Trim(trimmed.substr(equals + 1));
    // One pair of matching quotes around the value is removed, so '5' in single quotes gives 5; a
    // value opened with one kind of quote and closed with the other keeps both.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return true;
  }
  return false;
}

}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  // If the working directory cannot be read either, the empty path becomes "/" through the
  // separator step below.
  fs::path folder = error ? fs::current_path(error) : program.parent_path();
  std::string text = folder.string();
  // The trailing '/' lets callers append a file name directly, as ProgramFolderFile does.
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string ProgramFolderFile(const char* name) {
  // A null name gives the folder alone.
  return ProgramFolder() + (name ? name : "");
}

uint32_t ParseIniUnsigned(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  uint32_t base = 10;
  // Hex needs "0x" followed by at least one more character; "0" alone stays decimal, and "0x"
  // alone gives 0.
  if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }
  uint32_t value = 0;
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = uint32_t(c - 'A' + 10);
    else
      break;
    // A hex letter in a decimal number ends it: "12ab" gives 12.
    if (digit >= base) break;
    // Numbers past 32 bits wrap modulo 2^32 through unsigned arithmetic.
    value = value * base + digit;
  }
  // Negation wraps too: "-1" gives 0xFFFFFFFF, which no setting here accepts, so the setting keeps
  // its value.
  return negative ? 0u - value : value;
}

uint32_t ReadIniInt(const std::string& iniPath, const char* section, const char* key, uint32_t fallback) {
  std::string value;
  // A key that is present but has no digits gives 0, not the fallback.
  if (!FindIniValue(iniPath, section, key, value)) return fallback;
  return ParseIniUnsigned(value);
}

void ReadEditorIni(const std::string& iniPath, IniSettings& settings) {
  uint32_t protect = ReadIniInt(iniPath, "EDITOR", "PROTECT", 1);
  // A missing key yields the fallback 1 and so sets protect; any value above 1 leaves it
  // untouched.
  if (protect <= 1) settings.protect = protect == 1;
}

void ReadTestPlaySettings(const std::string& iniPath, TestPlaySettings& settings) {
  // A key the file does not have leaves its setting as it is (the remembered one).
  constexpr uint32_t ABSENT = 0xFFFFFFFF;
  // ABSENT exceeds every limit, so a missing key, a value that wraps to it, or any over-range
  // number calls no apply.
  auto take = [&](const char* key, uint32_t highest, auto apply) {
    uint32_t value = ReadIniInt(iniPath, "TESTPLAY", key, ABSENT);
    if (value <= highest) apply(value);
  };
  take("HARD", 1, [&](uint32_t v) { settings.secondQuest = uint8_t(v); });
  take("STATE", 2, [&](uint32_t v) { settings.playerState = uint8_t(v); });
  take("BADGUYS", 1, [&](uint32_t v) { settings.startPageEnemies = uint8_t(v); });
  take("INVINCIBLE", 1, [&](uint32_t v) { settings.invincible = uint8_t(v); });
  take("PAGE", 256, [&](uint32_t v) {
    // 256 means "the selected object's page", with the stored start page 0.
    settings.useFixedPage = v < 256;
    // PAGE=12 gives a fixed start page 12; PAGE=256 clears useFixedPage and stores page 0.
    settings.fixedPage = v < 256 ? uint8_t(v) : 0;
  });
}

}  // namespace bw

/*
 * Keeps settings as a text file laid out like a registry export, one value a line. Every call goes
 * through OpenKey, which reads the whole file into StoredValue entries. Each entry is either a
 * parsed name, type and data, or a line that did not parse and is kept word for word. WriteSetting
 * replaces the first value whose name matches, ignoring case, drops any later duplicates and
 * rewrites the whole file through WriteFileAtomically. ReadSetting answers from the first value
 * whose name matches and succeeds only if its type and size fit.
 */
#include "app/core/SettingsStore.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "rom/AtomicFile.h"

namespace bw {

namespace fs = std::filesystem;

namespace {

// The section line. WriteSetting adds it at the top only when no kept line equals it exactly, so a
// change to its spelling makes old files get a second header.
constexpr const char* KEY_LINE = "[HKEY_CURRENT_USER\\Software\\Brickwright_Ex]";

// One line of the file. isValue decides whether name, type and data or rawLine is written back.
struct StoredValue {
  std::string name;
  uint32_t type = 0;
  std::string data;
  std::string rawLine;  // a line that is not a value: kept as it stands
  bool isValue = false;
};

// Case folding covers only A-Z, so "mdiframe_other" matches "MDIFRAME_OTHER" and every other byte
// must be equal.
bool SameName(const std::string& a, const char* b) {
  size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Gives -1 for anything that is not a hex digit; every caller treats that as a failed parse.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted text starting at `pos` (the opening quote); advances past the closing quote.
bool ParseQuoted(const std::string& line, size_t& pos, std::string& text) {
  // A backslash takes the next character as it stands, which undoes Quote. Without a closing quote
  // the line fails and is later kept as a raw line.
  if (pos >= line.size() || line[pos] != '"') return false;
  text.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < line.size()) c = line[++pos];
    text += c;
  }
  return false;
}

// Takes pairs of hex digits with optional blanks and commas between them: "2c, 00,ff" and "2c00ff"
// both give the bytes 2c 00 ff. A lone trailing digit fails, and empty text gives empty data and
// succeeds.
bool ParseHexBytes(const std::string& text, std::string& data) {
  data.clear();
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= text.size()) break;
    if (pos + 1 >= text.size()) return false;
    int high = HexDigit(text[pos]), low = HexDigit(text[pos + 1]);
    if (high < 0 || low < 0) return false;
    data += char(high * 16 + low);
    pos += 2;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos < text.size() && text[pos] == ',') ++pos;
  }
  return true;
}

bool ParseValueLine(const std::string& line, StoredValue& value) {
  size_t pos = 0;
  // The quoted name must be followed directly by '=', with no blanks in between.
  if (!ParseQuoted(line, pos, value.name) || pos >= line.size() || line[pos] != '=') return false;
  std::string rest = line.substr(pos + 1);
  if (rest.starts_with("\"")) {
    size_t textPos = 0;
    std::string text;
    if (!ParseQuoted(rest, textPos, text)) return false;
    value.type = SETTING_SZ;
    // The terminating zero is stored too, as WriteSetting stores text, so a read reports the same
    // size either way.
    value.data = text + '\0';
    return true;
  }
  if (rest.starts_with("dword:")) {
    std::string digits = rest.substr(6);
    // One to eight digits: dword:00010003 gives 0x10003, stored as the little-endian bytes 03 00
    // 01 00.
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t number = 0;
    for (char c : digits) {
      int digit = HexDigit(c);
      if (digit < 0) return false;
      number = number * 16 + uint32_t(digit);
    }
    value.type = SETTING_DWORD;
    value.data.assign(4, '\0');
    for (int i = 0; i < 4; ++i) value.data[i] = char(number >> (8 * i));
    return true;
  }
  if (rest.starts_with("hex:")) {
    value.type = SETTING_BINARY;
    return ParseHexBytes(rest.substr(4), value.data);
  }
  if (rest.starts_with("hex(")) {
    size_t close = rest.find("):");
    // "hex():" has no type digits and is rejected. The type is hexadecimal, so hex(7): gives type
    // 7.
    if (close == std::string::npos || close == 4) return false;
    uint32_t type = 0;
    for (size_t i = 4; i < close; ++i) {
      int digit = HexDigit(rest[i]);
      if (digit < 0) return false;
      type = type * 16 + uint32_t(digit);
    }
    value.type = type;
    return ParseHexBytes(rest.substr(close + 2), value.data);
  }
  return false;
}

// Escapes exactly the two characters that ParseQuoted unescapes, so names and text come back
// unchanged.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string HexList(const std::string& data) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) text += ',';
    text += DIGITS[uint8_t(data[i]) >> 4];
    text += DIGITS[uint8_t(data[i]) & 15];
  }
  return text;
}

std::string ValueLine(const StoredValue& value) {
  std::string line = Quote(value.name) + '=';
  if (value.type == SETTING_SZ) {
    // Text is written up to its first zero byte. Parsing adds the terminator back.
    std::string text = value.data.substr(0, value.data.find('\0'));
    return line + Quote(text);
  }
  // A DWORD whose data is not four bytes falls through to the hex(4): form, which keeps its bytes
  // as they are.
  if (value.type == SETTING_DWORD && value.data.size() == 4) {
    uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | uint8_t(value.data[i]);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", number);
    return line + "dword:" + digits;
  }
  if (value.type == SETTING_BINARY) return line + "hex:" + HexList(value.data);
  char type[16];
  std::snprintf(type, sizeof type, "hex(%x):", value.type);
  return line + type + HexList(value.data);
}

// Reads the key's file; false when it cannot be opened or created.
bool OpenKey(const SettingsStore& store, std::vector<StoredValue>& values) {
  values.clear();
  if (store.filePath.empty()) return false;
  std::error_code error;
  // On a first run the folders are created (their errors are ignored) and a file holding only the
  // key line is written. values stays empty.
  if (!fs::exists(store.filePath, error)) {
    // A first run creates the empty key.
    fs::create_directories(fs::path(store.filePath).parent_path(), error);
    return WriteFileAtomically(store.filePath, std::string(KEY_LINE) + "\n");
  }
  std::ifstream file(store.filePath, std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    // Drops a trailing carriage return so that files with CRLF line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    StoredValue value;
    value.isValue = ParseValueLine(line, value);
    // The key line, blank lines and unparsed lines are kept so that a rewrite leaves them in
    // place.
    if (!value.isValue) value.rawLine = line;
    values.push_back(std::move(value));
  }
  return true;
}

}  // namespace

SettingsStore UserSettingsStore() {
  fs::path folder;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME counts only when it is an absolute path. Without it or HOME the path is empty,
  // so every read fails and writes are lost.
  if (configHome && configHome[0] == '/') {
    folder = configHome;
  } else if (const char* home = std::getenv("HOME"); home && home[0]) {
    folder = fs::path(home) / ".config";
  } else {
    return {};
  }
  return {(folder / "Brickwright_Ex" / "settings.reg").string()};
}

bool WriteSetting(const SettingsStore& store, const char* name, SettingType type, const void* data, uint32_t size) {
  std::vector<StoredValue> values;
  if (!OpenKey(store, values)) return false;
  StoredValue updated;
  updated.isValue = true;
  updated.name = name;
  updated.type = type;
  updated.data.assign(static_cast<const char*>(data), size);
  // Text is cut at its first zero and one zero is appended: "ab\0cd" (size 6) is stored as "ab\0".
  if (type == SETTING_SZ) updated.data = updated.data.substr(0, updated.data.find('\0')) + '\0';
  bool replaced = false;
  std::string text;
  bool hasKeyLine = false;
  for (StoredValue& value : values) {
    if (value.isValue && SameName(value.name, name)) {
      if (replaced) continue;  // a duplicate written by hand: the first one stands for both
      value = updated;
      replaced = true;
    }
    hasKeyLine = hasKeyLine || (!value.isValue && value.rawLine == KEY_LINE);
  }
  if (!replaced) values.push_back(updated);
  // A file edited by hand that lacks the header gets it put back at the top.
  if (!hasKeyLine) text = std::string(KEY_LINE) + "\n";
  for (const StoredValue& value : values) text += (value.isValue ? ValueLine(value) : value.rawLine) + "\n";
  return WriteFileAtomically(store.filePath, text);
}

bool ReadSetting(const SettingsStore& store, const char* name, SettingType type, void* destination, uint32_t capacity,
                 uint32_t* size) {
  std::vector<StoredValue> values;
  if (!OpenKey(store, values)) return false;
  for (const StoredValue& value : values) {
    if (!value.isValue || !SameName(value.name, name)) continue;
    // Only the first name match is looked at: a wrong type or a value too large fails the read
    // even if a later duplicate would fit.
    if (value.data.size() > capacity || value.type != type) return false;
    std::memcpy(destination, value.data.data(), value.data.size());
    if (size) *size = uint32_t(value.data.size());
    return true;
  }
  return false;
}

bool WriteSettingDword(const SettingsStore& store, const char* name, uint32_t value) {
  // Little-endian, the same order in which ParseValueLine stores dword values.
  uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  return WriteSetting(store, name, SETTING_DWORD, bytes, 4);
}

uint32_t ReadSettingDword(const SettingsStore& store, const char* name, uint32_t fallback) {
  uint8_t bytes[4];
  uint32_t size = 0;
  if (!ReadSetting(store, name, SETTING_DWORD, bytes, 4, &size) || size != 4) return fallback;
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

bool WriteSettingText(const SettingsStore& store, const char* name, const std::string& text) {
  // The size counts the terminator that c_str supplies.
  return WriteSetting(store, name, SETTING_SZ, text.c_str(), uint32_t(text.size() + 1));
}

bool ReadSettingText(const SettingsStore& store, const char* name, std::string& text) {
  // Paths are UTF-8 here: room for the longest path the image holds, four bytes a character.
  std::string buffer(4 * 260, '\0');
  uint32_t size = 0;
  if (!ReadSetting(store, name, SETTING_SZ, buffer.data(), uint32_t(buffer.size()), &size)) return false;
  // The size includes the terminator, and find stops at the first zero, so neither ends up in the
  // text.
  text = buffer.substr(0, std::min<size_t>(size, buffer.find('\0')));
  return true;
}

}  // namespace bw

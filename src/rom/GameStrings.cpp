#include "rom/GameStrings.h"

#include <string_view>

#include "rom/Format.h"
#include "rom/HexScan.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

struct CharacterCode {
  uint8_t code;
  char character;
};

// game code, character it stands for (letters and digits are ranges, see DecodeTable)
constexpr CharacterCode PUNCTUATION[] = {
    {0x24, ' '}, {0x28, '-'}, {0x29, '*'}, {0x2B, '!'}, {0xAF, '.'}, {0xCF, '@'},
};

constexpr char ESCAPE = '#';
// An escape is read from this many characters, the "#" included.
constexpr size_t ESCAPE_CHARACTERS = 3;
constexpr uint8_t SPACE_CODE = 0x24;

// For each code the character it shows as, or 0 when it has none.
constexpr std::array<char, 256> DecodeTable() {
  std::array<char, 256> table{};
  for (int i = 0; i < 10; ++i) table[i] = char('0' + i);
  for (int i = 0; i < 26; ++i) table[0x0A + i] = char('A' + i);
  for (CharacterCode c : PUNCTUATION) table[c.code] = c.character;
  return table;
}

// For each ASCII character (already lower case) its code, or -1.
constexpr std::array<int16_t, 128> EncodeTable() {
  std::array<int16_t, 128> table{};
  for (int16_t& code : table) code = -1;
  for (int i = 0; i < 10; ++i) table['0' + i] = int16_t(i);
  for (int i = 0; i < 26; ++i) table['a' + i] = int16_t(0x0A + i);
  for (CharacterCode c : PUNCTUATION) table[uint8_t(c.character)] = c.code;
  return table;
}

constexpr std::array<char, 256> DECODE = DecodeTable();
constexpr std::array<int16_t, 128> ENCODE = EncodeTable();

constexpr uint32_t LongestEntry() {
  uint32_t longest = 0;
  for (const GameStringEntry& entry : GAME_STRINGS) longest = entry.length > longest ? entry.length : longest;
  return longest;
}
// Every code escaped still fits the dialog's buffer.
static_assert(LongestEntry() * ESCAPE_CHARACTERS < GAME_STRING_TEXT_SIZE);

bool IsEntry(int32_t index) {
  return index >= 0 && index < GameStringCount();
}

// The entry's bytes: in the CPU space for PRG strings, in the CHR ROM for the title screen's.
template <typename Rom>
auto EntryBytes(Rom& rom, const GameStringEntry& entry) {
  return entry.place == StringPlace::CHR ? rom.chr.data() + entry.address : rom.cpuSpace.data() + entry.address;
}

// Byte length of the UTF-8 character that starts at `at` (1 for a stray byte), kept inside text.
size_t CharacterLength(std::string_view text, size_t at) {
  uint8_t lead = uint8_t(text[at]);
  size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  return length < text.size() - at ? length : text.size() - at;
}

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The "#%x" escape read from exactly `escape`; 0x24 when it is not one.
uint8_t ReadEscape(std::string_view escape) {
  uint8_t code = SPACE_CODE;
  if (escape.empty() || escape.front() != ESCAPE) return code;
  escape.remove_prefix(1);
  return ScanHexByte(escape, code) ? code : SPACE_CODE;
}

std::string Lowered(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

// Reads the code that starts at `at` of the lowered text; returns where the next one starts.
size_t NextCode(std::string_view input, size_t at, uint8_t& code) {
  uint8_t c = uint8_t(input[at]);
  if (c < ENCODE.size() && ENCODE[c] >= 0) {
    code = uint8_t(ENCODE[c]);
    return at + 1;
  }
  // Anything else starts an escape of three characters, whether or not it is one.
  size_t end = at;
  for (size_t k = 0; k < ESCAPE_CHARACTERS && end < input.size(); ++k) end += CharacterLength(input, end);
  code = ReadEscape(input.substr(at, end - at));
  return end;
}

}  // namespace

// The chr array is 8 KiB; entries must lie inside it and inside the 64 KiB space.
static_assert([] {
  for (const GameStringEntry& entry : GAME_STRINGS) {
    uint32_t limit = entry.place == StringPlace::CHR ? CHR_SIZE : CPU_SPACE_SIZE;
    if (uint32_t(entry.address) + entry.length > limit) return false;
  }
  return true;
}());

int32_t GameStringLength(int32_t index) {
  return IsEntry(index) ? GAME_STRINGS[index].length : 0;
}

std::string DecodeGameString(const RomImage& rom, int32_t index) {
  std::string text;
  if (!IsEntry(index)) return text;
  const GameStringEntry& entry = GAME_STRINGS[index];
  const uint8_t* bytes = EntryBytes(rom, entry);
  for (uint32_t i = 0; i < entry.length; ++i) {
    char character = DECODE[bytes[i]];
    text += character ? std::string(1, character) : Format("#%.2X", bytes[i]);
  }
  return text;
}

bool EncodeGameString(RomImage& rom, int32_t index, const std::string& text) {
  if (!IsEntry(index)) return false;
  const GameStringEntry& entry = GAME_STRINGS[index];
  std::string lower = Lowered(text);
  std::string_view input = lower;
  uint8_t* bytes = EntryBytes(rom, entry);
  size_t at = 0;
  for (uint32_t i = 0; i < entry.length; ++i) {
    if (at >= input.size()) {
      bytes[i] = SPACE_CODE;
      continue;
    }
    at = NextCode(input, at, bytes[i]);
  }
  return true;
}

int32_t GameStringCodeCount(const std::string& text) {
  std::string lower = Lowered(text);
  std::string_view input = lower;
  int32_t count = 0;
  uint8_t code = 0;
  for (size_t at = 0; at < input.size(); ++count) at = NextCode(input, at, code);
  return count;
}

bool WriteGameString(Workspace& ws, StringEditSession& session, int32_t index, const std::string& text) {
  if (!IsEntry(index)) return false;
  // A text too long for the entry is refused whole rather than cut.
  if (GameStringCodeCount(text) > GameStringLength(index)) return false;
  if (!session.snapshotTaken) {
    TakeUndoSnapshot(ws, texts::UNDO_STRING_EDIT);
    session.snapshotTaken = true;
  }
  EncodeGameString(ws.rom, index, text);
  ws.rom.modified = true;
  return true;
}

}  // namespace bw

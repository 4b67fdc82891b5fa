#pragma once
// The game's fixed-length text strings: the tile numbers the game prints for its status bar,
// messages and title screen lines, read as text and written back.

#include <array>
#include <cstdint>
#include <string>

#include "rom/Texts.h"

namespace bw {

struct RomImage;
struct Workspace;

enum class StringPlace : uint8_t { PRG, CHR };

struct GameStringEntry {
  const char* label;
  uint8_t length;     // bytes; the game prints exactly this many
  StringPlace place;  // PRG: `address` is a CPU address; CHR: an offset into the CHR ROM
  uint16_t address;
};

// label, bytes, where, address
inline constexpr std::array<GameStringEntry, 20> GAME_STRINGS = {{
    {texts::GAME_STRING_LABELS[0], 5, StringPlace::PRG, 0x8755},
    {texts::GAME_STRING_LABELS[1], 5, StringPlace::PRG, 0x879B},
    {texts::GAME_STRING_LABELS[2], 5, StringPlace::PRG, 0x87AE},
    {texts::GAME_STRING_LABELS[3], 5, StringPlace::PRG, 0x87ED},
    {texts::GAME_STRING_LABELS[4], 11, StringPlace::PRG, 0x875D},
    {texts::GAME_STRING_LABELS[5], 5, StringPlace::PRG, 0x8786},
    {texts::GAME_STRING_LABELS[6], 7, StringPlace::PRG, 0x87A3},
    {texts::GAME_STRING_LABELS[7], 9, StringPlace::PRG, 0x87B6},
    {texts::GAME_STRING_LABELS[8], 21, StringPlace::PRG, 0x87C3},
    {texts::GAME_STRING_LABELS[9], 16, StringPlace::PRG, 0x8D57},
    {texts::GAME_STRING_LABELS[10], 16, StringPlace::PRG, 0x8D6B},
    {texts::GAME_STRING_LABELS[11], 22, StringPlace::PRG, 0x8D7F},
    {texts::GAME_STRING_LABELS[12], 15, StringPlace::PRG, 0x8D98},
    {texts::GAME_STRING_LABELS[13], 19, StringPlace::PRG, 0x8DAB},
    {texts::GAME_STRING_LABELS[14], 27, StringPlace::PRG, 0x8DC2},
    {texts::GAME_STRING_LABELS[15], 13, StringPlace::PRG, 0x8DE1},
    {texts::GAME_STRING_LABELS[16], 17, StringPlace::PRG, 0x8DF2},
    {texts::GAME_STRING_LABELS[17], 14, StringPlace::CHR, 0x1FA5},
    {texts::GAME_STRING_LABELS[18], 13, StringPlace::CHR, 0x1FB6},
    {texts::GAME_STRING_LABELS[19], 13, StringPlace::CHR, 0x1FC6},
}};

/// The string dialog's text buffer, terminator included: every entry decodes into it whole.
constexpr uint32_t GAME_STRING_TEXT_SIZE = 82;

/// The number of entries (20).
constexpr int32_t GameStringCount() {
  return int32_t(GAME_STRINGS.size());
}
/// The entry's byte count, or 0 for an index that names no entry.
int32_t GameStringLength(int32_t index);

/// The entry as text: one character per code, "#%.2X" for a code without one. Empty for an
/// index that names no entry.
std::string DecodeGameString(const RomImage& rom, int32_t index);

/// Writes exactly the entry's byte count from `text` (UTF-8): letters in either case, digits,
/// " -*!.@", and "#" with hexadecimal digits for any code; the rest of the entry is filled with
/// spaces. False, with nothing written, for an index that names no entry.
bool EncodeGameString(RomImage& rom, int32_t index, const std::string& text);

/// How many codes `text` gives as EncodeGameString reads it (an escape is one code); more than
/// the entry's length would not fit.
int32_t GameStringCodeCount(const std::string& text);

/// One opening of the string dialog: the first write of the opening takes the undo snapshot,
/// later writes belong to it.
struct StringEditSession {
  bool snapshotTaken = false;
};

/// The dialog's write button: snapshot (once per session), encode, mark the image modified.
/// `index` is the selected entry, -1 when none; refused (false, nothing changed) unless it
/// names an entry and the text fits it.
bool WriteGameString(Workspace& ws, StringEditSession& session, int32_t index, const std::string& text);

}  // namespace bw

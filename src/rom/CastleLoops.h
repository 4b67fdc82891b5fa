#pragma once
// The castle loop tables: where a looping castle checks the player's world, page and height,
// and where its terrain data continues when the check fails. The editor shows and writes them
// as hexadecimal bytes without interpreting them.

#include <array>
#include <cstdint>
#include <string>

#include "rom/Texts.h"

namespace bw {

struct RomImage;
struct Workspace;

struct LoopField {
  uint16_t address;    // CPU address
  uint8_t count;       // 11 for a table (entry k of the four tables is one check), 1 for a byte
  uint16_t controlId;  // the loop dialog's edit field
  const char* label;
};

// CPU address, bytes, dialog field, label; the last two are world 7's own settings
inline constexpr std::array<LoopField, 6> LOOP_FIELDS = {{
    {0xC06B, 11, 2056, texts::LOOP_LABEL_WORLD},
    {0xC076, 11, 2001, texts::LOOP_LABEL_PAGE},
    {0xC081, 11, 2005, texts::LOOP_LABEL_HEIGHT},
    {0x9BF8, 11, 2059, texts::LOOP_LABEL_RETURN},
    {0xC0FC, 1, 2060, texts::LOOP_LABEL_WORLD},
    {0xC119, 1, 2061, texts::LOOP_LABEL_WORLD},
}};

/// Characters the dialog's edit fields accept: 11 values of two digits with spaces between
/// (one more for a three-digit value), and two digits for a single byte.
constexpr uint32_t LOOP_TABLE_FIELD_LIMIT = 33;
constexpr uint32_t LOOP_BYTE_FIELD_LIMIT = 2;

/// The texts of the dialog's fields, in LOOP_FIELDS order.
using LoopFieldTexts = std::array<std::string, LOOP_FIELDS.size()>;

/// Each table as "%.2x %.2x ... %.2x" (lower case, single spaces), each single byte as "%.2x".
LoopFieldTexts FormatLoopFields(const RomImage& rom);

/// The dialog's OK: every field must give exactly its count of hexadecimal values ("%x" each,
/// white space between); otherwise false and nothing changes (the dialog stays open and names
/// the field, FindBadLoopField).
/// Then takes the undo snapshot, marks the image modified and stores each value's low byte,
/// even when nothing differs.
bool ApplyLoopFields(Workspace& ws, const LoopFieldTexts& fields);

/// The index in LOOP_FIELDS of the first field that does not give its count of values, or -1
/// when every field does (what keeps ApplyLoopFields from writing).
int32_t FindBadLoopField(const LoopFieldTexts& fields);

}  // namespace bw

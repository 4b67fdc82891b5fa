/*
 * Converts the castle loop bytes between the image and the dialog's hexadecimal texts. Formatting
 * reads each field's count of bytes at its CPU address. Applying parses every field before writing
 * any byte, so one bad field leaves the image untouched; FindBadLoopField runs the same parse to
 * name that field.
 */
#include "rom/CastleLoops.h"

#include <string_view>

#include "rom/Format.h"
#include "rom/HexScan.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// The largest field count; the static_assert below keeps every LOOP_FIELDS count within it, so
// ParsedField's array is always large enough.
constexpr uint32_t MAX_LOOP_VALUES = 11;

struct ParsedField {
  std::array<uint8_t, MAX_LOOP_VALUES> values{};
};

bool ParseLoopField(std::string_view text, uint32_t count, ParsedField& parsed) {
  for (uint32_t i = 0; i < count; ++i) {
    if (!ScanHexByte(text, parsed.values[i])) return false;
  }
  // Anything after the last value would be lost without a word: such a field is refused too.
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

}  // namespace

static_assert([] {
  for (const LoopField& field : LOOP_FIELDS) {
    if (field.count > MAX_LOOP_VALUES) return false;
  }
  return true;
}());

LoopFieldTexts FormatLoopFields(const RomImage& rom) {
  LoopFieldTexts texts;
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    const LoopField& field = LOOP_FIELDS[f];
    for (uint32_t i = 0; i < field.count; ++i) {
      // Example: bytes 0x05 then 0x1A give "05 1a", with no space before the first value.
      texts[f] += Format(i ? " %.2x" : "%.2x", rom.At(field.address + i));
    }
  }
  return texts;
}

int32_t FindBadLoopField(const LoopFieldTexts& fields) {
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    ParsedField parsed;
    if (!ParseLoopField(fields[f], LOOP_FIELDS[f].count, parsed)) return int32_t(f);
  }
  return -1;
}

bool ApplyLoopFields(Workspace& ws, const LoopFieldTexts& fields) {
  std::array<ParsedField, LOOP_FIELDS.size()> parsed;
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    if (!ParseLoopField(fields[f], LOOP_FIELDS[f].count, parsed[f])) return false;
  }
  // The snapshot and the modified mark come only after every field has parsed, so a refused OK
  // leaves neither behind.
  TakeUndoSnapshot(ws, texts::UNDO_LOOP_EDIT);
  ws.rom.modified = true;
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    for (uint32_t i = 0; i < LOOP_FIELDS[f].count; ++i) ws.rom.At(LOOP_FIELDS[f].address + i) = parsed[f].values[i];
  }
  return true;
}

}  // namespace bw

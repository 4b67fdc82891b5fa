#pragma once
// The start-position fields of the test-play settings dialog: what number a field shows for a
// mode, how the shown number converts when the mode changes, and what OK takes from it. Both
// axes show off as its own number (0 across, -1 down), a cell position in 16-pixel units
// (down counted from -1, one row above the position the game takes) or dots.

#include <cstdint>
#include <string>

namespace bw {

enum class Axis { Horizontal, Vertical };

struct NumberRange {
  int32_t low;
  int32_t high;
};

/// The range of the field in `mode` (cell: 0-15 across, -1 to 12 down; dots: 0-240 across,
/// 0-208 down; off: the single number the field shows).
NumberRange PositionRange(Axis axis, uint8_t mode);

/// The number shown for a stored mode and value when the dialog opens.
int32_t ShownPosition(Axis axis, uint8_t mode, uint8_t value);

/// The number shown after the mode changed from `from` to `to` (not off): dots become cells and
/// cells dots, then the number is clamped to the new range.
int32_t ConvertShownPosition(Axis axis, uint8_t from, uint8_t to, int32_t number);

/// The value OK stores for `number` in `mode` (not off); false when it is outside the range.
bool PositionValue(Axis axis, uint8_t mode, int32_t number, uint8_t& value);

/// A dialog field's text as a signed decimal integer (blanks around it allowed); false when it
/// is none or does not fit 32 bits.
bool ParseFieldInteger(const std::string& text, int32_t& number);

}  // namespace bw

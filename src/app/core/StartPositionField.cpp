/*
 * Converts a start-position byte to the number shown in a field and back. In cell mode the number
 * is the byte divided by 16, shifted down by one on the vertical axis; in dot mode it is the byte
 * itself. PositionRange bounds both directions, and ParseFieldInteger reads the field's text.
 */
#include "app/core/StartPositionField.h"

#include <algorithm>

#include "emu/TestPlay.h"

namespace bw {

namespace {

// Down, a cell number is one row above the position: the position is the bottom of the cell.
int32_t CellOffset(Axis axis) {
  return axis == Axis::Vertical ? 1 : 0;
}

}  // namespace

NumberRange PositionRange(Axis axis, uint8_t mode) {
  const bool vertical = axis == Axis::Vertical;
  switch (mode) {
    case POSITION_CELL:
      // The vertical cell range -1..12 matches bytes 0..208 in dots: 208 / 16 - 1 = 12.
      return vertical ? NumberRange{-1, 12} : NumberRange{0, 15};
    case POSITION_DOTS:
      return vertical ? NumberRange{0, 208} : NumberRange{0, 240};
    default:
      // The other modes give a one-value range, which ShownPosition shows as its low end.
      return vertical ? NumberRange{-1, -1} : NumberRange{0, 0};
  }
}

int32_t ShownPosition(Axis axis, uint8_t mode, uint8_t value) {
  switch (mode) {
    case POSITION_CELL:
      // Integer division drops the low four bits: a vertical byte of 0x57 shows as 5 - 1 = 4, and
      // a horizontal one as 5.
      return value / 16 - CellOffset(axis);
    case POSITION_DOTS:
      return value;
    default:
      return PositionRange(axis, POSITION_OFF).low;
  }
}

int32_t ConvertShownPosition(Axis axis, uint8_t from, uint8_t to, int32_t number) {
  // Going to a mode other than cells or dots passes the number through unchanged.
  if (to != POSITION_CELL && to != POSITION_DOTS) return number;
  if (from == POSITION_DOTS && to == POSITION_CELL) number = number / 16 - CellOffset(axis);
  // Vertical cell 4 becomes (4 + 1) * 16 = 80 dots, and the result is then clamped to the target's
  // range.
  if (from == POSITION_CELL && to == POSITION_DOTS) number = (number + CellOffset(axis)) * 16;
  const NumberRange range = PositionRange(axis, to);
  return std::clamp(number, range.low, range.high);
}

bool PositionValue(Axis axis, uint8_t mode, int32_t number, uint8_t& value) {
  const NumberRange range = PositionRange(axis, mode);
  // Off modes and out-of-range numbers return false and leave value untouched.
  if ((mode != POSITION_CELL && mode != POSITION_DOTS) || number < range.low || number > range.high) return false;
  value = uint8_t(mode == POSITION_CELL ? (number + CellOffset(axis)) * 16 : number);
  return true;
}

// Leading and trailing blanks are trimmed and one sign is allowed; blank, sign-only or non-digit
// text fails.
bool ParseFieldInteger(const std::string& text, int32_t& number) {
  size_t pos = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (pos == std::string::npos) return false;
  bool negative = text[pos] == '-';
  if (negative || text[pos] == '+') ++pos;
  if (pos > end) return false;
  int64_t value = 0;
  for (; pos <= end; ++pos) {
    if (text[pos] < '0' || text[pos] > '9') return false;
    value = value * 10 + (text[pos] - '0');
    // The limit INT32_MAX + 1 lets "-2147483648" through, while "2147483648" is rejected after the
    // sign is applied.
    if (value > int64_t(INT32_MAX) + 1) return false;
  }
  value = negative ? -value : value;
  if (value > INT32_MAX) return false;
  number = int32_t(value);
  return true;
}

}  // namespace bw

/*
 * Tests the conversions behind a start-position field that shows a position as off, in cells or in
 * dots. They cover the number shown when the mode changes, the number shown for a stored byte when
 * the dialog opens, the byte stored from the number on OK, and how the field's text is parsed. A
 * cell is 16 dots; vertically the cell number is one less than dots divided by 16, so 208 dots is
 * cell 12 and cell -1 is dot 0.
 */
#include <gtest/gtest.h>

#include "app/core/StartPositionField.h"
#include "emu/TestPlay.h"

namespace bw {
namespace {

TEST(StartPositionField, ModeChangesConvertAndClamp) {
  // Each row gives the axis, the mode before and after the change, the number in the field and the
  // number it must show afterwards; a change to the same mode still clamps.
  const struct {
    Axis axis;
    uint8_t from, to;
    // Horizontal 200 dots becomes cell 12 because the division drops the remainder of 8.
    int32_t number, shown;
  } cases[] = {
      {Axis::Horizontal, POSITION_DOTS, POSITION_CELL, 200, 12},
      {Axis::Horizontal, POSITION_CELL, POSITION_DOTS, 12, 192},
      {Axis::Horizontal, POSITION_CELL, POSITION_DOTS, 15, 240},
      {Axis::Horizontal, POSITION_OFF, POSITION_CELL, 0, 0},
      {Axis::Horizontal, POSITION_CELL, POSITION_CELL, 99, 15},  // the opening's own-mode pass clamps
      {Axis::Horizontal, POSITION_DOTS, POSITION_OFF, 77, 77},   // off only disables the field
      {Axis::Vertical, POSITION_DOTS, POSITION_CELL, 208, 12},
      {Axis::Vertical, POSITION_DOTS, POSITION_CELL, 0, -1},
      {Axis::Vertical, POSITION_CELL, POSITION_DOTS, -1, 0},
      {Axis::Vertical, POSITION_CELL, POSITION_DOTS, 12, 208},
      {Axis::Vertical, POSITION_OFF, POSITION_DOTS, -1, 0},
      {Axis::Vertical, POSITION_DOTS, POSITION_DOTS, 300, 208},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertShownPosition(c.axis, c.from, c.to, c.number), c.shown)
        << (c.axis == Axis::Vertical) << " " << int(c.from) << "->" << int(c.to) << " " << c.number;
  }
}

TEST(StartPositionField, OpeningShowsAndOkStoresByMode) {
  EXPECT_EQ(ShownPosition(Axis::Horizontal, POSITION_OFF, 200), 0);
  EXPECT_EQ(ShownPosition(Axis::Vertical, POSITION_OFF, 200), -1);
  EXPECT_EQ(ShownPosition(Axis::Horizontal, POSITION_CELL, 200), 12);
  EXPECT_EQ(ShownPosition(Axis::Vertical, POSITION_CELL, 208), 12);
  EXPECT_EQ(ShownPosition(Axis::Vertical, POSITION_DOTS, 99), 99);

  const struct {
    Axis axis;
    uint8_t mode;
    int32_t number;
    bool stored;
    // stored is whether PositionValue accepts the number, and value is the byte it leaves, still 0
    // when the number is refused.
    uint8_t value;
  } cases[] = {
      {Axis::Horizontal, POSITION_CELL, 15, true, 240},  {Axis::Horizontal, POSITION_CELL, 16, false, 0},
      {Axis::Horizontal, POSITION_DOTS, 240, true, 240}, {Axis::Horizontal, POSITION_DOTS, -1, false, 0},
      {Axis::Vertical, POSITION_CELL, -1, true, 0},      {Axis::Vertical, POSITION_CELL, 12, true, 208},
      {Axis::Vertical, POSITION_CELL, 13, false, 0},     {Axis::Vertical, POSITION_DOTS, 209, false, 0},
      {Axis::Vertical, POSITION_OFF, -1, false, 0},
  };
  // The rows mark the limits: horizontal cell 15 stores 240 but 16 is refused, vertical cells run
  // from -1 (byte 0) to 12 (byte 208), vertical dots above 208 are refused, and off never stores.
  for (const auto& c : cases) {
    uint8_t value = 0;
    EXPECT_EQ(PositionValue(c.axis, c.mode, c.number, value), c.stored) << int(c.mode) << " " << c.number;
    EXPECT_EQ(value, c.value);
  }
}

// Only decimal digits with an optional sign and surrounding spaces are accepted; hex, inner
// spaces, trailing letters and anything outside int32 are refused, and the number stays 0 then.
TEST(StartPositionField, FieldIntegers) {
  const struct {
    const char* text;
    bool valid;
    int32_t number;
  } cases[] = {
      {"12", true, 12},
      {" -1 ", true, -1},
      {"+7", true, 7},
      {"", false, 0},
      {"-", false, 0},
      {"1a", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
  };
  for (const auto& c : cases) {
    int32_t number = 0;
    EXPECT_EQ(ParseFieldInteger(c.text, number), c.valid) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
  }
}

}  // namespace
}  // namespace bw

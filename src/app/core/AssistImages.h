#pragma once
// The object view's assist images: 24 small pictures of 16 x 16 pixels drawn over object cells
// to hint at a block's content, the direction of a platform or fire bar, or an enemy that stands
// still, and the arrow that marks the halfway page. Images 20-23 are blank.
//
//  0 up arrow             6 power mushroom        12 arrow curving clockwise          18 ring with "S"
//  1 down arrow           7 1UP mushroom          13 circle of arrows clockwise       19 poison mushroom
//  2 left arrow           8 coin                  14 arrow curving counter-clockwise
//  3 right arrow          9 coin marked 10        15 circle of arrows counter-clockwise
//  4 thick up-down arrow 10 beanstalk sprout      16 horizontal double arrow
//  5 thick left-right    11 star                  17 vertical double arrow

#include <cstdint>

namespace bw {

constexpr int32_t ASSIST_IMAGE_COUNT = 24;
constexpr int32_t ASSIST_IMAGE_SIZE = 16;

/// Pixel (x, y) of assist image `image` as 0xFFRRGGBB, or 0 where the image is transparent
/// (and for every pixel outside the images).
uint32_t AssistImagePixel(int32_t image, int32_t x, int32_t y);

}  // namespace bw

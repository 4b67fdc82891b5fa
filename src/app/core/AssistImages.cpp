/*
 * Builds a table of 16×16 ARGB icons at compile time from text drawings and serves single pixels
 * from it. Each image entry picks one drawing, a turn that maps output coordinates back onto the
 * drawing, and for the mushroom drawing the colour keys that its "c" and "s" cells take.
 * ComputePixel resolves one output pixel through the turn, the cap and spot substitution and the
 * colour table. ComputeAllPixels runs it for every pixel of every image into ASSIST_PIXELS, so no
 * drawing is read at run time. AssistImagePixel only checks bounds and indexes that table.
 */
#include "app/core/AssistImages.h"

#include <array>
#include <cstddef>

namespace bw {

namespace {

// The drawings, one character a pixel: "." transparent, otherwise a colour of ASSIST_COLOURS.
// Several images are one drawing turned, mirrored or coloured differently (ASSIST_IMAGES).
using Drawing = std::array<const char*, ASSIST_IMAGE_SIZE>;
// The first eleven values index DRAWINGS in the same order, so adding or moving a drawing means
// changing both together; NONE has no drawing and must stay last, since ComputePixel returns
// before indexing DRAWINGS with it.
enum DrawingId : uint8_t { UP, THICK, THIN, MUSHROOM, COIN, COIN10, SPROUT, STAR, CURVE, CIRCLE, RING, NONE };
// Indexed as [row][column], so a row is the pixel's y; every row needs exactly 16 characters,
// because a Transpose turn reads a column index from y and a shorter row would be read past its
// end during constant evaluation, which fails the build.
constexpr Drawing DRAWINGS[] = {
    // up
    {
        "................",
        ".......kk.......",
        "......kwwk......",
        ".....kwwwwk.....",
        "....kwwwwwwk....",
        "...kwwwwwwwwk...",
        "..kwwwwwwwwwwk..",
        "..kkkkwwwwkkkk..",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kkkkkk.....",
        "................",
    },
    // thick
    {
        ".......kk.......",
        "......kwwk......",
        ".....kwwwwk.....",
        "....kwwwwwwk....",
        "...kwwwwwwwwk...",
        "...kkkwwwwkkk...",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        ".....kwwwwk.....",
        "...kkkwwwwkkk...",
        "...kwwwwwwwwk...",
        "....kwwwwwwk....",
        ".....kwwwwk.....",
        "......kwwk......",
        ".......kk.......",
    },
    // thin
    {
        "................",
        ".......kk.......",
        "......kwwk......",
        ".....kwwwwk.....",
        "....kwwwwwwk....",
        "....kkkwwkkk....",
        "......kwwk......",
        "......kwwk......",
        "......kwwk......",
        "......kwwk......",
        "....kkkwwkkk....",
        "....kwwwwwwk....",
        ".....kwwwwk.....",
        "......kwwk......",
        ".......kk.......",
        "................",
    },
    // mushroom
    {
        "................",
        ".....kkkkkk.....",
        "...kkcssssckk...",
        "..kccsssssscck..",
        ".kccccsssscccck.",
        ".kssccccccccssk.",
        "kssssccccccssssk",
        "ksssccccccccsssk",
        "kcccccccccccccck",
        "kkkkkkkkkkkkkkkk",
        "...kppppppppk...",
        "..kppkppppkppk..",
        "..kppkppppkppk..",
        "..kppppppppppk..",
        "...kkkkkkkkkk...",
        "................",
    },
    // coin
    {
        "................",
        "......kkkk......",
        ".....koyyok.....",
        "....koyyyyok....",
        "....kywyyyyk....",
        "...koywyyyyok...",
        "...koywyyyyok...",
        "...koywyyyyok...",
        "...koywyyyyok...",
        "...koywyyyyok...",
        "...koywyyyyok...",
        "....kywyyyyk....",
        "....koyyyyok....",
        ".....koyyok.....",
        "......kkkk......",
        "................",
    },
    // coin10
    {
        "................",
        ".....kkkkkk.....",
        "....kyyyyyyk....",
        "...kyyyyyyyyk...",
        "..kyyyyyyyyyyk..",
        "..kyykyykkkyyk..",
        "..kykkyykykyyk..",
        "..kyykyykykyyk..",
        "..kyykyykykyyk..",
        "..kykkkykkkyyk..",
        "..kyyyyyyyyyyk..",
        "...kyyyyyyyyk...",
        "....kyyyyyyk....",
        ".....kkkkkk.....",
        "................",
        "................",
    },
    // sprout
    {
        "................",
        "........kk......",
        ".......kllk.....",
        "......kllk......",
        "..kkk.klk..kkk..",
        ".klllkklk.klllk.",
        ".kllllklkkllllk.",
        "..kllllllllllk..",
        "...kkkkllkkkk...",
        "......klk.......",
        "......kllk......",
        ".......klk......",
        "......kllk......",
        ".....kkkkkk.....",
        "....kddddddk....",
        "....kkkkkkkk....",
    },
    // star
    {
        "................",
        ".......kk.......",
        "......kyyk......",
        "......kyyk......",
        ".....kyyyyk.....",
        "kkkkkkyyyykkkkkk",
        "kyyyyyyyyyyyyyyk",
        ".kyyyykyykyyyyk.",
        "..kyyykyykyyyk..",
        "...kyyyyyyyyk...",
        "...kyyyyyyyyk...",
        "..kyyyykkyyyyk..",
        "..kyyyk..kyyyk..",
        ".kyyyk....kyyyk.",
        ".kyyk......kyyk.",
        ".kkk........kkk.",
    },
    // curve
    {
        "................",
        "................",
        "....kkkkkk......",
        "..kkwwwwwwkk....",
        ".kwwkkkkkkwwk...",
        "kwwk......kwwk..",
        "kwk........kwk..",
        "kwk.......kkwkk.",
        "kwk......kwwwwwk",
        "kwk.......kwwwk.",
        "kwk........kwk..",
        "kkk.........k...",
        "................",
        "................",
        "................",
        "................",
    },
    // circle
    {
        "................",
        ".....kkkkkk.....",
        "...kkwwwwwwkk...",
        "..kwwkkkkkkwwk..",
        ".kwwk......kwk..",
        ".kwk.....kkkwkkk",
        "kwk......kwwwwwk",
        "kwk.......kwwwk.",
        "kwk........kwk..",
        "kwk.........k...",
        ".kwk.......kk...",
        ".kwwk.....kwk...",
        "..kwwkkkkkwwk...",
        "...kkwwwwwwk....",
        ".....kkkkkk.....",
        "................",
    },
    // ring
    {
        "................",
        ".....kkkkkk.....",
        "...kkrrrrrrkk...",
        "..krrkkkkkkrrk..",
        ".krkwwwwwwwwkrk.",
        ".krkwwkkkkwwkrk.",
        "krkwwkwwwwwwwkrk",
        "krkwwkwwwwwwwkrk",
        "krkwwwkkkkwwwkrk",
        "krkwwwwwwwkwwkrk",
        "krkwwwwwwwkwwkrk",
        ".krkwwkkkkwwkrk.",
        ".krkwwwwwwwwkrk.",
        "..krrkkkkkkrrk..",
        "...kkrrrrrrkk...",
        ".....kkkkkk.....",
    },
};

// Maps one drawing character to a colour with full alpha; "g" appears in no drawing and is only
// reached as a mushroom spot colour.
struct AssistColour {
  char key;
  uint32_t argb;
};
// Columns: the drawings' character, its colour. In the mushrooms "c" is the cap and "s" its
// spots, coloured per image.
constexpr AssistColour ASSIST_COLOURS[] = {
    {'k', 0xFF000000}, {'w', 0xFFFFFFFF}, {'r', 0xFFD82810}, {'g', 0xFF008800}, {'l', 0xFF60D850},
    {'y', 0xFFF8D028}, {'o', 0xFFC87800}, {'p', 0xFFFCE4B0}, {'d', 0xFF604000},
};

// Each turn says where output pixel (x, y) reads from in the drawing, not where a drawing cell
// goes; with 15 as the last index, FlipVertical reads row 15 - y and TransposeFlipHorizontal reads
// column y of row 15 - x.
enum class Turn : uint8_t { None, FlipVertical, FlipHorizontal, Transpose, TransposeFlipHorizontal };

struct AssistImageEntry {
  DrawingId drawing;
  Turn turn;
  char cap;   // the colour key that "c" stands for
  char spot;  // the colour key that "s" stands for
};
// Columns: the drawing, how it is turned, the cap and spot colours (mushrooms only); one line per
// image, 0-23.
constexpr AssistImageEntry ASSIST_IMAGES[ASSIST_IMAGE_COUNT] = {
    {UP, Turn::None, 0, 0},                     // 0 up arrow
    {UP, Turn::FlipVertical, 0, 0},             // 1 down arrow
    {UP, Turn::Transpose, 0, 0},                // 2 left arrow
    {UP, Turn::TransposeFlipHorizontal, 0, 0},  // 3 right arrow
    {THICK, Turn::None, 0, 0},                  // 4 thick up-and-down double arrow
    {THICK, Turn::Transpose, 0, 0},             // 5 thick left-and-right double arrow
    {MUSHROOM, Turn::None, 'p', 'r'},           // 6 power mushroom
    {MUSHROOM, Turn::None, 'p', 'g'},           // 7 1UP mushroom
    {COIN, Turn::None, 0, 0},                   // 8 coin
    {COIN10, Turn::None, 0, 0},                 // 9 coin marked 10
    {SPROUT, Turn::None, 0, 0},                 // 10 beanstalk sprout
    {STAR, Turn::None, 0, 0},                   // 11 star
    {CURVE, Turn::None, 0, 0},                  // 12 arrow curving clockwise
    {CIRCLE, Turn::None, 0, 0},                 // 13 circle of arrows clockwise
    {CURVE, Turn::FlipHorizontal, 0, 0},        // 14 arrow curving counter-clockwise
    {CIRCLE, Turn::FlipHorizontal, 0, 0},       // 15 circle of arrows counter-clockwise
    {THIN, Turn::Transpose, 0, 0},              // 16 horizontal double arrow
    {THIN, Turn::None, 0, 0},                   // 17 vertical double arrow
    {RING, Turn::None, 0, 0},                   // 18 ring with S (standing still)
    {MUSHROOM, Turn::None, 'y', 'd'},           // 19 poison mushroom
    {NONE, Turn::None, 0, 0},                   // 20-23 blank
    {NONE, Turn::None, 0, 0},
    {NONE, Turn::None, 0, 0},
    {NONE, Turn::None, 0, 0},
};

// A linear search; "." and the 0 keys of images without cap or spot colours match nothing and give
// 0, which has zero alpha and so counts as transparent.
constexpr uint32_t ColourOf(char key) {
  for (const AssistColour& colour : ASSIST_COLOURS) {
    if (colour.key == key) return colour.argb;
  }
  return 0;
}

// Takes image unchecked, so it needs 0 <= image < ASSIST_IMAGE_COUNT and x, y within 0-15, which
// both callers guarantee.
constexpr uint32_t ComputePixel(int32_t image, int32_t x, int32_t y) {
  const AssistImageEntry& entry = ASSIST_IMAGES[image];
  // Blank images 20-23 stop here, so the NONE value never indexes DRAWINGS.
  if (entry.drawing == NONE) return 0;
  const int32_t last = ASSIST_IMAGE_SIZE - 1;
  int32_t column = x, row = y;
  switch (entry.turn) {
    case Turn::None:
      break;
    case Turn::FlipVertical:
      row = last - y;
      break;
    case Turn::FlipHorizontal:
      column = last - x;
      break;
    // The up drawing's tip sits in row 1; read with column = y and row = x, that tip lands at
    // output column 1, which is why image 2 points left.
    case Turn::Transpose:
      column = y;
      row = x;
      break;
    // Same example: the tip's row 1 comes out at x = 15 - 1 = 14, so image 3 points right.
    case Turn::TransposeFlipHorizontal:
      column = y;
      row = last - x;
      break;
  }
  // For image 1 at x = 7, y = 13, FlipVertical gives row 15 - 13 = 2, whose character 7 in the up
  // drawing is "w", so the pixel is white.
  char key = DRAWINGS[entry.drawing][std::size_t(row)][column];
  // Replaces "c" before "s" is checked; this works because no cap key is "s". For image 7, "c"
  // becomes "p" (0xFFFCE4B0) and "s" becomes "g" (0xFF008800).
  if (key == 'c') key = entry.cap;
  if (key == 's') key = entry.spot;
  return ColourOf(key);
}

using Pixels = std::array<std::array<uint32_t, ASSIST_IMAGE_SIZE * ASSIST_IMAGE_SIZE>, ASSIST_IMAGE_COUNT>;

// Stores pixels row-major at y * 16 + x; it runs in a constant expression, so a bad index in any
// drawing or entry stops the compile rather than the program.
constexpr Pixels ComputeAllPixels() {
  Pixels pixels{};
  for (int32_t image = 0; image < ASSIST_IMAGE_COUNT; ++image) {
    for (int32_t y = 0; y < ASSIST_IMAGE_SIZE; ++y) {
      for (int32_t x = 0; x < ASSIST_IMAGE_SIZE; ++x) {
        pixels[std::size_t(image)][std::size_t(y * ASSIST_IMAGE_SIZE + x)] = ComputePixel(image, x, y);
      }
    }
  }
  return pixels;
}

// The whole table, 24 images of 256 words, is fixed at compile time; the drawings and entries
// above matter only to this initialiser.
constexpr Pixels ASSIST_PIXELS = ComputeAllPixels();

}  // namespace

// Anything out of range returns 0, the same value as a transparent pixel, so a caller cannot tell
// a bad request from an empty one; for example image 3 at (14, 7) reads row 1, column 7 of the up
// drawing, a "k", and gives 0xFF000000.
uint32_t AssistImagePixel(int32_t image, int32_t x, int32_t y) {
  if (image < 0 || image >= ASSIST_IMAGE_COUNT || x < 0 || x >= ASSIST_IMAGE_SIZE || y < 0 || y >= ASSIST_IMAGE_SIZE) {
    return 0;
  }
  return ASSIST_PIXELS[std::size_t(image)][std::size_t(y * ASSIST_IMAGE_SIZE + x)];
}

}  // namespace bw

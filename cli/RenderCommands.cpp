// render and map: room pictures drawn by the game's own program, written as PNG.

#include <png.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Commands.h"
#include "emu/RoomRenderer.h"
#include "rom/CommandCursor.h"
#include "rom/EnemyDisplay.h"
#include "rom/Format.h"

namespace bw::cli {

namespace {

// What the object view draws over the picture: its cell marks and grid colours.
constexpr Rgb TERRAIN_MARK = MakeRgb(0, 127, 0);
constexpr Rgb ENEMY_MARK = MakeRgb(0, 127, 127);
constexpr Rgb GRID_LIGHT = MakeRgb(227, 227, 227);
constexpr Rgb GRID_HIGHLIGHT = MakeRgb(0, 120, 215);
constexpr Rgb WINDOW_COLOUR = MakeRgb(255, 255, 255);
constexpr int32_t CELL = 16;
/// With marks, the map is as tall as the object view: the picture, then rows 13-15.
constexpr uint32_t MARKED_HEIGHT = 272;
constexpr uint32_t LAST_PAGE = 255;

/// An RGB picture, 3 bytes a pixel, top row first.
struct RgbPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> bytes;

  RgbPicture(uint32_t w, uint32_t h) : width(w), height(h), bytes(size_t(w) * h * 3, 0xFF) {}
  void Set(int32_t x, int32_t y, Rgb colour) {
    if (x < 0 || y < 0 || uint32_t(x) >= width || uint32_t(y) >= height) return;
    uint8_t* pixel = &bytes[(size_t(y) * width + uint32_t(x)) * 3];
    pixel[0] = RedOf(colour);
    pixel[1] = GreenOf(colour);
    pixel[2] = BlueOf(colour);
  }
};

bool WritePng(const CommandContext& context, const RgbPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, context.args.output.c_str(), 0, picture.bytes.data(), 0, nullptr)) {
    Fail(context, context.args.output, image.message[0] ? image.message : "cannot write the PNG file");
    return false;
  }
  return true;
}

/// Renders one page and copies its 256 x 224 picture into `picture` at x.
void DrawPage(NesMachine& machine, const Workspace& ws, RoomId room, uint32_t page, bool sprites,
              RoomPicture& roomPicture, RgbPicture& picture, uint32_t x) {
  RenderRoom(machine, ws, room, page);
  if (!sprites) {
    machine.ppuMask &= uint8_t(~0x10);
    NesRenderScreen(machine);
  }
  CopyRoomPicture(machine, roomPicture);
  for (uint32_t line = 0; line < ROOM_PICTURE_HEIGHT; ++line) {
    for (uint32_t column = 0; column < ROOM_PICTURE_WIDTH; ++column) {
      picture.Set(int32_t(x + column), int32_t(line), roomPicture.colours[roomPicture.pixels[line][column]]);
    }
  }
}

/// Renders in the context of the first area that shows the room, as the room selection would.
std::unique_ptr<NesMachine> PrepareRendering(Workspace& ws, RoomId room) {
  for (const RoomListEntry& entry : BuildRoomList(ws)) {
    if (entry.roomId == room) {
      ChooseRoomListEntry(ws, entry);
      break;
    }
  }
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws.rom.chr.data(), CHR_SIZE);
  return machine;
}

bool ParsePage(const CommandContext& context, const std::string& text, uint32_t& page) {
  bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || std::stoul(text) > LAST_PAGE) {
    Fail(context, "page " + text, "not a page number (0-255)");
    return false;
  }
  page = uint32_t(std::stoul(text));
  return true;
}

bool RequireOutput(const CommandContext& context, const char* usage) {
  if (!context.args.output.empty()) return true;
  context.err << "usage: brickwright-cli " << usage << "\n";
  return false;
}

/// The last page on which the room has a terrain or enemy object.
uint32_t LastObjectPage(const Workspace& ws, RoomId room) {
  uint32_t last = 0;
  CommandCursor cursor;
  for (bool ok = OpenTerrainCursor(cursor, ws, room); ok; ok = NextTerrain(cursor)) last = std::max(last, cursor.page);
  for (bool ok = OpenEnemyCursor(cursor, ws, room); ok; ok = NextEnemy(cursor)) last = std::max(last, cursor.page);
  return std::min(last, LAST_PAGE);
}

void MarkCell(RgbPicture& picture, int32_t x, int32_t y, Rgb colour) {
  for (int32_t dy = 0; dy < CELL; ++dy) {
    for (int32_t dx = 0; dx < CELL; ++dx) {
      if ((x + dx + y + dy) & 1) picture.Set(x + dx, y + dy, colour);
    }
  }
}

// Each object's cell as the object view marks it: page column, then 16 pixels a column and a
// row, with row -1 at the top of the picture.
void DrawMarks(RgbPicture& picture, const Workspace& ws, RoomId room) {
  CommandCursor cursor;
  for (bool ok = OpenTerrainCursor(cursor, ws, room); ok; ok = NextTerrain(cursor)) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    MarkCell(picture, int32_t(cursor.page * 256 + TerrainColumn(record) * CELL),
             int32_t(TerrainRow(record)) * CELL + CELL, TERRAIN_MARK);
  }
  for (bool ok = OpenEnemyCursor(cursor, ws, room); ok; ok = NextEnemy(cursor)) {
    uint8_t record[2] = {cursor.Byte(0), cursor.Byte(1)};
    MarkCell(picture, int32_t(cursor.page * 256) + EnemyDisplayColumn(record) * CELL,
             EnemyDisplayRow(record) * CELL + CELL, ENEMY_MARK);
  }
}

// The object view's grid: solid lines after every cell, dotted at the page seams.
void DrawGrid(RgbPicture& picture) {
  for (int32_t y = CELL - 1; y < int32_t(picture.height); y += CELL) {
    for (int32_t x = 0; x < int32_t(picture.width); ++x) picture.Set(x, y, GRID_LIGHT);
  }
  for (int32_t x = CELL - 1; x < int32_t(picture.width); x += CELL) {
    bool seam = (x + 1) % 256 == 0;
    for (int32_t y = 0; y < int32_t(picture.height); ++y) {
      picture.Set(x, y, seam && (y & 1) ? GRID_HIGHLIGHT : GRID_LIGHT);
    }
  }
}

}  // namespace

int CommandRender(const CommandContext& context) {
  if (!RequireOutput(context, "render ROM ROOM PAGE -o FILE.png")) return 2;
  auto ws = OpenImage(context);
  if (!ws) return 1;
  RoomId room;
  uint32_t page;
  if (!ParseRoomId(context, *ws, context.args.positional[1], room)) return 1;
  if (!ParsePage(context, context.args.positional[2], page)) return 1;
  auto machine = PrepareRendering(*ws, room);
  RgbPicture picture(ROOM_PICTURE_WIDTH, ROOM_PICTURE_HEIGHT);
  auto roomPicture = std::make_unique<RoomPicture>();
  DrawPage(*machine, *ws, room, page, !context.args.HasFlag("--no-sprites"), *roomPicture, picture, 0);
  return WritePng(context, picture) ? 0 : 1;
}

int CommandMap(const CommandContext& context) {
  if (!RequireOutput(context, "map ROM ROOM -o FILE.png")) return 2;
  auto ws = OpenImage(context);
  if (!ws) return 1;
  RoomId room;
  if (!ParseRoomId(context, *ws, context.args.positional[1], room)) return 1;
  auto machine = PrepareRendering(*ws, room);
  uint32_t pages = LastObjectPage(*ws, room) + 1;
  bool marks = context.args.HasFlag("--marks");
  RgbPicture picture(pages * ROOM_PICTURE_WIDTH, marks ? MARKED_HEIGHT : ROOM_PICTURE_HEIGHT);
  for (int32_t y = int32_t(ROOM_PICTURE_HEIGHT); y < int32_t(picture.height); ++y) {
    for (int32_t x = 0; x < int32_t(picture.width); ++x) picture.Set(x, y, WINDOW_COLOUR);
  }
  bool sprites = !context.args.HasFlag("--no-sprites");
  auto roomPicture = std::make_unique<RoomPicture>();
  for (uint32_t page = 0; page < pages; ++page) {
    DrawPage(*machine, *ws, room, page, sprites, *roomPicture, picture, page * ROOM_PICTURE_WIDTH);
  }
  if (marks) DrawMarks(picture, *ws, room);
  if (context.args.HasFlag("--grid")) DrawGrid(picture);
  if (!WritePng(context, picture)) return 1;
  context.out << "map of room " << Format("[%.2xH]", room) << ": " << pages << (pages == 1 ? " page" : " pages") << ", "
              << picture.width << " x " << picture.height << " pixels\n";
  return 0;
}

}  // namespace bw::cli

// render and map: room pictures drawn by the game's own program, written as PNG.

#include <png.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "Texts.h"
#include "app/core/ObjectViewSurface.h"
#include "app/core/RoomMap.h"
#include "emu/RoomRenderer.h"
#include "rom/AtomicFile.h"
#include "rom/CommandCursor.h"
#include "rom/Format.h"

namespace bw::cli {

namespace {

constexpr uint32_t LAST_PAGE = 255;

/// The picture is drawn on the object view's surface (0xFFRRGGBB, 272 rows), so that marks and
/// grid come out exactly as the view draws them; `height` rows of it are written.
struct MapPicture {
  ViewSurface surface;
  uint32_t height = ROOM_PICTURE_HEIGHT;
};

bool WritePng(const CommandContext& context, const MapPicture& picture) {
  return WritePngFile(context, picture.surface.pixels.data(), uint32_t(picture.surface.width), picture.height);
}

/// Makes the room the one being edited, in the context of the first area that shows it, as the
/// room selection would (SelectRoom).
std::unique_ptr<NesMachine> PrepareRendering(Workspace& ws, RoomId room) {
  SelectRoom(ws, room);
  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws.rom.chr.data(), CHR_SIZE);
  return machine;
}

bool ParsePage(const CommandContext& context, const std::string& text, uint32_t& page) {
  bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || std::stoul(text) > LAST_PAGE) {
    Fail(context, "page " + text, clitexts::NOT_A_PAGE);
    return false;
  }
  page = uint32_t(std::stoul(text));
  return true;
}

bool RequireOutput(const CommandContext& context, const char* command) {
  if (!context.args.output.empty()) return true;
  PrintUsage(context.err, command);
  return false;
}

}  // namespace

bool WritePngFile(const CommandContext& context, const uint32_t* pixels, uint32_t width, uint32_t height) {
  std::vector<uint8_t> rgb;
  rgb.reserve(size_t(width) * height * 3);
  for (size_t i = 0; i < size_t(width) * height; ++i) {
    Rgb colour = pixels[i];
    rgb.insert(rgb.end(), {RedOf(colour), GreenOf(colour), BlueOf(colour)});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGB;
  // Encoded in memory first, then written beside the target and renamed over it: a failure
  // (a full disk, a device node, a folder) leaves the path exactly as it was.
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
    Fail(context, context.args.output, image.message[0] ? image.message : "cannot encode the PNG picture");
    return false;
  }
  std::string encoded(size, '\0');
  if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr)) {
    Fail(context, context.args.output, image.message[0] ? image.message : "cannot encode the PNG picture");
    return false;
  }
  encoded.resize(size);
  if (!WriteFileAtomically(context.args.output, encoded)) {
    Fail(context, context.args.output, clitexts::CANNOT_WRITE_PNG);
    return false;
  }
  return true;
}

void SelectRoom(Workspace& ws, RoomId room) {
  ws.editor.isSubRoom = true;
  ws.editor.subRoomId = room;
  for (const RoomListEntry& entry : BuildRoomList(ws)) {
    if (entry.roomId == room) {
      ChooseRoomListEntry(ws, entry);
      break;
    }
  }
}

int CommandRender(const CommandContext& context) {
  if (!RequireOutput(context, "render")) return 2;
  auto ws = OpenImage(context);
  if (!ws) return 1;
  RoomId room;
  uint32_t page;
  if (!ParseRoomId(context, *ws, context.args.positional[1], room)) return 1;
  if (!ParsePage(context, context.args.positional[2], page)) return 1;
  auto machine = PrepareRendering(*ws, room);
  MapPicture picture;
  ClearSurface(picture.surface, int32_t(ROOM_PICTURE_WIDTH), ViewColours{}.window);
  auto roomPicture = std::make_unique<RoomPicture>();
  DrawRoomPage(*machine, *ws, room, page, !context.args.HasFlag("--no-sprites"), *roomPicture, picture.surface, 0);
  return WritePng(context, picture) ? 0 : 1;
}

int CommandMap(const CommandContext& context) {
  if (!RequireOutput(context, "map")) return 2;
  auto ws = OpenImage(context);
  if (!ws) return 1;
  RoomId room;
  if (!ParseRoomId(context, *ws, context.args.positional[1], room)) return 1;
  auto machine = PrepareRendering(*ws, room);
  RoomMapOptions options;
  // With marks, the map is as tall as the object view: the picture, then rows 13-15.
  options.marks = context.args.HasFlag("--marks");
  options.grid = context.args.HasFlag("--grid");
  options.sprites = !context.args.HasFlag("--no-sprites");
  RoomMap map = ComposeRoomMap(*machine, *ws, room, options);
  MapPicture picture{std::move(map.surface), map.height};
  const uint32_t pages = map.pages;
  if (!WritePng(context, picture)) return 1;
  context.out << "map of room " << Format("[%.2xH]", room) << ": " << pages << (pages == 1 ? " page" : " pages") << ", "
              << picture.surface.width << " x " << picture.height << " pixels\n";
  return 0;
}

}  // namespace bw::cli

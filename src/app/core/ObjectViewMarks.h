#pragma once
// What the object view draws over the room's picture, decided without drawing anything: the
// object marks of the current edit mode with their assist images, the halfway marker, and the
// tooltip tools with their texts.

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/ObjectViewGeometry.h"
#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

/// An assist image and where it goes relative to the object's cell.
struct AssistPlacement {
  int32_t image = -1;  // -1: none
  int32_t dx = 0;
  int32_t dy = 0;
};

/// The image that hints at a terrain object's content (rows 0-11 only).
AssistPlacement TerrainAssistImage(const uint8_t* record);
/// The image of an enemy's movement or standing still (not for rows 14 and 15).
AssistPlacement EnemyAssistImage(const uint8_t* record);

/// The assist image of the halfway page's marker (a right arrow in the band of row -1).
constexpr int32_t HALFWAY_MARKER_IMAGE = 3;

/// One marked object.
struct ViewMark {
  int32_t x = 0;  // the cell's origin on the surface
  int32_t y = 0;
  bool invertLeftHalf = false;  // an enemy that appears only from world 5-3 on
  AssistPlacement assist;       // image -1 when none is drawn; dx, dy then are the surface point
};

/// One tooltip tool: a 16 x 16 cell of the client area and what its text is made of.
struct ViewTool {
  int32_t x = 0;  // client point of the cell's top-left corner
  int32_t y = 0;
  ListKind kind = TERRAIN_LIST;
  BadguysCommand record{};
  int32_t page = 0;
  int32_t column = 0;
  int32_t row = 0;
  bool withPosition = true;  // "page,(column,row) description", else the description alone
  int32_t joinedTo = -1;     // the tool already covering this cell, whose text comes first
};

/// Everything one refresh lays over the pictures. The vectors keep their storage from refresh
/// to refresh.
struct ViewOverlay {
  ListKind kind = TERRAIN_LIST;  // which mark colour
  int32_t halfwayX = -1;         // surface x of the halfway marker, -1 when not shown
  std::vector<ViewMark> marks;
  std::vector<ViewTool> tools;
  std::vector<int32_t> toolAtCell;  // scratch: the newest tool of each cell of the visited pages
};

/// Visits the objects of the current room and mode in list order and collects the marks and
/// tools of those on pages first ... first + extra + 1 (the page beyond the right edge still
/// gets marks and tools, though it lies outside the client area). Nothing is collected without
/// an image or with a negative first page or extra count. The halfway marker is set for an
/// area's own room whose halfway page is on screen.
void CollectViewOverlay(const Workspace& ws, const ObjectViewState& view, bool hideAssistImages, ViewOverlay& overlay);

/// The text of tool `index`: its own text, after the texts of the tools it joins and a "/"
/// between, as long as the joined text stays shorter than 512 characters.
std::string ViewToolText(const ViewOverlay& overlay, size_t index);

/// The newest tool covering client point (x, y), which carries the texts of every object
/// marked on that cell; -1 for none.
int32_t FindViewTool(const ViewOverlay& overlay, int32_t x, int32_t y);

}  // namespace bw

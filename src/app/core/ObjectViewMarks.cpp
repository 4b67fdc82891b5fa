#include "app/core/ObjectViewMarks.h"

#include "app/core/Texts.h"
#include "rom/EnemyDisplay.h"
#include "rom/Format.h"
#include "rom/ObjectDescriptions.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

// Terrain objects of kind 0 (single blocks, byte 1 bits 4-6 clear): the image of each content,
// by byte 1 bits 0-3 (-1: none).
// 0-3: ? blocks and hidden blocks (power-up, coin, coin, 1UP); 4-8: bricks (power-up, vine, star,
// coins, 1UP); the pipe, the used block, the springboard and the unused 12-15 have none.
constexpr int8_t BLOCK_CONTENT_IMAGES[16] = {6, 8, 8, 7, 6, 10, 11, 9, 7, -1, -1, -1, -1, -1, -1, -1};
constexpr int32_t LAST_ROW_WITH_CONTENT = 11;
// A pipe that can be entered (kind 7, bit 3): a down arrow above its mouth.
constexpr uint8_t PIPE_KIND = 7;
constexpr AssistPlacement ENTERABLE_PIPE_ASSIST = {1, 8, -16};

struct EnemyAssistEntry {
  uint8_t type;
  AssistPlacement placement;
};
// Columns: enemy type (byte 1 bits 0-5), then its image and the offset from the cell.
constexpr EnemyAssistEntry ENEMY_ASSISTS[] = {
    {3, {16, 0, -8}},  {16, {16, 0, -8}}, {4, {18, 0, 0}},   {9, {18, 0, 0}},   {18, {18, 0, 0}},  {14, {14, 0, -8}},
    {20, {14, 0, -8}}, {23, {14, 0, -8}}, {15, {17, 0, -8}}, {27, {12, 0, 0}},  {28, {13, 0, 0}},  {29, {14, 0, 0}},
    {30, {15, 0, 0}},  {31, {12, 0, 0}},  {37, {4, 0, -16}}, {38, {0, 0, -16}}, {39, {1, 0, -16}}, {40, {5, 0, -16}},
    {41, {1, 0, -16}}, {42, {3, 0, -16}}, {43, {0, 0, -16}}, {44, {1, 0, -16}},
};

constexpr size_t TOOL_TEXT_LIMIT = 512;  // joined tooltip texts stay shorter than this
// The tool grid spans the visited pages and a page's width of cells either side, so that enemies
// shown off their page's edge still find their neighbours; it is not used past this many pages.
constexpr int32_t TOOL_GRID_ROWS = 48;
constexpr int32_t TOOL_GRID_MARGIN = 16;
constexpr int32_t TOOL_GRID_MAX_EXTRA = 64;

int32_t FloorDiv(int32_t value, int32_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

int32_t ToolGridWidth(const ObjectViewState& view) {
  return VIEW_COLUMNS * (view.extraPages + 2) + 2 * TOOL_GRID_MARGIN;
}

// The grid slot of a cell origin on the surface, or -1 outside the grid.
int32_t ToolGridSlot(const ObjectViewState& view, const ViewOverlay& overlay, int32_t x, int32_t y) {
  if (overlay.toolAtCell.empty()) return -1;
  int32_t column = FloorDiv(x, VIEW_CELL) + TOOL_GRID_MARGIN;
  int32_t row = FloorDiv(y, VIEW_CELL) + TOOL_GRID_MARGIN;
  int32_t width = ToolGridWidth(view);
  if (column < 0 || column >= width || row < 0 || row >= TOOL_GRID_ROWS) return -1;
  return row * width + column;
}

// Tools lie on the 16-pixel grid, so a cell's corner lies in a tool exactly when the tool
// covers the same cell.
int32_t NewestToolAt(const ViewOverlay& overlay, int32_t x, int32_t y) {
  for (size_t i = overlay.tools.size(); i-- > 0;) {
    const ViewTool& tool = overlay.tools[i];
    if (x >= tool.x && x < tool.x + VIEW_CELL && y >= tool.y && y < tool.y + VIEW_CELL) return int32_t(i);
  }
  return -1;
}

size_t CountCharacters(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::string OwnToolText(const ViewTool& tool) {
  std::string description =
      tool.kind == ENEMY_LIST ? DescribeBadguysCommand(tool.record.data()) : DescribeMapCommand(tool.record.data());
  if (!tool.withPosition) return description;
  return Format(apptexts::OBJECT_VIEW_TOOLTIP, tool.page, tool.column, tool.row, description.c_str());
}

}  // namespace

AssistPlacement TerrainAssistImage(const uint8_t* record) {
  if (int32_t(TerrainRow(record)) > LAST_ROW_WITH_CONTENT) return {};
  uint8_t kind = (record[1] >> 4) & 7;
  if (kind == 0) return {BLOCK_CONTENT_IMAGES[record[1] & 0x0F], 0, 0};
  if (kind == PIPE_KIND && (record[1] & 0x08)) return ENTERABLE_PIPE_ASSIST;
  return {};
}

AssistPlacement EnemyAssistImage(const uint8_t* record) {
  uint32_t row = EnemyRow(record);
  if (row == ENEMY_ROW_ROOM_TRANSFER || row == ENEMY_ROW_PAGE_SKIP) return {};
  uint8_t type = record[1] & 0x3F;
  for (const EnemyAssistEntry& entry : ENEMY_ASSISTS) {
    if (entry.type == type) return entry.placement;
  }
  return {};
}

void CollectViewOverlay(const Workspace& ws, const ObjectViewState& view, bool hideAssistImages, ViewOverlay& overlay) {
  overlay.marks.clear();
  overlay.tools.clear();
  overlay.toolAtCell.clear();
  overlay.halfwayX = -1;
  overlay.kind = ws.editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
  if (!ws.rom.loaded) return;
  if (!ws.editor.isSubRoom) {
    int32_t halfway = HalfwayPage(ws, ws.editor.world, ws.editor.areaInWorld);
    if (halfway >= view.firstPage && halfway <= view.firstPage + view.extraPages) {
      overlay.halfwayX = VIEW_PAGE_WIDTH * (halfway - view.firstPage);
    }
  }
  if (view.firstPage < 0 || view.extraPages < 0) return;
  if (view.extraPages <= TOOL_GRID_MAX_EXTRA)
    overlay.toolAtCell.assign(size_t(ToolGridWidth(view) * TOOL_GRID_ROWS), -1);

  const int64_t lastPage = int64_t(view.firstPage) + view.extraPages + 1;
  bool havePrevious = false;
  ViewCell previous;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, overlay.kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    if (int64_t(cursor.page) < view.firstPage || int64_t(cursor.page) > lastPage) continue;
    BadguysCommand record = cursor.Bytes();
    const bool enemy = overlay.kind == ENEMY_LIST;
    ViewCell cell{enemy ? EnemyDisplayColumn(record.data()) : int32_t(TerrainColumn(record.data())),
                  enemy ? EnemyDisplayRow(record.data()) : int32_t(TerrainRow(record.data())), int32_t(cursor.page)};

    ViewMark mark;
    mark.x = VIEW_PAGE_WIDTH * (cell.page - view.firstPage) + VIEW_CELL * cell.column;
    mark.y = VIEW_CELL * cell.row + VIEW_CELL;
    mark.invertLeftHalf = enemy && EnemyIsFrom53(record.data());
    if (!hideAssistImages) {
      AssistPlacement assist = enemy ? EnemyAssistImage(record.data()) : TerrainAssistImage(record.data());
      if (assist.image >= 0) mark.assist = {assist.image, mark.x + assist.dx, mark.y + assist.dy};
    }
    overlay.marks.push_back(mark);

    ViewTool tool;
    tool.x = mark.x + VIEW_ROW_RULER_WIDTH;
    tool.y = mark.y + VIEW_COLUMN_RULER_HEIGHT;
    tool.kind = overlay.kind;
    tool.record = record;
    tool.page = cell.page;
    tool.column = cell.column;
    tool.row = cell.row;
    tool.withPosition = !(havePrevious && cell == previous);
    int32_t slot = ToolGridSlot(view, overlay, mark.x, mark.y);
    tool.joinedTo = slot >= 0 ? overlay.toolAtCell[size_t(slot)] : NewestToolAt(overlay, tool.x, tool.y);
    if (slot >= 0) overlay.toolAtCell[size_t(slot)] = int32_t(overlay.tools.size());
    overlay.tools.push_back(tool);
    havePrevious = true;
    previous = cell;
  }
}

std::string ViewToolText(const ViewOverlay& overlay, size_t index) {
  if (index >= overlay.tools.size()) return {};
  // The chain of tools on this cell, oldest first; each joined the one before it.
  std::vector<size_t> chain;
  for (int64_t i = int64_t(index); i >= 0; i = overlay.tools[size_t(i)].joinedTo) {
    chain.push_back(size_t(i));
    if (overlay.tools[size_t(i)].joinedTo >= i) break;
  }
  std::string text;
  for (size_t k = chain.size(); k-- > 0;) {
    std::string own = OwnToolText(overlay.tools[chain[k]]);
    if (k + 1 == chain.size()) {
      text = own;
    } else if (CountCharacters(text) + 1 + CountCharacters(own) < TOOL_TEXT_LIMIT) {
      text += apptexts::OBJECT_VIEW_TOOLTIP_JOIN;
      text += own;
    }
  }
  return text;
}

int32_t FindViewTool(const ViewOverlay& overlay, int32_t x, int32_t y) {
  return NewestToolAt(overlay, x, y);
}

}  // namespace bw

// Keyboard editing: type steps, moves inside a page and across page boundaries, selection
// commands, the keyboard undo snapshot.
#include <gtest/gtest.h>

#include "RomFixture.h"
#include "rom/CommandCursor.h"
#include "rom/Format.h"
#include "rom/KeyEdit.h"
#include "rom/RecordWriters.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;
using test::RomFixture;

// The room every fixture in this file builds and lists as its only area.
constexpr RoomId ROOM = 0x21;

// Every record of the current room's list of `kind`, one after the other.
Bytes Records(const Workspace& ws, ListKind kind) {
  // Concatenates the bytes of each record the cursor visits, in list order, so a whole list can be
  // compared with one Bytes value. An empty list leaves OpenListCursor false and the result empty.
  // The two zero header bytes that Build puts in front of terrain records are not part of the
  // result, so expected lists are written without them.
  Bytes bytes;
  CommandCursor cursor;
  for (bool ok = OpenListCursor(cursor, ws, kind, CURRENT_ROOM); ok; ok = NextRecord(cursor)) {
    for (uint32_t i = 0; i < cursor.length; ++i) bytes.push_back(cursor.Byte(i));
  }
  return bytes;
}

// Rebuilds the whole workspace around one room, so a single Workspace can serve many cases. A
// terrain list always starts with the header {0x00, 0x00}. The list not under test stays empty,
// and the edit mode is set to the list under test so KeyEdit acts on it.
void Build(Workspace& ws, ListKind kind, const Bytes& records) {
  Bytes terrain = {0x00, 0x00};
  if (kind == TERRAIN_LIST) terrain.insert(terrain.end(), records.begin(), records.end());
  RomFixture().Room(ROOM, terrain, kind == ENEMY_LIST ? records : Bytes{}).Areas({ROOM}).BuildInto(ws);
  ws.editor.editMode = kind == ENEMY_LIST ? EDIT_ENEMIES : EDIT_TERRAIN;
}

// The cases show the rule. Terrain steps keep bit 7 and clamp the low seven bits to 0x00..0x7F;
// enemy steps keep bits 7-6 and clamp the low six bits to 0x00..0x3F. For example, 0x35 + 16 gives
// 0x45 as terrain but 0x3F as an enemy, and 0xC0 - 1 gives 0xBF as terrain but stays 0xC0 as an
// enemy.
TEST(KeyEditTest, TypeSteps) {
  struct Case {
    uint8_t byte1;
    uint32_t command;
    uint8_t terrain, enemy;
  };
  const Case cases[] = {
      {0xFF, KEY_TYPE_PLUS_1, 0xFF, 0xFF},   {0x7E, KEY_TYPE_PLUS_1, 0x7F, 0x7F},
      {0x3F, KEY_TYPE_PLUS_1, 0x40, 0x3F},   {0x80, KEY_TYPE_MINUS_1, 0x80, 0x80},
      {0xC0, KEY_TYPE_MINUS_1, 0xBF, 0xC0},  {0xF5, KEY_TYPE_PLUS_16, 0xFF, 0xFF},
      {0x65, KEY_TYPE_PLUS_16, 0x75, 0x75},  {0x35, KEY_TYPE_PLUS_16, 0x45, 0x3F},
      {0xC5, KEY_TYPE_MINUS_16, 0xB5, 0xC0}, {0x8F, KEY_TYPE_MINUS_16, 0x80, 0x80},
      {0x55, KEY_TYPE_MINUS_16, 0x45, 0x45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepTerrainType(c.byte1, c.command), c.terrain) << std::hex << int(c.byte1) << " " << c.command;
    EXPECT_EQ(StepEnemyType(c.byte1, c.command), c.enemy) << std::hex << int(c.byte1) << " " << c.command;
  }
}

// One keyboard command on a freshly built list: the selected record index before it, and the whole
// list and selection expected after it.
struct MoveCase {
  const char* what;
  ListKind kind;
  Bytes records;
  int32_t selected;
  uint32_t command;
  Bytes after;  // empty: refused, nothing changes
  // Checked only when `after` is not empty; refused cases expect the selection they started with.
  int32_t selectedAfter = -1;
};

// Terrain: A (0,2) p0; B (15,3) p0; C (5,0) flag p1; D (7,4) p1.
const Bytes T1 = {0x20, 0x00, 0xF3, 0x01, 0x51, 0x80, 0x74, 0x02};

// Byte 0 holds the column in its high nibble and the row in its low nibble; bit 7 of byte 1 starts
// the next page. In T1, 0xF3 0x01 is column 15 row 3 on page 0, and 0x51 0x80 opens page 1. A move
// right from column 15 lands on column 0 of the next page and takes that page's flag: 0xF3 0x01
// becomes 0x03 0x81, and 0x51 0x80 loses its flag. No move may produce 0xFD (terrain) or 0xFF
// (enemies), the terminator values.
const MoveCase MOVES[] = {
    {"terrain right inside the page",
     TERRAIN_LIST,
     T1,
     0,
     KEY_MOVE_RIGHT,
     {0x30, 0x00, 0xF3, 0x01, 0x51, 0x80, 0x74, 0x02},
     0},
    {"terrain right onto a flagged page start: column 0, first of the page",
     TERRAIN_LIST,
     T1,
     1,
     KEY_MOVE_RIGHT,
     {0x20, 0x00, 0x03, 0x81, 0x51, 0x00, 0x74, 0x02},
     1},
    {"terrain left inside the page",
     TERRAIN_LIST,
     T1,
     3,
     KEY_MOVE_LEFT,
     {0x20, 0x00, 0xF3, 0x01, 0x51, 0x80, 0x64, 0x02},
     3},
    {"terrain right on the last page is refused", TERRAIN_LIST, {0x20, 0x00, 0xF3, 0x01}, 1, KEY_MOVE_RIGHT, {}},
    {"terrain right onto a page-skip page: its column, right behind it",
     TERRAIN_LIST,
     {0xF2, 0x00, 0x4D, 0x03, 0x62, 0x00},
     0,
     KEY_MOVE_RIGHT,
     {0x4D, 0x03, 0x42, 0x00, 0x62, 0x00},
     1},
    {"terrain right: the only record of a page stays",
     TERRAIN_LIST,
     {0x20, 0x00, 0xF1, 0x80, 0x31, 0x80},
     1,
     KEY_MOVE_RIGHT,
     {}},
    {"terrain left: the only record of a page stays",
     TERRAIN_LIST,
     {0x20, 0x00, 0x01, 0x80, 0x31, 0x80},
     1,
     KEY_MOVE_LEFT,
     {}},
    {"terrain left with the flag passes it on",
     TERRAIN_LIST,
     {0x20, 0x00, 0x01, 0x80, 0x74, 0x02},
     1,
     KEY_MOVE_LEFT,
     {0x20, 0x00, 0xF1, 0x00, 0x74, 0x82},
     1},
    {"terrain left goes in front of the page start",
     TERRAIN_LIST,
     {0x20, 0x00, 0x01, 0x80, 0x05, 0x03},
     2,
     KEY_MOVE_LEFT,
     {0x20, 0x00, 0xF5, 0x03, 0x01, 0x80},
     1},
    {"terrain left on page 0 is refused", TERRAIN_LIST, {0x00, 0x00}, 0, KEY_MOVE_LEFT, {}},
    {"terrain left in row 13 is refused", TERRAIN_LIST, {0x20, 0x00, 0x0D, 0x05}, 1, KEY_MOVE_LEFT, {}},
    {"terrain up and down stop at rows 0 and 15", TERRAIN_LIST, {0x20, 0x00}, 0, KEY_MOVE_UP, {}},
    {"", TERRAIN_LIST, {0x2F, 0x00}, 0, KEY_MOVE_DOWN, {}},
    {"", TERRAIN_LIST, {0x23, 0x01}, 0, KEY_MOVE_UP, {0x22, 0x01}, 0},
    {"terrain down onto the terminator value is refused", TERRAIN_LIST, {0xFC, 0x00}, 0, KEY_MOVE_DOWN, {}},
    {"terrain right onto the terminator value is refused", TERRAIN_LIST, {0xED, 0x42}, 0, KEY_MOVE_RIGHT, {}},
    {"terrain type +1 keeps 0xFF", TERRAIN_LIST, {0x20, 0xFF}, 0, KEY_TYPE_PLUS_1, {0x20, 0xFF}, 0},
    {"enemy right onto a page starting with a page-skip at column 4",
     ENEMY_LIST,
     {0xF5, 0x06, 0x4F, 0x03, 0x65, 0x06},
     0,
     KEY_MOVE_RIGHT,
     {0x4F, 0x03, 0x45, 0x06, 0x65, 0x06},
     1},
    {"enemy right: flagged and the next starts a page",
     ENEMY_LIST,
     {0x25, 0x06, 0xF5, 0x86, 0x35, 0x86},
     1,
     KEY_MOVE_RIGHT,
     {}},
    {"enemy right: behind a page-skip and the next starts a page",
     ENEMY_LIST,
     {0x2F, 0x02, 0xF5, 0x06, 0x35, 0x86},
     1,
     KEY_MOVE_RIGHT,
     {}},
    {"enemy right with the flag passes it on",
     ENEMY_LIST,
     {0x25, 0x06, 0xF5, 0x86, 0x65, 0x06, 0x35, 0x86},
     1,
     KEY_MOVE_RIGHT,
     {0x25, 0x06, 0x65, 0x86, 0x05, 0x86, 0x35, 0x06},
     2},
    {"enemy right on the last page is refused", ENEMY_LIST, {0x25, 0x06, 0xF5, 0x06}, 1, KEY_MOVE_RIGHT, {}},
    {"enemy left: a room transfer goes in front of its page start",
     ENEMY_LIST,
     {0x25, 0x06, 0x55, 0x86, 0x0E, 0x21, 0x02, 0x85, 0x06},
     2,
     KEY_MOVE_LEFT,
     {0x25, 0x06, 0xFE, 0x21, 0x02, 0x55, 0x86, 0x85, 0x06},
     1},
    {"enemy left with the flag passes it on",
     ENEMY_LIST,
     {0x25, 0x06, 0x05, 0x86, 0x85, 0x06},
     1,
     KEY_MOVE_LEFT,
     {0x25, 0x06, 0xF5, 0x06, 0x85, 0x86},
     1},
    {"enemy left: the only record of a page stays",
     ENEMY_LIST,
     {0x25, 0x06, 0x05, 0x86, 0x35, 0x86},
     1,
     KEY_MOVE_LEFT,
     {}},
    {"enemy left of the last record is refused", ENEMY_LIST, {0x25, 0x06, 0x05, 0x86}, 1, KEY_MOVE_LEFT, {}},
    {"enemy left of a page-skip is refused", ENEMY_LIST, {0x25, 0x06, 0x0F, 0x02, 0x85, 0x06}, 1, KEY_MOVE_LEFT, {}},
    {"enemy left on page 0 is refused", ENEMY_LIST, {0x05, 0x06, 0x85, 0x06}, 0, KEY_MOVE_LEFT, {}},
    {"enemy down into the room-transfer row changes the length: refused",
     ENEMY_LIST,
     {0x2D, 0x06},
     0,
     KEY_MOVE_DOWN,
     {}},
    {"enemy right onto the terminator value is refused", ENEMY_LIST, {0xEF, 0x02}, 0, KEY_MOVE_RIGHT, {}},
    {"enemy type -16 on 0xC5", ENEMY_LIST, {0x25, 0xC5}, 0, KEY_TYPE_MINUS_16, {0x25, 0xC0}, 0},
    {"enemy type +1 on a room transfer changes its destination",
     ENEMY_LIST,
     {0x2E, 0x21, 0x02},
     0,
     KEY_TYPE_PLUS_1,
     {0x2E, 0x22, 0x02},
     0},
};

// A refused case must leave the CPU space byte for byte, the modified flag and the selection as
// they were. An accepted one must set the modified flag and leave the expected list and selection.
TEST(KeyEditTest, MovesAndRefusals) {
  auto ws = std::make_unique<Workspace>();
  for (const MoveCase& c : MOVES) {
    SCOPED_TRACE(c.what);
    Build(*ws, c.kind, c.records);
    ws->editor.selected = c.selected;
    // A copy of the whole image, taken before the command, so a refusal is checked beyond the list
    // itself.
    auto image = ws->rom.cpuSpace;
    bool changed = KeyEdit(*ws, c.command);
    if (c.after.empty()) {
      EXPECT_FALSE(changed);
      EXPECT_EQ(ws->rom.cpuSpace, image);
      EXPECT_FALSE(ws->rom.modified);
      EXPECT_EQ(ws->editor.selected, c.selected);
      continue;
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(ws->rom.modified);
    EXPECT_EQ(Records(*ws, c.kind), c.after);
    EXPECT_EQ(ws->editor.selected, c.selectedAfter);
  }
}

// The enemy at column 15 row 5 of page 0 moves right past the page skip 0x4F 0x03, which stands at
// column 4 and leads to page 3. The moved record takes that column, so the cursor shows page 3,
// column 4.
TEST(KeyEditTest, CursorFollowsTheMovedObject) {
  auto ws = std::make_unique<Workspace>();
  Build(*ws, ENEMY_LIST, {0xF5, 0x06, 0x4F, 0x03, 0x65, 0x06});
  ASSERT_TRUE(KeyEdit(*ws, KEY_MOVE_RIGHT));
  EXPECT_EQ(ws->editor.shownPage, 3u);
  EXPECT_EQ(ws->editor.cursorColumn, 4);
  EXPECT_EQ(ws->editor.cursorRow, 4);  // a goomba is shown one row above its record's row

  // Two goombas in a row at column 2 are shown at column 15 of the previous page.
  uint8_t goombas[2] = {0x20, 0x37};
  // Type 0x37 has the shown column range -3..12 in EnemySpinsForType, so it is shown three columns
  // left of its record. Column 2 becomes -1, which is column 15 of page 2 when the given page is
  // 3.
  SetCursorFromEnemy(*ws, goombas, 3);
  EXPECT_EQ(ws->editor.shownPage, 2u);
  EXPECT_EQ(ws->editor.cursorColumn, 15);
  EXPECT_EQ(ws->editor.cursorRow, 10);
  // Page 0 has no page before it, and the shown page stays 0.
  SetCursorFromEnemy(*ws, goombas, 0);
  EXPECT_EQ(ws->editor.shownPage, 0u);
}

// In T1, records 0 and 1 lie on page 0 and records 2 and 3 on page 1. Page commands jump to the
// first record of the next or previous page and arm a snapshot. Object commands step one record
// without arming and report false at either end. A next-page command on the last page still
// reports true but keeps the selection and arms nothing. No case touches the image or the undo
// history.
TEST(KeyEditTest, SelectionCommands) {
  auto ws = std::make_unique<Workspace>();
  struct Case {
    int32_t selected;
    uint32_t command;
    bool changed;
    int32_t selectedAfter;
    bool armed;
  };
  const Case cases[] = {
      {0, KEY_NEXT_PAGE, true, 2, true},        {3, KEY_PREVIOUS_PAGE, true, 0, true},
      {2, KEY_PREVIOUS_PAGE, true, 0, true},    {3, KEY_NEXT_PAGE, true, 3, false},
      {3, KEY_NEXT_OBJECT, false, 3, false},    {0, KEY_PREVIOUS_OBJECT, false, 0, false},
      {2, KEY_PREVIOUS_OBJECT, true, 1, false}, {1, KEY_NEXT_OBJECT, true, 2, false},
  };
  for (const Case& c : cases) {
    Build(*ws, TERRAIN_LIST, T1);
    ws->editor.selected = c.selected;
    // The last key mode is set to the current one and the pending flag is cleared, so any arming
    // seen afterwards comes from the command alone.
    ws->editor.lastKeyMode = EDIT_TERRAIN;
    ws->editor.snapshotPending = false;
    auto image = ws->rom.cpuSpace;
    EXPECT_EQ(KeyEdit(*ws, c.command), c.changed) << c.selected << " " << c.command;
    EXPECT_EQ(ws->editor.selected, c.selectedAfter) << c.selected << " " << c.command;
    EXPECT_EQ(ws->editor.snapshotPending, c.armed) << c.selected << " " << c.command;
    EXPECT_EQ(ws->rom.cpuSpace, image);
    EXPECT_FALSE(CanUndo(*ws));
  }
}

// Three type presses, an object step and a move all fall into one snapshot, so a single Undo
// returns to the image as built. Each modifying press refills the list and redraws the view; the
// object step shows the cursor before doing the same.
TEST(KeyEditTest, KeyPressesOfOneSelectionUndoAsOne) {
  auto ws = std::make_unique<Workspace>();
  Build(*ws, TERRAIN_LIST, T1);
  std::vector<std::string> calls;
  ws->views.refillList = [&] { calls.push_back("list"); };
  ws->views.redrawView = [&] { calls.push_back("view"); };
  ws->views.fillListFully = [&] { calls.push_back("full list"); };
  ws->views.giveChrToEmulator = [&] { calls.push_back("chr"); };
  ws->views.updateStatusLocation = [&] { calls.push_back("status"); };
  ws->views.showCursor = [&] { calls.push_back("show cursor"); };
  auto original = ws->rom.cpuSpace;

  for (int press = 0; press < 3; ++press) EXPECT_TRUE(KeyEdit(*ws, KEY_TYPE_PLUS_1));
  // Record 0 byte 1 starts at 0x00 in T1, so three +1 steps leave 0x03.
  EXPECT_EQ(Records(*ws, TERRAIN_LIST)[1], 0x03);
  ASSERT_TRUE(CanUndo(*ws));
  EXPECT_EQ(Format(texts::UNDO_MENU_ITEM, UndoLabel(*ws).c_str()), "元に戻す(&U) ｷｰﾎﾞ-ﾄﾞ入力");
  // The next object selects without arming: its edits belong to the same snapshot.
  EXPECT_TRUE(KeyEdit(*ws, KEY_NEXT_OBJECT));
  EXPECT_TRUE(KeyEdit(*ws, KEY_MOVE_UP));
  EXPECT_EQ((std::vector<std::string>{"list", "view", "list", "view", "list", "view", "show cursor", "list", "view",
                                      "list", "view"}),
            calls);

  calls.clear();
  // Undo restores the whole image and re-arms the pending snapshot, so the next key edit takes a
  // fresh one. It refreshes the views in the order listed below; a second Undo finds nothing left.
  EXPECT_TRUE(Undo(*ws));
  EXPECT_EQ(ws->rom.cpuSpace, original);
  EXPECT_FALSE(CanUndo(*ws));
  EXPECT_TRUE(ws->editor.snapshotPending);
  EXPECT_FALSE(ws->rom.modified);  // back at the state that was opened
  EXPECT_EQ((std::vector<std::string>{"chr", "show cursor", "status", "view", "full list"}), calls);
  EXPECT_FALSE(Undo(*ws));
}

TEST(KeyEditTest, ADueSnapshotIsTakenBeforeTheCommandRuns) {
  auto ws = std::make_unique<Workspace>();
  // Two terrain records on page 0, the first at row 0, so a move up on it is refused.
  Build(*ws, TERRAIN_LIST, {0x20, 0x00, 0x31, 0x00});
  ws->editor.selected = 0;
  // A selection command leaves a due snapshot due.
  ClearUndo(*ws);
  EXPECT_TRUE(KeyEdit(*ws, KEY_NEXT_OBJECT));
  EXPECT_FALSE(CanUndo(*ws));
  EXPECT_TRUE(ws->editor.snapshotPending);
  // A modifying command takes it even when it is then refused (row 0 cannot move up).
  ws->editor.selected = 0;
  EXPECT_FALSE(KeyEdit(*ws, KEY_MOVE_UP));
  EXPECT_TRUE(CanUndo(*ws));
  EXPECT_EQ(UndoLabel(*ws), "ｷｰﾎﾞ-ﾄﾞ入力");
  EXPECT_FALSE(ws->editor.snapshotPending);
}

// Switching lists keeps the selection on the same page where the new list has a record there, and
// arms a snapshot. A key edit after a switch therefore never joins the previous list's edits.
TEST(KeyEditTest, ModeSwitchAndShowPageFollowThePage) {
  auto ws = std::make_unique<Workspace>();
  // Terrain pages 0, 0, 1, 1; enemies on pages 0, 2.
  Bytes terrain = {0x00, 0x00};
  terrain.insert(terrain.end(), T1.begin(), T1.end());
  RomFixture().Room(ROOM, terrain, {0x25, 0x06, 0x2F, 0x02}).Areas({ROOM}).BuildInto(*ws);
  ws->editor.selected = 2;  // terrain page 1
  ws->editor.snapshotPending = false;
  SwitchEditMode(*ws, EDIT_ENEMIES, false);
  EXPECT_EQ(ws->editor.editMode, EDIT_ENEMIES);
  EXPECT_EQ(ws->editor.selected, 0);  // no enemy on page 1: the one before it
  EXPECT_TRUE(ws->editor.snapshotPending);
  ws->editor.selected = 1;  // enemy page 2
  // A mode of -1 switches to the other list, here back to terrain.
  SwitchEditMode(*ws, -1, false);
  EXPECT_EQ(ws->editor.selected, 3);  // no terrain reaches page 2: the last record
  SwitchEditMode(*ws, -1, true);
  EXPECT_EQ(ws->editor.selected, 0);

  std::vector<std::string> calls;
  ws->views.showCursor = [&] { calls.push_back("show"); };
  ws->views.hideCursor = [&] { calls.push_back("hide"); };
  ws->views.showPage = [&](uint32_t page) { calls.push_back(Format("page %u", page)); };
  ShowPage(*ws, 2);  // enemies: the page-skip on page 2
  EXPECT_EQ(ws->editor.selected, 1);
  EXPECT_EQ(ws->editor.shownPage, 2u);
  SwitchEditMode(*ws, EDIT_TERRAIN, false);
  ShowPage(*ws, 1);
  // On terrain page 1, ShowPage selects its first record, 0x51 0x80, and puts the cursor on its
  // column 5. The hooks show that each ShowPage shows the cursor before showing the page.
  EXPECT_EQ(ws->editor.selected, 2);
  EXPECT_EQ(ws->editor.cursorColumn, 5);
  EXPECT_EQ((std::vector<std::string>{"show", "page 2", "show", "page 1"}), calls);

  // A key edit in the other mode takes a new snapshot.
  KeyEdit(*ws, KEY_TYPE_PLUS_1);
  auto afterTerrainEdit = ws->rom.cpuSpace;
  SwitchEditMode(*ws, EDIT_ENEMIES, false);
  KeyEdit(*ws, KEY_TYPE_PLUS_1);
  EXPECT_NE(ws->rom.cpuSpace, afterTerrainEdit);
  Undo(*ws);
  EXPECT_EQ(ws->rom.cpuSpace, afterTerrainEdit);

  // A room without terrain records: cursor hidden, page 0, record 0 selected.
  RomFixture().Room(ROOM, {0x00, 0x00}).Areas({ROOM}).BuildInto(*ws);
  calls.clear();
  ws->views.showCursor = [&] { calls.push_back("show"); };
  ws->views.hideCursor = [&] { calls.push_back("hide"); };
  ws->views.showPage = [&](uint32_t page) { calls.push_back(Format("page %u", page)); };
  ws->editor.selected = 4;
  // Asked for page 3 of an empty list, ShowPage falls back to page 0 and record 0 and hides the
  // cursor. SyncCursorToSelection then finds no record and hides it again.
  ShowPage(*ws, 3);
  EXPECT_EQ(ws->editor.shownPage, 0u);
  EXPECT_EQ(ws->editor.selected, 0);
  EXPECT_FALSE(SyncCursorToSelection(*ws));
  EXPECT_EQ((std::vector<std::string>{"hide", "page 0", "hide"}), calls);
}

// The writer refuses an index outside the list (T1 has records 0..3) and a record holding the
// terminator value 0xFD. None of the refusals sets the modified flag.
TEST(KeyEditTest, RecordAndByteWriters) {
  auto ws = std::make_unique<Workspace>();
  Build(*ws, TERRAIN_LIST, T1);
  const uint8_t terminator[2] = {0xFD, 0x00}, late[2] = {0x90, 0x05};
  EXPECT_FALSE(WriteTerrainRecord(*ws, CURRENT_ROOM, -1, late));
  EXPECT_FALSE(WriteTerrainRecord(*ws, CURRENT_ROOM, 4, late));
  EXPECT_FALSE(WriteTerrainRecord(*ws, CURRENT_ROOM, 0, terminator));
  EXPECT_FALSE(ws->rom.modified);
  // 0x90 0x05 is column 9 on page 0, still before 0xF3 on the same page, so the order does not
  // change.
  EXPECT_TRUE(WriteTerrainRecord(*ws, CURRENT_ROOM, 0, late));
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(Records(*ws, TERRAIN_LIST), (Bytes{0x90, 0x05, 0xF3, 0x01, 0x51, 0x80, 0x74, 0x02}));
  // Record 1 moves to column 1: the sort puts it first and the selection follows it.
  const uint8_t early[2] = {0x13, 0x01};
  EXPECT_TRUE(WriteTerrainRecord(*ws, CURRENT_ROOM, 1, early));
  EXPECT_EQ(Records(*ws, TERRAIN_LIST), (Bytes{0x13, 0x01, 0x90, 0x05, 0x51, 0x80, 0x74, 0x02}));
  EXPECT_EQ(ws->editor.selected, 0);
  EXPECT_EQ(ws->editor.cursorColumn, 1);
  EXPECT_EQ(ws->editor.cursorRow, 3);

  // Byte input may lengthen the list over its terminator, but not past the room's capacity
  // while protection is on, and never past $FFFF.
  const uint8_t bytes[6] = {0x74, 0x02, 0x85, 0x03, 0x96, 0x04};
  // Record 3 sits six bytes into the list, after the header. Its two bytes plus the terminator
  // make three, so three bytes fit and six do not while protection is on.
  EXPECT_FALSE(WriteTerrainBytes(*ws, CURRENT_ROOM, 3, bytes, 6));
  EXPECT_TRUE(WriteTerrainBytes(*ws, CURRENT_ROOM, 3, bytes, 3));  // ends on the terminator's place
  ws->editor.protect = false;
  EXPECT_TRUE(WriteTerrainBytes(*ws, CURRENT_ROOM, 3, bytes, 6));
  // Address of record 3: the two header bytes and three two-byte records past the start of the
  // terrain data.
  uint32_t record3 = TerrainDataAddress(*ws, CURRENT_ROOM) + 2 + 6;
  EXPECT_EQ(Bytes(ws->rom.cpuSpace.begin() + record3, ws->rom.cpuSpace.begin() + record3 + 6), Bytes(bytes, bytes + 6));

  Build(*ws, ENEMY_LIST, {0x25, 0x06, 0x6E, 0x21, 0x02});
  const uint8_t transfer[3] = {0x2E, 0x22, 0x03}, enemy[2] = {0x35, 0x07};
  // A record is replaced only by one of the same length. The three-byte transfer cannot go over
  // the two-byte enemy at index 0, nor the two-byte enemy over the transfer at index 1.
  EXPECT_FALSE(WriteEnemyRecord(*ws, CURRENT_ROOM, 0, transfer));
  EXPECT_FALSE(WriteEnemyRecord(*ws, CURRENT_ROOM, 1, enemy));
  EXPECT_TRUE(WriteEnemyRecord(*ws, CURRENT_ROOM, 1, transfer));
  EXPECT_EQ(Records(*ws, ENEMY_LIST), (Bytes{0x25, 0x06, 0x2E, 0x22, 0x03}));  // equal columns stay
  ws->editor.protect = false;
  // With protection off, the enemy pointer entry is aimed at $FFFC with one record byte there.
  // From $FFFC, four bytes end on $FFFF and six would run past it.
  ws->tables.enemyPointer[ws->tables.enemyTypeOffset[AREA_GROUND] + 1] = 0xFFFC;
  ws->rom.At(0xFFFC) = 0x25;
  EXPECT_FALSE(WriteEnemyBytes(*ws, CURRENT_ROOM, 0, bytes, 6));
  EXPECT_TRUE(WriteEnemyBytes(*ws, CURRENT_ROOM, 0, bytes, 4));
}

// Values 0 and 2 turn protection off, and 1 and -1 turn it on. The final 0 shows that a later
// value clears an earlier on.
TEST(KeyEditTest, ProtectOptionFromSettings) {
  EditorState editor;
  for (auto [value, protect] : {std::pair{0, false}, {2, false}, {1, true}, {-1, true}, {0, false}}) {
    SetProtectOption(editor, value);
    EXPECT_EQ(editor.protect, protect) << value;
  }
}

}  // namespace
}  // namespace bw

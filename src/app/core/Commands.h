#pragma once
// The frame's command ids, the layout of the menu MAINWNDMENU and the toolbar, and the rule that
// says which menu items are enabled. Texts are in app/core/Texts.h.

#include <cstdint>
#include <span>

namespace bw {

enum CommandId : uint32_t {
  CMD_OPEN = 1000,
  CMD_SAVE = 1001,
  CMD_SAVE_AS = 1002,
  CMD_EXIT = 1003,
  CMD_CHANGE_ROOM = 1004,
  CMD_ROOM_SETTINGS = 1005,
  CMD_TERRAIN = 1006,
  CMD_ENEMIES = 1007,
  CMD_GAME_SETTINGS = 1008,
  CMD_STRINGS = 1009,
  CMD_IMPORT_CHR = 1010,
  CMD_LOOPS = 1011,
  CMD_AREA_START_ROOMS = 1012,
  CMD_CREATE_PATCH = 1130,
  CMD_APPLY_PATCH = 1131,
  CMD_EXPAND_ROM = 1132,
  CMD_UNDO = 1017,
  CMD_PAGE_TEST_PLAY = 1019,
  CMD_TEST_PLAY = 1020,
  CMD_NORMAL_START = 1021,
  CMD_TEST_PLAY_SETTINGS = 1022,
  CMD_LOAD_STATE = 1028,
  CMD_SAVE_STATE = 1027,
  CMD_STOP = 1029,
  CMD_NEXT_WINDOW = 1030,
  CMD_PREVIOUS_WINDOW = 1031,
  CMD_MINIMIZE_ALL = 1032,
  CMD_CASCADE = 1033,
  CMD_GENERAL_SETTINGS = 1040,
  CMD_UPDATE_WORLD_DIVISIONS = 1041,
  CMD_OPTIONS = 1042,
  CMD_DEMO_RECORDER = 1043,
  CMD_CUSTOMIZE = 1044,
  CMD_HALFWAY_TEST_PLAY = 1050,
  CMD_VERSION = 1060,
  CMD_TOGGLE_TOOLBAR = 1070,
  CMD_TOGGLE_STATUS_BAR = 1071,
  CMD_TOGGLE_LOG_VIEW = 1072,
  CMD_EXPORT_MAP = 1085,
  CMD_ZOOM_IN = 1086,
  CMD_ZOOM_OUT = 1087,
  CMD_TOGGLE_OVERVIEW = 1088,
  // Making and unmaking rooms, and redo.
  CMD_REDO = 1090,
  CMD_CUT = 1091,
  CMD_COPY = 1092,
  CMD_PASTE = 1093,
  CMD_DELETE_OBJECTS = 1094,
  CMD_INSERT_OBJECT = 1095,
  CMD_INSERT_PAGE = 1096,
  CMD_REMOVE_PAGE = 1097,
};

/// The object view's popup commands (menu MAPVIEW_POPUP); 1102 and 1103 also come from the
/// object list.
enum ViewCommandId : uint32_t {
  CMD_VIEW_NEXT_PAGE = 1100,
  CMD_VIEW_PREVIOUS_PAGE = 1101,
  CMD_EDIT_OBJECT = 1102,
  CMD_SEND_OBJECT = 1103,
  CMD_TEST_PLAY_HERE = 1104,
  CMD_SWITCH_MODE = 1105,
  // Live play: pause, single frames, speed, rewind, the state slots, reset, screenshot, sound.
  CMD_PAUSE = 1110,
  CMD_FRAME_ADVANCE = 1111,
  CMD_FAST_FORWARD = 1112,
  CMD_REWIND = 1113,
  CMD_NEXT_SLOT = 1114,
  CMD_PREVIOUS_SLOT = 1115,
  CMD_RESET = 1116,
  CMD_SCREENSHOT = 1117,
  CMD_MUTE = 1118,
};

/// Marks a separator in a popup's item list.
constexpr uint32_t MENU_SEPARATOR = 0;

// The popups of MAINWNDMENU in order; each lists its items' command ids ("-" = MENU_SEPARATOR).
inline constexpr uint32_t MENU_FILE[] = {1000, 1001, 1002, 0, 1130, 1131, 1132, 0, 1010, 1085, 0, 1003};
inline constexpr uint32_t MENU_EDIT[] = {1017, 1090, 0, 1091, 1092, 1093, 1094, 1095, 0, 1096, 1097,
                                         0,    1004, 0, 1007, 1006, 0,    1005};
inline constexpr uint32_t MENU_VIEW[] = {1070, 1071, 1072, 0, 1086, 1087, 0, 1088};
inline constexpr uint32_t MENU_EMULATOR[] = {1021, 1020, 1019, 1050, 1029, 0,    1022, 0,    1027, 1028, 1114,
                                             1115, 0,    1110, 1111, 1112, 1113, 0,    1116, 1117, 1118};
inline constexpr uint32_t MENU_TOOLS[] = {1009, 1011, 1041, 1012, 1043, 1040, 1008, 0, 1042, 1044};
inline constexpr uint32_t MENU_WINDOW[] = {1033, 1032, 0, 1030, 1031};
inline constexpr uint32_t MENU_HELP[] = {1060};
inline constexpr std::span<const uint32_t> MENU_POPUPS[] = {
    MENU_FILE, MENU_EDIT, MENU_VIEW, MENU_EMULATOR, MENU_TOOLS, MENU_WINDOW, MENU_HELP,
};
/// Index of the popup to which the MDI area appends its list of children.
constexpr uint32_t WINDOW_MENU_INDEX = 5;

/// The commands that need a loaded image and are grayed without one.
inline constexpr uint32_t ROM_COMMANDS[] = {1001, 1002, 1130, 1010, 1004, 1005, 1006, 1007, 1008, 1009, 1011, 1012,
                                            1041, 1040, 1043, 1020, 1021, 1019, 1050, 1022, 1028, 1027, 1029,
                                            1091, 1092, 1093, 1094, 1095, 1096, 1097, 1085, 1132};

/// The object view's popup MAPVIEW_POPUP, items in order.
inline constexpr uint32_t MAPVIEW_POPUP[] = {1105, 0, 1104, 0, 1100, 1101, 0, 1103, 1102};
/// The object view's popup entries that make and unmake the room at the clicked cell (main
/// menu command ids), appended below MAPVIEW_POPUP after a separator.
inline constexpr uint32_t MAPVIEW_POPUP_ROOM_EDITS[] = {1095, 1093, 1091, 1092, 1094, 0, 1096, 1097};

/// The object list's popup at a right-click on a row: send and edit of the object, then the
/// Edit menu's object commands (main menu command ids).
inline constexpr uint32_t OBJECT_LIST_POPUP[] = {1103, 1102, 0, 1091, 1092, 1093, 1094};
/// Whether item `id` of OBJECT_LIST_POPUP is enabled: nothing without an image; only paste
/// without a selected row.
bool IsListPopupItemEnabled(uint32_t id, bool loaded, bool rowSelected);

/// What the enabling of the object view's popup depends on.
struct ViewPopupInputs {
  bool loaded = false;          // an image is loaded
  int32_t row = 0;              // row of the right-clicked cell
  bool roomHasObjects = false;  // the current room has an object of the current edit mode
};

/// Whether item `id` of MAPVIEW_POPUP is enabled: nothing without an image; test play not from
/// the rows below the playing field; page turns, edit and send not without an object.
bool IsViewPopupItemEnabled(uint32_t id, const ViewPopupInputs& inputs);

enum class ToolKind : uint8_t { Push, Check, GroupedCheck, Separator };

struct ToolbarEntry {
  int image;         // index in the toolbar's image strip; -1 for a separator
  uint32_t command;  // 0 for a separator
  ToolKind kind;
};
// The 13 toolbar entries in order: image, command, kind.
inline constexpr ToolbarEntry TOOLBAR_ENTRIES[] = {
    {0, 1000, ToolKind::Check},        {1, 1001, ToolKind::Push},    {-1, 0, ToolKind::Separator},
    {2, 1004, ToolKind::Check},        {-1, 0, ToolKind::Separator}, {3, 1007, ToolKind::GroupedCheck},
    {4, 1006, ToolKind::GroupedCheck}, {-1, 0, ToolKind::Separator}, {5, 1020, ToolKind::Push},
    {6, 1019, ToolKind::Push},         {7, 1050, ToolKind::Push},    {8, 1029, ToolKind::Push},
    {9, 1022, ToolKind::Check},
};
constexpr int TOOLBAR_IMAGE_COUNT = 10;

/// The toolbar buttons that are dimmed without an image.
inline constexpr uint32_t TOOLBAR_ROM_BUTTONS[] = {1001, 1004, 1006, 1007, 1020, 1019, 1050, 1029, 1022};

/// What the menu state depends on.
struct MenuInputs {
  bool loaded = false;      // an image is loaded
  bool running = false;     // live emulation runs
  bool savedState = false;  // a saved machine state exists
  bool isSubRoom = false;   // the current room was reached by a room transfer
  bool canUndo = false;
  bool canRedo = false;
  bool expanded = false;  // the image is expanded already
};

bool IsRomCommand(uint32_t id);
/// The live-play commands that act on a running game (pause, advance, speed, rewind, reset,
/// screenshot); the slot choice and mute act at any time.
bool IsRunningGameCommand(uint32_t id);

/// Whether the menu item of `id` is enabled. Without an image every ROM command is grayed;
/// with one, save state and stop need a running emulator, load state a saved state, the
/// halfway test play an area's own room, undo a step and redo an undone one, the expansion an
/// image not expanded yet. The running-game commands need a running emulator.
bool IsMenuItemEnabled(uint32_t id, const MenuInputs& inputs);

}  // namespace bw

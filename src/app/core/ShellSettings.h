#pragma once
// The values the program keeps in its settings key, with their defaults, and the packing of the
// words that hold several switches.

#include <cstdint>

namespace bw {

struct TestPlaySettings;

// Value names (see SettingsStore.h for the key).
inline constexpr const char* MDIFRAME_OTHER = "MDIFRAME_OTHER";
inline constexpr const char* OBJVIEW_SETTING = "OBJVIEW_SETTING";
inline constexpr const char* MDIFRAME_FILEPATH = "MDIFRAME_FILEPATH";
// The unmodified original that patches are made against and applied to.
inline constexpr const char* PATCH_ORIGINAL = "PATCH_ORIGINAL";
inline constexpr const char* MDIFRAME_WNDPL = "MDIFRAME_WNDPL";
inline constexpr const char* EMULATOR_WNDPL = "EMULATOR_WNDPL";
inline constexpr const char* OBJLIST_WNDPL = "OBJLIST_WNDPL";
inline constexpr const char* OBJVIEW_WNDPL = "OBJVIEW_WNDPL";
inline constexpr const char* LOGVIEW_SETTING = "LOGVIEW_SETTING";
inline constexpr const char* EDITOR_KEYS = "EDITOR_KEYS";
inline constexpr const char* EMULATOR_KEYS = "EMULATOR_KEYS";
inline constexpr const char* EDITOR_WHEEL = "EDITOR_WHEEL";
inline constexpr const char* EMULATOR_SETTING = "EMULATOR_SETTING";
inline constexpr const char* OBJVIEW_ZOOM = "OBJVIEW_ZOOM";        // the object view's zoom, 1-4
inline constexpr const char* OVERVIEW_WNDPL = "OVERVIEW_WNDPL";    // the overview's placement
inline constexpr const char* OVERVIEW_SHOWN = "OVERVIEW_SHOWN";    // 1 when the overview is shown
inline constexpr const char* TESTPLAY_SETTING = "TESTPLAY_SETTING";
inline constexpr const char* PLAY_KEYS = "PLAY_KEYS";
inline constexpr const char* PLAY_SETTING = "PLAY_SETTING";
inline constexpr const char* SCREENSHOT_FOLDER = "SCREENSHOT_FOLDER";
inline constexpr const char* OBJLIST_COLWIDTH[4] = {"OBJLIST_COLWIDTH0", "OBJLIST_COLWIDTH1", "OBJLIST_COLWIDTH2",
                                                    "OBJLIST_COLWIDTH3"};

// Defaults of the values whose owner is not the shell (kept here so the table is complete).
inline constexpr uint32_t EDITOR_WHEEL_DEFAULT[4] = {2, 1, 0, 3};
inline constexpr uint32_t OBJLIST_COLWIDTH_DEFAULT[4] = {50, 45, 55, 200};
inline constexpr uint32_t OBJVIEW_SETTING_DEFAULT = 0;

/// MDIFRAME_OTHER: toolbar, status bar, confirmation before Save. Absent: everything on.
struct FrameOptions {
  bool toolbar = true;
  bool statusBar = true;
  bool confirmOverwrite = true;
};
inline constexpr uint32_t MDIFRAME_OTHER_DEFAULT = 0xFFFFFFFF;
FrameOptions UnpackFrameOptions(uint32_t word);
/// Bits 0, 1 and 16; every other bit 0.
uint32_t PackFrameOptions(const FrameOptions& options);

/// LOGVIEW_SETTING: bit 0 shown, bits 16-31 the splitter's top edge. Absent: shown, at 512.
struct LogViewOptions {
  bool shown = true;
  uint16_t splitterY = 512;
};
LogViewOptions UnpackLogViewOptions(uint32_t word);
uint32_t PackLogViewOptions(const LogViewOptions& options);

/// EMULATOR_SETTING: bit 3 the fast drawing path (only where the processor has MMX), bit 4 no
/// joystick. Absent: both off.
struct EmulatorOptions {
  bool useMmx = false;
  bool noJoystick = false;
};
EmulatorOptions UnpackEmulatorOptions(uint32_t word);
uint32_t PackEmulatorOptions(const EmulatorOptions& options);

/// PLAY_SETTING: live play's options. Bits 0-7 the volume in percent, bit 8 muted, bit 9 the game
/// keeps running while the object view or list is active, bit 10 state slots are also written
/// beside the image as files, bits 16-19 the fast-forward multiple (0 uncapped). Absent: full
/// volume, sound on, 4 times.
struct PlayOptions {
  uint8_t volume = 100;
  bool muted = false;
  bool runBehindEditor = false;
  bool slotFiles = false;
  uint8_t fastForward = 4;
};
inline constexpr uint32_t PLAY_SETTING_DEFAULT = 100 | 4u << 16;
PlayOptions UnpackPlayOptions(uint32_t word);
uint32_t PackPlayOptions(const PlayOptions& options);

/// OBJVIEW_SETTING: the object view's four switches. Absent: all off.
struct ObjectViewOptions {
  bool hideAssistImages = false;  // bit 0
  bool verticalGrid = false;      // bit 1
  bool horizontalGrid = false;    // bit 2
  bool noSelectionPopup = false;  // bit 3
};
ObjectViewOptions UnpackObjectViewOptions(uint32_t word);
uint32_t PackObjectViewOptions(const ObjectViewOptions& options);

/// TESTPLAY_SETTING: the test-play switches a user sets once and keeps: bit 0 second quest, bits
/// 1-2 the player's state (0 small, 1 big, 2 fire), bit 3 the start page's enemies, bit 4
/// invincibility. Absent: all off. Unpacking changes only these fields; a state of 3 is ignored.
void UnpackTestPlaySwitches(uint32_t word, TestPlaySettings& settings);
uint32_t PackTestPlaySwitches(const TestPlaySettings& settings);

/// The x86 MMX feature test; false on every other processor.
bool ProcessorHasMmx();

}  // namespace bw

/*
 * Tests a settings store kept as a text file in registry-export form, under names such as
 * MDIFRAME_OTHER. A read of an absent value gives the caller's default and creates the file.
 * Dwords, text and window placements written in turn all survive together, and names ignore case.
 * Values of the wrong type, size or syntax read as absent, yet a later write keeps them and any
 * hand-written line. A store whose path cannot be opened loses its writes and gives defaults; the
 * last tests check the config folder and the packing of the shell option words.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RomFixture.h"
#include "app/core/SettingsStore.h"
#include "app/core/ShellSettings.h"
#include "app/core/WindowPlacement.h"

namespace bw {
namespace {

using test::ReadFileBytes;
using test::TemporaryFolder;
using test::WriteBytesToFile;

// Each test has a fresh temporary folder, and the store's file lies two folders deep in it that do
// not exist yet, so the first access must create them.
class SettingsStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  SettingsStore store{folder.File("config/Brickwright_Ex/settings.reg")};
};

TEST_F(SettingsStoreTest, FirstReadCreatesTheEmptyKeyAndGivesTheDefault) {
  // Only the default comes back, and the check below shows the read also left the file on disk.
  EXPECT_EQ(ReadSettingDword(store, MDIFRAME_OTHER, MDIFRAME_OTHER_DEFAULT), MDIFRAME_OTHER_DEFAULT);
  EXPECT_TRUE(std::filesystem::exists(store.filePath));
  FrameOptions options = UnpackFrameOptions(MDIFRAME_OTHER_DEFAULT);
  EXPECT_TRUE(options.toolbar && options.statusBar && options.confirmOverwrite);
}

TEST_F(SettingsStoreTest, ValuesRoundTripByTypeAndKeepEachOther) {
  ASSERT_TRUE(WriteSettingDword(store, MDIFRAME_OTHER, 0x10002));
  // Quotes, backslashes and non-ASCII characters must pass through the file's escaping unchanged.
  ASSERT_TRUE(WriteSettingText(store, MDIFRAME_FILEPATH, "/home/me/\"ROMs\" \\ 日本/"));
  WindowPlacement placement;
  placement.showCommand = SHOW_MAXIMIZED;
  placement.left = -8;
  placement.right = 800;
  ASSERT_TRUE(SaveWindowPlacement(store, EMULATOR_WNDPL, placement));
  // The lowercase name overwrites the value first written as MDIFRAME_OTHER rather than adding a
  // second entry, so 0x3 is what is read back below.
  ASSERT_TRUE(WriteSettingDword(store, "mdiframe_other", 0x3));  // names ignore case

  EXPECT_EQ(ReadSettingDword(store, MDIFRAME_OTHER, 0), 0x3u);
  std::string text;
  ASSERT_TRUE(ReadSettingText(store, MDIFRAME_FILEPATH, text));
  EXPECT_EQ(text, "/home/me/\"ROMs\" \\ 日本/");
  WindowPlacement loaded;
  ASSERT_TRUE(RestoreWindowPlacement(store, EMULATOR_WNDPL, loaded));
  // Placements are compared through their packed words, which cover every stored field at once.
  EXPECT_EQ(PackPlacement(loaded), PackPlacement(placement));
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeOrTooLargeCountsAsAbsent) {
  // The folder is made by hand because this test writes the file itself instead of going through
  // the store.
  std::filesystem::create_directories(std::filesystem::path(store.filePath).parent_path());
  // Each named line fails for its reader: a quoted string where a dword is read, plain hex bytes,
  // a hex(b) value, a four-byte placement and a dword with a digit that is not hex; the last line
  // has no name at all.
  WriteBytesToFile(store.filePath,
                   "[HKEY_CURRENT_USER\\Software\\Brickwright_Ex]\n"
                   "\"MDIFRAME_OTHER\"=\"3\"\n"
                   "\"LOGVIEW_SETTING\"=hex:01,00,00,01\n"
                   "\"EMULATOR_SETTING\"=hex(b):08,00,00,00,00,00,00,00\n"
                   "\"MDIFRAME_WNDPL\"=hex:2c,00,00,00\n"
                   "\"OBJVIEW_SETTING\"=dword:0000000z\n"
                   "a line written by hand\n");
  EXPECT_EQ(ReadSettingDword(store, MDIFRAME_OTHER, 0xFFFFFFFF), 0xFFFFFFFFu);
  EXPECT_EQ(ReadSettingDword(store, LOGVIEW_SETTING, 7), 7u);
  EXPECT_EQ(ReadSettingDword(store, EMULATOR_SETTING, 0), 0u);
  EXPECT_EQ(ReadSettingDword(store, OBJVIEW_SETTING, 5), 5u);
  WindowPlacement placement;
  EXPECT_FALSE(RestoreWindowPlacement(store, MDIFRAME_WNDPL, placement));
  uint8_t small[2];
  // The stored value is four bytes and the buffer two, so the read fails instead of cutting the
  // value short.
  EXPECT_FALSE(ReadSetting(store, LOGVIEW_SETTING, SETTING_BINARY, small, sizeof small));

  // A write keeps what it does not understand.
  ASSERT_TRUE(WriteSettingDword(store, OBJVIEW_SETTING, 9));
  // The write rewrote the file, and the entries it could not read are still there word for word.
  std::string file = ReadFileBytes(store.filePath);
  EXPECT_NE(file.find("hex(b):08,00,00,00,00,00,00,00"), std::string::npos);
  EXPECT_NE(file.find("a line written by hand"), std::string::npos);
  EXPECT_EQ(ReadSettingDword(store, OBJVIEW_SETTING, 0), 9u);
}

TEST_F(SettingsStoreTest, AKeyThatCannotBeOpenedGivesDefaultsAndLosesWrites) {
  WriteBytesToFile(folder.File("blocker"), "a file where the folder should be");
  // The folder part of this path is an ordinary file, so the store's folder can never be created.
  SettingsStore broken{folder.File("blocker/settings.reg")};
  EXPECT_FALSE(WriteSettingDword(broken, MDIFRAME_OTHER, 1));
  EXPECT_EQ(ReadSettingDword(broken, MDIFRAME_OTHER, 42), 42u);
  // A default-constructed store has no path, and writing to it fails as well.
  EXPECT_FALSE(WriteSettingDword(SettingsStore{}, MDIFRAME_OTHER, 1));
}

TEST(SettingsStore, UserStoreFollowsTheConfigFolder) {
  // The variable's old value, or its absence, is kept so that it can be put back for the other
  // tests in the process.
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  std::string previous = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", "/tmp/brickwright-config", 1);
  // The store's path is the config folder joined with the program's folder and the file name.
  EXPECT_EQ(UserSettingsStore().filePath, "/tmp/brickwright-config/Brickwright_Ex/settings.reg");
  if (saved)
    setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(ShellSettings, WordsPackTheirSwitchesAndNothingElse) {
  // All ones comes back as only the bits the unpacker knows: the frame word keeps 0x10003, three
  // switches.
  EXPECT_EQ(PackFrameOptions(UnpackFrameOptions(0xFFFFFFFF)), 0x10003u);
  // The log word keeps its one low switch and the splitter position in the high half: 0x0200 is
  // 512, as the next line checks.
  EXPECT_EQ(PackLogViewOptions(UnpackLogViewOptions(0x0200FFFF)), 0x02000001u);
  EXPECT_EQ(UnpackLogViewOptions(0x02000001).splitterY, 512);
  EXPECT_EQ(PackEmulatorOptions(UnpackEmulatorOptions(0xFFFFFFFF)), 0x18u);
  EXPECT_EQ(PackObjectViewOptions(UnpackObjectViewOptions(0xFFFFFFFF)), 0xFu);
}

}  // namespace
}  // namespace bw

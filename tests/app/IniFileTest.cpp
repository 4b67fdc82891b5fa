/*
 * Tests reading the ini file and the command line: how ReadIniInt parses numbers and falls back to
 * defaults, the ranges ReadEditorIni and ReadTestPlaySettings accept, how keys in the file
 * override switches packed by PackTestPlaySwitches, the program folder lookup, and how
 * ArgumentText and ImagePathFromCommandLine join and unquote arguments. Each case writes a fresh
 * file into a temporary folder and reads it back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RomFixture.h"
#include "app/core/CommandLine.h"
#include "app/core/IniFile.h"
#include "app/core/ShellSettings.h"
#include "emu/TestPlay.h"

namespace bw {
namespace {

using test::TemporaryFolder;
using test::WriteBytesToFile;

// Parsing skips leading blanks and enclosing quotes, takes an optional sign or 0x prefix and stops
// at the first non-digit; text with no digits gives 0, not the default. Results wrap to 32 bits:
// -1 gives 0xFFFFFFFF and 4294967297 gives 1.
TEST(IniFile, IntegersAreReadLikeThePlatformReadsThem) {
  const struct {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"1", 1},           {"  42  ", 42}, {"300abc", 300}, {"abc", 0},     {"", 0},
      {"-1", 0xFFFFFFFF}, {"+7", 7},      {"0x1F", 31},    {"\"12\"", 12}, {"4294967297", 1},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string path = folder.File("brickwright_EX.ini");
    // Lines end in CR LF here, so the value must be read without the CR.
    WriteBytesToFile(path, std::string("[TESTPLAY]\r\nPAGE=") + c.text + "\r\n");
    EXPECT_EQ(ReadIniInt(path, "TESTPLAY", "PAGE", 999), c.value);
  }
}

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
  TemporaryFolder folder;
  std::string path = folder.File("brickwright_EX.ini");
  EXPECT_EQ(ReadIniInt(path, "EDITOR", "PROTECT", 1), 1u);
  // A lower-case [editor] section comes before [EDITOR], and each holds a different PROTECT.
  WriteBytesToFile(path, "; comment\n[editor]\nprotect = 0\n[TESTPLAY]\nHARD=1\n[EDITOR]\nPROTECT=1\nOTHER=5\n");
  EXPECT_EQ(ReadIniInt(path, "EDITOR", "PROTECT", 7), 0u);  // first section, any case
  // OTHER exists only in the second [EDITOR] section, so it counts as absent.
  EXPECT_EQ(ReadIniInt(path, "EDITOR", "OTHER", 7), 7u);    // only the first section counts
  EXPECT_EQ(ReadIniInt(path, "TESTPLAY", "STATE", 3), 3u);
  EXPECT_EQ(ReadIniInt(path, "NOWHERE", "HARD", 4), 4u);
}

TEST(IniFile, OutOfRangeValuesLeaveTheBuiltInSettings) {
  TemporaryFolder folder;
  std::string path = folder.File("brickwright_EX.ini");
  struct Case {
    const char* ini;
    bool protect;
    TestPlaySettings expected;  // secondQuest, playerState, startPageEnemies, invincible, useFixedPage, fixedPage
  };
  // PAGE counts only from 0 to 255 and then turns useFixedPage on; 256 or 300 leave the page off.
  // PROTECT takes 0 or 1, so 2 keeps the default true.
  const Case cases[] = {
      {"", true, {}},
      {"[TESTPLAY]\nPAGE=256\n", true, {}},
      {"[TESTPLAY]\nPAGE=300\nSTATE=3\nHARD=2\n", true, {}},
      {"[TESTPLAY]\nPAGE=5\n", true, {0, 0, 0, 0, true, 5}},
      {"[TESTPLAY]\nPAGE=0\nSTATE=2\nHARD=1\nBADGUYS=1\nINVINCIBLE=1\n", true, {1, 2, 1, 1, true, 0}},
      {"[TESTPLAY]\nPAGE=255\nSTATE=1\n[EDITOR]\nPROTECT=0\n", false, {0, 1, 0, 0, true, 255}},
      {"[EDITOR]\nPROTECT=2\n", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteBytesToFile(path, c.ini);
    IniSettings ini;
    TestPlaySettings settings;
    ReadEditorIni(path, ini);
    ReadTestPlaySettings(path, settings);
    EXPECT_EQ(ini.protect, c.protect);
    EXPECT_EQ(settings.secondQuest, c.expected.secondQuest);
    EXPECT_EQ(settings.playerState, c.expected.playerState);
    EXPECT_EQ(settings.startPageEnemies, c.expected.startPageEnemies);
    EXPECT_EQ(settings.invincible, c.expected.invincible);
    EXPECT_EQ(settings.useFixedPage, c.expected.useFixedPage);
    EXPECT_EQ(settings.fixedPage, c.expected.fixedPage);
    EXPECT_EQ(settings.xMode, POSITION_OFF);  // the position modes always start off
    EXPECT_EQ(settings.yMode, POSITION_OFF);
  }
}

TEST(IniFile, KeysTheFileHasWinOverTheRememberedSwitches) {
  TemporaryFolder folder;
  const std::string path = folder.File("brickwright_EX.ini");
  TestPlaySettings remembered;
  // Packing {1, 2, 1, 1} gives 0x1D, and packing again after unpacking gives the same word.
  UnpackTestPlaySwitches(PackTestPlaySwitches({1, 2, 1, 1}), remembered);
  EXPECT_EQ(PackTestPlaySwitches(remembered), 0x1Du);
  struct Case {
    const char* ini;
    uint8_t secondQuest, playerState, startPageEnemies, invincible;
  };
  const Case cases[] = {
      {nullptr, 1, 2, 1, 1},  // no file: the remembered switches
      {"[TESTPLAY]\nSTATE=0\n", 1, 0, 1, 1},
      {"[TESTPLAY]\nHARD=0\nINVINCIBLE=0\n", 0, 2, 1, 0},
      {"[TESTPLAY]\nSTATE=7\nBADGUYS=0\n", 1, 2, 0, 1},  // a value outside its set counts as absent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "(no file)");
    // The file is removed first so the case without text really has no file, and each later case
    // sees only its own keys.
    std::filesystem::remove(path);
    if (c.ini) WriteBytesToFile(path, c.ini);
    // Each case starts from the remembered switches; only keys present with a valid value replace
    // one.
    TestPlaySettings settings = remembered;
    ReadTestPlaySettings(path, settings);
    EXPECT_EQ(settings.secondQuest, c.secondQuest);
    EXPECT_EQ(settings.playerState, c.playerState);
    EXPECT_EQ(settings.startPageEnemies, c.startPageEnemies);
    EXPECT_EQ(settings.invincible, c.invincible);
  }
  // A stored word with the unused state 3 keeps the state as it was.
  TestPlaySettings fire;
  fire.playerState = 2;
  UnpackTestPlaySwitches(0x06, fire);
  EXPECT_EQ(fire.playerState, 2);
}

// The folder ends in a slash, so ProgramFolderFile only has to append the name.
TEST(IniFile, ProgramFolderIsTheFolderOfTheRunningProgram) {
  std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(ProgramFolderFile(INI_FILE_NAME), folder + "brickwright_EX.ini");
}

// Arguments after the program name are joined with single blanks and read as one path, so a path
// split at a blank comes back whole; a lone quote gives an empty path.
TEST(CommandLine, TheArgumentTextIsOnePath) {
  const struct {
    std::vector<const char*> argv;
    const char* path;
  } cases[] = {
      {{"brickwright"}, ""},
      {{"brickwright", "/roms/game.nes"}, "/roms/game.nes"},
      {{"brickwright", "/my", "roms/game.nes"}, "/my roms/game.nes"},
      {{"brickwright", "\"/my roms/game.nes\""}, "/my roms/game.nes"},
      // A quoted path followed by a blank loses the blank, not the quote (the open then fails).
      {{"brickwright", "\"/my roms/game.nes\" "}, "/my roms/game.nes\""},
      {{"brickwright", "\""}, ""},
  };
  for (const auto& c : cases) {
    std::string text = ArgumentText(int(c.argv.size()), c.argv.data());
    SCOPED_TRACE(text);
    EXPECT_EQ(ImagePathFromCommandLine(text), c.path);
  }
}

}  // namespace
}  // namespace bw

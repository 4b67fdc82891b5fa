/*
 * Runs the command-line tool in the test process through string streams and checks its exit code
 * and output for each command: 0 on success, 1 when a file or value is refused, 2 for usage
 * errors. The fixtures build cartridges with RomFixture and write them into a temporary folder.
 * The render and play fixtures also copy a program assembled for the tests into the image, so that
 * rendering and playing have code to run. Many cases check that a refused command leaves its
 * output file absent or as it was. The language tests install English around their runs and
 * uninstall it afterwards, so that later tests see the Japanese texts.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QCoreApplication>

#include "Commands.h"
#include "Driver.h"
#include "i18n/Translations.h"
#include "RomFixture.h"
#include "emu/RoomRenderer.h"
#include "rom/Format.h"

namespace bw {
namespace {

using test::RomFixture;

// The exit code and all that the tool wrote to each of its two streams.
struct CliRun {
  int code;
  std::string out, err;
};

// Calls the tool's entry point with its own streams, so its output can be searched without
// starting a process.
CliRun RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
 protected:
  test::TemporaryFolder folder;
  std::string rom = folder.File("game.nes");
  // Every CliTest starts from an image whose area table leads to room 20 and whose room 20 has
  // only a transfer to room 41 in its enemy list.
  void SetUp() override {
    test::WriteBytesToFile(
        rom, RomFixture().Room(0x20, {0, 0}, {0x6E, 0x41, 0x02}).Room(0x41, {0, 0}).Areas({0x20}).FileBytes());
  }
  // Room 20 with terrain objects on two pages (a page-skip among them) and enemies with a
  // room transfer.
  RomFixture WriteRoomWithObjects() {
    RomFixture fixture = RomFixture()
                             .Room(0x20, {0x00, 0x00, 0x10, 0x00, 0x31, 0x07, 0x25, 0x91, 0x0D, 0x05},
                                   {0x20, 0x37, 0x6E, 0x41, 0x02, 0x8F, 0x03})
                             .Room(0x41, {0, 0})
                             .Areas({0x20});
    test::WriteBytesToFile(rom, fixture.FileBytes());
    return fixture;
  }
};

TEST_F(CliTest, InfoShowsHeaderFactsAndWorldCount) {
  CliRun run = RunTool({"info", rom});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("trainer: none"), std::string::npos);
  EXPECT_NE(run.out.find("worlds: 8 (world-count bytes $8428=07 $846A=07 $EA17=07)"), std::string::npos);
}

TEST_F(CliTest, RoomsListsAreaEntriesAndTransferRooms) {
  CliRun run = RunTool({"rooms", rom});
  EXPECT_EQ(run.code, 0) << run.err;
  // Under each area line come the rooms its enemies transfer to, with their page; every one of the
  // 36 area entries here is room 20.
  EXPECT_NE(run.out.find("  1-1 (0) [20H]\n    [41H] p=2\n  1-2 (1) [20H]\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  1-36 (35) [20H]\n"), std::string::npos);
  // The room table lists room 41 with the address of its data.
  EXPECT_NE(run.out.find("  [41H]    $"), std::string::npos);
}

TEST_F(CliTest, StringsAndLoopsShowWhatTheDialogsShow) {
  // Poke places bytes at program addresses, where the strings and loops commands find them at
  // $87A3, $C06B and $C119.
  std::string path = folder.File("data.nes");
  test::WriteBytesToFile(path, RomFixture()
                                   .Poke(0x87A3, {0x1D, 0x12, 0x16, 0x0E, 0x24, 0x1E, 0x2C})
                                   .Poke(0xC06B, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x1A})
                                   .Poke(0xC119, {0xF0})
                                   .FileBytes());
  CliRun strings = RunTool({"strings", path});
  EXPECT_EQ(strings.code, 0) << strings.err;
  EXPECT_NE(strings.out.find(" 6  PRG $87A3  7  \"TIME U#2C\"  time up\n"), std::string::npos) << strings.out;
  EXPECT_NE(strings.out.find("17  CHR $1FA5 14  \"#FA#FA"), std::string::npos) << strings.out;

  CliRun loops = RunTool({"loops", path});
  EXPECT_EQ(loops.code, 0) << loops.err;
  // A loop line shows its address, its bytes in hex and the label of the loop field.
  EXPECT_NE(loops.out.find("$C06B  00 01 02 03 04 05 06 07 08 09 1a  ﾜｰﾙﾄﾞ ((ﾜｰﾙﾄﾞ) -1で指定)\n"), std::string::npos)
      << loops.out;
  EXPECT_NE(loops.out.find("$C119  f0                                ﾜｰﾙﾄﾞ7のﾙｰﾌﾟの設定: ﾜｰﾙﾄﾞ"), std::string::npos)
      << loops.out;
}

TEST_F(CliTest, ObjectsListsARoomAsTheObjectListShowsIt) {
  const RomFixture fixture = WriteRoomWithObjects();
  // The room is read as hex with or without 0x, as the enemies run below shows with "0x20".
  CliRun terrain = RunTool({"objects", rom, "20"});
  EXPECT_EQ(terrain.code, 0) << terrain.err;
  // Each line shows the record's bytes, its page, its (x,y) cell and its name, with the page
  // counted through the new-page flags and the page-skip command as the object list counts them.
  EXPECT_EQ(terrain.out,
            "10 00       0  (1,0)     ?ﾌﾞﾛｯｸ(ﾊﾟﾜｰｷﾉｺ)\n"
            "31 07       0  (3,1)     ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)\n"
            "25 91       1  (2,5)     長さ2のｱｽﾚﾁｯｸ台(砲台)\n"
            "0d 05       5  (0,13)    ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ:05\n");
  CliRun enemies = RunTool({"objects", rom, "0x20", "--enemies"});
  EXPECT_EQ(enemies.code, 0) << enemies.err;
  EXPECT_EQ(enemies.out,
            "20 37       0  (-1,10)   2体のｸﾘﾎﾞｰ(縦位置10)\n"
            "6e 41 02    0  (6,14)    ﾙｰﾑ間移動の命令[41H(地下),w=1,p=2]\n"
            "8f 03       3  (8,15)    ﾍﾟｰｼﾞ送りｺﾏﾝﾄﾞ : 03\n");

  // Every room of a full set of tables, empty or not, in both modes.
  auto ws = std::make_unique<Workspace>();
  fixture.BuildInto(*ws);
  // Every room the tables know is listed in both modes; only the exit code is checked, so empty
  // rooms must not fail either.
  for (RoomId room : ListRoomIds(*ws)) {
    for (bool withEnemies : {false, true}) {
      std::vector<std::string> args = {"objects", rom, Format("%.2x", room)};
      if (withEnemies) args.push_back("--enemies");
      CliRun run = RunTool(args);
      EXPECT_EQ(run.code, 0) << run.err;
    }
  }
}

TEST_F(CliTest, BadInputGivesTheEditorsMessagesAndFails) {
  // A file that is not an image gives the format error, while a missing file gives the not-found
  // error.
  test::WriteBytesToFile(folder.File("bad.nes"), "not a rom");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Code 2 covers missing arguments, extra flags and unknown commands; code 1 covers files that
  // cannot be read and rooms the image lacks, such as 42 or the non-hex zz.
  const Case cases[] = {
      {{"info", folder.File("absent.nes")}, 1, "ﾌｧｲﾙが見つかりません。"},
      {{"rooms", folder.File("bad.nes")}, 1, "ﾌｧｲﾙの形式にｴﾗｰがあります。"},
      {{"strings", folder.File("absent.nes")}, 1, "ﾌｧｲﾙが見つかりません。"},
      {{"loops", folder.File("bad.nes")}, 1, "ﾌｧｲﾙの形式にｴﾗｰがあります。"},
      {{"loops"}, 2, "使い方: brickwright-cli loops ROM"},
      {{"launch", rom}, 2, "「launch」というｺﾏﾝﾄﾞはありません"},
      {{"info"}, 2, "使い方: brickwright-cli info ROM"},
      {{"info", rom, "--grid"}, 2, "使い方:"},
      {{"objects", rom, "zz"}, 1, "room zz: このｲﾒｰｼﾞのﾙｰﾑではありません"},
      {{"objects", rom, "42"}, 1, "room 42: このｲﾒｰｼﾞのﾙｰﾑではありません"},
      {{"objects", rom}, 2, "使い方: brickwright-cli objects ROM ROOM [--enemies]"},
      {{}, 2, "ｺﾏﾝﾄﾞ:"},
  };
  for (const Case& c : cases) {
    CliRun run = RunTool(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // --help writes to standard output with code 0, unlike the bare call, which shows the commands
  // on the error stream with code 2.
  CliRun help = RunTool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("rooms ROM"), std::string::npos);
}

TEST_F(CliTest, FreeShowsTheRegionAndEveryRoomsListSizes) {
  CliRun run = RunTool({"free", rom});
  ASSERT_EQ(run.code, 0) << run.err;
  // The report names the level-data region, then gives each room's list sizes one line per room.
  EXPECT_NE(run.out.find("level data $9D70-$AEDB: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("20          0        3\n"), std::string::npos) << run.out;
}

TEST_F(CliTest, EditAppliesItsOperationsInOrderAndWritesOnlyWhenAllSucceed) {
  std::string edited = folder.File("edited.nes");
  // The operations run in the order given on one workspace: insert 39 03 at index 0, paste two
  // terrain records at page 2, delete enemy 0, then insert a page at page 1, and the file is
  // written only after all of them succeed.
  CliRun run = RunTool({"edit", rom, "-o", edited, "--insert", "20", "0", "39 03", "--paste", "20", "2",
                        "terrain; 0: 45 01; 1: 72 02", "--delete", "20", "0", "--enemies", "--insert-page", "20",
                        "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("--delete 20 0 --enemies: done, "), std::string::npos) << run.out;
  CliRun objects = RunTool({"objects", edited, "20"});
  ASSERT_EQ(objects.code, 0);
  // 39 03 on page 0; the pasted objects on pages 3 and 4 behind the inserted page.
  EXPECT_EQ(objects.out.substr(0, 6), "39 03 ");
  EXPECT_NE(objects.out.find("0d 03"), std::string::npos) << objects.out;
  // The second pasted record begins a page of its own, so it comes back with the new-page flag as
  // 72 82.
  EXPECT_NE(objects.out.find("72 82"), std::string::npos) << objects.out;
  // The transfer was the only enemy, so after its deletion the enemy list prints nothing.
  EXPECT_EQ(RunTool({"objects", edited, "20", "--enemies"}).out, "");

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Every refused case names this same output, which must never appear even when earlier
  // operations in the command succeeded.
  std::string refused = folder.File("refused.nes");
  const Case cases[] = {
      {{"edit", rom, "-o", refused, "--insert", "20", "0", "39 03", "--delete", "20", "5"}, 1,
       "--delete 20 5: 対象のｵﾌﾞｼﾞｪｸﾄがありません。"},
      {{"edit", rom, "-o", refused, "--insert", "20", "64", "39 03"}, 1, "ﾍﾟｰｼﾞ ｽｷｯﾌﾟの届かないﾍﾟｰｼﾞ"},
      {{"edit", rom, "-o", refused, "--insert", "20", "0", "0D 02"}, 1, "このﾘｽﾄに追加できるｵﾌﾞｼﾞｪｸﾄではありません。"},
      {{"edit", rom, "-o", refused, "--insert", "20", "0", "3x"}, 1, "16進のﾊﾞｲﾄ列ではありません"},
      {{"edit", rom, "-o", refused, "--paste", "20", "0", "walls; 0: 10 00"}, 1, "1行目が terrain でも enemies でもありません。"},
      {{"edit", rom, "-o", refused, "--insert", "20", "0", "39 03", "--remove-page", "20", "0"}, 1,
       "このﾍﾟｰｼﾞにはｵﾌﾞｼﾞｪｸﾄがあります。"},
      {{"edit", rom, "-o", refused, "--delete", "42", "0"}, 1, "room 42: このｲﾒｰｼﾞのﾙｰﾑではありません"},
      {{"edit", rom, "-o", refused, "--delete", "20", "x"}, 1, "not an object index"},
      {{"edit", rom, "--delete", "20", "0"}, 2, "使い方: brickwright-cli edit ROM -o OUT.nes"},
      {{"edit", rom, "-o", refused}, 2, "使い方:"},
      {{"edit", rom, "-o", refused, "--delete", "20"}, 2, "使い方:"},
      {{"edit", rom, "-o", refused, "--insert-page", "20", "0", "--enemies"}, 2, "使い方:"},
      {{"edit", rom, "-o", refused, "--enemies"}, 2, "使い方:"},
      {{"edit"}, 2, "使い方:"},
      {{"edit", "-o", refused, rom, "--delete", "20", "0"}, 2, "使い方:"},
  };
  for (const Case& c : cases) {
    CliRun failed = RunTool(c.args);
    EXPECT_EQ(failed.code, c.code) << c.err;
    EXPECT_NE(failed.err.find(c.err), std::string::npos) << failed.err;
    EXPECT_FALSE(std::filesystem::exists(refused)) << c.err;
  }
  // Removing a page with its objects, when asked to.
  ASSERT_EQ(RunTool({"edit", edited, "-o", refused, "--remove-page", "20", "0", "--delete-objects"}).code, 0);
  // With --delete-objects, --remove-page drops page 0 together with what was on it.
  EXPECT_EQ(RunTool({"objects", refused, "20"}).out.substr(0, 6), "0d 02 ");
}

struct PngSize {
  uint32_t width = 0, height = 0;
  // The defaulted == lets EXPECT_EQ compare sizes, and the << below prints them when it fails.
  bool operator==(const PngSize&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PngSize& size) {
  return out << size.width << " x " << size.height;
}

// Reads only the PNG header through libpng's simplified API; a missing or unreadable file gives 0
// x 0, so the size check also catches a picture that was never written.
PngSize ReadPngSize(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  PngSize size{image.width, image.height};
  png_image_free(&image);
  return size;
}

// A cartridge whose program stands in for the game's room building, with one ground room of
// three pages (terrain up to page 2, an enemy on page 1).
class CliRenderTest : public CliTest {
 protected:
  void SetUp() override {
    test::Bytes prg = test::ReadAsmProgram("roomfixture");
    // The assembled program must fill 32 KiB, because addresses from $8000 to $FFFF are copied out
    // of it: one range of code and the CPU vectors at $FFFA-$FFFF.
    ASSERT_EQ(prg.size(), 0x8000u);
    test::WriteBytesToFile(rom,
                           RomFixture()
                               .Room(0x20, {0x00, 0x01, 0x35, 0x24, 0x47, 0x80, 0x0D, 0x02}, {0x0F, 0x01, 0x58, 0x06})
                               .Areas({0x20})
                               .PrgRange(prg, 0x8E16, 0x903B)
                               .PrgRange(prg, 0xFFFA, 0x10000)
                               .FileBytes());
  }
};

TEST_F(CliRenderTest, RenderAndMapWritePicturesOfThePagesAsPng) {
  struct Case {
    std::vector<std::string> args;
    PngSize size;
    std::string out;
  };
  // A page is 256 x 224, so the three-page room maps to 768 wide; --grid with --marks adds 48
  // rows; room 60 maps as one page; page 5, past the room's end, still renders.
  const Case cases[] = {
      {{"render", rom, "20", "1", "-o", folder.File("page.png")}, {256, 224}, ""},
      {{"render", rom, "20", "5", "--no-sprites", "-o", folder.File("page.png")}, {256, 224}, ""},
      {{"map", rom, "20", "-o", folder.File("map.png")}, {768, 224}, "map of room [20H]: 3 pages, 768 x 224 pixels"},
      {{"map", rom, "0x20", "--grid", "--marks", "--no-sprites", "-o", folder.File("map.png")}, {768, 272}, ""},
      {{"map", rom, "60", "-o", folder.File("map.png")}, {256, 224}, "map of room [60H]: 1 page,"},
  };
  for (const Case& c : cases) {
    // The picture is removed first, so the size read afterwards comes from this run.
    std::filesystem::remove(c.args.back());
    CliRun run = RunTool(c.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadPngSize(c.args.back()), c.size) << c.args[0] << " " << c.args[2];
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
  }
}

TEST_F(CliRenderTest, RenderRefusesBadArgumentsAndUnwritableFiles) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Pages must be 0-255, so 256 and -1 are refused with code 1, while a missing -o is a usage
  // error with code 2.
  const Case cases[] = {
      {{"render", rom, "20", "1"}, 2, "使い方: brickwright-cli render ROM ROOM PAGE -o FILE.png"},
      {{"map", rom, "20", "--frames", "-o", folder.File("x.png")}, 2, "使い方: brickwright-cli map"},
      {{"render", rom, "20", "256", "-o", folder.File("x.png")}, 1, "page 256: ﾍﾟｰｼﾞ番号（0-255）ではありません"},
      {{"render", rom, "20", "-1", "-o", folder.File("x.png")}, 1, "page -1: ﾍﾟｰｼﾞ番号（0-255）ではありません"},
      {{"render", rom, "2G", "0", "-o", folder.File("x.png")}, 1, "room 2G: このｲﾒｰｼﾞのﾙｰﾑではありません"},
      {{"render", folder.File("absent.nes"), "20", "0", "-o", folder.File("x.png")}, 1, "ﾌｧｲﾙが見つかりません。"},
      {{"map", rom, "20", "-o", folder.File("no/such/folder/map.png")}, 1, folder.File("no/such/folder/map.png")},
  };
  for (const Case& c : cases) {
    CliRun run = RunTool(c.args);
    EXPECT_EQ(run.code, c.code) << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // None of the refused runs left x.png behind.
  EXPECT_FALSE(std::filesystem::exists(folder.File("x.png")));
}

TEST_F(CliRenderTest, AFailedPictureWriteLeavesTheOutputPathAsItWas) {
  namespace fs = std::filesystem;
  std::string out = folder.File("out");
  // Three outputs a picture cannot replace: a named pipe, a folder and an existing file on a disk
  // that fills up.
  fs::create_directory(out);
  std::string pipe = out + "/pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(out + "/folder.png");
  std::string existing = out + "/existing.png";
  test::WriteBytesToFile(existing, "the old picture");
  struct Case {
    const char* name;
    std::string path;
    rlim_t sizeLimit;  // 0: none; else a full disk after that many bytes
  } cases[] = {
      {"a pipe", pipe, 0},
      {"a folder", out + "/folder.png", 0},
      {"a full disk", existing, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CliRun run;
    {
      rlimit old{};
      ::getrlimit(RLIMIT_FSIZE, &old);
      // SIGXFSZ is ignored while the limit holds, so going past it fails the write with an error
      // instead of ending the test process.
      auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
      // RLIMIT_FSIZE caps the size of any file this process writes, which acts as a disk that is
      // full after 100 bytes.
      if (c.sizeLimit) {
        rlimit limit = old;
        limit.rlim_cur = c.sizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      // The old limit and handler are put back right after the run, so later cases and tests write
      // normally.
      run = RunTool({"map", rom, "20", "-o", c.path});
      ::setrlimit(RLIMIT_FSIZE, &old);
      ::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_directory(out + "/folder.png"));
  EXPECT_EQ(test::ReadFileBytes(existing), "the old picture");
  // Only the pipe, the folder and the old picture may remain; a temporary file left beside them
  // would raise the count.
  size_t names = 0;
  for (const auto& entry : fs::directory_iterator(out)) names += !entry.path().empty();
  EXPECT_EQ(names, 3u) << "no temporary file is left";
}

// The play fixture cartridge (tests/asm/playfixture.s) as the game: started where test play
// starts it, its NMI counts frames at $20, keeps the joypad byte at $21 and sums it at $22. Room
// 25H is 1-1 (halfway page 3) and leads to room 41H.
class CliPlayTest : public CliTest {
 protected:
  std::string png = folder.File("last.png");
  std::string ram = folder.File("ram.bin");
  // The two hard-mode bytes are poked into the image, so each case of the hard-mode test can write
  // its own game.
  void WriteGame(uint8_t hardWorld, uint8_t hardLevel) {
    test::Bytes halfway(16, 0);
    halfway[0] = 0x30;
    test::WriteBytesToFile(rom, test::PlayFixtureRom(0x25)
                                    .Room(0x25, {0x52, 0x21, 0x25, 0x06}, {0x6E, 0x41, 0x02})
                                    .Room(0x41, {0x00, 0x00})
                                    .Halfway(halfway)
                                    .Poke(HARD_WORLD_ADDRESS, {hardWorld})
                                    .Poke(HARD_AREA_ADDRESS, {hardLevel})
                                    .FileBytes());
  }
  // Every play test starts with both hard-mode bytes zero.
  void SetUp() override { WriteGame(0, 0); }
  std::string Input(const std::string& text) {
    std::string path = folder.File("input.txt");
    test::WriteBytesToFile(path, text);
    return path;
  }
  // The RAM file as bytes indexed by CPU address, 0x800 of them.
  test::Bytes Ram() {
    std::string bytes = test::ReadFileBytes(ram);
    return test::Bytes(bytes.begin(), bytes.end());
  }
};

// The sound of the run, 48 kHz 16-bit mono: a frame's worth of samples (798.7) per frame, the
// first frame short (test play starts it at line 31).
TEST_F(CliPlayTest, WritesTheSoundOfTheRunAsAWavFile) {
  const std::string wav = folder.File("out.wav");
  CliRun run = RunTool({"play", rom, "1-1", "--frames", "120", "-o", png, "--wav", wav});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string bytes = test::ReadFileBytes(wav);
  ASSERT_GE(bytes.size(), 44u);
  // Reads a little-endian 32-bit word of the WAV header.
  auto word = [&bytes](size_t at) {
    return uint32_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
                    uint8_t(bytes[at + 3]) << 24);
  };
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  // In the standard 44-byte header, offset 24 holds the sample rate, 34 the bits per sample and 40
  // the data size in bytes, two per 16-bit sample.
  EXPECT_EQ(word(24), 48000u);
  EXPECT_EQ(uint8_t(bytes[34]), 16);
  const uint32_t samples = word(40) / 2;
  EXPECT_NEAR(double(samples), 119 * 48000 / 60.0988 + 798.7 * (262 - 31) / 262, 2.0);
  // Nothing follows the samples in the file.
  EXPECT_EQ(bytes.size(), 44u + 2 * samples);
}

TEST_F(CliPlayTest, PlaysAsTheEditorStartsAndWritesTheLastFrameAndTheRam) {
  // One line per frame, button names with any case and "-" or an empty line for none: A, nothing,
  // Right with A, nothing, Select with Start; the sixth line is never reached in five frames. With
  // A as 0x80, Select 0x20, Start 0x10 and Right 0x01, the sum is 0x80 + 0x81 + 0x30.
  const std::string input = Input("A\n-\nR a\n\nSelect, Start\nb\n");
  CliRun run =
      RunTool({"play", rom, "1-1", "--frames", "5", "--input", input, "--state", "big", "-o", png, "--ram", ram});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "played 5 frames of room [25H] from page 0\n");
  EXPECT_EQ(ReadPngSize(png), (PngSize{256, 240}));
  test::Bytes bytes = Ram();
  ASSERT_EQ(bytes.size(), 0x800u);
  EXPECT_EQ(bytes[0x0750], 0x25);  // the test-play snapshot for the room, as the editor loads it
  EXPECT_EQ(bytes[0x0751], 0);
  EXPECT_EQ(bytes[0x0756], 1);  // big
  EXPECT_EQ(bytes[0x076A], 0);
  EXPECT_EQ(bytes[0x20], 5);                            // five frames, each with a poll
  EXPECT_EQ(bytes[0x21], 0x20 | 0x10);                  // frame 4: Select and Start
  EXPECT_EQ(bytes[0x22], uint8_t(0x80 + 0x81 + 0x30));  // the sum of frames 0-4

  struct Case {
    std::vector<std::string> args;
    uint8_t page, power, secondQuest, frames;
  };
  const Case cases[] = {
      {{"25"}, 0, 0, 0, 60},                                     // a room id: its first entry; 60 frames
      {{"1-1", "--page", "7", "--state", "fire"}, 7, 2, 0, 60},  // page test play from a given page
      {{"1-1", "--halfway", "--second-quest"}, 3, 0, 1, 60},     // the game's halfway page
      {{"41", "--frames", "2"}, 2, 0, 0, 2},                     // a room reached by a transfer, at its page
  };
  // Each run rewrites the same RAM file; without an input file the joypad byte stays zero.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"play", rom};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", png, "--ram", ram});
    run = RunTool(args);
    ASSERT_EQ(run.code, 0) << c.args[0] << run.err;
    bytes = Ram();
    EXPECT_EQ(bytes[0x0751], c.page) << c.args[0];
    EXPECT_EQ(bytes[0x0756], c.power) << c.args[0];
    EXPECT_EQ(bytes[0x076A], c.secondQuest) << c.args[0];
    EXPECT_EQ(bytes[0x20], c.frames) << c.args[0];
    EXPECT_EQ(bytes[0x21], 0) << c.args[0];  // no input file: nothing held
  }
}

TEST_F(CliPlayTest, TheHardModeFlagAfterTheStartFollowsTheGamesRule) {
  struct Case {
    uint8_t hardWorld, hardLevel;
    bool secondQuest;
    uint8_t flag;
  };
  // The level played is 1-1: world 0, level 0.
  const Case cases[] = {{0, 0, false, 1}, {0, 1, false, 0}, {1, 0, false, 0}, {1, 0, true, 1}};
  // The flag is 1 when level 1-1 has reached the poked world and level, and the second quest sets
  // it even for world 1, level 0, as the four rows trace.
  for (const Case& c : cases) {
    WriteGame(c.hardWorld, c.hardLevel);
    std::vector<std::string> args = {"play", rom, "1-1", "--frames", "1", "-o", png, "--ram", ram};
    if (c.secondQuest) args.push_back("--second-quest");
    CliRun run = RunTool(args);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Ram()[0x06CC], c.flag) << int(c.hardWorld) << "-" << int(c.hardLevel) << " " << c.secondQuest;
  }
}

TEST_F(CliPlayTest, RefusesBadArgumentsWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // The second line names a button that does not exist, and the refusal gives its line number.
  const std::string bad = Input("A\nR X\n");
  // Code 2 is for a missing -o, --page with --halfway, an option without its value or one play
  // does not take; code 1 is for values play refuses, such as --halfway on room 41, which no area
  // starts in.
  const Case cases[] = {
      {{"1-1"}, 2, "使い方: brickwright-cli play ROM WHERE"},
      {{"1-1", "--page", "2", "--halfway", "-o", png}, 2, "使い方: brickwright-cli play"},
      {{"1-1", "-o", png, "--frames"}, 2, "--frames には値が必要です。"},
      {{"1-1", "-o", png, "--grid"}, 2, "使い方: brickwright-cli play"},
      {{"9-9", "-o", png}, 1, "level 9-9: このｲﾒｰｼﾞのﾙｰﾑ一覧にそのｽﾃｰｼﾞはありません"},
      {{"1-x", "-o", png}, 1, "level 1-x: ｽﾃｰｼﾞ（ﾜｰﾙﾄﾞ-ｴﾘｱ、例: 5-3）でもﾙｰﾑ番号でもありません"},
      {{"zz", "-o", png}, 1, "room zz: このｲﾒｰｼﾞのﾙｰﾑではありません"},
      {{"1-1", "--page", "256", "-o", png}, 1, "--page 256: ﾍﾟｰｼﾞ番号（0-255）ではありません。"},
      {{"1-1", "--frames", "0", "-o", png}, 1, "--frames 0: not a number of frames"},
      {{"1-1", "--frames", "-3", "-o", png}, 1, "--frames -3: not a number of frames"},
      {{"1-1", "--state", "huge", "-o", png}, 1, "--state huge: ﾌﾟﾚｲﾔｰの状態（small、big、fire）ではありません。"},
      {{"1-1", "--input", bad, "-o", png}, 1, "line 2: \"X\" is not a button"},
      {{"1-1", "--input", folder.File("absent.txt"), "-o", png}, 1, "入力ﾌｧｲﾙを読み込めません。"},
      {{"41", "--halfway", "-o", png}, 1, "--halfway: 中間地点のﾍﾟｰｼﾞがあるのはｴﾘｱ自身のﾙｰﾑだけです。"},
      {{"1-1", "-o", png, "--ram", folder.File("no/such/folder/ram.bin")}, 1, "RAMﾌｧｲﾙを書き込めません。"},
      {{"1-1", "-o", png, "--wav", folder.File("no/such/folder/out.wav")}, 1, "WAVﾌｧｲﾙを書き込めません。"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"play", rom};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CliRun run = RunTool(args);
    EXPECT_EQ(run.code, c.code) << c.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST_F(CliTest, PatchCreateAndApplyReproduceTheEditedImage) {
  std::string edited = folder.File("edited.nes");
  // The edited image differs from the fixture only in the room the transfer leads to, 42 instead
  // of 41.
  std::string bytes = RomFixture().Room(0x20, {0, 0}, {0x6E, 0x42, 0x02}).Room(0x41, {0, 0}).Areas({0x20}).FileBytes();
  test::WriteBytesToFile(edited, bytes);
  // The patch format follows the extension, and each kind must rebuild the edited image.
  for (const char* name : {"level.bps", "level.ips"}) {
    SCOPED_TRACE(name);
    std::string patch = folder.File(name);
    CliRun create = RunTool({"patch", "create", rom, edited, "-o", patch});
    ASSERT_EQ(create.code, 0) << create.err;
    std::string out = folder.File(std::string("out-") + name + ".nes");
    CliRun apply = RunTool({"patch", "apply", rom, patch, "-o", out});
    ASSERT_EQ(apply.code, 0) << apply.err;
    // The applied patch must give the edited image byte for byte.
    EXPECT_TRUE(test::ReadFileBytes(out) == bytes);
  }
}

TEST_F(CliTest, PatchRefusalsWriteNothing) {
  std::string other = folder.File("other.nes");
  test::WriteBytesToFile(other, RomFixture().FileBytes());
  std::string bps = folder.File("level.bps");
  // This patch is made from other, so applying it to rom below is refused.
  ASSERT_EQ(RunTool({"patch", "create", other, rom, "-o", bps}).code, 0);
  std::string truncated = folder.File("cut.ips");
  // An IPS header followed by a record cut short.
  test::WriteBytesToFile(truncated, "PATCH\x01\x02");
  std::string out = folder.File("out.nes");
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // A .txt output names no patch format, so create refuses it; an unknown subcommand such as merge
  // is a usage error.
  const Case cases[] = {
      {{"patch", "apply", rom, bps, "-o", out}, 1},              // made for another original
      {{"patch", "apply", other, truncated, "-o", out}, 1},      // cut short
      {{"patch", "apply", other, folder.File("none.bps"), "-o", out}, 1},
      {{"patch", "create", other, rom, "-o", folder.File("level.txt")}, 1},
      {{"patch", "apply", other, bps}, 1},                       // no output named
      {{"patch", "merge", other, bps, "-o", out}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[3]);
    CliRun run = RunTool(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_FALSE(run.err.empty());
  }
  // No refused case wrote the output.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(folder.File("level.txt")));
}

// With English installed (as --lang en does in main), names, descriptions and refusals are
// English; without it they stay the program's own Japanese.
TEST_F(CliTest, ObjectNamesAndMessagesFollowTheLanguage) {
  WriteRoomWithObjects();
  // The Qt translator needs a QCoreApplication, and this one lasts only for the test.
  int argc = 1;
  char name[] = "brickwright-cli";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  ASSERT_TRUE(InstallLanguage(Language::English));
  CliRun terrain = RunTool({"objects", rom, "20"});
  CliRun enemies = RunTool({"objects", rom, "20", "--enemies"});
  CliRun missing = RunTool({"info", folder.File("none.nes")});
  CliRun strings = RunTool({"strings", rom});
  CliRun loops = RunTool({"loops", rom});
  // English goes away straight after the runs, so the last check and every later test see
  // Japanese.
  UninstallLanguage();
  // The dialogs' labels of the strings and the loop fields, too.
  for (const CliRun* run : {&strings, &loops}) {
    EXPECT_EQ(run->code, 0) << run->err;
    // Every byte of these outputs is ASCII, so no Japanese label is left.
    EXPECT_TRUE(std::all_of(run->out.begin(), run->out.end(), [](char c) { return (c & 0x80) == 0; })) << run->out;
  }
  for (const char* expected : {"? block (power-up)", "Brick block (10 coins)", "Athletic platform (cannon) of length 2"}) {
    EXPECT_NE(terrain.out.find(expected), std::string::npos) << terrain.out;
  }
  for (const char* expected : {"2 Goombas (row 10)", "Room transfer[41H(Underground),w=1,p=2]", "Page skip command : 03"}) {
    EXPECT_NE(enemies.out.find(expected), std::string::npos) << enemies.out;
  }
  EXPECT_NE(missing.err.find("The file cannot be found."), std::string::npos) << missing.err;
  // Without English, the same command shows Japanese names again.
  EXPECT_NE(RunTool({"objects", rom, "20"}).out.find("ﾚﾝｶﾞﾌﾞﾛｯｸ(10ｺｲﾝ)"), std::string::npos);
}

// The whole tool as main runs it: --lang, else the stored choice, else the locale picks the
// language of the help, the usage lines and the refusals.
TEST(CliLanguageTest, HelpAndUsageFollowTheChosenLanguage) {
  int argc = 1;
  char name[] = "brickwright-cli";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  struct Case {
    std::vector<std::string> args;
    const char* stored;
    const char* locale;
    int code;
    bool english;
    const char* expected;  // in the output of a good run, else in the errors
  };
  const Case cases[] = {
      {{"--lang", "ja", "--help"}, "", "en_US", 0, false, "使い方: brickwright-cli COMMAND ARGUMENTS...\n\nｺﾏﾝﾄﾞ:\n"},
      {{"--help", "--lang", "en"}, "ja", "ja_JP", 0, true, "usage: brickwright-cli COMMAND ARGUMENTS...\n\ncommands:\n"},
      {{"--lang=en", "-h"}, "", "ja_JP", 0, true, "  info ROM                                    header facts"},
      {{"--help"}, "en", "ja_JP", 0, true, "--lang ja|en anywhere chooses"},
      {{"--help"}, "", "ja_JP", 0, false, "ﾍｯﾀﾞｰの情報、ﾄﾚｰﾅｰとﾜｰﾙﾄﾞ数"},
      {{"help"}, "", "de_DE", 0, true, "writes ORIGINAL with the patch applied"},
      {{"info", "--lang", "ja"}, "", "en_US", 2, false, "使い方: brickwright-cli info ROM\n"},
      {{"info", "--lang", "en"}, "", "ja_JP", 2, true, "usage: brickwright-cli info ROM\n"},
      {{"patch", "--lang", "en"}, "", "ja_JP", 2, true,
       "usage: brickwright-cli patch create ORIGINAL EDITED -o OUT.bps|OUT.ips\n"
       "usage: brickwright-cli patch apply ORIGINAL PATCH -o OUT.nes\n"},
      {{"launch", "--lang", "en"}, "", "ja_JP", 2, true, "brickwright-cli: unknown command \"launch\" (see --help)"},
      {{"patch", "apply", "a", "b", "--lang", "en"}, "", "ja_JP", 1, true,
       "brickwright-cli: patch apply: -o names the file to write\n"},
      {{"patch", "apply", "a", "b"}, "", "ja_JP", 1, false,
       "brickwright-cli: patch apply: -o で書き込むﾌｧｲﾙを指定してください。\n"},
      {{"expand", "x.nes"}, "en", "ja_JP", 1, true, "brickwright-cli: expand: needs -o OUT.nes\n"},
      {{"--lang", "fr", "--help"}, "", "ja_JP", 2, false, "brickwright-cli: --lang には ja か en を指定してください。"},
      {{"--lang", "fr", "--help"}, "en", "ja_JP", 2, true, "brickwright-cli: --lang takes ja or en"},
      {{"--help", "--lang"}, "", "en_US", 2, true, "--lang takes ja or en"},
  };
  auto hasJapanese = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " stored " + c.stored + " locale " + c.locale);
    std::ostringstream out, err;
    // The stored choice and the locale are passed in, as main passes them, so each case can set
    // both.
    int code = cli::RunTool(c.args, c.stored, c.locale, out, err);
    EXPECT_EQ(code, c.code) << err.str();
    // A good run is checked on standard output and a failing run on the error stream.
    const std::string shown = code == 0 ? out.str() : err.str();
    EXPECT_NE(shown.find(c.expected), std::string::npos) << shown;
    // Nothing of the other language is left, and Japanese help is Japanese throughout.
    EXPECT_EQ(hasJapanese(shown), !c.english) << shown;
    if (code == 0 && !c.english) {
      for (const char* english : {"usage", "commands:", "header facts", "anywhere chooses", "is an iNES image"}) {
        EXPECT_EQ(shown.find(english), std::string::npos) << english;
      }
    }
  }
  // The language is removed so later tests start in Japanese.
  UninstallLanguage();
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST(CliExpandTest, ExpandWritesTheExpandedImageOrSaysWhyNot) {
  test::TemporaryFolder folder;
  const std::string game = folder.File("fixture.nes");
  const std::string out = folder.File("big.nes");
  test::WriteBytesToFile(game, test::ExpandFixtureRom().FileBytes());
  auto ws = std::make_unique<Workspace>();
  // The fixture image is opened once to get the layout the expansion uses.
  ASSERT_TRUE(OpenWorkspaceImage(*ws, game).ok);
  const GameLayout layout = test::ExpandFixtureLayout(ws->rom);

  // Both expansions: the default 64 KiB of program, and 128 KiB with --ines1, which makes the
  // second ExpandRom option false.
  for (bool big : {false, true}) {
    SCOPED_TRACE(big);
    cli::CommandArgs args;
    args.positional = {game};
    args.output = out;
    if (big) args.flags = {"--128k", "--ines1"};
    std::ostringstream o, e;
    // ExpandImage is called with the fixture's layout because the expand command checks the
    // program against the game's and refuses this fixture, as the end of the test shows.
    ASSERT_EQ(cli::ExpandImage({args, o, e}, layout), 0) << e.str();
    EXPECT_EQ(o.str().rfind(Format("ﾛﾑを拡張しました。（PRG %uKB、ｽﾃｰｼﾞﾃﾞｰﾀ用に", big ? 128u : 64u), 0), 0u) << o.str();
    RomImage expected;
    ASSERT_TRUE(ExpandRom(ws->rom, layout, expected, {big ? 128u : 64u, !big}).ok);
    // The written file must equal the image ExpandRom makes for the same options, byte for byte.
    EXPECT_EQ(test::ReadFileBytes(out), RomFileBytes(expected));
    CliRun info = RunTool({"info", out});
    EXPECT_NE(info.out.find(big ? "mapper 4 (expanded), 8 x 16 KiB" : "mapper 4 (expanded), 4 x 16 KiB"),
              std::string::npos);
    // Room 20's lists went into bank 2: the room table shows their bank.
    CliRun rooms = RunTool({"rooms", out});
    EXPECT_NE(rooms.out.find("  [20H]    02:$A"), std::string::npos) << rooms.out;
    EXPECT_NE(rooms.out.find("  [60H]    $"), std::string::npos) << rooms.out;
    // Every data bank is counted; the last one is still empty.
    CliRun free = RunTool({"free", out});
    // Each data bank holds 8192 bytes at $A000-$BFFF, and the last one, bank 5 for 64 KiB or bank
    // 13 for 128 KiB, is still empty.
    EXPECT_NE(free.out.find(big ? "level data bank 13 $A000-$BFFF: 0 bytes used, 8192 bytes free"
                                : "level data bank 5 $A000-$BFFF: 0 bytes used, 8192 bytes free"),
              std::string::npos)
        << free.out;
    EXPECT_NE(free.out.find("all banks: "), std::string::npos);
  }

  // Edits reach rooms whose lists the expansion moved into bank 2 (the fixture's rooms 00 and 20).
  const std::string edited = folder.File("edited.nes");
  CliRun edit = RunTool({"edit", out, "-o", edited, "--insert", "20", "0", "39 03", "--insert", "00", "0", "08 06",
                         "--enemies"});
  ASSERT_EQ(edit.code, 0) << edit.err;
  // The edit leaves its source image untouched and writes only edited.
  EXPECT_EQ(RunTool({"objects", out, "20"}).out.find("39 03 "), std::string::npos);
  EXPECT_NE(RunTool({"objects", edited, "20"}).out.find("39 03 "), std::string::npos);
  EXPECT_EQ(RunTool({"objects", out, "00", "--enemies"}).out.find("08 06 "), std::string::npos);
  EXPECT_NE(RunTool({"objects", edited, "00", "--enemies"}).out.find("08 06 "), std::string::npos);

  // The tool itself checks against the game: the fixture's program is not the game's.
  CliRun refused = RunTool({"expand", game, "-o", folder.File("no.nes")});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("ﾌﾟﾛｸﾞﾗﾑがｹﾞｰﾑのものと異なるため拡張できません。"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(folder.File("no.nes")));
  CliRun noOutput = RunTool({"expand", game});
  EXPECT_EQ(noOutput.code, 1);
  EXPECT_NE(noOutput.err.find("-o OUT.nes が必要です。"), std::string::npos);
  // expand with no image is a usage error with code 2.
  EXPECT_EQ(RunTool({"expand"}).code, 2);
}

}  // namespace
}  // namespace bw

/*
 * Exercises loading and saving iNES images through a Workspace: OpenWorkspaceImage checks header
 * and sizes and keeps the image loaded before when it refuses, SaveRomImage writes header,
 * optional trainer, PRG and CHR data and any trailing bytes back unchanged, and ImportChrRom
 * copies CHR data from another image into the one being edited. Each test gets a fresh Workspace
 * and temporary folder. The plain RomFixture file is 40976 bytes: a 16-byte header, 32768 PRG
 * bytes and 8192 CHR bytes. Later tests cover the larger mapper-4 layout loaded with LoadRomImage,
 * whose middle PRG banks are kept apart from CPU space.
 */
#include "rom/RomImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "RomFixture.h"
#include "rom/Format.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::RomFixture;
using test::TemporaryFolder;
using test::WriteBytesToFile;

class RomImageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  TemporaryFolder folder;

  // Writes the fixture's file bytes under name in the temporary folder and returns the path for
  // opening.
  std::string WriteFixture(const RomFixture& fixture, const std::string& name = "game.nes") {
    std::string path = folder.File(name);
    WriteBytesToFile(path, fixture.FileBytes());
    return path;
  }
};

TEST_F(RomImageTest, RoundTripIsByteForByteWithAndWithoutTrainer) {
  for (bool trainer : {false, true}) {
    SCOPED_TRACE(trainer ? "with trainer" : "without trainer");
    std::string original = WriteFixture(RomFixture().Trainer(trainer));
    RomFileResult result = OpenWorkspaceImage(*ws, original);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.logLine, original + "を開きました。");
    // 512 bytes when the trainer flag is set, 0 otherwise.
    EXPECT_EQ(ws->rom.trainerSize, trainer ? 512u : 0u);
    if (trainer) {
      // The trainer's bytes land at $7000 in CPU space, where iNES places a trainer.
      EXPECT_EQ(ws->rom.cpuSpace[0x7000], 1);
    }

    std::string copy = folder.File("copy.nes");
    // Set by hand, so the save is seen to clear it and to make the new path the image's own.
    ws->rom.modified = true;
    ASSERT_TRUE(SaveRomImage(ws->rom, copy));
    EXPECT_FALSE(ws->rom.modified);
    EXPECT_EQ(ws->rom.path, copy);
    std::string saved = ReadFileBytes(copy);
    // 40976 is 16 + 32768 + 8192; the trainer adds 512 for 41488.
    EXPECT_EQ(saved.size(), trainer ? 41488u : 40976u);
    EXPECT_EQ(saved, ReadFileBytes(original));
  }
}

TEST_F(RomImageTest, BytesBehindTheChrRomAreKeptAndWrittenBack) {
  // Bytes past the CHR data belong to no part of the layout but must come back unchanged from a
  // save.
  std::string bytes = RomFixture().FileBytes() + "trailing garbage";
  std::string path = folder.File("long.nes");
  WriteBytesToFile(path, bytes);
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  ASSERT_TRUE(SaveRomImage(ws->rom, path));
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(RomImageTest, RefusesWhatIsNotAWholeImageOfThisLayoutAndSaysWhy) {
  const std::string good = RomFixture().FileBytes();
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // Copies the good image with one byte replaced, breaking a single header field.
  auto with = [&good](size_t offset, char value) {
    std::string bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  const std::string notInes = "iNES形式のﾌｧｲﾙではありません。";
  // The reason given for a file of found bytes when its header's layout needs needed.
  auto size = [](size_t found, size_t needed) {
    return "ﾌｧｲﾙの大きさは" + std::to_string(found) + "ﾊﾞｲﾄですが、" + std::to_string(needed) + "ﾊﾞｲﾄ必要です。";
  };
  // The reason naming the mapper and PRG and CHR bank counts read from the header, set against
  // mapper 0, two PRG banks and one CHR bank.
  auto layout = [](int mapper, int prg, int chr) {
    return "ﾏｯﾊﾟｰ" + std::to_string(mapper) + "、PRG ROM " + std::to_string(prg) + "×16KB、CHR ROM " +
           std::to_string(chr) + "×8KBのｲﾒｰｼﾞです（ﾏｯﾊﾟｰ0、PRG ROM 2×16KB、CHR ROM 1×8KBが必要です）。";
  };
  // Eight PRG units, paired with mapper 1 in the next line, so the reason reports both.
  std::string mmc1 = with(4, 8);
  mmc1[6] = 0x11;  // mapper 1 (low nibble in byte 6), vertical mirroring
  // Header byte 4 is the PRG bank count, 5 the CHR bank count and 6 the flags, bit 0 for vertical
  // mirroring and bit 2 for a trainer; the last case keeps all 40976 bytes, yet 0x05 announces a
  // trainer and 41488 are needed.
  const Case cases[] = {
      {"wrong magic", with(3, 0x1B), notInes},
      {"a line of text", "hello, world\n", notInes},
      {"a few bytes", "NE", notInes},
      {"one PRG bank", with(4, 1), layout(0, 1, 1)},
      {"two CHR banks", with(5, 2), layout(0, 2, 2)},
      {"another mapper's size", mmc1, layout(1, 8, 1)},
      {"horizontal mirroring", with(6, 0), "ﾐﾗｰﾘﾝｸﾞが水平です（垂直ﾐﾗｰﾘﾝｸﾞが必要です）。"},
      {"empty file", "", size(0, 40976)},
      {"header cut short", good.substr(0, 10), size(10, 40976)},
      {"header only", good.substr(0, 16), size(16, 40976)},
      {"CHR ROM cut short", good.substr(0, good.size() - 1), size(40975, 40976)},
      {"trainer announced but missing", with(6, 0x05).substr(0, 16 + 32768 + 8192), size(40976, 41488)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder.File("bad.nes");
    WriteBytesToFile(path, c.bytes);
    // A failed open keeps the image loaded before, its path and its undo step.
    const std::string current = WriteFixture(RomFixture());
    ASSERT_TRUE(OpenWorkspaceImage(*ws, current).ok);
    // An undo step and the modified flag are set, so the refused open can be seen to keep both.
    TakeUndoSnapshot(*ws, "edit");
    ws->rom.modified = true;
    RomFileResult result = OpenWorkspaceImage(*ws, path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, RomFileError::FormatError);
    EXPECT_EQ(result.reason, c.reason);
    // The full message is the general format-error text, a newline, then the specific reason.
    EXPECT_EQ(RomFileMessage(result), "ﾌｧｲﾙの形式にｴﾗｰがあります。\n" + c.reason);
    EXPECT_TRUE(ws->rom.loaded);
    EXPECT_TRUE(ws->rom.modified);
    EXPECT_EQ(ws->rom.path, current);
    EXPECT_TRUE(CanUndo(*ws));
  }
}

TEST_F(RomImageTest, MissingFileIsNotFoundAndAFolderIsNoFile) {
  struct Case {
    std::string path;
    const char* text;
  } cases[] = {{folder.File("absent.nes"), "ﾌｧｲﾙが見つかりません。"}, {folder.Path(), "ﾌｫﾙﾀﾞは開けません。"}};
  for (const Case& c : cases) {
    RomFileResult result = OpenWorkspaceImage(*ws, c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_STREQ(RomFileErrorText(result.error), c.text);
  }
  EXPECT_STREQ(RomFileErrorText(RomFileError::FormatError), "ﾌｧｲﾙの形式にｴﾗｰがあります。");
}

TEST_F(RomImageTest, PathLongerThanTheFieldIsRefused) {
  // A name of 300 characters alone; opening is refused with PathTooLong, and an image already
  // loaded will not be saved under it either.
  std::string longPath = folder.Path() + "/" + std::string(300, 'x') + ".nes";
  RomFileResult result = OpenWorkspaceImage(*ws, longPath);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, RomFileError::PathTooLong);
  ASSERT_TRUE(OpenWorkspaceImage(*ws, WriteFixture(RomFixture())).ok);
  EXPECT_FALSE(SaveRomImage(ws->rom, longPath));
}

TEST_F(RomImageTest, FailedSaveReportsFailureAndKeepsTheImageModified) {
  std::string path = WriteFixture(RomFixture());
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  ws->rom.modified = true;
  EXPECT_FALSE(SaveRomImage(ws->rom, folder.Path()));                      // a folder
  EXPECT_FALSE(SaveRomImage(ws->rom, path + "/inside-a-file.nes"));        // parent is a file
  EXPECT_FALSE(SaveRomImage(ws->rom, folder.File("missing/dir/game.nes")));  // no such folder
  // After each failed save the flag stays set, the path is unchanged and the original file keeps
  // its bytes.
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(ws->rom.path, path);
  EXPECT_EQ(ReadFileBytes(path), RomFixture().FileBytes());
}

TEST_F(RomImageTest, WriteProtectedFileIsNotReplaced) {
  std::string path = WriteFixture(RomFixture());
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  // Read permission only, for everyone.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // If this process can still open the file for writing, the permission proves nothing and the
  // test is skipped.
  std::FILE* probe = std::fopen(path.c_str(), "r+b");
  if (probe) {
    std::fclose(probe);
    GTEST_SKIP() << "this user may write to write-protected files";
  }
  // CPU address $8000 holds the first PRG byte, stored at file offset 16 right behind the header.
  ws->rom.cpuSpace[0x8000] = 0x5A;
  ws->rom.modified = true;
  // The folder stays writable, so only the file's own permission stands in the way; the save must
  // fail and leave the file's bytes as they were.
  EXPECT_FALSE(SaveRomImage(ws->rom, path));
  EXPECT_TRUE(ws->rom.modified);
  EXPECT_EQ(ReadFileBytes(path), RomFixture().FileBytes());
}

TEST_F(RomImageTest, WritableFileInAProtectedFolderIsOverwritten) {
  std::string inner = folder.File("inner");
  fs::create_directory(inner);
  std::string path = inner + "/game.nes";
  WriteBytesToFile(path, RomFixture().FileBytes());
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  // Read and search only: files inside can still be written, but no new file can be created.
  fs::permissions(inner, fs::perms::owner_read | fs::perms::owner_exec);
  // Creating a probe file shows whether the restriction holds for this user; if it does not,
  // permissions are restored for cleanup and the test is skipped.
  std::FILE* probe = std::fopen((inner + "/probe").c_str(), "wb");
  if (probe) {
    std::fclose(probe);
    fs::permissions(inner, fs::perms::owner_all);
    GTEST_SKIP() << "this user may create files in write-protected folders";
  }
  ws->rom.cpuSpace[0x8000] = 0x5A;
  ws->rom.modified = true;
  bool saved = SaveRomImage(ws->rom, path);
  // Restored before any expectation, so the temporary folder can be removed even when one fails.
  fs::permissions(inner, fs::perms::owner_all);
  EXPECT_TRUE(saved);
  EXPECT_FALSE(ws->rom.modified);
  EXPECT_EQ(uint8_t(ReadFileBytes(path)[16]), 0x5A);
  // The size stays 40976, so nothing was appended.
  EXPECT_EQ(ReadFileBytes(path).size(), 40976u);
}

TEST_F(RomImageTest, SaveLeavesNoTemporaryFilesAndKeepsSymlinks) {
  std::string path = WriteFixture(RomFixture());
  std::string link = folder.File("link.nes");
  // The image is opened and saved through a symlink to the real file.
  fs::create_symlink(path, link);
  ASSERT_TRUE(OpenWorkspaceImage(*ws, link).ok);
  ws->rom.cpuSpace[0x8000] = 0x5A;
  ASSERT_TRUE(SaveRomImage(ws->rom, link));
  // The link must stay a link and the change must reach the file it points to.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(uint8_t(ReadFileBytes(path)[16]), 0x5A);
  size_t files = 0;
  // exists() follows the link; the folder may hold only game.nes and link.nes, so no temporary
  // file is left behind.
  for (const auto& entry : fs::directory_iterator(folder.Path())) files += entry.exists();
  EXPECT_EQ(files, 2u);
}

TEST_F(RomImageTest, ReloadQuestionLogic) {
  std::string path = WriteFixture(RomFixture());
  ASSERT_TRUE(OpenWorkspaceImage(*ws, path).ok);
  // Right after opening, the stored file time matches the file.
  EXPECT_TRUE(IsFileUnchanged(ws->rom));

  // Moving the modification time forward stands for another program writing the file.
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
  EXPECT_FALSE(IsFileUnchanged(ws->rom));
  EXPECT_FALSE(IsFileUnchanged(ws->rom)) << "asked again until acknowledged";
  // TakeFileTime records the file's current time as the known one, so the same change is not asked
  // about again.
  ASSERT_TRUE(TakeFileTime(ws->rom));  // the user declined the reload
  EXPECT_TRUE(IsFileUnchanged(ws->rom));

  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
  EXPECT_FALSE(IsFileUnchanged(ws->rom)) << "a further change is asked about again";

  // Once the file is gone, IsFileUnchanged reports true and drops the stored time; with
  // fileTimeValid false even a recreated file is not reported.
  fs::remove(path);
  EXPECT_TRUE(IsFileUnchanged(ws->rom));
  EXPECT_FALSE(ws->rom.fileTimeValid);
  WriteBytesToFile(path, "recreated");
  EXPECT_TRUE(IsFileUnchanged(ws->rom)) << "a file deleted once is never asked about";
}

class ChrImportTest : public RomImageTest {
 protected:
  void SetUp() override {
    // The image being edited says how many CHR bytes to take: $8705 high, $870A low.
    ASSERT_TRUE(OpenWorkspaceImage(*ws, WriteFixture(RomFixture())).ok);
  }
  // Writes a source image whose last 8192 bytes, its CHR data, all hold fill; bit 2 of flags6 also
  // adds a trainer, which shifts the CHR data but not the end of the file.
  std::string Source(uint8_t fill, uint8_t flags6) {
    std::string bytes = RomFixture().HeaderByte(6, flags6).Trainer(flags6 & 4).FileBytes();
    std::fill(bytes.end() - 8192, bytes.end(), char(fill));
    std::string path = folder.File("source.nes");
    WriteBytesToFile(path, bytes);
    return path;
  }
};

TEST_F(ChrImportTest, ByteCountComesFromTheImageInMemory) {
  struct Case {
    uint8_t high, low;
    bool whole;
    uint32_t expected;
  };
  // By these cases the count is high * 256 + low, capped at 8192: 0x2000 gives 8192, 0x3000 is
  // capped to 8192, 0x1000 gives 4096 and 0x0001 gives 1, while whole takes all 8192 whatever the
  // bytes say.
  const Case cases[] = {
      {0x20, 0x00, false, 8192}, {0x30, 0x00, false, 8192}, {0x10, 0x00, false, 4096},
      {0x00, 0x01, false, 1},    {0x10, 0x00, true, 8192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(c.high) << "/" << int(c.low) << " whole=" << c.whole);
    // Prefilled with 0x11, so the copied span and the untouched remainder can be told apart.
    ws->rom.chr.fill(0x11);
    ws->rom.cpuSpace[0x8705] = c.high;
    ws->rom.cpuSpace[0x870A] = c.low;
    // Cleared, so the import is seen to leave the image unmodified while keeping the old CHR data
    // as an undo step.
    ws->rom.modified = false;
    // Horizontal mirroring and a trainer are fine in a CHR source.
    std::string path = Source(0xAB, 0x04);
    RomFileResult result = ImportChrRom(ws->rom, ws->undo, path, c.whole);
    ASSERT_TRUE(result.ok);
    // The count appears in the log as four lowercase hex digits, such as 1000 for 4096.
    EXPECT_EQ(result.logLine, path + "から" + Format("%.4x", c.expected) + "HﾊﾞｲﾄのCHRROMを読み込みました。");
    // The last copied byte comes from the source, the one after it still holds the old fill.
    EXPECT_EQ(ws->rom.chr[c.expected - 1], 0xAB);
    if (c.expected < 8192) {
      EXPECT_EQ(ws->rom.chr[c.expected], 0x11);
    }
    EXPECT_FALSE(ws->rom.modified);
    EXPECT_TRUE(ws->undo.available);
    EXPECT_EQ(ws->undo.label, "ｷｬﾗｸﾀﾛﾑの読み込み");
    EXPECT_EQ(ws->undo.chr[0], 0x11);
  }
}

TEST_F(ChrImportTest, AnExpandedImageIsASourceToo) {
  for (uint8_t units : {4, 8}) {
    SCOPED_TRACE(int(units));
    // NES 2.0 header: byte 6's 0x41 gives mapper 4 with vertical mirroring, and byte 7's 0x08
    // marks the NES 2.0 format.
    std::string bytes = {'N', 'E', 'S', 0x1A, char(units), 1, 0x41, 0x08, 0, 0, 0x07, 0, 0, 0, 0, 0};
    bytes += std::string(size_t(units) * 0x4000, char(0xEE));
    bytes += std::string(CHR_SIZE, char(0xCD));
    const std::string path = folder.File("expanded.nes");
    WriteBytesToFile(path, bytes);
    ws->rom.chr.fill(0x11);
    // The CHR data is found behind all PRG units, however many there are.
    ASSERT_TRUE(ImportChrRom(ws->rom, ws->undo, path, true).ok);
    EXPECT_EQ(ws->rom.chr[0], 0xCD);
    EXPECT_EQ(ws->rom.chr[CHR_SIZE - 1], 0xCD);
  }
}

TEST_F(ChrImportTest, RefusedSourcesChangeNothing) {
  ws->rom.chr.fill(0x11);
  // flags6 of 1 means vertical mirroring and no trainer; the file is then cut 100 bytes into its
  // CHR data.
  std::string shortSource = Source(0xAB, 0x01);
  WriteBytesToFile(shortSource, ReadFileBytes(shortSource).substr(0, 16 + 32768 + 100));
  std::string wrongFormat = folder.File("wrong.nes");
  // The right size, but no iNES magic.
  WriteBytesToFile(wrongFormat, std::string(40976, 'N'));
  struct Case {
    std::string path;
    RomFileError error;
  };
  for (const Case& c : {Case{folder.File("absent.nes"), RomFileError::FileNotFound},
                        Case{wrongFormat, RomFileError::FormatError}, Case{shortSource, RomFileError::FormatError}}) {
    RomFileResult result = ImportChrRom(ws->rom, ws->undo, c.path, true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error);
    // No refusal touches the CHR data or leaves an undo step.
    EXPECT_EQ(ws->rom.chr[0], 0x11);
    EXPECT_FALSE(ws->undo.available);
  }
  // With no image loaded there is nothing to import into, even from a good source.
  ws->rom.loaded = false;
  EXPECT_FALSE(ImportChrRom(ws->rom, ws->undo, Source(0xAB, 1), true).ok);
  EXPECT_EQ(ws->rom.chr[0], 0x11);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// A mapper-4 file whose PRG bank n is filled with n, NES 2.0 header.
std::string ExpandedFileBytes(uint32_t prgUnits, uint8_t flags6 = 0x40) {
  // Each 16 KiB PRG unit is written as two 8 KiB banks, each filled with its own index, so a read
  // shows which bank answered.
  std::string bytes = {'N', 'E', 'S', 0x1A, char(prgUnits), 1, char(flags6), 0x08, 0, 0, 0x07, 0, 0, 0, 0, 0};
  for (uint32_t bank = 0; bank < prgUnits * 2; ++bank) bytes.append(0x2000, char(bank));
  // One CHR bank filled with 0xC4.
  bytes.append(0x2000, char(0xC4));
  return bytes;
}

TEST_F(RomImageTest, ExpandedImagesLoadWithTheirBanksAndSaveByteForByte) {
  for (uint32_t units : {4u, 8u}) {
    SCOPED_TRACE(units);
    const std::string bytes = ExpandedFileBytes(units);
    const std::string path = folder.File("expanded.nes");
    WriteBytesToFile(path, bytes);
    ASSERT_TRUE(LoadRomImage(ws->rom, path).ok);
    const RomImage& rom = ws->rom;
    EXPECT_EQ(PrgBankCount(rom), units * 2);
    // For 4 units there are 8 banks: the first two appear at $8000 to $BFFF, the last two at $C000
    // to $FFFF, and the middle 4 banks, 32768 bytes, are kept in dataBanks.
    EXPECT_EQ(rom.dataBanks.size(), (units * 2 - 4) * 0x2000u);
    EXPECT_EQ(rom.At(0x8000), 0);
    EXPECT_EQ(rom.At(0xBFFF), 1);
    EXPECT_EQ(rom.At(0xC000), units * 2 - 2);
    EXPECT_EQ(rom.At(0xFFFF), units * 2 - 1);
    // PrgBank reaches any bank by number, including those outside CPU space.
    EXPECT_EQ(PrgBank(rom, 2)[0], 2);
    EXPECT_EQ(PrgBank(rom, units * 2 - 3)[0x1FFF], units * 2 - 3);
    EXPECT_EQ(rom.chr[0], 0xC4);
    ASSERT_TRUE(SaveRomImage(ws->rom, folder.File("copy.nes")));
    // The save puts the banks back in file order, giving the exact file bytes.
    EXPECT_EQ(ReadFileBytes(folder.File("copy.nes")), bytes);
  }
  // A mapper-0 image after it has no data banks left.
  ASSERT_TRUE(OpenWorkspaceImage(*ws, WriteFixture(RomFixture())).ok);
  // Opening the smaller image drops the data banks of the one before, and its file bytes shrink
  // back to 40976.
  EXPECT_TRUE(ws->rom.dataBanks.empty());
  EXPECT_EQ(RomFileBytes(ws->rom).size(), 40976u);
}

TEST_F(RomImageTest, RefusesExpandedImagesOfAnotherShape) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string good = ExpandedFileBytes(4);
  auto with = [&good](size_t offset, char value) {
    std::string bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  // Of these shapes only 4 or 8 PRG units with no trainer, mapper 4, one CHR bank and complete
  // data would load; 6 units, a trainer, another mapper, a second CHR bank or a cut file are each
  // refused.
  const Case cases[] = {
      {"96 KiB PRG", ExpandedFileBytes(6)},
      {"trainer", ExpandedFileBytes(4, 0x44)},
      {"mapper 1", with(6, 0x10)},
      {"two CHR banks", with(5, 2)},
      {"PRG cut short", good.substr(0, 16 + 0x8000)},
      {"CHR cut short", good.substr(0, good.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File("bad.nes");
    WriteBytesToFile(path, c.bytes);
    // A refused load leaves no image loaded and no data banks behind.
    EXPECT_FALSE(LoadRomImage(ws->rom, path).ok);
    EXPECT_FALSE(ws->rom.loaded);
    EXPECT_TRUE(ws->rom.dataBanks.empty());
  }
}

}  // namespace
}  // namespace bw

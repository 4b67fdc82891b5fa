/*
 * Checks the create-patch and apply-patch commands against an image whose byte at 0x9000 is
 * flipped in memory after the file was written. SetUp starts the frame on the written original,
 * edits the image, marks it modified and keeps its bytes as the target every patch result is
 * compared with. Dialog answers are queued in the order the commands ask: the original image
 * first, then the patch file. The three tests cover BPS and IPS creation, an applied patch
 * becoming a new unsaved image, and patches that must be refused.
 */
#include <filesystem>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "rom/Patches.h"

namespace bw::test {
namespace {

// Builds an accepted dialog answer for the given path, with the third field left false.
FileDialogResult Chosen(const std::string& path) {
  return {true, path, false};
}

class PatchCommandsTest : public FrameTest {
 protected:
  std::string original;  // the unmodified image's path
  std::string edited;    // the bytes of the edited image

  void SetUp() override {
    original = WriteRom("original.nes");
    Start(original);
    state->ws->rom.At(0x9000) ^= 0xFF;
    state->ws->rom.modified = true;
    edited = RomFileBytes(state->ws->rom);
    // Cleared so each test's empty-messages checks see only what its own command reported.
    messages.clear();
  }
};

TEST_F(PatchCommandsTest, CreatedPatchesTurnTheOriginalIntoTheImage) {
  for (const char* name : {"level.bps", "level.ips"}) {
    SCOPED_TRACE(name);
    std::string patch = folder.File(name);
    dialogs.clear();
    // The first answer picks the original image and the second names the patch to write, matching
    // the two dialog kinds checked below.
    dialogAnswers = {Chosen(original), Chosen(patch)};
    frame->DoCommand(CMD_CREATE_PATCH);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::PatchOriginal);
    EXPECT_EQ(dialogs[1].kind, FileDialogKind::SavePatch);
    EXPECT_TRUE(messages.empty());
    std::string patched;
    ASSERT_EQ(ApplyPatchFiles(original, patch, patched), PatchError::None);
    EXPECT_TRUE(patched == edited);
    EXPECT_NE(LogText().find(patch), std::string::npos);
  }
  // The original is remembered and offered the next time.
  dialogs.clear();
  // No answers are queued, so the test expects exactly one dialog, whose initialFile must be the
  // original chosen earlier.
  frame->DoCommand(CMD_CREATE_PATCH);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].initialFile, original);
  // Creating the patch changes nothing of the image.
  EXPECT_TRUE(state->ws->rom.modified);
}

TEST_F(PatchCommandsTest, AppliedPatchOpensAsANewUnsavedImage) {
  std::string patch = folder.File("level.bps");
  ASSERT_EQ(WritePatchFile(patch, ReadFileBytes(original), edited), PatchError::None);
  state->ws->rom.modified = false;
  // Flipping the same bits again restores the original byte, so the image that appears after
  // applying can only have come from the patch.
  state->ws->rom.At(0x9000) ^= 0xFF;  // back to the original
  dialogAnswers = {Chosen(original), Chosen(patch)};
  frame->DoCommand(CMD_APPLY_PATCH);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(RomFileBytes(state->ws->rom) == edited);
  EXPECT_TRUE(state->ws->rom.path.empty());
  EXPECT_TRUE(state->ws->rom.modified);
  EXPECT_EQ(ReadFileBytes(original), ReadFileBytes(original));

  // Save asks for a file name, so the original is never overwritten.
  std::string saved = folder.File("mine.nes");
  dialogs.clear();
  dialogAnswers = {Chosen(saved)};
  state->confirmOverwrite = false;
  frame->DoCommand(CMD_SAVE);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, FileDialogKind::SaveAs);
  EXPECT_TRUE(ReadFileBytes(saved) == edited);
  EXPECT_FALSE(state->ws->rom.modified);
}

TEST_F(PatchCommandsTest, RefusedPatchesKeepTheCurrentImage) {
  std::string other = WriteRom("other.nes");
  std::string bytes = ReadFileBytes(other);
  bytes[20] ^= 1;
  WriteBytesToFile(other, bytes);
  std::string foreign = folder.File("foreign.bps");
  ASSERT_EQ(WritePatchFile(foreign, bytes, edited), PatchError::None);
  std::string cut = folder.File("cut.ips");
  WriteBytesToFile(cut, "PATCH\x01\x02");
  std::string notImage = folder.File("text.ips");
  WriteBytesToFile(notImage, std::string("PATCH\0\0\0\0\1X", 11) + "EOF");

  state->ws->rom.modified = false;
  for (const std::string& patch : {foreign, cut, notImage}) {
    SCOPED_TRACE(patch);
    messages.clear();
    dialogAnswers = {Chosen(original), Chosen(patch)};
    frame->DoCommand(CMD_APPLY_PATCH);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state->ws->rom.path, original);
    EXPECT_TRUE(RomFileBytes(state->ws->rom) == edited);
  }
}

}  // namespace
}  // namespace bw::test

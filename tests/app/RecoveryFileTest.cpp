// The recovery file keeps the whole image, an expanded one with its header and data banks, and a
// damaged one never takes the place of the image in the workspace.
#include "app/core/RecoveryFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "RomFixture.h"
#include "rom/Expansion.h"
#include "rom/RoomTables.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::TemporaryFolder;

// Points XDG_STATE_HOME at a temporary folder, so recovery files are written and searched there.
// The variable's earlier value is put back afterwards, or the variable is removed if it was unset.
// hadStateHome keeps an unset variable apart from one set to an empty string.
class RecoveryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("XDG_STATE_HOME")) {
      hadStateHome = true;
      oldStateHome = value;
    }
    ::setenv("XDG_STATE_HOME", folder.File("state").c_str(), 1);
  }
  void TearDown() override {
    if (hadStateHome)
      ::setenv("XDG_STATE_HOME", oldStateHome.c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
  }

  TemporaryFolder folder;
  std::string oldStateHome;
  bool hadStateHome = false;
};

TEST_F(RecoveryFileTest, TheWholeImageComesBack) {
  struct Case {
    const char* name;
    std::function<void(Workspace&)> edit;
  };
  const Case cases[] = {
      {"a plain image", [](Workspace& ws) { ws.rom.At(0x9000) ^= 0xFF; }},
      {"an expanded image with an edit in a data bank",
       [](Workspace& ws) {
         // The image must expand first, since the data bank edited next only exists after
         // expansion.
         ASSERT_TRUE(ExpandWorkspaceImage(ws, test::ExpandFixtureLayout(ws.rom), {128, false}).ok);
         ws.rom.dataBanks.back() = 0x42;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ws = std::make_unique<Workspace>();
    test::ExpandFixtureRom().BuildInto(*ws);
    ws->rom.path = folder.File("game.nes");
    c.edit(*ws);
    ws->rom.modified = true;
    // The image's file bytes are captured after the edit, and the restored image must reproduce
    // them exactly.
    const std::string edited = RomFileBytes(ws->rom);
    ASSERT_TRUE(WriteRecoveryFile(ws->rom));

    // Finding the recovery depends only on the redirected state folder, and the result names the
    // image it belongs to.
    std::optional<Recovery> recovery = FindRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->imagePath, ws->rom.path);
    auto restored = std::make_unique<Workspace>();
    ASSERT_TRUE(RestoreRecovery(*restored, *recovery));
    EXPECT_TRUE(RomFileBytes(restored->rom) == edited);
    EXPECT_TRUE(restored->rom.modified);
    EXPECT_EQ(restored->rom.path, ws->rom.path);
    EXPECT_EQ(restored->tables.terrainBank, ws->tables.terrainBank);
    // Removing the file before the next case means its FindRecovery sees only that case's
    // recovery.
    RemoveRecovery(ws->rom.path);
  }
}

TEST_F(RecoveryFileTest, ADamagedRecoveryLeavesTheWorkspaceAsItWas) {
  auto ws = test::RomFixture().Room(0x20, {0, 0}).Areas({0x20}).NewWorkspace();
  ws->rom.path = folder.File("open.nes");
  const std::string before = RomFileBytes(ws->rom);
  // An empty image, the four-byte iNES signature alone, and plain text must each fail. Each time,
  // the open image's loaded flag, path and bytes must stay unchanged.
  for (const char* bytes : {"", "NES\x1a", "not an image at all"}) {
    SCOPED_TRACE(bytes);
    Recovery damaged{folder.File("x.recovery"), folder.File("game.nes"), bytes};
    EXPECT_FALSE(RestoreRecovery(*ws, damaged));
    EXPECT_TRUE(ws->rom.loaded);
    EXPECT_EQ(ws->rom.path, folder.File("open.nes"));
    EXPECT_TRUE(RomFileBytes(ws->rom) == before);
  }
}

}  // namespace
}  // namespace bw

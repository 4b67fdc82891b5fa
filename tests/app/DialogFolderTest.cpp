// Where the file dialogs may start: never in a kernel pseudo file system.

#include "app/core/DialogFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RomFixture.h"

namespace bw {
namespace {

using test::TemporaryFolder;

// An empty path, a missing folder and a plain file are refused, as are pseudo file system paths
// with or without a trailing slash.
TEST(DialogFolder, PseudoFileSystemsMissingFoldersAndFilesAreNoStart) {
  TemporaryFolder folder;
  test::WriteBytesToFile(folder.File("file.nes"), "x");
  // A symlink into /proc must be refused like /proc itself, so the check cannot stop at the link's
  // own path.
  std::filesystem::create_directory_symlink("/proc", folder.File("link-to-proc"));
  struct Case {
    std::string folder;
    bool safe;
  };
  const Case cases[] = {
      {folder.Path(), true},
      {folder.Path() + "/", true},
      {"/", true},
      {"", false},
      {"/proc", false},
      {"/proc/", false},
      {"/proc/self/fd/", false},
      {"/sys/class/", false},
      {"/dev/", false},
      {folder.File("link-to-proc"), false},
      {folder.File("absent/"), false},
      {folder.File("file.nes"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(IsSafeDialogFolder(c.folder), c.safe);
  }
}

TEST(DialogFolder, TheStartIsTheFirstSafeOfRememberedWorkingAndHome) {
  TemporaryFolder folder;
  const std::string good = folder.Path() + "/";
  // Candidates are tried in order, remembered, working and then home; the first that
  // IsSafeDialogFolder accepts is returned.
  EXPECT_EQ(DialogStartFolder(good, "/proc", "/dev"), good);
  EXPECT_EQ(DialogStartFolder("/proc/", good, "/dev"), good);
  EXPECT_EQ(DialogStartFolder("", "/proc/1/", good), good);
  // When all three are refused the start falls back to the root folder.
  EXPECT_EQ(DialogStartFolder("/proc/", "/sys/", "/dev/"), "/");
}

}  // namespace
}  // namespace bw

// The widget tests' main: an offscreen QApplication with private runtime and config folders.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string MakeTemporaryFolder(const char* pattern) {
  std::string path = (std::filesystem::temp_directory_path() / pattern).string();
  if (!mkdtemp(path.data())) std::abort();
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string runtime = MakeTemporaryFolder("brickwright-runtime-XXXXXX");
  std::string config = MakeTemporaryFolder("brickwright-config-XXXXXX");
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // Backups and recovery files of the tests stay out of the user's state folder.
  std::string stateFolder = MakeTemporaryFolder("brickwright-state-XXXXXX");
  setenv("XDG_STATE_HOME", stateFolder.c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  int result;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code error;
  std::filesystem::remove_all(runtime, error);
  std::filesystem::remove_all(config, error);
  std::filesystem::remove_all(stateFolder, error);
  return result;
}

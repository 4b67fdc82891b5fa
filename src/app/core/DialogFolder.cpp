/*
 * Picks the folder a file dialog starts in. Each candidate is made canonical and must be an
 * existing directory. It is refused when it lies under /proc, /sys or /dev, or, on Linux, when its
 * file system reports the proc or sysfs magic. The candidates are tried in this order: remembered,
 * working folder, home, then the root.
 */
#include "app/core/DialogFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#if defined(__linux__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace bw {

namespace fs = std::filesystem;

namespace {

bool IsUnder(const fs::path& path, const char* root) {
  auto rootPath = fs::path(root);
  // Compares path components, not characters, so /device is not under /dev; the path is under root
  // when every component of root matched.
  auto mismatch = std::mismatch(rootPath.begin(), rootPath.end(), path.begin(), path.end());
  return mismatch.first == rootPath.end();
}

bool IsPseudoFileSystem(const fs::path& folder) {
#if defined(__linux__)
  struct statfs info {};
  if (statfs(folder.c_str(), &info) != 0) return true;  // unreadable: not a start either
  return info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC;
#else
  (void)folder;
  return false;
#endif
}

}  // namespace

bool IsSafeDialogFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  // The canonical form resolves links and dots first, so a link that leads into /proc is still
  // caught by the prefix test.
  fs::path canonical = fs::canonical(folder, error);
  // Any file-system error, including a folder that does not exist, makes the folder unsafe.
  if (error || !fs::is_directory(canonical, error) || error) return false;
  for (const char* root : {"/proc", "/sys", "/dev"}) {
    if (IsUnder(canonical, root)) return false;
  }
  return !IsPseudoFileSystem(canonical);
}

std::string DialogStartFolder(const std::string& remembered, const std::string& workingFolder,
                              const std::string& home) {
  for (const std::string* folder : {&remembered, &workingFolder, &home}) {
    if (IsSafeDialogFolder(*folder)) return *folder;
  }
  // The root is returned without being checked.
  return "/";
}

std::string DialogStartFolder(const std::string& remembered) {
  std::error_code error;
  std::string working = fs::current_path(error).string();
  const char* home = std::getenv("HOME");
  // An unreadable working folder and an unset HOME both become empty strings, which
  // IsSafeDialogFolder refuses.
  return DialogStartFolder(remembered, error ? std::string() : working, home ? home : "");
}

}  // namespace bw

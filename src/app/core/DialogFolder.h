#pragma once
// Where a file dialog may start. A dialog started in a kernel pseudo file system (/proc, /sys,
// /dev) lists files that block or never end, so such folders are never a start.

#include <string>

namespace bw {

/// True for a folder the dialogs can list safely: it exists, is a folder, and lies outside
/// /proc, /sys and /dev and outside any proc or sysfs mount.
bool IsSafeDialogFolder(const std::string& folder);

/// The first safe folder of: `remembered`, the working folder, `home`; the root when none is.
std::string DialogStartFolder(const std::string& remembered, const std::string& workingFolder,
                              const std::string& home);

/// DialogStartFolder with this process's working folder and $HOME.
std::string DialogStartFolder(const std::string& remembered);

}  // namespace bw

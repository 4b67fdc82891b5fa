#pragma once
// The program's version and the start banner the log shows (also written by the version dialog).

#include <string>
#include <vector>

namespace bw {

constexpr int VERSION_MAJOR = 1;
constexpr int VERSION_MINOR = 4;

/// "Brickwright Ver.1.04".
std::string VersionText();
/// The build date as "Mmm dd yyyy" (the day right-aligned in two places).
std::string BuildDateText();
/// The four banner lines: the rule with the version, the first notice line, the build date and
/// the second notice line.
std::vector<std::string> StartBannerLines();

}  // namespace bw

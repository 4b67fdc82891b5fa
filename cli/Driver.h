#pragma once
// brickwright-cli: headless commands over the editor's core.

#include <ostream>
#include <string>
#include <vector>

namespace bw::cli {

/// Runs one command line (without the program name). Returns the process exit code:
/// 0 on success, 1 when the command failed, 2 for a usage error.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The whole tool: takes `--lang ja|en` out of `args` (anywhere), installs the language it names,
/// else `storedLanguage` (the editor's choice), else the one of `systemLocale`, and runs the rest.
/// Needs a QCoreApplication for the translations.
int RunTool(std::vector<std::string> args, const std::string& storedLanguage, const std::string& systemLocale,
            std::ostream& out, std::ostream& err);

}  // namespace bw::cli

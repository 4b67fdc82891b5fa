#pragma once
// The program's entry: start-up in its fixed order, the event loop, and the exit code.

#include <memory>
#include <string>
#include <vector>

#include "app/core/Language.h"

namespace bw {

class MainFrame;
struct ShellState;
struct SettingsStore;
enum class ShowState;

/// Reads the log view's stored settings, creates the frame and its three children, restores the
/// placements (only for a normal start), shows everything, offers unsaved edits a signal left
/// and otherwise opens `imagePath` when it is not empty. The caller owns the frame.
std::unique_ptr<MainFrame> CreateMainWindows(ShellState& state, ShowState show, const std::string& imagePath);

/// Ends `frame` (MainFrame::EndBySignal) on SIGTERM, SIGINT and SIGHUP.
void WatchTerminationSignals(MainFrame& frame);

/// The start-up steps after the windows: the test-play settings from the ini file, the
/// accelerator table with the wheel actions, and the protection setting.
void FinishStartup(ShellState& state);

/// Qt's own texts (file dialogs, standard buttons) in `language` ("ja", "en", ...): the
/// translation of that language from Qt's translations folder replaces any loaded before;
/// English, Qt's own language, needs none. Returns whether Qt now speaks `language`.
bool LoadQtTranslations(const std::string& language);

/// Takes "--lang ja|en" out of `arguments` and installs the language it names, else the one
/// stored in `store`, else the system's: the program's texts and Qt's own alike (Qt's Japanese
/// for Japanese, none for English). Returns the language installed.
Language InstallStartLanguage(std::vector<std::string>& arguments, const SettingsStore& store);

/// The whole run; needs a QApplication. Returns the exit code (0).
int RunApplication(int argc, char** argv);

}  // namespace bw

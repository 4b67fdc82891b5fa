#pragma once
// The program's entry: start-up in its fixed order, the event loop, and the exit code.

#include <memory>
#include <string>

namespace bw {

class MainFrame;
struct ShellState;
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

/// The whole run; needs a QApplication. Returns the exit code (0).
int RunApplication(int argc, char** argv);

}  // namespace bw

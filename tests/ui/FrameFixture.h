#pragma once
// A frame made the way the program makes it, over a settings store in a temporary folder, with
// message boxes, file dialogs and popup menus answered by the test.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RomFixture.h"
#include "app/qt/Application.h"
#include "app/qt/MainFrame.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/PopupMenu.h"

namespace bw::test {

// Runs `act` on the modal dialog as soon as it is shown; a dialog that `act` left open fails
// the test and is cancelled, so that the test goes on.
inline void WhenModal(std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    act(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->reject();
    }
  });
}

/// Waits (handling events) until `condition` holds; false after five seconds.
inline bool WaitFor(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// Clicks the push button with control id `id` ("1" OK, "2" Cancel).
inline void Click(QDialog& dialog, const char* id) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(id));
  ASSERT_TRUE(button) << id;
  button->click();
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    SetMessageHook([this](const MessageRequest& request) {
      messages.push_back(request.text);
      if (answers.empty()) return MessageAnswer::Cancel;
      MessageAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
    SetFileDialogHook([this](const FileDialogRequest& request) {
      dialogs.push_back(request);
      if (dialogAnswers.empty()) return FileDialogResult{};
      FileDialogResult answer = dialogAnswers.front();
      dialogAnswers.pop_front();
      return answer;
    });
    SetPopupMenuHook([this](const std::vector<PopupMenuItem>& items) {
      popups.push_back(items);
      if (popupAnswers.empty()) return 0u;
      uint32_t answer = popupAnswers.front();
      popupAnswers.pop_front();
      return answer;
    });
  }

  ~FrameTest() override {
    frame.reset();
    SetMessageHook(nullptr);
    SetFileDialogHook(nullptr);
    SetPopupMenuHook(nullptr);
  }

  /// A fresh state over this test's settings, and a frame started with `show` and `path`.
  MainFrame& Start(const std::string& path = {}, ShowState show = ShowState::Normal) {
    frame.reset();
    state = std::make_unique<ShellState>();
    state->store = SettingsStore{folder.File("config/settings.reg")};
    state->calibrateJoystick = [] { return false; };
    if (prepare) prepare(*state);
    frame = CreateMainWindows(*state, show, path);
    FinishStartup(*state);
    QApplication::processEvents();
    return *frame;
  }

  /// Closes the frame as the user does; false when it stayed open.
  bool Close() {
    bool closed = frame->close();
    if (closed) frame.reset();
    return closed;
  }

  std::string WriteRom(const std::string& name = "game.nes", const RomFixture& fixture = RomFixture()) {
    std::string path = folder.File(name);
    WriteBytesToFile(path, fixture.FileBytes());
    return path;
  }

  std::string LogText() const {
    auto* edit = frame->findChild<QPlainTextEdit*>(QStringLiteral("7777"));
    return edit ? edit->toPlainText().toStdString() : std::string();
  }

  bool MenuEnabled(uint32_t id) const { return frame->MenuAction(id)->isEnabled(); }

  TemporaryFolder folder;
  std::unique_ptr<ShellState> state;
  std::unique_ptr<MainFrame> frame;
  std::function<void(ShellState&)> prepare;  // runs before the frame is made
  std::vector<std::string> messages;
  std::deque<MessageAnswer> answers;
  std::vector<FileDialogRequest> dialogs;
  std::deque<FileDialogResult> dialogAnswers;
  std::vector<std::vector<PopupMenuItem>> popups;  // every popup menu shown, with its items
  std::deque<uint32_t> popupAnswers;               // the chosen ids (none left: cancelled)
};

}  // namespace bw::test

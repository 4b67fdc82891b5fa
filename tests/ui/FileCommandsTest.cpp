/*
 * Tests of the file commands on a started frame: save and save as, the save question before close,
 * open and drop, outside changes, CHR import, the real file dialogs, recovery after a signal, and
 * backups of interrupted saves. Questions are answered from the fixture's answers queue and
 * recorded in messages. File dialogs are answered from dialogAnswers and recorded in dialogs,
 * except where the hook is removed and the real QFileDialog runs. SetUp writes a fixture image,
 * keeps its bytes and opens it, so results are judged against those bytes on disk.
 */
#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <filesystem>
#include <thread>

#include <csignal>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/RecoveryFile.h"
#include "app/core/Texts.h"
#include "platform/Joystick.h"
#include "rom/AtomicFile.h"
#include "rom/Format.h"
#include "rom/Texts.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// The result of an accepted dialog; whole is the state of the import dialog's check box.
FileDialogResult Chosen(const std::string& path, bool whole = false) {
  return {true, path, whole};
}

// Moves the file's time on, as another program's save does.
void TouchLater(const std::string& path) {
  // Five seconds past the file's own time, so its time differs from the one taken at opening.
  auto time = fs::last_write_time(path);
  fs::last_write_time(path, time + std::chrono::seconds(5));
}

class FileCommandsTest : public FrameTest {
 protected:
  // The opened image, and its bytes as written by SetUp.
  std::string path;
  std::string original;

  void SetUp() override {
    path = WriteRom();
    original = ReadFileBytes(path);
    Start(path);
    // Questions raised while opening are not counted by the tests.
    messages.clear();
  }

  // A change against the file's bytes (PRG $9000 is file offset 16 + $1000).
  void Modify() {
    state->ws->rom.At(0x9000) = uint8_t(original[16 + 0x1000] ^ 0xFF);
    // The flag is set by hand so the commands see unsaved changes.
    state->ws->rom.modified = true;
  }
};

TEST_F(FileCommandsTest, SaveAsksFirstUnlessTheOptionIsOff) {
  struct Case {
    const char* name;
    bool confirm;
    std::deque<MessageAnswer> answers;
    std::vector<std::string> messages;
    bool saved;
  };
  const Case cases[] = {
      {"No keeps the file", true, {MessageAnswer::No}, {"上書き保存しますか？"}, false},
      {"Yes saves", true, {MessageAnswer::Yes}, {"上書き保存しますか？"}, true},
      {"without the option it saves at once", false, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from the original file, so an earlier saving case does not leave the bytes
    // already changed.
    WriteBytesToFile(path, original);
    TakeFileTime(state->ws->rom);
    Modify();
    state->confirmOverwrite = c.confirm;
    messages.clear();
    answers = c.answers;
    frame->DoCommand(CMD_SAVE);
    EXPECT_EQ(messages, c.messages);
    // A save is judged by the file differing from original, which the modification guarantees.
    EXPECT_EQ(ReadFileBytes(path) != original, c.saved);
    EXPECT_EQ(state->ws->rom.modified, !c.saved);
    if (c.saved) {
      EXPECT_NE(LogText().find(path + "に保存しました。"), std::string::npos);
      EXPECT_TRUE(frame->StatusPartText(0).endsWith(QString::fromUtf8("  ﾌｧｲﾙに保存しました。")));
    }
  }
}

TEST_F(FileCommandsTest, AFailedSaveOffersSaveAsUntilItWorksOrIsCancelled) {
  state->confirmOverwrite = false;
  Modify();
  state->ws->rom.path = folder.File("gone/game.nes");
  // The first path chosen lies in a folder that does not exist, so that save fails too and the
  // dialog is offered again; the second works, giving two failures and two dialogs.
  dialogAnswers = {Chosen(folder.File("also-gone/x.nes")), Chosen(folder.File("copy.nes"))};
  frame->DoCommand(CMD_SAVE);
  EXPECT_EQ(messages, (std::vector<std::string>{"上書き保存できません。", "上書き保存できません。"}));
  EXPECT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(ReadFileBytes(folder.File("copy.nes")).size(), original.size());
  // The title follows the path that was written.
  EXPECT_EQ(frame->windowTitle(), QString::fromStdString(folder.File("copy.nes") + " - Brickwright"));

  // Cancelling the dialog ends the command with the changes kept.
  Modify();
  state->ws->rom.path = folder.File("gone/game.nes");
  messages.clear();
  // With dialogAnswers used up, only one failure is reported.
  frame->DoCommand(CMD_SAVE);
  EXPECT_EQ(messages, std::vector<std::string>{"上書き保存できません。"});
  EXPECT_TRUE(state->ws->rom.modified);
}

TEST_F(FileCommandsTest, SaveAsKeepsTheNewPathAndReportsAFailureOnce) {
  dialogAnswers = {Chosen(folder.File("renamed.nes"))};
  frame->DoCommand(CMD_SAVE_AS);
  // Save As writes even with no modification, so the new file equals original.
  EXPECT_EQ(ReadFileBytes(folder.File("renamed.nes")), original);
  EXPECT_EQ(frame->windowTitle(), QString::fromStdString(folder.File("renamed.nes") + " - Brickwright"));
  EXPECT_TRUE(messages.empty());

  dialogAnswers = {Chosen(folder.File("gone/x.nes"))};
  frame->DoCommand(CMD_SAVE_AS);
  EXPECT_EQ(messages, std::vector<std::string>{"保存できません。"});
  // The new path is kept even though writing to it failed.
  EXPECT_EQ(state->ws->rom.path, folder.File("gone/x.nes"));

  // The folder of the last chosen file is where the next dialog starts.
  dialogs.clear();
  frame->DoCommand(CMD_SAVE_AS);
  ASSERT_EQ(dialogs.size(), 1u);
  // The folder keeps its trailing slash.
  EXPECT_EQ(dialogs[0].initialFolder, folder.File("gone/"));
}

TEST_F(FileCommandsTest, TheSaveQuestionGuardsCloseOpenAndDrop) {
  struct Case {
    const char* name;
    MessageAnswer answer;
    bool brokenPath;
    bool goesOn;
  };
  const Case cases[] = {
      {"Cancel stops", MessageAnswer::Cancel, false, false},
      {"No goes on without saving", MessageAnswer::No, false, true},
      {"Yes saves and goes on", MessageAnswer::Yes, false, true},
      {"a failed save stops", MessageAnswer::Yes, true, false},
  };
  std::string other = WriteRom("other.nes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three actions per case, each on a freshly started frame with unsaved changes: closing,
    // opening through the dialog, and dropping two files.
    for (int action = 0; action < 3; ++action) {
      Start(path);
      Modify();
      if (c.brokenPath) state->ws->rom.path = folder.File("gone/game.nes");
      messages.clear();
      answers = {c.answer};
      bool wentOn = false;
      if (action == 0) {
        wentOn = Close();
      } else if (action == 1) {
        dialogAnswers = {Chosen(other)};
        frame->DoCommand(CMD_OPEN);
        wentOn = state->ws->rom.path == other;
        // The Open tool button must not be left checked, whatever the answer.
        EXPECT_FALSE(frame->ToolAction(CMD_OPEN)->isChecked());
      } else {
        // Of the two files dropped, going on is shown by the first one becoming the open image.
        frame->OpenDroppedFiles({QString::fromStdString(other), QString::fromStdString(path)});
        wentOn = state->ws->rom.path == other;
      }
      EXPECT_EQ(wentOn, c.goesOn) << "action " << action;
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages[0], "変更を保存しますか？");
      if (c.brokenPath) {
        EXPECT_EQ(messages.back(), "上書き保存できません。");
      }
      // The save made from the question writes no log line.
      if (c.answer == MessageAnswer::Yes && !c.brokenPath && action == 1) {
        EXPECT_EQ(LogText().find("に保存しました。"), std::string::npos);
      }
      // The saving cases wrote the change, so the file is reset for the next action.
      WriteBytesToFile(path, original);
    }
  }
}

TEST_F(FileCommandsTest, OutsideChangeIsAskedOncePerChangeAndNeverForADeletedFile) {
  // No change yet, so nothing is asked.
  frame->CheckOutsideChange();
  EXPECT_TRUE(messages.empty());
  TouchLater(path);
  answers = {MessageAnswer::No};
  frame->CheckOutsideChange();
  // A second check without a new change asks nothing more, so one message remains.
  frame->CheckOutsideChange();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], texts::RELOAD_QUESTION);

  // Yes reloads without the save question: unsaved changes are gone.
  Modify();
  TouchLater(path);
  messages.clear();
  answers = {MessageAnswer::Yes};
  frame->CheckOutsideChange();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(state->ws->rom.modified);
  EXPECT_EQ(RomFileBytes(state->ws->rom), original);
  // Reloading also ends the pending question state.
  EXPECT_FALSE(state->ws->rom.askingReload);

  // A file that is gone is never asked about, however often checked.
  fs::remove(path);
  messages.clear();
  frame->CheckOutsideChange();
  frame->CheckOutsideChange();
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, CharacterRomImportTakesTheCheckBox) {
  RomFixture source;
  source.Poke(0x8000, {0});
  std::string chrSource = WriteRom("chr.nes", source);
  std::string bytes = ReadFileBytes(chrSource);
  // Every byte from file offset 16 + $8000 is set to $A5, so CHR data taken from this file is easy
  // to recognise.
  for (size_t i = 16 + 0x8000; i < bytes.size(); ++i) bytes[i] = char(0xA5);
  WriteBytesToFile(chrSource, bytes);
  state->ws->rom.At(0x8705) = 0x10;
  state->ws->rom.At(0x870A) = 0x00;
  // Kept to show which part of the CHR the unchecked import leaves alone.
  const uint8_t upperBefore = state->ws->rom.chr[0x1800];

  dialogAnswers = {Chosen(chrSource, false)};
  frame->DoCommand(CMD_IMPORT_CHR);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, FileDialogKind::ImportChr);
  // The first import dialog is given no starting folder.
  EXPECT_TRUE(dialogs[0].initialFolder.empty());
  EXPECT_EQ(state->ws->rom.chr[0], 0xA5);
  // The unchecked import reads $1000 bytes (as the log line says), reaching offsets 0 to $FFF, so
  // $1800 keeps its value; with the box checked it is overwritten.
  EXPECT_EQ(state->ws->rom.chr[0x1800], upperBefore);
  EXPECT_NE(LogText().find("1000HﾊﾞｲﾄのCHRROMを読み込みました。"), std::string::npos);
  EXPECT_EQ(state->ws->rom.path, path);
  EXPECT_TRUE(state->ws->rom.modified);  // closing would ask to save it

  dialogAnswers = {Chosen(chrSource, true)};
  frame->DoCommand(CMD_IMPORT_CHR);
  EXPECT_EQ(state->ws->rom.chr[0x1800], 0xA5);
  EXPECT_TRUE(frame->MenuAction(CMD_UNDO)->isEnabled());
}

// Answers the next message box to appear with `button`.
void AnswerNextBox(QMessageBox::StandardButton button) {
  // A zero timer runs once the modal loop has started, so the active modal widget is the box that
  // opened.
  QTimer::singleShot(0, [button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    box->button(button)->click();
  });
}

TEST_F(FileCommandsTest, TheFileDialogsOfferTheirFiltersAndSaveAsAsksBeforeOverwriting) {
  // Without the hook the real QFileDialog is shown and driven by the timers below.
  SetFileDialogHook(nullptr);
  const QString ines = QString::fromUtf8("iNES fomat ROM image (*.nes)");
  struct Case {
    FileDialogKind kind;
    QStringList filters;
  };
  const Case cases[] = {
      {FileDialogKind::Open, {ines, QStringLiteral("All (*.*)")}},
      {FileDialogKind::ImportChr, {ines, QStringLiteral("All (*.*)")}},
      {FileDialogKind::SaveAs, {ines}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // The timer fires inside RunFileDialog's modal loop, while c still refers to the current case.
    QTimer::singleShot(0, [&c] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->nameFilters(), c.filters);
      EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("nes"));
      // Only the CHR import dialog carries a child widget named 2052.
      EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("2052")) != nullptr, c.kind == FileDialogKind::ImportChr);
      dialog->reject();
    });
    EXPECT_FALSE(RunFileDialog(frame.get(), {c.kind, folder.File("")}).accepted);
  }

  // An existing file is taken only after the dialog's own question; a new name gets ".nes".
  QTimer::singleShot(0, [this] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->selectFile(QString::fromStdString(path));
    // Queued before accept so the overwrite question that accept raises gets No, and the dialog
    // stays open.
    AnswerNextBox(QMessageBox::No);
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    EXPECT_TRUE(dialog->isVisible());
    AnswerNextBox(QMessageBox::Yes);
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  FileDialogResult chosen = RunFileDialog(frame.get(), {FileDialogKind::SaveAs, folder.File("")});
  EXPECT_TRUE(chosen.accepted);
  EXPECT_EQ(chosen.path, path);

  QTimer::singleShot(0, [this] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->selectFile(QString::fromStdString(folder.File("fresh")));
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  chosen = RunFileDialog(frame.get(), {FileDialogKind::SaveAs, folder.File("")});
  EXPECT_TRUE(chosen.accepted);
  // A name without a suffix gets the dialog's default suffix.
  EXPECT_EQ(chosen.path, folder.File("fresh.nes"));
}

TEST_F(FileCommandsTest, ASignalEndsTheEditorAndTheNextStartOffersTheUnsavedEdit) {
  // With the joystick library started, which would take the signal for itself.
  JoystickReading reading;
  // Reading the joystick first starts its library before the signal is raised.
  ReadFirstJoystick(state->joystick, reading);
  Modify();
  auto sent = std::chrono::steady_clock::now();
  // The signal goes to this process; the frame must close within a second, with no question and
  // without writing the file.
  std::raise(SIGTERM);
  ASSERT_TRUE(WaitFor([this] { return !frame->isVisible(); })) << "the frame closed";
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
  EXPECT_TRUE(messages.empty()) << "no question on the way out";
  EXPECT_EQ(ReadFileBytes(path), original) << "the file is not written";
  // The frame is destroyed so the next Start builds a new one.
  frame.reset();

  struct Case {
    const char* name;
    MessageAnswer answer;
  } cases[] = {{"declined", MessageAnswer::No}, {"restored and saved", MessageAnswer::Yes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The declined case removed the recovery, so a new one is made here by ending the frame the
    // way a signal does.
    if (c.answer == MessageAnswer::Yes) {
      // Signalled again, with the edit.
      Start(path);
      Modify();
      frame->EndBySignal();
      frame.reset();
    }
    messages.clear();
    answers = {c.answer};
    // Started with no path: the recovery question names the image and decides whether it is
    // loaded.
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Format(apptexts::RECOVERY_QUESTION, path.c_str()));
    if (c.answer == MessageAnswer::No) {
      EXPECT_FALSE(state->ws->rom.loaded);
      EXPECT_FALSE(FindRecovery()) << "declined edits are removed";
      continue;
    }
    ASSERT_TRUE(state->ws->rom.loaded);
    EXPECT_EQ(state->ws->rom.path, path);
    EXPECT_TRUE(state->ws->rom.modified);
    EXPECT_EQ(state->ws->rom.At(0x9000), uint8_t(original[16 + 0x1000] ^ 0xFF));
    ASSERT_TRUE(FindRecovery()) << "kept until saved";
    // The save question is turned off so the save writes at once.
    state->confirmOverwrite = false;
    frame->DoCommand(CMD_SAVE);
    EXPECT_EQ(uint8_t(ReadFileBytes(path)[16 + 0x1000]), uint8_t(original[16 + 0x1000] ^ 0xFF));
    EXPECT_FALSE(FindRecovery()) << "saved edits are removed";
  }
}

// The editor as users run it, on the offscreen platform: a SIGTERM ends it promptly and normally.
TEST(EditorProcessTest, SigtermEndsTheRunningEditorWithinASecond) {
  // The child gets its own config and state folders under a temporary home, so it reads and writes
  // nothing of the user's.
  TemporaryFolder home;
  std::string image = home.File("game.nes");
  WriteBytesToFile(image, RomFixture().FileBytes());
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.File("config")));
  environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(home.File("state")));
  editor.setProcessEnvironment(environment);
  editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The image is passed as the program's argument.
  editor.start(QStringLiteral(BW_EDITOR_PROGRAM), {QString::fromStdString(image)});
  ASSERT_TRUE(editor.waitForStarted(10000));
  // Time for it to reach its event loop (a signal that came earlier would end it as well).
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_EQ(editor.state(), QProcess::Running);
  auto sent = std::chrono::steady_clock::now();
  ::kill(pid_t(editor.processId()), SIGTERM);
  ASSERT_TRUE(editor.waitForFinished(5000));
  auto took = std::chrono::steady_clock::now() - sent;
  EXPECT_LT(took, std::chrono::seconds(1)) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << "ended by its own handler, not by the signal";
  EXPECT_EQ(editor.exitCode(), 0);
}

TEST_F(FileCommandsTest, OpenOffersTheBackupOfAnInterruptedSave) {
  // The intended content differs from original in file byte 16, the first byte after the 16-byte
  // header.
  const std::string meant = std::string(original).replace(16, 1, "\x5A");
  for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    // What a kill in the middle of an in-place save leaves: a cut file and the old content.
    char hex[17];
    // The backup's name holds the content hash of the intended bytes as 16 zero-padded hex digits,
    // under the state folder for the image's path.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(ContentHash(meant)));
    std::string backup = StateFileFor("backups", path, std::string("-") + hex + ".nes");
    fs::create_directories(fs::path(backup).parent_path());
    WriteBytesToFile(backup, original);
    // A file cut at 20000 bytes stands beside the backup of the old content.
    WriteBytesToFile(path, meant.substr(0, 20000));
    messages.clear();
    answers = {answer};
    Start(path);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], apptexts::INTERRUPTED_SAVE_QUESTION);
    // Yes puts the old content back and opens it; No leaves the cut file and loads nothing.
    EXPECT_EQ(state->ws->rom.loaded, answer == MessageAnswer::Yes);
    EXPECT_EQ(ReadFileBytes(path), answer == MessageAnswer::Yes ? original : meant.substr(0, 20000));
    // Either answer removes the backup.
    EXPECT_FALSE(fs::exists(backup));
  }
}

}  // namespace
}  // namespace bw::test

#include "app/qt/Application.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "app/core/CommandLine.h"
#include "app/core/IniFile.h"
#include "app/core/SettingsStore.h"
#include "app/core/ShellSettings.h"
#include "app/core/Language.h"
#include "app/qt/EmulatorCommands.h"
#include "app/qt/PlayCommands.h"
#include "app/qt/GameDataCommands.h"
#include "app/qt/MachineBinding.h"
#include "app/qt/MainFrame.h"
#include "app/qt/RoomDialogCommands.h"
#include "i18n/Translations.h"

namespace bw {

namespace {

// A desktop entry may ask for a minimised or maximised start; the stored placements are then
// left alone, like a shortcut's show state does.
ShowState RequestedShowState() {
  const char* show = std::getenv("BRICKWRIGHT_SHOW");
  if (show && std::strcmp(show, "maximized") == 0) return ShowState::Maximized;
  if (show && std::strcmp(show, "minimized") == 0) return ShowState::Minimized;
  return ShowState::Normal;
}

// SIGTERM, SIGINT and SIGHUP arrive through a pipe, so the frame ends in the event loop and not inside
// the handler.
int gSignalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
  int saved = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(gSignalPipe[1], &byte, 1);
  errno = saved;
}

void InstallTerminationHandlers() {
  if (gSignalPipe[0] >= 0) return;
  if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // The terminal closing (or a logout) ends the editor the same way.
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

void WatchTerminationSignals(MainFrame& frame) {
  InstallTerminationHandlers();
  if (gSignalPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &frame);
  QPointer<MainFrame> target(&frame);
  QObject::connect(notifier, &QSocketNotifier::activated, &frame, [target] {
    char bytes[16];
    while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (target) target->EndBySignal();
  });
}

bool LoadQtTranslations(const std::string& language) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (language.empty() || language == "en") return true;
  auto translator = std::make_unique<QTranslator>();
  // The dialogs and buttons the editor uses are all Qt Base's.
  if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

std::unique_ptr<MainFrame> CreateMainWindows(ShellState& state, ShowState show, const std::string& imagePath) {
  state.logView = {};
  uint32_t logSetting = 0;
  if (ReadSetting(state.store, LOGVIEW_SETTING, SETTING_DWORD, &logSetting, 4)) {
    state.logView = UnpackLogViewOptions(logSetting);
  }
  auto frame = std::make_unique<MainFrame>(state);
  AttachGameDataCommands(*frame);
  AttachEmulatorCommands(*frame);
  AttachPlayCommands(*frame);
  AttachRoomDialogCommands(*frame);
  frame->CreateChildren();
  if (show == ShowState::Normal) frame->RestorePlacements();
  frame->ShowAll(show);
  WatchTerminationSignals(*frame);
  // Edits a signal interrupted come before the image named at start.
  if (frame->OfferRecovery()) return frame;
  if (!imagePath.empty()) frame->OpenRomFile(imagePath);
  return frame;
}

void FinishStartup(ShellState& state) {
  // The remembered test-play switches first; an ini file beside the program still wins.
  UnpackTestPlaySwitches(ReadSettingDword(state.store, TESTPLAY_SETTING, 0), state.testPlay);
  ReadTestPlaySettings(state.iniPath, state.testPlay);
  state.accelerators = BuildAcceleratorTable(state.store, state.wheel);
  state.playAccelerators = BuildPlayAccelerators(state.store);
  LoadPlayKeys(state.store, state.playKeys);
  ReadEditorIni(state.iniPath, state.ini);
  state.ws->editor.protect = state.ini.protect;
}

Language InstallStartLanguage(std::vector<std::string>& arguments, const SettingsStore& store) {
  const std::string option = TakeLanguageOption(arguments);
  std::string stored;
  ReadSettingText(store, LANGUAGE_SETTING, stored);
  const Language language = ChooseLanguage(option, stored, SystemLocaleName());
  // Qt's own texts come with the language: Japanese from Qt's translations, none in English.
  InstallLanguage(language);
  return language;
}

int RunApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brickwright"));
  QApplication::setDesktopFileName(QStringLiteral("brickwright"));

  // Qt has taken its own options out of the arguments; what is left is the argument text.
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments()) arguments.push_back(argument.toStdString());
  ShellState state;
  state.store = UserSettingsStore();
  // "--lang ja|en" is ours, not part of the image path.
  InstallStartLanguage(arguments, state.store);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  std::string imagePath = ImagePathFromCommandLine(ArgumentText(int(pointers.size()), pointers.data()));

  state.iniPath = ProgramFolderFile(INI_FILE_NAME);
  AttachMachine(state);
  std::unique_ptr<MainFrame> frame = CreateMainWindows(state, RequestedShowState(), imagePath);
  FinishStartup(state);
  int code = QApplication::exec();
  frame.reset();
  return code;
}

}  // namespace bw

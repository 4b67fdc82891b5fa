#include "app/qt/Application.h"

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/core/CommandLine.h"
#include "app/core/IniFile.h"
#include "app/core/Language.h"
#include "app/qt/EmulatorCommands.h"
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

}  // namespace

std::unique_ptr<MainFrame> CreateMainWindows(ShellState& state, ShowState show, const std::string& imagePath) {
  state.logView = {};
  uint32_t logSetting = 0;
  if (ReadSetting(state.store, LOGVIEW_SETTING, SETTING_DWORD, &logSetting, 4)) {
    state.logView = UnpackLogViewOptions(logSetting);
  }
  auto frame = std::make_unique<MainFrame>(state);
  AttachGameDataCommands(*frame);
  AttachEmulatorCommands(*frame);
  AttachRoomDialogCommands(*frame);
  frame->CreateChildren();
  if (show == ShowState::Normal) frame->RestorePlacements();
  frame->ShowAll(show);
  state.ws->rom.path = imagePath;
  if (!imagePath.empty()) frame->OpenRomFile();
  return frame;
}

void FinishStartup(ShellState& state) {
  ReadTestPlaySettings(state.iniPath, state.testPlay);
  state.accelerators = BuildAcceleratorTable(state.store, state.wheel);
  ReadEditorIni(state.iniPath, state.ini);
  state.ws->editor.protect = state.ini.protect;
}

int RunApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brickwright"));
  QApplication::setDesktopFileName(QStringLiteral("brickwright"));

  // Qt has taken its own options out of the arguments; what is left is the argument text.
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments()) arguments.push_back(argument.toStdString());
  // "--lang ja|en" is ours, not part of the image path.
  std::string languageOption = TakeLanguageOption(arguments);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  std::string imagePath = ImagePathFromCommandLine(ArgumentText(int(pointers.size()), pointers.data()));

  ShellState state;
  state.store = UserSettingsStore();
  state.iniPath = ProgramFolderFile(INI_FILE_NAME);
  std::string storedLanguage;
  ReadSettingText(state.store, LANGUAGE_SETTING, storedLanguage);
  InstallLanguage(ChooseLanguage(languageOption, storedLanguage, SystemLocaleName()));
  AttachMachine(state);
  std::unique_ptr<MainFrame> frame = CreateMainWindows(state, RequestedShowState(), imagePath);
  FinishStartup(state);
  int code = QApplication::exec();
  frame.reset();
  return code;
}

}  // namespace bw

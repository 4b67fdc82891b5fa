#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "app/core/Language.h"
#include "app/core/SettingsStore.h"
#include "i18n/Translations.h"

int main(int argc, char** argv) {
  // Qt Core only for the translations: names and messages in the editor's two languages.
  QCoreApplication application(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string option = bw::TakeLanguageOption(args);
  bw::Language language = bw::Language::Japanese;
  if (!option.empty() && !bw::ParseLanguageCode(option, language)) {
    std::cerr << "brickwright-cli: --lang takes ja or en\n";
    return 2;
  }
  std::string stored;
  bw::ReadSettingText(bw::UserSettingsStore(), bw::LANGUAGE_SETTING, stored);
  bw::InstallLanguage(bw::ChooseLanguage(option, stored, bw::SystemLocaleName()));
  return bw::cli::RunCli(args, std::cout, std::cerr);
}

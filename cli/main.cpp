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
  std::string stored;
  bw::ReadSettingText(bw::UserSettingsStore(), bw::LANGUAGE_SETTING, stored);
  return bw::cli::RunTool(std::vector<std::string>(argv + 1, argv + argc), stored, bw::SystemLocaleName(), std::cout,
                          std::cerr);
}

/*
 * Keeps at most one program translator and one Qt translator alive in a function-local static, and
 * removes both before each install, so repeated calls replace the translators rather than stack
 * them. English loads the embedded program translation, and any other language loads Qt's base
 * translation for Japan from Qt's translations folder. The core's text translator goes through
 * QCoreApplication::translate only for English and is cleared otherwise.
 */
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "rom/Translate.h"

namespace bw {

namespace {

struct Installed {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// Uninstalls the translator before deleting it, so QCoreApplication never keeps a pointer to a
// destroyed one. A null pointer does nothing.
void Remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

bool InstallLanguage(Language language) {
  Installed& installed = Current();
  Remove(installed.program);
  Remove(installed.qt);
  bool ok = true;
  if (language == Language::English) {
    installed.program = std::make_unique<QTranslator>();
    ok = installed.program->load(QStringLiteral(":/i18n/brickwright_en.qm"));
    if (ok) {
      QCoreApplication::installTranslator(installed.program.get());
    } else {
      // A failed load leaves the pointer null, so a later Remove finds nothing to uninstall, and
      // ok stays false.
      installed.program.reset();
    }
  } else {
    // Qt's own texts are English by themselves; Japanese comes from Qt's translations.
    installed.qt = std::make_unique<QTranslator>();
    ok = installed.qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (ok) {
      QCoreApplication::installTranslator(installed.qt.get());
    } else {
      installed.qt.reset();
    }
  }
  // Routed even when the English load failed: untranslated texts then come back as their source
  // text.
  if (language == Language::English) {
    SetTextTranslator(
        [](const char* text) { return QCoreApplication::translate(BW_TEXT_CONTEXT, text).toStdString(); });
  } else {
    SetTextTranslator(nullptr);
  }
  return ok;
}

void UninstallLanguage() {
  Remove(Current().program);
  Remove(Current().qt);
  SetTextTranslator(nullptr);
}

std::string SystemLocaleName() {
  return QLocale::system().name().toStdString();
}

}  // namespace bw

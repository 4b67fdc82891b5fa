#pragma once
// Loading the chosen language: the program's English from the compiled translation embedded in
// the program, Qt's own texts (its standard dialogs and buttons) in Japanese from Qt's
// translations. Shared by the editor and the command-line tool; needs a QCoreApplication.

#include "app/core/Language.h"

namespace bw {

/// Installs the translators for `language`, replacing those of an earlier call, and routes the
/// core's Tr() through them. Japanese needs none of ours: it is the program's own language.
/// False when a translation that `language` needs could not be loaded (the texts stay Japanese,
/// or Qt's stay English).
bool InstallLanguage(Language language);

/// Removes every translator InstallLanguage installed: the program's own texts, Qt's untranslated.
void UninstallLanguage();

/// The language of the system's locale, as QLocale names it ("ja_JP", "en_US", ...).
std::string SystemLocaleName();

}  // namespace bw

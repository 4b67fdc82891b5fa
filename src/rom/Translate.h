#pragma once
// The program's texts are Japanese, its own language; English comes from a translator that the
// user interface or the command-line tool installs (Qt's, loading the compiled .ts files). Every
// layer marks its texts with QT_TRANSLATE_NOOP in the TEXT_CONTEXT context, so the extraction
// tool finds them, and looks them up through Tr() where it shows or composes them. The core
// knows nothing of Qt: the mark is a no-op here, as in Qt itself.

#include <functional>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace bw {

/// The one context all of the program's texts are translated in.
#define BW_TEXT_CONTEXT "bw"

/// Gives the translation of a text (UTF-8), or the text itself when there is none.
using TextTranslator = std::function<std::string(const char* text)>;

/// Installs `translator` (empty: the program's own texts again).
void SetTextTranslator(TextTranslator translator);

/// `text` in the chosen language. The result stays valid for the rest of the run.
const char* Tr(const char* text);
inline const char* Tr(const std::string& text) {
  return Tr(text.c_str());
}

}  // namespace bw

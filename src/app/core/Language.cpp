/*
 * Turns a command-line option, a stored value and a locale name into one of the two languages, and
 * lifts the language option out of the argument list.
 */
#include "app/core/Language.h"

#include <algorithm>

namespace bw {

const char* LanguageCode(Language language) {
  return language == Language::Japanese ? "ja" : "en";
}

// On failure `language` is left untouched, so ChooseLanguage can try the stored value after a bad
// option and still fall through.
bool ParseLanguageCode(const std::string& code, Language& language) {
  std::string lower;
  for (char c : code) lower.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
  if (lower == "ja") {
    language = Language::Japanese;
    return true;
  }
  if (lower == "en") {
    language = Language::English;
    return true;
  }
  return false;
}

Language ChooseLanguage(const std::string& option, const std::string& stored, const std::string& systemLocale) {
  Language language = Language::English;
  if (ParseLanguageCode(option, language) || ParseLanguageCode(stored, language)) return language;
  // Only "ja" followed by the end, '_', '-' or '.' counts: "ja", "ja_JP" and "ja.UTF-8" are
  // Japanese, "jav" is not.
  bool japanese =
      systemLocale.size() >= 2 && (systemLocale[0] == 'j' || systemLocale[0] == 'J') &&
      (systemLocale[1] == 'a' || systemLocale[1] == 'A') &&
      (systemLocale.size() == 2 || systemLocale[2] == '_' || systemLocale[2] == '-' || systemLocale[2] == '.');
  return japanese ? Language::Japanese : Language::English;
}

std::string TakeLanguageOption(std::vector<std::string>& arguments) {
  std::string value;
  // Only the first language option is taken; any later one stays in the arguments.
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--lang") {
      // With "--lang" last there is no value, so the option text itself is returned and std::min
      // keeps the erase to that one entry.
      value = i + 1 < arguments.size() ? arguments[i + 1] : arguments[i];
      arguments.erase(arguments.begin() + i, arguments.begin() + std::min(arguments.size(), i + 2));
      return value;
    }
    if (arguments[i].rfind("--lang=", 0) == 0) {
      value = arguments[i].substr(7);
      arguments.erase(arguments.begin() + i);
      return value;
    }
  }
  return value;
}

}  // namespace bw

#pragma once
// The interface language: Japanese, the program's own, or English. A `--lang ja|en` option wins,
// then the stored choice, then the system's locale (Japanese for "ja", English for any other).

#include <string>
#include <vector>

namespace bw {

enum class Language { Japanese, English };

/// The settings value that holds the stored choice ("ja" or "en").
inline constexpr const char* LANGUAGE_SETTING = "LANGUAGE";

/// "ja" or "en".
const char* LanguageCode(Language language);

/// Reads "ja" or "en" (any case); false for anything else.
bool ParseLanguageCode(const std::string& code, Language& language);

/// The language by the rule above; an option or stored value that names no language is passed
/// over. `systemLocale` is a locale name such as "ja_JP" or "en-GB".
Language ChooseLanguage(const std::string& option, const std::string& stored, const std::string& systemLocale);

/// Takes "--lang X" or "--lang=X" out of `arguments` and gives X ("" when absent; "--lang" at
/// the end gives "--lang", which names no language).
std::string TakeLanguageOption(std::vector<std::string>& arguments);

}  // namespace bw

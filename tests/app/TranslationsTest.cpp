// Every text the program marks for translation has its English in res/translations, with the
// same printf conversions, so the English interface is complete and cannot crash a Format call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/core/Language.h"
#include "rom/Translate.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, with no newline translation, so regex positions match the
// file's own characters.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of one or more adjacent C string literals.
std::string LiteralValue(const std::string& literals) {
  // A quote toggles whether the scan is inside a literal, so the space between adjacent literals
  // is dropped; only \n and \t are decoded, and any other escape keeps the escaped character, e.g.
  // \" gives a quote.
  std::string value;
  bool inside = false;
  for (size_t i = 0; i < literals.size(); ++i) {
    char c = literals[i];
    if (c == '"') {
      inside = !inside;
    } else if (inside && c == '\\' && i + 1 < literals.size()) {
      char next = literals[++i];
      value += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else if (inside) {
      value += c;
    }
  }
  return value;
}

// The marked texts of every source file, with the file each came from.
std::map<std::string, std::string> MarkedTexts() {
  // Matches a mark with the "bw" context and captures one or more adjacent literals, each allowed
  // escaped characters, up to the closing parenthesis.
  static const std::regex MARK(R"re(QT_TRANSLATE_NOOP\(\s*"bw",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
  std::map<std::string, std::string> texts;
  for (const char* folder : {"src", "cli"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BW_SOURCE_ROOT) / folder)) {
      std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::string text = ReadText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), MARK), end; it != end; ++it) {
        // emplace keeps the first file found for a text marked in several places, so each text is
        // reported once.
        texts.emplace(LiteralValue((*it)[1].str()), entry.path().filename().string());
      }
    }
  }
  return texts;
}

// Encodes a code point as UTF-8 in one to four bytes; e.g. 0xE9 is below 0x800 and becomes 0xC3
// (0xC0 | 3) then 0xA9 (0x80 | 0x29).
std::string Utf8(uint32_t code) {
  std::string out;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
  return out;
}

std::string XmlText(std::string text) {
  // lupdate writes some characters (the ideographic space) as character references.
  static const std::regex REFERENCE(R"re(&#(x?)([0-9a-fA-F]+);)re");
  std::string decoded;
  auto last = text.cbegin();
  // Numeric references are decoded first, in base 16 when the x is there; the text between them is
  // copied unchanged.
  for (std::sregex_iterator it(text.begin(), text.end(), REFERENCE), end; it != end; ++it) {
    decoded.append(last, (*it)[0].first);
    decoded += Utf8(uint32_t(std::stoul((*it)[2].str(), nullptr, (*it)[1].length() ? 16 : 10)));
    last = (*it)[0].second;
  }
  decoded.append(last, text.cend());
  text = decoded;
  // &amp; comes last, so an escaped "&amp;lt;" ends as "&lt;" instead of being decoded twice to
  // "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::strlen(entity), character);
    }
  }
  return text;
}

// One message of a .ts file: its English text and whether it counts as translated.
struct Translation {
  std::string text;
  bool finished = false;
};

std::map<std::string, Translation> TranslationsOf(const fs::path& ts) {
  // Captures each message's source, an optional type attribute and the translation; the lazy
  // matches keep one message from running into the next.
  static const std::regex MESSAGE(
      R"re(<message>\s*<source>([\s\S]*?)</source>\s*<translation( type="[a-z]+")?>([\s\S]*?)</translation>)re");
  std::string text = ReadText(ts);
  std::map<std::string, Translation> result;
  for (std::sregex_iterator it(text.begin(), text.end(), MESSAGE), end; it != end; ++it) {
    std::string translated = XmlText((*it)[3].str());
    // A message is finished only without a type attribute and with a non-empty translation; a
    // later message with the same source replaces an earlier one.
    result[XmlText((*it)[1].str())] = {translated, !(*it)[2].matched && !translated.empty()};
  }
  return result;
}

// The printf conversions of a format, by argument position.
std::multiset<std::string> Conversions(const std::string& format) {
  // A conversion is an optional n$ position, flags, width, precision, up to two l's and the
  // letter; the second group keeps only the length and the letter, so precision and width do not
  // matter.
  static const std::regex CONVERSION(R"re(%(?:(\d+)\$)?[-+ #0]*\d*(?:\.\d+)?(l{0,2}[diouxXeEfgGcsp]))re");
  std::multiset<std::string> found;
  int sequential = 0;
  std::string text;
  // Each %% is removed before matching, so "100%% %d" yields only the %d.
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    text += format[i];
  }
  for (std::sregex_iterator it(text.begin(), text.end(), CONVERSION), end; it != end; ++it) {
    // Without n$, conversions are numbered 1, 2, ... in order, so "%s %.4x" gives {1s, 2x}, the
    // same as "%2$.4x %1$s".
    int position = (*it)[1].matched ? std::stoi((*it)[1].str()) : ++sequential;
    found.insert(std::to_string(position) + (*it)[2].str());
  }
  return found;
}

TEST(Translations, EveryMarkedTextHasItsEnglishWithTheSameConversions) {
  std::map<std::string, std::string> marked = MarkedTexts();
  // A source root that finds no marks would leave nothing to check, so an empty result stops the
  // test.
  ASSERT_FALSE(marked.empty());
  std::map<std::string, Translation> english =
      TranslationsOf(fs::path(BW_SOURCE_ROOT) / "res/translations/brickwright_en.ts");
  std::string missing, mismatched;
  for (const auto& [source, file] : marked) {
    auto found = english.find(source);
    // A text that is absent, empty or still has a type attribute in the English file counts as
    // missing.
    if (found == english.end() || !found->second.finished) {
      missing += "  " + file + ": \"" + source + "\"\n";
    } else if (Conversions(source) != Conversions(found->second.text)) {
      // Conversions that differ could make Format read an argument as the wrong type.
      mismatched += "  \"" + source + "\" -> \"" + found->second.text + "\"\n";
    }
  }
  EXPECT_TRUE(missing.empty()) << "texts without English (run the update_translations target, then translate "
                                  "them in res/translations/brickwright_en.ts):\n"
                               << missing;
  EXPECT_TRUE(mismatched.empty()) << "translations whose printf conversions differ from the source:\n" << mismatched;
}

// A Japanese text that is not marked never reaches the translation: every one is marked, but
// for the few that stay in their own language everywhere.
TEST(Translations, EveryJapaneseTextIsMarked) {
  // A literal may hold escaped characters but no raw newline.
  static const std::regex LITERAL(R"re("(?:[^"\\\n]|\\.)*")re");
  const std::set<std::string> ownLanguage = {"\"日本語\"", "\"ＭＳ Ｐゴシック\""};
  std::string unmarked;
  for (const char* folder : {"src", "cli"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BW_SOURCE_ROOT) / folder)) {
      std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      // The code without line comments, so that a mark and its text may sit on two lines.
      std::istringstream lines(ReadText(entry.path()));
      // Everything from the first // on each line is dropped and the lines are joined again with
      // newlines.
      std::string code, line;
      while (std::getline(lines, line)) code += line.substr(0, line.find("//")) + "\n";
      // The $ anchors at the end of the searched text, so the mark's opening must come right
      // before the literal, with only whitespace or newlines between.
      static const std::regex MARK_BEFORE(R"re(QT_TRANSLATE_NOOP\(\s*"bw",\s*$)re");
      for (std::sregex_iterator it(code.begin(), code.end(), LITERAL), end; it != end; ++it) {
        std::string literal = it->str();
        // A literal counts as Japanese when any byte has its high bit set, so every non-ASCII
        // UTF-8 text is checked.
        bool ascii = std::all_of(literal.begin(), literal.end(), [](char c) { return (c & 0x80) == 0; });
        size_t at = size_t(it->position());
        // Only the 40 characters before the literal are searched, fewer near the start of the
        // file.
        std::string before = code.substr(at > 40 ? at - 40 : 0, at > 40 ? 40 : at);
        if (!ascii && !std::regex_search(before, MARK_BEFORE) && !ownLanguage.count(literal)) {
          unmarked += "  " + entry.path().filename().string() + ": " + literal + "\n";
        }
      }
    }
  }
  EXPECT_TRUE(unmarked.empty()) << "Japanese texts not marked with QT_TRANSLATE_NOOP(\"bw\", ...):\n" << unmarked;
}

// The names of the marked text constants (and tables of them) in the layers' Texts.h files.
std::set<std::string> MarkedConstantNames() {
  // Captures the identifier before optional array brackets and an = that is followed, perhaps
  // after a brace, by a mark; e.g. "NAMES[3] = { QT_TRANSLATE_NOOP" gives NAMES.
  static const std::regex CONSTANT(R"re((\w+)(?:\[[^\]]*\])*\s*=\s*\{?\s*QT_TRANSLATE_NOOP)re");
  std::set<std::string> names;
  for (const char* folder : {"src", "cli"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BW_SOURCE_ROOT) / folder)) {
      if (entry.path().filename() != "Texts.h") continue;
      std::string text = ReadText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), CONSTANT), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  return names;
}

// A marked text reaches the user only through Tr() or Text(): handed straight to a Qt or C++
// string, a widget, the log, a stream or used as a format, it would stay Japanese in English.
TEST(Translations, MarkedTextsAreShownOnlyThroughTheTranslation) {
  std::set<std::string> names = MarkedConstantNames();
  // Without the constant names there would be nothing to look for, so too few names stop the test.
  ASSERT_GT(names.size(), 1u);
  std::string alternatives;
  for (const std::string& name : names) alternatives += (alternatives.empty() ? "" : "|") + name;
  // Flags a listed call, or a stream <<, whose first argument is a marked constant, with or
  // without namespaces; \b keeps a longer identifier that merely starts with a name from matching.
  const std::regex BYPASS(
      "(?:(?:fromUtf8|fromStdString|fromLatin1|QLatin1String|string|Format|LogEvent|LogWrite|setText|setWindowTitle|addItem|"
      "addTab|setToolTip|setTitle|setPlaceholderText|setStatusTip)\\(|<<)\\s*(?:\\w+::)*(?:" +
      alternatives + ")\\b");
  std::string bypasses;
  for (const char* folder : {"src", "cli"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BW_SOURCE_ROOT) / folder)) {
      std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::string text = ReadText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), BYPASS), end; it != end; ++it) {
        bypasses += "  " + entry.path().filename().string() + ": " + it->str() + "\n";
      }
      // A text looked up in a table of marked texts is translated where it is looked up.
      for (size_t at = text.find("TextOf("); at != std::string::npos; at = text.find("TextOf(", at + 1)) {
        // Walks back over letters, underscores and :: to the start of the name that ends in
        // TextOf(.
        size_t start = text.find_last_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_:", at - 1) + 1;
        std::string before = text.substr(start >= 5 ? start - 5 : 0, start >= 5 ? 5 : start);
        // A name preceded by "const char* " is where the function is defined, not a use of it.
        bool definition = start >= 12 && text.compare(start - 12, 12, "const char* ") == 0;
        // Any other use must have Tr( or Text( in the five characters before the name.
        if (!definition && before.find("Tr(") == std::string::npos && before.find("Text(") == std::string::npos) {
          bypasses += "  " + entry.path().filename().string() + ": " + text.substr(start, at + 7 - start) + "...\n";
        }
      }
    }
  }
  EXPECT_TRUE(bypasses.empty()) << "marked texts used without Tr() or Text():\n" << bypasses;
}

// The language may change while the program runs: a text handed out before stays valid.
TEST(Translations, TextsStayValidWhenTheTranslatorIsReplaced) {
  // The translator returns a std::string while Tr returns const char*, so each text handed out
  // must stay alive on its own; first still reads "en:" after two replacements.
  SetTextTranslator([](const char* text) { return std::string("en:") + text; });
  const char* first = Tr("開く");
  EXPECT_STREQ(first, "en:開く");
  SetTextTranslator([](const char* text) { return std::string("xx:") + text; });
  EXPECT_STREQ(Tr("開く"), "xx:開く");
  EXPECT_STREQ(first, "en:開く");
  // With no translator, Tr returns the text as it stands.
  SetTextTranslator(nullptr);
  EXPECT_STREQ(Tr("開く"), "開く");
  EXPECT_STREQ(first, "en:開く");
}

TEST(Translations, ConversionsAreComparedByPosition) {
  // The word order differs but the position numbers agree: both sides give {1s, 2x}.
  EXPECT_EQ(Conversions("%sから%.4xHﾊﾞｲﾄ"), Conversions("%2$.4xH bytes from %1$s"));
  // The same letters at swapped positions differ.
  EXPECT_NE(Conversions("%s %d"), Conversions("%d %s"));
  EXPECT_EQ(Conversions("100%% %d"), Conversions("%d"));
}

TEST(Language, OptionThenStoredChoiceThenSystemLocale) {
  struct Case {
    const char* option;
    const char* stored;
    const char* locale;
    Language expected;
  };
  // The option wins when it is ja or en, then the stored choice (case ignored, as "JA" shows),
  // then the locale, whose language must be exactly ja, so "jam" gives English; "fr" and "xx" fall
  // through to the locale.
  const Case cases[] = {
      {"", "", "ja_JP", Language::Japanese},  {"", "", "ja", Language::Japanese},
      {"", "", "en_US", Language::English},   {"", "", "de_DE", Language::English},
      {"", "", "", Language::English},        {"", "", "jam", Language::English},
      {"", "en", "ja_JP", Language::English}, {"", "JA", "en_GB", Language::Japanese},
      {"ja", "en", "en", Language::Japanese}, {"en", "ja", "ja_JP", Language::English},
      {"fr", "xx", "ja_JP", Language::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + "/" + c.stored + "/" + c.locale);
    EXPECT_EQ(ChooseLanguage(c.option, c.stored, c.locale), c.expected);
  }
}

TEST(Language, TheOptionIsTakenOutOfTheArguments) {
  // Both "--lang X" and "--lang=X" are taken out with their value and the rest keep their order; a
  // --lang with no value after it returns "--lang" itself, and no option gives an empty string.
  std::vector<std::string> arguments{"game.nes", "--lang", "en", "more"};
  EXPECT_EQ(TakeLanguageOption(arguments), "en");
  EXPECT_EQ(arguments, (std::vector<std::string>{"game.nes", "more"}));
  arguments = {"--lang=ja", "x"};
  EXPECT_EQ(TakeLanguageOption(arguments), "ja");
  EXPECT_EQ(arguments, std::vector<std::string>{"x"});
  arguments = {"x", "--lang"};
  EXPECT_EQ(TakeLanguageOption(arguments), "--lang");
  EXPECT_EQ(arguments, std::vector<std::string>{"x"});
  arguments = {"x"};
  EXPECT_EQ(TakeLanguageOption(arguments), "");
}

}  // namespace
}  // namespace bw

/*
 * Joins the program's arguments into one argument text and derives the single image path from it,
 * removing a leading double quote together with the text's final character.
 */
#include "app/core/CommandLine.h"

namespace bw {

std::string ArgumentText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

std::string ImagePathFromCommandLine(const std::string& argumentText) {
  if (argumentText.empty()) return {};
  if (argumentText[0] != '"') return argumentText;
  if (argumentText.size() < 2) return {};
  // Example: a 5-character text "a b" in quotes gives substr(1, 3), which is a b.
  return argumentText.substr(1, argumentText.size() - 2);
}

}  // namespace bw

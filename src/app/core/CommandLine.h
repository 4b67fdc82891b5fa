#pragma once
// The command line names at most one ROM image. The argument text is used whole: blanks do not
// separate anything, so a path with blanks given without quotes is still one path.

#include <string>

namespace bw {

/// The program's arguments joined by single blanks (the argument text, without the program's name).
std::string ArgumentText(int argc, const char* const* argv);

/// The image path named by the argument text: empty for an empty text; a text beginning with a
/// double quote loses that quote and its last character (the closing quote); otherwise the
/// whole text. A path too long for the image is refused later, when it is opened.
std::string ImagePathFromCommandLine(const std::string& argumentText);

}  // namespace bw

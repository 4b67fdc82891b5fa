#pragma once
// Writing a file so that the user's original survives every failure: the bytes go to a
// temporary file in the same folder, which replaces the original only when the whole write,
// the flush and the close succeeded. Only an existing writable file in a folder where no file may
// be created is overwritten in place.

#include <string>
#include <string_view>

namespace bw {

/// Replaces (or creates) `path` with `bytes`. False, with `path` untouched, on any failure (but
/// a failed overwrite in place).
/// A symbolic link is followed, so the file it names is replaced and the link stays.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// The whole content of a file; false (and `bytes` empty) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace bw

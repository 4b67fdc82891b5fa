#pragma once
// Patches that carry a level to other people without the game image itself: the differences
// between an unmodified original and an edited image, as IPS or BPS. Standard patching tools
// apply both. A patch that does not fit the original, or that is damaged, is refused whole.

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

enum class PatchFormat { Ips, Bps };

/// Why a patch could not be created or applied; the user sees PatchErrorText.
enum class PatchError {
  None,
  NotAPatch,       // neither IPS nor BPS
  Truncated,       // the file ends inside a record or before its end marker
  Damaged,         // wrong checksum, malformed numbers, a record reaching outside the image
  WrongSource,     // a BPS patch made for another original
  TooLargeForIps,  // an IPS patch addresses at most 16 MiB
  UnknownName,     // a patch file name that ends neither in .ips nor in .bps
  ReadFailed,      // a file could not be read
  WriteFailed,     // the output could not be written (nothing was changed)
};

/// The message for `error` (empty for None), one of the texts of rom/Texts.h.
const char* PatchErrorText(PatchError error);

/// The format a file name asks for by its extension (".ips" or ".bps", any case); false for
/// any other name.
bool PatchFormatFromName(const std::string& path, PatchFormat& format);

/// The patch that turns `source` into `target`. IPS fails only for a target of 16 MiB or more.
PatchError CreatePatch(PatchFormat format, std::string_view source, std::string_view target, std::string& patch);

/// Applies `patch` (IPS or BPS, told by its header) to `source`. On failure `target` is left
/// empty.
PatchError ApplyPatch(std::string_view source, std::string_view patch, std::string& target);

/// Reads ORIGINAL and PATCH, applies the patch and returns the patched bytes: the shared path
/// of the editor's "apply patch" and the command-line tool.
PatchError ApplyPatchFiles(const std::string& originalPath, const std::string& patchPath, std::string& target);

/// Writes the patch from `source` to `target` to `patchPath` (format by its extension),
/// atomically; nothing is written on failure.
PatchError WritePatchFile(const std::string& patchPath, std::string_view source, std::string_view target);

}  // namespace bw

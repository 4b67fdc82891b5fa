// patch: sharing a level as the differences from an unmodified original.

#include "Commands.h"
#include "Texts.h"
#include "rom/AtomicFile.h"
#include "rom/Patches.h"

namespace bw::cli {

int CommandPatch(const CommandContext& context) {
  const std::vector<std::string>& args = context.args.positional;
  const std::string& action = args[0];
  const std::string& output = context.args.output;
  // The output path is checked before the action, so a missing -o is reported even for an unknown
  // action.
  if (output.empty()) return Fail(context, "patch " + action, clitexts::NEEDS_OUTPUT_FILE);
  if (action == "create") {
    std::string original, edited;
    // create reads the original, then the edited file, each whole, and writes the patch between
    // them to the output.
    if (!ReadWholeFile(args[1], original)) return Fail(context, args[1], PatchErrorText(PatchError::ReadFailed));
    if (!ReadWholeFile(args[2], edited)) return Fail(context, args[2], PatchErrorText(PatchError::ReadFailed));
    PatchError error = WritePatchFile(output, original, edited);
    if (error != PatchError::None) return Fail(context, output, PatchErrorText(error));
    return 0;
  }
  if (action == "apply") {
    std::string patched;
    PatchError error = ApplyPatchFiles(args[1], args[2], patched);
    // ApplyPatchFiles does not say which file failed to read; if args[1] reads now, args[2] is
    // blamed, else args[1].
    if (error == PatchError::ReadFailed) {
      std::string unread;
      const std::string& missing = ReadWholeFile(args[1], unread) ? args[2] : args[1];
      return Fail(context, missing, PatchErrorText(error));
    }
    // Any other patch error is laid at args[2].
    if (error != PatchError::None) return Fail(context, args[2], PatchErrorText(error));
    // The output is written only once the whole patch has applied in memory.
    if (!WriteFileAtomically(output, patched)) return Fail(context, output, PatchErrorText(PatchError::WriteFailed));
    return 0;
  }
  return Fail(context, "patch " + action, clitexts::PATCH_ACTIONS);
}

}  // namespace bw::cli

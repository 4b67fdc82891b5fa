// expand: the image as a larger cartridge with room for levels.

#include "Commands.h"
#include "Texts.h"
#include "rom/Expansion.h"

namespace bw::cli {

int ExpandImage(const CommandContext& context, const GameLayout& layout) {
  // An output path is required before the image is even opened.
  if (context.args.output.empty()) return Fail(context, "expand", clitexts::NEEDS_OUTPUT_IMAGE);
  auto ws = OpenImage(context);
  if (!ws) return 1;
  ExpandOptions options;
  // --128k picks 128 KiB of PRG, otherwise 64; the header is NES 2.0 unless --ines1 is given.
  options.prgKib = context.args.HasFlag("--128k") ? 128 : 64;
  options.nes2Header = !context.args.HasFlag("--ines1");
  RomImage expanded;
  // The expansion goes into a separate image that is written to the output path; on success its
  // message is printed.
  ExpandResult result = ExpandRom(ws->rom, layout, expanded, options);
  if (!result.ok) return Fail(context, ws->rom.path, result.message);
  if (!SaveRomImage(expanded, context.args.output)) return Fail(context, context.args.output, clitexts::CANNOT_WRITE_FILE);
  context.out << result.message << "\n";
  return 0;
}

int CommandExpand(const CommandContext& context) {
  return ExpandImage(context, GameProgramLayout());
}

}  // namespace bw::cli

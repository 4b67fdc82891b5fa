// strings and loops: the game's text strings and castle loop tables as the editor's dialogs
// show them.

#include "Commands.h"
#include "rom/CastleLoops.h"
#include "rom/Format.h"
#include "rom/GameStrings.h"

namespace bw::cli {

int CommandStrings(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  // One line per table entry: index, CHR or PRG, address, length, the string decoded from this
  // image, and the translated label.
  for (int32_t i = 0; i < GameStringCount(); ++i) {
    const GameStringEntry& entry = GAME_STRINGS[i];
    context.out << Format("%2d  %s $%.4X %2d  \"%s\"  %s\n", int(i), entry.place == StringPlace::CHR ? "CHR" : "PRG",
                          entry.address, entry.length, DecodeGameString(ws->rom, i).c_str(), Tr(entry.label));
  }
  return 0;
}

int CommandLoops(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  LoopFieldTexts fields = FormatLoopFields(ws->rom);
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    const LoopField& field = LOOP_FIELDS[f];
    // Fields with a count of one get the world-7 group name before their label; fields[f] lines up
    // with LOOP_FIELDS[f].
    std::string label = field.count == 1 ? std::string(Tr(texts::LOOP_GROUP_WORLD7)) + ": " + Tr(field.label) : Tr(field.label);
    context.out << Format("$%.4X  %-32s  %s\n", field.address, fields[f].c_str(), label.c_str());
  }
  return 0;
}

}  // namespace bw::cli

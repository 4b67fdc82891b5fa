#pragma once
// The commands of brickwright-cli, one function each, and the helpers they share.

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rom/Expansion.h"
#include "rom/Workspace.h"

namespace bw::cli {

/// Positional arguments and flags of one command ("--grid", "-o FILE").
struct CommandArgs {
  std::vector<std::string> positional;
  std::vector<std::string> flags;             // flags without a value, e.g. "--grid"
  std::string output;                         // the value of -o / --output
  std::map<std::string, std::string> values;  // options with a value, e.g. "--frames" -> "120"
  std::vector<std::string> raw;               // every argument after the command's name, for commands that read their own
  bool HasFlag(const std::string& flag) const;
  /// The value given with an option, or null when it was not given.
  const std::string* Value(const std::string& option) const;
};

struct CommandContext {
  const CommandArgs& args;
  std::ostream& out;
  std::ostream& err;
};

/// Prints the usage line of every form of the command `name`, in the chosen language.
void PrintUsage(std::ostream& err, const std::string& name);

/// Prints "brickwright-cli: <what>: <reason>" on the error stream; returns exit code 1.
int Fail(const CommandContext& context, const std::string& what, const std::string& reason);

/// Opens the ROM image named by positional argument 0 into a new workspace, or reports why not.
std::unique_ptr<Workspace> OpenImage(const CommandContext& context);

/// Parses a hexadecimal room id ("25", "0x25", "25h") that the image's tables know.
bool ParseRoomId(const CommandContext& context, const Workspace& ws, const std::string& text, RoomId& room);

/// Makes the room the one being edited, in the context of the first room-list entry that shows
/// it, as the room selection would; a room no entry shows is taken on its own.
void SelectRoom(Workspace& ws, RoomId room);

/// Writes 0xFFRRGGBB pixels (width x height, top row first) as an RGB PNG file named by -o;
/// reports a failure.
bool WritePngFile(const CommandContext& context, const uint32_t* pixels, uint32_t width, uint32_t height);

int CommandInfo(const CommandContext& context);
int CommandRooms(const CommandContext& context);
int CommandStrings(const CommandContext& context);
int CommandLoops(const CommandContext& context);
int CommandObjects(const CommandContext& context);
int CommandRender(const CommandContext& context);
int CommandMap(const CommandContext& context);
int CommandFree(const CommandContext& context);
int CommandEdit(const CommandContext& context);

/// The arguments of edit, for its usage line.
inline constexpr const char* EDIT_USAGE =
    "ROM -o OUT.nes [--delete ROOM INDEX] [--insert ROOM PAGE BYTES] [--paste ROOM PAGE TEXT] "
    "[--insert-page ROOM P] [--remove-page ROOM P [--delete-objects]]...";
int CommandPlay(const CommandContext& context);
int CommandPatch(const CommandContext& context);
int CommandExpand(const CommandContext& context);

/// expand with the given game layout (the command uses the game's own).
int ExpandImage(const CommandContext& context, const GameLayout& layout);

}  // namespace bw::cli

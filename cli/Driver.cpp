#include "Driver.h"

#include <algorithm>
#include <functional>

#include "Commands.h"
#include "rom/Translate.h"

namespace bw::cli {

namespace {

struct Command {
  const char* name;
  const char* usage;  // arguments after the name
  size_t positionalCount;
  const char* options;  // accepted flags, space-separated ("-o" for an output file)
  const char* summary;
  int (*run)(const CommandContext&);
};

// Every command the tool knows, in the order --help lists them.
constexpr Command COMMANDS[] = {
    {"info", "ROM", 1, "", "header facts, trainer and the number of worlds", CommandInfo},
    {"rooms", "ROM", 1, "", "the room list as the room selection shows it, and every room's data", CommandRooms},
    {"strings", "ROM", 1, "", "the game's twenty text strings, decoded as the string dialog shows them",
     CommandStrings},
    {"loops", "ROM", 1, "", "the castle loop tables in the loop dialog's hexadecimal form", CommandLoops},
    {"objects", "ROM ROOM [--enemies]", 2, "--enemies",
     "a room's terrain (or enemy) objects as the object list shows them", CommandObjects},
    {"render", "ROM ROOM PAGE -o FILE.png [--no-sprites]", 3, "-o --no-sprites",
     "the 256 x 224 picture of one page, as the object view shows it", CommandRender},
    {"map", "ROM ROOM -o FILE.png [--grid] [--marks] [--no-sprites]", 2, "-o --grid --marks --no-sprites",
     "every page of the room side by side (--marks adds the rows 13-15 band)", CommandMap},
    {"free", "ROM", 1, "", "the free bytes of the level data and every room's list sizes", CommandFree},
    {"edit", EDIT_USAGE, 0, "*",
     "deletes, inserts and pastes objects and inserts or removes pages, in order; writes OUT.nes only when all "
     "succeed",
     CommandEdit},
    {"play",
     "ROM WHERE [--page P | --halfway] [--frames N] [--input FILE] [--state small|big|fire] [--second-quest] "
     "-o LAST.png [--ram RAM.bin] [--wav OUT.wav]",
     2, "-o --page= --halfway --frames= --input= --state= --second-quest --ram= --wav=",
     "a test play without a window, as the editor starts it; writes the last frame (and the RAM, the sound)",
     CommandPlay},
    {"patch", "create ORIGINAL EDITED -o OUT.bps|OUT.ips", 3, "-o",
     "writes the differences of EDITED from ORIGINAL as a BPS or IPS patch", CommandPatch},
    {"patch", "apply ORIGINAL PATCH -o OUT.nes", 3, "-o", "writes ORIGINAL with the patch applied", CommandPatch},
    {"expand", "ROM -o OUT.nes [--128k] [--ines1]", 1, "-o --128k --ines1",
     "the image as a mapper-4 cartridge (64 KiB PRG, or 128) with room for levels", CommandExpand},
};

void PrintHelp(std::ostream& out) {
  out << "usage: brickwright-cli COMMAND ARGUMENTS...\n\ncommands:\n";
  for (const Command& command : COMMANDS) {
    std::string line = std::string(command.name) + " " + command.usage;
    // A long usage line puts its summary on the next line, in the summary column.
    std::string gap = line.size() < 44 ? std::string(44 - line.size(), ' ') : "\n" + std::string(46, ' ');
    out << "  " << line << gap << command.summary << "\n";
  }
  out << "\nROM is an iNES image of the game; ROOM is a hexadecimal room id (e.g. 25); PAGE is 0-255.\n"
         "WHERE is a level as the room list names it (e.g. 5-3) or a room id. An input FILE has a line\n"
         "per frame with the buttons held (A B Select Start Up Down Left Right, or U D L R; - for none).\n";
  out << "--lang ja|en anywhere chooses the language of names and messages (default: the editor's choice,\n"
         "else the system's locale).\n";
}

}  // namespace

bool CommandArgs::HasFlag(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const std::string* CommandArgs::Value(const std::string& option) const {
  auto found = values.find(option);
  return found == values.end() ? nullptr : &found->second;
}

int Fail(const CommandContext& context, const std::string& what, const std::string& reason) {
  // A reason is one of the program's texts (or already composed): shown in the chosen language.
  context.err << "brickwright-cli: " << what << ": " << Tr(reason) << "\n";
  return 1;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(args.empty() ? err : out);
    return args.empty() ? 2 : 0;
  }
  // A command with actions has one entry per action, whose usage begins with the action's word.
  const Command* command = nullptr;
  std::string usages;
  for (const Command& candidate : COMMANDS) {
    if (args[0] != candidate.name) continue;
    usages += std::string("usage: brickwright-cli ") + candidate.name + " " + candidate.usage + "\n";
    std::string word = std::string(candidate.usage).substr(0, std::string(candidate.usage).find(' '));
    bool isAction = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isAction || (args.size() > 1 && args[1] == word)) command = &candidate;
  }
  if (!command) {
    if (!usages.empty()) {
      err << usages;
    } else {
      err << "brickwright-cli: unknown command \"" << args[0] << "\" (see --help)\n";
    }
    return 2;
  }
  CommandArgs parsed;
  if (std::string(command->options) == "*") {
    // The command reads its arguments itself.
    parsed.raw.assign(args.begin() + 1, args.end());
    return command->run(CommandContext{parsed, out, err});
  }
  std::string accepted = std::string(" ") + command->options + " ";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option written "--name=" in the command's list takes the next argument as its value.
    const bool valued = arg.size() > 2 && accepted.find(" " + arg + "= ") != std::string::npos;
    if (valued) {
      if (i + 1 >= args.size()) {
        err << "brickwright-cli: " << arg << " needs a value\n";
        return 2;
      }
      parsed.values[arg] = args[++i];
    } else if (arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size()) {
        err << "brickwright-cli: " << arg << " needs a file name\n";
        return 2;
      }
      parsed.output = args[++i];
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      parsed.flags.push_back(arg);
    } else {
      parsed.positional.push_back(arg);
    }
  }
  bool optionsOk = parsed.output.empty() || accepted.find(" -o ") != std::string::npos;
  for (const std::string& flag : parsed.flags)
    optionsOk = optionsOk && accepted.find(" " + flag + " ") != std::string::npos;
  if (parsed.positional.size() != command->positionalCount || !optionsOk) {
    err << "usage: brickwright-cli " << command->name << " " << command->usage << "\n";
    return 2;
  }
  return command->run(CommandContext{parsed, out, err});
}

}  // namespace bw::cli

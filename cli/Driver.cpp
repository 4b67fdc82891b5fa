/*
 * Parses the command line of brickwright-cli and dispatches it to one of the command functions.
 * RunTool settles the interface language first, then RunCli finds the command's entry in COMMANDS
 * and sorts the remaining arguments into positional ones, flags, the -o output and valued options.
 * It checks them against the entry's accepted options and exact positional count before calling
 * the entry's run function. Usage and parse errors return 2, explicit help returns 0, and
 * otherwise the command's own result is returned.
 */
#include "Driver.h"

#include <algorithm>
#include <functional>

#include "Commands.h"
#include "Texts.h"
#include "app/core/Language.h"
#include "i18n/Translations.h"
#include "rom/Format.h"
#include "rom/Translate.h"

namespace bw::cli {

namespace {

// One row of the command table. The parsed positional count must equal positionalCount exactly. An
// options string of "*" passes every argument through unparsed. An option listed with a trailing
// "=" consumes the next argument as its value.
struct Command {
  const char* name;
  const char* usage;  // arguments after the name
  size_t positionalCount;
  const char* options;  // accepted flags, space-separated ("-o" for an output file)
  const char* summary;  // marked text
  int (*run)(const CommandContext&);
};

// Every command the tool knows, in the order --help lists them.
constexpr Command COMMANDS[] = {
    {"info", "ROM", 1, "", clitexts::SUMMARY_INFO, CommandInfo},
    {"rooms", "ROM", 1, "", clitexts::SUMMARY_ROOMS, CommandRooms},
    {"strings", "ROM", 1, "", clitexts::SUMMARY_STRINGS, CommandStrings},
    {"loops", "ROM", 1, "", clitexts::SUMMARY_LOOPS, CommandLoops},
    {"objects", "ROM ROOM [--enemies]", 2, "--enemies", clitexts::SUMMARY_OBJECTS, CommandObjects},
    {"render", "ROM ROOM PAGE -o FILE.png [--no-sprites]", 3, "-o --no-sprites", clitexts::SUMMARY_RENDER,
     CommandRender},
    {"map", "ROM ROOM -o FILE.png [--grid] [--marks] [--no-sprites]", 2, "-o --grid --marks --no-sprites",
     clitexts::SUMMARY_MAP, CommandMap},
    {"free", "ROM", 1, "", clitexts::SUMMARY_FREE, CommandFree},
    {"edit", EDIT_USAGE, 0, "*", clitexts::SUMMARY_EDIT, CommandEdit},
    {"play",
     "ROM WHERE [--page P | --halfway] [--frames N] [--input FILE] [--state small|big|fire] [--second-quest] "
     "-o LAST.png [--ram RAM.bin] [--wav OUT.wav]",
     2, "-o --page= --halfway --frames= --input= --state= --second-quest --ram= --wav=", clitexts::SUMMARY_PLAY,
     CommandPlay},
    {"patch", "create ORIGINAL EDITED -o OUT.bps|OUT.ips", 3, "-o", clitexts::SUMMARY_PATCH_CREATE, CommandPatch},
    {"patch", "apply ORIGINAL PATCH -o OUT.nes", 3, "-o", clitexts::SUMMARY_PATCH_APPLY, CommandPatch},
    {"expand", "ROM -o OUT.nes [--128k] [--ines1]", 1, "-o --128k --ines1", clitexts::SUMMARY_EXPAND,
     CommandExpand},
};

// The result ends in a newline, so several usage lines can be concatenated, as RunCli does for
// commands with actions.
std::string UsageLine(const Command& command) {
  return Format(Tr(clitexts::USAGE_COMMAND), command.name, command.usage) + "\n";
}

void PrintHelp(std::ostream& out) {
  out << Tr(clitexts::USAGE_TOOL) << "\n\n" << Tr(clitexts::HELP_COMMANDS) << "\n";
  for (const Command& command : COMMANDS) {
    std::string line = std::string(command.name) + " " + command.usage;
    // A long usage line puts its summary on the next line, in the summary column.
    std::string gap = line.size() < 44 ? std::string(44 - line.size(), ' ') : "\n" + std::string(46, ' ');
    out << "  " << line << gap << Tr(command.summary) << "\n";
  }
  out << "\n" << Tr(clitexts::HELP_ARGUMENTS) << "\n" << Tr(clitexts::HELP_LANGUAGE) << "\n";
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

// Prints every entry sharing the name, so "patch" yields both the create and the apply forms; an
// unknown name prints nothing.
void PrintUsage(std::ostream& err, const std::string& name) {
  for (const Command& command : COMMANDS) {
    if (name == command.name) err << UsageLine(command);
  }
}

int RunTool(std::vector<std::string> args, const std::string& storedLanguage, const std::string& systemLocale,
            std::ostream& out, std::ostream& err) {
  const std::string option = TakeLanguageOption(args);
  // A bad --lang is refused in the language the other rules choose.
  InstallLanguage(ChooseLanguage(option, storedLanguage, systemLocale));
  // Only used to test whether the code parses; a failure is reported only after the fallback
  // language is installed, so the message itself is translated.
  Language chosen;
  if (!option.empty() && !ParseLanguageCode(option, chosen)) {
    err << "brickwright-cli: " << Tr(clitexts::BAD_LANGUAGE) << "\n";
    return 2;
  }
  return RunCli(args, out, err);
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // With no arguments at all, help goes to the error stream and the exit code is 2; an explicit
  // help request prints to out and succeeds.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(args.empty() ? err : out);
    return args.empty() ? 2 : 0;
  }
  // A command with actions has one entry per action, whose usage begins with the action's word.
  const Command* command = nullptr;
  std::string usages;
  for (const Command& candidate : COMMANDS) {
    if (args[0] != candidate.name) continue;
    usages += UsageLine(candidate);
    // For "patch create A B -o X", the usage's first word "create" is all lowercase, so it is an
    // action and this entry is chosen only when args[1] equals it. A usage starting with "ROM" is
    // never an action, so the entry matches on its name alone.
    std::string word = std::string(candidate.usage).substr(0, std::string(candidate.usage).find(' '));
    bool isAction = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isAction || (args.size() > 1 && args[1] == word)) command = &candidate;
  }
  if (!command) {
    // A known command whose action word did not match gets all of its usage lines.
    if (!usages.empty()) {
      err << usages;
    } else {
      err << "brickwright-cli: " << Format(Tr(clitexts::UNKNOWN_COMMAND), args[0].c_str()) << "\n";
    }
    return 2;
  }
  CommandArgs parsed;
  if (std::string(command->options) == "*") {
    // The command reads its arguments itself.
    parsed.raw.assign(args.begin() + 1, args.end());
    return command->run(CommandContext{parsed, out, err});
  }
  // The surrounding spaces make each find below match a whole token: "--frames" is looked up as "
  // --frames= ", so "--frame" cannot match it.
  std::string accepted = std::string(" ") + command->options + " ";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option written "--name=" in the command's list takes the next argument as its value.
    const bool valued = arg.size() > 2 && accepted.find(" " + arg + "= ") != std::string::npos;
    if (valued) {
      if (i + 1 >= args.size()) {
        err << "brickwright-cli: " << Format(Tr(clitexts::OPTION_NEEDS_VALUE), arg.c_str()) << "\n";
        return 2;
      }
      parsed.values[arg] = args[++i];
    } else if (arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size()) {
        err << "brickwright-cli: " << Format(Tr(clitexts::OPTION_NEEDS_FILE), arg.c_str()) << "\n";
        return 2;
      }
      parsed.output = args[++i];
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      parsed.flags.push_back(arg);
    } else {
      parsed.positional.push_back(arg);
    }
  }
  // "--output" fills the same field, so either spelling is accepted only when the command lists
  // "-o".
  bool optionsOk = parsed.output.empty() || accepted.find(" -o ") != std::string::npos;
  for (const std::string& flag : parsed.flags)
    optionsOk = optionsOk && accepted.find(" " + flag + " ") != std::string::npos;
  // The action word of an action command is still positional: "patch create A B" yields 3,
  // matching its count.
  if (parsed.positional.size() != command->positionalCount || !optionsOk) {
    err << UsageLine(*command);
    return 2;
  }
  return command->run(CommandContext{parsed, out, err});
}

}  // namespace bw::cli

// free and edit: the level data's free bytes, and inserting, deleting and pasting objects and
// pages through the editor's own operations.

#include <cctype>

#include "Commands.h"
#include "Texts.h"
#include "rom/Format.h"
#include "rom/LevelData.h"
#include "rom/RoomEdits.h"
#include "rom/Texts.h"

namespace bw::cli {

namespace {

// Decimal only: at most five digits, so std::stoul can neither throw nor overflow here, and signs,
// spaces or a "0x" prefix fail the digit test. The value is stored before the limit check, so
// "256" with limit 255 answers false with value 256.
bool ParseNumber(const std::string& text, uint32_t limit, uint32_t& value) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = uint32_t(std::stoul(text));
  return value <= limit;
}

// "39 03", "3903" or "39,03".
bool ParseHexBytes(const std::string& text, std::vector<uint8_t>& bytes) {
  // Spaces and commas are skipped wherever they fall, so digits pair up regardless of grouping: "3
  // 903" reads as 39 03.
  std::string digits;
  for (char c : text) {
    if (c == ' ' || c == ',') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    digits += c;
  }
  // An odd digit count such as "390" is refused; bytes is cleared only once the text has passed,
  // so a refusal leaves it untouched.
  if (digits.empty() || digits.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return true;
}

// One operation as typed: the option, its values in order, and the flags that followed it; Text
// rebuilds the command-line form for messages.
struct Operation {
  std::string name;                // "--delete"
  std::vector<std::string> values;
  bool enemies = false;
  bool deleteObjects = false;
  std::string Text() const {
    std::string text = name;
    for (const std::string& value : values) text += " " + value;
    if (enemies) text += " --enemies";
    if (deleteObjects) text += " --delete-objects";
    return text;
  }
};

// Number of values an option takes; zero means the argument is not an operation, which
// ParseEditArgs uses as its test.
size_t ValueCount(const std::string& name) {
  if (name == "--delete" || name == "--insert-page" || name == "--remove-page") return 2;
  if (name == "--insert" || name == "--paste") return 3;
  return 0;
}

// ROM, -o OUT and the operations in order; false with the usage printed.
bool ParseEditArgs(const CommandContext& context, std::string& output, std::vector<Operation>& operations) {
  const std::vector<std::string>& raw = context.args.raw;
  // Index 0 is the ROM path, checked by CommandEdit, so parsing starts after it.
  for (size_t i = 1; i < raw.size(); ++i) {
    const std::string& arg = raw[i];
    if (arg == "-o" || arg == "--output") {
      if (i + 1 >= raw.size()) return false;
      output = raw[++i];
    } else if (arg == "--enemies" || arg == "--delete-objects") {
      // A flag modifies the operation before it, so one with nothing before it is a usage error;
      // --enemies fits --delete, --insert and --paste, --delete-objects fits only --remove-page,
      // and a repeated flag is accepted.
      if (operations.empty()) return false;
      Operation& last = operations.back();
      bool pages = last.name == "--insert-page" || last.name == "--remove-page";
      if (arg == "--enemies" && !pages) {
        last.enemies = true;
      } else if (arg == "--delete-objects" && last.name == "--remove-page") {
        last.deleteObjects = true;
      } else {
        return false;
      }
    } else if (size_t count = ValueCount(arg)) {
      // All values must be present: for "--insert 1a 3 390300" at i = 2, count 3 needs raw[5], and
      // i then moves to 5 so the loop resumes after them.
      if (i + count >= raw.size()) return false;
      Operation operation{arg, {raw.begin() + std::ptrdiff_t(i) + 1, raw.begin() + std::ptrdiff_t(i + count) + 1}};
      operations.push_back(operation);
      i += count;
    } else {
      return false;
    }
  }
  // Both an output path and at least one operation are required; with -o given twice the last one
  // wins.
  return !output.empty() && !operations.empty();
}

// One operation on the workspace; a refusal or bad argument is reported and answers false.
bool Apply(const CommandContext& context, Workspace& ws, const Operation& operation) {
  RoomId room;
  // The first value is always the room; the second is limited to 255, and the error names an
  // object index only for --delete, a page otherwise.
  if (!ParseRoomId(context, ws, operation.values[0], room)) return false;
  ListKind kind = operation.enemies ? ENEMY_LIST : TERRAIN_LIST;
  const std::string& name = operation.name;
  uint32_t number = 0;
  if (!ParseNumber(operation.values[1], 255, number)) {
    Fail(context, operation.Text(), name == "--delete" ? "not an object index (0-255)" : "not a page (0-255)");
    return false;
  }
  EditResult result;
  if (name == "--delete") {
    result = DeleteObjects(ws, kind, room, {int32_t(number)});
  } else if (name == "--insert") {
    std::vector<uint8_t> bytes;
    if (!ParseHexBytes(operation.values[2], bytes)) {
      Fail(context, operation.Text(), clitexts::NOT_HEX_BYTES);
      return false;
    }
    result = InsertObject(ws, kind, room, number, bytes);
  } else if (name == "--paste") {
    ObjectClip clip;
    std::string error;
    if (!ParseClipText(operation.values[2], clip, error)) {
      Fail(context, operation.Text(), Format(Tr(texts::EDIT_BAD_TEXT), error.c_str()));
      return false;
    }
    result = PasteObjects(ws, kind, room, number, -1, clip);
  } else if (name == "--insert-page") {
    result = InsertPage(ws, room, number);
  } else {
    result = RemovePage(ws, room, number, operation.deleteObjects);
  }
  if (!result.Done()) {
    Fail(context, operation.Text(), EditResultMessage(result));
    return false;
  }
  // Free space is measured after the operation, and each operation works on the workspace as the
  // earlier ones left it.
  FreeSpace space = FreeSpaceOf(ws, room);
  context.out << operation.Text() << Format(": done, %u bytes free\n", space.regionFree);
  return true;
}

}  // namespace

int CommandFree(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  std::ostream& out = context.out;
  for (const LevelRegion& region : LevelRegions(ws->rom)) {
    const RegionUse use = RegionUseOf(*ws, region);
    // A location's bits above 16 hold its bank: 0x02A000 gets the prefix "bank 2 ", bank 0 none;
    // end lies one past the region, hence end - 1.
    const std::string bank = region.begin >> 16 ? Format("bank %u ", region.begin >> 16) : std::string();
    out << Format("level data %s$%.4X-$%.4X: %u bytes used, %u bytes free\n", bank.c_str(),
                  LocationAddress(region.begin), LocationAddress(region.end - 1), use.Used(), use.Free());
  }
  if (!ws->rom.dataBanks.empty()) {
    const LevelDataUse total = LevelDataUseOf(*ws);
    out << Format("all banks: %u bytes used, %u bytes free (at most %u in one bank)\n", total.used, total.free,
                  total.largestFree);
  }
  out << "room  terrain  enemies  (bytes of records, at most 255 each)\n";
  for (RoomId room : ListRoomIds(*ws)) {
    FreeSpace space = FreeSpaceOf(*ws, room);
    // A list that is not valid shows "-" instead of a byte count.
    std::string terrain = space.terrainValid ? std::to_string(space.terrainBytes) : "-";
    std::string enemies = space.enemyValid ? std::to_string(space.enemyBytes) : "-";
    out << Format("%.2x    %7s  %7s\n", room, terrain.c_str(), enemies.c_str());
  }
  return 0;
}

int CommandEdit(const CommandContext& context) {
  std::string output;
  std::vector<Operation> operations;
  const std::vector<std::string>& raw = context.args.raw;
  // The first argument must be the ROM path, not an option; any parse failure is a usage error
  // with exit code 2.
  if (raw.empty() || raw[0].empty() || raw[0][0] == '-' || !ParseEditArgs(context, output, operations)) {
    PrintUsage(context.err, "edit");
    return 2;
  }
  // OpenImage reads only positional[0], so a context holding just the ROM path opens it; the
  // operations were parsed from raw instead.
  CommandArgs romOnly;
  romOnly.positional = {context.args.raw[0]};
  CommandContext opening{romOnly, context.out, context.err};
  auto ws = OpenImage(opening);
  if (!ws) return 1;
  for (const Operation& operation : operations) {
    if (!Apply(context, *ws, operation)) return 1;  // nothing is written
  }
  // The output is saved once, after the last operation; Fail's result serves as the exit code.
  if (!SaveRomImage(ws->rom, output)) return Fail(context, output, clitexts::CANNOT_WRITE_FILE);
  context.out << "wrote " << output << "\n";
  return 0;
}

}  // namespace bw::cli

// info and rooms: what the image holds and how its rooms are found.

#include <cstdio>

#include "Commands.h"
#include "Texts.h"
#include "rom/CommandCursor.h"
#include "rom/Format.h"

namespace bw::cli {

// The image path is positional[0] (at() throws if there is none); on failure the error is reported
// and nullptr returned, which each caller here turns into exit code 1.
std::unique_ptr<Workspace> OpenImage(const CommandContext& context) {
  const std::string& path = context.args.positional.at(0);
  auto ws = std::make_unique<Workspace>();
  RomFileResult result = OpenWorkspaceImage(*ws, path);
  if (!result.ok) {
    Fail(context, path, RomFileErrorText(result.error));
    return nullptr;
  }
  return ws;
}

bool ParseRoomId(const CommandContext& context, const Workspace& ws, const std::string& text, RoomId& room) {
  std::string digits = text;
  // Accepts "1a", "0x1a", "1aH" or "0x1ah": "0x2bh" becomes "2b", that is 43. The prefix is
  // stripped only when more follows, so "0x" alone fails.
  if (digits.size() > 2 && (digits.compare(0, 2, "0x") == 0 || digits.compare(0, 2, "0X") == 0)) digits.erase(0, 2);
  if (!digits.empty() && (digits.back() == 'h' || digits.back() == 'H')) digits.pop_back();
  // At most two hex digits, so std::stoi cannot overflow; any other text is passed to
  // IsValidRoomId as -1.
  bool hex = !digits.empty() && digits.size() <= 2 &&
             digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  int value = hex ? std::stoi(digits, nullptr, 16) : -1;
  if (!IsValidRoomId(ws, value)) {
    Fail(context, "room " + text, clitexts::NOT_A_ROOM);
    return false;
  }
  room = RoomId(value);
  return true;
}

int CommandInfo(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  const RomImage& rom = ws->rom;
  std::ostream& out = context.out;
  out << "file: " << rom.path << "\n";
  // An image without data banks is described by its fixed layout, an expanded one by PrgBankCount
  // halved into 16 KiB units.
  if (rom.dataBanks.empty()) {
    out << "format: iNES, 2 x 16 KiB PRG ROM, 1 x 8 KiB CHR ROM, vertical mirroring\n";
  } else {
    out << Format("format: iNES mapper 4 (expanded), %u x 16 KiB PRG ROM, 1 x 8 KiB CHR ROM, PRG RAM\n",
                  PrgBankCount(rom) / 2);
  }
  out << "header:";
  for (uint8_t byte : rom.header) out << Format(" %.2x", byte);
  out << "\n";
  if (rom.trainerSize) {
    out << "trainer: 512 bytes at $7000\n";
  } else {
    out << "trainer: none\n";
  }
  out << "worlds: " << ws->editor.numWorlds;
  // Three bytes at fixed program addresses, printed raw beside the world count.
  out << Format(" (world-count bytes $8428=%.2x $846A=%.2x $EA17=%.2x)\n", rom.At(0x8428), rom.At(0x846A), rom.At(0xEA17));
  return 0;
}

int CommandRooms(const CommandContext& context) {
  auto ws = OpenImage(context);
  if (!ws) return 1;
  std::ostream& out = context.out;
  out << "room list:\n";
  for (const RoomListEntry& entry : BuildRoomList(*ws)) {
    // Two spaces of indent plus two per depth level show the list's nesting.
    out << std::string(2 + 2 * entry.depth, ' ') << entry.text << "\n";
  }
  out << "\nrooms:     terrain  capacity   enemies  capacity\n";
  // An expanded image's locations carry their bank ("02:$A123"): the column widens for them.
  const int width = ws->rom.dataBanks.empty() ? 5 : 8;
  // For each room: where its terrain and enemy data sit, and the capacity of each.
  for (RoomId room : ListRoomIds(*ws)) {
    out << Format("  [%.2xH]    %-*s  %8u     %-*s  %8u\n", room, width,
                  ListLocationText(TerrainDataAddress(*ws, room)).c_str(), TerrainDataCapacity(*ws, room), width,
                  ListLocationText(EnemyDataAddress(*ws, room)).c_str(), EnemyDataCapacity(*ws, room));
  }
  return 0;
}

}  // namespace bw::cli

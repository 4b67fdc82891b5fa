// play: a test play without a window, started exactly as the editor starts one, run for a number
// of frames with the buttons of an input file; the last frame, the RAM and the sound are written
// out.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "Commands.h"
#include "Texts.h"
#include "app/core/LivePlay.h"
#include "emu/HeadlessPlay.h"
#include "emu/TestPlay.h"
#include "rom/Format.h"

namespace bw::cli {

namespace {

constexpr uint32_t DEFAULT_FRAMES = 60;
constexpr uint32_t MOST_FRAMES = 1000000;  // about four and a half hours of play
constexpr uint32_t RAM_SIZE = 0x800;

// Fail for the helpers that answer true or false.
bool Refuse(const CommandContext& context, const std::string& what, const std::string& reason) {
  Fail(context, what, reason);
  return false;
}

bool ParseNumber(const std::string& text, uint32_t most, uint32_t& value) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = uint32_t(std::stoul(text));
  return value <= most;
}

// A level as the room list names it ("5-3": its first entry), else a room id (its first entry,
// or the room on its own when no entry shows it).
bool SelectWhere(const CommandContext& context, Workspace& ws, const std::string& where) {
  const size_t dash = where.find('-');
  if (dash == std::string::npos) {
    RoomId room;
    if (!ParseRoomId(context, ws, where, room)) return false;
    SelectRoom(ws, room);
    return true;
  }
  uint32_t world = 0, area = 0;
  if (!ParseNumber(where.substr(0, dash), 255, world) || !ParseNumber(where.substr(dash + 1), 255, area)) {
    return Refuse(context, "level " + where, clitexts::NOT_A_LEVEL);
  }
  for (const RoomListEntry& entry : BuildRoomList(ws)) {
    if (entry.depth == 0 && uint32_t(entry.world + 1) == world && uint32_t(entry.areaInWorld + 1) == area) {
      ChooseRoomListEntry(ws, entry);
      return true;
    }
  }
  return Refuse(context, "level " + where, clitexts::NO_SUCH_LEVEL);
}

bool ReadPlayOptions(const CommandContext& context, const Workspace& ws, TestPlaySettings& settings, HeadlessRun& run) {
  const CommandArgs& args = context.args;
  if (const std::string* state = args.Value("--state")) {
    const char* names[] = {"small", "big", "fire"};
    auto found = std::find(std::begin(names), std::end(names), *state);
    if (found == std::end(names))
      return Refuse(context, "--state " + *state, clitexts::NOT_A_PLAYER_STATE);
    settings.playerState = uint8_t(found - std::begin(names));
  }
  settings.secondQuest = args.HasFlag("--second-quest") ? 1 : 0;
  run.frames = DEFAULT_FRAMES;
  if (const std::string* frames = args.Value("--frames")) {
    if (!ParseNumber(*frames, MOST_FRAMES, run.frames) || run.frames == 0) {
      return Refuse(context, "--frames " + *frames, Format("not a number of frames (1-%u)", MOST_FRAMES));
    }
  }
  if (const std::string* input = args.Value("--input")) {
    std::ifstream file(*input, std::ios::binary);
    if (!file) return Refuse(context, *input, clitexts::CANNOT_READ_INPUT);
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    if (!ParsePlayInput(text.str(), run.buttons, error)) return Refuse(context, *input, error);
  }
  if (args.HasFlag("--halfway") && ws.editor.isSubRoom) {
    return Refuse(context, "--halfway", clitexts::HALFWAY_ONLY_AREA_ROOM);
  }
  return true;
}

bool WriteWav(const CommandContext& context, const std::string& path, const std::vector<int16_t>& sound) {
  const std::vector<uint8_t> bytes = WavFileBytes(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  file.close();
  if (!file) return Refuse(context, path, clitexts::CANNOT_WRITE_WAV);
  return true;
}

bool WriteRam(const CommandContext& context, const std::string& path, const NesMachine& machine) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(machine.memory.data()), RAM_SIZE);
  file.close();
  if (!file) return Refuse(context, path, clitexts::CANNOT_WRITE_RAM);
  return true;
}

}  // namespace

int CommandPlay(const CommandContext& context) {
  const CommandArgs& args = context.args;
  const std::string* pageText = args.Value("--page");
  if (args.output.empty() || (pageText && args.HasFlag("--halfway"))) {
    PrintUsage(context.err, "play");
    return 2;
  }
  auto ws = OpenImage(context);
  if (!ws) return 1;
  if (!SelectWhere(context, *ws, args.positional[1])) return 1;
  TestPlaySettings settings;
  HeadlessRun run;
  if (!ReadPlayOptions(context, *ws, settings, run)) return 1;
  uint32_t page = ws->editor.entryPage;
  if (pageText && !ParseNumber(*pageText, 255, page))
    return Fail(context, "--page " + *pageText, clitexts::NOT_A_PAGE);

  // As the editor's commands choose it: the entry page, a given page, or the game's halfway page.
  if (args.HasFlag("--halfway")) page = TestPlayStartPage(*ws, settings, 0, true);

  auto machine = std::make_unique<NesMachine>();
  NesInit(*machine);
  DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE);
  if (!StartTestPlay(*machine, *ws, settings, uint8_t(page), std::nullopt)) {
    return Fail(context, args.positional[0], clitexts::PLAY_NOT_STARTED);
  }
  // With --wav the audio unit mixes, and each frame's samples are collected (48 kHz, mono).
  const std::string* wav = args.Value("--wav");
  std::vector<int16_t> sound;
  if (wav) {
    NesMachine& live = *machine;
    live.apu.mixing = true;
    run.afterFrame = [&live, &sound](const NesMachine&, uint32_t) {
      sound.insert(sound.end(), live.apu.samples.begin(), live.apu.samples.begin() + live.apu.sampleCount);
      live.apu.sampleCount = 0;
    };
  }
  RunHeadless(*machine, run);

  std::vector<uint32_t> pixels(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
  for (uint32_t line = 0; line < SCREEN_HEIGHT; ++line) {
    for (uint32_t x = 0; x < SCREEN_WIDTH; ++x) {
      pixels[size_t(line) * SCREEN_WIDTH + x] = 0xFF000000u | machine->screen.colours[machine->screen.pixels[line][x]];
    }
  }
  if (!WritePngFile(context, pixels.data(), SCREEN_WIDTH, SCREEN_HEIGHT)) return 1;
  if (const std::string* ram = args.Value("--ram"); ram && !WriteRam(context, *ram, *machine)) return 1;
  if (wav && !WriteWav(context, *wav, sound)) return 1;
  context.out << Format("played %u frames of room [%.2xH] from page %u\n", run.frames, CurrentRoom(*ws), page);
  return 0;
}

}  // namespace bw::cli

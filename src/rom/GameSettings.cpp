/*
 * Reads and writes the game's settings bytes in the image by CPU address. Each page's Apply call
 * first goes through BeginApply, which takes one undo snapshot for the whole session, then
 * converts typed fields into stored bytes with WriteNumberSetting. The per-world tables are found
 * by reading the little-endian pointer in the game's code on every read and write.
 * FinishGameSettings marks the image modified only when a page applied, which is known from the
 * session's snapshot flag.
 */
#include "rom/GameSettings.h"

#include <algorithm>

#include "rom/FieldNumber.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

template <size_t N>
bool BytesAre(const RomImage& rom, uint16_t address, const std::array<uint8_t, N>& bytes) {
  for (size_t i = 0; i < N; ++i)
    if (rom.At(address + uint32_t(i)) != bytes[i]) return false;
  return true;
}

template <size_t N>
void PutBytes(RomImage& rom, uint16_t address, const std::array<uint8_t, N>& bytes) {
  for (size_t i = 0; i < N; ++i) rom.At(address + uint32_t(i)) = bytes[i];
}

// The snapshot comes before any write so that undo restores the image as it was before the sheet.
// Later pages of the same session skip it, so the whole sheet is one undo step.
void BeginApply(Workspace& ws, GameSettingsSession& session) {
  if (session.snapshotTaken) return;
  TakeUndoSnapshot(ws, texts::UNDO_GAME_SETTINGS);
  session.snapshotTaken = true;
}

}  // namespace

// Shown value = stored byte + offset, so HAMMER_WORLD's stored 0 shows as 1.
int32_t ReadNumberSetting(const RomImage& rom, const NumberSetting& setting) {
  return int32_t(rom.At(setting.address)) + setting.shownOffset;
}

bool WriteNumberSetting(RomImage& rom, const NumberSetting& setting, std::string_view field) {
  std::optional<int64_t> shown = ParseFieldNumber(field);
  // The range is checked on the shown value before the offset is taken off: HAMMER_WORLD shown 256
  // stores 255, and shown 0 is refused.
  if (!shown || *shown < setting.lowest || *shown > setting.highest) return false;
  rom.At(setting.address) = uint8_t(*shown - setting.shownOffset);
  return true;
}

WorldTable ReadWorldTable(const Workspace& ws, uint16_t pointerAddress) {
  WorldTable table;
  // A negative world count gives an empty table, and a count above WORLD_COUNT is capped so the
  // byte array is never overrun.
  table.count = uint32_t(std::clamp(ws.editor.numWorlds, 0, int32_t(WORLD_COUNT)));
  uint16_t address = ws.rom.Word(pointerAddress);
  for (uint32_t world = 0; world < table.count; ++world) table.bytes[world] = ws.rom.At(address + world);
  return table;
}

void WriteWorldTable(RomImage& rom, uint16_t pointerAddress, const WorldTable& table) {
  uint16_t address = rom.Word(pointerAddress);
  // The count is capped again because a caller may build the table by hand.
  uint32_t count = std::min<uint32_t>(table.count, WORLD_COUNT);
  for (uint32_t world = 0; world < count; ++world) rom.At(address + world) = table.bytes[world];
}

bool StoreTypedCoinCount(WorldTable& table, uint32_t world, std::string_view field) {
  std::optional<uint8_t> coins = ParseFieldNumberModulo256(field);
  // A valid number is rejected for a world past the table's count; "300" stores 44.
  if (!coins || world >= table.count) return false;
  table.bytes[world] = *coins;
  return true;
}

bool PiranhaPlantsFromStart(const RomImage& rom) {
  return BytesAre(rom, PIRANHA_CODE_ADDRESS, PIRANHA_CODE_NOPS);
}

void WritePiranhaPlantsFromStart(RomImage& rom, bool fromStart) {
  // Turning the setting off restores the game's bytes only when all five NOPs are present, so
  // other bytes there stay as they are.
  if (fromStart)
    PutBytes(rom, PIRANHA_CODE_ADDRESS, PIRANHA_CODE_NOPS);
  else if (PiranhaPlantsFromStart(rom))
    PutBytes(rom, PIRANHA_CODE_ADDRESS, PIRANHA_CODE_GAME);
}

int32_t RoundObjectGraphicsChoice(const RomImage& rom) {
  // Choices are tried in order 0 to 2 and the first exact four-byte match wins.
  for (int32_t choice = 0; choice < ROUND_OBJECT_OTHER; ++choice) {
    if (BytesAre(rom, ROUND_OBJECT_TILES_ADDRESS, ROUND_OBJECT_TILES[choice])) return choice;
  }
  return ROUND_OBJECT_OTHER;
}

void WriteRoundObjectGraphics(RomImage& rom, int32_t choice) {
  if (choice >= 0 && choice < ROUND_OBJECT_OTHER) PutBytes(rom, ROUND_OBJECT_TILES_ADDRESS, ROUND_OBJECT_TILES[choice]);
}

int32_t TimeLimitChoice(const RomImage& rom, uint32_t which) {
  if (which >= 3) return TIME_LIMIT_UNKNOWN;
  uint8_t digit = rom.At(TIME_LIMIT_ADDRESSES[which]);
  // A stored digit above 9 reads as TIME_LIMIT_UNKNOWN (10), which WriteTimeLimit ignores.
  return digit > 9 ? TIME_LIMIT_UNKNOWN : int32_t(digit);
}

void WriteTimeLimit(RomImage& rom, uint32_t which, int32_t choice) {
  if (which < 3 && choice >= 0 && choice <= 9) rom.At(TIME_LIMIT_ADDRESSES[which]) = uint8_t(choice);
}

bool ApplyWarpZonePage(Workspace& ws, GameSettingsSession& session, const std::array<std::string, 9>& fields) {
  // The snapshot is taken even when the first field then fails, so FinishGameSettings still marks
  // the image modified.
  BeginApply(ws, session);
  for (size_t i = 0; i < fields.size(); ++i)
    if (!WriteNumberSetting(ws.rom, WARP_ZONE_WORLDS[i], fields[i])) return false;
  return true;
}

bool ApplyCoinPage(Workspace& ws, GameSettingsSession& session, const WorldTable& coins) {
  BeginApply(ws, session);
  // This page has nothing to check, so it always succeeds.
  WriteWorldTable(ws.rom, COIN_TABLE_POINTER, coins);
  return true;
}

bool ApplyBowserPage(Workspace& ws, GameSettingsSession& session, std::string_view hammerWorld,
                     const WorldTable& identities) {
  BeginApply(ws, session);
  if (!WriteNumberSetting(ws.rom, HAMMER_WORLD, hammerWorld)) return false;
  WriteWorldTable(ws.rom, BOWSER_IDENTITY_POINTER, identities);
  return true;
}

bool ApplyWorldPage(Workspace& ws, GameSettingsSession& session, const std::array<std::string, 3>& fields) {
  BeginApply(ws, session);
  // The fields are taken in this order: difficulty world, difficulty area, castle-block world.
  const NumberSetting* settings[3] = {&DIFFICULTY_WORLD, &DIFFICULTY_AREA, &CASTLE_BLOCK_WORLD};
  for (size_t i = 0; i < fields.size(); ++i)
    if (!WriteNumberSetting(ws.rom, *settings[i], fields[i])) return false;
  return true;
}

bool ApplyOtherPage(Workspace& ws, GameSettingsSession& session, const OtherPageInput& input) {
  BeginApply(ws, session);
  // A bad lives field stops the page before the piranha-plant bytes are touched.
  if (!WriteNumberSetting(ws.rom, STARTING_LIVES, input.lives)) return false;
  WritePiranhaPlantsFromStart(ws.rom, input.piranhaFromStart);
  // Without a graphics choice the page ends here, time limits included.
  if (input.graphicsChoice < 0) return true;
  WriteRoundObjectGraphics(ws.rom, input.graphicsChoice);
  for (uint32_t which = 0; which < 3; ++which) WriteTimeLimit(ws.rom, which, input.timeChoices[which]);
  return true;
}

bool FinishGameSettings(Workspace& ws, const GameSettingsSession& session) {
  // With no snapshot, no page applied, so modified is left as it was and no redraw is needed.
  if (!session.snapshotTaken) return false;
  ws.rom.modified = true;
  return true;
}

}  // namespace bw

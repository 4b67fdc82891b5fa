/*
 * Reads and writes the world count kept at three WORLD_COUNT_ADDRESSES; applying writes it only
 * when the copies are not treated as custom, and keeps the editor's number of worlds equal to the
 * stored value plus one.
 */
#include "rom/GeneralSettings.h"

#include "rom/FieldNumber.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"

namespace bw {

GeneralSettingsFields ReadGeneralSettings(const Workspace& ws) {
  const RomImage& rom = ws.rom;
  const uint8_t first = rom.At(WORLD_COUNT_ADDRESSES[0]);
  GeneralSettingsFields fields;
  // Custom when either later copy differs from the first; the stored count is then not used and
  // worlds falls back to 1.
  fields.custom = first != rom.At(WORLD_COUNT_ADDRESSES[1]) || first != rom.At(WORLD_COUNT_ADDRESSES[2]);
  fields.worlds = fields.custom ? 1 : int32_t(ReadWorldCount(rom)) + 1;
  return fields;
}

bool ApplyGeneralSettings(Workspace& ws, bool custom, std::string_view worldsText) {
  if (!custom) {
    std::optional<int64_t> worlds = ParseFieldNumber(worldsText);
    if (!worlds || *worlds < GENERAL_WORLDS_LOWEST || *worlds > GENERAL_WORLDS_HIGHEST) return false;
    TakeUndoSnapshot(ws, texts::UNDO_SETTINGS);
    WriteWorldCount(ws.rom, uint8_t(*worlds - 1));
    SetNumWorlds(ws, int32_t(*worlds));
  }
  ws.rom.modified = true;
  return true;
}

}  // namespace bw

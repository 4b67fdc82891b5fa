#pragma once
// The terrain object edit dialog without its widgets: which fields a working record shows
// (the type list of its row class, the length with its range, the row-14 lists), how edits of
// the fields change the working record, and the record OK composes from the fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rom/CommandCursor.h"
#include "rom/TerrainCatalogue.h"

namespace bw {

struct Workspace;

/// Which row-14 lists a record uses.
enum class Row14Lists : uint8_t {
  None,              // not a row-14 record
  SceneryAndBlocks,  // byte 1 bit 6 clear: scenery (bits 5-4) and base blocks (bits 3-0)
  Background,        // byte 1 bit 6 set: background (bits 2-0)
};

/// The fields as the working record sets them up.
struct TerrainEditSetup {
  uint32_t column = 0;                      // byte 0 bits 7-4
  uint32_t row = 0;                         // byte 0 bits 3-0
  bool checkNewPage = false;                // byte 1 bit 7 checks the box; a clear bit leaves it as it is
  std::span<const TerrainTypeEntry> types;  // the list of the row class
  int32_t type = -1;                        // the first entry byte 1 matches, -1 for none
  bool binaryInput = false;                 // checked when byte 1 matches no entry
  Row14Lists row14 = Row14Lists::None;
  int32_t scenery = -1;  // selections of the row-14 lists, -1 for none
  int32_t blocks = -1;
  int32_t background = -1;
  bool hasLength = false;
  int32_t lengthLowest = 0;  // the length spin's range: |lengthOffset| ... lengthMask + |lengthOffset|
  int32_t lengthHighest = 0;
  int32_t length = 0;
  const char* explanation = "";
};

TerrainEditSetup SetUpTerrainFields(const MapCommand& working);

/// The column field was edited: when it holds a number, working byte 0 bits 7-4 take it.
void EditTerrainColumn(MapCommand& working, std::string_view text);
/// The row field was edited: when it holds a number, working byte 0 bits 3-0 take it (AND 15)
/// and the caller sets the fields up again, leaving the row field as typed. False when the
/// field holds no number (nothing changes).
bool EditTerrainRow(MapCommand& working, std::string_view text);
/// A type was chosen from the list of the working record's row class: row 14 takes the entry's
/// lowest bit as byte 1 bit 6; other rows keep byte 1's length bits under the entry's base value.
/// The caller sets the fields up again.
void ChooseTerrainType(MapCommand& working, int32_t entry);

/// What OK reads from the fields.
struct TerrainEditInput {
  bool newPage = false;
  std::string column;
  std::string row;
  int32_t type = -1;  // selection of the type list
  int32_t blocks = -1;
  int32_t scenery = -1;
  int32_t background = -1;
  std::string length;
};

/// The record the fields give, or nothing when a field is missing or out of range.
std::optional<MapCommand> ComposeTerrainRecord(const TerrainEditInput& input);

/// Characters and numbers the terrain dialog's binary input reads.
constexpr size_t TERRAIN_BINARY_CHARS = 9;
constexpr uint32_t TERRAIN_BINARY_NUMBERS = 3;

/// OK of the terrain dialog: binary input writes up to three bytes as they stand, fields write
/// the composed record, each after one undo snapshot. True when the dialog closes (a write was
/// made, or refused by the writer); false, with nothing done, when the input is incomplete.
bool ConfirmTerrainEdit(Workspace& ws, bool binary, std::string_view binaryText, const TerrainEditInput& input);

}  // namespace bw

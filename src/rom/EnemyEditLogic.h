#pragma once
// The enemy object edit dialog without its widgets. The record's kind decides the group of
// fields: an enemy or a page-skip command uses the object group, a room-transfer command the
// transfer group. OK composes the record from the enabled group (or writes the binary input).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rom/CommandCursor.h"

namespace bw {

struct Workspace;

enum class EnemyEditGroup : uint8_t { Object, RoomTransfer };

/// The spins of the object group for enemy type t: the column from columnOffset(t) to
/// columnOffset(t) + 15; the row from rowOffset(t) + 13 at the bottom to -1 at the top, so
/// that the up arrow lowers the row number.
struct EnemySpinRanges {
  int32_t columnLowest = 0;
  int32_t columnHighest = 15;
  int32_t rowBottom = 13;
  int32_t rowTop = -1;
};
EnemySpinRanges EnemySpinsForType(uint32_t type);

/// The spin range of the page-skip page (2096/2097), the transfer column, world and page.
constexpr int32_t PAGE_SKIP_PAGE_HIGHEST = 63;
constexpr int32_t TRANSFER_WORLD_LOWEST = 1;
constexpr int32_t TRANSFER_WORLD_HIGHEST = 8;
constexpr int32_t TRANSFER_PAGE_HIGHEST = 31;

/// The fields a record sets up at opening. Fields of the disabled group stay empty.
struct EnemyEditSetup {
  EnemyEditGroup group = EnemyEditGroup::Object;
  bool pageSkip = false;  // the page-skip box: the type list and "5-3以降出現" are disabled
  // Object group.
  int32_t column = 0;  // display column for enemies, the record's column for page skips
  int32_t row = 0;     // display row; enemies only
  uint32_t type = 0;   // the type list's selection (0 for a page skip)
  bool from53 = false;
  bool newPage = false;
  uint32_t skipPage = 0;  // page skips only
  // Room-transfer group.
  std::string room;  // "%.2x"
  uint32_t world = 1;
  uint32_t page = 0;
  bool transferNewPage = false;
};

EnemyEditSetup SetUpEnemyFields(const BadguysCommand& record);

/// What OK reads from the fields.
struct EnemyEditInput {
  EnemyEditGroup group = EnemyEditGroup::Object;
  bool pageSkip = false;
  std::string column;
  std::string row;
  int32_t type = -1;
  bool from53 = false;
  bool newPage = false;
  std::string skipPage;
  std::string transferColumn;
  bool transferNewPage = false;
  std::string room;
  std::string world;
  std::string page;
};

/// The record the enabled group gives (3 bytes for a room transfer, else 2), or nothing when a
/// value is missing or out of range.
std::optional<BadguysCommand> ComposeEnemyRecord(const EnemyEditInput& input);

/// The field that keeps OK of the enemy dialog from closing, and the values it takes.
enum class EnemyField { None, Column, Row, Type, SkipPage, TransferColumn, Room, World, Page };
struct EnemyInputProblem {
  EnemyField field = EnemyField::None;
  int64_t lowest = 0;
  int64_t highest = 0;
};

/// Why ComposeEnemyRecord gives nothing for `input`: the first field (in the dialog's order)
/// that is missing or out of range; field None when the input composes.
EnemyInputProblem FindEnemyInputProblem(const EnemyEditInput& input);

/// Characters and numbers the enemy dialog's binary input reads.
constexpr size_t ENEMY_BINARY_CHARS = 19;
constexpr uint32_t ENEMY_BINARY_NUMBERS = 4;
/// Characters of the room box a room transfer takes.
constexpr size_t TRANSFER_ROOM_CHARS = 2;

/// OK of the enemy dialog: binary input first (up to four bytes as they stand), then the
/// enabled group, each after one undo snapshot. True when the dialog closes; false, with
/// nothing done, when the input is incomplete or out of range.
bool ConfirmEnemyEdit(Workspace& ws, bool binary, std::string_view binaryText, const EnemyEditInput& input);

}  // namespace bw

#pragma once
// The level data region and the one mechanism that changes the length of a room's list: decode
// the list into items with absolute pages, change the items, encode them back with the page
// flags and page-skip commands that keep every item where it was, and splice the bytes into
// the region while the room pointers of both kinds follow the bytes they point at.
//
// On a plain image all rooms' lists share one region; the bytes behind the last list are its free
// space, one pool for both kinds. An expanded image has one region more in every data bank (its
// $A000 window); a list that outgrows its region moves to the first region with room. Where a
// list lies and where a region ends are answered here only, so that other layouts of the level
// data need to change this file alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/ListBanks.h"
#include "rom/RoomTables.h"

namespace bw {

/// First byte of the level data region (right behind the terrain pointer table).
constexpr uint16_t LEVEL_DATA_BEGIN = 0x9D70;
/// Most bytes of records one list may hold (the game reads them with an 8-bit offset).
constexpr uint32_t LIST_RECORD_LIMIT = 255;
/// Highest page a page-skip command can name.
constexpr uint32_t PAGE_SKIP_MAX = 0x3F;

/// A stretch of one bank that holds lists, as list locations (rom/ListBanks.h).
struct LevelRegion {
  uint32_t begin = LEVEL_DATA_BEGIN;
  uint32_t end = LEVEL_DATA_END;  // exclusive
  bool Holds(uint32_t location) const { return location >= begin && location < end; }
  bool operator==(const LevelRegion&) const = default;
};

/// Every region of the image: the level data in the CPU space (on an expanded image from $A000,
/// bank 0 there holds code), then each data bank's window.
std::vector<LevelRegion> LevelRegions(const RomImage& rom);
/// The region a list at `location` lies in; an empty region (begin == end) when none.
LevelRegion LevelRegionAt(const RomImage& rom, uint32_t location);
/// The region that holds the list of `room`.
LevelRegion LevelRegionOf(const Workspace& ws, ListKind kind, RoomId room);
/// Where data bank lists are, the bank table entry of a list at `location`.
uint8_t BankEntryOf(uint32_t location);

/// Where a list lies: its first byte (terrain: the header) and its length with the terminator.
struct ListSpan {
  uint32_t start = 0;
  uint32_t length = 0;
  uint32_t recordBytes = 0;  // the records alone
  bool valid = false;        // inside the region and terminated there
};

ListSpan ListSpanOf(const Workspace& ws, ListKind kind, RoomId room);

/// The use of the region: bytes up to the end of the last list, and the free bytes behind it.
struct RegionUse {
  LevelRegion region;
  uint32_t usedEnd = LEVEL_DATA_BEGIN;  // one past the last byte of the last list
  uint32_t Used() const { return usedEnd - region.begin; }
  uint32_t Free() const { return region.end - usedEnd; }
};

RegionUse RegionUseOf(const Workspace& ws, const LevelRegion& region);

/// Free bytes of every region together (what edits can still use), and the largest of them
/// (the longest list that can still move somewhere).
struct LevelDataUse {
  uint32_t used = 0;
  uint32_t free = 0;
  uint32_t largestFree = 0;
};
LevelDataUse LevelDataUseOf(const Workspace& ws);

/// The image's bytes that level edits change (CPU space, data banks) and the room tables: a
/// refused edit of several steps puts them back.
class LevelDataBackup {
 public:
  explicit LevelDataBackup(const Workspace& ws);
  void Restore(Workspace& ws) const;

 private:
  std::unique_ptr<std::array<uint8_t, CPU_SPACE_SIZE>> mCpuSpace;
  std::vector<uint8_t> mDataBanks;
  RoomTables mTables;
};

/// One record of a decoded list. Objects carry their bytes without the new-page flag; the
/// encoder decides the flag. A page-skip command is kept as an item of its own (it stays where
/// the user put it); its page is the page it names.
struct ListItem {
  BadguysCommand bytes{};
  uint32_t length = 2;
  uint32_t page = 0;
  bool pageSkip = false;
  bool flagOnly = false;  // a page-skip pattern that the flag turns into a one-page step
  int32_t tag = -1;       // the caller's mark; encoding reports where tagged items went
};

/// The room's list as items in list order. False when the list does not lie inside its region
/// or is not terminated there.
bool DecodeList(const Workspace& ws, ListKind kind, RoomId room, std::vector<ListItem>& items);

/// Encodes items into record bytes (no header, no terminator). Page-skip commands are added
/// where a flag cannot reach an item's page. `tagged` receives, for each tag value, the record
/// index where that item went. False when a page cannot be reached (beyond PAGE_SKIP_MAX).
bool EncodeList(ListKind kind, const std::vector<ListItem>& items, std::vector<uint8_t>& records,
                std::vector<int32_t>* tagged = nullptr);

/// Makes an item of plain record bytes at `page` (the flag dropped).
ListItem MakeItem(ListKind kind, const uint8_t* bytes, uint32_t length, uint32_t page);
/// The record's column (the same bit field for both kinds).
inline uint32_t ItemColumn(const ListItem& item) { return item.bytes[0] >> 4; }

/// Whether the list lies inside the region, terminated, and overlaps no other list of either
/// kind: only then can it change length, or a byte of it change, without touching another.
bool ListStandsAlone(const Workspace& ws, ListKind kind, const ListSpan& span, const LevelRegion& region);

/// Replaces the room's records by `records`, moving the rest of the region and correcting the
/// room pointers of both kinds. A list that no longer fits its region moves, on an expanded
/// image, to the first region with room (every room sharing it follows). `missing` receives the
/// bytes that do not fit (0 when it fits): RegionFull on a plain image, BanksFull when no region
/// of an expanded image has room. Changes nothing unless it fits.
enum class SpliceResult { Done, RegionFull, BanksFull, ListFull, NotLevelData };
SpliceResult SpliceList(Workspace& ws, ListKind kind, RoomId room, const std::vector<uint8_t>& records,
                        uint32_t& missing);

}  // namespace bw

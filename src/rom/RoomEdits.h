#pragma once
// Making and unmaking rooms: deleting objects, inserting new ones, pasting copied ones, and
// inserting or removing whole pages. Each operation decodes the room's list, changes it and
// splices it back (LevelData.h); every object it does not touch keeps its page, column, row and
// order. A refusal changes nothing and says why, with the bytes that are missing.

#include <cstdint>
#include <string>
#include <vector>

#include "rom/CommandCursor.h"
#include "rom/LevelData.h"
#include "rom/RoomTables.h"

namespace bw {

struct Workspace;

enum EditResultCode : int32_t {
  EDIT_DONE = 0,
  EDIT_NOTHING,          // no such object, nothing to paste
  EDIT_REGION_FULL,      // the level data region has too few free bytes
  EDIT_LIST_FULL,        // the list would exceed 255 bytes of records
  EDIT_PAGES,            // the page structure cannot be kept (a page beyond a page-skip's reach)
  EDIT_NOT_LEVEL_DATA,   // the list does not lie whole inside the level data region
  EDIT_PAGE_NOT_EMPTY,   // removing a page that holds objects, unconfirmed
  EDIT_BAD_RECORD,       // the bytes are no object of this list
  EDIT_BAD_TEXT,         // the clipboard text cannot be read
  EDIT_WRONG_KIND,       // terrain pasted into the enemy list or the other way round
  EDIT_BANKS_FULL,       // an expanded image: no region has room for the grown list
};

struct EditResult {
  int32_t code = EDIT_DONE;
  uint32_t missing = 0;          // bytes missing for EDIT_REGION_FULL, EDIT_BANKS_FULL, EDIT_LIST_FULL
  std::vector<int32_t> placed;   // record indexes of the inserted or pasted objects
  bool Done() const { return code == EDIT_DONE; }
};

/// The message for a refusal (empty when done).
std::string EditResultMessage(const EditResult& result);

/// Deletes records `indexes` of the room's list (page-skip commands among them too).
EditResult DeleteObjects(Workspace& ws, ListKind kind, int room, std::vector<int32_t> indexes);

/// Inserts one record (2 bytes; enemies 3 for a room transfer) on `page`, its column taken from
/// the bytes: behind the page's objects of the same or a lower column, in front of the rest.
EditResult InsertObject(Workspace& ws, ListKind kind, int room, uint32_t page, const std::vector<uint8_t>& record);

/// Objects copied to the clipboard: their kind and, per object, the page relative to the first
/// one and the record bytes without the new-page flag.
struct ObjectClip {
  ListKind kind = TERRAIN_LIST;
  struct Entry {
    uint32_t page = 0;
    std::vector<uint8_t> bytes;
  };
  std::vector<Entry> entries;
};

/// The clip of records `indexes` (page-skip commands left out).
ObjectClip CopyObjects(const Workspace& ws, ListKind kind, int room, std::vector<int32_t> indexes);
/// The clip as text: a first line "terrain" or "enemies", then one line per object,
/// "PAGE: HH HH[ HH]" (decimal relative page, hexadecimal bytes).
std::string ClipText(const ObjectClip& clip);
/// Reads the text back; lines may also be separated by ';'. False with `error` set when not.
bool ParseClipText(const std::string& text, ObjectClip& clip, std::string& error);

/// Pastes the clip onto `page`: the objects keep their relative pages; with `column` >= 0 they
/// also move so that the leftmost one lands on that column, keeping relative columns.
EditResult PasteObjects(Workspace& ws, ListKind kind, int room, uint32_t page, int32_t column, const ObjectClip& clip);

/// Inserts an empty page before `page` in both lists of the room. Room-transfer commands of
/// every room that lead into this room at `page` or later, and the room's halfway pages,
/// follow by one page.
EditResult InsertPage(Workspace& ws, int room, uint32_t page);
/// Removes `page` from both lists; the objects on it are deleted only with `deleteObjects`.
/// Entries into this room after the page move back by one.
EditResult RemovePage(Workspace& ws, int room, uint32_t page, bool deleteObjects);
/// Whether either list of the room has an object on `page`.
bool PageHoldsObjects(const Workspace& ws, int room, uint32_t page);

/// The free bytes of the level data (every region of an expanded image together) and one room's
/// record bytes in each list.
struct FreeSpace {
  uint32_t regionFree = 0;
  uint32_t regionUsed = 0;
  uint32_t terrainBytes = 0;  // records only, against LIST_RECORD_LIMIT
  uint32_t enemyBytes = 0;
  bool terrainValid = false;
  bool enemyValid = false;
};
FreeSpace FreeSpaceOf(const Workspace& ws, int room);

}  // namespace bw

#pragma once
// Sending the selected object to a page of another room (or of the same room): the only
// operation that changes the length of command lists. The record leaves the source list, the
// level data behind it closes up, the destination list opens a gap for it, and the room
// pointers follow the bytes they point at.

#include <cstdint>
#include <string>

#include "rom/CommandCursor.h"
#include "rom/RoomTables.h"

namespace bw {

struct Workspace;

/// Result codes of a send.
enum SendResult : int32_t {
  SEND_DONE = 0,
  SEND_AFFECTS_PAGES = 1,  // the record carries the new-page flag or is a page-skip, or is not found
  SEND_NO_PLACE = 2,       // the destination page has no place for it
  SEND_ROOM_FULL = 4,      // the destination list would exceed 255 bytes, or the level data's end
  SEND_NOTHING = 8,        // nothing is selected to send (a negative index or page, an empty list)
};

/// The message a refusal shows (warning icon), or nullptr.
const char* SendResultMessage(int32_t code);

/// Moves terrain record `index` of `sourceRoom` (a RoomId or CURRENT_ROOM) to `page` of
/// `destination`: in front of the page's first ordinary record, or of the record that starts
/// the next page when the page holds only page-structure records; an empty list takes it as its
/// only record. Bytes move only below $AEDC. A refusal changes nothing.
int32_t SendTerrainObject(Workspace& ws, int sourceRoom, int32_t index, RoomId destination, int32_t page);
/// The same for an enemy record (2 or 3 bytes); a record right behind a page-skip without the
/// flag is refused too.
int32_t SendEnemyObject(Workspace& ws, int sourceRoom, int32_t index, RoomId destination, int32_t page);

/// The destination the send dialog remembers for the whole run of the program.
struct SendDestination {
  RoomId room = 0;
  uint32_t page = 0;
  bool set = false;
};

/// Opening the dialog: the first time in a run the destination becomes the current room, page 0.
void PrepareSendDestination(const Workspace& ws, SendDestination& destination);

struct SendDialogResult {
  bool close = false;             // the object was sent
  int32_t code = SEND_DONE;       // the send's result, when it ran
  const char* message = nullptr;  // a refusal to show; the dialog stays open
};

/// The dialog's OK: parses the room (hexadecimal) and page (decimal) texts into `destination`,
/// takes the undo snapshot "ｵﾌﾞｼﾞｪｸﾄを送る", sends the selected object of the current mode and,
/// on a refusal, undoes at once. On success the destination's pages are sorted, the selection
/// steps back when the object left the current room, the image is marked modified and the
/// views are asked to follow. Invalid texts keep the dialog open without a message.
SendDialogResult ConfirmSendObject(Workspace& ws, SendDestination& destination, const std::string& roomText,
                                   const std::string& pageText);

}  // namespace bw

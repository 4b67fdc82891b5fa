#pragma once
// Reading the room and page that the room choosers take as text: a room id typed or picked in
// hexadecimal ("25", "0x25") and a page in decimal. The send dialog, the room chooser of the
// area start rooms and the previews of the edit dialogs read them the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rom/RoomTables.h"

namespace bw {

/// Characters of the room box that are read.
constexpr size_t ROOM_TEXT_LIMIT = 19;

/// One hexadecimal number ("25", "0x25"), blanks around it allowed, in the first
/// ROOM_TEXT_LIMIT characters. False for anything else or a value beyond 32 bits.
bool ParseRoomText(std::string_view text, uint32_t& value);
/// One unsigned decimal number, blanks around it allowed; false beyond 32 bits.
bool ParsePageText(std::string_view text, uint32_t& value);

/// The room box's text for a room: "%.2x" of the id AND 0x7F.
std::string RoomIdText(RoomId room);

/// The room a room box names, when it names a valid room of the tables.
std::optional<RoomId> RoomFromText(const Workspace& ws, std::string_view text);

struct RoomChoice {
  RoomId room = 0;
  uint32_t page = 0;
};

/// What the room chooser's OK hands back: a valid room and a page number, or nothing (the
/// chooser then stays open).
std::optional<RoomChoice> ReadRoomChoice(const Workspace& ws, std::string_view roomText, std::string_view pageText);

}  // namespace bw

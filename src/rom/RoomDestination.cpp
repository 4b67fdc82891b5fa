/*
 * Turns the text of the room choosers into numbers. ParseRoomText reads a hexadecimal room id and
 * ParsePageText reads a decimal page, each after the blanks around it are trimmed. ReadRoomChoice
 * gives a choice only when both boxes parse and RoomFromText finds the room valid in the tables.
 */
#include "rom/RoomDestination.h"

#include "rom/Format.h"

namespace bw {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool ParseRoomText(std::string_view text, uint32_t& value) {
  text = TrimBlanks(text.substr(0, ROOM_TEXT_LIMIT));
  // Only a prefix followed by digits is stripped: "0x25" reads as 25, while a bare "0x" keeps its
  // 'x' and fails as a non-digit.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  if (text.empty()) return false;
  uint32_t number = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    // Refusing once the value passes 0x0FFFFFFF, before the shift, keeps it within 32 bits.
    // Leading zeros never count, so "0FFFFFFFF" gives 0xFFFFFFFF, while "123456789" fails at its
    // ninth digit.
    if (digit < 0 || number > 0x0FFFFFFF) return false;
    number = number << 4 | uint32_t(digit);
  }
  value = number;
  return true;
}

bool ParsePageText(std::string_view text, uint32_t& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  uint64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // The value is at most UINT32_MAX before this step, so times ten plus nine still fits in 64
    // bits and the check after it catches the overflow.
    number = number * 10 + uint32_t(c - '0');
    if (number > UINT32_MAX) return false;
  }
  value = uint32_t(number);
  return true;
}

std::string RoomIdText(RoomId room) {
  return Format("%.2x", room & 0x7F);
}

std::optional<RoomId> RoomFromText(const Workspace& ws, std::string_view text) {
  uint32_t room = 0;
  // Ids above 0x7F are refused here, before the table check, because RoomIdText only ever shows
  // seven bits.
  if (!ParseRoomText(text, room) || room > 0x7F || !IsValidRoomId(ws, int(room))) return std::nullopt;
  return RoomId(room);
}

std::optional<RoomChoice> ReadRoomChoice(const Workspace& ws, std::string_view roomText, std::string_view pageText) {
  std::optional<RoomId> room = RoomFromText(ws, roomText);
  uint32_t page = 0;
  if (!room || !ParsePageText(pageText, page)) return std::nullopt;
  return RoomChoice{*room, page};
}

}  // namespace bw

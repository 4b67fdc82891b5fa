#pragma once
// The texts that name a room's objects in the object list, the view's labels and menus.

#include <cstdint>
#include <string>

namespace bw {

/// The text of a terrain record (2 bytes).
std::string DescribeMapCommand(const uint8_t* record);
/// The text of an enemy record (BadguysRecordLength bytes: 3 for a room transfer, else 2).
std::string DescribeBadguysCommand(const uint8_t* record);

}  // namespace bw

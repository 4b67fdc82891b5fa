#pragma once
// The status bar's texts: the time stamp before a message and the location of the current room.

#include <string>

namespace bw {

struct Workspace;
struct RomImage;

/// "%d:%.2d:%.2d  " with hour, minute and second, followed by `message`.
std::string StampedStatusMessage(int hour, int minute, int second, const std::string& message);

/// The frame's title: the program name, after the image path when one is loaded, with a leading
/// "*" while the image has unsaved changes.
std::string FrameTitle(const RomImage& rom);

/// The location text with an image loaded (world and area, room id, enemy and terrain data
/// addresses); empty without one.
std::string StatusLocationText(const Workspace& ws);

}  // namespace bw

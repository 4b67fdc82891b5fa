#pragma once
// A screenshot of the emulator: the 256 x 224 picture the window shows (lines 8-231), as a PNG
// file written with libpng.

#include <cstdint>
#include <string>

namespace bw {

/// Writes the picture (256 x 240 colour indices into `colours`, 0x00RRGGBB) to `path`. False,
/// with the reason in `error`, when the file cannot be written.
bool WriteScreenshotPng(const std::string& path, const uint8_t* pixels, const uint32_t* colours, std::string& error);

/// A new file name in `folder` for a screenshot of the image `imageName`: the name, the local
/// date and time to the millisecond, ".png".
std::string ScreenshotPath(const std::string& folder, const std::string& imageName);

}  // namespace bw

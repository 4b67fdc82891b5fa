/*
 * Converts a frame of palette indices into RGB and writes it as a PNG through libpng's simplified
 * write API. ScreenshotPath builds a timestamped name for such a file.
 */
#include "platform/Screenshot.h"

#include <png.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/Texts.h"

namespace bw {

namespace {
constexpr uint32_t WIDTH = 256;
constexpr uint32_t FIRST_LINE = 8;
constexpr uint32_t HEIGHT = 224;
}  // namespace

bool WriteScreenshotPng(const std::string& path, const uint8_t* pixels, const uint32_t* colours, std::string& error) {
  std::vector<uint8_t> rgb;
  rgb.reserve(WIDTH * HEIGHT * 3);
  // The frame skips its first FIRST_LINE rows: 256 × 224 = 57344 pixels are read from pixels[2048]
  // to pixels[59391], so the buffer must hold at least 232 rows.
  for (uint32_t i = 0; i < WIDTH * HEIGHT; ++i) {
    const uint32_t colour = colours[pixels[FIRST_LINE * WIDTH + i]];
    // 0x00RRGGBB is split from the high byte down into R, G and B.
    rgb.insert(rgb.end(), {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = WIDTH;
  image.height = HEIGHT;
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng derive it from the width and format; a nonzero return means
  // success.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) return true;
  // libpng's own reason is English only; ours follows the language.
  error = image.message[0] ? image.message : Tr(platformtexts::PNG_WRITE_FAILED);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);  // no half-written file is left behind
  return false;
}

// Produces "stem-YYYYmmdd-HHMMSS-mmm.png" in the folder, in local time (localtime_r is POSIX).
std::string ScreenshotPath(const std::string& folder, const std::string& imageName) {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
  // The milliseconds within the current second, 0 to 999, printed below with three digits.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::string stem = std::filesystem::path(imageName).stem().string();
  // An image name without a stem, for example an empty one, gives "screen".
  if (stem.empty()) stem = "screen";
  char name[64];
  std::snprintf(name, sizeof(name), "-%s-%03d.png", stamp, int(millis));
  return (std::filesystem::path(folder) / (stem + name)).string();
}

}  // namespace bw

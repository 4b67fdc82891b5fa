// Writes the fuzz targets' seed corpora (fuzz/corpus/<target>/) from the test fixture images:
// a few rooms of each kind, world-end markers, a trainer and trailing bytes, so that every
// target starts from inputs that reach deep into the code (the play-input target gets short
// scripts). No game data is involved.
//   make_fuzz_seeds <corpus folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RomFixture.h"

namespace {

using namespace bw;
using test::Bytes;
using test::RomFixture;

// Rooms of all four types, a room transfer, page structure and world-end markers.
std::vector<RomFixture> Fixtures() {
  RomFixture rooms;
  rooms.Room(0x00, {0x01, 0x41}, {0x2E, 0x08})
      .Room(0x20, {0x90, 0x11, 0x07, 0x21, 0x0D, 0x02, 0x4D, 0x42}, {0x6E, 0x41, 0x02, 0x48, 0x0F, 0x8B, 0x06})
      .Room(0x21, {0x50, 0x31, 0x1A, 0x0B, 0xC7, 0x81}, {0x07, 0x8E})
      .Room(0x41, {0x48, 0x0F, 0x2D, 0x42}, {0x0F, 0x03})
      .Room(0x60, {0x76, 0xDD, 0x0D, 0x01}, {0x1F, 0x05})
      .Areas({0x20, 0x21, 0x41, 0x60, 0x00, 0x20, 0x41, 0x60});
  RomFixture terse;
  terse.Room(0x20, {0, 0}).Room(0x41, {0, 0}).Areas({0x20});
  RomFixture trainer = rooms;
  trainer.Trainer();
  return {rooms, terse, trainer, RomFixture()};
}

void Save(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::FILE* file = std::fopen((folder / name).c_str(), "wb");
  if (!file) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string Range(const std::string& image, uint32_t from, uint32_t to) {
  return image.substr(16 + (from - PRG_ADDRESS), to - from);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  std::filesystem::path corpus(argv[1]);
  std::vector<RomFixture> fixtures = Fixtures();
  for (size_t i = 0; i < fixtures.size(); ++i) {
    std::string image = fixtures[i].FileBytes();
    std::string n = std::to_string(i);
    // A whole file, with bytes behind the CHR ROM, and cut short.
    if (i == 0 || i == 2) Save(corpus / "rom_file", "image" + n, image);
    if (i == 0) {
      Save(corpus / "rom_file", "trailing", image + "tail");
      Save(corpus / "rom_file", "short", image.substr(0, 20000));
    }
    // Twelve parameter bytes, then the tables and level data.
    const std::string tables = Range(image, WORLD_START_TABLE, LEVEL_DATA_END);
    Save(corpus / "level_data", "tables" + n, std::string("\x00\x01\x02\x03\x04\x40\x01\x00\x20\xFF\x01\x00", 12) + tables);
    Save(corpus / "level_data", "protected" + n, std::string("\x10\x11\x02\x00\x00\x00\x03\x01\x21\x20\xFE\x03", 12) + tables);
    // Room, page, flags, then the program.
    if (i < 2) Save(corpus / "render_room", "room" + n, std::string("\x20\x00\x01", 3) + Range(image, PRG_ADDRESS, 0x10000));
    // Sequences of operations read their choices from the tables' bytes.
    Save(corpus / "editing", "tables" + n, tables.substr(0, 2048));
    Save(corpus / "area_types", "tables" + n, tables.substr(0, 1024));
  }
  // The play command's input scripts are text, not images: a run to the right with jumps, and
  // every spelling the parser knows.
  Save(corpus / "play_input", "run", "R\nR\nR A\nR A\nR B\n-\n\nR\n");
  Save(corpus / "play_input", "spellings", "select,START\nUp down LEFT right\nu d l r b\n   \r\nA,B\n");
  return 0;
}

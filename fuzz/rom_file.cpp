// Arbitrary bytes as a ROM image file and as a CHR source: a clear refusal or a whole image,
// never a crash, and a refused CHR source changes nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "rom/RomImage.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

static std::string ScratchPath() {
  const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/brickwright-fuzz-" + std::to_string(::getpid()) + ".nes";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath();
  static auto ws = std::make_unique<bw::Workspace>();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  bw::RomFileResult opened = bw::OpenWorkspaceImage(*ws, path);
  if (opened.ok && bw::RomFileBytes(ws->rom).size() > size) std::abort();  // a whole image was read

  // As a CHR source for an image that is loaded.
  ws->rom.loaded = true;
  auto before = ws->rom.chr;
  bw::RomFileResult imported = bw::ImportChrRom(ws->rom, ws->undo, path, size & 1);
  if (!imported.ok && before != ws->rom.chr) std::abort();
  return 0;
}

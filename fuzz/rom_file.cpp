// Arbitrary bytes as a ROM image file and as a CHR source: a clear refusal or a whole image,
// never a crash, and a refused CHR source changes nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "rom/RomImage.h"
#include "rom/Undo.h"
#include "rom/Workspace.h"

// The input goes to an anonymous in-memory file opened through its /proc name, so that the
// target reads a real regular file and leaves nothing behind, even when it is killed.
static int ScratchFile() {
  int fd = ::memfd_create("brickwright-fuzz", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  return fd;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int fd = ScratchFile();
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  static auto ws = std::make_unique<bw::Workspace>();
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != ssize_t(size)) return 0;

  bw::RomFileResult opened = bw::OpenWorkspaceImage(*ws, path);
  if (opened.ok && bw::RomFileBytes(ws->rom).size() > size) std::abort();  // a whole image was read

  // As a CHR source for an image that is loaded.
  ws->rom.loaded = true;
  auto before = ws->rom.chr;
  bw::RomFileResult imported = bw::ImportChrRom(ws->rom, ws->undo, path, size & 1);
  if (!imported.ok && before != ws->rom.chr) std::abort();
  return 0;
}

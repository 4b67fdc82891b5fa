#include "app/core/RecoveryFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "rom/AtomicFile.h"
#include "rom/Workspace.h"

namespace bw {

namespace fs = std::filesystem;

namespace {

// A first line that tells our files from anything else, then the image path, then the bytes.
constexpr const char* RECOVERY_MAGIC = "Brickwright recovery 1\n";
constexpr const char* RECOVERY_KIND = "recovery";
constexpr const char* RECOVERY_SUFFIX = ".recovery";

bool ParseRecovery(const std::string& file, Recovery& recovery) {
  std::string content;
  if (ReadRegularFile(file, MAX_IMAGE_FILE_SIZE + 8192, content) != FileReadError::None) return false;
  std::string magic = RECOVERY_MAGIC;
  if (content.compare(0, magic.size(), magic) != 0) return false;
  size_t end = content.find('\n', magic.size());
  if (end == std::string::npos) return false;
  recovery.file = file;
  recovery.imagePath = content.substr(magic.size(), end - magic.size());
  recovery.bytes = content.substr(end + 1);
  return !recovery.imagePath.empty();
}

}  // namespace

bool WriteRecoveryFile(const RomImage& rom) {
  if (!rom.loaded || rom.path.empty()) return false;
  std::string file = StateFileFor(RECOVERY_KIND, rom.path, RECOVERY_SUFFIX);
  if (file.empty()) return false;
  std::error_code error;
  fs::create_directories(fs::path(file).parent_path(), error);
  return WriteFileAtomically(file, RECOVERY_MAGIC + rom.path + "\n" + RomFileBytes(rom));
}

std::optional<Recovery> FindRecovery() {
  std::string folder = StateFolder();
  if (folder.empty()) return std::nullopt;
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, std::string>> files;
  for (const auto& entry : fs::directory_iterator(fs::path(folder) / RECOVERY_KIND, error)) {
    if (entry.path().extension() == RECOVERY_SUFFIX) files.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::sort(files.rbegin(), files.rend());
  for (const auto& [time, file] : files) {
    Recovery recovery;
    if (ParseRecovery(file, recovery)) return recovery;
  }
  return std::nullopt;
}

void RemoveRecovery(const std::string& imagePath) {
  if (imagePath.empty()) return;
  std::string file = StateFileFor(RECOVERY_KIND, imagePath, RECOVERY_SUFFIX);
  std::error_code error;
  if (!file.empty()) fs::remove(file, error);
}

bool RestoreRecovery(Workspace& ws, const Recovery& recovery) {
  // The whole image (header, data banks of an expanded one, CHR) comes from the bytes; they are
  // checked beside the workspace, so that a damaged file leaves the image there as it was.
  auto recovered = std::make_unique<RomImage>();
  if (!ParseRomBytes(*recovered, recovery.bytes).ok) return false;
  ws.rom = std::move(*recovered);
  ClearUndo(ws);
  ws.rom.path = recovery.imagePath;
  ws.rom.modified = true;
  TakeFileTime(ws.rom);
  ResetRoomSelection(ws);
  return true;
}

}  // namespace bw

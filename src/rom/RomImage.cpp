#include "rom/RomImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "rom/AtomicFile.h"
#include "rom/Format.h"
#include "rom/Texts.h"
#include "rom/Undo.h"

namespace bw {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& path) {
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return nullptr;
  return File(std::fopen(path.c_str(), "rb"));
}

bool ReadExactly(std::FILE* file, uint8_t* destination, size_t count) {
  return std::fread(destination, 1, count, file) == count;
}

size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

RomFileResult Failure(RomFileError error) {
  RomFileResult result;
  result.error = error;
  return result;
}

constexpr uint8_t INES_MAGIC[4] = {'N', 'E', 'S', 0x1A};
constexpr uint8_t FLAG_VERTICAL_MIRRORING = 0x01;
constexpr uint8_t FLAG_TRAINER = 0x04;

}  // namespace

const char* RomFileErrorText(RomFileError error) {
  switch (error) {
    case RomFileError::None: return "";
    case RomFileError::FileNotFound: return texts::FILE_NOT_FOUND;
    case RomFileError::FormatError: return texts::FILE_FORMAT_ERROR;
    case RomFileError::PathTooLong: return texts::PATH_TOO_LONG;
  }
  return "";
}

bool IsAcceptedHeader(const uint8_t* header, bool requireVerticalMirroring) {
  if (std::memcmp(header, INES_MAGIC, 4) != 0) return false;
  if (header[4] != 2 || header[5] != 1) return false;
  return !requireVerticalMirroring || (header[6] & FLAG_VERTICAL_MIRRORING);
}

RomFileResult LoadRomImage(RomImage& rom, const std::string& path) {
  rom.trainerSize = 0;
  rom.loaded = false;
  // The image remembers at most this many characters of its path; a longer one is refused
  // rather than cut, so a save never goes to a different file.
  if (CharacterCount(path) > MAX_PATH_CHARS) return Failure(RomFileError::PathTooLong);
  rom.path = path;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return Failure(RomFileError::FileNotFound);
  RomFileResult result = LoadRomImageBytes(rom, bytes);
  if (result.ok) TakeFileTime(rom);
  return result;
}

RomFileResult LoadRomImageBytes(RomImage& rom, std::string_view bytes) {
  rom.trainerSize = 0;
  rom.loaded = false;
  size_t at = 0;
  auto readExactly = [&](uint8_t* destination, size_t count) {
    size_t available = std::min(count, bytes.size() - at);
    std::memcpy(destination, bytes.data() + at, available);
    at += available;
    return available == count;
  };
  // The header is replaced even when the check below fails.
  rom.header.fill(0);
  bool complete = readExactly(rom.header.data(), INES_HEADER_SIZE);
  if (!complete || !IsAcceptedHeader(rom.header.data(), true)) {
    return Failure(RomFileError::FormatError);
  }
  if (rom.header[6] & FLAG_TRAINER) {
    rom.trainerSize = TRAINER_SIZE;
    complete = readExactly(&rom.cpuSpace[TRAINER_ADDRESS], TRAINER_SIZE);
  }
  complete = complete && readExactly(&rom.cpuSpace[PRG_ADDRESS], PRG_SIZE);
  complete = complete && readExactly(rom.chr.data(), CHR_SIZE);
  // A truncated file is not a whole image: editing it and saving would write a longer file
  // filled with zeros, so it is refused like any other malformed file.
  if (!complete) {
    rom.trainerSize = 0;
    return Failure(RomFileError::FormatError);
  }
  rom.loaded = true;
  RomFileResult result;
  result.ok = true;
  return result;
}

std::string RomFileBytes(const RomImage& rom) {
  std::string bytes;
  bytes.reserve(INES_HEADER_SIZE + TRAINER_SIZE + PRG_SIZE + CHR_SIZE);
  auto append = [&bytes](const uint8_t* data, size_t count) {
    bytes.append(reinterpret_cast<const char*>(data), count);
  };
  append(rom.header.data(), INES_HEADER_SIZE);
  if (rom.trainerSize != 0) append(&rom.cpuSpace[TRAINER_ADDRESS], TRAINER_SIZE);
  append(&rom.cpuSpace[PRG_ADDRESS], PRG_SIZE);
  append(rom.chr.data(), CHR_SIZE);
  return bytes;
}

bool SaveRomImage(RomImage& rom, const std::string& path) {
  if (CharacterCount(path) > MAX_PATH_CHARS) return false;
  if (!WriteFileAtomically(path, RomFileBytes(rom))) return false;
  rom.path = path;
  rom.modified = false;
  TakeFileTime(rom);
  return true;
}

static bool ReadFileTime(const std::string& path, int64_t& time) {
  std::error_code error;
  auto stamp = fs::last_write_time(path, error);
  if (error) return false;
  time = int64_t(stamp.time_since_epoch().count());
  return true;
}

bool TakeFileTime(RomImage& rom) {
  rom.fileTimeValid = ReadFileTime(rom.path, rom.fileTime);
  return rom.fileTimeValid;
}

bool IsFileUnchanged(RomImage& rom) {
  if (!rom.fileTimeValid) return true;
  int64_t now = 0;
  if (!ReadFileTime(rom.path, now)) {
    rom.fileTimeValid = false;  // a deleted file is never asked about again
    return true;
  }
  return now == rom.fileTime;
}

RomFileResult ImportChrRom(RomImage& rom, UndoSnapshot& undo, const std::string& path, bool whole) {
  if (!rom.loaded) return Failure(RomFileError::None);
  File file = OpenForReading(path);
  if (!file) return Failure(RomFileError::FileNotFound);
  uint8_t header[INES_HEADER_SIZE] = {};
  if (!ReadExactly(file.get(), header, INES_HEADER_SIZE) || !IsAcceptedHeader(header, false)) {
    return Failure(RomFileError::FormatError);
  }
  long skip = long(PRG_SIZE) + ((header[6] & FLAG_TRAINER) ? long(TRAINER_SIZE) : 0);
  uint32_t count = CHR_SIZE;
  if (!whole) {
    // The count comes from the image being edited, not from the source.
    count = std::min<uint32_t>(uint32_t(rom.cpuSpace[0x8705] << 8 | rom.cpuSpace[0x870A]), CHR_SIZE);
  }
  // Read before anything changes: a source too short to supply the bytes is refused whole.
  std::array<uint8_t, CHR_SIZE> source{};
  if (std::fseek(file.get(), skip, SEEK_CUR) != 0 || !ReadExactly(file.get(), source.data(), count)) {
    return Failure(RomFileError::FormatError);
  }
  CopyIntoSnapshot(undo, rom, texts::UNDO_CHR_IMPORT);
  std::memcpy(rom.chr.data(), source.data(), count);
  RomFileResult result;
  result.ok = true;
  result.logLine = Format(Tr(texts::LOG_CHR_IMPORTED), path.c_str(), count);
  return result;
}

}  // namespace bw

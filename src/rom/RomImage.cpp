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

size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

RomFileResult Failure(RomFileError error, std::string reason = {}) {
  RomFileResult result;
  result.error = error;
  result.reason = std::move(reason);
  return result;
}

// A file too short for what its header says: the message gives its size and the size needed.
RomFileResult TooShort(size_t size, size_t needed) {
  return Failure(RomFileError::FormatError,
                 Format(Tr(texts::FORMAT_SIZE), (unsigned long long)size, (unsigned long long)needed));
}

constexpr uint8_t INES_MAGIC[4] = {'N', 'E', 'S', 0x1A};
constexpr uint8_t FLAG_VERTICAL_MIRRORING = 0x01;
constexpr uint8_t FLAG_TRAINER = 0x04;
constexpr uint8_t NES2_MASK = 0x0C;
constexpr uint8_t NES2_ID = 0x08;
constexpr uint32_t PRG_UNIT = 0x4000;  // the header counts PRG in 16 KiB

}  // namespace

uint32_t HeaderMapper(const uint8_t* header) {
  uint32_t mapper = (header[6] >> 4) | (header[7] & 0xF0);
  if ((header[7] & NES2_MASK) == NES2_ID) mapper |= uint32_t(header[8] & 0x0F) << 8;
  return mapper;
}

bool IsExpandedHeader(const uint8_t* header) {
  if (std::memcmp(header, INES_MAGIC, 4) != 0) return false;
  return HeaderMapper(header) == 4 && (header[4] == 4 || header[4] == 8) && header[5] == 1 &&
         !(header[6] & FLAG_TRAINER);
}

uint32_t PrgBankCount(const RomImage& rom) {
  return PRG_SIZE / PRG_BANK_SIZE + uint32_t(rom.dataBanks.size() / PRG_BANK_SIZE);
}

uint8_t* PrgBank(RomImage& rom, uint32_t bank) {
  return const_cast<uint8_t*>(PrgBank(static_cast<const RomImage&>(rom), bank));
}

const uint8_t* PrgBank(const RomImage& rom, uint32_t bank) {
  const uint32_t count = PrgBankCount(rom);
  // The banks after the data banks are the last two of the CPU space.
  if (bank < FIRST_DATA_BANK) return &rom.cpuSpace[PRG_ADDRESS + bank * PRG_BANK_SIZE];
  if (bank >= count - 2) return &rom.cpuSpace[PRG_ADDRESS + (bank - (count - 4)) * PRG_BANK_SIZE];
  return &rom.dataBanks[size_t(bank - FIRST_DATA_BANK) * PRG_BANK_SIZE];
}

std::vector<uint8_t> PrgBytes(const RomImage& rom) {
  std::vector<uint8_t> prg;
  prg.reserve(size_t(PrgBankCount(rom)) * PRG_BANK_SIZE);
  for (uint32_t bank = 0; bank < PrgBankCount(rom); ++bank) {
    const uint8_t* bytes = PrgBank(rom, bank);
    prg.insert(prg.end(), bytes, bytes + PRG_BANK_SIZE);
  }
  return prg;
}

const char* RomFileErrorText(RomFileError error) {
  switch (error) {
    case RomFileError::None: return "";
    case RomFileError::FileNotFound: return texts::FILE_NOT_FOUND;
    case RomFileError::FormatError: return texts::FILE_FORMAT_ERROR;
    case RomFileError::PathTooLong: return texts::PATH_TOO_LONG;
    case RomFileError::IsDirectory: return texts::FILE_IS_DIRECTORY;
    case RomFileError::NoPermission: return texts::FILE_NO_PERMISSION;
    case RomFileError::SymlinkLoop: return texts::FILE_SYMLINK_LOOP;
    case RomFileError::DanglingLink: return texts::FILE_DANGLING_LINK;
    case RomFileError::NotRegularFile: return texts::FILE_NOT_REGULAR;
    case RomFileError::TooLarge: return texts::FILE_TOO_LARGE;
    case RomFileError::ReadFailed: return texts::FILE_READ_FAILED;
  }
  return "";
}

RomFileError RomFileErrorOfRead(FileReadError error) {
  switch (error) {
    case FileReadError::None: return RomFileError::None;
    case FileReadError::NotFound: return RomFileError::FileNotFound;
    case FileReadError::IsDirectory: return RomFileError::IsDirectory;
    case FileReadError::NoPermission: return RomFileError::NoPermission;
    case FileReadError::SymlinkLoop: return RomFileError::SymlinkLoop;
    case FileReadError::DanglingLink: return RomFileError::DanglingLink;
    case FileReadError::NotRegularFile: return RomFileError::NotRegularFile;
    case FileReadError::TooLarge: return RomFileError::TooLarge;
    case FileReadError::ReadFailed: return RomFileError::ReadFailed;
  }
  return RomFileError::ReadFailed;
}

std::string RomFileMessage(const RomFileResult& result) {
  // Composed from two texts, so each is translated on its own.
  std::string text = Tr(RomFileErrorText(result.error));
  if (!result.reason.empty()) text += std::string("\n") + Tr(result.reason);
  return text;
}

std::string HeaderProblem(const uint8_t* header, bool requireVerticalMirroring) {
  if (std::memcmp(header, INES_MAGIC, 4) != 0) return texts::FORMAT_NOT_INES;
  if (header[4] != 2 || header[5] != 1) {
    unsigned mapper = (header[6] >> 4) | (header[7] & 0xF0);
    return Format(Tr(texts::FORMAT_LAYOUT), mapper, unsigned(header[4]), unsigned(header[5]));
  }
  if (requireVerticalMirroring && !(header[6] & FLAG_VERTICAL_MIRRORING)) return texts::FORMAT_MIRRORING;
  return {};
}

bool IsAcceptedHeader(const uint8_t* header, bool requireVerticalMirroring) {
  return HeaderProblem(header, requireVerticalMirroring).empty();
}

RomFileResult LoadRomImage(RomImage& rom, const std::string& path) {
  rom.trainerSize = 0;
  rom.loaded = false;
  // The image remembers at most this many characters of its path; a longer one is refused
  // rather than cut, so a save never goes to a different file.
  if (CharacterCount(path) > MAX_PATH_CHARS) return Failure(RomFileError::PathTooLong);
  rom.path = path;

  std::string bytes;
  FileReadError read = ReadRegularFile(path, MAX_IMAGE_FILE_SIZE, bytes);
  if (read != FileReadError::None) return Failure(RomFileErrorOfRead(read));
  RomFileResult result = ParseRomBytes(rom, bytes);
  if (result.ok) TakeFileTime(rom);
  return result;
}

RomFileResult ParseRomBytes(RomImage& rom, std::string_view bytes) {
  rom.trainerSize = 0;
  rom.loaded = false;
  rom.trailing.clear();
  size_t position = 0;
  auto take = [&bytes, &position](uint8_t* destination, size_t count) {
    size_t available = std::min(count, bytes.size() - position);
    std::memcpy(destination, bytes.data() + position, available);
    position += available;
    return available == count;
  };
  // The header is replaced even when the check below fails.
  rom.header.fill(0);
  bool complete = take(rom.header.data(), INES_HEADER_SIZE);
  // Too short for a header: an empty or cut image says its size; a few bytes of text are still
  // not an iNES file.
  if (!complete && (std::memcmp(rom.header.data(), INES_MAGIC, 4) == 0 || bytes.empty())) {
    return TooShort(bytes.size(), INES_HEADER_SIZE + PRG_SIZE + CHR_SIZE);
  }
  const bool expanded = complete && IsExpandedHeader(rom.header.data());
  if (!expanded) {
    std::string problem = HeaderProblem(rom.header.data(), true);
    if (!problem.empty()) return Failure(RomFileError::FormatError, problem);
  }
  if (rom.header[6] & FLAG_TRAINER) {
    rom.trainerSize = TRAINER_SIZE;
    complete = take(&rom.cpuSpace[TRAINER_ADDRESS], TRAINER_SIZE);
  }
  if (expanded) {
    // Banks 0 and 1 first, the data banks, then the last two banks at $C000-$FFFF.
    const size_t banks = size_t(rom.header[4]) * PRG_UNIT / PRG_BANK_SIZE;
    std::vector<uint8_t> dataBanks((banks - 4) * PRG_BANK_SIZE);
    complete = complete && take(&rom.cpuSpace[PRG_ADDRESS], 2 * PRG_BANK_SIZE);
    complete = complete && take(dataBanks.data(), dataBanks.size());
    complete = complete && take(&rom.cpuSpace[PRG_ADDRESS + 2 * PRG_BANK_SIZE], 2 * PRG_BANK_SIZE);
    rom.dataBanks = std::move(dataBanks);
  } else {
    rom.dataBanks.clear();
    complete = complete && take(&rom.cpuSpace[PRG_ADDRESS], PRG_SIZE);
  }
  complete = complete && take(rom.chr.data(), CHR_SIZE);
  // A truncated file is not a whole image: editing it and saving would write a longer file
  // filled with zeros, so it is refused like any other malformed file.
  if (!complete) {
    const size_t prgSize = expanded ? size_t(rom.header[4]) * PRG_UNIT : PRG_SIZE;
    const size_t needed = INES_HEADER_SIZE + rom.trainerSize + prgSize + CHR_SIZE;
    rom.trainerSize = 0;
    rom.dataBanks.clear();
    return TooShort(bytes.size(), needed);
  }
  // Bytes behind the CHR ROM (a title block, a dump tool's tail) belong to the user's file.
  rom.trailing.assign(bytes.substr(position));
  rom.loaded = true;
  RomFileResult result;
  result.ok = true;
  return result;
}

std::string RomFileBytes(const RomImage& rom) {
  std::string bytes;
  bytes.reserve(INES_HEADER_SIZE + TRAINER_SIZE + PRG_SIZE + rom.dataBanks.size() + CHR_SIZE);
  auto append = [&bytes](const uint8_t* data, size_t count) {
    bytes.append(reinterpret_cast<const char*>(data), count);
  };
  append(rom.header.data(), INES_HEADER_SIZE);
  if (rom.trainerSize != 0) append(&rom.cpuSpace[TRAINER_ADDRESS], TRAINER_SIZE);
  for (uint32_t bank = 0; bank < PrgBankCount(rom); ++bank) append(PrgBank(rom, bank), PRG_BANK_SIZE);
  append(rom.chr.data(), CHR_SIZE);
  bytes += rom.trailing;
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
  std::string bytes;
  FileReadError read = ReadRegularFile(path, MAX_IMAGE_FILE_SIZE, bytes);
  if (read != FileReadError::None) return Failure(RomFileErrorOfRead(read));
  if (bytes.size() < INES_HEADER_SIZE) return Failure(RomFileError::FormatError, texts::FORMAT_NOT_INES);
  const uint8_t* header = reinterpret_cast<const uint8_t*>(bytes.data());
  // An expanded image is a source like any other: its CHR follows its larger PRG.
  const bool expanded = IsExpandedHeader(header);
  std::string problem = expanded ? std::string() : HeaderProblem(header, false);
  if (!problem.empty()) return Failure(RomFileError::FormatError, problem);
  size_t skip = INES_HEADER_SIZE + (expanded ? size_t(header[4]) * PRG_UNIT : PRG_SIZE) +
                ((header[6] & FLAG_TRAINER) ? TRAINER_SIZE : 0);
  uint32_t count = CHR_SIZE;
  if (!whole) {
    // The count comes from the image being edited, not from the source.
    count = std::min<uint32_t>(uint32_t(rom.cpuSpace[0x8705] << 8 | rom.cpuSpace[0x870A]), CHR_SIZE);
  }
  // Read before anything changes: a source too short to supply the bytes is refused whole.
  std::array<uint8_t, CHR_SIZE> source{};
  if (bytes.size() < skip + count) return TooShort(bytes.size(), skip + count);
  std::memcpy(source.data(), bytes.data() + skip, count);
  CopyIntoSnapshot(undo, rom, texts::UNDO_CHR_IMPORT);
  std::memcpy(rom.chr.data(), source.data(), count);
  RomFileResult result;
  result.ok = true;
  result.logLine = Format(Tr(texts::LOG_CHR_IMPORTED), path.c_str(), count);
  return result;
}

}  // namespace bw

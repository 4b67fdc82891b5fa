#pragma once
// The ROM image in memory: iNES header, the 64 KiB CPU address space the cartridge fills
// (trainer at $7000, PRG ROM at $8000-$FFFF) and the 8 KiB CHR ROM.
// An expanded image (mapper 4, 64 or 128 KiB PRG in 8 KiB banks) keeps the banks the game sees
// after its start-up in the CPU space (bank 0 at $8000, bank 1 at $A000, the last two at $C000
// and $E000) and the level-data banks between them, only ever mapped at $A000, in `dataBanks`.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

constexpr uint32_t INES_HEADER_SIZE = 16;
constexpr uint32_t TRAINER_SIZE = 512;
constexpr uint32_t TRAINER_ADDRESS = 0x7000;
constexpr uint32_t PRG_ADDRESS = 0x8000;
constexpr uint32_t PRG_SIZE = 0x8000;
constexpr uint32_t CHR_SIZE = 0x2000;
constexpr uint32_t CPU_SPACE_SIZE = 0x10000;
constexpr uint32_t PRG_BANK_SIZE = 0x2000;
/// The first PRG bank of an expanded image that is not in the CPU space.
constexpr uint32_t FIRST_DATA_BANK = 2;
/// Where a data bank is mapped.
constexpr uint16_t DATA_BANK_WINDOW = 0xA000;
/// Longest path the image remembers, in characters (the size of its path field).
constexpr uint32_t MAX_PATH_CHARS = 259;

struct RomImage {
  std::array<uint8_t, INES_HEADER_SIZE> header{};  // as read (or as the expansion made it)
  std::array<uint8_t, CPU_SPACE_SIZE> cpuSpace{};  // indexed by 6502 CPU address
  std::array<uint8_t, CHR_SIZE> chr{};
  std::vector<uint8_t> dataBanks;  // expanded image: PRG banks 2 to n-3, 8 KiB each, in order
  std::string trailing;      // whatever the file holds after the CHR ROM, written back unchanged
  uint32_t trainerSize = 0;  // 0 or 512
  bool loaded = false;
  bool modified = false;
  std::string path;  // UTF-8
  bool fileTimeValid = false;
  int64_t fileTime = 0;  // last-write time, in the file system's clock ticks
  bool askingReload = false;

  /// The byte the NES CPU sees at `address`; any value is a valid index. On an expanded image a
  /// list location (rom/ListBanks.h: data bank << 16 | CPU address) reaches into its data bank
  /// when the address is in the bank's $A000-$BFFF window; everything else is the CPU space, the
  /// address taken modulo 64 KiB.
  uint8_t& At(uint32_t address) { return *Resolve(this, address); }
  uint8_t At(uint32_t address) const { return *Resolve(this, address); }
  /// Little-endian 16-bit word at `address` (the high byte wraps at $FFFF).
  uint16_t Word(uint32_t address) const {
    return uint16_t(At(address) | (At(address + 1) << 8));
  }

 private:
  template <typename Self>
  static auto Resolve(Self* self, uint32_t address) -> decltype(&self->cpuSpace[0]) {
    const uint32_t bank = address >> 16;
    if (bank >= FIRST_DATA_BANK && (address & 0xE000) == DATA_BANK_WINDOW &&
        (bank - FIRST_DATA_BANK + 1) * PRG_BANK_SIZE <= self->dataBanks.size()) {
      return &self->dataBanks[(bank - FIRST_DATA_BANK) * PRG_BANK_SIZE + (address & (PRG_BANK_SIZE - 1))];
    }
    return &self->cpuSpace[address & 0xFFFF];
  }
};

/// Which message a file operation asks the user interface to show (warning icon).
enum class RomFileError {
  None,
  FileNotFound,   // "ﾌｧｲﾙが見つかりません。"
  FormatError,    // "ﾌｧｲﾙの形式にｴﾗｰがあります。"
  PathTooLong,    // the path does not fit the image's path field
  // Why the file itself could not be read (see ReadRegularFile).
  IsDirectory,
  NoPermission,
  SymlinkLoop,
  DanglingLink,
  NotRegularFile,
  TooLarge,
  ReadFailed,
};

/// Longest file accepted as an image (bytes); larger files are refused unread.
constexpr size_t MAX_IMAGE_FILE_SIZE = size_t(16) << 20;

enum class FileReadError;
/// The message for a file that could not be read.
RomFileError RomFileErrorOfRead(FileReadError error);

struct RomFileResult {
  bool ok = false;
  RomFileError error = RomFileError::None;  // a message to show, when not None
  std::string logLine;                      // a line for the log view, when not empty
  std::string reason;                       // why the file was refused, when known
};

/// The text of the message box for `error` (empty for None).
const char* RomFileErrorText(RomFileError error);

/// The message box text for a result: the error's text, then the reason on its own line.
std::string RomFileMessage(const RomFileResult& result);

/// Reads an iNES file into `rom`. Accepts 2 x 16 KiB PRG, 1 x 8 KiB CHR, vertical mirroring, and
/// mapper 4 with 4 or 8 x 16 KiB PRG, 1 x 8 KiB CHR and no trainer; refuses a file too short to
/// hold header, trainer, PRG and CHR, saying why in `reason`. Only regular files are read, never
/// blocking. On failure the image is left unloaded.
RomFileResult LoadRomImage(RomImage& rom, const std::string& path);

/// LoadRomImage's second half, also for an image held in memory (a patched copy): takes the
/// image from the file's bytes (path and file time are the caller's).
RomFileResult ParseRomBytes(RomImage& rom, std::string_view bytes);

/// Writes header, trainer (if any), PRG, CHR and the trailing bytes to `path` so that the file
/// holds either its old or its new content whatever happens (WriteFileAtomically). Clears `modified` and takes the file time on success.
bool SaveRomImage(RomImage& rom, const std::string& path);

/// The bytes SaveRomImage writes.
std::string RomFileBytes(const RomImage& rom);

/// Reads the last-write time of `rom.path` into `fileTime`; sets or clears `fileTimeValid`.
bool TakeFileTime(RomImage& rom);

/// False only when the file's time could be read and differs from the remembered one.
/// A file that can no longer be read clears fileTimeValid, so it is never asked about again.
bool IsFileUnchanged(RomImage& rom);

struct UndoSnapshot;

/// Replaces the start of the CHR ROM from another iNES file (mirroring not examined).
/// With `whole` clear, the byte count comes from the image's own bytes at $8705 (high) and
/// $870A (low), at most 8 KiB. Takes an undo snapshot before the CHR changes; never changes
/// `modified`. A source too short to supply the bytes is refused with nothing changed.
RomFileResult ImportChrRom(RomImage& rom, UndoSnapshot& undo, const std::string& path, bool whole);

/// The header check: magic, 2 PRG banks, 1 CHR bank and, when asked, vertical mirroring.
bool IsAcceptedHeader(const uint8_t* header, bool requireVerticalMirroring);

/// Why IsAcceptedHeader refuses `header` (what was found and what is needed); empty when accepted.
std::string HeaderProblem(const uint8_t* header, bool requireVerticalMirroring);
/// The mapper number of an iNES 1.0 or NES 2.0 header.
uint32_t HeaderMapper(const uint8_t* header);
/// The header of an expanded image: mapper 4, 4 or 8 x 16 KiB PRG, 1 x 8 KiB CHR, no trainer.
bool IsExpandedHeader(const uint8_t* header);

/// 8 KiB PRG banks of the image: 4 for a mapper-0 image, 8 or 16 for an expanded one.
uint32_t PrgBankCount(const RomImage& rom);
/// The bytes of PRG bank `bank` (< PrgBankCount), wherever the image keeps them.
const uint8_t* PrgBank(const RomImage& rom, uint32_t bank);
uint8_t* PrgBank(RomImage& rom, uint32_t bank);
/// The whole PRG ROM in file order.
std::vector<uint8_t> PrgBytes(const RomImage& rom);

}  // namespace bw

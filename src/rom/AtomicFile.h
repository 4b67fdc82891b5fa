#pragma once
// Reading and writing the user's files so that no failure, kill or odd file can cost them a
// complete copy, and a save keeps the file as the user had it.
//
// Writing: the bytes normally go to an unnamed temporary file in the same folder that replaces
// the original by a rename only after the whole write, the flush and the sync succeeded (owner,
// group and mode carried over). Where a rename would change the file's identity (a hard link,
// another user's file) or is impossible (a folder where no file may be created), the file is
// overwritten in place; its old content is kept in a backup first (the state folder, named after
// the file), the new content is verified, and any failure restores the old content. Symbolic
// links are followed, also a dangling one: the file it names is written and the link stays.
//
// Reading: only regular files (after symbolic links), opened without blocking and read up to a
// size bound, with a reason for every refusal.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

/// Why a file could not be read; each has its own message.
enum class FileReadError {
  None,
  NotFound,
  IsDirectory,
  NoPermission,
  SymlinkLoop,
  DanglingLink,
  NotRegularFile,  // a FIFO, socket or device
  TooLarge,
  ReadFailed,
};

/// Reads the whole regular file at `path` (following symbolic links) into `bytes`; refuses
/// anything else and files longer than `maxBytes`. Never blocks on special files.
FileReadError ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes);

/// Replaces (or creates) `path` with `bytes`. False on any failure, with `path` holding its
/// old content (or, should even the restore fail, with the old content in the backup that
/// FindInterruptedSave offers).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// The program's state folder ($XDG_STATE_HOME/brickwright, else ~/.local/state/brickwright);
/// empty when neither is known.
std::string StateFolder();

/// A backup left by an in-place save of `path` that did not finish (kill, power loss, failed
/// restore): the file no longer holds the content the save meant to write, nor the backup's.
/// A backup whose save did finish, or whose content the file holds, is removed here.
std::optional<std::string> FindInterruptedSave(const std::string& path);
/// Writes the backup's content back to `path` and removes the backup.
bool RestoreInterruptedSave(const std::string& path, const std::string& backup);
/// Removes a backup the user no longer wants.
void DiscardInterruptedSave(const std::string& backup);

/// A file name in the state folder's `kind` subfolder that belongs to `path`: the path's file
/// name with a hash of the whole (absolute) path, and `suffix`.
std::string StateFileFor(const std::string& kind, const std::string& path, const std::string& suffix);

/// 64-bit FNV-1a of `bytes`: names state files after a path, and tells contents apart.
uint64_t ContentHash(std::string_view bytes);

}  // namespace bw

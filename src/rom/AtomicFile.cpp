#include "rom/AtomicFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace bw {

namespace fs = std::filesystem;

uint64_t ContentHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/brickwright";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/brickwright";
  return {};
}

namespace {

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The file the path finally names, following symbolic links also to a file that does not exist
// yet; empty for a loop.
std::string ResolveLinks(const std::string& path) {
  fs::path current(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
    fs::path target = fs::read_symlink(current, error);
    if (error) return current.string();
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return {};
}

// The absolute form of a resolved path, for naming state files after it.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(fs::path(path), error);
  return (error ? fs::path(path) : absolute).lexically_normal().string();
}

}  // namespace

std::string StateFileFor(const std::string& kind, const std::string& path, const std::string& suffix) {
  std::string resolved = ResolveLinks(path);
  std::string absolute = AbsolutePath(resolved.empty() ? path : resolved);
  std::string folder = StateFolder();
  if (folder.empty()) return {};
  return folder + "/" + kind + "/" + fs::path(absolute).filename().string() + "-" + Hex(ContentHash(absolute)) +
         suffix;
}

#if defined(__unix__) || defined(__APPLE__)

namespace {

constexpr size_t BACKUP_READ_LIMIT = size_t(256) << 20;
// Our temporary names: ".NAME.bw-" and six characters.
constexpr const char* TEMPORARY_INFIX = ".bw-";
constexpr size_t TEMPORARY_RANDOM_CHARS = 6;

struct Descriptor {
  int fd = -1;
  explicit Descriptor(int value) : fd(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  bool Close() {
    if (fd < 0) return true;
    bool ok = ::close(fd) == 0;
    fd = -1;
    return ok;
  }
};

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::pwrite(fd, data, left, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    data += written;
    offset += written;
    left -= size_t(written);
  }
  return true;
}

bool SyncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

std::string FolderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

std::string RandomChars() {
  static const char ALPHABET[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 generator{std::random_device{}() ^ uint64_t(::getpid()) << 32};
  std::string chars;
  for (size_t i = 0; i < TEMPORARY_RANDOM_CHARS; ++i) chars += ALPHABET[generator() % (sizeof ALPHABET - 1)];
  return chars;
}

// A killed save may have left one of our named temporaries beside the file; they are ours by
// their exact form and owner, and nothing else is touched.
void RemoveStaleTemporaries(int dirfd, const std::string& name) {
  std::string prefix = "." + name + TEMPORARY_INFIX;
  int copy = ::dup(dirfd);
  if (copy < 0) return;
  DIR* dir = ::fdopendir(copy);
  if (!dir) {
    ::close(copy);
    return;
  }
  std::vector<std::string> stale;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view entryName(entry->d_name);
    if (entryName.size() != prefix.size() + TEMPORARY_RANDOM_CHARS || entryName.substr(0, prefix.size()) != prefix)
      continue;
    struct stat info {};
    if (::fstatat(dirfd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid()) {
      stale.emplace_back(entryName);
    }
  }
  ::closedir(dir);
  for (const std::string& entry : stale) ::unlinkat(dirfd, entry.c_str(), 0);
}

// Opens a temporary file in the folder: unnamed where the file system allows it, so a kill
// leaves nothing behind; else one of our names. `named` receives the name, empty if unnamed.
int CreateTemporary(int dirfd, const std::string& folder, const std::string& name, std::string& named) {
  named.clear();
#ifdef O_TMPFILE
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = "." + name + TEMPORARY_INFIX + RandomChars();
    int fd = ::openat(dirfd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      named = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the unnamed temporary file one of our names, so that a rename can put it in place.
bool LinkTemporary(int fd, int dirfd, const std::string& name, std::string& named) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = "." + name + TEMPORARY_INFIX + RandomChars();
    std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    int linked = ::linkat(AT_FDCWD, procPath.c_str(), dirfd, candidate.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
    if (linked != 0 && errno != EEXIST) linked = ::linkat(fd, "", dirfd, candidate.c_str(), AT_EMPTY_PATH);
#endif
    if (linked == 0) {
      named = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

enum class Replace { Done, Failed, NeedsInPlace };

// The rename path: a new file beside the target, with the target's owner, group and mode,
// synced, renamed over it, and the folder synced.
Replace ReplaceByRename(const std::string& target, std::string_view bytes, const struct stat* original,
                        mode_t newMode) {
  std::string folder = FolderOf(target);
  std::string name = fs::path(target).filename().string();
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) return Replace::Failed;
  RemoveStaleTemporaries(dir.fd, name);
  std::string named;
  Descriptor file(CreateTemporary(dir.fd, folder, name, named));
  if (file.fd < 0) {
    bool denied = errno == EACCES || errno == EPERM || errno == EROFS;
    return denied && original ? Replace::NeedsInPlace : Replace::Failed;
  }
  auto discard = [&](Replace outcome) {
    file.Close();
    if (!named.empty()) ::unlinkat(dir.fd, named.c_str(), 0);
    return outcome;
  };
  if (original) {
    struct stat created {};
    if (::fstat(file.fd, &created) != 0) return discard(Replace::Failed);
    // A file we cannot give the original's owner and group is written in place instead.
    if ((created.st_uid != original->st_uid || created.st_gid != original->st_gid) &&
        ::fchown(file.fd, original->st_uid, original->st_gid) != 0) {
      return discard(Replace::NeedsInPlace);
    }
  }
  mode_t mode = original ? original->st_mode & 07777 : newMode;
  bool ok = ::fchmod(file.fd, mode) == 0 && WriteAllAt(file.fd, bytes, 0) && ::fsync(file.fd) == 0;
  if (ok && named.empty()) ok = LinkTemporary(file.fd, dir.fd, name, named);
  ok = file.Close() && ok;
  if (ok) ok = ::renameat(dir.fd, named.c_str(), dir.fd, name.c_str()) == 0;
  if (!ok) return discard(Replace::Failed);
  ::fsync(dir.fd);
  return Replace::Done;
}

bool MakeFolders(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

bool SameContent(const std::string& path, std::string_view bytes) {
  std::string now;
  return ReadRegularFile(path, bytes.size(), now) == FileReadError::None && now == bytes;
}

bool OverwriteFile(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The in-place path: the old content goes to a backup named after the file and the content the
// save is about to write; the file is overwritten, synced and read back; any failure writes the
// old content back. The backup goes only once the file holds a complete copy.
bool OverwriteInPlace(const std::string& target, std::string_view bytes) {
  std::string old;
  if (ReadRegularFile(target, BACKUP_READ_LIMIT, old) != FileReadError::None) return false;
  std::string backup = StateFileFor("backups", target, "-" + Hex(ContentHash(bytes)) + ".nes");
  if (backup.empty() || !MakeFolders(FolderOf(backup))) return false;
  if (ReplaceByRename(backup, old, nullptr, 0600) != Replace::Done) return false;

  Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (file.fd < 0) {
    ::unlink(backup.c_str());  // the file was not touched
    return false;
  }
  bool ok = OverwriteFile(file.fd, bytes);
  ok = ok && SameContent(target, bytes);
  bool complete = ok;
  if (!ok) complete = OverwriteFile(file.fd, old) && SameContent(target, old);
  complete = file.Close() && complete;
  // A file that holds neither content keeps its backup, which the next open offers back.
  if (complete) {
    ::unlink(backup.c_str());
    SyncFolder(FolderOf(backup));
  }
  return ok;
}

}  // namespace

FileReadError ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return FileReadError::NotFound;
  auto errorOf = [&path](int error) {
    switch (error) {
      case ELOOP: return FileReadError::SymlinkLoop;
      case EACCES:
      case EPERM: return FileReadError::NoPermission;
      case ENOENT:
      case ENOTDIR: {
        struct stat link {};
        return ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? FileReadError::DanglingLink
                                                                           : FileReadError::NotFound;
      }
      case EISDIR: return FileReadError::IsDirectory;
      default: return FileReadError::ReadFailed;
    }
  };
  auto kindOf = [maxBytes](const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return FileReadError::IsDirectory;
    if (!S_ISREG(info.st_mode)) return FileReadError::NotRegularFile;
    if (uint64_t(info.st_size) > maxBytes) return FileReadError::TooLarge;
    return FileReadError::None;
  };
  // Looked at before opening: opening a device may already act on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errorOf(errno);
  if (FileReadError kind = kindOf(info); kind != FileReadError::None) return kind;
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd < 0) return errorOf(errno);
  // The path may have been swapped for something else in between.
  if (::fstat(file.fd, &info) != 0) return FileReadError::ReadFailed;
  if (FileReadError kind = kindOf(info); kind != FileReadError::None) return kind;
  bytes.resize(size_t(info.st_size));
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // The file may grow while it is read; read on up to the bound.
      if (bytes.size() > maxBytes) break;
      bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
    }
    ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return FileReadError::ReadFailed;
    }
    if (got == 0) break;
    filled += size_t(got);
  }
  bytes.resize(filled);
  if (filled > maxBytes) {
    bytes.clear();
    return FileReadError::TooLarge;
  }
  return FileReadError::None;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  std::string target = ResolveLinks(path);
  if (target.empty()) return false;
  struct stat original {};
  bool exists = ::stat(target.c_str(), &original) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists) {
    if (!S_ISREG(original.st_mode)) return false;
    // Replacing the file by a rename would get round its write protection: a file that could
    // not be opened for writing is refused, as a plain overwrite would be.
    if (::access(target.c_str(), W_OK) != 0) return false;
    // A rename would split a hard link, and only root may give a new file another's owner.
    bool keepIdentity = original.st_nlink > 1 || (::geteuid() != 0 && original.st_uid != ::geteuid());
    if (keepIdentity) return OverwriteInPlace(target, bytes);
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  switch (ReplaceByRename(target, bytes, exists ? &original : nullptr, 0666 & ~mask)) {
    case Replace::Done: return true;
    case Replace::NeedsInPlace: return OverwriteInPlace(target, bytes);
    case Replace::Failed: return false;
  }
  return false;
}

std::optional<std::string> FindInterruptedSave(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::string prefix = StateFileFor("backups", path, "-");
  if (prefix.empty()) return std::nullopt;
  fs::path prefixPath(prefix);
  std::string start = prefixPath.filename().string();
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  std::vector<std::string> stale;
  for (const auto& entry : fs::directory_iterator(prefixPath.parent_path(), error)) {
    std::string name = entry.path().filename().string();
    // A kill while a backup was being written may have left one of our temporaries.
    if (name.compare(0, start.size() + 1, "." + start) == 0 && name.find(TEMPORARY_INFIX) != std::string::npos) {
      stale.push_back(entry.path().string());
      continue;
    }
    if (name.size() == start.size() + 16 + 4 && name.compare(0, start.size(), start) == 0 &&
        name.compare(name.size() - 4, 4, ".nes") == 0) {
      found.emplace_back(entry.last_write_time(error), entry.path().string());
    }
  }
  for (const std::string& file : stale) ::unlink(file.c_str());
  std::sort(found.rbegin(), found.rend());  // the newest first
  std::string now;
  bool readable = ReadRegularFile(ResolveLinks(path), BACKUP_READ_LIMIT, now) == FileReadError::None;
  for (const auto& [time, backup] : found) {
    std::string meant = fs::path(backup).filename().string().substr(start.size(), 16);
    std::string old;
    if (ReadRegularFile(backup, BACKUP_READ_LIMIT, old) != FileReadError::None) continue;
    // The save finished, or its restore did: the backup is no longer needed.
    if (readable && (Hex(ContentHash(now)) == meant || now == old)) {
      ::unlink(backup.c_str());
      continue;
    }
    return backup;
  }
  return std::nullopt;
}

bool RestoreInterruptedSave(const std::string& path, const std::string& backup) {
  std::string old;
  if (ReadRegularFile(backup, BACKUP_READ_LIMIT, old) != FileReadError::None) return false;
  if (!WriteFileAtomically(path, old)) return false;
  ::unlink(backup.c_str());
  return true;
}

void DiscardInterruptedSave(const std::string& backup) {
  ::unlink(backup.c_str());
}

#else

FileReadError ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  bytes.clear();
  std::error_code error;
  auto status = fs::status(path, error);
  if (error || !fs::exists(status)) return FileReadError::NotFound;
  if (fs::is_directory(status)) return FileReadError::IsDirectory;
  if (!fs::is_regular_file(status)) return FileReadError::NotRegularFile;
  if (fs::file_size(path, error) > maxBytes) return FileReadError::TooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileReadError::NoPermission;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return bytes.size() > maxBytes ? FileReadError::TooLarge : FileReadError::None;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::path target(path);
  // A write-protected file is refused, as a plain overwrite would be.
  auto status = fs::status(target, error);
  if (!error && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
  fs::path temporary = target;
  temporary += ".brickwright-tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

std::optional<std::string> FindInterruptedSave(const std::string&) {
  return std::nullopt;
}
bool RestoreInterruptedSave(const std::string&, const std::string&) {
  return false;
}
void DiscardInterruptedSave(const std::string&) {}

#endif

}  // namespace bw

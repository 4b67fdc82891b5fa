#include "rom/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace bw {

namespace fs = std::filesystem;

#if defined(__unix__) || defined(__APPLE__)

static bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= size_t(written);
  }
  return true;
}

// A writable file in a folder where no file may be created cannot be replaced by a rename;
// it is overwritten in place, as a plain save would.
static bool OverwriteInPlace(const fs::path& target, std::string_view bytes) {
  int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::path target(path);
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) return false;
  }
  if (fs::is_directory(target, error)) return false;
  // Replacing the file by a rename would get round its write protection: a file that could not
  // be opened for writing is refused, as a plain overwrite would be.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target; built piece by piece (GCC 12 warns falsely on "." + name).
  std::string hiddenName = ".";
  hiddenName += target.filename().string();
  hiddenName += ".XXXXXX";
  std::string pattern = (folder / hiddenName).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return errno == EACCES && OverwriteInPlace(target, bytes);

  // Keep the original's permissions; a new file gets the usual ones for a user's document.
  struct stat original {};
  mode_t mode = 0666;
  if (::stat(target.c_str(), &original) == 0) {
    mode = original.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(pattern.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(pattern.c_str());
  return ok;
}

#else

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

#endif

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  char buffer[65536];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
  if (std::ferror(file.get())) {
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace bw

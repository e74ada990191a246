/*
 * Creates state directories and reads and replaces files, reporting a failure through the result
 * and an error text. A write goes to a temporary file beside the target, is flushed and then
 * renamed over it, so that a reader opening the path finds the old contents or the new, not a part
 * of them. writeAtomically() creates no directory, so ensureDirectory() has to come first where
 * one may not exist yet.
 */
#include "StateFile.h"

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ZEL {
namespace statefile {
namespace {

std::string describe(const std::string& what, const std::string& path, int errorNumber) {
  return what + " " + path + ": " + std::strerror(errorNumber);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return _fd; }
  // Closes now and reports the result (a delayed write error may show only here).
  int close() {
    const int result = ::close(_fd);
    // Keeps the destructor from closing the same number again, which another thread may have been
    // given by then.
    _fd = -1;
    return result;
  }

 private:
  int _fd;
};

bool isDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool writeAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  // write() may take only a part: of 10 bytes with 4 written, data moves on by 4 and left becomes
  // 6. An interrupted call is repeated.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void syncDirectory(const std::string& directory) {
  FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

std::string joinPath(const std::string& directory, const std::string& fileName) {
  if (directory.empty()) return fileName;
  if (directory.back() == '/') return directory + fileName;
  return directory + "/" + fileName;
}

bool ensureDirectory(const std::string& directory, std::string& error) {
  if (directory.empty()) {
    error = "the state directory is an empty path";
    return false;
  }
  if (isDirectory(directory)) return true;
  std::string::size_type position = 0;
  while (position != std::string::npos) {
    // For "/etc/cim/" the prefixes are "/etc", "/etc/cim" and, once no slash is left, the whole
    // path. Searching from position + 1 skips a leading slash.
    position = directory.find('/', position + 1);
    const std::string prefix = directory.substr(0, position);
    if (prefix.empty() || isDirectory(prefix)) continue;
    // EEXIST is accepted because another process may have created the directory since the test;
    // the check after the loop catches a plain file in its place.
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
      error = describe("cannot create directory", prefix, errno);
      return false;
    }
  }
  if (!isDirectory(directory)) {
    error = "not a directory: " + directory;
    return false;
  }
  return true;
}

ReadStatus readFile(const std::string& path, std::string& contents, std::string& error) {
  switch (files::readRegularFile(path, contents, error)) {
    case files::ReadStatus::Read:
      return ReadStatus::Read;
    case files::ReadStatus::Missing:
      return ReadStatus::Missing;
    case files::ReadStatus::Failed:
      break;
  }
  return ReadStatus::Failed;
}

bool writeAtomically(const std::string& path, const std::string& contents, std::string& error) {
  std::string temporary = path + ".tmpXXXXXX";
  // mkostemp() writes the chosen name over the X's, so it needs a writable buffer ending in a NUL.
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    error = describe("cannot create a temporary file for", path, errno);
    return false;
  }
  temporary = name.data();
  const char* step = nullptr;
  // mkostemp() creates the file readable by its owner only; fchmod() widens that, regardless of
  // the umask.
  if (::fchmod(fd.get(), 0644) != 0) {
    step = "cannot set the mode of";
  } else if (!writeAll(fd.get(), contents)) {
    step = "cannot write";
  } else if (::fsync(fd.get()) != 0) {
    step = "cannot flush";
  } else if (fd.close() != 0) {
    step = "cannot close";
  } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
    step = "cannot rename";
  }
  if (step != nullptr) {
    // Saved first, since unlink() may overwrite errno.
    const int errorNumber = errno;
    ::unlink(temporary.c_str());
    error = describe(step, temporary + " (replacing " + path + ")", errorNumber);
    return false;
  }
  syncDirectory(directoryOf(path));
  return true;
}

}  // namespace statefile
}  // namespace ZEL

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace files {
namespace {

const std::size_t kReadChunkBytes = 64 * 1024;
const mode_t kNewFileMode = 0644;

std::string describe(const std::string& what, const std::string& path, int errorNumber) {
  return what + " " + path + ": " + std::strerror(errorNumber);
}

// Closes a descriptor when it goes out of scope, unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return _fd; }
  int release() {
    const int fd = _fd;
    _fd = -1;
    return fd;
  }

 private:
  int _fd;
};

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string notRegular(const std::string& path, mode_t mode) {
  return path + " is " + kindOf(mode) + ", not a regular file: refused";
}

// Empty when the open file is a regular file within `limit`, else why it is refused. Its size
// goes to *size when that is given.
std::string refusal(int fd, const std::string& path, std::int64_t limit,
                    std::int64_t* size = nullptr) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return describe("cannot examine", path, errno);
  if (size != nullptr) *size = static_cast<std::int64_t>(info.st_size);
  if (!S_ISREG(info.st_mode)) return notRegular(path, info.st_mode);
  if (static_cast<std::int64_t>(info.st_size) > limit) {
    return path + " holds " + std::to_string(static_cast<std::int64_t>(info.st_size)) +
           " bytes, more than the limit of " + std::to_string(limit) + ": refused";
  }
  return std::string();
}

bool clearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

ReadStatus readRegularFile(const std::string& path, std::string& contents, std::string& error,
                           std::int64_t limit) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    error = describe("cannot open", path, errno);
    return ReadStatus::Failed;
  }
  std::int64_t size = 0;
  error = refusal(fd.get(), path, limit, &size);
  if (!error.empty()) return ReadStatus::Failed;
  std::string text;
  // Room for the whole file and the end of file behind it, so that a file read whole is
  // held without the spare room of a growing string.
  text.reserve(static_cast<std::size_t>(size) + 1);
  std::vector<char> buffer(kReadChunkBytes);
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      error = describe("cannot read", path, errno);
      return ReadStatus::Failed;
    }
    if (got == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (static_cast<std::int64_t>(text.size()) > limit) {
      error = path + " grew past the limit of " + std::to_string(limit) + " bytes: refused";
      return ReadStatus::Failed;
    }
  }
  contents.swap(text);
  return ReadStatus::Read;
}

int openRegularFileForAppend(const std::string& path, std::string& error, std::int64_t limit) {
  Descriptor fd(::open(path.c_str(),
                       O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                       kNewFileMode));
  if (fd.get() < 0) {
    // A FIFO without a reader or a directory fails to open for writing: say what it is.
    const int openError = errno;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      error = notRegular(path, info.st_mode);
    } else {
      error = describe("cannot open", path, openError);
    }
    return -1;
  }
  error = refusal(fd.get(), path, limit);
  if (!error.empty()) return -1;
  if (!clearNonBlocking(fd.get())) {
    error = describe("cannot set up", path, errno);
    return -1;
  }
  return fd.release();
}

}  // namespace files

// RefusedFiles: for tests, a scratch directory holding one file of each kind a setting may
// name but the house refuses to open (a FIFO, a directory, a sparse file one byte past the
// size limit), plus /dev/zero, each with the reason text it is refused with.
//
// The object owns the directory and removes it with everything in it when destroyed. The
// constructor throws std::runtime_error when the directory or a file cannot be made. Not
// shared between threads.
#pragma once

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace files {

struct RefusedFile {
  std::string path;
  const char* reason;
};

class RefusedFiles {
 public:
  RefusedFiles() {
    char pattern[] = "/tmp/zel-refused-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a scratch directory");
    _dir = pattern;
    const std::string fifo = _dir + "/fifo";
    const std::string directory = _dir + "/directory";
    const std::string oversized = _dir + "/oversized";
    if (::mkfifo(fifo.c_str(), 0600) != 0 || ::mkdir(directory.c_str(), 0700) != 0) {
      throw std::runtime_error("cannot make a FIFO and a directory in " + _dir);
    }
    const int fd = ::open(oversized.c_str(), O_WRONLY | O_CREAT, 0600);
    const bool sized = fd >= 0 && ::ftruncate(fd, kMaxFileBytes + 1) == 0;
    if (fd >= 0) ::close(fd);
    if (!sized) throw std::runtime_error("cannot make an oversized file in " + _dir);
    _cases = {{fifo, "is a FIFO, not a regular file"},
              {"/dev/zero", "is a character device, not a regular file"},
              {directory, "is a directory, not a regular file"},
              {oversized, "more than the limit of 67108864"}};
  }
  ~RefusedFiles() { std::system(("rm -rf '" + _dir + "'").c_str()); }
  RefusedFiles(const RefusedFiles&) = delete;
  RefusedFiles& operator=(const RefusedFiles&) = delete;

  const std::vector<RefusedFile>& cases() const { return _cases; }

 private:
  std::string _dir;
  std::vector<RefusedFile> _cases;
};

}  // namespace files

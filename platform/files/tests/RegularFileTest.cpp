// Opening the files that settings name: only regular files within the size limit are read or
// appended to, and nothing blocks or reads without end.
#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A scratch directory holding one file of each kind a setting could name.
class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array, and dir can
    // only be copied from it after the call.
    char pattern[] = "/tmp/zel-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    ASSERT_EQ(::mkfifo(fifo().c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(subdir().c_str(), 0700), 0);
    std::ofstream(plain()) << "hello";
    // Sparse: one byte past the limit costs no disk.
    const int fd = ::open(oversized().c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // 67108864 + 1 = 67108865 bytes, the smallest size that the `st_size > limit` check refuses.
    ASSERT_EQ(::ftruncate(fd, files::kMaxFileBytes + 1), 0);
    ::close(fd);
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

 public:
  // The path helpers are public because the lambdas in refusedCases, which are not members of the
  // fixture, call them. They give useful paths only once SetUp has set dir.
  std::string fifo() const { return dir + "/fifo"; }
  std::string subdir() const { return dir + "/subdir"; }
  std::string plain() const { return dir + "/plain"; }
  std::string oversized() const { return dir + "/oversized"; }

  std::string dir;
};

// The path is a function of the fixture because the scratch directory has a new name for each
// test. The reason is only a part of the expected error text, matched with find.
struct RefusedCase {
  const char* name;
  std::function<std::string(const RegularFileTest&)> path;
  const char* reason;
};

std::vector<RefusedCase> refusedCases() {
  return {
      {"fifo", [](const RegularFileTest& t) { return t.fifo(); }, "is a FIFO, not a regular file"},
      {"dev zero", [](const RegularFileTest&) { return std::string("/dev/zero"); },
       "is a character device, not a regular file"},
      {"directory", [](const RegularFileTest& t) { return t.subdir(); },
       "is a directory, not a regular file"},
      {"oversized", [](const RegularFileTest& t) { return t.oversized(); },
       "more than the limit of 67108864"},
  };
}

TEST_F(RegularFileTest, ReadRefusesWhatIsNotASmallRegularFile) {
  for (const RefusedCase& c : refusedCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = c.path(*this);
    // A marker value: readRegularFile collects into a local string and swaps it into contents only
    // on success, so a refusal must leave this text in place.
    std::string contents = "untouched";
    std::string error;
    EXPECT_EQ(files::readRegularFile(path, contents, error), files::ReadStatus::Failed);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(contents, "untouched");
  }
}

TEST_F(RegularFileTest, AppendRefusesWhatIsNotASmallRegularFile) {
  // The cases reach their refusal by two routes. The FIFO has no reader and the directory cannot
  // be written, so open itself fails and the reason comes from stat on the path; /dev/zero and the
  // oversized file do open and are refused through fstat on the descriptor.
  for (const RefusedCase& c : refusedCases()) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(files::openRegularFileForAppend(c.path(*this), error), -1);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(RegularFileTest, ReadsARegularFileAndTellsAMissingOne) {
  std::string contents;
  std::string error;
  EXPECT_EQ(files::readRegularFile(plain(), contents, error), files::ReadStatus::Read);
  EXPECT_EQ(contents, "hello");
  EXPECT_EQ(files::readRegularFile(dir + "/none", contents, error), files::ReadStatus::Missing);
  // A file exactly at the limit is accepted.
  EXPECT_EQ(files::readRegularFile(plain(), contents, error, 5), files::ReadStatus::Read);
  // "hello" is 5 bytes: 5 > 5 is false and passes above, while 5 > 4 is refused here before a byte
  // is read.
  EXPECT_EQ(files::readRegularFile(plain(), contents, error, 4), files::ReadStatus::Failed);
}

TEST_F(RegularFileTest, AppendsToARegularFileAndCreatesAMissingOne) {
  for (const std::string& path : {plain(), dir + "/new"}) {
    SCOPED_TRACE(path);
    std::string error;
    const int fd = files::openRegularFileForAppend(path, error);
    ASSERT_GE(fd, 0) << error;
    // The file is opened with O_NONBLOCK so that open cannot hang; the flag must be cleared again
    // before the descriptor reaches the caller, who expects blocking writes.
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(::write(fd, "!", 1), 1);
    ::close(fd);
  }
  std::string contents;
  std::string error;
  ASSERT_EQ(files::readRegularFile(plain(), contents, error), files::ReadStatus::Read);
  // O_APPEND puts the byte behind the existing text; a write at offset 0 would give "!ello".
  EXPECT_EQ(contents, "hello!");
}

}  // namespace

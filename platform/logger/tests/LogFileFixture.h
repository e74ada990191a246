// LogFileTest: a test fixture that points ZEL_LOG_FILE at a fresh file for the test's duration
// and reads the lines written to it. The file is the fixture's: removed at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace logtest {

// The lines of the file at `path` (none when it is missing).
inline std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> result;
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// A fresh empty file under /tmp; its name.
inline std::string freshFile(const char* stem) {
  std::string pattern = std::string("/tmp/") + stem + "_XXXXXX";
  const int fd = mkstemp(&pattern[0]);
  if (fd >= 0) close(fd);
  return fd >= 0 ? pattern : std::string();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _path = freshFile("zel_logger_test");
    ASSERT_FALSE(_path.empty());
    setenv("ZEL_LOG_FILE", _path.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZEL_LOG_FILE");
    std::remove(_path.c_str());
  }
  std::vector<std::string> lines() const { return linesOf(_path); }
  std::string _path;
};

}  // namespace logtest

// Test helpers shared by the platform layers' tests: a fresh state directory per test, and
// environment variables that are put back as they were when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeltest {

// Sets environment variables for one test and restores the previous values afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& entry : _saved) {
      if (entry.second) {
        ::setenv(entry.first.c_str(), entry.second->c_str(), 1);
      } else {
        ::unsetenv(entry.first.c_str());
      }
    }
  }

  void set(const std::string& name, const std::string& value) {
    save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  void unset(const std::string& name) {
    save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void save(const std::string& name) {
    if (_saved.count(name) != 0) return;
    const char* value = std::getenv(name.c_str());
    _saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> _saved;
};

inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A fixture whose tests each get an empty state directory, named by ZEL_STATE_DIR.
class StateDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    _stateDir = name.data();
    _environment.set("ZEL_STATE_DIR", _stateDir.string());
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(_stateDir, ignored);
  }

  const std::filesystem::path& stateDir() const { return _stateDir; }
  ScopedEnvironment& environment() { return _environment; }

  // The names of the files in the state directory, sorted.
  std::vector<std::string> stateFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_stateDir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path _stateDir;
  ScopedEnvironment _environment;
};

}  // namespace zeltest

// Test helpers of the simulated libraries: a fixture that serves a JSON text as the hardware
// description, gives each test an empty state directory (ZEL_STATE_DIR) and captures the log,
// and readers that show a getter's result and out-value as text for table tests.
#pragma once

#include "ComputerSystemMRATestHooks.h"
#include "LogCapture.h"
#include "Logger.h"
#include "MPMRATestHooks.h"
#include "hw/HardwareDescription.h"
#include "hw/SectionView.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace hwtest {

// Sets environment variables for one test and puts the previous values back afterwards.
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

class HardwareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hwsystem-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    _stateDir = name.data();
    _environment.set("ZEL_STATE_DIR", _stateDir.string());
    _environment.unset("ZEL_HARDWARE_DESCRIPTION");
    hw::SectionView::forgetForTests();
    ComputerSystemMRATestHooks::reset();
    MPMRATestHooks::reset();
  }

  void TearDown() override {
    hw::HardwareDescription::resetForTests();
    hw::SectionView::forgetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(_stateDir, ignored);
  }

  // Serves `json` as the hardware description from now on.
  static void describe(const std::string& json) { hw::HardwareDescription::setTextForTests(json); }

  const std::filesystem::path& stateDir() const { return _stateDir; }

  // The warnings logged since the test began that contain `fragment`.
  std::size_t warnings(const std::string& fragment) const {
    return capture.count(LogLevel::Warning, fragment);
  }

  Logger logger{"hwsystem_test"};
  LogCapture capture;

 private:
  std::filesystem::path _stateDir;
  ScopedEnvironment _environment;
};

// The text form of a getter's out-value, for comparing against a table.
inline std::string show(const std::string& value) {
  return "\"" + value + "\"";
}
inline std::string show(bool value) {
  return value ? "true" : "false";
}
template <typename T>
std::string show(const T& value) {
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    std::string text = "[";
    for (const auto& element : value) text += (text.size() > 1 ? "," : "") + show(element);
    return text + "]";
  }
}

// One getter of a record: its name as a "fail" list names it, how to call it (from a value
// preset to `untouched`, giving the result and the out-value as text), and the text it gives
// for the test's description.
template <typename Record>
struct GetterCase {
  std::string getter;
  std::function<int(const Record&, std::string&)> read;
  std::string expected;
  std::string untouched;
};

template <typename Record, typename T>
GetterCase<Record> getterCase(const std::string& getter, int (Record::*method)(T&) const,
                              const std::string& expected, T untouched) {
  return {getter,
          [method, untouched](const Record& record, std::string& shown) {
            T out = untouched;
            const int rc = (record.*method)(out);
            shown = show(out);
            return rc;
          },
          expected, show(untouched)};
}

// How gtest shows a getter case: by its getter.
template <typename Record>
void PrintTo(const GetterCase<Record>& c, std::ostream* out) {
  *out << c.getter;
}

// The gtest name of a getter case: letters and digits only.
template <typename Record>
std::string caseName(const ::testing::TestParamInfo<GetterCase<Record>>& info) {
  std::string name;
  for (char c : info.param.getter) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

// Checks every case of `cases` on `record`: the one named `failing` (none when empty) fails
// and leaves its out-value alone, every other one delivers its expected value.
template <typename Record>
void expectGetters(const Record& record, const std::vector<GetterCase<Record>>& cases,
                   const std::string& failing = "") {
  for (const GetterCase<Record>& c : cases) {
    std::string shown;
    const int rc = c.read(record, shown);
    if (c.getter == failing) {
      EXPECT_NE(rc, 0) << c.getter;
      EXPECT_EQ(shown, c.untouched) << c.getter;
    } else {
      EXPECT_EQ(rc, 0) << c.getter;
      EXPECT_EQ(shown, c.expected) << c.getter;
    }
  }
}

}  // namespace hwtest

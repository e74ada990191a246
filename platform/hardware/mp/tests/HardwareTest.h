// Test helpers of the simulated libraries: a fixture that serves a JSON text as the hardware
// description, gives each test an empty state directory (ZEL_STATE_DIR) and captures the log,
// and readers that show a getter's result and out-value as text for table tests.
#pragma once

#include "ComputerSystemMRATestHooks.h"
#include "LogCapture.h"
#include "Logger.h"
#include "MPMRATestHooks.h"
#include "StateDirFixture.h"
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

typedef zeltest::ScopedEnvironment ScopedEnvironment;

inline std::string readText(const std::filesystem::path& path) {
  return zeltest::readText(path);
}
inline void writeText(const std::filesystem::path& path, const std::string& text) {
  zeltest::writeText(path, text);
}

class HardwareTest : public zeltest::StateDirTest {
 protected:
  void SetUp() override {
    zeltest::StateDirTest::SetUp();
    environment().unset("ZEL_HARDWARE_DESCRIPTION");
    hw::SectionView::forgetForTests();
    ComputerSystemMRATestHooks::reset();
    MPMRATestHooks::reset();
  }

  void TearDown() override {
    hw::HardwareDescription::resetForTests();
    hw::SectionView::forgetForTests();
    zeltest::StateDirTest::TearDown();
  }

  // Serves `json` as the hardware description from now on.
  static void describe(const std::string& json) { hw::HardwareDescription::setTextForTests(json); }

  // The warnings logged since the test began that contain `fragment`.
  std::size_t warnings(const std::string& fragment) const {
    return capture.count(LogLevel::Warning, fragment);
  }

  Logger logger{"hwsystem_test"};
  LogCapture capture;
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

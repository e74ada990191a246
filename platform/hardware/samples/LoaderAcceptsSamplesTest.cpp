// The description loader serves the sample as its embedded description, and
// reads both example files without a complaint in the log.
#include <hw/HardwareDescription.h>

#include "LogCapture.h"
#include "Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Json = nlohmann::json;
using ::testing::IsEmpty;

// Opening in binary mode keeps line endings as they are, which the byte for byte comparison with
// the embedded text relies on. A file that cannot be opened records a failure and yields an empty
// text.
std::string slurp(const std::string& name) {
  std::ifstream in(std::string(HW_SAMPLES_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << "cannot open " << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Loader : public ::testing::Test {
 protected:
  // Running this in the destructor restores the state even when a test stops early. The variable
  // is cleared before the reset, so that a later load cannot pick up the path of this test.
  ~Loader() override {
    ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
    hw::HardwareDescription::resetForTests();
  }

  // The description in force, with what the loader logged at warning and error.
  Json current(std::vector<std::string>& complaints) {
    // The capture must exist before the description is requested, or messages logged while loading
    // would be missed. Warnings come first in the list, then errors, whatever order they were
    // logged in.
    LogCapture capture;
    const Json document = hw::HardwareDescription::current(_logger).document(_logger);
    complaints = capture.texts(LogLevel::Warning);
    for (auto& e : capture.texts(LogLevel::Error)) complaints.push_back(e);
    return document;
  }

  Logger _logger{"hwsamples_test"};
};

TEST_F(Loader, EmbedsTheSampleFileAndServesItWhenNoneIsNamed) {
  const std::string text = slurp("sample-server.json");
  EXPECT_EQ(hw::HardwareDescription::sampleText(), text);
  ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
  std::vector<std::string> complaints;
  EXPECT_EQ(current(complaints), Json::parse(text));
  EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(Loader, ReadsBothFilesWithoutComplaint) {
  for (const char* name : {"sample-server.json", "sample-server-faults.json"}) {
    const std::string path = std::string(HW_SAMPLES_DIR) + "/" + name;
    ::setenv("ZEL_HARDWARE_DESCRIPTION", path.c_str(), 1);
    // There is no reset between the two passes, so changing the variable must by itself make the
    // loader switch to the second file.
    std::vector<std::string> complaints;
    EXPECT_EQ(current(complaints), Json::parse(slurp(name))) << name;
    EXPECT_THAT(complaints, IsEmpty()) << name;
    EXPECT_EQ(hw::HardwareDescription::sourceName(), path);
  }
}

}  // namespace

// The storage setting of a logical drive (ZEL_VLStorageSetting) through the
// storage library: its key and every property in order with its CIM type,
// the redundancy goal, maximum and minimum of each tolerance, and a drive
// that has left the last poll.
#include "LogicalDriveDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

using namespace volumes;

const char* const kSetting = "ZEL_VLStorageSetting";

class SettingTest : public StorageFixture {
 protected:
  // Replaces the loaded description with a single drive and returns its setting as property lines
  // in answer order. The argument is a run of JSON members without surrounding braces, such as
  // "tolerance": 0, because it is spliced into the drive's object.
  std::vector<std::string> settingLines(const std::string& drive) {
    load(oneDrive(drive));
    return got(settingPath());
  }
};

TEST_F(SettingTest, SettingHasEveryPropertyInOrder) {
  // Vector equality compares position by position, so a property that moves, changes its CIM type
  // or is added fails the test just as a wrong value does. Tolerance 4 gives the RAID 5 name and 1
  // for all six redundancy values.
  const std::vector<std::string> expected = {R"(string InstanceID = "ZEL_VLStorageSetting-LD1")",
                                             "uint16 ChangeableType = 0",
                                             "uint8 DeltaReservationGoal = 0",
                                             "uint8 DeltaReservationMax = 0",
                                             "uint8 DeltaReservationMin = 0",
                                             R"(string ElementName = "RAID 5")",
                                             "boolean NoSinglePointOfFailure = true",
                                             "uint16 DataRedundancyGoal = 1",
                                             "uint16 DataRedundancyMax = 1",
                                             "uint16 DataRedundancyMin = 1",
                                             "uint16 PackageRedundancyGoal = 1",
                                             "uint16 PackageRedundancyMax = 1",
                                             "uint16 PackageRedundancyMin = 1"};
  // The status passed here appears in none of the expected lines. The same instance is then read
  // by enumeration, and its path must be the only one named.
  EXPECT_EQ(settingLines(R"("tolerance": 4, "status": 3)"), expected);
  EXPECT_EQ(onlyInstance(kSetting), expected);
  EXPECT_EQ(sortedNames(kSetting), std::vector<std::string>{settingPath()});
}

struct ToleranceCase {
  const char* name;
  int tolerance;
  std::vector<std::string> lines;  // ElementName onward
};

// Goal, Max and Min of a group share one value, and the data group comes before the package group.
// For example, redundancy("2", "1") yields three DataRedundancy lines ending in 2, then three
// PackageRedundancy lines ending in 1.
std::vector<std::string> redundancy(const char* data, const char* package) {
  std::vector<std::string> lines;
  for (const char* bound : {"Goal", "Max", "Min"}) {
    lines.push_back(std::string("uint16 DataRedundancy") + bound + " = " + data);
  }
  for (const char* bound : {"Goal", "Max", "Min"}) {
    lines.push_back(std::string("uint16 PackageRedundancy") + bound + " = " + package);
  }
  return lines;
}

std::vector<std::string> withRedundancy(std::vector<std::string> head, const char* data,
                                        const char* package) {
  // The tail needs a name of its own: begin() and end() must come from the same vector, and two
  // separate calls to redundancy() would give iterators into different temporaries.
  const std::vector<std::string> tail = redundancy(data, package);
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class SettingToleranceTest : public SettingTest,
                             public testing::WithParamInterface<ToleranceCase> {};

TEST_P(SettingToleranceTest, RedundancyFollowsTheToleranceUpToNine) {
  const std::vector<std::string> lines =
      settingLines(R"("tolerance": )" + std::to_string(GetParam().tolerance));
  // This must stop the test rather than just record a failure, since begin() + 5 is undefined on a
  // shorter vector. The five skipped lines are InstanceID, ChangeableType and the three
  // DeltaReservation values, which do not vary with the tolerance.
  ASSERT_GE(lines.size(), 5u);
  // Comparing the whole remainder also proves absence: for tolerances 0, 10, 11 and -1 only two
  // lines are expected, so a redundancy property reported as 0 would fail.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), GetParam().lines);
}

// Redundancy lines are expected for 1, 2, 7 and 9 only. The negative case needs the R"x(...)x"
// delimiter because its text contains a parenthesis followed by a quote, which would end a plain
// raw string early. Each case name becomes part of the test name, so it must be unique and made of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, SettingToleranceTest,
    testing::Values(ToleranceCase{"None",
                                  0,
                                  {R"(string ElementName = "No Fault Tolerance")",
                                   "boolean NoSinglePointOfFailure = false"}},
                    ToleranceCase{"Raid0", 1,
                                  withRedundancy({R"(string ElementName = "RAID 0")",
                                                  "boolean NoSinglePointOfFailure = false"},
                                                 "1", "0")},
                    ToleranceCase{"Raid1", 2,
                                  withRedundancy({R"(string ElementName = "RAID 1")",
                                                  "boolean NoSinglePointOfFailure = true"},
                                                 "2", "1")},
                    ToleranceCase{"Raid6", 7,
                                  withRedundancy({R"(string ElementName = "RAID 6")",
                                                  "boolean NoSinglePointOfFailure = true"},
                                                 "1", "2")},
                    ToleranceCase{"Raid6Wide", 9,
                                  withRedundancy({R"(string ElementName = "RAID 6 Wide")",
                                                  "boolean NoSinglePointOfFailure = true"},
                                                 "1", "2")},
                    // The volume maps 10 and 11; the setting stops at 9.
                    ToleranceCase{"Raid1Paired",
                                  10,
                                  {R"(string ElementName = "RAID 1 Paired")",
                                   "boolean NoSinglePointOfFailure = true"}},
                    ToleranceCase{"Raid10Paired",
                                  11,
                                  {R"(string ElementName = "RAID 1+0 Paired")",
                                   "boolean NoSinglePointOfFailure = true"}},
                    ToleranceCase{"Negative",
                                  -1,
                                  {R"x(string ElementName = "Fault Tolerance -1 (0xffffffff)")x",
                                   "boolean NoSinglePointOfFailure = false"}}),
    [](const testing::TestParamInfo<ToleranceCase>& info) { return std::string(info.param.name); });

// The same key: the poll changes the drive rather than removing it, so the
// setting stays while the last polled list no longer holds its serial number.
TEST_F(SettingTest, DriveGoneFromThePollStaysNamedAndItsGetFailsWithStatus100) {
  load(oneDrive());
  // Pins the starting point: the setting is already named after LD1 before the description
  // changes.
  ASSERT_EQ(sortedNames(kSetting), std::vector<std::string>{settingPath()});
  load(drivesDescription({R"("key": "ld", "serialNumber": "LD2")"}));
  // The poll has to succeed before the checks below mean anything; without it a failing get could
  // not be put down to the missing drive.
  ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok());
  const cimom::Reply reply = get(settingPath());
  // The failure is checked in three places: the return code, the message given to the caller and
  // the log.
  EXPECT_EQ(static_cast<int>(reply.rc), kDriveGoneStatus);
  EXPECT_EQ(reply.message, kDriveGoneText);
  EXPECT_NE(logText().find(kDriveGoneText), std::string::npos);
  // Naming and reading differ here: the old path is still listed although a get on it fails, so a
  // listed name does not guarantee a readable instance.
  EXPECT_EQ(sortedNames(kSetting), std::vector<std::string>{settingPath()});
}

}  // namespace
}  // namespace storagetest

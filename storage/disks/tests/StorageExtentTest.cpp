// The storage extent of a physical disk (ZEL_VLStorageExtent) through the
// storage library: its keys with and without a serial number (blanks alone
// count as none; the controller is named by SystemName, not by DeviceID),
// every property in order with its CIM type, the status of every kind of
// status code, the power-on hours left out at 0, and a disk that has left the
// last poll.
#include "DiskDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kExtent = "ZEL_VLStorageExtent";
// The test compares the whole reply message with this text, so it must match to the letter, down
// to the blank after "getInstance,".
const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
const int kDiskGone = 100;

// Left at its default, the system name is the first controller's. The second controller of a
// description answers to the same text with "-2" appended, which the serial-less test passes in.
std::string extentPath(const std::string& deviceId, const std::string& systemName = kControllerId) {
  return devicePath(kExtent, deviceId, systemName);
}

// The status of the extent: the three status properties and ExtentStatus.
struct Status {
  std::string operationalStatus;
  std::string healthState;
  std::string descriptions;
  std::string extentStatus;
};

// Values are kept as the text the instance prints, so linesOf only joins strings. The first three
// go in without quotes, which linesOf adds; the status arrays already carry their braces.
struct Extent {
  std::string deviceId;
  std::string name;
  std::string elementName;
  Status status;
  std::string blockSize;
  std::string totalBlocks;
  std::string powerOnHours;  // empty: left out
};

// Tests compare this list as a whole, so a property that moves, appears or changes its CIM type
// fails them. SystemName must stay at index 2, because the serial-less test overwrites that entry
// for the second controller. The one block count feeds both ConsumableBlocks and NumberOfBlocks.
std::vector<std::string> linesOf(const Extent& e) {
  std::vector<std::string> lines = {R"(string SystemCreationClassName = "ZEL_VLArraySystem")",
                                    R"(string CreationClassName = "ZEL_VLStorageExtent")",
                                    std::string("string SystemName = \"") + kControllerId + "\"",
                                    "string DeviceID = \"" + e.deviceId + "\"",
                                    "string Name = \"" + e.name + "\"",
                                    "string ElementName = \"" + e.elementName + "\"",
                                    "uint16 HealthState = " + e.status.healthState,
                                    "uint16[] OperationalStatus = " + e.status.operationalStatus,
                                    "string[] StatusDescriptions = " + e.status.descriptions,
                                    "uint16[] ExtentStatus = " + e.status.extentStatus,
                                    "uint16 EnabledDefault = 2",
                                    "uint16 EnabledState = 5",
                                    "uint16 RequestedState = 12",
                                    "uint64 BlockSize = " + e.blockSize,
                                    "uint64 ConsumableBlocks = " + e.totalBlocks,
                                    "uint64 NumberOfBlocks = " + e.totalBlocks,
                                    "boolean Primordial = true"};
  if (!e.powerOnHours.empty()) lines.push_back("uint64 TotalPowerOnHours = " + e.powerOnHours);
  return lines;
}

// The members stand in the order of Status: operational status, health state, descriptions, extent
// status.
const Status kOk = {"{2}", "5", R"({"Physical Disk is operating properly"})", "{2}"};

class StorageExtentTest : public StorageFixture {
 protected:
  // ASSERT_TRUE in a helper leaves only the helper: a failed run is recorded, but the calling test
  // goes on with its next line.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
};

// --- keys and properties ----------------------------------------------------

TEST_F(StorageExtentTest, ExtentHasEveryPropertyInOrderOnTheJoinedModelAndSerial) {
  // The block count is above 4294967295, so a value cut to 32 bits anywhere on the way would show.
  load(oneDisk(diskWith(R"("blockSize": 4096, "totalBlocks": "7814037168", )"
                        R"("totalPowerOnHours": 1200)")));
  // The same serial number appears in two forms: DeviceID joins it to the model with its blanks
  // dropped, while Name keeps them, leading and trailing ones included.
  const std::vector<std::string> expected = linesOf(
      {"VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3", kOk, "4096", "7814037168", "1200"});
  EXPECT_EQ(onlyInstance(kExtent), expected);
  const std::string path = extentPath("VX300GB-3QK0AB1");
  EXPECT_EQ(sortedNames(kExtent), std::vector<std::string>{path});
  // Reading by path takes the lookup by key, apart from the enumeration above, and must give the
  // same lines.
  EXPECT_EQ(got(path), expected);
}

TEST_F(StorageExtentTest, PowerOnHoursAreLeftOutAtZero) {
  load(oneDisk(diskWith(R"("totalPowerOnHours": 0)")));
  // An empty last member makes linesOf drop the hours line altogether, so an instance reporting
  // "TotalPowerOnHours = 0" would fail here.
  EXPECT_EQ(onlyInstance(kExtent),
            linesOf({"VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3", kOk, "512", "0", ""}));
}

class SerialLessExtentTest : public StorageExtentTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(SerialLessExtentTest, BoxAndBayNameTheExtentAndSystemNameItsController) {
  // The parameter lands between the quotes of the serial number, giving either an empty text or
  // three blanks. The model is present in both runs, yet it must not reach the DeviceID.
  const std::string disk = std::string(R"("serialNumber": ")") + GetParam() +
                           R"(", "model": "M", "enclosureBoxNumber": 2, "bay": 5)";
  // Both controllers get the same box and bay, and only the second disk has hours. A lookup that
  // ignored the controller would return the wrong hours for one of the two paths.
  load(description({{disk}, {disk + R"(, "totalPowerOnHours": 7)"}}));
  const std::string first = extentPath("2:5");
  // Both DeviceIDs are "2:5", so SystemName alone keeps the two paths apart.
  const std::string second = extentPath("2:5", std::string(kControllerId) + "-2");
  EXPECT_EQ(sortedNames(kExtent), (std::vector<std::string>{first, second}));
  // Each finds its own controller's disk; a serial number of blanks names nothing.
  std::vector<std::string> expected = linesOf({"2:5", "", "", kOk, "512", "0", ""});
  // The disk text gives no block size, block count or hours; the instance is still expected to
  // report 512 and 0 and to leave the hours out.
  EXPECT_EQ(got(first), expected);
  std::vector<std::string> onSecond = linesOf({"2:5", "", "", kOk, "512", "0", "7"});
  // linesOf writes the first controller's name every time, so the SystemName entry is replaced for
  // the second one.
  onSecond[2] = std::string("string SystemName = \"") + kControllerId + "-2\"";
  EXPECT_EQ(got(second), onSecond);
}

INSTANTIATE_TEST_SUITE_P(Serials, SerialLessExtentTest, testing::Values("", "   "),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Test names cannot hold blanks, so the parameter itself cannot serve
                           // as one. A first character of '\0' marks the empty text.
                           return std::string(*info.param == '\0' ? "Empty" : "Blanks");
                         });

// --- status -----------------------------------------------------------------

struct StatusCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of letters
  // and digits.
  const char* name;
  // Raw JSON pasted after "status": plain codes are bare numbers, while extended codes are
  // hexadecimal strings that bring their own quotes.
  const char* status;
  Status expected;
};

class ExtentStatusTest : public StorageExtentTest,
                         public testing::WithParamInterface<StatusCase> {};

TEST_P(ExtentStatusTest, StatusCodeGivesTheStatusProperties) {
  load(oneDisk(diskWith(std::string(R"("status": )") + GetParam().status)));
  EXPECT_EQ(onlyInstance(kExtent), linesOf({"VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3",
                                            GetParam().expected, "512", "0", ""}));
}

// Ends in a comma and a blank because a second description always follows it; the text that
// follows closes the array.
const char* const kDegraded = "\"Physical Disk is degraded.\", ";
const char* const kUnknownExtended = "\"Physical Disk has unknown extended status.\"}";

// `code` is the decimal form of the hexadecimal `status`: "0x8000" goes with "32768" and gives
// "{3, 32768}". `condition` must end with its closing quote and brace, since only the opening
// brace is added here.
StatusCase degradedCase(const char* name, const char* status, const char* code,
                        const std::string& condition) {
  return {name, status,
          Status{std::string("{3, ") + code + "}", "10", "{" + std::string(kDegraded) + condition,
                 "{2}"}};
}

// Zero, five and minus one lie outside the plain codes 1 to 4 and must all give the unknown
// status. Rebuilding is the one extended code that keeps health 5, and the only case with extent
// status 11. Plain code 4 and extended 0x8003 both report 32771; the leading 6 or 3, the health
// state and the description tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Codes, ExtentStatusTest,
    testing::Values(
        StatusCase{"Ok", "1", kOk},
        StatusCase{"PredictedToFail",
                   "2",
                   {"{5}", "10", R"({"Physical Disk is predicted to fail."})", "{2}"}},
        StatusCase{"Failed", "3", {"{6}", "25", R"({"Physical Disk has failed."})", "{2}"}},
        StatusCase{"FailedOnAllPaths",
                   "4",
                   {"{6, 32771}", "25",
                    R"({"Physical Disk has failed.", )"
                    R"("Physical Disk has had a failure on all of its paths."})",
                    "{2}"}},
        StatusCase{"Rebuilding",
                   R"("0x8005")",
                   {"{2, 32773}", "5",
                    R"({"Physical Disk is operating properly", )"
                    R"("Physical Disk data is being rebuilt."})",
                    "{11}"}},
        degradedCase("EraseQueued", R"("0x8000")", "32768",
                     "\"Physical Disk has secure erase queued.\"}"),
        degradedCase("Erasing", R"("0x8001")", "32769",
                     "\"Physical Disk has secure erase in progress.\"}"),
        degradedCase("Erased", R"("0x8002")", "32770",
                     "\"Physical Disk has completed secure erase.\"}"),
        degradedCase("FailedOnOnePath", R"("0x8003")", "32771",
                     "\"Physical Disk has had a failure on one of its paths.\"}"),
        // Every other extended code is degraded, with the code itself second.
        degradedCase("UnknownExtended", R"("0x8004")", "32772", kUnknownExtended),
        degradedCase("WornOut", R"("0x8006")", "32774", kUnknownExtended),
        degradedCase("NotAuthenticated", R"("0x8007")", "32775", kUnknownExtended),
        degradedCase("PastTheKnownCodes", R"("0x8008")", "32776", kUnknownExtended),
        StatusCase{"Zero", "0", {"{0}", "0", R"({"Physical Disk Unknown"})", "{2}"}},
        StatusCase{"Five", "5", {"{0}", "0", R"({"Physical Disk Unknown"})", "{2}"}},
        StatusCase{"Negative", "-1", {"{0}", "0", R"({"Physical Disk Unknown"})", "{2}"}}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// --- a disk that has left the poll ------------------------------------------

TEST_F(StorageExtentTest, DiskGoneFromThePollStaysNamedAndItsGetFailsWithStatus100) {
  // The same key: the poll changes the disk rather than removing it, so the
  // extent stays while the last polled list no longer holds its identity.
  load(oneDisk(R"("key": "d", "serialNumber": "S1", "model": "M")"));
  // The extent must exist before the disk changes, or the failed read further down would prove
  // nothing about a disk that has gone.
  ASSERT_EQ(sortedNames(kExtent).size(), 1u);
  // Key "d" stays while the serial number changes from S1 to S2, so the new list has a disk, but
  // none that matches "M-S1".
  load(oneDisk(R"("key": "d", "serialNumber": "S2", "model": "M")"));
  // The worker runs before the checks, so they also show that its pass leaves the old extent in
  // place.
  performWork();
  const cimom::Reply reply = get(extentPath("M-S1"));
  EXPECT_EQ(static_cast<int>(reply.rc), kDiskGone);
  EXPECT_EQ(reply.message, kNotFound);
  // The failed read does not remove the extent, and none named "M-S2" has been added beside it.
  EXPECT_EQ(sortedNames(kExtent), std::vector<std::string>{extentPath("M-S1")});
  // The failure must reach the log as well as the caller, with the same text.
  EXPECT_NE(logText().find(kNotFound), std::string::npos);
}

}  // namespace
}  // namespace storagetest

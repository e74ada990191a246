// The storage volume of a logical drive (ZEL_VLStorageVolume) through the
// storage library: its keys and every property in order with its CIM type,
// the redundancy of each tolerance, the status of each kind of status code,
// the properties present only for some drives, a drive that has left the last
// poll, the volume a volume alert names, and "Identify" with its method
// dispatch.
#include "LogicalDriveDescriptions.h"

#include <regex>
#include <string>
#include <vector>

namespace storagetest {
namespace {

using namespace volumes;

// Used both to enumerate the volumes and to pick out, by substring, the alerts that name one.
const char* const kVolume = "ZEL_VLStorageVolume";
// Expected only when the argument is absent. An argument of the wrong type gives the same return
// value without this line.
const char* const kDurationWarning = ":invokeMethod Identify, failed to extract Duration arg";

// Whether the controller logged a blink of listed disks.
bool blinked(const std::string& log) {
  // The number of disks is left open, so a blink of any size counts. The text searched is all that
  // the caller passes, so a blink logged earlier in the same test would count too.
  return std::regex_search(log, std::regex("identify [0-9]+ physical disks for"));
}

class VolumeTest : public StorageFixture {
 protected:
  // The assertion leaves only this helper when it fails, not the calling test, which goes on to
  // its own checks.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
  // The argument is a run of JSON members without braces, added to the one drive's description.
  // The result is the volume's properties as text lines, in the order they were served.
  std::vector<std::string> volumeLines(const std::string& drive) {
    load(oneDrive(drive));
    return got(volumePath());
  }
};

// --- keys and properties ----------------------------------------------------

TEST_F(VolumeTest, VolumeHasEveryPropertyInOrder) {
  // Several inputs are wider than their property and show that the low bits are kept: the stripe
  // size 4294967552 is 2^32 + 256 and is served as 256, the accelerator status 65537 as 1, and the
  // progress 65586 as 50. The block count 8589934592 is 2^33 and comes through whole, as a uint64.
  const std::vector<std::string> lines =
      volumeLines(R"("logicalVolumeNumber": 4, "tolerance": 4, "status": 2, "blockSize": 4096, )"
                  R"("totalBlocks": 8589934592, "stripeSize": 4294967552, "osName": "sda", )"
                  R"("acceleratorStatus": 65537, "deleteable": false, "percentComplete": 65586, )"
                  R"("logicalVolumeType": 3, "relatedLUN": 7, "cacheVolumeCacheState": 2, )"
                  R"("dataDriveIds": [1, 3])");
  const std::vector<std::string> expected = {
      R"(string SystemCreationClassName = "ZEL_VLArraySystem")",
      R"(string CreationClassName = "ZEL_VLStorageVolume")",
      R"(string SystemName = "PSN1")",
      R"(string DeviceID = "LD1")",
      R"(string Name = "LD1")",
      "uint16 NameFormat = 2",
      "uint64 ConsumableBlocks = 0",
      "uint64 BlockSize = 4096",
      "uint8 DeltaReservation = 0",
      "uint64 NumberOfBlocks = 8589934592",
      "boolean IsBasedOnUnderlyingRedundancy = false",
      "uint16 FaultTolerance = 4",
      R"x(string ElementName = "Logical Volume 5 (RAID 5)")x",
      "boolean NoSinglePointOfFailure = true",
      "uint16 DataRedundancy = 1",
      "uint16 PackageRedundancy = 1",
      "uint16 HealthState = 5",
      "uint16[] OperationalStatus = {2}",
      R"(string[] StatusDescriptions = {"Logical Disk is operating properly"})",
      "uint16 EnabledDefault = 2",
      "uint16 EnabledState = 5",
      "uint16 RequestedState = 12",
      "uint16[] ExtentStatus = {2}",
      R"(string OSName = "sda")",
      "uint32 StripeSize = 256",
      "uint16 Accelerator = 1",
      "boolean Deleteable = false",
      "uint16 PercentComplete = 50",
      "uint16 LogicalVolumeType = 3",
      "uint16 RelatedLUN = 7",
      "uint16 CacheVolumeCacheState = 2"};
  // Whole lists are compared, so a property that is missing, added, moved or of another CIM type
  // fails the test. The next check asks the same of the class's only instance.
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(onlyInstance(kVolume), expected);
  EXPECT_NE(logText().find("logical volume instance 0 last physicals "), std::string::npos);
}

// The properties present only for some drives: OSName (not empty),
// PercentComplete (above 0), RelatedLUN and CacheVolumeCacheState (volume
// types 2 and 3); the volume ends at what its drive has.
struct OptionalCase {
  // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
  // letters and digits.
  const char* name;
  const char* drive;
  std::vector<std::string> tail;  // the lines from LogicalVolumeType on
};

// The fixture already derives from the test class, so only the parameter interface is added;
// testing::TestWithParam would bring in a second test base.
class VolumeOptionalTest : public VolumeTest, public testing::WithParamInterface<OptionalCase> {};

// The last lines of the volume are compared as one block: three fixed lines and then the case's
// own, so the CacheVolume case checks the last six. As "Deleteable" must be followed directly by
// "LogicalVolumeType", a "PercentComplete" between them would fail here too.
TEST_P(VolumeOptionalTest, PropertiesTheDriveHasNoneOfAreLeftOut) {
  const std::vector<std::string> lines = volumeLines(GetParam().drive);
  const std::vector<std::string> head = {"uint32 StripeSize = 0", "uint16 Accelerator = 0",
                                         "boolean Deleteable = true"};
  std::vector<std::string> tail = head;
  tail.insert(tail.end(), GetParam().tail.begin(), GetParam().tail.end());
  // Without this check, a volume with too few lines would move the start iterator below before the
  // list's beginning.
  ASSERT_GE(lines.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end()),
            tail);
  EXPECT_TRUE(linesNamed(lines, {"OSName", "PercentComplete"}).empty());
}

// A zero and a negative progress both leave the property out. The TypeFour case gives a
// "relatedLUN" that is not served, so the volume type decides and not the presence of a value. The
// CacheVolume case gives no cache state and still gets the property, as 0.
INSTANTIATE_TEST_SUITE_P(
    Optional, VolumeOptionalTest,
    testing::Values(OptionalCase{"NoProgress",
                                 R"("percentComplete": 0, "osName": "")",
                                 {"uint16 LogicalVolumeType = 0"}},
                    OptionalCase{"NegativeProgress",
                                 R"("percentComplete": -5, "logicalVolumeType": 1)",
                                 {"uint16 LogicalVolumeType = 1"}},
                    OptionalCase{"TypeFour",
                                 R"("logicalVolumeType": 4, "relatedLUN": 3)",
                                 {"uint16 LogicalVolumeType = 4"}},
                    OptionalCase{"CacheVolume",
                                 R"("logicalVolumeType": 2, "relatedLUN": 3)",
                                 {"uint16 LogicalVolumeType = 2", "uint16 RelatedLUN = 3",
                                  "uint16 CacheVolumeCacheState = 0"}}),
    [](const testing::TestParamInfo<OptionalCase>& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* name;
  // Kept as text because it is pasted into the JSON as it stands, sign included.
  const char* number;
  const char* elementName;
};

class VolumeNumberTest : public VolumeTest, public testing::WithParamInterface<NumberCase> {};

// The displayed number is the volume number plus one, printed as an unsigned 32-bit value: 0 gives
// 1, -1 gives 0, and -2 gives -1, which reads as 4294967295. Tolerance 1 stays fixed, so the text
// in brackets is the same for each case.
TEST_P(VolumeNumberTest, ElementNameCountsTheVolumeNumberFromOneAsUnsigned) {
  const std::vector<std::string> lines =
      volumeLines(std::string(R"("tolerance": 1, "logicalVolumeNumber": )") + GetParam().number);
  EXPECT_EQ(linesNamed(lines, {"ElementName"}),
            std::vector<std::string>{std::string("string ElementName = \"") +
                                     GetParam().elementName + "\""});
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, VolumeNumberTest,
    testing::Values(NumberCase{"Zero", "0", "Logical Volume 1 (RAID 0)"},
                    NumberCase{"MinusOne", "-1", "Logical Volume 0 (RAID 0)"},
                    NumberCase{"MinusTwo", "-2", "Logical Volume 4294967295 (RAID 0)"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// --- redundancy by tolerance ------------------------------------------------

struct ToleranceCase {
  const char* name;
  // A signed value, so that cases can lie below the known tolerances as well as above them.
  int tolerance;
  std::vector<std::string> lines;  // NoSinglePointOfFailure and the redundancies
};

class VolumeToleranceTest : public VolumeTest, public testing::WithParamInterface<ToleranceCase> {};

TEST_P(VolumeToleranceTest, RedundancyFollowsTheTolerance) {
  const std::vector<std::string> lines =
      volumeLines(R"("tolerance": )" + std::to_string(GetParam().tolerance));
  // Only lines that exist are returned, so a case that lists one line also states that both
  // redundancy properties are absent.
  EXPECT_EQ(linesNamed(lines, {"NoSinglePointOfFailure", "DataRedundancy", "PackageRedundancy"}),
            GetParam().lines);
  // The property is a uint16 and is checked for out-of-range tolerances too: -1 is served as
  // 65535, while 12 stays 12.
  EXPECT_EQ(
      linesNamed(lines, {"FaultTolerance"}),
      std::vector<std::string>{"uint16 FaultTolerance = " +
                               std::to_string(static_cast<unsigned short>(GetParam().tolerance))});
}

// Tolerances 0, 12 and -1 get no redundancy values, yet "NoSinglePointOfFailure" is always there.
// It is false for 0, 1 and -1 and true for the higher ones, including 12, which has no redundancy
// values of its own.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, VolumeToleranceTest,
    testing::Values(ToleranceCase{"None", 0, {"boolean NoSinglePointOfFailure = false"}},
                    ToleranceCase{"Raid0",
                                  1,
                                  {"boolean NoSinglePointOfFailure = false",
                                   "uint16 DataRedundancy = 1", "uint16 PackageRedundancy = 0"}},
                    ToleranceCase{"Raid1",
                                  2,
                                  {"boolean NoSinglePointOfFailure = true",
                                   "uint16 DataRedundancy = 2", "uint16 PackageRedundancy = 1"}},
                    ToleranceCase{"Raid6",
                                  7,
                                  {"boolean NoSinglePointOfFailure = true",
                                   "uint16 DataRedundancy = 1", "uint16 PackageRedundancy = 2"}},
                    ToleranceCase{"Raid10Paired",
                                  11,
                                  {"boolean NoSinglePointOfFailure = true",
                                   "uint16 DataRedundancy = 2", "uint16 PackageRedundancy = 1"}},
                    ToleranceCase{"BeyondTheTable", 12, {"boolean NoSinglePointOfFailure = true"}},
                    ToleranceCase{"Negative", -1, {"boolean NoSinglePointOfFailure = false"}}),
    [](const testing::TestParamInfo<ToleranceCase>& info) { return std::string(info.param.name); });

// --- status -----------------------------------------------------------------

struct StatusCase {
  const char* name;
  // The extended codes are written in hexadecimal in the cases, but show up in decimal in the
  // expected "OperationalStatus".
  int status;
  std::vector<std::string> lines;  // the status triple and ExtentStatus
};

class VolumeStatusTest : public VolumeTest, public testing::WithParamInterface<StatusCase> {};

// The four properties are checked together because they all derive from the one status code and
// have to agree with each other.
TEST_P(VolumeStatusTest, StatusTripleAndExtentStatusFollowTheDriveStatus) {
  const std::vector<std::string> lines =
      volumeLines(R"("status": )" + std::to_string(GetParam().status));
  EXPECT_EQ(
      linesNamed(lines, {"HealthState", "OperationalStatus", "StatusDescriptions", "ExtentStatus"}),
      GetParam().lines);
}

// For the extended codes, the second "OperationalStatus" value is the drive's code itself: 0x8004
// is 32772 and 0x8009 is 32777. Status 4 also has two values, but its second, 32781, is not its
// own code. "ExtentStatus" is 11 for 0x8004, 0x8008 and 0x8009 and stays 2 for the others, even
// for a failed drive.
INSTANTIATE_TEST_SUITE_P(
    Statuses, VolumeStatusTest,
    testing::Values(
        StatusCase{"Ok",
                   2,
                   {"uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
                    R"(string[] StatusDescriptions = {"Logical Disk is operating properly"})",
                    "uint16[] ExtentStatus = {2}"}},
        StatusCase{"Failed",
                   3,
                   {"uint16 HealthState = 25", "uint16[] OperationalStatus = {6}",
                    R"(string[] StatusDescriptions = {"Logical Disk has failed."})",
                    "uint16[] ExtentStatus = {2}"}},
        StatusCase{
            "FailedOnAllPaths",
            4,
            {"uint16 HealthState = 25", "uint16[] OperationalStatus = {6, 32781}",
             R"(string[] StatusDescriptions = {"Logical Disk has failed.", )"
             R"("Logical Disk has had a failure on all of the paths to its physical drives."})",
             "uint16[] ExtentStatus = {2}"}},
        StatusCase{"Degraded",
                   0x8000,
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3, 32768}",
                    R"(string[] StatusDescriptions = {"Logical Disk is degraded", )"
                    R"("Logical Disk Extended Status: Degraded"})",
                    "uint16[] ExtentStatus = {2}"}},
        StatusCase{"BadlyConnected",
                   0x8004,
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3, 32772}",
                    R"(string[] StatusDescriptions = {"Logical Disk is degraded", )"
                    R"("Logical Disk Extended Status: Disk Badly Connected"})",
                    "uint16[] ExtentStatus = {11}"}},
        StatusCase{"Disabled",
                   0x8008,
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3, 32776}",
                    R"(string[] StatusDescriptions = {"Logical Disk is degraded", )"
                    R"("Logical Disk Extended Status: Disabled"})",
                    "uint16[] ExtentStatus = {11}"}},
        StatusCase{"DiskRemoved",
                   0x8009,
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3, 32777}",
                    R"(string[] StatusDescriptions = {"Logical Disk is degraded", )"
                    R"("Logical Disk Extended Status: Disk Removed"})",
                    "uint16[] ExtentStatus = {11}"}},
        StatusCase{"Unknown",
                   1,
                   {"uint16 HealthState = 0", "uint16[] OperationalStatus = {0}",
                    R"(string[] StatusDescriptions = {"Logical Disk Unknown"})",
                    "uint16[] ExtentStatus = {2}"}}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// --- a drive that has left the poll -----------------------------------------

// The same key: the poll changes the drive rather than removing it, so the
// volume stays while the last polled list no longer holds its serial number.
TEST_F(VolumeTest, DriveGoneFromThePollStaysNamedItsGetFailsWith100AndIdentifyReturns2) {
  load(oneDrive(R"("dataDriveIds": [1])"));
  // Has the volume made under the serial number LD1 before the description changes. Otherwise the
  // drive would first be met as LD2.
  ASSERT_EQ(sortedNames(kVolume), std::vector<std::string>{volumePath()});
  load(drivesDescription({R"("key": "ld", "serialNumber": "LD2", "dataDriveIds": [1])"}));
  performWork();
  const cimom::Reply reply = get(volumePath());
  EXPECT_EQ(static_cast<int>(reply.rc), kDriveGoneStatus);
  EXPECT_EQ(reply.message, kDriveGoneText);
  EXPECT_NE(logText().find(kDriveGoneText), std::string::npos);
  // The enumeration still gives the old name and no volume for LD2, although a get on that same
  // name has just failed.
  EXPECT_EQ(sortedNames(kVolume), std::vector<std::string>{volumePath()});

  // The duration is a valid one, so the return value 2 comes from the drive being gone and not
  // from the argument, which would give 17.
  const cimom::MethodReply identify = invoke(volumePath(), "Identify", {"Duration=uint32:5"});
  ASSERT_TRUE(identify.ok()) << identify.message;
  // A fatal check, since the next line dereferences the pointer.
  ASSERT_NE(identify.returnValue(), nullptr);
  EXPECT_EQ(identify.returnValue()->value.uint32, 2u);
  EXPECT_FALSE(blinked(logText()));
}

// --- the volume the volume alerts name -------------------------------------

std::string alertingElement(const cimom::Indication& ind) {
  // The instance still belongs to the indication and is only read here, through its function
  // table. A property that can't be read gives "<missing>", which contains no class name and so
  // drops out of the caller's filter.
  const CMPIInstance* inst = ind.instance.get();
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = inst->ft->getProperty(inst, "AlertingManagedElement", &st);
  return st.rc == CMPI_RC_OK ? cimom::formatValue(d) : "<missing>";
}

// The alert's path text is the enumerated path of the volume, and a request
// on it finds the volume.
TEST_F(VolumeTest, AVolumeAlertNamesTheVolumeInstance) {
  load(oneDrive(R"("status": 2, "dataDriveIds": [1])"));
  const std::vector<std::string> names = sortedNames(kVolume);
  ASSERT_EQ(names, std::vector<std::string>{volumePath()});
  // Indications have to be on before the status goes from 2 to 3, or the run that sees the change
  // would have nowhere to deliver its alert.
  ASSERT_TRUE(om->enableIndications(path("root/nvt:ZEL_VeloraArrayIndication").get()).ok());
  load(oneDrive(R"("status": 3, "dataDriveIds": [1])"));
  // Marks where this run's indications begin, so that earlier ones are not taken for the result of
  // the status change.
  const std::size_t before = om->indicationCount();
  performWork();
  std::vector<std::string> elements;
  for (const auto& ind : om->indications(before)) {
    const std::string element = alertingElement(*ind);
    // The run may raise alerts on other elements as well; only those whose path names the volume
    // class are kept.
    if (element.find(kVolume) != std::string::npos) elements.push_back(element);
  }
  // Without this the comparison loop below would pass on an empty list.
  ASSERT_FALSE(elements.empty());
  std::string quoted = "\"//testhost/";
  // The alert's value is printed as a quoted string, so each quote inside the path gains a
  // backslash: DeviceID="LD1" becomes DeviceID=\"LD1\". Both branches build a std::string because
  // the two sides of the conditional need a common type.
  for (char c : names[0]) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  for (const std::string& element : elements) EXPECT_EQ(element, quoted + "\"");
  // The path is used with its host prefix, as the alert gives it, to show that a receiver can pass
  // it straight back in a request.
  EXPECT_TRUE(get("//testhost/" + names[0]).ok());
}

// --- "Identify" -------------------------------------------------------------

unsigned returned(const cimom::MethodReply& reply) {
  EXPECT_TRUE(reply.ok()) << reply.message;
  // A reply without a value gives the largest uint32, which none of the cases expects, so it fails
  // the comparison instead of being dereferenced.
  return reply.returnValue() == nullptr ? 0xFFFFFFFFu : reply.returnValue()->value.uint32;
}

struct IdentifyCase {
  const char* name;
  // JSON text for the controller's answer to the blink request: "0" accepts it and "-1" refuses
  // it.
  const char* identifyResult;
  // Each entry reads name=type:value. The type is part of the case, because the same number as a
  // uint16 is refused.
  std::vector<std::string> arguments;
  unsigned returnValue;
  const char* blinked;  // the controller's log line of the blink; null: no blink
  bool warned;
};

class VolumeIdentifyTest : public VolumeTest, public testing::WithParamInterface<IdentifyCase> {};

// The drive's member disks are 1 and 3 of the controller's three.
TEST_P(VolumeIdentifyTest, ReturnsByTheArgumentAndTheControllersAnswer) {
  load(oneDrive(R"("dataDriveIds": [1], "spareDriveIds": [3])",
                std::string(R"("identifyResult": )") + GetParam().identifyResult));
  EXPECT_EQ(returned(invoke(volumePath(), "Identify", GetParam().arguments)),
            GetParam().returnValue);
  const std::string log = logText();
  EXPECT_EQ(blinked(log), GetParam().blinked != nullptr) << log;
  // The null pointer stands for "no blink" and must not reach find, which needs a real string.
  if (GetParam().blinked != nullptr) {
    EXPECT_NE(log.find(GetParam().blinked), std::string::npos) << log;
  }
  // Compared in both directions: the warning must be there for a missing argument and must not
  // appear in the other cases.
  EXPECT_EQ(log.find(kDurationWarning) != std::string::npos, GetParam().warned) << log;
}

// The limit lies between two neighbouring durations: 429496729 times ten is 4294967290 and still
// fits, while 429496730 times ten would be 4294967300, five above the largest uint32, and is held
// at 4294967295. A refusal returns 2 although the blink was logged; a bad argument returns 17
// before any blink.
INSTANTIATE_TEST_SUITE_P(
    Identify, VolumeIdentifyTest,
    testing::Values(
        // The drive blinks its own disks, for ten times the duration.
        IdentifyCase{
            "Blinks", "0", {"Duration=uint32:5"}, 0, "identify 2 physical disks for 50", false},
        IdentifyCase{
            "ForZero", "0", {"Duration=uint32:0"}, 0, "identify 2 physical disks for 0", false},
        IdentifyCase{"ControllerRefuses",
                     "-1",
                     {"Duration=uint32:5"},
                     2,
                     "identify 2 physical disks for 50",
                     false},
        // Ten times the duration is held at the largest uint32 rather than wrapping.
        IdentifyCase{"LargestThatFits",
                     "0",
                     {"Duration=uint32:429496729"},
                     0,
                     "identify 2 physical disks for 4294967290",
                     false},
        IdentifyCase{"FirstThatOverflows",
                     "0",
                     {"Duration=uint32:429496730"},
                     0,
                     "identify 2 physical disks for 4294967295",
                     false},
        IdentifyCase{"Uint16", "0", {"Duration=uint16:5"}, 17, nullptr, false},
        IdentifyCase{"Text", "0", {"Duration=string:5"}, 17, nullptr, false},
        IdentifyCase{"Missing", "0", {}, 17, nullptr, true}),
    [](const testing::TestParamInfo<IdentifyCase>& info) { return std::string(info.param.name); });

// "Blink" is no method of the class definitions, and an object manager that
// checks against them refuses it before the library sees it; loaded without
// them, the library's own answer shows.
TEST_F(VolumeTest, OtherMethodsAndUnknownVolumesReturn17) {
  loadUnchecked(oneDrive(R"("dataDriveIds": [1])"));
  // Each case has one thing wrong: a known volume with an unknown method, then a known method on a
  // serial number that no drive has. The duration passed is valid in both, so the 17 can't come
  // from the argument.
  const struct {
    std::string path;
    std::string method;
  } cases[] = {{volumePath(), "Blink"}, {volumePath("LD9"), "Identify"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.method);
    EXPECT_EQ(returned(invoke(c.path, c.method, {"Duration=uint32:1"})), 17u);
  }
  // One check after the loop is enough, because the log still holds the lines of both calls.
  EXPECT_FALSE(blinked(logText()));
}

}  // namespace
}  // namespace storagetest

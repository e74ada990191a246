// The disk drive of a physical disk (ZEL_VLDiskDrive) through the storage
// library: its keys with and without a serial number (blanks alone count as
// none; the controller number keeps two controllers' disks apart), every
// property in order with its CIM type, the wear figures of a solid-state disk
// in place of the power-on hours, the carrier authentication of a controller
// that authenticates carriers, the status of every kind of status code, a
// disk that has left the last poll, and "Identify".
#include "DiskDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kDrive = "ZEL_VLDiskDrive";
// The whole message of a failed get, compared for equality. The Identify text below differs only
// in its leading method name and is searched for in the log.
const char* const kNotFound =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";
const char* const kIdentifyNotFound =
    "invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location";
// A fragment of a log line, starting at the colon, so it is used with find and not compared whole.
const char* const kDurationWarning = ":invokeMethod Identify, failed to extract Duration arg";
const char* const kAuthenticates = R"("supportsCarrierAuthentication": true)";
const int kDiskGone = 100;

std::string drivePath(const std::string& deviceId, const std::string& systemName = kControllerId) {
  return devicePath(kDrive, deviceId, systemName);
}

// The drive's lines from the keys through RequestedState.
std::vector<std::string> headLines(const std::string& deviceId, const std::string& name,
                                   const std::string& elementName,
                                   const std::vector<std::string>& status,
                                   const std::string& systemName = kControllerId) {
  // Six fixed lines come first, then the caller's status lines, then the three enabled-state
  // lines. DriveStatusTest relies on this layout when it reads entries 6 to 8.
  std::vector<std::string> lines = {R"(string SystemCreationClassName = "ZEL_VLArraySystem")",
                                    R"(string CreationClassName = "ZEL_VLDiskDrive")",
                                    "string SystemName = \"" + systemName + "\"",
                                    "string DeviceID = \"" + deviceId + "\"",
                                    "string Name = \"" + name + "\"",
                                    "string ElementName = \"" + elementName + "\""};
  lines.insert(lines.end(), status.begin(), status.end());
  lines.insert(lines.end(), {"uint16 EnabledDefault = 2", "uint16 EnabledState = 5",
                             "uint16 RequestedState = 12"});
  return lines;
}

// The lines of a healthy disk. They are expected both for status 1 and for descriptions that give
// no status, such as kDisk by itself.
const std::vector<std::string> kOk = {
    "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
    R"(string[] StatusDescriptions = {"Physical Disk is operating properly"})"};

// The drive's link lines of a disk with every link figure at its default.
const std::vector<std::string> kDefaultLink = {
    "uint16 DriveConfiguration = 2",   "boolean DriveHasMNPData = false",
    "uint16 DriveInterface = 3",       "uint16 DrivePlacement = 0",
    "uint32 DriveRotationalSpeed = 0", "uint32 NegotiatedDataWidth = 0",
    "uint64 NegotiatedSpeed = 0"};

// Takes the first list by value, so shared constants passed in stay unchanged. An empty part adds
// no line, which lets callers pass an absent group as an empty list.
std::vector<std::string> joined(std::vector<std::string> lines,
                                const std::vector<std::vector<std::string>>& more) {
  for (const std::vector<std::string>& part : more)
    lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The lines of the drive of kDisk with `status`, `middle` after the enabled
// state and `tail` after the link lines.
std::vector<std::string> kDiskLines(const std::vector<std::string>& status,
                                    const std::vector<std::string>& middle,
                                    const std::vector<std::string>& tail = {}) {
  // The device ID joins model and serial number with every blank removed: "VX 300 GB" and " 3QK
  // 0AB1 " give "VX300GB-3QK0AB1". Name keeps the serial number with its blanks, and ElementName
  // comes from the port of the path and the bay.
  return joined(headLines("VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3", status),
                {middle, kDefaultLink, tail});
}

class DiskDriveTest : public StorageFixture {
 protected:
  // Tests call this after a second load to run the library's periodic work on the changed
  // description. A failed assertion leaves only this helper, not the test that called it.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
};

// --- keys and properties ----------------------------------------------------

TEST_F(DiskDriveTest, DriveHasEveryPropertyInOrderOnTheJoinedModelAndSerial) {
  // The link values differ from those in kDefaultLink, so a property that ignored its input would
  // show. The negotiated speed is given as text and exceeds 4294967295, so it also proves that the
  // value is not cut to 32 bits.
  load(oneDisk(diskWith(
      R"("configuration": 3, "hasMNPData": true, "interface": 5, "placement": 1, )"
      R"("driveRotationalSpeed": 15000, "negotiatedWidth": 4, "negotiatedSpeed": "12000000000", )"
      R"("totalPowerOnHours": 0)")));
  const std::vector<std::string> expected =
      joined(headLines("VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3", kOk),
             {{"uint64 TotalPowerOnHours = 0", "uint16 DriveConfiguration = 3",
               "boolean DriveHasMNPData = true", "uint16 DriveInterface = 5",
               "uint16 DrivePlacement = 1", "uint32 DriveRotationalSpeed = 15000",
               "uint32 NegotiatedDataWidth = 4", "uint64 NegotiatedSpeed = 12000000000"}});
  // The same lines are expected from enumerating the class and, below, from a get on the drive's
  // path, so the two ways of building the instance cannot drift apart.
  EXPECT_EQ(onlyInstance(kDrive), expected);
  const std::string path = drivePath("VX300GB-3QK0AB1");
  EXPECT_EQ(sortedNames(kDrive), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

TEST_F(DiskDriveTest, SolidStateDiskReportsWearInPlaceOfPowerOnHours) {
  // With supportsGasGauge set, the 500 hours appear under SSDTotalPowerOnHours and the
  // TotalPowerOnHours line must be absent. The link lines that follow keep their defaults.
  load(oneDisk(diskWith(R"("supportsGasGauge": true, "totalPowerOnHours": 500, )"
                        R"("percentEnduranceUsed": -1, "lifeRemaining": 90, "ssdWearStatus": 2)")));
  EXPECT_EQ(onlyInstance(kDrive),
            kDiskLines(kOk, {"uint64 SSDTotalPowerOnHours = 500",
                             // -1 with its sign extended to 64 bits
                             "uint64 SSDPercentageEnduranceUsed = "
                             "18446744073709551615",
                             "uint64 SSDLifeRemaining = 90", "uint16 SSDWearStatus = 2"}));
}

// One combination of controller and disk text with the lines it must add at the end of the drive.
// An empty controller text adds nothing to the controller object, and an empty tail means that no
// authentication property may appear.
struct CarrierCase {
  const char* name;
  const char* controller;
  const char* disk;
  std::vector<std::string> tail;
};

class CarrierAuthenticationTest : public DiskDriveTest,
                                  public testing::WithParamInterface<CarrierCase> {};

TEST_P(CarrierAuthenticationTest, ControllerThatAuthenticatesCarriersReportsTheStatus) {
  // The disk text goes into the disk object and the controller text into the controller object,
  // since the support flag belongs to the controller and the status to the disk.
  load(oneDisk(diskWith(GetParam().disk), GetParam().controller));
  EXPECT_EQ(onlyInstance(kDrive),
            kDiskLines(kOk, {"uint64 TotalPowerOnHours = 0"}, GetParam().tail));
}

// Status 3 reports its text as a second property. Status 2 drops the text although the disk
// supplies one. The last case repeats the disk of the first under a controller without the flag,
// and both properties vanish.
INSTANTIATE_TEST_SUITE_P(
    Carriers, CarrierAuthenticationTest,
    testing::Values(
        CarrierCase{"OtherStatusWithItsText",
                    kAuthenticates,
                    R"("carrierAuthStatus": 3, "carrierOtherAuthStatus": "Update pending")",
                    {"uint16 VeloraDriveCarrierAuthStatus = 3",
                     R"(string OtherVeloraDriveCarrierAuthStatus = "Update pending")"}},
        CarrierCase{"Authenticated",
                    kAuthenticates,
                    R"("carrierAuthStatus": 2, "carrierOtherAuthStatus": "unused")",
                    {"uint16 VeloraDriveCarrierAuthStatus = 2"}},
        CarrierCase{"ControllerWithoutAuthentication",
                    "",
                    R"("carrierAuthStatus": 3, "carrierOtherAuthStatus": "Update pending")",
                    {}}),
    [](const testing::TestParamInfo<CarrierCase>& info) { return std::string(info.param.name); });

class SerialLessDriveTest : public DiskDriveTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(SerialLessDriveTest, ControllerBoxAndBayNameTheDriveAndKeepTwoControllersApart) {
  // The parameter is pasted into the JSON as it stands, so the empty and the blank serial number
  // both reach the library as a present field.
  const std::string serial = std::string(R"("serialNumber": ")") + GetParam() + "\", ";
  // Both disks sit in box 2, bay 5, so only the controller number can separate their IDs. The
  // first has no path and the second has one, which shows that ElementName stays empty without a
  // port.
  load(description({{serial + R"("model": "M1", "enclosureBoxNumber": 2, "bay": 5)"},
                    {serial + R"("model": "M2", "enclosureBoxNumber": 2, "bay": 5, )" +
                     R"("paths": [{"port": "1I"}])"}}));
  const std::string secondSystem = std::string(kControllerId) + "-2";
  // The ID reads controller number, box and bay: "1-2:5" is the first controller, box 2, bay 5.
  // The second drive differs in its SystemName key as well, "PSN1-2".
  const std::string first = drivePath("1-2:5");
  const std::string second = drivePath("2-2:5", secondSystem);
  EXPECT_EQ(sortedNames(kDrive), (std::vector<std::string>{first, second}));
  // Each finds its own controller's disk; a serial number of blanks names nothing.
  EXPECT_EQ(got(first), joined(headLines("1-2:5", "", "", kOk),
                               {{"uint64 TotalPowerOnHours = 0"}, kDefaultLink}));
  // Name is expected empty even for the serial number of three blanks, while a serial number with
  // other characters keeps its blanks, as in kDiskLines.
  EXPECT_EQ(got(second), joined(headLines("2-2:5", "", "Port 1I Bay 5", kOk, secondSystem),
                                {{"uint64 TotalPowerOnHours = 0"}, kDefaultLink}));
}

INSTANTIATE_TEST_SUITE_P(Serials, SerialLessDriveTest, testing::Values("", "   "),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // GoogleTest names must be non-empty and cannot hold blanks, so the
                           // parameter is turned into a word; its first character is enough to
                           // tell the two apart.
                           return std::string(*info.param == '\0' ? "Empty" : "Blanks");
                         });

// --- status -----------------------------------------------------------------

struct StatusCase {
  const char* name;
  const char* disk;
  const char* controller;
  const char* operationalStatus;
  const char* healthState;
  const char* descriptions;
};

// Each case adds its status to kDisk and checks only the three status lines, leaving the rest of
// the drive to the tests above.
class DriveStatusTest : public DiskDriveTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(DriveStatusTest, StatusCodeGivesTheStatusProperties) {
  load(oneDisk(diskWith(GetParam().disk), GetParam().controller));
  const std::vector<std::string> lines = onlyInstance(kDrive);
  // Makes sure that entries 6 to 8 exist before the iterator arithmetic below; with fewer lines it
  // would run past the end.
  ASSERT_GE(lines.size(), 9u);
  // Skips the six lines from SystemCreationClassName to ElementName, leaving HealthState,
  // OperationalStatus and StatusDescriptions in that order.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 9),
            (std::vector<std::string>{
                std::string("uint16 HealthState = ") + GetParam().healthState,
                std::string("uint16[] OperationalStatus = ") + GetParam().operationalStatus,
                std::string("string[] StatusDescriptions = ") + GetParam().descriptions}));
}

const char* const kUnknown = R"({"Physical Disk Unknown"})";
// Wear-out is reported only with supportsGasGauge set, so the flag and the code are kept together
// here. The case without the flag gives the same code and expects the unknown status.
const char* const kWearFigures = R"("supportsGasGauge": true, "status": "0x8006")";

// Small codes are written as numbers and extended ones as hexadecimal text. A recognised extended
// code returns as the second operational status in decimal: "0x8005" is 32773. Code 4 also has a
// second value, 32771, which it shares with "0x8003", though its first value is 6 instead of 3.
// Codes "0x8006" and "0x8007" count only with wear figures or an authenticating controller;
// otherwise they give {0} and health 0, like an unknown code.
INSTANTIATE_TEST_SUITE_P(
    Codes, DriveStatusTest,
    testing::Values(
        StatusCase{"Ok", R"("status": 1)", "", "{2}", "5",
                   R"({"Physical Disk is operating properly"})"},
        StatusCase{"PredictedToFail", R"("status": 2)", "", "{5}", "10",
                   R"({"Physical Disk is predicted to fail."})"},
        StatusCase{"Failed", R"("status": 3)", "", "{6}", "25", R"({"Physical Disk has failed."})"},
        StatusCase{"FailedOnAllPaths", R"("status": 4)", "", "{6, 32771}", "25",
                   R"({"Physical Disk has failed.", )"
                   R"("Physical Disk has had a failure on all of its paths."})"},
        StatusCase{"Rebuilding", R"("status": "0x8005")", "", "{2, 32773}", "5",
                   R"({"Physical Disk is operating properly", )"
                   R"("Physical Disk data is being rebuilt."})"},
        StatusCase{"EraseQueued", R"("status": "0x8000")", "", "{3, 32768}", "10",
                   R"({"Physical Disk is degraded.", "Physical Disk has secure erase queued."})"},
        StatusCase{"Erasing", R"("status": "0x8001")", "", "{3, 32769}", "10",
                   R"({"Physical Disk is degraded.", )"
                   R"("Physical Disk has secure erase in progress."})"},
        StatusCase{"Erased", R"("status": "0x8002")", "", "{3, 32770}", "10",
                   R"({"Physical Disk is degraded.", )"
                   R"("Physical Disk has completed secure erase."})"},
        StatusCase{"FailedOnOnePath", R"("status": "0x8003")", "", "{3, 32771}", "10",
                   R"({"Physical Disk is degraded.", )"
                   R"("Physical Disk has had a failure on one of its paths."})"},
        StatusCase{"UnknownExtended", R"("status": "0x8004")", "", "{3, 32772}", "10",
                   R"({"Physical Disk is degraded.", )"
                   R"("Physical Disk has unknown extended status."})"},
        StatusCase{"WornOutWithWearFigures", kWearFigures, "", "{5, 32774}", "10",
                   R"({"Physical Disk is predicted to fail.", )"
                   R"("A Solid State wear out has occurred."})"},
        StatusCase{"WornOutWithoutWearFigures", R"("status": "0x8006")", "", "{0}", "0", kUnknown},
        StatusCase{"NotAuthenticatedByAnAuthenticatingController", R"("status": "0x8007")",
                   kAuthenticates, "{3, 32775}", "10",
                   R"({"Physical Disk has Degraded.", )"
                   R"("The physical drive was not able to be authenticated and could not be )"
                   R"(validated."})"},
        StatusCase{"NotAuthenticatedWithoutAuthentication", R"("status": "0x8007")", "", "{0}", "0",
                   kUnknown},
        // Unlike the extent, the drive does not report codes past the known ones.
        StatusCase{"PastTheKnownCodes", R"("status": "0x8008")", kAuthenticates, "{0}", "0",
                   kUnknown},
        StatusCase{"Zero", R"("status": 0)", "", "{0}", "0", kUnknown},
        StatusCase{"Five", R"("status": 5)", "", "{0}", "0", kUnknown},
        StatusCase{"Negative", R"("status": -1)", "", "{0}", "0", kUnknown}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// --- a disk that has left the poll ------------------------------------------

TEST_F(DiskDriveTest, DiskGoneFromThePollStaysNamedAndItsGetFailsWithStatus100) {
  // The same key: the poll changes the disk rather than removing it, so the
  // drive stays while the last polled list no longer holds its identity.
  load(oneDisk(R"("key": "d", "enclosureBoxNumber": 2, "bay": 5)"));
  ASSERT_EQ(sortedNames(kDrive), std::vector<std::string>{drivePath("1-2:5")});
  // Only the bay changes, from 5 to 6. Without a serial number the location is the identity, so
  // the polled list no longer matches the drive named "1-2:5".
  load(oneDisk(R"("key": "d", "enclosureBoxNumber": 2, "bay": 6)"));
  performWork();
  const cimom::Reply reply = get(drivePath("1-2:5"));
  EXPECT_EQ(static_cast<int>(reply.rc), kDiskGone);
  EXPECT_EQ(reply.message, kNotFound);
  // The drive keeps the name it had before the poll: enumeration still lists bay 5, not "1-2:6",
  // even though a get on that path has just failed.
  EXPECT_EQ(sortedNames(kDrive), std::vector<std::string>{drivePath("1-2:5")});
}

// --- the drive the disk alerts name -----------------------------------------

std::string alertingElement(const cimom::Indication& ind) {
  // A borrowed pointer: the indication keeps the instance, so it must outlive this call.
  const CMPIInstance* inst = ind.instance.get();
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = inst->ft->getProperty(inst, "AlertingManagedElement", &st);
  // A failed read gives a text without the drive's class name, so the caller's search passes over
  // it. A value that is present comes back formatted, with quotes around a string.
  return st.rc == CMPI_RC_OK ? cimom::formatValue(d) : "<missing>";
}

class DriveAlertTest : public DiskDriveTest, public testing::WithParamInterface<const char*> {};

// The alert's path text is the enumerated path of the drive, and a request on
// it finds the drive.
TEST_P(DriveAlertTest, ADiskAlertNamesTheDriveInstance) {
  // The text ends in a comma so that each load can append its own status. Everything else stays
  // the same between the loads, so the status is the only change that can raise an alert.
  const std::string disk = std::string(R"("serialNumber": ")") + GetParam() +
                           R"(", "model": "VX 300", "enclosureBoxNumber": 2, "bay": 5, )";
  load(oneDisk(disk + R"("status": 1)"));
  const std::vector<std::string> names = sortedNames(kDrive);
  ASSERT_EQ(names.size(), 1u);
  // Indications are switched on before the status changes, so that the alert of the coming poll is
  // delivered.
  ASSERT_TRUE(om->enableIndications(path("root/nvt:ZEL_VeloraArrayIndication").get()).ok());
  load(oneDisk(disk + R"("status": 3)"));
  // Counted just before the work runs, so that only indications raised from here on are looked at.
  const std::size_t before = om->indicationCount();
  performWork();
  std::vector<std::string> elements;
  for (const auto& ind : om->indications(before)) {
    const std::string element = alertingElement(*ind);
    // The poll may raise indications about other elements; only those whose path names the drive
    // class are kept.
    if (element.find(kDrive) != std::string::npos) elements.push_back(element);
  }
  // Without this check the comparison loop below would pass when no alert named the drive at all.
  ASSERT_FALSE(elements.empty());
  // Builds the formatted form of the path: an opening quote, the host prefix, then the enumerated
  // name with each inner quote escaped, so that DeviceID="x" becomes DeviceID=\"x\". The closing
  // quote is added in the comparison.
  std::string quoted = "\"//testhost/";
  for (char c : names[0]) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  for (const std::string& element : elements) EXPECT_EQ(element, quoted + "\"");
  // The alert's path carries the host prefix, so the request is made with it too, showing that a
  // receiver can use the path as delivered.
  EXPECT_TRUE(get("//testhost/" + names[0]).ok());
}

INSTANTIATE_TEST_SUITE_P(Serials, DriveAlertTest, testing::Values("S 1", "", "   "),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string serial = info.param;
                           return std::string(serial == "S 1"  ? "Serial"
                                              : serial.empty() ? "Empty"
                                                               : "Blanks");
                         });

// --- "Identify" -------------------------------------------------------------

const char* const kIdentifyDisk = R"("serialNumber": "S1", "model": "M")";

// The result is set on the controller, not the disk, because it is the controller's answer to the
// blink request that the cases vary.
std::string identifyDescription(const char* identifyResult) {
  return oneDisk(kIdentifyDisk, std::string(R"("identifyResult": )") + identifyResult);
}

// Uses EXPECT and not ASSERT because GoogleTest's fatal assertions cannot be used in a function
// that returns a value.
unsigned returned(const cimom::MethodReply& reply) {
  EXPECT_TRUE(reply.ok()) << reply.message;
  // A missing return value becomes 0xFFFFFFFF, which differs from the 0, 2 and 17 the tests
  // expect, so it fails the comparison instead of dereferencing null.
  return reply.returnValue() == nullptr ? 0xFFFFFFFFu : reply.returnValue()->value.uint32;
}

// One call of Identify with its arguments, written as name=type:value, and the results expected in
// the return value and in the log.
struct IdentifyCase {
  const char* name;
  const char* identifyResult;
  std::vector<std::string> arguments;
  unsigned returnValue;
  const char* blinked;  // the controller's log line of the blink; null: no blink
  bool warned;
};

class DriveIdentifyTest : public DiskDriveTest, public testing::WithParamInterface<IdentifyCase> {};

TEST_P(DriveIdentifyTest, ReturnsByTheArgumentAndTheControllersAnswer) {
  load(identifyDescription(GetParam().identifyResult));
  EXPECT_EQ(returned(invoke(drivePath("M-S1"), "Identify", GetParam().arguments)),
            GetParam().returnValue);
  const std::string log = logText();
  // Checks both directions: a blink must be logged when one is expected, and no such line may
  // appear when blinked is null. The exact count and duration are compared only in the first case.
  EXPECT_EQ(log.find("physical disks for") != std::string::npos, GetParam().blinked != nullptr)
      << log;
  if (GetParam().blinked != nullptr) {
    EXPECT_NE(log.find(GetParam().blinked), std::string::npos) << log;
  }
  EXPECT_EQ(log.find(kDurationWarning) != std::string::npos, GetParam().warned) << log;
}

// The limit lies between 429496729, which times ten is 4294967290 and fits, and 429496730, which
// would give 4294967300 and is held at 4294967295. A refusal by the controller returns 2 but the
// blink is still logged. A Duration of another type returns 17 without the warning, while a
// missing one returns 17 with it.
INSTANTIATE_TEST_SUITE_P(
    Identify, DriveIdentifyTest,
    testing::Values(
        // The drive blinks itself alone, for ten times the duration.
        IdentifyCase{
            "Blinks", "0", {"Duration=uint32:5"}, 0, "identify 1 physical disks for 50", false},
        IdentifyCase{"ControllerRefuses",
                     "-1",
                     {"Duration=uint32:5"},
                     2,
                     "identify 1 physical disks for 50",
                     false},
        // Ten times the duration is held at the largest uint32 rather than wrapping.
        IdentifyCase{"LargestThatFits",
                     "0",
                     {"Duration=uint32:429496729"},
                     0,
                     "identify 1 physical disks for 4294967290",
                     false},
        IdentifyCase{"FirstThatOverflows",
                     "0",
                     {"Duration=uint32:429496730"},
                     0,
                     "identify 1 physical disks for 4294967295",
                     false},
        IdentifyCase{"Largest",
                     "0",
                     {"Duration=uint32:4294967295"},
                     0,
                     "identify 1 physical disks for 4294967295",
                     false},
        IdentifyCase{"Uint16", "0", {"Duration=uint16:5"}, 17, nullptr, false},
        IdentifyCase{"Text", "0", {"Duration=string:5"}, 17, nullptr, false},
        IdentifyCase{"Missing", "0", {}, 17, nullptr, true}),
    [](const testing::TestParamInfo<IdentifyCase>& info) { return std::string(info.param.name); });

TEST_F(DiskDriveTest, IdentifyOnADiskGoneFromThePollLogsAndReturns17) {
  load(oneDisk(R"("key": "d", "serialNumber": "S1", "model": "M")"));
  ASSERT_EQ(sortedNames(kDrive), std::vector<std::string>{drivePath("M-S1")});
  // The key stays and the serial number changes, so the drive "M-S1" survives the poll while no
  // polled disk matches it any longer.
  load(oneDisk(R"("key": "d", "serialNumber": "S2", "model": "M")"));
  performWork();
  EXPECT_EQ(returned(invoke(drivePath("M-S1"), "Identify", {"Duration=uint32:5"})), 17u);
  const std::string log = logText();
  const std::size_t error = log.find(kIdentifyNotFound);
  ASSERT_NE(error, std::string::npos) << log;
  // The search starts at the not-found message, so the Duration warning must come after it. It is
  // expected even though the call passes a valid uint32 Duration.
  EXPECT_NE(log.find(kDurationWarning, error), std::string::npos) << log;
  EXPECT_EQ(log.find("physical disks for"), std::string::npos) << log;
}

// "Blink" is no method of the class definitions, and an object manager that
// checks against them refuses it before the library sees it; loaded without
// them, the library's own answer shows.
TEST_F(DiskDriveTest, OtherMethodsAndUnknownDrivesReturn17) {
  loadUnchecked(oneDisk(kIdentifyDisk));
  // Each case has one thing wrong: a known drive with an unknown method, then a known method on a
  // drive that does not exist.
  const struct {
    std::string path;
    std::string method;
  } cases[] = {{drivePath("M-S1"), "Blink"}, {drivePath("M-S9"), "Identify"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.method);
    EXPECT_EQ(returned(invoke(c.path, c.method, {"Duration=uint32:1"})), 17u);
  }
  // Checked once after both calls, so neither of them may have sent a blink to the controller.
  EXPECT_EQ(logText().find("physical disks for"), std::string::npos);
}

}  // namespace
}  // namespace storagetest

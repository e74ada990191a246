// The five element classes through a real load: computer system, operating system, chassis,
// provider software identity and system firmware, with their keys, their properties and the
// fallback of each property whose getter fails.
#include "BaseServerFixture.h"
#include "Descriptions.h"

namespace baseservertest {
namespace {

// Checks property by property what the element classes serve. A test loads a description, usually
// the default one with its record, LEDs or images replaced, then requests an instance and compares
// its properties as text lines of the form "type Name = value". Comparisons of a whole list fix
// the values, the order and the absence of anything extra, while the parameterized suites make
// single getters fail through a "fail" list and look only at the properties affected. lineOf()
// yields an empty string for a property that is not there, so comparing with "" asserts absence.
const char* const kOS = "root/nvt:ZEL_OperatingSystem";

class ElementsTest : public BaseServerFixture {};

TEST_F(ElementsTest, ComputerSystemHasItsKeysAndPropertiesWithTheConsolidatedStatusOfNoPost) {
  load(server());
  EXPECT_EQ(names("ZEL_ComputerSystem"), (Lines{kComputerSystem}));
  // IdentifyingDescriptions and OtherIdentifyingInfo belong together by position, seven entries
  // each: the third, "CIM:Model:SerialNumber", is answered by "SIM Server:SIMSRV0001".
  // LocationIndicator 3 comes from the default LED of type 1 in state 2. SolutionName is missing
  // from the list because the default record gives no solution.
  EXPECT_EQ(
      got(kComputerSystem),
      (Lines{"string CreationClassName = \"ZEL_ComputerSystem\"",
             "string Name = \"testhost\"",
             "string ElementName = \"testhost\"",
             "string NameFormat = \"DNSName\"",
             "string PrimaryOwnerName = \"Lab Administrator\"",
             "string PrimaryOwnerContact = \"admin@example.com\"",
             "string PrimaryOwnerPager = \"555-0100\"",
             "string SecondaryOwnerName = \"Lab Operator\"",
             "string SecondaryOwnerContact = \"operator@example.com\"",
             "string SecondaryOwnerPager = \"555-0101\"",
             "string[] Roles = {\"not set\"}",
             "uint16 EnabledState = 5",
             "uint16 RequestedState = 12",
             "string Status = \"OK\"",
             "string Description = \"testhost\"",
             "string Caption = \"testhost\"",
             "datetime TimeOfLastStateChange = \"19700101000000.000000+000\"",
             "uint16 ResetCapability = 4",
             "uint16[] Dedicated = {0}",
             "string[] IdentifyingDescriptions = {\"CIM:GUID\", \"CIM:MAC\", "
             "\"CIM:Model:SerialNumber\", \"CIM:Tag\", \"CIM:CorrelatableID\", \"NVT:ProductID\", "
             "\"NVT:ZELTarget\"}",
             "string[] OtherIdentifyingInfo = {\"53494d53-5256-4000-8000-000000000001\", "
             "\"00:00:5e:00:53:01\", \"SIM Server:SIMSRV0001\", \"1\", \"SIMSRV0001-CID\", "
             "\"SIM-1000\", \"x86-hvxhost\"}",
             "string Model = \"SIM Server\"",
             "string SerialNumber = \"SIMSRV0001\"",
             "string IdentifyingNumber = \"53494d53-5256-4000-8000-000000000001\"",
             "boolean IncludedInSolution = false",
             "uint16 LocationIndicator = 3",
             "uint16[] OperationalStatus = {2}",
             "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\"}",
             "string[] StatusDescriptions = {\"OK\"}",
             "uint16 HealthState = 0"}));
}

// The record replaces the default one entirely; values it does not mention, such as the owners,
// still appear with the simulated library's own defaults. The two lists differ in form: `present`
// holds complete lines, `absent` bare property names.
struct Fallback {
  const char* name;
  const char* record;
  Lines present;  // lines that must be there
  Lines absent;   // properties that must not be there
};

class ComputerSystemFallbackTest : public BaseServerFixture,
                                   public testing::WithParamInterface<Fallback> {};

TEST_P(ComputerSystemFallbackTest, AFailedGetterLeavesOnlyItsOwnPropertyOut) {
  load(withRecord(GetParam().record));
  const Lines lines = got(kComputerSystem);
  for (const std::string& line : GetParam().present) {
    // Compares the complete line, so a wrong type or value fails just as a missing property does.
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  for (const std::string& name : GetParam().absent) EXPECT_EQ(lineOf(lines, name), "") << name;
}

// A failed getter normally removes its property, but the identity array must keep its seven
// positions to stay aligned with its descriptions. "EveryIdentity" therefore expects empty strings
// in the failed places, a lone ":" where model and serial number are joined, and the "1" and
// "x86-hvxhost" entries untouched. For the reset capability, true gives 4, false gives 3 and an
// unreadable value gives no property, so failure is not mistaken for "disabled". An empty solution
// name counts as none, while IncludedInSolution is still served beside it.
INSTANTIATE_TEST_SUITE_P(
    Getters, ComputerSystemFallbackTest,
    testing::Values(
        Fallback{"EveryOwner",
                 R"({"fail": ["getPrimaryOwnerName", "getPrimaryOwnerContact",
                    "getPrimaryOwnerPager", "getSecondaryOwnerName", "getSecondaryOwnerContact",
                    "getSecondaryOwnerPager"]})",
                 {"string Name = \"testhost\""},
                 {"PrimaryOwnerName", "PrimaryOwnerContact", "PrimaryOwnerPager",
                  "SecondaryOwnerName", "SecondaryOwnerContact", "SecondaryOwnerPager"}},
        Fallback{"OneOwner",
                 R"({"fail": ["getSecondaryOwnerContact"]})",
                 {"string PrimaryOwnerName = \"Lab Administrator\"",
                  "string SecondaryOwnerName = \"Lab Operator\"",
                  "string SecondaryOwnerPager = \"555-0101\""},
                 {"SecondaryOwnerContact"}},
        Fallback{"EveryIdentity",
                 R"({"fail": ["getSystemUUID", "getSystemMACAddress", "getSystemProductName",
                    "getSystemSerialNumber", "getSystemCorrelatableId", "getSystemProductID"]})",
                 {"string[] OtherIdentifyingInfo = {\"\", \"\", \":\", \"1\", \"\", \"\", "
                  "\"x86-hvxhost\"}"},
                 {"Model", "SerialNumber", "IdentifyingNumber"}},
        Fallback{
            "ResetEnabled", R"({"canSystemBeReset": true})", {"uint16 ResetCapability = 4"}, {}},
        Fallback{
            "ResetDisabled", R"({"canSystemBeReset": false})", {"uint16 ResetCapability = 3"}, {}},
        Fallback{"ResetUnreadable", R"({"fail": ["canSystemBeReset"]})", {}, {"ResetCapability"}},
        Fallback{"EmptySolutionName",
                 R"({"solutionName": "", "includedInSolution": false})",
                 {"boolean IncludedInSolution = false"},
                 {"SolutionName"}},
        Fallback{"Solution",
                 R"({"solutionName": "Cluster 7", "includedInSolution": true})",
                 {"boolean IncludedInSolution = true", "string SolutionName = \"Cluster 7\""},
                 {}},
        Fallback{"SolutionUnreadable",
                 R"({"fail": ["getIncludedInSolution", "getSolutionName"]})",
                 {},
                 {"IncludedInSolution", "SolutionName"}}),
    [](const testing::TestParamInfo<Fallback>& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, TheSolutionPairFollowsTheRefreshedRecordOnEveryRequest) {
  load(server());
  // Baseline: without a solution in the description the property is absent, so the value found
  // after the second load can only come from that description.
  EXPECT_EQ(lineOf(got(kComputerSystem), "SolutionName"), "");
  // The solution stands only under "updated" and not in the first record, so serving it proves
  // that the request refreshed its data and did not reuse what discovery had read.
  load(R"({"storage": {"controllers": []}, "computerSystem": {"record": {"hostOSName": "HVX"},
    "updated": {"solutionName": "Cluster 7", "includedInSolution": true}}})");
  const Lines lines = got(kComputerSystem);
  EXPECT_EQ(lineOf(lines, "SolutionName"), "string SolutionName = \"Cluster 7\"");
  EXPECT_EQ(lineOf(lines, "IncludedInSolution"), "boolean IncludedInSolution = true");
}

struct LedCase {
  const char* name;
  // The whole JSON array of LEDs, whose order matters because the LEDs are walked from first to
  // last.
  const char* records;
  const char* indicator;  // "" when LocationIndicator is absent
};

class LocatorLedTest : public BaseServerFixture, public testing::WithParamInterface<LedCase> {};

TEST_P(LocatorLedTest, TheUnitIdLedDecidesElseTheLastLocatorLed) {
  Server parts;
  parts.leds = GetParam().records;
  load(server(parts));
  // An empty indicator becomes an empty string, which is what lineOf() gives for an absent
  // property; otherwise the full line is built, for example "uint16 LocationIndicator = 5".
  const std::string expected =
      *GetParam().indicator == '\0'
          ? std::string()
          : std::string("uint16 LocationIndicator = ") + GetParam().indicator;
  EXPECT_EQ(lineOf(got(kComputerSystem), "LocationIndicator"), expected);
}

// Type 1 is the unit-id LED and type 4 a locator; states 1, 2 and 3 become 2, 3 and 5, and an
// unknown state such as 7 becomes 0. In "LocatorThenUnitId" the locator would give 3, but the
// later unit-id LED in state 1 replaces it with 2. A unit-id LED ends the walk even when its state
// cannot be read, so the locator after it is not consulted and the property is absent. An
// unreadable type only skips that LED. Among locators alone the last one stands.
INSTANTIATE_TEST_SUITE_P(
    Leds, LocatorLedTest,
    testing::Values(
        LedCase{"LocatorThenUnitId", R"([{"type": 4, "state": 2}, {"type": 1, "state": 1}])", "2"},
        LedCase{"UnitIdEndsTheWalk", R"([{"type": 1, "state": 3}, {"type": 4, "state": 1}])", "5"},
        LedCase{"LastLocatorStands", R"([{"type": 4, "state": 1}, {"type": 4, "state": 3}])", "5"},
        LedCase{"UnknownState", R"([{"type": 1, "state": 7}])", "0"},
        LedCase{"UnitIdStateUnreadable",
                R"([{"type": 1, "state": 2, "fail": ["getComputerSystemLedState"]},
                   {"type": 4, "state": 1}])",
                ""},
        LedCase{"UnreadableTypeIsPassedOver",
                R"([{"type": 1, "fail": ["getComputerSystemLedType"]}, {"type": 4, "state": 2}])",
                "3"},
        LedCase{"OtherTypesOnly", R"([{"type": 2, "state": 1}, {"type": 3, "state": 1}])", ""},
        LedCase{"NoLeds", "[]", ""}),
    [](const testing::TestParamInfo<LedCase>& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, AMissingLedSourceIsLoggedOncePerRequestAndTheRestIsServed) {
  load(R"({"storage": {"controllers": []}, "computerSystem": {"record": {"hostOSName": "HVX"},
    "led": {"absent": true}}})");
  const Lines first = got(kComputerSystem);
  // The result is dropped on purpose: this second request is made for its log line, which brings
  // the count below to 2 and shows that the missing source is tried again each time.
  got(kComputerSystem);
  EXPECT_EQ(lineOf(first, "LocationIndicator"), "");
  EXPECT_EQ(lineOf(first, "Model"), "string Model = \"SIM Server\"");
  EXPECT_EQ(logCount("ZEL_ComputerSystem: failed to get computerSystemLedMRA from factory"), 2u);
}

TEST_F(ElementsTest, OperatingSystemCarriesTheHypervisorIdentityAfterItsAlternateBootBank) {
  load(server());
  EXPECT_EQ(names("ZEL_OperatingSystem"), (Lines{kOperatingSystem}));
  Lines lines = onlyInstance("ZEL_OperatingSystem");
  // Must stop the test here, since back() and pop_back() on an empty vector are undefined.
  ASSERT_FALSE(lines.empty());
  // LocalDateTime has no value known in advance, so only the start of its line is checked; rfind()
  // with position 0 matches at the beginning or not at all. The line must also be the last one.
  EXPECT_EQ(lines.back().rfind("datetime LocalDateTime = \"", 0), 0u) << lines.back();
  // Removed so that the remaining lines, which are all predictable, can be compared exactly.
  lines.pop_back();
  // Caption and LastBootUpTime both come from the second identity in the default hypervisor
  // section. The first is the "Alt Boot Bank", and its start time of 20241203211507 must not be
  // mixed with the other's caption.
  EXPECT_EQ(
      lines,
      (Lines{"string CSName = \"testhost\"", "string CreationClassName = \"ZEL_OperatingSystem\"",
             "string Name = \"HVX\"", "string ElementName = \"HVX\"",
             "string CSCreationClassName = \"ZEL_ComputerSystem\"", "uint16 OSType = 39",
             "uint16 EnabledState = 2", "uint16 RequestedState = 0", "string Status = \"OK\"",
             "uint16 HealthState = 5", "uint16 PrimaryStatus = 1",
             "uint16[] OperationalStatus = {2}",
             "string[] StatusDescriptions = {\"Operating System is operating "
             "properly\"}",
             "string Description = \"HVX host\"", "string Version = \"1.0.0\"",
             "string Caption = \"HVX Hypervisor 8.0.2\"",
             "datetime LastBootUpTime = \"20250614062233.000000+000\"",
             "string OtherTypeDescription = \"\""}));
  // The log entry must pair the caption with the start time of the same identity.
  EXPECT_NE(logText().find("Hypervisor Caption: HVX Hypervisor 8.0.2, Last Boot Up Time: "
                           "20250614062233.000000+000"),
            std::string::npos);
}

TEST_F(ElementsTest, OperatingSystemWithoutItsNameIsKeyedUndefined) {
  // All four getters fail at once to set the one key among them apart from the ordinary
  // properties.
  load(withRecord(R"({"fail": ["getHostOSName", "getHostOSDescription", "getHostOSVersion",
                     "getOtherTypeDescription"]})"));
  // Name is part of the object path, so it cannot simply be left out like the others: "undefined"
  // takes its place and the instance stays addressable.
  EXPECT_EQ(names("ZEL_OperatingSystem"),
            (Lines{"root/nvt:ZEL_OperatingSystem.CreationClassName=\"ZEL_OperatingSystem\","
                   "CSCreationClassName=\"ZEL_ComputerSystem\",CSName=\"testhost\","
                   "Name=\"undefined\""}));
  const Lines lines = onlyInstance("ZEL_OperatingSystem");
  // The instance must carry the same replacement as its path, or the two would name different
  // objects.
  EXPECT_EQ(lineOf(lines, "Name"), "string Name = \"undefined\"");
  // ElementName normally repeats the host OS name, but it is no key and so disappears instead of
  // becoming "undefined".
  for (const char* name : {"ElementName", "Description", "Version", "OtherTypeDescription"}) {
    EXPECT_EQ(lineOf(lines, name), "") << name;
  }
  EXPECT_NE(lineOf(lines, "LocalDateTime"), "");
}

// The operating system's OSType and the software identity's TargetOSTypes share one mapping.
struct OSTypeCase {
  const char* name;
  const char* record;
  // Kept as text because it is pasted into two expected lines, once as a scalar and once between
  // the braces of an array.
  const char* osType;
};

class OSTypeTest : public BaseServerFixture, public testing::WithParamInterface<OSTypeCase> {};

// One load serves both checks, so the two classes are compared on the same record and a change to
// the mapping that reaches only one of them fails here.
TEST_P(OSTypeTest, KindMapsToTheCimOSTypeInBothClasses) {
  load(withRecord(GetParam().record));
  EXPECT_EQ(lineOf(onlyInstance("ZEL_OperatingSystem"), "OSType"),
            std::string("uint16 OSType = ") + GetParam().osType);
  EXPECT_EQ(lineOf(onlyInstance("ZEL_ZELSoftwareIdentity"), "TargetOSTypes"),
            std::string("uint16[] TargetOSTypes = {") + GetParam().osType + "}");
}

// Kind 1 gives 39 and kind 2 gives 36. Any other kind, here 7, gives 0, and so does a getter that
// fails: unlike most properties, this one is kept with a fallback value and not left out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OSTypeTest,
    testing::Values(OSTypeCase{"Hypervisor", R"({"osType": 1})", "39"},
                    OSTypeCase{"Linux", R"({"osType": 2})", "36"},
                    OSTypeCase{"Other", R"({"osType": 7})", "0"},
                    OSTypeCase{"Unreadable", R"({"fail": ["getOSType"]})", "0"}),
    [](const testing::TestParamInfo<OSTypeCase>& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, ChassisHasItsOneTagAndTheRecordsIdentity) {
  // The virtual serial number is set and the virtual UUID is empty, so the list below has a
  // one-element VirtualSerialNumber array and no VirtualUUID at all.
  load(withRecord(R"({"systemAssetTag": "ASSET-1", "systemVirtualSerialNumber": "VSN-1",
                     "systemVirtualUUID": "", "tpmStatus": 3})"));
  EXPECT_EQ(names("ZEL_ComputerSystemChassis"), (Lines{kChassis}));
  // The asset tag from the record appears as UserTracking, while Tag is the fixed key "1" and does
  // not follow it. The TPM status 3 is passed through as TPMModule. With no chassis type in the
  // record the library's default of 23 applies, and that type makes RackMountable 1.
  EXPECT_EQ(onlyInstance("ZEL_ComputerSystemChassis"),
            (Lines{"string Caption = \"Physical Package for this system\"",
                   "string Description = \"Physical Package for this system\"",
                   "string ElementName = \"SIM Server\"",
                   "string Name = \"SIM Server\"",
                   "uint16[] OperationalStatus = {2}",
                   "string[] StatusDescriptions = {\"System is Functional\"}",
                   "string Status = \"OK\"",
                   "uint16 HealthState = 5",
                   "string Tag = \"1\"",
                   "string UserTracking = \"ASSET-1\"",
                   "string CreationClassName = \"ZEL_ComputerSystemChassis\"",
                   "string Manufacturer = \"SIM\"",
                   "string Model = \"SIM Server\"",
                   "string ProductID = \"SIM-1000\"",
                   "string SerialNumber = \"SIMSRV0001\"",
                   "string[] VirtualSerialNumber = {\"VSN-1\"}",
                   "uint16 TPMModule = 3",
                   "string Version = \"1\"",
                   "boolean PoweredOn = true",
                   "uint16 RemovalConditions = 2",
                   "uint16 PackageType = 3",
                   "uint16 ChassisPackageType = 23",
                   "string ChassisTypeDescription = \"Rack Mount Chassis\"",
                   "uint16 RackMountable = 1"}));
}

// Takes the same form as the computer system's cases: complete lines in `present`, property names
// in `absent`.
struct ChassisCase {
  const char* name;
  const char* record;
  Lines present;
  Lines absent;
};

class ChassisFallbackTest : public BaseServerFixture,
                            public testing::WithParamInterface<ChassisCase> {};

TEST_P(ChassisFallbackTest, FailedGettersFallBack) {
  load(withRecord(GetParam().record));
  // Reads the chassis through its class and not through a fixed path, which also requires that
  // exactly one exists whichever getters failed.
  const Lines lines = onlyInstance("ZEL_ComputerSystemChassis");
  for (const std::string& line : GetParam().present) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  for (const std::string& name : GetParam().absent) EXPECT_EQ(lineOf(lines, name), "") << name;
}

// Without a product name, ElementName falls back to the class name while Name and Model are
// dropped. Chassis type 17 gives RackMountable 2, and so does a type that cannot be read, in
// contrast to 1 for the default 23. The unreadable case has to fail both getChassisType overloads,
// one for the number and one for the description. Its text contains a parenthesis followed by a
// quote, which would end an ordinary raw string early, hence the "j" delimiter. An empty virtual
// identity is treated like an absent one.
INSTANTIATE_TEST_SUITE_P(
    Getters, ChassisFallbackTest,
    testing::Values(ChassisCase{"NoProductName",
                                R"({"fail": ["getSystemProductName"]})",
                                {"string ElementName = \"ZEL_ComputerSystemChassis\""},
                                {"Name", "Model"}},
                    ChassisCase{"OtherChassisType",
                                R"({"chassisTypeNumber": 17})",
                                {"uint16 ChassisPackageType = 17", "uint16 RackMountable = 2"},
                                {}},
                    ChassisCase{"UnreadableChassisType",
                                R"j({"fail": ["getChassisType(int)", "getChassisType(string)"]})j",
                                {"uint16 RackMountable = 2"},
                                {"ChassisPackageType", "ChassisTypeDescription"}},
                    ChassisCase{"EmptyVirtualIdentity",
                                R"({"systemVirtualSerialNumber": "", "systemVirtualUUID": ""})",
                                {},
                                {"VirtualSerialNumber", "VirtualUUID"}},
                    ChassisCase{"VirtualUUID",
                                R"({"systemVirtualUUID": "VU-1"})",
                                {"string[] VirtualUUID = {\"VU-1\"}"},
                                {"VirtualSerialNumber"}},
                    ChassisCase{
                        "EveryOptionalGetter",
                        R"({"fail": ["getSystemAssetTag", "getManufacturer", "getSystemProductID",
                       "getSystemSerialNumber", "getTPMStatus", "getSystemHWVersion"]})",
                        {"string Tag = \"1\""},
                        {"UserTracking", "Manufacturer", "ProductID", "SerialNumber", "TPMModule",
                         "Version"}}),
    [](const testing::TestParamInfo<ChassisCase>& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, SoftwareIdentityNamesTheProviderBundle) {
  load(server());
  EXPECT_EQ(names("ZEL_ZELSoftwareIdentity"), (Lines{kSoftwareIdentity}));
  // The numeric version parts agree with VersionString: "03.02.00" gives 3, 2 and 0, with the
  // leading zeros gone. IdentityInfoValue and IdentityInfoType are matched by position, so their
  // entries have to change together.
  EXPECT_EQ(
      onlyInstance("ZEL_ZELSoftwareIdentity"),
      (Lines{"string InstanceID = \"NVT:ZEL_ZELSoftwareIdentity-1\"",
             "string Name = \"kx-zel-limited\"", "string ElementName = \"kx-zel-limited\"",
             "string Caption = \"KX Tessal Management Limited WBEM Providers\"",
             "string Description = \"KX Tessal Management Limited WBEM Providers provides "
             "only a subset of the full provider capability from KX Tessal Management WBEM "
             "Providers for use on systems that are not managed using the full KX Tessal "
             "Management WBEM Providers.\"",
             "string VersionString = \"03.02.00\"", "uint16 MajorVersion = 3",
             "uint16 MinorVersion = 2", "uint16 RevisionNumber = 0", "boolean IsEntity = true",
             "string Manufacturer = \"Kalvex Company\"", "uint16[] Classifications = {5}",
             "string Status = \"OK\"", "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
             "string[] StatusDescriptions = {\"ZEL is installed properly\"}",
             "uint16[] TargetOSTypes = {39}",
             "string[] IdentityInfoValue = {\"NVT:kx-zel-limited\", \"System Management\"}",
             "string[] IdentityInfoType = {\"CIM:SoftwareFamily\", "
             "\"NVT:SoftwareCategory\"}"}));
}

TEST_F(ElementsTest, FirmwareImagesAreNumberedInTheLibrarysOrder) {
  load(server());
  // The number in the key is the image's position in the library's list, counted from 1. The
  // second image is inactive and is listed all the same, so the active flag does not filter.
  EXPECT_EQ(names("ZEL_SystemFirmware"), (Lines{kFirmware1, kFirmware2}));
  const std::vector<Lines> images = instancesOf("ZEL_SystemFirmware");
  // Stops the test before the indexing below if an image is missing.
  ASSERT_EQ(images.size(), 2u);
  // One element name fills Name, ElementName and Description. The version "2.86" is split at its
  // dot into 2 and 86, and the release date 1733097600, in seconds since 1970, is midnight UTC on
  // 2 December 2024.
  EXPECT_EQ(images[0],
            (Lines{"string InstanceID = \"NVT:ZEL_SystemFirmware:1\"", "uint16 HealthState = 5",
                   "string Manufacturer = \"KX\"", "boolean IsEntity = true",
                   "uint16[] Classifications = {11}",
                   "string[] ClassificationDescriptions = {\"System Firmware\"}",
                   "uint16[] OperationalStatus = {2}",
                   "string[] StatusDescriptions = {\"System Firmware Status: OK\"}",
                   "string Caption = \"System ROM\"", "string Name = \"ROM A 2.86\"",
                   "string ElementName = \"ROM A 2.86\"", "string Description = \"ROM A 2.86\"",
                   "string VersionString = \"2.86\"", "uint16 MajorVersion = 2",
                   "uint16 MinorVersion = 86", "string[] IdentityInfoValue = {\"V24\"}",
                   "string[] IdentityInfoType = {\"CIM:SoftwareFamily\"}",
                   "datetime ReleaseDate = \"20241202000000.000000+000\""}));
  EXPECT_EQ(lineOf(images[1], "Caption"), "string Caption = \"Backup ROM\"");
}

TEST_F(ElementsTest, FirmwareGettersThatFailTakeTheirPropertiesAlong) {
  Server parts;
  // Each image tests another case: the first loses its name, identity and date and has a version
  // without a dot, the second loses caption and version, and the third has a short version that
  // can be split.
  parts.images = R"([
    {"caption": "A", "elementName": "N", "version": "7", "identityInfo": "I",
     "releaseDate": 0, "fail": ["getSFWElementName", "getSFWIdentityInfo", "getSFWReleaseDate"]},
    {"caption": "B", "fail": ["getSFWCaption", "getSFWVersion"]},
    {"caption": "C", "version": "3.1"}])";
  load(server(parts));
  const std::vector<Lines> images = instancesOf("ZEL_SystemFirmware");
  ASSERT_EQ(images.size(), 3u);
  // Comparing all names shows what went along with each getter: the element name takes Name,
  // ElementName and Description, and the identity takes both of its arrays. The version "7" keeps
  // VersionString, but without a dot there is neither MajorVersion nor MinorVersion.
  EXPECT_EQ(namesOf(images[0]),
            (Lines{"InstanceID", "HealthState", "Manufacturer", "IsEntity", "Classifications",
                   "ClassificationDescriptions", "OperationalStatus", "StatusDescriptions",
                   "Caption", "VersionString"}));
  EXPECT_EQ(lineOf(images[0], "VersionString"), "string VersionString = \"7\"");
  EXPECT_EQ(lineOf(images[1], "Caption"), "");
  EXPECT_EQ(lineOf(images[1], "VersionString"), "");
  // The major number is derived from the version text, so it goes when that text cannot be read.
  EXPECT_EQ(lineOf(images[1], "MajorVersion"), "");
  // Failures in the first two images do not shift the numbering: the third keeps the 3 of its
  // position.
  EXPECT_EQ(lineOf(images[2], "InstanceID"), "string InstanceID = \"NVT:ZEL_SystemFirmware:3\"");
  EXPECT_EQ(lineOf(images[2], "MinorVersion"), "uint16 MinorVersion = 1");
}

TEST_F(ElementsTest, FirmwareGetInstanceLogsItselfAndThenItsPath) {
  load(server());
  // Enumerates first so that discovery and its log output are over before the size is taken.
  names("ZEL_SystemFirmware");
  // Marks the end of the log so far; everything after this offset was written by the one request
  // that follows.
  const std::size_t before = logText().size();
  got(kFirmware1);
  const std::string log = logText().substr(before);
  const std::size_t instance = log.find("ZEL_SystemFirmware: getInstance()");
  // Has to be found first, because its position is where the next search begins.
  ASSERT_NE(instance, std::string::npos) << log;
  // Searching from that position accepts getPath() only after getInstance(), so the order is
  // tested and not just the presence of both.
  EXPECT_NE(log.find("ZEL_SystemFirmware: getPath()", instance), std::string::npos) << log;
}

}  // namespace
}  // namespace baseservertest

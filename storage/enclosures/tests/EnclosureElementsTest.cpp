// The six element classes of a storage enclosure through the storage library:
// ZEL_VLStorageEnclosure, ZEL_VLStorageEnclosureProcessor, ZEL_VLDriveCage,
// ZEL_VLDriveCageLocation, ZEL_VLStorageEnclosureLocation and
// ZEL_VLEnclosureFirmware. Their keys and every property in order with its CIM
// type, "N/A" and what is left out for empty texts, the internal/external
// reading of the ports, the processor's status and health, the cage's codes
// and port snapshot, the firmware's version, and an enclosure that has left
// the last poll while its instances are still listed.
#include "EnclosureDescriptions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// Checks instances by comparing their whole property listing, as text, with expected lines that
// the builder functions below put together. A test loads a JSON description, lets the library
// discover it, and reads the result by enumeration or by a get on the object path. To see a change
// it must keep an order: have the first description discovered, load the second, call
// performWork() to poll, then read. Descriptions are kFull or kFull with fields overridden, and
// Texts holds the matching expected values, so kFull, the defaults of Texts and the fixed numbers
// in the builders have to change together.
typedef std::vector<std::string> Lines;

const char* const kEnclosureGone = "getInstance, findEnclosureInVector could not find enclosure";
const char* const kLocationGone =
    "getInstance, findEnclosureInVector could not find drive based on serial #";
const int kGoneStatus = 100;

// Box 2 with every value given and told apart from the others.
const char* const kFull =
    R"("key": "e", "enclosureBoxNumber": 2, "boxNumber": 7, "serialNumber": "ENC 1", )"
    R"("model": "DX 12", "manufacturer": "MakerCo", "firmwareVersion": "2.10", )"
    R"("paths": [{"port": "1I"}, {"port": "2E"}], "backplaneSpeed": 6, "driveBays": 12, )"
    R"("duplexLocation": 1, "overallStatus": 2, "fanStatus": 2, "powerSupplyStatus": 2, )"
    R"("tempSensorStatus": 2)";

// Overrides work by repetition: the new fields follow those of kFull, so a key may occur twice,
// and the later value is the one expected to hold. Overriding serialNumber with an empty text
// still leaves "ENC 1" ahead of it in the JSON.
std::string fullWith(const std::string& more) {
  return std::string(kFull) + ", " + more;
}

// The texts an enclosure's instances show; an empty one is reported as each
// class reports an empty text.
struct Texts {
  std::string serialNumber = "ENC 1";
  std::string manufacturer = "MakerCo";
  std::string model = "DX 12";
  // The port names joined by commas after "Port ". Without ports the whole text is empty, with no
  // "Port " left standing.
  std::string userText = "Port 1I,2E";
  // Read by cageLines() alone, which puts "Port: " in front, so a test that compares a cage after
  // changing the ports must set it along with userText.
  std::string portText = "1I,2E";
};

std::string orNA(const std::string& text) {
  return text.empty() ? "N/A" : text;
}

// Tag is the controller number and enclosureBoxNumber, 1 and 2 here, and not the boxNumber 7 of
// kFull. ElementName and Name skip orNA(), so an enclosure without ports shows them as empty
// strings.
Lines enclosureLines(const Texts& t, const std::string& location = "1") {
  return {R"(string CreationClassName = "ZEL_VLStorageEnclosure")",
          R"(string Tag = "1-2")",
          "string SerialNumber = \"" + orNA(t.serialNumber) + "\"",
          "string ElementName = \"" + t.userText + "\"",
          "string Name = \"" + t.userText + "\"",
          "string Manufacturer = \"" + orNA(t.manufacturer) + "\"",
          "string Model = \"" + orNA(t.model) + "\"",
          R"(string PartNumber = "N/A")",
          R"(string Version = "N/A")",
          R"(string Description = "Velora Array Enclosure Physical Package")",
          "uint16 RemovalConditions = 2",
          "uint16 Location = " + location};
}

// `status` is the inside of the array: the overall, fan, power supply and temperature codes in
// that order. `identifyingInfo` is the port list, a colon and boxNumber, such as "1I,2E:7".
Lines processorLines(const std::string& userText, const std::string& identifyingInfo,
                     const std::string& health, const std::string& status) {
  return {R"(string CreationClassName = "ZEL_VLStorageEnclosureProcessor")",
          R"(string Name = "1-2")",
          R"(string NameFormat = "Other")",
          "string ElementName = \"" + userText + "\"",
          R"(string[] IdentifyingDescriptions = {"Other Vendor Specific Name"})",
          "string[] OtherIdentifyingInfo = {\"" + identifyingInfo + "\"}",
          "uint16 HealthState = " + health,
          "uint16[] OperationalStatus = {" + status + "}",
          "uint16 EnabledDefault = 2",
          "uint16 EnabledState = 5",
          "uint16 RequestedState = 12",
          "uint16[] Dedicated = {2}",
          R"(string[] OtherDedicatedDescriptions = {"SDE"})"};
}

Lines cageLines(const Texts& t, const std::string& backplane = "6", const std::string& bays = "12",
                const std::string& duplex = "1") {
  Lines lines = {R"(string CreationClassName = "ZEL_VLDriveCage")",
                 R"(string Tag = "ZEL_VLDriveCage-1-2")",
                 "string SerialNumber = \"" + orNA(t.serialNumber) + "\"",
                 "string Name = \"" + orNA(t.serialNumber) + "\"",
                 "string ElementName = \"Port: " + t.portText + "\""};
  if (!t.manufacturer.empty()) lines.push_back("string Manufacturer = \"" + t.manufacturer + "\"");
  if (!t.model.empty()) lines.push_back("string Model = \"" + t.model + "\"");
  // The literals are wrapped in std::string because the list mixes them with concatenated strings,
  // and a braced list in a range-based for needs one element type.
  for (const std::string& line :
       {std::string(R"(string PartNumber = "N/A")"), std::string(R"(string Version = "N/A")"),
        std::string(R"(string Description = "Velora Array Drive Cage")"),
        std::string("uint16 RemovalConditions = 2"), "uint16 BackplaneSpeed = " + backplane,
        "uint32 DriveBays = " + bays, "uint16 DuplexLocation = " + duplex}) {
    lines.push_back(line);
  }
  return lines;
}

// `tag` empty: no ElementLocationTag; `ports` and `descs` the insides of the two arrays.
Lines cageLocationLines(const std::string& tag, const std::string& ports,
                        const std::string& descs) {
  Lines lines = {R"(string Name = "ZEL_VLDriveCageLocation")", R"(string PhysicalPosition = "1-2")",
                 R"(string Caption = "Drive Cage")", R"(string Description = "Drive Cage")",
                 R"(string ElementName = "Drive Cage")"};
  if (!tag.empty()) lines.push_back("string ElementLocationTag = \"" + tag + "\"");
  lines.push_back("uint16 ElementLocationTagDesc = 22");
  // The caller writes the quotes and commas between the names itself; an empty text gives the
  // empty array {}.
  lines.push_back("string[] LocationInformation = {" + ports + "}");
  lines.push_back("uint16[] LocationInfoDesc = {" + descs + "}");
  return lines;
}

Lines enclosureLocationLines(const std::string& userText, const std::string& tag) {
  return {R"(string Name = "ZEL_VLStorageEnclosureLocation")",
          R"(string PhysicalPosition = "1-2")",
          "string Caption = \"" + userText + "\"",
          "string Description = \"" + userText + "\"",
          "string ElementName = \"" + userText + "\"",
          "string ElementLocationTag = \"" + tag + "\"",
          "uint16 ElementLocationTagDesc = 19"};
}

// `version` the version lines, in their place between the classification and IsEntity.
Lines firmwareLines(const Texts& t, const Lines& version) {
  Lines lines = {R"(string InstanceID = "NVT:ZEL_VLEnclosureFirmware-1-2")",
                 R"(string Caption = "Storage Enclosure Processor Firmware")",
                 R"(string Name = "Storage Enclosure Processor Firmware")",
                 R"(string Description = "Storage Enclosure Processor Firmware")"};
  if (!t.manufacturer.empty()) lines.push_back("string Manufacturer = \"" + t.manufacturer + "\"");
  lines.push_back("uint16[] Classifications = {10}");
  lines.push_back(
      R"(string[] ClassificationDescriptions = {"Storage Enclosure Processor Firmware"})");
  lines.insert(lines.end(), version.begin(), version.end());
  lines.push_back("boolean IsEntity = true");
  // Without a model the listing ends here. IdentityInfoType goes as well, although its own text
  // does not depend on the model.
  if (t.model.empty()) return lines;
  lines.push_back("string ElementName = \"" + t.model + "\"");
  lines.push_back("string[] TargetTypes = {\"" + t.model + "\"}");
  lines.push_back(R"(string[] IdentityInfoType = {"CIM:SoftwareFamily", "NVT:SoftwareCategory"})");
  // Pairs with the array above by index: CIM:SoftwareFamily with "NVT:DX 12", NVT:SoftwareCategory
  // with "Storage Device".
  lines.push_back("string[] IdentityInfoValue = {\"NVT:" + t.model + "\", \"Storage Device\"}");
  return lines;
}

// The minor number is the second part read as a whole number, so "2.10" gives 10 and not 1.
const Lines kFullVersion = {R"(string VersionString = "2.10")", "uint16 MajorVersion = 2",
                            "uint16 MinorVersion = 10"};

class EnclosureElementsTest : public StorageFixture {
 protected:
  // A description loaded after discovery is polled through this call. The assertion returns from
  // this helper only, so a failed call is reported and the test still runs on.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
  // Loads the description and has the library discover it (the object
  // manager loads the library at the first request).
  void discover(const std::string& json) {
    load(json);
    // Enumerating is the request that sets off discovery. Without it a later load() would replace
    // this description before the library had seen it, and there would be no earlier state to
    // compare.
    ASSERT_EQ(sortedNames(kEnclosureClass).size(), 1u);
  }

  // The class's only instance, enumerated, and the same through a get on its one path.
  Lines servedAs(const std::string& className, const std::string& pathText) {
    EXPECT_EQ(sortedNames(className), Lines{pathText});
    const Lines lines = onlyInstance(className);
    // The get must match the enumeration, so comparing the returned lines with the expected ones
    // covers both ways of reading.
    EXPECT_EQ(got(pathText), lines);
    return lines;
  }
};

// --- keys and properties ----------------------------------------------------

TEST_F(EnclosureElementsTest, EveryClassHasItsKeysAndEveryPropertyInOrder) {
  load(oneController({kFull}));
  const Texts t;
  EXPECT_EQ(servedAs(kEnclosureClass, enclosurePath("1-2")), enclosureLines(t));
  // The 7 after the ports is boxNumber, while the 1-2 in the path comes from enclosureBoxNumber 2;
  // the two differ in kFull, so a mix-up shows.
  EXPECT_EQ(servedAs(kProcessorClass, processorPath("1-2")),
            processorLines(t.userText, "1I,2E:7", "5", "2, 2, 2, 2"));
  EXPECT_EQ(servedAs(kCageClass, cagePath("1-2")), cageLines(t));
  EXPECT_EQ(servedAs(kCageLocationClass, cageLocationPath("1-2")),
            cageLocationLines("Duplex Top", R"("1I", "2E")", "13, 13"));
  EXPECT_EQ(servedAs(kEnclosureLocationClass, enclosureLocationPath("1-2")),
            enclosureLocationLines(t.userText, "Internal"));
  EXPECT_EQ(servedAs(kFirmwareClass, firmwarePath("1-2")), firmwareLines(t, kFullVersion));
}

TEST_F(EnclosureElementsTest, EmptyTextsReadNotApplicableOrAreLeftOutClassByClass) {
  load(oneController({fullWith(R"("serialNumber": "", "model": "", "manufacturer": "")")}));
  Texts t;
  t.serialNumber = t.model = t.manufacturer = "";
  // The enclosure writes "N/A"; the cage does for its serial number (also its
  // Name) but leaves manufacturer and model out; the firmware leaves out the
  // manufacturer and everything the model names.
  EXPECT_EQ(onlyInstance(kEnclosureClass), enclosureLines(t));
  EXPECT_EQ(onlyInstance(kCageClass), cageLines(t));
  EXPECT_EQ(onlyInstance(kFirmwareClass), firmwareLines(t, kFullVersion));
}

// --- internal or external -----------------------------------------------------

struct PlacementCase {
  const char* name;
  const char* paths;
  const char* userText;
  const char* location;  // ZEL_VLStorageEnclosure
  const char* tag;       // ZEL_VLStorageEnclosureLocation
};

class PlacementTest : public EnclosureElementsTest,
                      public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, PortLettersPlaceTheEnclosure) {
  const PlacementCase& c = GetParam();
  load(oneController({fullWith(std::string(R"("paths": )") + c.paths)}));
  Texts t;
  t.userText = c.userText;
  EXPECT_EQ(onlyInstance(kEnclosureClass), enclosureLines(t, c.location));
  EXPECT_EQ(onlyInstance(kEnclosureLocationClass), enclosureLocationLines(c.userText, c.tag));
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PlacementTest,
    testing::Values(PlacementCase{"InternalBeforeExternal", R"([{"port": "2E"}, {"port": "1I"}])",
                                  "Port 2E,1I", "1", "Internal"},
                    PlacementCase{"External", R"([{"port": "2E"}])", "Port 2E", "2", "External"},
                    PlacementCase{"ExpansionIsExternal", R"([{"port": "3X"}])", "Port 3X", "2",
                                  "External"},
                    PlacementCase{"LowerCaseCountsForNothing",
                                  R"([{"port": "1i"}, {"port": "2e"}, {"port": "3x"}])",
                                  "Port 1i,2e,3x", "0", "Unknown"},
                    PlacementCase{"NoPaths", "[]", "", "0", "Unknown"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// --- processor status -----------------------------------------------------------

struct StatusCase {
  const char* name;
  // Holds only the fields a case changes; the others keep the 2 that kFull gives them.
  const char* codes;   // the four status fields of the enclosure
  const char* status;  // OperationalStatus
  const char* health;  // HealthState
};

class ProcessorStatusTest : public EnclosureElementsTest,
                            public testing::WithParamInterface<StatusCase> {};

// Health follows the overall status alone, so a degraded fan (3) next to an overall 2 still reads
// 5. Overall 2, 3 and 6 give health 5, 10 and 20 and keep their number in OperationalStatus; 0, 1
// and 4 become 0 in both.
TEST_P(ProcessorStatusTest, OverallStatusIsMappedAndTheComponentCodesPassThrough) {
  load(oneController({fullWith(GetParam().codes)}));
  EXPECT_EQ(onlyInstance(kProcessorClass),
            processorLines("Port 1I,2E", "1I,2E:7", GetParam().health, GetParam().status));
}

// The three component codes are cut to 16 bits and not mapped: 0x8002 reads 32770, 0x18002 loses
// its top bit and also reads 32770, and 0x20003 reads 3. The large codes are written as
// hexadecimal texts, which the description takes as well as plain numbers.
INSTANTIATE_TEST_SUITE_P(
    Codes, ProcessorStatusTest,
    testing::Values(
        StatusCase{"AllOk", R"("overallStatus": 2)", "2, 2, 2, 2", "5"},
        StatusCase{"FanDegradedLeavesHealthOk", R"("fanStatus": 3)", "2, 3, 2, 2", "5"},
        StatusCase{"Degraded", R"("overallStatus": 3, "powerSupplyStatus": 3)", "3, 2, 3, 2", "10"},
        StatusCase{"FailedIsMajorFailure", R"("overallStatus": 6, "tempSensorStatus": 6)",
                   "6, 2, 2, 6", "20"},
        StatusCase{"OneIsUnknown", R"("overallStatus": 1, "fanStatus": 6)", "0, 6, 2, 2", "0"},
        StatusCase{"FourIsUnknown", R"("overallStatus": 4)", "0, 2, 2, 2", "0"},
        StatusCase{"ZeroIsUnknown", R"("overallStatus": 0)", "0, 2, 2, 2", "0"},
        StatusCase{"CodesOfTheHighRangeUnchanged",
                   R"("fanStatus": "0x8002", "powerSupplyStatus": "0x8006", )"
                   R"("tempSensorStatus": "0x8009")",
                   "2, 32770, 32774, 32777", "5"},
        StatusCase{"WiderCodesKeepTheirLow16Bits",
                   R"("fanStatus": "0x18002", "powerSupplyStatus": "0x20003")", "2, 32770, 3, 2",
                   "5"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(EnclosureElementsTest, ProcessorNamesThePortsAndTheBoxNumberNotTheEnclosureBoxNumber) {
  // 4294967295 is the largest unsigned 32-bit value, so a signed conversion would show as a
  // negative number. The colon stays when there are no ports in front of it.
  load(oneController({fullWith(R"("paths": [], "boxNumber": 4294967295)")}));
  EXPECT_EQ(onlyInstance(kProcessorClass), processorLines("", ":4294967295", "5", "2, 2, 2, 2"));
}

// --- drive cage and its location ----------------------------------------------------

TEST_F(EnclosureElementsTest, CageCodesKeepTheirLow16BitsAndDriveBaysAll32) {
  // 0x10006 and 0x10001 have a bit set beyond the low 16, and the cage shows the rest, 6 and 1.
  // DriveBays is a uint32 property, so its largest value comes through whole.
  load(oneController({fullWith(
      R"("backplaneSpeed": "0x10006", "duplexLocation": "0x10001", "driveBays": 4294967295)")}));
  EXPECT_EQ(onlyInstance(kCageClass), cageLines(Texts(), "6", "4294967295", "1"));
  // The location reads the full code: not one of its three, so no tag.
  EXPECT_EQ(onlyInstance(kCageLocationClass), cageLocationLines("", R"("1I", "2E")", "13, 13"));
}

struct DuplexCase {
  const char* name;
  int code;
  const char* tag;
};

class DuplexTest : public EnclosureElementsTest, public testing::WithParamInterface<DuplexCase> {};

TEST_P(DuplexTest, DuplexLocationNamesTheCagePosition) {
  load(oneController({fullWith("\"duplexLocation\": " + std::to_string(GetParam().code))}));
  EXPECT_EQ(onlyInstance(kCageLocationClass),
            cageLocationLines(GetParam().tag, R"("1I", "2E")", "13, 13"));
}

// Codes 0 to 2 each have a tag. The empty text for 3 makes cageLocationLines() leave the
// ElementLocationTag line out, so the test requires the property to be absent and not empty.
INSTANTIATE_TEST_SUITE_P(Codes, DuplexTest,
                         testing::Values(DuplexCase{"NotDuplexed", 0, "Non Duplex"},
                                         DuplexCase{"Top", 1, "Duplex Top"},
                                         DuplexCase{"Bottom", 2, "Duplex Bottom"},
                                         DuplexCase{"OtherCodeHasNoTag", 3, ""}),
                         [](const testing::TestParamInfo<DuplexCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EnclosureElementsTest, EnclosureWithoutPathsHasEmptyPortArrays) {
  load(oneController({fullWith(R"("paths": [])")}));
  EXPECT_EQ(onlyInstance(kCageLocationClass), cageLocationLines("Duplex Top", "", ""));
}

TEST_F(EnclosureElementsTest, LiveDataFollowsThePollWhileKeysAndThePortSnapshotStay) {
  // The three names differ in number and text from the single port loaded later, so a refreshed
  // snapshot could not be mistaken for the first one.
  load(oneController({fullWith(R"("paths": [{"port": "A"}, {"port": "B"}, {"port": "C"}])")}));
  // This read is also the discovery at which the port snapshot is taken, so it has to come before
  // the second load().
  ASSERT_EQ(onlyInstance(kCageLocationClass),
            cageLocationLines("Duplex Top", R"("A", "B", "C")", "13, 13, 13"));
  // The key and enclosureBoxNumber stay as they were, so this remains the same enclosure and the
  // paths ending in 1-2 still lead to it.
  load(oneController(
      {fullWith(R"("serialNumber": "ENC 2", "paths": [{"port": "2E"}], "duplexLocation": 2)")}));
  performWork();
  Texts t;
  t.serialNumber = "ENC 2";
  t.userText = "Port 2E";
  t.portText = "2E";
  EXPECT_EQ(got(enclosurePath("1-2")), enclosureLines(t, "2"));
  EXPECT_EQ(got(cagePath("1-2")), cageLines(t, "6", "12", "2"));
  EXPECT_EQ(got(enclosureLocationPath("1-2")), enclosureLocationLines("Port 2E", "External"));
  // The ports are those of the first sight; the duplex tag is live.
  EXPECT_EQ(got(cageLocationPath("1-2")),
            cageLocationLines("Duplex Bottom", R"("A", "B", "C")", "13, 13, 13"));
}

// --- firmware -----------------------------------------------------------------------

struct VersionCase {
  const char* name;
  const char* version;
  Lines lines;
};

class FirmwareVersionTest : public EnclosureElementsTest,
                            public testing::WithParamInterface<VersionCase> {};

TEST_P(FirmwareVersionTest, VersionTextGivesTheNumbersItHolds) {
  load(oneController(
      {fullWith(std::string("\"firmwareVersion\": \"") + GetParam().version + "\"")}));
  EXPECT_EQ(onlyInstance(kFirmwareClass), firmwareLines(Texts(), GetParam().lines));
}

// At least two parts are needed before a number is given, so "7" yields only the text, and a third
// part adds no number. Each number stands on its own: 70000 is over the uint16 limit of 65535 and
// is dropped, yet the 5 after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Versions, FirmwareVersionTest,
    testing::Values(VersionCase{"MajorAndMinor", "2.10", kFullVersion},
                    VersionCase{"ThreeParts",
                                "1.5.3",
                                {R"(string VersionString = "1.5.3")", "uint16 MajorVersion = 1",
                                 "uint16 MinorVersion = 5"}},
                    VersionCase{"NotAVersion", "A1", {R"(string VersionString = "A1")"}},
                    VersionCase{"OnePartIsNoVersion", "7", {R"(string VersionString = "7")"}},
                    VersionCase{
                        "MajorTooLargeMinorRead",
                        "70000.5",
                        {R"(string VersionString = "70000.5")", "uint16 MinorVersion = 5"}}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(EnclosureElementsTest, FirmwareStaysWithoutVersionWhenTheVersionIsLost) {
  // The firmware instance must exist before the version goes, as an enclosure first seen without a
  // version gets none.
  discover(oneController({kFull}));
  load(oneController({fullWith(R"("firmwareVersion": "")")}));
  performWork();
  EXPECT_EQ(got(firmwarePath("1-2")), firmwareLines(Texts(), {}));
}

TEST_F(EnclosureElementsTest, NoFirmwareForAVersionUnknownAtFirstSightEvenOnceKnown) {
  load(oneController({fullWith(R"("firmwareVersion": "")")}));
  // This enumeration is the first sight of the enclosure, at which its elements are made, here
  // without a firmware; the poll below does not add one.
  EXPECT_EQ(sortedNames(kFirmwareClass), Lines{});
  EXPECT_EQ(sortedNames("ZEL_VLStorageEnclosureProcessorEnclosureFirmware"), Lines{});
  // The other five are there.
  EXPECT_EQ(sortedNames(kProcessorClass), Lines{processorPath("1-2")});
  EXPECT_EQ(sortedNames(kCageClass), Lines{cagePath("1-2")});
  // firmwareVersion is not overridden this time, so "2.10" is back; the new serial number serves
  // as a mark of the new poll.
  load(oneController({fullWith(R"("serialNumber": "ENC 9")")}));
  performWork();
  // The poll saw the enclosure again, now with its version.
  const Lines enclosure = got(enclosurePath("1-2"));
  // Without this proof that the poll took in the new data, the empty lists below would show
  // nothing.
  EXPECT_NE(std::find(enclosure.begin(), enclosure.end(), R"(string SerialNumber = "ENC 9")"),
            enclosure.end());
  EXPECT_EQ(sortedNames(kFirmwareClass), Lines{});
  EXPECT_EQ(sortedNames("ZEL_VLStorageEnclosureProcessorEnclosureFirmware"), Lines{});
}

// --- an enclosure that has left the last poll ------------------------------------------

TEST_F(EnclosureElementsTest, EnclosureGoneFromTheLastPollFailsWithStatus100WhileListed) {
  // The same key: the poll changes the enclosure's box rather than removing it,
  // so the instances stay while the last polled list no longer holds box 2.
  discover(oneController({kFull}));
  load(oneController({fullWith(R"("enclosureBoxNumber": 3)")}));
  performWork();
  const std::vector<std::string> classes = enclosureElementClasses();
  const std::vector<std::string> paths = elementPaths("1-2");
  for (std::size_t i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(classes[i]);
    // The two location classes fail with a message of their own; the status is the same for all
    // six.
    const bool location = classes[i] == kCageLocationClass || classes[i] == kEnclosureLocationClass;
    const cimom::Reply reply = get(paths[i]);
    EXPECT_EQ(static_cast<int>(reply.rc), kGoneStatus);
    EXPECT_EQ(reply.message, location ? kLocationGone : kEnclosureGone);
    EXPECT_EQ(sortedNames(classes[i]), Lines{paths[i]});
  }
}

TEST_F(EnclosureElementsTest, EachFailedRequestLogsTheErrorOnce) {
  discover(oneController({kFull}));
  load(oneController({fullWith(R"("enclosureBoxNumber": 3)")}));
  performWork();
  // The search resumes one character past each hit, so each occurrence in the log is counted once.
  const auto errors = [this] {
    const std::string log = logText();
    std::size_t count = 0;
    for (std::size_t at = log.find(kEnclosureGone); at != std::string::npos;
         at = log.find(kEnclosureGone, at + 1)) {
      ++count;
    }
    return count;
  };
  // Taken after the poll, so that messages logged earlier do not count; only the difference per
  // request matters.
  const std::size_t before = errors();
  EXPECT_EQ(static_cast<int>(get(enclosurePath("1-2")).rc), kGoneStatus);
  EXPECT_EQ(errors(), before + 1);
  // Another element of the same enclosure fails on its own and logs again, so the message is not
  // held back after the first time.
  EXPECT_EQ(static_cast<int>(get(cagePath("1-2")).rc), kGoneStatus);
  EXPECT_EQ(errors(), before + 2);
}

}  // namespace
}  // namespace storagetest

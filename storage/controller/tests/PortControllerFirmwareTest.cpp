// ZEL_VLPortController and ZEL_VLFirmware through the storage library: their
// keys, every property in order with its CIM type, the port controller's status
// and controller-type tables, the firmware's version split, and what each value
// the controller data cannot deliver does to the path and the instance.
#include "StorageFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {
namespace {

// A controller in PCI slot 3 whose identity values all differ.
const char* const kHealthy =
    R"("serialNumber": "PSN1", "physloc": [5, 0, 3, 0, 0, 0, 0, 0], )"
    R"("manufacturer": "MakerCo", "model": "Velora 4140e", "firmwareVersion": "4.11")";

// A description with one controller per entry; each entry is the inside of
// its "data" object.
std::string description(const std::vector<std::string>& controllers) {
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::string& data : controllers) {
    // The text ends in '[' before the first entry and in '}' after each one, so a comma is written
    // only between entries. An empty list gives an empty JSON array.
    if (text.back() == '}') text += ", ";
    text += R"({"data": {)" + data + "}}";
  }
  return text + "]}}";
}

// The extra members come after the healthy ones, so a name such as serialNumber can stand twice in
// the same object. The tests that do this expect the later value to count.
std::string healthyWith(const std::string& more) {
  return std::string(kHealthy) + ", " + more;
}

// A line reads "type name = value", so the name starts after the first blank. Comparing the name
// together with " = " keeps a property from matching a longer name that begins the same way. For
// "uint16 EnabledState = 5" the comparison starts at index 7 and covers the 15 characters
// "EnabledState = ".
bool isLineOf(const std::string& line, const std::string& property) {
  const std::string::size_type start = line.find(' ') + 1;
  return line.compare(start, property.size() + 3, property + " = ") == 0;
}

// `lines` without the lines of the named properties.
std::vector<std::string> without(std::vector<std::string> lines,
                                 const std::vector<std::string>& properties) {
  // A name that is not in the list fails the test instead of being skipped, so a misspelt property
  // cannot go unnoticed. The remaining names are still handled.
  for (const std::string& property : properties) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return isLineOf(line, property);
    });
    if (found == lines.end()) {
      ADD_FAILURE() << "no property " << property;
    } else {
      lines.erase(found);
    }
  }
  return lines;
}

// `lines` with each named property's line replaced.
std::vector<std::string> with(std::vector<std::string> lines,
                              const std::vector<std::pair<std::string, std::string>>& changes) {
  // The second string of a pair replaces the whole line, so it has to repeat the type and the
  // name. The line keeps its place, and the order of the properties is therefore still checked by
  // the comparison.
  for (const auto& change : changes) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return isLineOf(line, change.first);
    });
    if (found == lines.end()) {
      ADD_FAILURE() << "no property " << change.first;
    } else {
      *found = change.second;
    }
  }
  return lines;
}

class ControllerElementTest : public StorageFixture {};

// --- the port controller ---------------------------------------------------

const char* const kPortController = "ZEL_VLPortController";

// SystemName and DeviceID are separate arguments because they agree only when there is a serial
// number. Without one, the first falls back to the location name and the second to the numbered
// class name.
std::string portControllerPath(const std::string& systemName, const std::string& deviceId) {
  return "root/nvt:ZEL_VLPortController.CreationClassName=\"ZEL_VLPortController\","
         "SystemCreationClassName=\"ZEL_VLArraySystem\",SystemName=\"" +
         systemName + "\",DeviceID=\"" + deviceId + "\"";
}

// The tests compare this list as a whole, so order, type and value all count. The status and type
// cases derive their expectations from it with `with` and `without`, and a property added here
// reaches them too.
const std::vector<std::string> kHealthyPortControllerLines = {
    R"(string CreationClassName = "ZEL_VLPortController")",
    R"(string SystemCreationClassName = "ZEL_VLArraySystem")",
    R"(string SystemName = "PSN1")",
    R"(string ElementName = "Velora Array in Slot 3")",
    R"(string DeviceID = "PSN1")",
    "uint16 HealthState = 5",
    "uint16[] OperationalStatus = {2}",
    R"(string[] StatusDescriptions = {"Port controller is operating properly"})",
    "uint16 EnabledDefault = 2",
    "uint16 EnabledState = 5",
    "uint16 RequestedState = 12",
    "uint16 ControllerType = 1",
    R"(string OtherControllerType = "SAS/SATA")",
};

class VLPortControllerTest : public ControllerElementTest {};

// The same instance is checked by enumeration and by a get on the path that the name enumeration
// returns, so the two ways cannot drift apart.
TEST_F(VLPortControllerTest, HealthyControllerHasEveryPropertyInOrder) {
  load(description({kHealthy}));
  EXPECT_EQ(onlyInstance(kPortController), kHealthyPortControllerLines);
  const std::string path = portControllerPath("PSN1", "PSN1");
  EXPECT_EQ(sortedNames(kPortController), std::vector<std::string>{path});
  EXPECT_EQ(got(path), kHealthyPortControllerLines);
}

// An empty or blank serial counts as none: the DeviceID falls back to the
// numbered class name, as the direct-attach port and the SCSI classes do.
TEST_F(VLPortControllerTest, EmptyOrBlankSerialNumberGivesTheNumberedDeviceId) {
  for (const char* serial : {R"("serialNumber": "")", R"("serialNumber": "   ")"}) {
    SCOPED_TRACE(serial);
    om.reset();
    load(description({healthyWith(serial)}));
    // Each physloc value takes two digits, so 5, 0, 3 and five zeros become 0500030000000000. The
    // controller number 1 follows after the dash.
    const std::string systemName = "PCISLOT-0500030000000000-1";
    const std::string path = portControllerPath(systemName, "ZEL_VLPortController-1");
    EXPECT_EQ(sortedNames(kPortController), std::vector<std::string>{path});
    EXPECT_EQ(got(path), with(kHealthyPortControllerLines,
                              {{"SystemName", "string SystemName = \"" + systemName + "\""},
                               {"DeviceID", R"(string DeviceID = "ZEL_VLPortController-1")"}}));
  }
}

TEST_F(VLPortControllerTest, UnreadableSerialNumberGivesTheNumberedDeviceId) {
  const std::string noSerial = R"("fail": ["getControllerSerialNumber"])";
  // The two empty entries only push the controller under test to number 3. The "fail" list names
  // the getter that cannot deliver its value.
  load(description({"", "", noSerial}));
  // The third controller sits in its default place, PCI slot 3.
  const std::string systemName = "PCISLOT-0500030000000000-3";
  const std::string path = portControllerPath(systemName, "ZEL_VLPortController-3");
  const std::vector<std::string> names = sortedNames(kPortController);
  // The path is searched for rather than compared with the whole list, because the first two
  // controllers have port controllers of their own.
  EXPECT_NE(std::find(names.begin(), names.end(), path), names.end()) << path;
  const std::vector<std::string> lines = got(path);
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"(string DeviceID = "ZEL_VLPortController-3")"),
            lines.end());
}

// The expected values are texts because they are spliced into property lines; `operational` is put
// between the braces of an array.
struct PortStatusCase {
  const char* name;
  const char* data;
  const char* operational;
  const char* health;
  const char* text;
};

class VLPortControllerStatusTest : public ControllerElementTest,
                                   public testing::WithParamInterface<PortStatusCase> {};

// Only the three status lines are replaced, so the test also demands that EnabledState and the
// other properties stay the same when the controller is degraded or failed.
TEST_P(VLPortControllerStatusTest, OperationalStatusGivesTheStatusTriple) {
  load(description({healthyWith(GetParam().data)}));
  EXPECT_EQ(onlyInstance(kPortController),
            with(kHealthyPortControllerLines,
                 {{"HealthState", std::string("uint16 HealthState = ") + GetParam().health},
                  {"OperationalStatus",
                   std::string("uint16[] OperationalStatus = {") + GetParam().operational + "}"},
                  {"StatusDescriptions",
                   std::string("string[] StatusDescriptions = {\"") + GetParam().text + "\"}"}}));
}

const char* const kPortUnknown = "Port controller Unknown";

// Status 1, 2 and 3 have rows of their own; for example, 2 gives OperationalStatus 3 with
// HealthState 10. The other numbers tried and an unreadable status all give 0 and 0 with the
// unknown text, and the properties are still present.
INSTANTIATE_TEST_SUITE_P(
    Statuses, VLPortControllerStatusTest,
    testing::Values(PortStatusCase{"Unreadable", R"("fail": ["getControllerOperationalStatus"])",
                                   "0", "0", kPortUnknown},
                    PortStatusCase{"Ok", R"("operationalStatus": 1)", "2", "5",
                                   "Port controller is operating properly"},
                    PortStatusCase{"Degraded", R"("operationalStatus": 2)", "3", "10",
                                   "Port controller Degraded"},
                    PortStatusCase{"Failed", R"("operationalStatus": 3)", "6", "20",
                                   "Port controller Failed"},
                    // 4 counts like 1 for the array system, but is unknown here.
                    PortStatusCase{"Four", R"("operationalStatus": 4)", "0", "0", kPortUnknown},
                    PortStatusCase{"Zero", R"("operationalStatus": 0)", "0", "0", kPortUnknown},
                    PortStatusCase{"Seven", R"("operationalStatus": 7)", "0", "0", kPortUnknown}),
    [](const testing::TestParamInfo<PortStatusCase>& info) {
      return std::string(info.param.name);
    });

struct ControllerTypeCase {
  const char* name;
  const char* data;
  const char* otherType;  // null: no OtherControllerType
};

class VLPortControllerTypeTest : public ControllerElementTest,
                                 public testing::WithParamInterface<ControllerTypeCase> {};

// ControllerType is never among the changed lines, so it must stay 1 for every kind of controller.
// What the controller data says shows only in OtherControllerType.
TEST_P(VLPortControllerTypeTest, ControllerTypeIsOneAndTheKindIsTheOtherType) {
  load(description({healthyWith(GetParam().data)}));
  const std::vector<std::string> expected =
      GetParam().otherType == nullptr
          ? without(kHealthyPortControllerLines, {"OtherControllerType"})
          : with(kHealthyPortControllerLines,
                 {{"OtherControllerType",
                   std::string("string OtherControllerType = \"") + GetParam().otherType + "\""}});
  EXPECT_EQ(onlyInstance(kPortController), expected);
}

// A number outside the table and a failed read are different cases: 0 and 5 still give the text
// "Unknown", while an unreadable type leaves the property out. SAS and SATA share one text.
INSTANTIATE_TEST_SUITE_P(
    Types, VLPortControllerTypeTest,
    testing::Values(ControllerTypeCase{"Scsi", R"("controllerType": 1)", "SCSI"},
                    ControllerTypeCase{"Sas", R"("controllerType": 2)", "SAS/SATA"},
                    ControllerTypeCase{"Sata", R"("controllerType": 3)", "SAS/SATA"},
                    ControllerTypeCase{"Zero", R"("controllerType": 0)", "Unknown"},
                    ControllerTypeCase{"Five", R"("controllerType": 5)", "Unknown"},
                    ControllerTypeCase{"Unreadable", R"("fail": ["getControllerType"])", nullptr}),
    [](const testing::TestParamInfo<ControllerTypeCase>& info) {
      return std::string(info.param.name);
    });

// The first physloc value selects the text here: 0 gives the enclosure and 1 the embedded
// controller. An unreadable location still gives an ElementName. This class uses the short form,
// "Enclosure", where the direct-attach port says "External Enclosure".
TEST_F(VLPortControllerTest, ElementNameIsTheShortLocationText) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("physloc": [0, 1, 0, 0, 0, 0, 0, 0])", "Velora Array Enclosure"},
      {R"("physloc": [1, 0, 0, 0, 0, 0, 0, 0])", "Velora Array Embedded Controller"},
      {R"("fail": ["getPhysloc"])", "Velora Array Unknown Enclosure"},
  };
  for (const auto& location : cases) {
    SCOPED_TRACE(location.first);
    load(description({healthyWith(location.first)}));
    const std::vector<std::string> lines = onlyInstance(kPortController);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "string ElementName = \"" + std::string(location.second) + "\""),
              lines.end());
    om.reset();
  }
}

// --- the controller firmware -------------------------------------------------

const char* const kFirmware = "ZEL_VLFirmware";

// The controller number is the only variable part of the key, so the path does not change when the
// serial number or the location cannot be read.
std::string firmwarePath(int controllerNumber) {
  return "root/nvt:ZEL_VLFirmware.InstanceID=\"NVT:ZEL_VLFirmware-" +
         std::to_string(controllerNumber) + "\"";
}

// Only InstanceID depends on the argument. Manufacturer, version and model are those of kHealthy,
// so a second controller must carry the same three values to match this list.
std::vector<std::string> firmwareLines(int controllerNumber) {
  return {
      "string InstanceID = \"NVT:ZEL_VLFirmware-" + std::to_string(controllerNumber) + "\"",
      R"(string Caption = "Array Controller Firmware")",
      R"(string Name = "Array Controller Firmware")",
      R"(string Description = "Array Controller Firmware")",
      "boolean IsEntity = true",
      R"(string Manufacturer = "MakerCo")",
      "uint16[] Classifications = {10}",
      R"(string[] ClassificationDescriptions = {"Array Controller Firmware"})",
      "uint16[] OperationalStatus = {2}",
      R"(string[] StatusDescriptions = {"Array Firmware Status: OK"})",
      "uint16 HealthState = 5",
      R"(string VersionString = "4.11")",
      "uint16 MajorVersion = 4",
      "uint16 MinorVersion = 11",
      R"(string ElementName = "Velora 4140e")",
      R"(string[] TargetTypes = {"Velora 4140e"})",
      R"(string[] IdentityInfoType = {"CIM:SoftwareFamily", "NVT:SoftwareCategory"})",
      R"(string[] IdentityInfoValue = {"NVT:Velora 4140e", "Storage Controller"})",
  };
}

class VLFirmwareTest : public ControllerElementTest {};

TEST_F(VLFirmwareTest, HealthyControllerHasEveryPropertyInOrder) {
  load(description({kHealthy}));
  EXPECT_EQ(onlyInstance(kFirmware), firmwareLines(1));
  EXPECT_EQ(sortedNames(kFirmware), std::vector<std::string>{firmwarePath(1)});
  EXPECT_EQ(got(firmwarePath(1)), firmwareLines(1));
}

TEST_F(VLFirmwareTest, InstanceIdCarriesTheControllerNumber) {
  // The second controller has its own serial number and no physloc, yet its expected lines differ
  // from the first one's only in InstanceID.
  load(description({kHealthy, R"("serialNumber": "PSN2", "manufacturer": "MakerCo", )"
                              R"("model": "Velora 4140e", "firmwareVersion": "4.11")"}));
  EXPECT_EQ(sortedNames(kFirmware), (std::vector<std::string>{firmwarePath(1), firmwarePath(2)}));
  EXPECT_EQ(got(firmwarePath(2)), firmwareLines(2));
}

// A version that cannot be read removes the text as well as both numbers. That differs from a
// version that can be read but not split, where VersionString stays.
TEST_F(VLFirmwareTest, UnreadableFirmwareVersionLeavesOutTheVersion) {
  load(description({healthyWith(R"("fail": ["getFWVersion"])")}));
  EXPECT_EQ(onlyInstance(kFirmware),
            without(firmwareLines(1), {"VersionString", "MajorVersion", "MinorVersion"}));
}

// ElementName, TargetTypes and IdentityInfoValue all contain the model. IdentityInfoType does not,
// but its entries belong to those of IdentityInfoValue by position, so the two arrays are expected
// to go together.
TEST_F(VLFirmwareTest, UnreadableModelLeavesOutWhatNamesIt) {
  load(description({healthyWith(R"("fail": ["getModel"])")}));
  EXPECT_EQ(onlyInstance(kFirmware),
            without(firmwareLines(1),
                    {"ElementName", "TargetTypes", "IdentityInfoType", "IdentityInfoValue"}));
}

TEST_F(VLFirmwareTest, UnreadableManufacturerLeavesOutTheManufacturer) {
  load(description({healthyWith(R"("fail": ["getManufacturer"])")}));
  EXPECT_EQ(onlyInstance(kFirmware), without(firmwareLines(1), {"Manufacturer"}));
}

// Of the 18 properties, 10 remain. The failed serial number, location and operational status cost
// nothing further, since the eight missing properties are those already lost to the version, model
// and manufacturer.
TEST_F(VLFirmwareTest, NothingReadableLeavesTheFixedProperties) {
  load(description({R"("fail": ["getControllerSerialNumber", "getPhysloc", "getModel", )"
                    R"("getManufacturer", "getFWVersion", "getControllerOperationalStatus"])"}));
  EXPECT_EQ(onlyInstance(kFirmware),
            without(firmwareLines(1),
                    {"Manufacturer", "VersionString", "MajorVersion", "MinorVersion", "ElementName",
                     "TargetTypes", "IdentityInfoType", "IdentityInfoValue"}));
}

// Status 2, 3 and 0 make the port controller degraded, failed and unknown, but the firmware's
// status lines must remain those of a healthy controller.
TEST_F(VLFirmwareTest, StatusIsOkWhateverTheController) {
  for (const char* status : {"2", "3", "0"}) {
    SCOPED_TRACE(status);
    load(description({healthyWith(std::string(R"("operationalStatus": )") + status)}));
    EXPECT_EQ(onlyInstance(kFirmware), firmwareLines(1));
    om.reset();
  }
}

// The two numbers can be missing independently of each other, so each has its own null.
struct VersionCase {
  const char* name;
  const char* version;
  const char* major;  // null: no MajorVersion
  const char* minor;  // null: no MinorVersion
};

class VLFirmwareVersionTest : public ControllerElementTest,
                              public testing::WithParamInterface<VersionCase> {};

TEST_P(VLFirmwareVersionTest, VersionTextIsSplitWhereItAllows) {
  load(description(
      {healthyWith(std::string(R"("firmwareVersion": ")") + GetParam().version + "\"")}));
  // VersionString is expected exactly as the controller gives it. The padded case keeps its blanks
  // in the text, although they do not reach the numbers.
  std::vector<std::string> expected = with(
      firmwareLines(1),
      {{"VersionString", std::string("string VersionString = \"") + GetParam().version + "\""}});
  // Each number is replaced or removed on its own, because 70000.5 loses only MajorVersion and
  // 5.70000 only MinorVersion.
  if (GetParam().major == nullptr) {
    expected = without(expected, {"MajorVersion"});
  } else {
    expected = with(expected,
                    {{"MajorVersion", std::string("uint16 MajorVersion = ") + GetParam().major}});
  }
  if (GetParam().minor == nullptr) {
    expected = without(expected, {"MinorVersion"});
  } else {
    expected = with(expected,
                    {{"MinorVersion", std::string("uint16 MinorVersion = ") + GetParam().minor}});
  }
  EXPECT_EQ(onlyInstance(kFirmware), expected);
}

// Only the first two numbers count, and leading zeros fall away: "03.02.00" gives 3 and 2. 70000
// is over 65535, the largest uint16, so that property is left out rather than cut down. An empty
// version still yields an empty VersionString, unlike one that cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Versions, VLFirmwareVersionTest,
    testing::Values(VersionCase{"TwoNumbers", "7.10", "7", "10"},
                    VersionCase{"LeadingZeros", "03.02.00", "3", "2"},
                    VersionCase{"FourNumbers", "1.2.3.4", "1", "2"},
                    VersionCase{"Padded", " 2.04 ", "2", "4"},
                    // Passes the shape check, but the major number does not fit 16 bits.
                    VersionCase{"MajorTooLarge", "70000.5", nullptr, "5"},
                    VersionCase{"MinorTooLarge", "5.70000", "5", nullptr},
                    // Rejected by the shape check: reported as text only.
                    VersionCase{"OneNumber", "7", nullptr, nullptr},
                    VersionCase{"Letters", "V1.0a", nullptr, nullptr},
                    VersionCase{"Empty", "", nullptr, nullptr}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// Only the firmware class is enumerated, yet the log must hold the lines of the port controller
// too.
TEST_F(VLFirmwareTest, LogSourcesEndWithTheClassNames) {
  load(description({kHealthy}));
  ASSERT_TRUE(enumerate(kFirmware).ok());
  // The reset has to come before the log is read, because the "dxtor()" lines looked for below are
  // not expected until the elements have been destroyed.
  om.reset();
  const std::string log = logText();
  for (const char* className : {kFirmware, kPortController}) {
    EXPECT_NE(log.find("ZELVeloraArray:" + std::string(className) + ": cxtor()"), std::string::npos)
        << className;
    EXPECT_NE(log.find("ZELVeloraArray:" + std::string(className) + ": dxtor()"), std::string::npos)
        << className;
  }
}

}  // namespace
}  // namespace storagetest

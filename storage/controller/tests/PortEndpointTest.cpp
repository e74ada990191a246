// ZEL_VLDAPort, ZEL_VLSCSIProtocolEndpoint and ZEL_VLSCSIProtocolController
// through the storage library: their keys, every property in order with its
// CIM type, and the fallbacks of the identifier, the location text, the port
// type and the port status.
#include "StorageFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// `lists` is placed after the "data" object of every controller, inside the controller's own
// object. It must bring its leading comma, as in `, "logicalDisks": [...]`; the default adds
// nothing.
std::string controllers(const std::vector<std::string>& dataObjects,
                        const std::string& lists = "") {
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::string& data : dataObjects) {
    // True only once an entry has been written, since the opening text ends in '['.
    if (text.back() == '}') text += ", ";
    text += R"({"data": {)" + data + "}" + lists + "}";
  }
  return text + "]}}";
}

// The slot is given twice because two properties read it differently: the PortType cases vary
// pciSlotNumber, while the ElementName cases vary physloc.
const char* const kSlot3 =
    R"("serialNumber": "PSN1", "pciSlotNumber": 3, "physloc": [5, 0, 3, 0, 0, 0, 0, 0])";

const char* const kDAPort = "ZEL_VLDAPort";
const char* const kEndpoint = "ZEL_VLSCSIProtocolEndpoint";
const char* const kProtocolController = "ZEL_VLSCSIProtocolController";

// The four key lines of a device of the array system.
std::vector<std::string> keyLines(const std::string& className, const std::string& systemName,
                                  const std::string& idKey, const std::string& id) {
  // The name of the last key is an argument because the protocol endpoint calls it Name and the
  // other two classes DeviceID. The order is that of the instance, so these are its first four
  // lines.
  return {"string CreationClassName = \"" + className + "\"",
          R"(string SystemCreationClassName = "ZEL_VLArraySystem")",
          "string SystemName = \"" + systemName + "\"", "string " + idKey + " = \"" + id + "\""};
}

// The first list is taken by value, so shared constants such as kEnabledStates are not changed by
// a call.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kEnabledStates = {
    "uint16 EnabledDefault = 2", "uint16 EnabledState = 5", "uint16 RequestedState = 12"};

class PortEndpointTest : public StorageFixture {
 protected:
  // The lines of the one instance of `className`, by enumeration.
  std::vector<std::string> onlyInstance(const std::string& className) {
    // Non-fatal checks are used because GoogleTest's ASSERT macros work only in functions that
    // return void.
    const cimom::Reply reply = enumerate(className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    // Returning here keeps the index below from reaching into an empty reply. The caller gets an
    // empty list, and the failure is already recorded.
    if (reply.instances().size() != 1) {
      ADD_FAILURE() << reply.instances().size() << " instances of " << className;
      return {};
    }
    return typedLines(reply.instances()[0]);
  }
  // The value text of `property` in the one instance of `className`.
  std::string valueOf(const std::string& className, const std::string& property) {
    // What is returned is the text after " = ", so a string value keeps its quotes and an array
    // its braces. For "uint16 PortType = 82" the name starts at 7, the name and " = " take 11
    // characters, and the value is cut from 18. Each call enumerates the class again.
    for (const std::string& line : onlyInstance(className)) {
      const std::string::size_type nameStart = line.find(' ') + 1;
      if (line.compare(nameStart, property.size() + 3, property + " = ") == 0) {
        return line.substr(nameStart + property.size() + 3);
      }
    }
    // Also the result when there is not exactly one instance, but then onlyInstance has recorded a
    // failure as well.
    return "<absent>";
  }
};

// The instance has 13 lines: four keys, ElementName, PortType, three status lines, three enabled
// states and UsageRestriction. The port status test below picks its lines by these positions, so a
// new property here means adjusting it too.
TEST_F(PortEndpointTest, DAPortInASlot) {
  load(controllers({kSlot3}));
  EXPECT_EQ(
      onlyInstance(kDAPort),
      concat(concat(keyLines(kDAPort, "PSN1", "DeviceID", "PSN1"),
                    {R"(string ElementName = "Velora Array in Slot 3")", "uint16 PortType = 82",
                     "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
                     R"(string[] StatusDescriptions = {"Array port is operating properly"})"}),
             concat(kEnabledStates, {"uint16 UsageRestriction = 2"})));
}

// With a serial number, SystemName and Name hold the same value. The enabled states close the list
// here, whereas the port has one more property after them.
TEST_F(PortEndpointTest, SCSIProtocolEndpointInASlot) {
  load(controllers({kSlot3}));
  EXPECT_EQ(onlyInstance(kEndpoint),
            concat(concat(keyLines(kEndpoint, "PSN1", "Name", "PSN1"),
                          {R"(string ElementName = "Velora Array in Slot 3")",
                           "uint16 ProtocolIFType = 1", R"(string OtherTypeDescription = "SCSI")",
                           "uint16 ConnectionType = 1", R"(string OtherConnectionType = "PCI")",
                           "uint16 Role = 3", "uint16 HealthState = 5",
                           "uint16[] OperationalStatus = {2}",
                           R"(string[] StatusDescriptions = {"Endpoint is operating properly"})"}),
                   kEnabledStates));
}

TEST_F(PortEndpointTest, SCSIProtocolControllerInASlot) {
  load(controllers({kSlot3}));
  EXPECT_EQ(
      onlyInstance(kProtocolController),
      concat(
          concat(
              keyLines(kProtocolController, "PSN1", "DeviceID", "PSN1"),
              {R"(string ElementName = "Velora Array in Slot 3")", "uint32 MaxUnitsControlled = 32",
               "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
               R"(string[] StatusDescriptions = {"Array protocol controller is operating properly"})"}),
          kEnabledStates));
}

// The path is spelled out with its keys in order, compared with the one from the name enumeration
// and then used for a get, so a path handed to a client must resolve to one instance.
TEST_F(PortEndpointTest, PathsLeadBackToTheInstances) {
  load(controllers({kSlot3}));
  const struct {
    const char* className;
    const char* idKey;
  } classes[] = {{kDAPort, "DeviceID"}, {kEndpoint, "Name"}, {kProtocolController, "DeviceID"}};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.className);
    const std::string path = std::string("root/nvt:") + c.className + ".CreationClassName=\"" +
                             c.className +
                             "\",SystemCreationClassName=\"ZEL_VLArraySystem\",SystemName="
                             "\"PSN1\"," +
                             c.idKey + "=\"PSN1\"";
    EXPECT_EQ(paths(enumerateNames(c.className)), std::vector<std::string>{path});
    const cimom::Reply reply = get(path);
    ASSERT_TRUE(reply.ok()) << reply.message;
    EXPECT_EQ(reply.instances().size(), 1u);
  }
}

// The identity and location of one controller in all three classes; "@" in
// an expected identifier stands for the class name.
struct IdentityCase {
  const char* name;
  const char* data;
  const char* systemName;
  const char* id;
  const char* locationText;       // the port's and the protocol controller's ElementName
  const char* shortLocationText;  // the endpoint's ElementName
};

class PortEndpointIdentityTest : public PortEndpointTest,
                                 public testing::WithParamInterface<IdentityCase> {};

// One controller is checked in all three classes at once. Only the endpoint takes the short
// location text, which differs from the long one just in the LocationType0 case.
TEST_P(PortEndpointIdentityTest, KeysAndElementNameFollowSerialAndLocation) {
  const IdentityCase& c = GetParam();
  load(controllers({c.data}));
  const struct {
    const char* className;
    const char* idKey;
    const char* elementName;
  } classes[] = {{kDAPort, "DeviceID", c.locationText},
                 {kEndpoint, "Name", c.shortLocationText},
                 {kProtocolController, "DeviceID", c.locationText}};
  for (const auto& k : classes) {
    SCOPED_TRACE(k.className);
    std::string id = c.id;
    // With one controller loaded, the number in the fallback identifier is 1, for example
    // "ZEL_VLDAPort-1".
    if (id == "@") id = std::string(k.className) + "-1";
    std::vector<std::string> lines = onlyInstance(k.className);
    // Keeps the four keys and ElementName, the part that the three classes have in common. The min
    // matters because a plain resize to 5 would pad a shorter list with empty strings.
    lines.resize(std::min<size_t>(lines.size(), 5));
    EXPECT_EQ(lines, concat(keyLines(k.className, c.systemName, k.idKey, id),
                            {"string ElementName = \"" + std::string(k.elementName) + "\""}));
  }
}

// Without a usable serial number, SystemName falls back to location and number, the identifier to
// class name and number. A serial of blanks only counts as missing, but " PSN 1 " keeps its blanks
// in both keys. That case gives no physloc and so expects the first controller's default place,
// slot 1.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, PortEndpointIdentityTest,
    testing::Values(
        IdentityCase{
            "SerialUnreadable",
            R"("fail": ["getControllerSerialNumber"], "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
            "PCISLOT-0500030000000000-1", "@", "Velora Array in Slot 3", "Velora Array in Slot 3"},
        IdentityCase{"SerialEmpty", R"("serialNumber": "", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
                     "PCISLOT-0500030000000000-1", "@", "Velora Array in Slot 3",
                     "Velora Array in Slot 3"},
        IdentityCase{"SerialBlank", R"("serialNumber": "  ", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
                     "PCISLOT-0500030000000000-1", "@", "Velora Array in Slot 3",
                     "Velora Array in Slot 3"},
        IdentityCase{"SerialWithBlanksKeptAsRead", R"("serialNumber": " PSN 1 ")", " PSN 1 ",
                     " PSN 1 ", "Velora Array in Slot 1", "Velora Array in Slot 1"},
        IdentityCase{"LocationType0",
                     R"("serialNumber": "PSN1", "physloc": [0, 1, 0, 0, 0, 0, 0, 0])", "PSN1",
                     "PSN1", "Velora Array External Enclosure", "Velora Array Enclosure"},
        IdentityCase{"Embedded", R"("serialNumber": "PSN1", "physloc": [1, 0, 0, 0, 0, 0, 0, 0])",
                     "PSN1", "PSN1", "Velora Array Embedded Controller",
                     "Velora Array Embedded Controller"},
        IdentityCase{"LocationUnreadable", R"("serialNumber": "PSN1", "fail": ["getPhysloc"])",
                     "PSN1", "PSN1", "Velora Array Unknown Enclosure",
                     "Velora Array Unknown Enclosure"}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });

TEST_F(PortEndpointTest, IdentifierWithoutSerialCarriesTheControllerNumber) {
  const std::string noSerial = R"("fail": ["getControllerSerialNumber"])";
  load(controllers({noSerial, noSerial}));
  const struct {
    const char* className;
    const char* idKey;
  } classes[] = {{kDAPort, "DeviceID"}, {kEndpoint, "Name"}, {kProtocolController, "DeviceID"}};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.className);
    std::vector<std::string> ids;
    for (const std::string& path : paths(enumerateNames(c.className))) {
      // The leading comma is needed for the endpoint: a search for Name=" alone would stop inside
      // CreationClassName=", while ,Name=" matches only the key itself.
      const std::string marker = std::string(",") + c.idKey + "=\"";
      const std::string::size_type start = path.find(marker) + marker.size();
      ids.push_back(path.substr(start, path.find('"', start) - start));
    }
    // Sorted so that the test does not depend on the order in which the controllers are
    // enumerated.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{std::string(c.className) + "-1",
                                             std::string(c.className) + "-2"}));
  }
}

// The three classes must name their system exactly as ZEL_VLArraySystem names itself, also when
// the name is the location fallback. The expected text includes quotes because valueOf keeps them.
TEST_F(PortEndpointTest, SystemNameIsTheArraySystemsName) {
  load(controllers({R"("serialNumber": "", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])"}));
  const std::string arraySystemName = valueOf("ZEL_VLArraySystem", "Name");
  EXPECT_EQ(arraySystemName, R"("PCISLOT-0500030000000000-1")");
  for (const char* className : {kDAPort, kEndpoint, kProtocolController}) {
    EXPECT_EQ(valueOf(className, "SystemName"), arraySystemName) << className;
  }
}

// `slot` is a complete JSON member rather than a number, so that a case can also make the read
// fail.
struct PortTypeCase {
  const char* slot;
  const char* portType;
};

class DAPortTypeTest : public PortEndpointTest, public testing::WithParamInterface<PortTypeCase> {};

TEST_P(DAPortTypeTest, PortTypeFollowsTheSlotNumber) {
  load(controllers({std::string(R"("serialNumber": "PSN1", )") + GetParam().slot}));
  EXPECT_EQ(valueOf(kDAPort, "PortType"), GetParam().portType);
}

// A slot number above 0 gives 82 and exactly 0 gives 81. A negative number is treated like a
// failed read and gives 1.
INSTANTIATE_TEST_SUITE_P(Slots, DAPortTypeTest,
                         testing::Values(PortTypeCase{R"("pciSlotNumber": 5)", "82"},
                                         PortTypeCase{R"("pciSlotNumber": 1)", "82"},
                                         PortTypeCase{R"("pciSlotNumber": 0)", "81"},
                                         PortTypeCase{R"("pciSlotNumber": -1)", "1"},
                                         PortTypeCase{R"("fail": ["getPCISlotNumber"])", "1"}));

struct StatusCase {
  const char* name;
  const char* data;
  std::vector<std::string> portStatusLines;
};

class DAPortStatusTest : public PortEndpointTest, public testing::WithParamInterface<StatusCase> {};

// Shared by the cases without a status of their own. The lines stand in the order of the instance,
// since they are compared as one block.
const std::vector<std::string> kPortUnknown = {
    "uint16 HealthState = 0", "uint16[] OperationalStatus = {0}",
    R"(string[] StatusDescriptions = {"Array port Unknown"})"};

TEST_P(DAPortStatusTest, PortStatusFollowsTheControllerStatus) {
  load(controllers({std::string(R"("serialNumber": "PSN1", )") + GetParam().data}));
  const std::vector<std::string> lines = onlyInstance(kDAPort);
  // Fatal on purpose: with fewer than nine lines the iterators below would run past the end.
  // Indexes 0 to 3 are the keys, 4 is ElementName and 5 is PortType, so the status lines are 6 to
  // 8.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 9),
            GetParam().portStatusLines);
}

// The port follows controllerStatus, not the operationalStatus used for ZEL_VLPortController, and
// the numbers differ: 2 means OK here but degraded there. Values without a row of their own, 1 and
// 9 here, end up as unknown just like a failed read.
INSTANTIATE_TEST_SUITE_P(
    ControllerStatus, DAPortStatusTest,
    testing::Values(
        StatusCase{"Ok",
                   R"("controllerStatus": 2)",
                   {"uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
                    R"(string[] StatusDescriptions = {"Array port is operating properly"})"}},
        StatusCase{"Failed",
                   R"("controllerStatus": 3)",
                   {"uint16 HealthState = 20", "uint16[] OperationalStatus = {6}",
                    R"(string[] StatusDescriptions = {"Array port Failed"})"}},
        StatusCase{"Other", R"("controllerStatus": 1)", kPortUnknown},
        StatusCase{"OutOfRange", R"("controllerStatus": 9)", kPortUnknown},
        StatusCase{"Unreadable", R"("fail": ["getControllerStatus"])", kPortUnknown}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Both status values report a failure and there are 40 logical disks, more than the 32 units
// stated. The expected values are still the healthy ones, so neither the status nor the number of
// disks may influence these two classes.
TEST_F(PortEndpointTest, SCSIClassesStayOkOnAFailedControllerWithManyDrives) {
  std::string logicalDisks = R"(, "logicalDisks": [)";
  for (int i = 0; i < 40; ++i) logicalDisks += i == 0 ? "{}" : ", {}";
  load(controllers({R"("serialNumber": "PSN1", "controllerStatus": 3, "operationalStatus": 3)"},
                   logicalDisks + "]"));
  for (const char* className : {kEndpoint, kProtocolController}) {
    SCOPED_TRACE(className);
    EXPECT_EQ(valueOf(className, "HealthState"), "5");
    EXPECT_EQ(valueOf(className, "OperationalStatus"), "{2}");
  }
  EXPECT_EQ(valueOf(kProtocolController, "MaxUnitsControlled"), "32");
}

}  // namespace
}  // namespace storagetest

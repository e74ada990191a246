// The SAS ports and endpoints through the storage library: the initiator side
// (one port and endpoint per SAS port name of a controller) and the target side
// (one port and endpoint per path of a disk), their keys and properties, and the
// eight two-way associations that tie them to the controller and the disk.
#include "SasDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// One row of the table in the first test below: the controllers go through server() into a single
// description, and the two id lists are compared with what keyValues() returns. That function
// sorts, so a row has to list its ids in sorted order, not in controller order.
struct InitiatorKeyCase {
  const char* what;
  Names controllers;  // controller descriptions
  Names portIds;      // DeviceID of the initiator ports, sorted
  Names endpointIds;  // Name of the initiator endpoints, sorted
};

class SasPortsTest : public SasTest {};

// Checks how an initiator identifier is put together: serial number, colon, port name. "PSN 1"
// with port 1I gives "PSN 1:1I", and an empty serial number leaves ":1I". Unlike the target
// identifiers further down, blanks are not taken out.
TEST_F(SasPortsTest, InitiatorKeysFollowTheControllerSerialNumberAsRead) {
  // Goes in as the last argument of controller(), which adds it inside the data object. The serial
  // number PSN2 is still in the description, so an expected id without it shows that the failed
  // read decides, not the text.
  const std::string unreadable = R"("fail": ["getControllerSerialNumber"])";
  // In the last row the fallback holds the class name, so the port and its endpoint get different
  // ids there, while in the other rows both share one. The 2 is the position of the controller
  // counted from 1, and the first controller keeps its normal id next to it.
  const InitiatorKeyCase cases[] = {
      {"inner blanks are kept", {controller("PSN 1", {"1I"}, {})}, {"PSN 1:1I"}, {"PSN 1:1I"}},
      {"an empty serial number is used as it is", {controller("", {"1I"}, {})}, {":1I"}, {":1I"}},
      {"an unreadable one gives the class and controller number",
       {controller("PSN1", {"1I"}, {}), controller("PSN2", {"2E"}, {}, unreadable)},
       {"PSN1:1I", "ZEL_VLISASPort:2:2E"},
       {"PSN1:1I", "ZEL_VLISASSCSIProtocolEndpoint:2:2E"}},
  };
  for (const InitiatorKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts with a new object manager, so its description is discovered from the
    // beginning. Where the object manager stays, as in the next test, a changed description is
    // taken up through performWork().
    om.reset();
    load(server(c.controllers));
    EXPECT_EQ(keyValues("ZEL_VLISASPort", "DeviceID"), c.portIds);
    EXPECT_EQ(keyValues("ZEL_VLISASSCSIProtocolEndpoint", "Name"), c.endpointIds);
    // SystemName is the controller identifier, whatever form the port identifier takes.
    const Names systems = keyValues("ZEL_VLArraySystem", "Name");
    // Comparing the two sorted lists directly works because each controller in the table has
    // exactly one port. A controller with two ports would give its name twice here but once among
    // the systems.
    EXPECT_EQ(keyValues("ZEL_VLISASPort", "SystemName"), systems);
    EXPECT_EQ(keyValues("ZEL_VLISASSCSIProtocolEndpoint", "SystemName"), systems);
  }
}

// The same controller is read twice, first with a failing serial number and then with a readable
// one, to show that the held port and endpoint are rekeyed.
TEST_F(SasPortsTest, InitiatorKeysTakeTheSerialNumberOnceItBecomesReadable) {
  load(server({controller("PSN1", {"1I"}, {}, R"("fail": ["getControllerSerialNumber"])")}));
  // This request must come before the second load: it makes the library discover the controller
  // while the serial number can't be read, which gives the fallback key that the poll has to
  // replace.
  EXPECT_EQ(keyValues("ZEL_VLISASPort", "DeviceID"), Names{"ZEL_VLISASPort:1:1I"});
  load(server({controller("PSN1", {"1I"}, {})}));
  performWork();
  // Equality with a single name also proves that the instance under the fallback key is gone and
  // not left beside the new one.
  EXPECT_EQ(keyValues("ZEL_VLISASPort", "DeviceID"), Names{"PSN1:1I"});
  EXPECT_EQ(keyValues("ZEL_VLISASSCSIProtocolEndpoint", "Name"), Names{"PSN1:1I"});
}

// The controller gets a controllerStatus of 2, yet port and endpoint are expected to keep their
// fixed health, status and description values.
TEST_F(SasPortsTest, InitiatorPortAndEndpointReportTheirPortAlwaysOk) {
  load(server({controller("PSN1", {"2E"}, {}, R"("controllerStatus": 2)")}));
  // The whole property list is compared, so a missing, added, retyped or reordered property fails.
  // The parentheses around Names{...} are needed: without them the preprocessor would split the
  // macro's arguments at the commas between the braces.
  EXPECT_EQ(got(initiatorPort("PSN1", "PSN1:2E")),
            (Names{"string CreationClassName = \"ZEL_VLISASPort\"",
                   "string SystemCreationClassName = \"ZEL_VLArraySystem\"",
                   "string SystemName = \"PSN1\"", "string DeviceID = \"PSN1:2E\"",
                   "uint16 PortType = 94", "string ElementName = \"Port:2E\"",
                   "string Caption = \"Port:2E\"", "uint16 HealthState = 5",
                   "uint16[] OperationalStatus = {2}",
                   "string[] StatusDescriptions = {\"Controller port is operating properly\"}",
                   "uint16 EnabledDefault = 2", "uint16 EnabledState = 5",
                   "uint16 RequestedState = 12", "uint16 UsageRestriction = 4"}));
  EXPECT_EQ(
      got(initiatorEndpoint("PSN1", "PSN1:2E")),
      (Names{
          "string CreationClassName = \"ZEL_VLISASSCSIProtocolEndpoint\"",
          "string SystemCreationClassName = \"ZEL_VLArraySystem\"", "string SystemName = \"PSN1\"",
          "string Name = \"PSN1:2E\"", "string ElementName = \"Protocol Endpoint for Port:2E\"",
          "string Caption = \"Protocol Endpoint for Port:2E\"", "uint16 ProtocolIFType = 1",
          "string OtherTypeDescription = \"SCSI\"", "uint16 Role = 2", "uint16 HealthState = 5",
          "uint16[] OperationalStatus = {2}",
          "string[] StatusDescriptions = {\"Endpoint is operating properly\"}",
          "uint16 EnabledDefault = 2", "uint16 EnabledState = 5", "uint16 RequestedState = 12"}));
}

// Each of these has one instance per initiator port, so the tests expect three for three port
// names and none for a controller without ports.
const char* const kInitiatorAssociations[] = {
    "ZEL_VLArraySystemISASPort", "ZEL_VLArraySystemISASSCSIProtocolEndpoint",
    "ZEL_VLISASPortISASSCSIProtocolEndpoint", "ZEL_VLPortControllerISASPort"};

TEST_F(SasPortsTest, OneInitiatorPortAndEndpointPerPortNameAndNoneWithoutPorts) {
  // Two ways of having no ports: PSN2 has an empty list, while PSN3 names 1I but fails the read.
  // Neither may add an instance, so the ids and counts below come from PSN1 alone.
  load(server({controller("PSN1", {"1I", "2E", "3X"}, {}), controller("PSN2", {}, {}),
               controller("PSN3", {"1I"}, {}, R"("fail": ["getVLPorts"])")}));
  const Names ids = {"PSN1:1I", "PSN1:2E", "PSN1:3X"};
  EXPECT_EQ(keyValues("ZEL_VLISASPort", "DeviceID"), ids);
  EXPECT_EQ(keyValues("ZEL_VLISASSCSIProtocolEndpoint", "Name"), ids);
  for (const char* className : kInitiatorAssociations) {
    EXPECT_EQ(countOf(className), 3u) << className;
  }
  // The port of each name is joined to the endpoint of the same name.
  EXPECT_EQ(associators(initiatorPort("PSN1", "PSN1:2E"),
                        {"ZEL_VLISASPortISASSCSIProtocolEndpoint", "", "", ""}),
            Names{initiatorEndpoint("PSN1", "PSN1:2E")});
}

struct TargetKeyCase {
  const char* what;
  // The inside of the disk's JSON object without its braces, which controller() adds.
  std::string disk;
  Names ids;  // DeviceID of the target ports (and Name of the endpoints), sorted
};

TEST_F(SasPortsTest, TargetKeysNameTheDiskAndThePathIndex) {
  // Written by hand because disk() always writes a serialNumber member.
  const char* const serialLess =
      R"("model": "VX 300", "enclosureBoxNumber": 1, "bay": 4, "paths": [{"port": "1I"}])";
  const char* const blankSerial =
      R"("serialNumber": "   ", "model": "VX 300",)"
      R"( "enclosureBoxNumber": 1, "bay": 4, "paths": [{"port": "1I"}])";
  // First row: "VX 300 GB" and " 3QK 0AB1 " lose their blanks, are joined by a hyphen and get the
  // path index from 0, giving "VX300GB-3QK0AB1:0" and ":1". Without a usable serial number the
  // model drops out too: port 1I, box 1, bay 4 and index 0 give "1I:1:4:0".
  const TargetKeyCase cases[] = {
      {"model and serial without white space, one per path in order",
       disk(" 3QK 0AB1 ", 3, {"1I", "2E"}),
       {"VX300GB-3QK0AB1:0", "VX300GB-3QK0AB1:1"}},
      {"port, box and bay without a serial number", serialLess, {"1I:1:4:0"}},
      {"a blank serial number counts as none", blankSerial, {"1I:1:4:0"}},
  };
  for (const TargetKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    om.reset();
    load(server({controller("PSN1", {"1I", "2E"}, {c.disk})}));
    EXPECT_EQ(keyValues("ZEL_VLTSASPort", "DeviceID"), c.ids);
    EXPECT_EQ(keyValues("ZEL_VLTSASSCSIProtocolEndpoint", "Name"), c.ids);
    // The parentheses choose the constructor that repeats a value: as many copies of "PSN1" as
    // there are ids, two for the first row.
    EXPECT_EQ(keyValues("ZEL_VLTSASPort", "SystemName"), Names(c.ids.size(), "PSN1"));
  }
}

TEST_F(SasPortsTest, TargetPortAndEndpointReportThePathIndexAndThePathStatus) {
  // A status above 65535 shows its low 16 bits in Path.
  load(server({controller("PSN1", {"1I"}, {disk("SER1", 1, {"1I", "2E"}, 65536 + 7)})}));
  // Index 1 is the path on 2E, a port name this controller doesn't have. The target port exists
  // all the same, and its ElementName and Caption are just the index.
  EXPECT_EQ(got(targetPort("PSN1", "VX300GB-SER1:1")),
            (Names{"string CreationClassName = \"ZEL_VLTSASPort\"",
                   "string SystemCreationClassName = \"ZEL_VLArraySystem\"",
                   "string SystemName = \"PSN1\"", "string DeviceID = \"VX300GB-SER1:1\"",
                   "uint16 PortType = 94", "string ElementName = \"1\"", "string Caption = \"1\"",
                   "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
                   "string[] StatusDescriptions = {\"Target port is operating properly\"}",
                   "uint16 EnabledDefault = 2", "uint16 EnabledState = 5",
                   "uint16 RequestedState = 12", "uint16 UsageRestriction = 4"}));
  // disk() gives both paths the status 65536 + 7 = 65543, and 65543 modulo 65536 is the 7 in Path.
  // The status shows nowhere else: HealthState and OperationalStatus hold the same values as on
  // the initiator side.
  EXPECT_EQ(got(targetEndpoint("PSN1", "VX300GB-SER1:0")),
            (Names{"string CreationClassName = \"ZEL_VLTSASSCSIProtocolEndpoint\"",
                   "string SystemCreationClassName = \"ZEL_VLArraySystem\"",
                   "string SystemName = \"PSN1\"", "string Name = \"VX300GB-SER1:0\"",
                   "string ElementName = \"Protocol Endpoint for 0\"",
                   "string Caption = \"Protocol Endpoint for 0\"", "uint16 ProtocolIFType = 1",
                   "string OtherTypeDescription = \"SCSI\"", "uint16 Role = 3",
                   "uint16 HealthState = 5", "uint16[] OperationalStatus = {2}",
                   "string[] StatusDescriptions = {\"Endpoint is operating properly\"}",
                   "uint16 EnabledDefault = 2", "uint16 EnabledState = 5",
                   "uint16 RequestedState = 12", "uint16 Path = 7"}));
}

class SasAssociationTest : public SasTest, public testing::WithParamInterface<AssociationCase> {
 protected:
  // One port and one disk with one path on it is enough to give every association class of the
  // table an instance. It runs anew before each test of each class.
  void SetUp() override { load(server({controller("PSN1", {"1I"}, {disk("SER1", 1, {"1I"})})})); }
};

TEST_P(SasAssociationTest, KeysNameLiveEndsInTheClassOrder) {
  expectKeysNameLiveEnds(GetParam());
}

TEST_P(SasAssociationTest, EachEndFindsTheOtherAndTheAssociation) {
  expectEachEndFindsTheOther(GetParam());
}

TEST_P(SasAssociationTest, InstanceHoldsExactlyItsTwoReferences) {
  expectReferencesThenExtras(GetParam());
}

// A row holds the association class, then role and class of one end, role and class of the other,
// and the extra properties, empty here because these associations have only their references.
// Three rows put Dependent before Antecedent, so don't make the order uniform. The three TEST_P
// bodies run for each row, 24 tests in all, and associationName supplies the test name suffix,
// which must be unique.
INSTANTIATE_TEST_SUITE_P(
    EightAssociations, SasAssociationTest,
    testing::Values(AssociationCase{"ZEL_VLArraySystemISASPort",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLISASPort",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemISASSCSIProtocolEndpoint",
                                    "Antecedent",
                                    "ZEL_VLArraySystem",
                                    "Dependent",
                                    "ZEL_VLISASSCSIProtocolEndpoint",
                                    {}},
                    AssociationCase{"ZEL_VLISASPortISASSCSIProtocolEndpoint",
                                    "Dependent",
                                    "ZEL_VLISASSCSIProtocolEndpoint",
                                    "Antecedent",
                                    "ZEL_VLISASPort",
                                    {}},
                    AssociationCase{"ZEL_VLPortControllerISASPort",
                                    "Dependent",
                                    "ZEL_VLISASPort",
                                    "Antecedent",
                                    "ZEL_VLPortController",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemTSASPort",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLTSASPort",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemTSASSCSIProtocolEndpoint",
                                    "Antecedent",
                                    "ZEL_VLArraySystem",
                                    "Dependent",
                                    "ZEL_VLTSASSCSIProtocolEndpoint",
                                    {}},
                    AssociationCase{"ZEL_VLTSASPortTSASSCSIProtocolEndpoint",
                                    "Dependent",
                                    "ZEL_VLTSASSCSIProtocolEndpoint",
                                    "Antecedent",
                                    "ZEL_VLTSASPort",
                                    {}},
                    AssociationCase{"ZEL_VLDiskDriveTSASSCSIProtocolEndpoint",
                                    "AvailableSAP",
                                    "ZEL_VLTSASSCSIProtocolEndpoint",
                                    "ManagedElement",
                                    "ZEL_VLDiskDrive",
                                    {}}),
    associationName);

// Shows that the target side depends on the disk's paths alone: the controller has no ports, yet
// each path gets its port, endpoint and associations.
TEST_F(SasPortsTest, DiskWithThreePathsGetsThreeOfEachTargetElementAndAssociation) {
  load(server({controller("PSN1", {}, {disk("SER1", 1, {"1I", "2E", "3X"})})}));
  for (const char* className :
       {"ZEL_VLTSASPort", "ZEL_VLTSASSCSIProtocolEndpoint", "ZEL_VLArraySystemTSASPort",
        "ZEL_VLArraySystemTSASSCSIProtocolEndpoint", "ZEL_VLTSASPortTSASSCSIProtocolEndpoint",
        "ZEL_VLDiskDriveTSASSCSIProtocolEndpoint"}) {
    EXPECT_EQ(countOf(className), 3u) << className;
  }
  // All three endpoints reach the one drive.
  const std::string drive =
      "root/nvt:ZEL_VLDiskDrive.SystemCreationClassName=\"ZEL_VLArraySystem\","
      "CreationClassName=\"ZEL_VLDiskDrive\",SystemName=\"PSN1\",DeviceID=\"VX300GB-SER1\"";
  // The sorted form is used so that the result doesn't depend on the order in which the endpoints
  // are returned.
  EXPECT_EQ(
      sortedAssociators(drive, {"ZEL_VLDiskDriveTSASSCSIProtocolEndpoint", "", "", ""}),
      (Names{targetEndpoint("PSN1", "VX300GB-SER1:0"), targetEndpoint("PSN1", "VX300GB-SER1:1"),
             targetEndpoint("PSN1", "VX300GB-SER1:2")}));
  // Without controller ports there are no initiator instances and no logical-unit paths.
  EXPECT_EQ(countOf("ZEL_VLISASPort"), 0u);
  for (const char* className : kInitiatorAssociations) EXPECT_EQ(countOf(className), 0u);
  // A logical-unit path needs an initiator endpoint on the same port name, and this controller has
  // none for 1I, 2E or 3X.
  EXPECT_EQ(countOf(kPathClass), 0u);
}

}  // namespace
}  // namespace storagetest

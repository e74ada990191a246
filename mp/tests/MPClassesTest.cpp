// The management-processor classes through a real load: keys and properties of the
// processor, controller, firmware, collection and view, the status table, and the seven
// associations. Every answer also passes the object manager's class-definition check.
#include "MPFixture.h"

#include <gmock/gmock.h>

namespace mptest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Fills the optional fields that the property test expects. It leaves out the enabled state, which
// the fixture supplies as enabled, and uses a date of 0 so that the release date is a known
// instant. NIC condition 3 gives the processor a second status element.
const char kFullProcessor[] = R"({"type": 3, "productName": "KX iMP 5", "hwVersion": 7,
  "uid": "UID-1", "hostName": "mp-one", "ipv4Addr": "192.0.2.5", "ipv4SubnetMask": "255.255.0.0",
  "ipv4GatewayAddr": "192.0.2.1", "ipv6Addr": "2001:db8::5", "ipv6SubnetPrefixLength": 48,
  "ipv6GatewayAddr": "2001:db8::1", "permanentAddr": "00:11:22:33:44:55",
  "url": "https://mp-one/", "protocols": [2, 3], "firmwareFamily": "iMP5",
  "fwVersion": "2.10", "fwDate": 0, "nicStatus": 3})";

class MPClassesTest : public MPFixture {};

TEST_F(MPClassesTest, ProcessorKeysAndEveryProperty) {
  load(withProcessors({kFullProcessor}));
  // ElementsAre fixes the order and the exact set, so an added, dropped or moved property fails
  // here and this list has to change with addProperties.
  EXPECT_THAT(
      got(processorPath(1)),
      ElementsAre("string Caption = \"KX iMP 5 (Active)\"",
                  "string Description = \"KX Management Processor - KX iMP 5\"",
                  "string ElementName = \"KX iMP 5 (Active)\"", "uint16 HealthState = 5",
                  "uint16 EnabledState = 2", "uint16 RequestedState = 12",
                  "uint16 EnabledDefault = 2",
                  "string CreationClassName = \"ZEL_ManagementProcessor\"",
                  "string Name = \"NVT:ZEL_ManagementProcessor:1\"", "uint16 ResetCapability = 4",
                  "uint16 ControllerType = 3", "uint16[] OperationalStatus = {2, 10}",
                  "string[] StatusDescriptions = {\"Management Processor Status: OK\", "
                  "\"Management Processor NIC Status: NIC is disabled\"}",
                  "uint16[] Dedicated = {14}", "uint32 HardwareVersion = 7",
                  "string UniqueIdentifier = \"UID-1\"", "string HostName = \"mp-one\"",
                  "string IPv6Address = \"2001:db8::5\"", "uint16 IPv6SubnetPrefixLength = 48",
                  "string IPAddress = \"192.0.2.5\"", "string IPv4Address = \"192.0.2.5\"",
                  "string IPv4SubnetMask = \"255.255.0.0\"",
                  "string PermanentAddress = \"00:11:22:33:44:55\"",
                  "string[] GatewayIPAddresses = {\"192.0.2.1\", \"2001:db8::1\"}",
                  "string URL = \"https://mp-one/\"", "uint16[] SupportedProtocols = {2, 3}",
                  "uint16[] NICCondition = {3}"));
}

// Each optional property is left out when its getter fails; the type and the enabled state
// fall back to 0 and 3.
TEST_F(MPClassesTest, UnreadableValuesLeaveTheirPropertiesOut) {
  // The first record fails one getter of nearly every kind, and reads an empty protocol list
  // successfully. The second fails the protocol list and the IPv6 gateway, so that each gateway is
  // missing once while the other remains.
  load(withProcessors({R"({"nicStatus": 6, "protocols": [], "fail": ["getMPType", "getMPEnabled",
      "getMPProductName", "getMPHWVer", "getMPUID", "getMPHostName", "getMPIPv4Addr",
      "getMPIPv4GatewayAddr", "getMPIPv6SubnetPrefixLength", "getMPURL"]})",
                       R"({"fail": ["getMPProtocols", "getMPIPv6GatewayAddr"]})"}));
  const std::vector<std::string> first = got(processorPath(1));
  // NIC condition 6 would be an error on an enabled processor. Here the failed getMPEnabled gives
  // state 3, so the status is {2} with no NIC element, while NICCondition still shows 6. Values
  // that the record does not name, such as IPv6Address, come from the fixture.
  EXPECT_THAT(
      first,
      ElementsAre(
          "string Caption = \" (Inactive)\"", "string Description = \"KX Management Processor - \"",
          "string ElementName = \" (Inactive)\"", "uint16 HealthState = 5",
          "uint16 EnabledState = 3", "uint16 RequestedState = 12", "uint16 EnabledDefault = 2",
          "string CreationClassName = \"ZEL_ManagementProcessor\"",
          "string Name = \"NVT:ZEL_ManagementProcessor:1\"", "uint16 ResetCapability = 4",
          "uint16 ControllerType = 0", "uint16[] OperationalStatus = {2}",
          "string[] StatusDescriptions = {\"Management Processor Status: "
          "OK\"}",
          "uint16[] Dedicated = {14}", "string IPv6Address = \"2001:db8::11\"",
          "string IPv4SubnetMask = \"255.255.255.0\"",
          "string PermanentAddress = \"00:00:5e:00:53:01\"",
          "string[] GatewayIPAddresses = {\"2001:db8::1\"}", "uint16[] SupportedProtocols = {}",
          "uint16[] NICCondition = {6}"));
  // The second processor has lost its IPv6 gateway, so the array shrinks to the IPv4 one instead
  // of holding an empty entry.
  const std::vector<std::string> second = got(processorPath(2));
  EXPECT_EQ(valueOf(second, "GatewayIPAddresses"), "{\"192.0.2.1\"}");
  EXPECT_EQ(valueOf(second, "SupportedProtocols"), "<none>");
}

// One row of the status table: a processor record and what both the processor and its controller
// must show for it. The expected values are written as valueOf returns them, with arrays in braces
// and quotes around strings.
struct StatusCase {
  const char* processor;              // the description's record
  const char* processorStatus;        // OperationalStatus
  const char* processorHealth;        // HealthState
  const char* processorDescriptions;  // StatusDescriptions
  const char* controllerStatus;       // the controller's OperationalStatus
  const char* controllerHealth;
  const char* controllerDescription;  // its status text
};

// The first and last rows are disabled processors, one by its record and one by a failed getter;
// both ignore a bad NIC and stay at {2}. The rows between are enabled and step through NIC
// conditions 2, 4, 5, 6 and 9. Condition 3 is covered by the test of every property.
const StatusCase kStatusCases[] = {
    {R"({"enabled": 3, "nicStatus": 6})", "{2}", "5", "{\"Management Processor Status: OK\"}",
     "{2}", "5", "OK"},
    {R"({"nicStatus": 2})", "{2, 2}", "5",
     "{\"Management Processor Status: OK\", \"Management Processor NIC Status: OK\"}", "{2}", "5",
     "OK"},
    {R"({"nicStatus": 4})", "{2, 15}", "5",
     "{\"Management Processor Status: OK\", \"Management Processor NIC Status: Not in use, MP is "
     "utilizing host NIC\"}",
     "{2}", "5", "OK"},
    {R"({"nicStatus": 5})", "{3, 3}", "10",
     "{\"Management Processor Status: Degraded\", \"Management Processor NIC Status: NIC "
     "disconnected\"}",
     "{3}", "10", "Degraded"},
    {R"({"nicStatus": 6})", "{6, 6}", "20",
     "{\"Management Processor Status: Error\", \"Management Processor NIC Status: NIC failed\"}",
     "{6}", "20", "Error"},
    {R"({"nicStatus": 9})", "{0, 0}", "0",
     "{\"Management Processor Status: Unknown\", \"Management Processor NIC Status: Unknown\"}",
     "{0}", "0", "Unknown"},
    {R"({"nicStatus": 5, "fail": ["getMPEnabled"]})", "{2}", "5",
     "{\"Management Processor Status: OK\"}", "{2}", "5", "OK"},
};

TEST_F(MPClassesTest, StatusOfProcessorAndControllerByEnabledStateAndNic) {
  std::vector<std::string> processors;
  for (const StatusCase& c : kStatusCases) processors.push_back(c.processor);
  // All rows are loaded at once as separate processors, so a row's place in the table decides the
  // number in its keys.
  load(withProcessors(processors));
  for (std::size_t i = 0; i < processors.size(); ++i) {
    const StatusCase& c = kStatusCases[i];
    // Table indexes start at 0 and processor numbers at 1: row 0 is read back as processor 1.
    const int n = static_cast<int>(i) + 1;
    // Puts the row's record into a failure message, since the checks below are the same for each
    // row.
    SCOPED_TRACE(c.processor);
    const std::vector<std::string> processor = got(processorPath(n));
    EXPECT_EQ(valueOf(processor, "OperationalStatus"), c.processorStatus);
    EXPECT_EQ(valueOf(processor, "HealthState"), c.processorHealth);
    EXPECT_EQ(valueOf(processor, "StatusDescriptions"), c.processorDescriptions);
    // Fetched by its full key, so this also checks that the controller carries the same number as
    // its processor and names the host as its system.
    const std::vector<std::string> controller =
        got("root/nvt:ZEL_ManagementController.CreationClassName=\"ZEL_ManagementController\","
            "SystemCreationClassName=\"ZEL_ComputerSystem\",SystemName=\"testhost\","
            "DeviceID=\"NVT:ZEL_ManagementController:" +
            std::to_string(n) + "\"");
    // The controller follows the processor's first status element and has no NIC element:
    // condition 5 gives {3, 3} on the processor and {3} here.
    EXPECT_EQ(valueOf(controller, "OperationalStatus"), c.controllerStatus);
    EXPECT_EQ(valueOf(controller, "HealthState"), c.controllerHealth);
    EXPECT_EQ(valueOf(controller, "StatusDescriptions"),
              std::string("{\"Management Processor Controller Status: ") + c.controllerDescription +
                  "\"}");
  }
}

TEST_F(MPClassesTest, ControllerKeysAndProperties) {
  // The empty first record takes its values from the fixture. It is there to make the controller
  // under test the second one, so that its DeviceID must end in 2.
  load(withProcessors({"{}", R"({"productName": "KX iMP 6", "nicStatus": 3})"}));
  // Index 1 relies on instances being listed in processor order. NIC condition 3 leaves a single
  // status element, though the processor would show two.
  EXPECT_THAT(instancesOf("ZEL_ManagementController")[1],
              ElementsAre("string Caption = \"KX iMP 6 (Active)\"",
                          "string Description = \"KX Management Processor Controller - KX iMP 6\"",
                          "string ElementName = \"KX iMP 6 (Active)\"", "uint16 HealthState = 5",
                          "uint16 EnabledState = 2", "uint16 RequestedState = 12",
                          "uint16 EnabledDefault = 2",
                          "string CreationClassName = \"ZEL_ManagementController\"",
                          "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
                          "string SystemName = \"testhost\"",
                          "string DeviceID = \"NVT:ZEL_ManagementController:2\"",
                          "uint16 ProtocolSupported = 20", "uint16[] OperationalStatus = {2}",
                          "string[] StatusDescriptions = {\"Management Processor Controller "
                          "Status: OK\"}"));
}

TEST_F(MPClassesTest, FirmwareVersionAndDateOnlyWhenRefreshedAndRead) {
  // Four cases in order: everything readable, a refresh that returns 5, a version without numbers
  // together with an unreadable date, and an unreadable version and family with a readable date.
  load(withProcessors({kFullProcessor, R"({"firmwareFamily": "F2", "fwRefreshResult": 5})",
                       R"({"fwVersion": "beta", "fail": ["getMPDate"]})",
                       R"({"fail": ["getMPFWVer", "getMPFirmwareFamily"]})"}));
  const std::vector<std::vector<std::string>> firmware = instancesOf("ZEL_MPFirmware");
  // An ASSERT rather than an EXPECT, because the checks below index up to 3 and must not run on a
  // shorter list.
  ASSERT_EQ(firmware.size(), 4u);
  // Version "2.10" is split at the dot into whole numbers, major 2 and minor 10, not read as a
  // decimal. Date 0 comes out as the start of 1970 in UTC.
  EXPECT_THAT(
      firmware[0],
      ElementsAre(
          "string Caption = \"Management Processor Firmware\"",
          "string Description = \"KX Management Processor Firmware\"",
          "string ElementName = \"iMP5\"", "string Name = \"KX iMP 5\"", "uint16 HealthState = 5",
          "string InstanceID = \"NVT:ZEL_MPFirmware:1\"", "string Manufacturer = \"Kalvex\"",
          "string[] IdentityInfoValue = {\"NVT:iMP5\"}",
          "string[] IdentityInfoType = {\"CIM:SoftwareFamily\"}",
          "uint16[] OperationalStatus = {2}",
          "string[] StatusDescriptions = {\"Management Processor Firmware Status: OK\"}",
          "string VersionString = \"2.10\"", "uint16 MajorVersion = 2", "uint16 MinorVersion = 10",
          "datetime ReleaseDate = \"19700101000000.000000+000\"", "uint16[] Classifications = {10}",
          "string[] ClassificationDescriptions = {\"KX Management Processor Firmware\"}"));
  // After a failed refresh, values still held in the record must not be published, so the version,
  // its two parts and the date are all missing.
  for (const char* name : {"VersionString", "MajorVersion", "MinorVersion", "ReleaseDate"}) {
    EXPECT_EQ(valueOf(firmware[1], name), "<none>") << name;
  }
  // A version that does not parse is still published as text; the numeric property is left out
  // rather than set to 0.
  EXPECT_EQ(valueOf(firmware[2], "VersionString"), "\"beta\"");
  EXPECT_EQ(valueOf(firmware[2], "MajorVersion"), "<none>");
  EXPECT_EQ(valueOf(firmware[2], "ReleaseDate"), "<none>");
  // Version and date are independent: losing the version leaves the date in place, just as the
  // third record loses its date and keeps its version.
  EXPECT_EQ(valueOf(firmware[3], "VersionString"), "<none>");
  EXPECT_NE(valueOf(firmware[3], "ReleaseDate"), "<none>");
  // An unreadable family does not remove its properties. The name becomes empty, and the identity
  // value keeps its bare "NVT:" prefix.
  EXPECT_EQ(valueOf(firmware[3], "ElementName"), "\"\"");
  EXPECT_EQ(valueOf(firmware[3], "IdentityInfoValue"), "{\"NVT:\"}");
}

TEST_F(MPClassesTest, CollectionAndViewOfThreeProcessors) {
  // The fixture's default gives status 2, NIC condition 5 gives 3 and condition 6 gives 6, so the
  // members differ and the collection must show the worst of them, 6.
  load(withProcessors({"{}", R"({"nicStatus": 5})", R"({"nicStatus": 6})"}));
  EXPECT_THAT(got(kCollectionPath),
              ElementsAre("string Description = \"KX Management Processor Collection\"",
                          "string ElementName = \"Management Processor Collection\"",
                          "string InstanceID = \"NVT:ZEL_MPCollection:1\"",
                          "string Caption = \"Management Processor Collection\"",
                          "uint16[] GroupOperationalStatus = {6}",
                          "string[] GroupStatusDescriptions = {\"Aggregate Management Processor "
                          "Collection Status: Error\"}"));
  // Member paths are published with the host name in front, while processorPath starts at the
  // namespace, so the prefix is added here.
  const std::string member = "//testhost/" + processorPath(1);
  // Only the first member path is compared; the trailing comma in the substring shows that another
  // follows. The three member arrays are parallel: entry n of each belongs to the same processor.
  EXPECT_THAT(got(kViewPath),
              ElementsAre("string InstanceID = \"NVT:ZEL_MPConsolidatedStatusView:1\"",
                          "string ElementName = \"Consolidated Status View for ZEL_MPCollection\"",
                          "string Caption = \"Consolidated Status View for ZEL_MPCollection\"",
                          "uint16 GroupCreationOperationalStatus = 6",
                          "string GroupCreationClassName = \"ZEL_MPCollection\"",
                          "string[] MemberCreationClassNames = {\"ZEL_ManagementProcessor\", "
                          "\"ZEL_ManagementProcessor\", \"ZEL_ManagementProcessor\"}",
                          HasSubstr("string[] MemberObjectPaths = {" + quoted(member) + ", "),
                          "uint16[] MemberOperationalStatus = {2, 3, 6}",
                          "boolean[] MemberStatusIncluded = {true, true, true}"));
}

// What one association class must give: how many instances exist and what the first one looks like
// after shape() has shortened its references.
struct AssociationCase {
  const char* className;
  unsigned count;                  // with two processors
  std::vector<const char*> lines;  // of the first instance, keys as "NAME = CLASS"
};

// "ref NAME = CLASS" for a reference line, the line itself otherwise.
std::string shape(const std::string& line) {
  // rfind with position 0 looks only at the start of the line, so it acts as a prefix test. Lines
  // for plain properties are returned as they are.
  if (line.rfind("ref ", 0) != 0) return line;
  // Keeps the text up to and including " = ", then adds what lies between the first colon and the
  // first dot. A reference to root/nvt:ZEL_MPFirmware.InstanceID=... shrinks to ZEL_MPFirmware.
  // Colons and dots inside key values come later and do no harm.
  const std::string::size_type colon = line.find(':');
  return line.substr(0, line.find(" = ") + 3) + line.substr(colon + 1, line.find('.') - colon - 1);
}

TEST_F(MPClassesTest, AssociationsJoinTheirEndsInTheirKeyOrder) {
  load(withProcessors({"{}", "{}"}));
  // The lines are listed in key order, so an association that swaps its ends or its names fails.
  // With two processors, a count of 1 marks a link of the host system as a whole and a count of 2
  // a link made for each processor.
  const AssociationCase cases[] = {
      {"ZEL_MPHostedCollection",
       1,
       {"ref Antecedent = ZEL_ComputerSystem", "ref Dependent = ZEL_MPCollection"}},
      {"ZEL_MPComponentCS",
       2,
       {"ref GroupComponent = ZEL_ComputerSystem", "ref PartComponent = ZEL_ManagementProcessor"}},
      {"ZEL_MPScopedConsolidatedStatusView",
       1,
       {"ref Dependent = ZEL_MPConsolidatedStatusView", "ref Antecedent = ZEL_ComputerSystem"}},
      {"ZEL_MPElementFirmwareIdentity",
       2,
       {"ref Antecedent = ZEL_MPFirmware", "ref Dependent = ZEL_ManagementProcessor",
        "uint16 UpgradeCondition = 3", "uint16[] ElementSoftwareStatus = {6, 2}"}},
      {"ZEL_MPInstalledFirmwareIdentity",
       2,
       {"ref System = ZEL_ManagementProcessor", "ref InstalledSoftware = ZEL_MPFirmware"}},
      {"ZEL_MPControllerMP",
       2,
       {"ref GroupComponent = ZEL_ManagementProcessor",
        "ref PartComponent = ZEL_ManagementController"}},
      {"ZEL_MPMemberOfCollection",
       2,
       {"ref Collection = ZEL_MPCollection", "ref Member = ZEL_ManagementProcessor",
        "boolean Included = true"}},
  };
  for (const AssociationCase& c : cases) {
    SCOPED_TRACE(c.className);
    const std::vector<std::vector<std::string>> all = instancesOf(c.className);
    // Stops before all[0] is read if the association gave no instances.
    ASSERT_EQ(all.size(), c.count);
    std::vector<std::string> shaped;
    for (const std::string& line : all[0]) shaped.push_back(shape(line));
    EXPECT_THAT(shaped, ElementsAreArray(c.lines));
  }
}

TEST_F(MPClassesTest, AssociatorsFollowEachEnd) {
  load(withProcessors({"{}", "{}"}));
  // Starts from the second processor, so that a match cannot come from simply taking the first
  // instance. The processor is the PartComponent end, and the answer must be the other end.
  const cimom::Reply fromProcessor =
      om->associatorNames(path(processorPath(2)).get(), {"ZEL_MPComponentCS", "", "", ""});
  ASSERT_TRUE(fromProcessor.ok()) << fromProcessor.message;
  ASSERT_EQ(fromProcessor.paths().size(), 1u);
  EXPECT_THAT(cimom::formatObjectPath(fromProcessor.paths()[0]), HasSubstr("ZEL_ComputerSystem"));

  // From the collection end the walk fans out to both processors; the test above it goes from many
  // ends to one.
  const cimom::Reply members =
      om->associatorNames(path(kCollectionPath).get(), {"ZEL_MPMemberOfCollection", "", "", ""});
  ASSERT_TRUE(members.ok()) << members.message;
  std::vector<std::string> names;
  for (const CMPIObjectPath* op : members.paths()) names.push_back(cimom::formatObjectPath(op));
  // Sorted so that the check does not depend on the order in which the members are returned.
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre(HasSubstr(processorPath(1)), HasSubstr(processorPath(2))));

  // Firmware 2 must lead to processor 2 and to no other, which shows that each firmware is paired
  // with the processor of its own number.
  const cimom::Reply firmware =
      om->associatorNames(path("root/nvt:ZEL_MPFirmware.InstanceID=\"NVT:ZEL_MPFirmware:2\"").get(),
                          {"ZEL_MPInstalledFirmwareIdentity", "", "", ""});
  ASSERT_EQ(firmware.paths().size(), 1u);
  EXPECT_THAT(cimom::formatObjectPath(firmware.paths()[0]), HasSubstr(processorPath(2)));
}

TEST_F(MPClassesTest, NoDataSourceServesNothingButTheHeartbeat) {
  // The data source itself is missing here, which differs from a source without records: no
  // collection is made at all.
  load(R"({"managementProcessor": {"absent": true}})");
  EXPECT_THAT(enumerate("ZEL_ManagementProcessor").instances(), IsEmpty());
  EXPECT_THAT(enumerate("ZEL_MPCollection").instances(), IsEmpty());
  // Enumeration gives an empty list, whereas asking for one path must give a not-found error.
  EXPECT_EQ(get(kCollectionPath).rc, CMPI_RC_ERR_NOT_FOUND);
  // Subscribing comes before the periodic run, so that the events it sends have a receiver.
  subscribe();
  ASSERT_TRUE(performWork().ok());
  // The heartbeat does not depend on the data source, so event 100 is expected, and nothing else.
  EXPECT_THAT(mpEvents(), ElementsAre("\"100\""));
  EXPECT_THAT(logText(), HasSubstr("failed to create MPMRA from factory!"));
  // The second log check shows that setup stops before the data store is made once the data source
  // is missing.
  EXPECT_THAT(logText(), testing::Not(HasSubstr("calling makeDataStore")));
}

TEST_F(MPClassesTest, NoRecordsGiveAnUnknownCollectionWithoutMembers) {
  // The data source exists but has no records, so the collection and the view are still published.
  load(withProcessors({}));
  // With no member to judge by, the group status is 0, the unknown value, and not 2 for OK.
  EXPECT_EQ(valueOf(instancesOf("ZEL_MPCollection")[0], "GroupOperationalStatus"), "{0}");
  EXPECT_EQ(valueOf(instancesOf("ZEL_MPConsolidatedStatusView")[0], "MemberObjectPaths"), "{}");
}

}  // namespace
}  // namespace mptest

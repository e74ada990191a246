// ZEL_VeloraArrayDiskDriveIndication through the test object manager: traps 3046 and 3049 of
// the drive events, the event-5 statuses, the suppressed changes, the events without a trap,
// the drive type, the variables, the identity and the failure paths.
#include "SenderHarness.h"
#include "alerts/ZEL_VeloraArrayDiskDriveIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"

#include <string>
#include <utility>
#include <vector>

namespace storagealerts {
namespace {

// Expected class of a delivered indication, and the key for looking up or building database
// records.
const char* const kClass = "ZEL_VeloraArrayDiskDriveIndication";
// The log source is the harness's logger name, a colon and the class name.
const char* const kSource = "StorageAlertTest:ZEL_VeloraArrayDiskDriveIndication";

const int kControllerIndex = 2;
// The box sits above the low 16 bits and the bay within them: 3 * 65536 + 5 = 196613, the number
// that ends each drive identifier.
const int kDriveIndex = 3 * 65536 + 5;  // box 3, bay 5
// The closing dot is needed, because driveOID appends the column number directly.
const char* const kDriveTable = "1.3.6.1.4.1.32473.3.2.5.1.1.";

// The arguments of one call; the defaults are a drive in box 3, bay 5 of controller 2.
struct DriveCall {
  // Event 2 is one of the events that pass the failure code through, so an unchanged DriveCall
  // gives trap 3046 with code 19.
  unsigned int eventId = 2;
  unsigned short previousStatus = 1;
  unsigned short currentStatus = 3;
  std::string firmwareRevision = "HPD4";
  std::string location = "Physical Volume Port 1I Box 3 Bay 5";
  std::string physicalLocation = "5";
  std::string controllerLocation = "Velora Array P840 in Slot 3";
  std::string serialNumber = "S1Z2AB34";
  std::string model = "MM1000GBKAL";
  int controllerIndex = kControllerIndex;
  int driveIndex = kDriveIndex;
  unsigned short driveInterface = 2;
  // Not zero, so a passed code can be told from the 0 that many trap rows expect.
  unsigned short failureCode = 19;
  int busNumber = 3;
  std::string lastFailureDescription = "Too many retries";
  std::string failureDescription = "DiskDriveStatusChange";
  std::string alertingElement = "root/nvt:ZEL_VLDiskDrive.DeviceID=\"MM1000GBKAL-S1Z2AB34\"";
};

// Joins table, column, controller and drive index: driveOID(37) ends in "37.2.196613". It uses the
// constants, so it fits only calls that leave both indexes at their defaults.
std::string driveOID(int column) {
  return kDriveTable + std::to_string(column) + "." + std::to_string(kControllerIndex) + "." +
         std::to_string(kDriveIndex);
}

class DiskDriveIndicationTest : public SenderHarness {
 protected:
  // Builds a new sender for each call and destroys it on return, so two calls in one test share no
  // sender state, only the harness's log and deliveries.
  void sendDrive(const DriveCall& a) {
    ZEL::ZEL_VeloraArrayDiskDriveIndication sender(logger, "root/nvt");
    send([&](const CmpiCpp::CmpiContext& context) {
      sender.sendIndication(a.eventId, a.previousStatus, a.currentStatus, a.firmwareRevision,
                            a.location, a.physicalLocation, a.controllerLocation, a.serialNumber,
                            a.model, a.controllerIndex, a.driveIndex, a.driveInterface,
                            a.failureCode, a.busNumber, a.lastFailureDescription,
                            a.failureDescription, a.alertingElement, context);
    });
  }
};

// The order matters, because the list is compared whole. The fifteen names before IndicationOIDs
// line up with the fifteen entries of that array; a new trap variable needs a place in both.
const std::vector<std::string> kTrapPropertyNames = {
    "TrapID",
    "vntHoTrapFlags",
    "sysName",
    "vntDaCntlrHwLocation",
    "vntDaPhyDrvCntlrIndex",
    "vntDaPhyDrvIndex",
    "vntDaPhyDrvLocationString",
    "vntDaPhyDrvType",
    "vntDaPhyDrvModel",
    "vntDaPhyDrvFWRev",
    "vntDaPhyDrvSerialNum",
    "vntDaPhyDrvFailureCode",
    "vntDaPhyDrvStatus",
    "vntDaPhyDrvBusNumber",
    "vntDaPhyDrvSSDWearStatus",
    "IndicationOIDs",
};

// The first three fields are passed in, the others are expected back in the trap. The statuses are
// unsigned short because values such as 0x8003 (32771) don't fit a signed 16-bit type.
struct DriveTrapCase {
  unsigned int eventId;
  unsigned short previousStatus;
  unsigned short currentStatus;
  int trapId;
  int flags;
  int failureCode;  // the call passes 19
  int driveStatus;
  int wearStatus;
};

// Trap 3049 belongs to events 6 and 8 to 11, where the wear status equals the current status; the
// other rows expect 0 there, even event 2 with current status 4. The code 19 survives for event 2
// and for event 5 except with 0x8003. Event 5 picks its drive status from the current status:
// 0x8000 gives 7, 0x8001 gives 5, 0x8002 gives 6.
const DriveTrapCase kDriveTrapCases[] = {
    {1, 2, 1, 3046, 8, 0, 2, 0},        {2, 1, 4, 3046, 16, 19, 3, 0},
    {2, 0x8003, 3, 3046, 16, 19, 3, 0},  // only event 1 is suppressed after 0x8003
    {4, 1, 2, 3046, 12, 0, 4, 0},       {5, 1, 0x8000, 3046, 12, 19, 7, 0},
    {5, 1, 0x8001, 3046, 12, 19, 5, 0}, {5, 1, 0x8002, 3046, 12, 19, 6, 0},
    {5, 2, 0x8003, 3046, 8, 0, 2, 0},   {5, 0x8003, 0x8003, 3046, 8, 0, 2, 0},
    {5, 1, 0x8004, 3046, 12, 19, 1, 0}, {5, 1, 0x8005, 3046, 12, 19, 1, 0},
    {6, 1, 5, 3049, 12, 0, 8, 5},       {7, 1, 0x8007, 3046, 16, 0, 9, 0},
    {8, 1, 1, 3049, 16, 0, 4, 1},       {9, 1, 4, 3049, 16, 0, 4, 4},
    {10, 1, 3, 3049, 16, 0, 4, 3},      {11, 1, 2, 3049, 16, 0, 4, 2},
    {12, 1, 0, 3046, 8, 0, 2, 0},
};

TEST_F(DiskDriveIndicationTest, DriveEventsCarryTheirTrap) {
  for (const DriveTrapCase& c : kDriveTrapCases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId) + " previous " +
                 std::to_string(c.previousStatus) + " current " + std::to_string(c.currentStatus));
    // Drops the indication of the previous row, so the one read below belongs to this call.
    om.clearIndications();
    DriveCall call;
    call.eventId = c.eventId;
    call.previousStatus = c.previousStatus;
    call.currentStatus = c.currentStatus;
    sendDrive(call);

    const IndicationPtr ind = only();
    // A row that delivers nothing stops the test here instead of dereferencing a null pointer
    // below.
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kClass);
    EXPECT_EQ(value(ind, "TrapID"), sint32(c.trapId));
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), sint32(c.flags));
    EXPECT_EQ(value(ind, "sysName"), text("testhost"));

    // Most values repeat the call's defaults; only failure code, drive status and wear status vary
    // by row. The type is 3 because the default interface 2 maps to it, not because of the bus
    // number, which is also 3.
    const std::vector<std::pair<std::string, std::string>> mibs = {
        {"vntDaCntlrHwLocation", text("Velora Array P840 in Slot 3")},
        {"vntDaPhyDrvCntlrIndex", sint32(kControllerIndex)},
        {"vntDaPhyDrvIndex", sint32(kDriveIndex)},
        {"vntDaPhyDrvLocationString", text("Physical Volume Port 1I Box 3 Bay 5")},
        {"vntDaPhyDrvType", sint32(3)},
        {"vntDaPhyDrvModel", text("MM1000GBKAL")},
        {"vntDaPhyDrvFWRev", text("HPD4")},
        {"vntDaPhyDrvSerialNum", text("S1Z2AB34")},
        {"vntDaPhyDrvFailureCode", sint32(c.failureCode)},
        {"vntDaPhyDrvStatus", sint32(c.driveStatus)},
        {"vntDaPhyDrvBusNumber", sint32(3)},
        {"vntDaPhyDrvSSDWearStatus", sint32(c.wearStatus)},
    };
    for (const auto& mib : mibs) EXPECT_EQ(value(ind, mib.first), mib.second) << mib.first;
    EXPECT_EQ(trapPropertyNames(ind), kTrapPropertyNames);

    // The wear variable is present in both traps, but only 3049 gives it an identifier; 3046 fills
    // the last place with "-1" so that the array keeps its length.
    const std::string wearOID = c.trapId == 3049 ? driveOID(73) : "-1";
    // The entries follow kTrapPropertyNames, not column order: the location is column 64 and the
    // type 60, while the model after them is column 3. The controller location ends in the
    // controller index alone.
    EXPECT_EQ(oids(ind), (std::vector<std::string>{
                             "1.3.6.1.4.1.32473.0." + std::to_string(c.trapId), "", "",
                             "1.3.6.1.4.1.32473.3.2.2.1.1.20.2", driveOID(1), driveOID(2),
                             driveOID(64), driveOID(60), driveOID(3), driveOID(4), driveOID(51),
                             driveOID(55), driveOID(37), driveOID(50), wearOID}));

    // The lookup takes a signed number, hence the cast. Summary and severity come from the record,
    // so the expectations follow its wording.
    const ZEL::IndDBRec record = builtInRecord(kClass, static_cast<int>(c.eventId));
    EXPECT_EQ(value(ind, "EventID"), text(std::to_string(c.eventId)));
    EXPECT_EQ(value(ind, "Summary"), text(record.summary));
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(record.alertConstructionNumber));
    EXPECT_EQ(countLog("Velora Array Disk Drive sending SNMP trap info"), 1u);
    // Clearing at the end of each pass keeps the count above at one; otherwise the second row
    // would find two such lines.
    clearLog();
  }
}

struct SuppressedCase {
  unsigned int eventId;
  unsigned short previousStatus;
  unsigned short currentStatus;
};

// Event 1 is dropped after previous status 0x8003, whichever of the two current statuses follows.
// Event 5 is dropped for 0x8003 after status 1, while kDriveTrapCases shows it sent after 2 or
// 0x8003.
const SuppressedCase kSuppressedCases[] = {
    {1, 0x8003, 1},
    {1, 0x8003, 0x8003},
    {5, 1, 0x8003},
};

// Suppression is silent: no indication and no error. The log shows how far the call got, since the
// send, variable and populating lines are written but the final sending line is not.
TEST_F(DiskDriveIndicationTest, SuppressedChangesDeliverNothingAfterTheirLines) {
  for (const SuppressedCase& c : kSuppressedCases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId) + " previous " +
                 std::to_string(c.previousStatus) + " current " + std::to_string(c.currentStatus));
    clearLog();
    DriveCall call;
    call.eventId = c.eventId;
    call.previousStatus = c.previousStatus;
    call.currentStatus = c.currentStatus;
    sendDrive(call);

    // The deliveries aren't cleared between rows, so an indication sent by one row would also fail
    // the rows after it.
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(countLog("Send Velora Array indication: " + std::to_string(c.eventId)), 1u);
    EXPECT_EQ(countLog("set variable properties: Description: DiskDriveStatusChange "
                       "Drive Interface: 2"),
              1u);
    EXPECT_EQ(countLog("Velora Array Disk Drive populating SNMP trap info"), 1u);
    EXPECT_EQ(countLog("Velora Array Disk Drive sending SNMP trap info"), 0u);
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(DiskDriveIndicationTest, EventsWithoutTrap) {
  // These events have no row in kDriveTrapCases: 0 and 13 lie just outside its range of 1 to 12,
  // and 3 is the gap inside it. They need records here, because without one nothing would be sent.
  useDatabase(databaseJson(kClass, {0, 3, 13}));
  for (unsigned int eventId : {0u, 3u, 13u}) {
    SCOPED_TRACE("event " + std::to_string(eventId));
    om.clearIndications();
    clearLog();
    DriveCall call;
    call.eventId = eventId;
    sendDrive(call);

    const IndicationPtr ind = only();
    ASSERT_TRUE(ind);
    EXPECT_EQ(className(ind), kClass);
    // Fifteen places, as with a trap: "-1" stands for the trap and "NULL" for each of the fourteen
    // variables.
    std::vector<std::string> expected(15, "NULL");
    expected[0] = "-1";
    EXPECT_EQ(oids(ind), expected);
    for (const std::string& name : kTrapPropertyNames) {
      // IndicationOIDs is skipped because it stays present without a trap; its content was checked
      // just above.
      if (name != "IndicationOIDs") {
        EXPECT_FALSE(has(ind, name)) << name;
      }
    }
    // The populating line is logged before it is known whether the event has a trap, so it appears
    // here without the sending line.
    EXPECT_EQ(countLog("Velora Array Disk Drive populating SNMP trap info"), 1u);
    EXPECT_EQ(countLog("Velora Array Disk Drive sending SNMP trap info"), 0u);
  }
}

// The interface number passed in and the drive type expected in the trap; the two scales differ.
struct DriveTypeCase {
  unsigned short driveInterface;
  int driveType;
};

// Interface 2 becomes type 3 and interface 3 becomes type 4. The others, including 4 beyond the
// mapped values, fall back to type 1.
const DriveTypeCase kDriveTypeCases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 4}, {4, 1}};

TEST_F(DiskDriveIndicationTest, DriveTypeFollowsTheInterface) {
  for (const DriveTypeCase& c : kDriveTypeCases) {
    SCOPED_TRACE("interface " + std::to_string(c.driveInterface));
    om.clearIndications();
    DriveCall call;
    call.driveInterface = c.driveInterface;
    sendDrive(call);

    const IndicationPtr ind = only();
    EXPECT_EQ(value(ind, "vntDaPhyDrvType"), sint32(c.driveType));
    // The variable keeps the interface number as passed, while the trap has the mapped type:
    // interface 3 gives "3" here and 4 in vntDaPhyDrvType.
    EXPECT_EQ(stringArray(ind, "VariableValues"),
              (std::vector<std::string>{"DiskDriveStatusChange", std::to_string(c.driveInterface),
                                        "Too many retries"}));
  }
}

TEST_F(DiskDriveIndicationTest, VariablesAndTheirLine) {
  sendDrive(DriveCall());
  const IndicationPtr ind = only();
  EXPECT_EQ(value(ind, "VariableNames"),
            "string[] {\"FailureDescription\", \"DriveInterface\", \"LastFailureDescription\"}");
  // Type 4 goes with the interface number and type 1 with the two texts; all values travel as
  // strings.
  EXPECT_EQ(value(ind, "VariableTypes"), "uint16[] {1, 4, 1}");
  EXPECT_EQ(value(ind, "VariableValues"),
            "string[] {\"DiskDriveStatusChange\", \"2\", \"Too many retries\"}");
  // The log line stops after the interface; the last failure description appears only in the
  // indication.
  EXPECT_EQ(countLog("set variable properties: Description: DiskDriveStatusChange "
                     "Drive Interface: 2"),
            1u);
  EXPECT_EQ(countLog("Send Velora Array indication: 2"), 1u);
}

TEST_F(DiskDriveIndicationTest, EmptyFailureDescriptionAddsNoVariables) {
  DriveCall call;
  // An empty description removes all three arrays, although the interface and the last failure
  // description still have values.
  call.failureDescription = "";
  sendDrive(call);
  const IndicationPtr ind = only();
  for (const char* name : {"VariableNames", "VariableTypes", "VariableValues"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  EXPECT_EQ(value(ind, "TrapID"), sint32(3046));
}

TEST_F(DiskDriveIndicationTest, IdentityCarriesTheDrivePrefixes) {
  sendDrive(DriveCall());
  const IndicationPtr ind = only();
  // The two prefixes differ: the firmware version says "Physical Drive" and the serial number
  // further down says "Physical Disk".
  EXPECT_EQ(value(ind, "HWFirmwareVersion"), text("Velora Array Physical Drive:HPD4"));
  EXPECT_EQ(value(ind, "HWLogicalLocation"), text("Physical Volume Port 1I Box 3 Bay 5"));
  EXPECT_EQ(value(ind, "HWPhysicalLocation"), text("5"));
  EXPECT_EQ(value(ind, "DeviceControllerLogicalLocation"), text("Velora Array P840 in Slot 3"));
  EXPECT_EQ(value(ind, "HWSerialNumber"), text("Velora Array Physical Disk:S1Z2AB34"));
  EXPECT_EQ(value(ind, "DeviceModel"), text("MM1000GBKAL"));
  EXPECT_EQ(value(ind, "AlertingManagedElement"),
            text("root/nvt:ZEL_VLDiskDrive.DeviceID=\\\"MM1000GBKAL-S1Z2AB34\\\""));
  EXPECT_EQ(value(ind, "AlertingElementFormat"), "uint16 2");
}

TEST_F(DiskDriveIndicationTest, NoSerialNumReachesOnlyTheTrap) {
  // The second value shows that a longer text starting with NoSerialNum is treated like the bare
  // word.
  for (const char* serial : {"NoSerialNum", "NoSerialNum-3-5"}) {
    SCOPED_TRACE(serial);
    om.clearIndications();
    DriveCall call;
    call.serialNumber = serial;
    sendDrive(call);
    const IndicationPtr ind = only();
    EXPECT_FALSE(has(ind, "HWSerialNumber"));
    EXPECT_EQ(value(ind, "vntDaPhyDrvSerialNum"), text(serial));
  }
}

TEST_F(DiskDriveIndicationTest, EmptyTextsLeaveTheirPropertiesOutButNotTheTrapVariables) {
  DriveCall call;
  // The chain empties seven texts, among them the serial number, which is left out here for being
  // empty and not for being NoSerialNum.
  call.firmwareRevision = call.location = call.physicalLocation = call.controllerLocation =
      call.serialNumber = call.model = call.alertingElement = "";
  sendDrive(call);
  const IndicationPtr ind = only();
  for (const char* name : {"HWFirmwareVersion", "HWLogicalLocation", "HWPhysicalLocation",
                           "DeviceControllerLogicalLocation", "HWSerialNumber", "DeviceModel",
                           "AlertingManagedElement", "AlertingElementFormat"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  // Trap variables stay present with an empty string, unlike the identity properties above, so
  // names and identifiers remain aligned.
  for (const char* name : {"vntDaCntlrHwLocation", "vntDaPhyDrvLocationString", "vntDaPhyDrvModel",
                           "vntDaPhyDrvFWRev", "vntDaPhyDrvSerialNum"}) {
    EXPECT_EQ(value(ind, name), text("")) << name;
  }
}

TEST_F(DiskDriveIndicationTest, UnknownEventLogsOneLineAndSendsNothing) {
  // Pairs the identifier passed in with the exact line expected in the log.
  struct UnknownCase {
    unsigned int eventId;
    const char* line;
  };
  // A negative event identifier reaches the database as that negative number.
  const UnknownCase cases[] = {{13, "No DB record for EventID: 13"},
                               {static_cast<unsigned int>(-1), "No DB record for EventID: -1"}};
  for (const UnknownCase& c : cases) {
    SCOPED_TRACE(c.line);
    clearLog();
    DriveCall call;
    // The parameter is unsigned, so -1 arrives as 4294967295 where int has 32 bits; the expected
    // line shows it converted back to signed before the lookup.
    call.eventId = c.eventId;
    sendDrive(call);
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(countLog(c.line, LogLevel::Info), 1u);
    // The lookup comes before any trap work, so an unknown event never reaches the populating
    // line.
    EXPECT_EQ(countLog("Velora Array Disk Drive populating SNMP trap info"), 0u);
  }
}

TEST_F(DiskDriveIndicationTest, DeliveryFailureLogsOneErrorAndTheCallerGoesOn) {
  // An empty message leaves out the colon and text after the number, so the expected line ends at
  // "(7)".
  failDelivery(CMPI_RC_ERR_NOT_SUPPORTED, "");
  EXPECT_NO_THROW(sendDrive(DriveCall()));
  EXPECT_TRUE(delivered().empty());
  const std::vector<LogRecord> errorLines = errors();
  // Must stop the test if the list is empty, because the next lines read its first element.
  ASSERT_EQ(errorLines.size(), 1u);
  EXPECT_EQ(errorLines[0].text, "indication send failure: CMPI_RC_ERR_NOT_SUPPORTED (7)");
  EXPECT_EQ(errorLines[0].source, kSource);

  // Delivery has to be restored before the second send, which shows that a failure leaves nothing
  // behind to block later calls.
  failDelivery(CMPI_RC_OK, "");
  sendDrive(DriveCall());
  EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(DiskDriveIndicationTest, LifetimeLinesUnderTheClassSource) {
  { ZEL::ZEL_VeloraArrayDiskDriveIndication sender(logger, "root/nvt"); }
  std::vector<std::pair<std::string, std::string>> lines;
  for (const LogRecord& r : logRecords()) lines.emplace_back(r.source, r.text);
  // The whole log is compared in order, so an additional line during construction or destruction
  // fails the test. The "dxtor" line is there because the sender's block ended before the log was
  // read.
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                       {kSource, "cxtor"},
                       {kSource, "Creating VeloraArray Indication DB"},
                       {kSource, "dxtor"}}));
}

}  // namespace
}  // namespace storagealerts

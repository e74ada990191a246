// ZEL_VeloraArrayStorageVolumeIndication through the in-process delivery road:
// events 1 to 3 with trap 3034, the drive-status map of event 3, the two status lists, and
// the skeleton's failure cases.
#include "SenderHarness.h"
#include "alerts/ZEL_VeloraArrayStorageVolumeIndication.h"

#include "ZEL/IndicationDB.h"
#include "ZEL/KXAlertIndication.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace storagealerts {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ZEL::ZEL_VeloraArrayStorageVolumeIndication;

// Checks what one sendIndication call turns into, property by property and log line by log line. A
// test fills a Call, sendCall runs it through a fresh sender inside the harness's send, and the
// result is read back as an indication, as typed text or as log records. Expected values are
// either literals or fields of the built-in record for the same event. Tests that need other
// events, or a missing one, replace the database before they send.
const char* const kClass = "ZEL_VeloraArrayStorageVolumeIndication";
// senderLines compares a record's source with this whole string, so lines logged under another
// source do not disturb the exact-order checks on the log.
const char* const kSource = "StorageAlertTest:ZEL_VeloraArrayStorageVolumeIndication";
// The path contains quotes itself, so expected values pass it through cimom::quoteMof instead of
// spelling out the escaped text.
const char* const kVolumePath =
    "//testhost/root/nvt:ZEL_VLStorageVolume.CreationClassName=\"ZEL_VLStorageVolume\","
    "DeviceID=\"LV-1\",SystemCreationClassName=\"ZEL_VLArraySystem\",SystemName=\"S1\"";

// The arguments of one sendIndication call. The defaults describe an event 3 that carries a trap,
// so a test sets just the fields it is about.
struct Call {
  int event = 3;
  std::string location = "Logical Volume 2 (RAID 5)";
  int controller = 1;
  // Counted from 0, while the trap counts from 1: the default 1 is expected as vtnDaLogDrvIndex 2
  // and as the last OID part 2. This also keeps it apart from the controller number, which stays
  // 1.
  int logicalDrive = 1;
  // Matters for event 3 alone, where 0x8003 is expected as trap status 11.
  int status = 0x8003;
  // The previous and current lists differ in length and content, so a sender that swapped them
  // would fail the tests.
  std::vector<int> previous = {2};
  std::vector<int> current = {3, 0x8003};
  std::string failure = "StorageVolumeStateChange";
  std::string element = kVolumePath;
};

class StorageVolumeIndicationTest : public SenderHarness {
 protected:
  // The sender lives only inside this function. Its "cxtor" and "dxtor" lines are therefore both
  // in the log on return, which the tests on the full line list rely on.
  void sendCall(const Call& c) {
    ZEL_VeloraArrayStorageVolumeIndication sender(logger, "root/nvt");
    send([&](const CmpiCpp::CmpiContext& ctx) {
      sender.sendIndication(c.event, c.location, c.controller, c.logicalDrive, c.status, c.previous,
                            c.current, c.failure, c.element, ctx);
    });
  }
  // Clears earlier indications first, so a test can call it repeatedly and get the one from this
  // call. The log is not cleared here: a test that counts lines per send has to call clearLog
  // itself.
  IndicationPtr sendOne(const Call& c) {
    om.clearIndications();
    sendCall(c);
    return only();
  }
  static ZEL::IndDBRec record(int event) { return builtInRecord(kClass, event); }
  // Builds the form in which value() gives a string property: the type name, a blank and the
  // quoted text, such as string "3".
  static std::string str(const std::string& text) { return "string " + cimom::quoteMof(text); }
  // Keeps the order of the log, so the result can be compared with ElementsAre.
  std::vector<std::string> senderLines() const {
    std::vector<std::string> lines;
    for (const LogRecord& r : logRecords()) {
      if (r.source == kSource) lines.push_back(r.text);
    }
    return lines;
  }
};

// The three events differ only in their record, EventID, trap flags and drive status. Location,
// variables, status lists, trap number and OIDs are expected to be the same for each row.
TEST_F(StorageVolumeIndicationTest, EveryEventOfTheTableWithTheBuiltInDatabase) {
  struct Row {
    int event;
    int status;  // argument 5
    int flags;
    int trapStatus;
  };
  // Events 1 and 2 ignore argument 5.
  const std::vector<Row> rows = {{1, 0x8003, 8, 2}, {2, 0x8003, 16, 3}, {3, 0x8003, 12, 11}};
  for (const Row& row : rows) {
    SCOPED_TRACE("event " + std::to_string(row.event));
    Call c;
    c.event = row.event;
    c.status = row.status;
    const IndicationPtr ind = sendOne(c);
    // Must be an ASSERT: the next line dereferences the pointer, so the test has to stop here if
    // nothing arrived.
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kClass);
    const ZEL::IndDBRec rec = record(row.event);
    EXPECT_EQ(value(ind, "Summary"), str(rec.summary));
    EXPECT_EQ(value(ind, "Description"), str(rec.description));
    EXPECT_EQ(value(ind, "EventID"), str(std::to_string(row.event)));
    EXPECT_EQ(value(ind, "ProviderName"), str("ZELVeloraArray"));
    // The severity is taken from the record's alertConstructionNumber, not from a field with
    // severity in its name.
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(rec.alertConstructionNumber));
    EXPECT_EQ(value(ind, "RecommendedActions"),
              "string[] {" + cimom::quoteMof(rec.recommendedActions) + "}");
    EXPECT_EQ(value(ind, "ProbableCauseDescription"), str(rec.probableCauseDescription));
    EXPECT_EQ(value(ind, "AlertingManagedElement"), str(kVolumePath));
    EXPECT_EQ(value(ind, "HWLogicalLocation"), str("Logical Volume 2 (RAID 5)"));
    EXPECT_EQ(value(ind, "VariableNames"), "string[] {\"FailureDescription\"}");
    EXPECT_EQ(value(ind, "VariableTypes"), "uint16[] {1}");
    EXPECT_EQ(value(ind, "VariableValues"), "string[] {\"StorageVolumeStateChange\"}");
    // 0x8003 appears in decimal here: 32768 + 3 = 32771.
    EXPECT_EQ(value(ind, "DeviceOperationalStatus"), "uint16[] {3, 32771}");
    EXPECT_EQ(value(ind, "DeviceOperationalStatusPrevious"), "uint16[] {2}");
    EXPECT_EQ(value(ind, "TrapID"), "sint32 3034");
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 " + std::to_string(row.flags));
    EXPECT_EQ(value(ind, "sysName"), str("testhost"));
    EXPECT_EQ(value(ind, "vntDaCtrlrHwLocation"), str("Logical Volume 2 (RAID 5)"));
    EXPECT_EQ(value(ind, "vntDaLogDrvCtlrIndex"), "sint32 1");
    EXPECT_EQ(value(ind, "vtnDaLogDrvIndex"), "sint32 2");
    EXPECT_EQ(value(ind, "vntDaLogDrvStatus"), "sint32 " + std::to_string(row.trapStatus));
    // One entry per trap property, in the order in which they are added: the trap's own OID ending
    // in the trap number, then flags and sysName with empty entries, then the location ending in
    // controller 1. The last three end in controller 1 and drive 2, the drive number being the
    // argument plus one.
    EXPECT_THAT(
        oids(ind),
        ElementsAre("1.3.6.1.4.1.32473.0.3034", "", "", "1.3.6.1.4.1.32473.3.2.2.1.1.20.1",
                    "1.3.6.1.4.1.32473.3.2.3.1.1.1.1.2", "1.3.6.1.4.1.32473.3.2.3.1.1.2.1.2",
                    "1.3.6.1.4.1.32473.3.2.3.1.1.4.1.2"));
  }
}

// Compares the whole list position by position, so a property that is added, dropped, retyped or
// moved fails here even if the tests on single properties still pass.
TEST_F(StorageVolumeIndicationTest, Event3CarriesEveryPropertyInTheSkeletonsOrder) {
  const IndicationPtr ind = sendOne(Call());
  ASSERT_TRUE(ind);
  const ZEL::IndDBRec rec = record(3);
  // The identifier is read from the indication under test, so the list below fixes its place and
  // type but not its value. substr(7) cuts off the leading "string " and leaves the quoted text.
  const std::string id = value(ind, "IndicationIdentifier");
  EXPECT_THAT(
      typedLines(ind),
      ElementsAreArray(std::vector<std::string>{
          "string IndicationIdentifier = " + id.substr(7),
          "datetime IndicationTime = <time>",
          "uint16 PerceivedSeverity = " + std::to_string(rec.alertConstructionNumber),
          "string AlertingManagedElement = " + cimom::quoteMof(kVolumePath),
          "uint16 AlertingElementFormat = 2",
          "string Description = " + cimom::quoteMof(rec.description),
          "string EventID = \"3\"",
          "uint16 AlertType = " + std::to_string(rec.alertType),
          "string ProviderName = \"ZELVeloraArray\"",
          "string[] RecommendedActions = {" + cimom::quoteMof(rec.recommendedActions) + "}",
          "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
          "string SystemName = \"testhost\"",
          "string Summary = " + cimom::quoteMof(rec.summary),
          "uint16 EventCategory = " + std::to_string(rec.eventCategory),
          "uint16 ProbableCause = " + std::to_string(rec.probableCause),
          "string ProbableCauseDescription = " + cimom::quoteMof(rec.probableCauseDescription),
          "string NetworkIPAddress = " + cimom::quoteMof(ZEL::KXAlertIndication::hostIPAddress()),
          "string HWLogicalLocation = \"Logical Volume 2 (RAID 5)\"",
          "string[] VariableNames = {\"FailureDescription\"}",
          "uint16[] VariableTypes = {1}",
          "string[] VariableValues = {\"StorageVolumeStateChange\"}",
          "uint16[] DeviceOperationalStatus = {3, 32771}",
          "uint16[] DeviceOperationalStatusPrevious = {2}",
          "sint32 TrapID = 3034",
          "sint32 vntHoTrapFlags = 12",
          "string sysName = \"testhost\"",
          "string vntDaCtrlrHwLocation = \"Logical Volume 2 (RAID 5)\"",
          "sint32 vntDaLogDrvCtlrIndex = 1",
          "sint32 vtnDaLogDrvIndex = 2",
          "sint32 vntDaLogDrvStatus = 11",
          "string[] IndicationOIDs = {\"1.3.6.1.4.1.32473.0.3034\", \"\", \"\", "
          "\"1.3.6.1.4.1.32473.3.2.2.1.1.20.1\", \"1.3.6.1.4.1.32473.3.2.3.1.1.1.1.2\", "
          "\"1.3.6.1.4.1.32473.3.2.3.1.1.2.1.2\", \"1.3.6.1.4.1.32473.3.2.3.1.1.4.1.2\"}",
      }));
}

// Covers 0x8000 to 0x800D one by one, then the neighbours 0x800E and 0x7FFF and the small values 4
// and 0, which are expected to fall back to 1. 0x800C gives 1 as well, though it lies inside the
// range. Each status is checked twice, on the static function and on the trap of a real send.
TEST_F(StorageVolumeIndicationTest, Event3MapsTheLogicalDriveStatus) {
  const std::vector<std::pair<int, int>> table = {
      {0x8000, 9},  {0x8001, 12}, {0x8002, 10}, {0x8003, 11}, {0x8004, 5}, {0x8005, 4},
      {0x8006, 13}, {0x8007, 14}, {0x8008, 6},  {0x8009, 7},  {0x800A, 8}, {0x800B, 16},
      {0x800C, 1},  {0x800D, 15}, {0x800E, 1},  {0x7FFF, 1},  {4, 1},      {0, 1},
  };
  for (const auto& [status, trapStatus] : table) {
    SCOPED_TRACE("status " + std::to_string(status));
    EXPECT_EQ(ZEL_VeloraArrayStorageVolumeIndication::logicalDriveTrapStatus(status), trapStatus);
    Call c;
    c.status = status;
    const IndicationPtr ind = sendOne(c);
    EXPECT_EQ(value(ind, "vntDaLogDrvStatus"), "sint32 " + std::to_string(trapStatus));
    // The flags belong to the event, so they stay 12 whatever the drive status is.
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 12");
  }
}

// Under event 3 these statuses would give 1, 1, 9 and 15. Events 1 and 2 must show their fixed 2
// and 3 instead, so a mapping applied to the wrong event is noticed.
TEST_F(StorageVolumeIndicationTest, Events1And2IgnoreTheStatusArgument) {
  for (int status : {0, 4, 0x8000, 0x800D}) {
    Call c;
    c.event = 2;
    c.status = status;
    IndicationPtr ind = sendOne(c);
    EXPECT_EQ(value(ind, "vntDaLogDrvStatus"), "sint32 3") << status;
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 16");
    c.event = 1;
    ind = sendOne(c);
    EXPECT_EQ(value(ind, "vntDaLogDrvStatus"), "sint32 2") << status;
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 8");
  }
}

TEST_F(StorageVolumeIndicationTest, EventsOutsideTheTableHaveNoTrap) {
  // Events 0 and 4 need records here, because an event without one is not sent at all and the
  // missing trap could not be seen.
  useDatabase(databaseJson(kClass, {0, 1, 4}));
  for (int event : {0, 4}) {
    SCOPED_TRACE("event " + std::to_string(event));
    Call c;
    c.event = event;
    // Makes the line counts at the end of the loop body hold for this event alone.
    clearLog();
    const IndicationPtr ind = sendOne(c);
    ASSERT_TRUE(ind);
    EXPECT_EQ(value(ind, "Summary"), str("Summary " + std::to_string(event)));
    // Without a trap the list keeps its seven entries: "-1" in the place of the trap OID and the
    // text "NULL" in the others, not the empty entries that a trap has for flags and sysName.
    EXPECT_THAT(oids(ind), ElementsAre("-1", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"));
    for (const char* name : {"TrapID", "vntHoTrapFlags", "sysName", "vntDaCtrlrHwLocation",
                             "vntDaLogDrvCtlrIndex", "vtnDaLogDrvIndex", "vntDaLogDrvStatus"}) {
      EXPECT_FALSE(has(ind, name)) << name;
    }
    // Everything before the trap is still there.
    EXPECT_EQ(value(ind, "HWLogicalLocation"), str("Logical Volume 2 (RAID 5)"));
    EXPECT_EQ(value(ind, "DeviceOperationalStatus"), "uint16[] {3, 32771}");
    // The first line is expected even when the event turns out to have no trap; the second appears
    // only when there is one.
    EXPECT_EQ(countLog("Velora Array Storage Volume - populating SNMP trap info"), 1u);
    EXPECT_EQ(countLog("Velora Array Storage Volume sending SNMP trap info"), 0u);
  }
}

// The lowest drive number: argument 0 becomes index 1, and the drive OIDs end in controller 1,
// drive 1.
TEST_F(StorageVolumeIndicationTest, FirstLogicalDriveOfController1EndsIn1Dot1) {
  Call c;
  c.controller = 1;
  c.logicalDrive = 0;
  const IndicationPtr ind = sendOne(c);
  EXPECT_EQ(value(ind, "vtnDaLogDrvIndex"), "sint32 1");
  EXPECT_THAT(oids(ind),
              ElementsAre("1.3.6.1.4.1.32473.0.3034", "", "", "1.3.6.1.4.1.32473.3.2.2.1.1.20.1",
                          "1.3.6.1.4.1.32473.3.2.3.1.1.1.1.1", "1.3.6.1.4.1.32473.3.2.3.1.1.2.1.1",
                          "1.3.6.1.4.1.32473.3.2.3.1.1.4.1.1"));
}

// An empty list leaves its property out instead of adding an empty array, and each of the two
// lists is decided on its own.
TEST_F(StorageVolumeIndicationTest, StatusListsBecomeUint16ArraysWhenNotEmpty) {
  Call c;
  c.previous = {};
  c.current = {};
  IndicationPtr ind = sendOne(c);
  EXPECT_FALSE(has(ind, "DeviceOperationalStatus"));
  EXPECT_FALSE(has(ind, "DeviceOperationalStatusPrevious"));

  c.current = {6};
  ind = sendOne(c);
  EXPECT_EQ(value(ind, "DeviceOperationalStatus"), "uint16[] {6}");
  EXPECT_FALSE(has(ind, "DeviceOperationalStatusPrevious"));

  c.current = {};
  c.previous = {0x18001, -1};  // cut to the low 16 bits
  ind = sendOne(c);
  EXPECT_FALSE(has(ind, "DeviceOperationalStatus"));
  // 0x18001 is 98305, and 98305 - 65536 = 32769; -1 has all low 16 bits set, which reads as 65535.
  EXPECT_EQ(value(ind, "DeviceOperationalStatusPrevious"), "uint16[] {32769, 65535}");
}

// An empty location is still written as an empty string, unlike an empty element or failure text.
// ZEL_VeloraArrayIndication differs: it is expected to leave HWLogicalLocation out.
TEST_F(StorageVolumeIndicationTest, EmptyLocationStillReachesTheIndicationAndTheTrap) {
  Call c;
  c.location = "";
  const IndicationPtr ind = sendOne(c);
  EXPECT_EQ(value(ind, "HWLogicalLocation"), str(""));
  EXPECT_EQ(value(ind, "vntDaCtrlrHwLocation"), str(""));
}

TEST_F(StorageVolumeIndicationTest, EmptyFailureDescriptionAndElementLeaveTheirPropertiesOut) {
  Call c;
  c.failure = "";
  c.element = "";
  const IndicationPtr ind = sendOne(c);
  for (const char* name : {"VariableNames", "VariableTypes", "VariableValues",
                           "AlertingManagedElement", "AlertingElementFormat"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  EXPECT_EQ(value(ind, "TrapID"), "sint32 3034");
  // The log line is written even though the empty text adds no variables.
  EXPECT_EQ(countLog("set variable names: "), 1u);
}

TEST_F(StorageVolumeIndicationTest, MissingRecordGivesOneLineAndNothingSent) {
  useDatabase(databaseJson(kClass, {1}));
  Call c;
  c.event = 3;
  // Uses sendCall because there is no indication for sendOne to return.
  sendCall(c);
  EXPECT_EQ(om.indicationCount(), 0u);
  // The exact list also shows that the "Send" line and the trap lines are not reached when the
  // record lookup fails.
  EXPECT_THAT(senderLines(),
              ElementsAre("cxtor", "Creating VeloraArray Indication Storage Volume DB",
                          "No DB record for EventID: 3", "dxtor"));
  EXPECT_EQ(countLog("No DB record for EventID: 3", LogLevel::Info), 1u);
  // A missing record counts as information, not as an error.
  EXPECT_TRUE(errors().empty());
}

// A failed delivery must end inside sendIndication: the caller sees no exception, just one error
// line holding the reason.
TEST_F(StorageVolumeIndicationTest, DeliveryFailureGivesOneErrorLineAndTheCallerGoesOn) {
  failDelivery(CMPI_RC_ERR_FAILED, "consumer gone");
  EXPECT_NO_THROW(sendCall(Call()));
  EXPECT_EQ(om.indicationCount(), 0u);
  const std::vector<LogRecord> failures = errors();
  // Must be an ASSERT, since the lines below read element 0.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0].text, HasSubstr("indication send failure: "));
  EXPECT_THAT(failures[0].text, HasSubstr("consumer gone"));
  EXPECT_EQ(failures[0].source, kSource);

  // Setting the result back to OK turns the failure off. The count of 1 then belongs to the second
  // send alone.
  failDelivery(CMPI_RC_OK, "");
  sendCall(Call());
  EXPECT_EQ(om.indicationCount(), 1u);
}

// Fixes the order of the steps as well as their texts: record found, variables set, trap looked
// up, trap added.
TEST_F(StorageVolumeIndicationTest, LogLinesOfASendWithATrap) {
  sendCall(Call());
  EXPECT_THAT(senderLines(),
              ElementsAre("cxtor", "Creating VeloraArray Indication Storage Volume DB",
                          "Send Velora Array Storage Volume indication: 3",
                          "set variable names: StorageVolumeStateChange",
                          "Velora Array Storage Volume - populating SNMP trap info",
                          "Velora Array Storage Volume sending SNMP trap info", "dxtor"));
}

}  // namespace
}  // namespace storagealerts

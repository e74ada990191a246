// ZEL_VeloraArrayIndication through the in-process delivery road: cache events
// 9 to 11 with trap 3038, battery event 8 with trap 3040, events 6 and 7 and the heartbeat
// 100 without a trap, and the skeleton's failure cases.
#include "SenderHarness.h"
#include "alerts/ZEL_VeloraArrayIndication.h"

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
using ::testing::Not;
using ZEL::ZEL_VeloraArrayIndication;

// Checks the controller alerts the same way for each event: a Call goes through a short-lived
// sender, and the indication and log are read back from the harness. The event number decides
// whether there is a trap and which of its values are fixed, while the controller and cache
// arguments supply the rest. Several tests vary a single argument to show which properties depend
// on it. Others replace the database, to separate an event without a record, which is not sent,
// from one without a trap, which is.
const char* const kClass = "ZEL_VeloraArrayIndication";
const char* const kControllerPath =
    "//testhost/root/nvt:ZEL_VLArrayController.CreationClassName=\"ZEL_VLArrayController\","
    "DeviceID=\"PCISLOT-3\",SystemCreationClassName=\"ZEL_VLArraySystem\",SystemName=\"S1\"";

// The arguments of one call, with a full controller identity by default.
struct Call {
  // Event 9 carries a trap with a fixed error code, so tests of the cache-state table have to
  // choose event 10 or 11.
  int event = 9;
  // Ends each OID of a trap variable that has one, so the expected lists below finish in .2.
  int controller = 2;
  // Affects the trap's error code for events 10 and 11; event 9 ignores it.
  unsigned short cacheState = 0;
  std::string firmware = "7.10";
  std::string location = "Velora Array in Slot 3";
  std::string manufacturer = "Zel";
  std::string serial = "PXYZ123";
  std::string model = "VA 840";
  std::string failure = "ControllerCacheStateChange";
  // In bytes. The variables show it unchanged as text, while the trap carries it divided by 1024:
  // 2097152 becomes 2048.
  unsigned int cacheSize = 2097152;
  std::string cacheSerial = "CACHE42";
  std::string element = kControllerPath;
};

class VeloraArrayIndicationTest : public SenderHarness {
 protected:
  // The sender is built and destroyed within this call, so both of its lifetime lines are in the
  // log when a test reads it.
  void sendCall(const Call& c) {
    ZEL_VeloraArrayIndication sender(logger, "root/nvt");
    send([&](const CmpiCpp::CmpiContext& ctx) {
      sender.sendIndication(c.event, c.controller, c.cacheState, c.firmware, c.location,
                            c.manufacturer, c.serial, c.model, c.failure, c.cacheSize,
                            c.cacheSerial, c.element, ctx);
    });
  }
  // Drops indications of earlier sends so that only() finds this one. Log records stay, and tests
  // that count them in a loop call clearLog.
  IndicationPtr sendOne(const Call& c) {
    om.clearIndications();
    sendCall(c);
    return only();
  }
  static ZEL::IndDBRec record(int event) { return builtInRecord(kClass, event); }
  static std::string str(const std::string& text) { return "string " + cimom::quoteMof(text); }
};

// One row of the event table: what the trap carries.
struct TrapRow {
  int event;
  int trapId;  // 0: no trap
  int flags;
  int accelStatus;  // -1: not carried
  int errCode;      // -1: not carried
};

// Goes through the three kinds of row: no trap (6 and 7), a trap without accelerator status (8),
// and a full trap (9 to 11). The record and element properties are checked for all of them before
// the paths part.
TEST_F(VeloraArrayIndicationTest, EveryEventOfTheTableWithTheBuiltInDatabase) {
  const std::vector<TrapRow> rows = {
      {6, 0, 0, -1, -1},  {7, 0, 0, -1, -1},    {8, 3040, 16, -1, -1},
      {9, 3038, 8, 3, 2}, {10, 3038, 12, 4, 2}, {11, 3038, 16, 5, 2},
  };
  for (const TrapRow& row : rows) {
    SCOPED_TRACE("event " + std::to_string(row.event));
    Call c;
    c.event = row.event;
    const IndicationPtr ind = sendOne(c);
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kClass);

    const ZEL::IndDBRec rec = record(row.event);
    EXPECT_EQ(value(ind, "Description"), str(rec.description));
    EXPECT_EQ(value(ind, "Summary"), str(rec.summary));
    EXPECT_EQ(value(ind, "EventID"), str(std::to_string(row.event)));
    EXPECT_EQ(value(ind, "ProviderName"), str("ZELVeloraArray"));
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(rec.alertConstructionNumber));
    EXPECT_EQ(value(ind, "AlertType"), "uint16 " + std::to_string(rec.alertType));
    EXPECT_EQ(value(ind, "EventCategory"), "uint16 " + std::to_string(rec.eventCategory));
    EXPECT_EQ(value(ind, "ProbableCause"), "uint16 " + std::to_string(rec.probableCause));
    EXPECT_EQ(value(ind, "ProbableCauseDescription"), str(rec.probableCauseDescription));
    EXPECT_EQ(value(ind, "RecommendedActions"),
              "string[] {" + cimom::quoteMof(rec.recommendedActions) + "}");
    EXPECT_EQ(value(ind, "SystemCreationClassName"), str("ZEL_ComputerSystem"));
    EXPECT_EQ(value(ind, "AlertingManagedElement"), str(kControllerPath));
    EXPECT_EQ(value(ind, "AlertingElementFormat"), "uint16 2");

    // The local name hides the harness method of the same name, hence the qualified call.
    const std::vector<std::string> oids = SenderHarness::oids(ind);
    // The trap OID plus nine variables. The length is the same with and without a trap; only the
    // contents of the entries change.
    ASSERT_EQ(oids.size(), 10u);
    if (row.trapId == 0) {
      EXPECT_THAT(oids, ElementsAre("-1", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                    "NULL", "NULL"));
      for (const char* name : {"TrapID", "vntHoTrapFlags", "sysName", "vntDaCtrlrHwLocation",
                               "vntDaCtrlrModel", "vtnDaAccelCtrlrIndex", "vntDaAccelSerialNumber",
                               "vntDaAccelTotalMemory", "vttDaAccelStatus", "vntDaAccelErrCode"}) {
        EXPECT_FALSE(has(ind, name)) << name;
      }
      // A row without a trap has nothing more to check, and the trap properties read below would
      // be missing.
      continue;
    }
    EXPECT_EQ(value(ind, "TrapID"), "sint32 " + std::to_string(row.trapId));
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 " + std::to_string(row.flags));
    EXPECT_EQ(value(ind, "sysName"), str("testhost"));
    EXPECT_EQ(value(ind, "vntDaCtrlrHwLocation"), str("Velora Array in Slot 3"));
    // The trap carries the text "27" for a call whose model is "VA 840". DeviceModel, by contrast,
    // holds the model text itself.
    EXPECT_EQ(value(ind, "vntDaCtrlrModel"), str("27"));
    EXPECT_EQ(value(ind, "vtnDaAccelCtrlrIndex"), "sint32 2");
    EXPECT_EQ(value(ind, "vntDaAccelSerialNumber"), str("CACHE42"));
    EXPECT_EQ(value(ind, "vntDaAccelTotalMemory"), "sint32 2048");
    const std::string trapOid = "1.3.6.1.4.1.32473.0." + std::to_string(row.trapId);
    // Event 8 is the one row that has a trap but neither status nor error code. Its last two OID
    // entries are then "-1", not empty and not "NULL", so the list still has ten entries.
    if (row.accelStatus < 0) {
      EXPECT_FALSE(has(ind, "vttDaAccelStatus"));
      EXPECT_FALSE(has(ind, "vntDaAccelErrCode"));
      EXPECT_THAT(
          oids, ElementsAre(trapOid, "", "", "1.3.6.1.4.1.32473.3.2.2.1.1.20.2",
                            "1.3.6.1.4.1.32473.3.2.2.1.1.2.2", "1.3.6.1.4.1.32473.3.2.2.2.1.1.2",
                            "1.3.6.1.4.1.32473.3.2.2.2.1.11.2", "1.3.6.1.4.1.32473.3.2.2.2.1.12.2",
                            "-1", "-1"));
    } else {
      // The status follows the event: 3, 4 and 5 for events 9, 10 and 11. The error code is 2 in
      // all three rows because the default cache state 0 also maps to 2, so this test cannot tell
      // event 9's fixed code from the table.
      EXPECT_EQ(value(ind, "vttDaAccelStatus"), "sint32 " + std::to_string(row.accelStatus));
      EXPECT_EQ(value(ind, "vntDaAccelErrCode"), "sint32 " + std::to_string(row.errCode));
      EXPECT_THAT(
          oids, ElementsAre(trapOid, "", "", "1.3.6.1.4.1.32473.3.2.2.1.1.20.2",
                            "1.3.6.1.4.1.32473.3.2.2.1.1.2.2", "1.3.6.1.4.1.32473.3.2.2.2.1.1.2",
                            "1.3.6.1.4.1.32473.3.2.2.2.1.11.2", "1.3.6.1.4.1.32473.3.2.2.2.1.12.2",
                            "1.3.6.1.4.1.32473.3.2.2.2.1.2.2", "1.3.6.1.4.1.32473.3.2.2.2.1.5.2"));
    }
  }
}

// Compares the full list by position. The hardware properties stand between the element format and
// Description, whereas the storage volume alert has its location after NetworkIPAddress. Firmware
// and serial number get the prefix "Velora Array Controller:", but location, manufacturer and
// model do not. The cache size is a text among the variable values, although its type entry
// differs from those of its neighbours.
TEST_F(VeloraArrayIndicationTest, CacheEventCarriesEveryPropertyInTheSkeletonsOrder) {
  const IndicationPtr ind = sendOne(Call());
  ASSERT_TRUE(ind);
  const ZEL::IndDBRec rec = record(9);
  // Taken from the indication itself, so its place and type are checked but not its number.
  const std::string id = value(ind, "IndicationIdentifier");
  EXPECT_THAT(
      typedLines(ind),
      ElementsAreArray(std::vector<std::string>{
          "string IndicationIdentifier = " + id.substr(7),
          "datetime IndicationTime = <time>",
          "uint16 PerceivedSeverity = " + std::to_string(rec.alertConstructionNumber),
          "string AlertingManagedElement = " + cimom::quoteMof(kControllerPath),
          "uint16 AlertingElementFormat = 2",
          "string HWLogicalLocation = \"Velora Array in Slot 3\"",
          "string HWFirmwareVersion = \"Velora Array Controller:7.10\"",
          "string HWManufacturer = \"Zel\"",
          "string HWSerialNumber = \"Velora Array Controller:PXYZ123\"",
          "string DeviceModel = \"VA 840\"",
          "string Description = " + cimom::quoteMof(rec.description),
          "string EventID = \"9\"",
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
          "string[] VariableNames = {\"FailureDescription\", \"CacheSizeTotal\", "
          "\"CacheSerialNumber\"}",
          "uint16[] VariableTypes = {1, 5, 1}",
          "string[] VariableValues = {\"ControllerCacheStateChange\", \"2097152\", \"CACHE42\"}",
          "sint32 TrapID = 3038",
          "sint32 vntHoTrapFlags = 8",
          "string sysName = \"testhost\"",
          "string vntDaCtrlrHwLocation = \"Velora Array in Slot 3\"",
          "string vntDaCtrlrModel = \"27\"",
          "sint32 vtnDaAccelCtrlrIndex = 2",
          "string vntDaAccelSerialNumber = \"CACHE42\"",
          "sint32 vntDaAccelTotalMemory = 2048",
          "sint32 vttDaAccelStatus = 3",
          "sint32 vntDaAccelErrCode = 2",
          "string[] IndicationOIDs = {\"1.3.6.1.4.1.32473.0.3038\", \"\", \"\", "
          "\"1.3.6.1.4.1.32473.3.2.2.1.1.20.2\", \"1.3.6.1.4.1.32473.3.2.2.1.1.2.2\", "
          "\"1.3.6.1.4.1.32473.3.2.2.2.1.1.2\", \"1.3.6.1.4.1.32473.3.2.2.2.1.11.2\", "
          "\"1.3.6.1.4.1.32473.3.2.2.2.1.12.2\", \"1.3.6.1.4.1.32473.3.2.2.2.1.2.2\", "
          "\"1.3.6.1.4.1.32473.3.2.2.2.1.5.2\"}",
      }));
}

// States 0 to 20 each have a row of their own, and several share a code, such as 7 and 8 with code
// 5. From 21 on the result is 1, tried at 21, 22 and 65535, the largest unsigned short. No state
// below 21 gives 1, so that code marks an unknown state.
TEST_F(VeloraArrayIndicationTest, CacheErrorCodeFollowsTheCacheStateForEvents10And11) {
  // state -> "vntDaAccelErrCode", the cache-state table.
  const std::vector<std::pair<unsigned short, int>> table = {
      {0, 2},   {1, 2},   {2, 15},  {3, 12},  {4, 4},   {5, 6},   {6, 9},  {7, 5},
      {8, 5},   {9, 13},  {10, 10}, {11, 3},  {12, 8},  {13, 17}, {14, 2}, {15, 21},
      {16, 25}, {17, 26}, {18, 27}, {19, 28}, {20, 29}, {21, 1},  {22, 1}, {65535, 1},
  };
  // Both events must follow the same table, which makes 48 sends in this test.
  for (int event : {10, 11}) {
    for (const auto& [state, code] : table) {
      SCOPED_TRACE("event " + std::to_string(event) + " state " + std::to_string(state));
      EXPECT_EQ(ZEL_VeloraArrayIndication::cacheErrorCode(state), code);
      Call c;
      c.event = event;
      c.cacheState = state;
      const IndicationPtr ind = sendOne(c);
      EXPECT_EQ(value(ind, "vntDaAccelErrCode"), "sint32 " + std::to_string(code));
    }
  }
}

// By the table, states 2, 13 and 21 would give 15, 17 and 1, so a lookup made for event 9 by
// mistake shows up here. State 0 gives 2 either way.
TEST_F(VeloraArrayIndicationTest, Event9CarriesErrorCode2WhateverTheCacheState) {
  for (unsigned short state : {0, 2, 13, 21}) {
    Call c;
    c.event = 9;
    c.cacheState = state;
    const IndicationPtr ind = sendOne(c);
    EXPECT_EQ(value(ind, "vntDaAccelErrCode"), "sint32 2") << "state " << state;
    EXPECT_EQ(value(ind, "vttDaAccelStatus"), "sint32 3");
  }
}

TEST_F(VeloraArrayIndicationTest, CacheSizeIsTextInTheVariablesAndKilobytesInTheTrap) {
  Call c;
  c.cacheSize = 1048576;
  IndicationPtr ind = sendOne(c);
  EXPECT_EQ(value(ind, "vntDaAccelTotalMemory"), "sint32 1024");
  EXPECT_THAT(stringArray(ind, "VariableValues"),
              ElementsAre("ControllerCacheStateChange", "1048576", "CACHE42"));

  // One byte short of a kilobyte: the division drops the remainder, so the trap shows 0 while the
  // variables keep 1023.
  c.cacheSize = 1023;
  ind = sendOne(c);
  EXPECT_EQ(value(ind, "vntDaAccelTotalMemory"), "sint32 0");
  EXPECT_THAT(stringArray(ind, "VariableValues"),
              ElementsAre("ControllerCacheStateChange", "1023", "CACHE42"));
}

// Known fault: an unsigned 32-bit size printed with %d read as a negative number. The
// variables, the trap and the log line all show the unsigned value.
TEST_F(VeloraArrayIndicationTest, CacheSizeAbove2GiBIsWrittenUnsigned) {
  Call c;
  c.cacheSize = 4294967295u;
  const IndicationPtr ind = sendOne(c);
  EXPECT_THAT(stringArray(ind, "VariableValues"),
              ElementsAre("ControllerCacheStateChange", "4294967295", "CACHE42"));
  // 4294967295 / 1024 is 4194303 after rounding down, which fits a sint32. The division has to
  // come before the change to a signed type: the unsigned value turned into a signed one first
  // would be -1, and the result 0.
  EXPECT_EQ(value(ind, "vntDaAccelTotalMemory"), "sint32 4194303");
  EXPECT_EQ(countLog("set variable properties: Description: ControllerCacheStateChange "
                     "CacheSizeTotal: 4294967295 CacheSerialNumber: CACHE42",
                     LogLevel::Info),
            1u);
}

// The event number, not the empty arguments, must keep the element out, because this call still
// passes a path. The cache size and serial number are also set, yet no variables appear.
TEST_F(VeloraArrayIndicationTest, HeartbeatHasNoElementNoVariablesNoTrapAndItsIdInTheSummary) {
  Call c;
  c.event = 100;  // a path is given on purpose: the heartbeat never names one
  c.failure = "";
  const IndicationPtr ind = sendOne(c);
  ASSERT_TRUE(ind);
  EXPECT_EQ(className(ind), kClass);
  EXPECT_FALSE(has(ind, "AlertingManagedElement"));
  EXPECT_FALSE(has(ind, "AlertingElementFormat"));
  EXPECT_FALSE(has(ind, "VariableNames"));
  EXPECT_FALSE(has(ind, "VariableTypes"));
  EXPECT_FALSE(has(ind, "VariableValues"));
  EXPECT_FALSE(has(ind, "TrapID"));
  EXPECT_FALSE(has(ind, "vntHoTrapFlags"));
  EXPECT_FALSE(has(ind, "sysName"));
  EXPECT_THAT(oids(ind), ElementsAre("-1", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                     "NULL", "NULL"));
  const std::string id = value(ind, "IndicationIdentifier");  // string "<n>"
  // Requires at least one digit between the quotes. It also protects the next line, where size() -
  // 9 would wrap around on a shorter text.
  ASSERT_GT(id.size(), 9u);
  // Skips the seven characters of "string " and the opening quote, and leaves out the closing one.
  // For string "17", 11 characters long, that is substr(8, 2), which gives 17.
  const std::string number = id.substr(8, id.size() - 9);
  // The number in the summary must be the identifier of this same indication, not a separate
  // count.
  EXPECT_EQ(value(ind, "Summary"), str("Storage provider heartbeat, indication ID " + number));
  EXPECT_EQ(value(ind, "EventID"), str("100"));
}

// Passes 0 or an empty text for each argument except the event, and calls the sender directly
// instead of through Call, whose defaults are filled in.
TEST_F(VeloraArrayIndicationTest, HeartbeatAsTheWorkerSendsIt) {
  ZEL_VeloraArrayIndication sender(logger, "root/nvt");
  send([&](const CmpiCpp::CmpiContext& ctx) {
    sender.sendIndication(100, 0, 0, "", "", "", "", "", "", 0, "", "", ctx);
  });
  const IndicationPtr ind = only();
  ASSERT_TRUE(ind);
  for (const char* name : {"HWLogicalLocation", "HWFirmwareVersion", "HWManufacturer",
                           "HWSerialNumber", "DeviceModel", "AlertingManagedElement"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  // Even with nothing to report, the OID list keeps its ten entries.
  EXPECT_EQ(oids(ind).size(), 10u);
  // The line is logged although no variables are set. The two blanks after "Description:" are left
  // over from the empty failure text between them.
  EXPECT_EQ(countLog("set variable properties: Description:  CacheSizeTotal: 0 "
                     "CacheSerialNumber: "),
            1u);
}

// The record's summary must arrive unchanged for event 9, with no indication ID added.
TEST_F(VeloraArrayIndicationTest, OnlyTheHeartbeatExtendsTheSummary) {
  const IndicationPtr ind = sendOne(Call());
  EXPECT_EQ(value(ind, "Summary"), str(record(9).summary));
}

TEST_F(VeloraArrayIndicationTest, EmptyIdentityTextsAndElementLeaveTheirPropertiesOut) {
  Call c;
  c.firmware = c.location = c.manufacturer = c.serial = c.model = c.element = "";
  const IndicationPtr ind = sendOne(c);
  for (const char* name :
       {"HWLogicalLocation", "HWFirmwareVersion", "HWManufacturer", "HWSerialNumber", "DeviceModel",
        "AlertingManagedElement", "AlertingElementFormat"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  // The trap variables are added even with empty texts.
  EXPECT_EQ(value(ind, "vntDaCtrlrHwLocation"), str(""));
  // Restores the full identity so that the manufacturer alone is empty, which shows that each text
  // is judged by itself.
  c = Call();
  c.manufacturer = "";
  EXPECT_THAT(propertyNames(sendOne(c)), Not(::testing::Contains("HWManufacturer")));
}

// The failure text alone decides about all three variable properties: cache size and serial number
// are set here but are left out with it. The trap does not depend on it.
TEST_F(VeloraArrayIndicationTest, EmptyFailureDescriptionAddsNoVariables) {
  Call c;
  c.failure = "";
  const IndicationPtr ind = sendOne(c);
  EXPECT_FALSE(has(ind, "VariableNames"));
  EXPECT_FALSE(has(ind, "VariableTypes"));
  EXPECT_FALSE(has(ind, "VariableValues"));
  EXPECT_EQ(value(ind, "TrapID"), "sint32 3038");
}

TEST_F(VeloraArrayIndicationTest, EventWithARecordButNoTableRowHasNoTrap) {
  // Event 42 gets a record, so it is sent with that record's texts, but it matches no trap row.
  // This is the no-trap result for an event number the sender has no case for.
  useDatabase(databaseJson(kClass, {6, 42}));
  Call c;
  c.event = 42;
  const IndicationPtr ind = sendOne(c);
  ASSERT_TRUE(ind);
  EXPECT_EQ(value(ind, "Summary"), str("Summary 42"));
  EXPECT_EQ(value(ind, "Description"), str("Description 42"));
  EXPECT_EQ(value(ind, "RecommendedActions"), "string[] {\"Actions 42\"}");
  EXPECT_FALSE(has(ind, "TrapID"));
  EXPECT_THAT(oids(ind), ElementsAre("-1", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                     "NULL", "NULL"));
}

TEST_F(VeloraArrayIndicationTest, MissingRecordGivesOneLineAndNothingSent) {
  // Only event 6 has a record, so both the cache event and the heartbeat must stop at the lookup.
  // The heartbeat needs a record like any other event.
  useDatabase(databaseJson(kClass, {6}));
  for (int event : {9, 100}) {
    // Keeps the line counts separate for the two events.
    clearLog();
    Call c;
    c.event = event;
    sendCall(c);
    EXPECT_EQ(om.indicationCount(), 0u);
    EXPECT_EQ(countLog("No DB record for EventID: " + std::to_string(event), LogLevel::Info), 1u);
    // The "Send" line belongs to a found record, so it must not appear next to the missing-record
    // line.
    EXPECT_EQ(countLog("Send Velora Array indication: " + std::to_string(event)), 0u);
    EXPECT_TRUE(errors().empty());
  }
}

// The error must be logged under the sender's own source with the delivery's reason in it, and
// must not reach the caller as an exception.
TEST_F(VeloraArrayIndicationTest, DeliveryFailureGivesOneErrorLineAndTheCallerGoesOn) {
  failDelivery(CMPI_RC_ERR_ACCESS_DENIED, "sink closed");
  Call c;
  EXPECT_NO_THROW(sendCall(c));
  EXPECT_EQ(om.indicationCount(), 0u);
  const std::vector<LogRecord> failures = errors();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0].text, HasSubstr("indication send failure: "));
  EXPECT_THAT(failures[0].text, HasSubstr("sink closed"));
  EXPECT_EQ(failures[0].source, "StorageAlertTest:ZEL_VeloraArrayIndication");

  failDelivery(CMPI_RC_OK, "");
  sendCall(c);
  EXPECT_EQ(om.indicationCount(), 1u);
  // The log has not been cleared, so this is still the line of the first send; the successful one
  // adds no error.
  EXPECT_EQ(errors().size(), 1u);
}

// The list is exact: although event 9 carries a trap, this sender logs no trap lines of its own,
// unlike the storage volume sender.
TEST_F(VeloraArrayIndicationTest, LifetimeAndFoundRecordLines) {
  sendCall(Call());
  const std::vector<LogRecord> records = logRecords();
  std::vector<std::string> lines;
  for (const LogRecord& r : records) {
    if (r.source == "StorageAlertTest:ZEL_VeloraArrayIndication") lines.push_back(r.text);
  }
  EXPECT_THAT(lines, ElementsAre("cxtor", "Creating VeloraArray Indication DB",
                                 "Send Velora Array indication: 9",
                                 "set variable properties: Description: "
                                 "ControllerCacheStateChange CacheSizeTotal: 2097152 "
                                 "CacheSerialNumber: CACHE42",
                                 "dxtor"));
}

// The inner braces end the sender's life before the checks, so its "dxtor" line is already in the
// log. Creating and destroying a sender must not deliver anything.
TEST_F(VeloraArrayIndicationTest, SenderWithoutACallSendsNothing) {
  { ZEL_VeloraArrayIndication sender(logger, "root/nvt"); }
  EXPECT_EQ(om.indicationCount(), 0u);
  EXPECT_EQ(countLog("dxtor"), 1u);
}

}  // namespace
}  // namespace storagealerts

// ZEL_VeloraArrayCntlrIndication through the test object manager: trap 3015 of the board
// events, the events without a trap, the variables, the identity, and the failure paths.
#include "SenderHarness.h"
#include "alerts/ZEL_VeloraArrayCntlrIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"

#include <string>
#include <utility>
#include <vector>

namespace storagealerts {
namespace {

// The same name serves as the expected class of a delivered indication and as the key given to
// builtInRecord and databaseJson, so both uses change together.
const char* const kClass = "ZEL_VeloraArrayCntlrIndication";
// The quotes around PCISLOT-3 are part of the path; they come back escaped when the property value
// is printed as text.
const char* const kPath = "root/nvt:ZEL_VLArrayController.Name=\"PCISLOT-3\"";

// The arguments of one call; the defaults are a controller in slot 3 with a cache.
struct BoardCall {
  // Event 1 has a row in kBoardTrapCases, so an unchanged BoardCall yields an indication with trap
  // 3015.
  int eventId = 1;
  // Differs from the slot number, so a mix-up of the two shows in the variables or in the
  // identifiers.
  int controllerIndex = 1;
  int slotNumber = 3;
  std::string firmwareVersion = "7.12";
  std::string hwLocation = "Velora Array P840 in Slot 3";
  std::string manufacturer = "Velora";
  std::string serialNumber = "PDNLH0BRH7V123";
  std::string model = "P840";
  std::string failureDescription = "ControllerStateChange";
  // This is 2^32 - 1, the largest 32-bit unsigned value; handled as a signed 32-bit number it
  // would print as -1.
  unsigned int cacheSize = 4294967295u;
  std::string cacheSerialNumber = "PBKUD0BRH7V456";
  std::string alertingElement = kPath;
};

// Each test fills a BoardCall, passes it to sendBoard, then reads the result back through the
// harness: delivered indications with only() and delivered(), log lines with countLog(), errors()
// and logRecords().
class CntlrIndicationTest : public SenderHarness {
 protected:
  // A new sender is built for each call and destroyed on return, so its lifetime lines also land
  // in the log. Tests that send therefore count particular lines instead of comparing the whole
  // log.
  void sendBoard(const BoardCall& a) {
    ZEL::ZEL_VeloraArrayCntlrIndication sender(logger, "root/nvt");
    send([&](const CmpiCpp::CmpiContext& context) {
      sender.sendIndication(a.eventId, a.controllerIndex, a.slotNumber, a.firmwareVersion,
                            a.hwLocation, a.manufacturer, a.serialNumber, a.model,
                            a.failureDescription, a.cacheSize, a.cacheSerialNumber,
                            a.alertingElement, context);
    });
  }
};

// The first three fields go into the call; flags and boardStatus are the values expected back.
struct BoardTrapCase {
  int eventId;
  int controllerIndex;
  int slotNumber;
  int flags;
  int boardStatus;
};

// Flags and status follow the event: 8 and 2 for event 1, 16 and 3 for event 2. Index and slot
// differ in each row, so the identifiers can't pass by using the slot.
const BoardTrapCase kBoardTrapCases[] = {
    {1, 1, 3, 8, 2},
    {2, 4, 7, 16, 3},
    {1, 2, 0, 8, 2},  // slot 0 travels unchanged; the identifiers keep the controller index
};

TEST_F(CntlrIndicationTest, BoardEventsCarryTrap3015) {
  for (const BoardTrapCase& c : kBoardTrapCases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId) + " slot " + std::to_string(c.slotNumber));
    // The rows share one object manager and one log. Without the two clears, the third row, again
    // event 1, would find two "Send Velora Array indication: 1" lines where one is expected.
    om.clearIndications();
    clearLog();
    BoardCall call;
    call.eventId = c.eventId;
    call.controllerIndex = c.controllerIndex;
    call.slotNumber = c.slotNumber;
    sendBoard(call);

    const IndicationPtr ind = only();
    // ASSERT leaves the test here on a null pointer, before ind->ns dereferences it; the remaining
    // rows are then not run.
    ASSERT_TRUE(ind);
    const std::string ci = std::to_string(c.controllerIndex);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kClass);
    EXPECT_EQ(value(ind, "TrapID"), "sint32 3015");
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), "sint32 " + std::to_string(c.flags));
    EXPECT_EQ(value(ind, "sysName"), "string \"testhost\"");
    EXPECT_EQ(value(ind, "vntDaCtrlrSlot"), "sint32 " + std::to_string(c.slotNumber));
    EXPECT_EQ(value(ind, "vntDaCtrlrBoardStatus"), "sint32 " + std::to_string(c.boardStatus));
    // The entries run parallel to the five trap properties: the trap's own identifier, empty
    // strings for the flags and sysName, then slot and status ending in the controller index. Row
    // two, with index 4 and slot 7, ends in 5.4 and 10.4.
    EXPECT_EQ(oids(ind), (std::vector<std::string>{"1.3.6.1.4.1.32473.0.3015", "", "",
                                                   "1.3.6.1.4.1.32473.3.2.2.1.1.5." + ci,
                                                   "1.3.6.1.4.1.32473.3.2.2.1.1.10." + ci}));
    // The vectors are compared whole, so a missing, additional or reordered trap property fails.
    EXPECT_EQ(trapPropertyNames(ind),
              (std::vector<std::string>{"TrapID", "vntHoTrapFlags", "sysName", "vntDaCtrlrSlot",
                                        "vntDaCtrlrBoardStatus", "IndicationOIDs"}));

    // Summary and severity are compared with the record and not with literals, so rewording a
    // record needs no edit here.
    const ZEL::IndDBRec record = builtInRecord(kClass, c.eventId);
    EXPECT_EQ(value(ind, "EventID"), "string \"" + std::to_string(c.eventId) + "\"");
    EXPECT_EQ(value(ind, "Summary"), "string \"" + record.summary + "\"");
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(record.alertConstructionNumber));
    EXPECT_EQ(countLog("Send Velora Array indication: " + std::to_string(c.eventId)), 1u);
  }
}

TEST_F(CntlrIndicationTest, OtherEventsGoOutWithoutTrap) {
  // Records must exist for these events, because an event without one sends nothing, as
  // UnknownEventLogsOneLineAndSendsNothing shows. Events 0 and 3 sit on either side of the trap
  // events 1 and 2.
  useDatabase(databaseJson(kClass, {0, 3, 100}));
  for (int eventId : {0, 3, 100}) {
    SCOPED_TRACE("event " + std::to_string(eventId));
    om.clearIndications();
    BoardCall call;
    call.eventId = eventId;
    sendBoard(call);

    const IndicationPtr ind = only();
    ASSERT_TRUE(ind);
    EXPECT_EQ(className(ind), kClass);
    // The array keeps its five places without a trap: "-1" for the trap and the text "NULL" for
    // the variables, unlike the empty strings used when a trap is present.
    EXPECT_EQ(oids(ind), (std::vector<std::string>{"-1", "NULL", "NULL", "NULL", "NULL"}));
    for (const char* name :
         {"TrapID", "vntHoTrapFlags", "sysName", "vntDaCtrlrSlot", "vntDaCtrlrBoardStatus"}) {
      EXPECT_FALSE(has(ind, name)) << name;
    }
    // Event 100 is no heartbeat here: the path stays and the summary is the record's.
    EXPECT_EQ(value(ind, "Summary"), "string \"Summary " + std::to_string(eventId) + "\"");
    EXPECT_EQ(value(ind, "AlertingManagedElement"), std::string("string \"") +
                                                        "root/nvt:ZEL_VLArrayController.Name=\\\""
                                                        "PCISLOT-3\\\"\"");
  }
}

TEST_F(CntlrIndicationTest, VariablesCarryTheCacheAsUnsignedText) {
  sendBoard(BoardCall());
  const IndicationPtr ind = only();
  // Names, types and values are parallel arrays: position two holds CacheSizeTotal, type 5 and the
  // number as decimal text.
  EXPECT_EQ(value(ind, "VariableNames"),
            "string[] {\"FailureDescription\", \"CacheSizeTotal\", \"CacheSerialNumber\"}");
  EXPECT_EQ(value(ind, "VariableTypes"), "uint16[] {1, 5, 1}");
  EXPECT_EQ(value(ind, "VariableValues"),
            "string[] {\"ControllerStateChange\", \"4294967295\", \"PBKUD0BRH7V456\"}");
  EXPECT_EQ(countLog("set variable properties: Description: ControllerStateChange "
                     "CacheSizeTotal: 4294967295 CacheSerialNumber: PBKUD0BRH7V456"),
            1u);
  // The cache is never a trap variable.
  EXPECT_FALSE(has(ind, "CacheSizeTotal"));
  EXPECT_FALSE(has(ind, "CacheSerialNumber"));
}

TEST_F(CntlrIndicationTest, EmptyFailureDescriptionAddsNoVariables) {
  // Only the description is empty; the cache arguments keep their defaults, yet all three variable
  // arrays are expected to be absent.
  BoardCall call;
  call.failureDescription = "";
  sendBoard(call);
  const IndicationPtr ind = only();
  for (const char* name : {"VariableNames", "VariableTypes", "VariableValues"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  // The line is still logged. Its two spaces after "Description:" surround the empty text, so both
  // must stay.
  EXPECT_EQ(countLog("set variable properties: Description:  CacheSizeTotal: 4294967295 "
                     "CacheSerialNumber: PBKUD0BRH7V456"),
            1u);
  EXPECT_EQ(value(ind, "TrapID"), "sint32 3015");
}

TEST_F(CntlrIndicationTest, IdentityCarriesTheControllerPrefixes) {
  sendBoard(BoardCall());
  const IndicationPtr ind = only();
  EXPECT_EQ(value(ind, "HWLogicalLocation"), "string \"Velora Array P840 in Slot 3\"");
  // Only firmware version and serial number get a prefix; location, manufacturer and model pass
  // unchanged.
  EXPECT_EQ(value(ind, "HWFirmwareVersion"), "string \"Velora Array Controller:7.12\"");
  EXPECT_EQ(value(ind, "HWManufacturer"), "string \"Velora\"");
  EXPECT_EQ(value(ind, "HWSerialNumber"), "string \"Velora Array Controller:PDNLH0BRH7V123\"");
  EXPECT_EQ(value(ind, "DeviceModel"), "string \"P840\"");
  EXPECT_EQ(value(ind, "AlertingElementFormat"), "uint16 2");
  EXPECT_EQ(value(ind, "SystemCreationClassName"), "string \"ZEL_ComputerSystem\"");
}

TEST_F(CntlrIndicationTest, EmptyTextsLeaveTheirPropertiesOut) {
  BoardCall call;
  // The chain empties six texts; failureDescription keeps its default.
  call.firmwareVersion = call.hwLocation = call.manufacturer = call.serialNumber = call.model =
      call.alertingElement = "";
  sendBoard(call);
  const IndicationPtr ind = only();
  for (const char* name :
       {"HWLogicalLocation", "HWFirmwareVersion", "HWManufacturer", "HWSerialNumber", "DeviceModel",
        "AlertingManagedElement", "AlertingElementFormat"}) {
    EXPECT_FALSE(has(ind, name)) << name;
  }
  // The indication still goes out with its trap, since event 1 alone leads to board status 2.
  EXPECT_EQ(value(ind, "vntDaCtrlrBoardStatus"), "sint32 2");
}

TEST_F(CntlrIndicationTest, UnknownEventLogsOneLineAndSendsNothing) {
  BoardCall call;
  call.eventId = 7;
  sendBoard(call);
  EXPECT_TRUE(delivered().empty());
  EXPECT_EQ(countLog("No DB record for EventID: 7", LogLevel::Info), 1u);
  // The send line is absent too, so a failed lookup ends the call before that line is written.
  EXPECT_EQ(countLog("Send Velora Array indication: 7"), 0u);
}

TEST_F(CntlrIndicationTest, DeliveryFailureLogsOneErrorAndTheCallerGoesOn) {
  // The result set here stays in force until the next failDelivery call, which is why CMPI_RC_OK
  // is set further down.
  failDelivery(CMPI_RC_ERR_FAILED, "listener gone");
  EXPECT_NO_THROW(sendBoard(BoardCall()));
  EXPECT_TRUE(delivered().empty());
  const std::vector<LogRecord> errorLines = errors();
  // Guards the index below: errorLines[0] on an empty vector would be undefined behaviour.
  ASSERT_EQ(errorLines.size(), 1u);
  // The text holds the code's name, its number in parentheses and, after a colon, the message.
  EXPECT_EQ(errorLines[0].text, "indication send failure: CMPI_RC_ERR_FAILED (1): listener gone");
  EXPECT_EQ(errorLines[0].source, "StorageAlertTest:ZEL_VeloraArrayCntlrIndication");

  failDelivery(CMPI_RC_OK, "");
  sendBoard(BoardCall());
  // The count is one and not two, because the failed attempt left nothing in the delivered list.
  EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(CntlrIndicationTest, LifetimeLinesUnderTheClassSource) {
  { ZEL::ZEL_VeloraArrayCntlrIndication sender(logger, "root/nvt"); }
  // The sender above lives in its own block, so its destructor has already run and its "dxtor"
  // line can be read here.
  std::vector<std::pair<std::string, std::string>> lines;
  for (const LogRecord& r : logRecords()) lines.emplace_back(r.source, r.text);
  const std::string source = "StorageAlertTest:ZEL_VeloraArrayCntlrIndication";
  EXPECT_EQ(
      lines,
      (std::vector<std::pair<std::string, std::string>>{
          {source, "cxtor"}, {source, "Creating VeloraArray Indication DB"}, {source, "dxtor"}}));
}

}  // namespace
}  // namespace storagealerts

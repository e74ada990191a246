// ZEL_VeloraArrayStorageEnclosureIndication and ZEL_VeloraArrayStorageEnclosureTempIndication
// through the test object manager: the power-supply, fan and temperature traps, the events
// without a trap, the identity, and the failure paths of both senders.
#include "SenderHarness.h"
#include "alerts/ZEL_VeloraArrayStorageEnclosureIndication.h"
#include "alerts/ZEL_VeloraArrayStorageEnclosureTempIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace storagealerts {
namespace {

// The full class name is used for the indication's class, for the key of its database records and
// for the end of the log source, so one constant serves all three checks.
const char* const kBoxClass = "ZEL_VeloraArrayStorageEnclosureIndication";
const char* const kTempClass = "ZEL_VeloraArrayStorageEnclosureTempIndication";
// Ends in a dot, so a column number can be appended directly.
const char* const kBoxTable = "1.3.6.1.4.1.32473.8.2.1.1.";

// The arguments of one call of either sender; the defaults are enclosure box 0 of controller
// 2, whose identifiers end in ".2.1".
struct EnclosureCall {
  // Event 5 has a trap in the box sender but none in the temperature sender, so tests that drive
  // both set the event themselves.
  unsigned int eventId = 5;
  std::string location = "Port 2E Box 1";
  std::string controllerLocation = "Velora Array P840 in Slot 3";
  std::string serialNumber = "2M2711002L";
  std::string model = "D3700";
  std::string vendor = "Velora";
  int controllerIndex = 2;
  int boxNumber = 0;
  // Holds plain double quotes here; they come back escaped when the property is read as MOF text.
  std::string alertingElement = "root/nvt:ZEL_VLEnclosureProcessor.DeviceID=\"2-0\"";
};

// Builds table prefix, column, then row suffix. The suffix is the controller index followed by the
// box number plus one: controller 2, box 0 gives ".2.1", so boxOID(18) is
// "1.3.6.1.4.1.32473.8.2.1.1.18.2.1".
std::string boxOID(int column, const std::string& suffix = ".2.1") {
  return kBoxTable + std::to_string(column) + suffix;
}

// Wraps each sender in a method of the same signature, so a test can run either through a member
// pointer. Every call makes a new sender, whose constructor reads the database setting, so a
// database chosen with useDatabase must be in place before the call.
class EnclosureIndicationTest : public SenderHarness {
 public:
  // Public so that the table of senders below can name them.
  void sendBox(const EnclosureCall& a) {
    ZEL::ZEL_VeloraArrayStorageEnclosureIndication sender(logger, "root/nvt");
    send([&](const CmpiCpp::CmpiContext& context) {
      sender.sendIndication(a.eventId, a.location, a.controllerLocation, a.serialNumber, a.model,
                            a.vendor, a.controllerIndex, a.boxNumber, a.alertingElement, context);
    });
  }
  void sendTemp(const EnclosureCall& a) {
    ZEL::ZEL_VeloraArrayStorageEnclosureTempIndication sender(logger, "root/nvt");
    // The controller location and vendor of the call are not passed on, because this sender has no
    // parameters for them.
    send([&](const CmpiCpp::CmpiContext& context) {
      sender.sendIndication(static_cast<int>(a.eventId), a.location, a.serialNumber, a.model,
                            a.controllerIndex, a.boxNumber, a.alertingElement, context);
    });
  }

 protected:
};

// One of the two senders, for the checks they share.
struct SenderCase {
  const char* alertClass;
  // Called as (this->*s.sendCall)(call), which needs a fixture object on the left.
  void (EnclosureIndicationTest::*sendCall)(const EnclosureCall&);
  // An event this sender has a trap for, so the shared tests reach the trap code.
  unsigned int trappedEvent;
  // Length of IndicationOIDs, with or without a trap: TrapID, flags and sysName take three places,
  // and the trap's own properties the rest, eight for the box sender and one for the temperature
  // sender.
  unsigned oidCount;
};

const SenderCase kSenders[] = {
    {kBoxClass, &EnclosureIndicationTest::sendBox, 5, 11},
    {kTempClass, &EnclosureIndicationTest::sendTemp, 8, 4},
};

struct BoxTrapCase {
  unsigned int eventId;
  int trapId;
  int flags;
  int status;
  // Table column expected in the OID of vntSsBoxFanorPowerSupplyStatus. The property name stays
  // the same for all six events while the column changes: 11 for events 1 to 3, 7 for events 4 to
  // 6.
  int column;
};

const BoxTrapCase kBoxTrapCases[] = {
    {1, 8031, 12, 3, 11}, {2, 8031, 8, 2, 11}, {3, 8031, 12, 3, 11},
    {4, 8029, 8, 2, 7},   {5, 8029, 12, 5, 7}, {6, 8029, 16, 3, 7},
};

TEST_F(EnclosureIndicationTest, PowerSupplyAndFanEventsCarryTheirTrap) {
  for (const BoxTrapCase& c : kBoxTrapCases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    // The object manager lives through the whole loop and only() demands exactly one indication,
    // so the previous event's must go first.
    om.clearIndications();
    EnclosureCall call;
    call.eventId = c.eventId;
    sendBox(call);

    const IndicationPtr ind = only();
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kBoxClass);
    EXPECT_EQ(value(ind, "TrapID"), sint32(c.trapId));
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), sint32(c.flags));
    EXPECT_EQ(value(ind, "sysName"), text("testhost"));
    // The order matters: the names are reused below for the expected property order, which the
    // OIDs follow in turn. vntSsBoxBusIndex is 1 because box number 0 is reported one higher.
    const std::vector<std::pair<std::string, std::string>> mibs = {
        {"vntSsBoxCntlrHwLocation", text("Velora Array P840 in Slot 3")},
        {"vntSsBoxCntlrIndex", sint32(2)},
        {"vntSsBoxBusIndex", sint32(1)},
        {"vntSsBoxVendor", text("Velora")},
        {"vntSsBoxModel", text("D3700")},
        {"vntSsBoxSerialNumber", text("2M2711002L")},
        {"vntSsBoxFanorPowerSupplyStatus", sint32(c.status)},
        {"vntSsBoxLocationString", text("Port 2E Box 1")},
    };
    for (const auto& mib : mibs) EXPECT_EQ(value(ind, mib.first), mib.second) << mib.first;
    std::vector<std::string> names = {"TrapID", "vntHoTrapFlags", "sysName"};
    for (const auto& mib : mibs) names.push_back(mib.first);
    names.push_back("IndicationOIDs");
    // Compares the complete list from TrapID on, so an extra, absent or moved trap property fails
    // even if the single values are right.
    EXPECT_EQ(trapPropertyNames(ind), names);
    // Element i belongs to the i-th trap property. Flags and sysName have no OID but keep their
    // places as empty strings, which differ from the unset elements read as "NULL". For event 5
    // the first element ends in ".0.8029" and the status element in ".7.2.1".
    EXPECT_EQ(oids(ind),
              (std::vector<std::string>{"1.3.6.1.4.1.32473.0." + std::to_string(c.trapId), "", "",
                                        boxOID(18), boxOID(1), boxOID(2), boxOID(6), boxOID(4),
                                        boxOID(17), boxOID(c.column), boxOID(23)}));

    // Events 1 and 3 share their trap; only the record tells them apart.
    const ZEL::IndDBRec record = builtInRecord(kBoxClass, static_cast<int>(c.eventId));
    EXPECT_EQ(value(ind, "EventID"), text(std::to_string(c.eventId)));
    EXPECT_EQ(value(ind, "Summary"), text(record.summary));
    // The expected severity comes from the record field alertConstructionNumber.
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(record.alertConstructionNumber));
  }
}

// Needs no column field, since the status OID uses column 9 for all three events.
struct TempTrapCase {
  unsigned int eventId;
  int trapId;
  int flags;
  int status;
};

// Trap numbers run against the event numbers: event 7 has 8011 and event 9 has 8009, while flags
// and status rise.
const TempTrapCase kTempTrapCases[] = {
    {7, 8011, 8, 2},
    {8, 8010, 12, 3},
    {9, 8009, 16, 4},
};

TEST_F(EnclosureIndicationTest, TemperatureEventsCarryTheirTrap) {
  for (const TempTrapCase& c : kTempTrapCases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    om.clearIndications();
    EnclosureCall call;
    call.eventId = c.eventId;
    // Values other than the defaults show that the row suffix follows the call: controller 1 and
    // box 4 give ".1.5".
    call.controllerIndex = 1;
    call.boxNumber = 4;
    sendTemp(call);

    const IndicationPtr ind = only();
    ASSERT_TRUE(ind);
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(className(ind), kTempClass);
    EXPECT_EQ(value(ind, "TrapID"), sint32(c.trapId));
    EXPECT_EQ(value(ind, "vntHoTrapFlags"), sint32(c.flags));
    EXPECT_EQ(value(ind, "sysName"), text("testhost"));
    EXPECT_EQ(value(ind, "vntVLEncTempTrapStatus"), sint32(c.status));
    EXPECT_EQ(trapPropertyNames(ind),
              (std::vector<std::string>{"TrapID", "vntHoTrapFlags", "sysName",
                                        "vntVLEncTempTrapStatus", "IndicationOIDs"}));
    EXPECT_EQ(oids(ind),
              (std::vector<std::string>{"1.3.6.1.4.1.32473.0." + std::to_string(c.trapId), "", "",
                                        boxOID(9, ".1.5")}));

    const ZEL::IndDBRec record = builtInRecord(kTempClass, static_cast<int>(c.eventId));
    EXPECT_EQ(value(ind, "Summary"), text(record.summary));
    EXPECT_EQ(value(ind, "PerceivedSeverity"),
              "uint16 " + std::to_string(record.alertConstructionNumber));
  }
}

TEST_F(EnclosureIndicationTest, EventsOfTheOtherSenderGoOutWithoutTrap) {
  struct NoTrapCase {
    // A reference is enough, as kSenders has static storage.
    const SenderCase& sender;
    std::vector<int> events;
  };
  const NoTrapCase cases[] = {
      {kSenders[0], {0, 7, 8, 9}},
      {kSenders[1], {0, 1, 2, 3, 4, 5, 6, 10}},
  };
  for (const NoTrapCase& c : cases) {
    // An event without a record is not sent at all, so each listed event gets a generic one here.
    // The second pass overwrites the same file with records for the other class.
    useDatabase(databaseJson(c.sender.alertClass, c.events));
    for (int eventId : c.events) {
      SCOPED_TRACE(std::string(c.sender.alertClass) + " event " + std::to_string(eventId));
      om.clearIndications();
      EnclosureCall call;
      call.eventId = static_cast<unsigned int>(eventId);
      (this->*c.sender.sendCall)(call);

      const IndicationPtr ind = only();
      ASSERT_TRUE(ind);
      EXPECT_EQ(className(ind), c.sender.alertClass);
      // Without a trap the array keeps its full length: "-1" first and the rest unset, so the
      // temperature sender gives "-1" and three "NULL".
      std::vector<std::string> expected(c.sender.oidCount, "NULL");
      expected[0] = "-1";
      EXPECT_EQ(oids(ind), expected);
      EXPECT_TRUE(trapPropertyNames(ind).empty());
      // trapPropertyNames is also empty when TrapID alone is absent, so the other trap properties
      // are looked up by name.
      for (const char* name : {"vntHoTrapFlags", "sysName", "vntSsBoxFanorPowerSupplyStatus",
                               "vntVLEncTempTrapStatus"}) {
        EXPECT_FALSE(has(ind, name)) << name;
      }
    }
  }
}

TEST_F(EnclosureIndicationTest, IdentityNeverCarriesVendorOrControllerLocation) {
  for (const SenderCase& s : kSenders) {
    SCOPED_TRACE(s.alertClass);
    om.clearIndications();
    // The log counts below expect one line per sender, so lines from the previous pass must be
    // dropped.
    clearLog();
    EnclosureCall call;
    call.eventId = s.trappedEvent;
    (this->*s.sendCall)(call);

    const IndicationPtr ind = only();
    EXPECT_EQ(value(ind, "HWLogicalLocation"), text("Port 2E Box 1"));
    // The serial number is sent with a fixed prefix, unlike the bare number in the box trap.
    EXPECT_EQ(value(ind, "HWSerialNumber"), text("Velora Array Enclosure:2M2711002L"));
    EXPECT_EQ(value(ind, "DeviceModel"), text("D3700"));
    // text() adds the outer quotes but escapes nothing, so the inner quotes are written here as
    // MOF shows them, each after a backslash.
    EXPECT_EQ(value(ind, "AlertingManagedElement"),
              text("root/nvt:ZEL_VLEnclosureProcessor.DeviceID=\\\"2-0\\\""));
    EXPECT_EQ(value(ind, "AlertingElementFormat"), "uint16 2");
    // The box sender is given a vendor and controller location, yet they appear in its trap
    // properties and not under these identity names.
    for (const char* name :
         {"HWManufacturer", "DeviceControllerLogicalLocation", "HWFirmwareVersion",
          "HWPhysicalLocation", "VariableNames", "VariableTypes", "VariableValues"}) {
      EXPECT_FALSE(has(ind, name)) << name;
    }
    EXPECT_EQ(countLog("Send Velora Array indication: " + std::to_string(s.trappedEvent)), 1u);
    EXPECT_EQ(countLog("Velora Array Enclosure - populating SNMP trap info"), 1u);
  }
}

TEST_F(EnclosureIndicationTest, EmptyTextsLeaveTheirPropertiesOut) {
  for (const SenderCase& s : kSenders) {
    SCOPED_TRACE(s.alertClass);
    om.clearIndications();
    EnclosureCall call;
    call.eventId = s.trappedEvent;
    // An empty alerting element must also drop AlertingElementFormat, which has no text of its
    // own.
    call.location = call.serialNumber = call.model = call.alertingElement = "";
    (this->*s.sendCall)(call);

    const IndicationPtr ind = only();
    for (const char* name : {"HWLogicalLocation", "HWSerialNumber", "DeviceModel",
                             "AlertingManagedElement", "AlertingElementFormat"}) {
      EXPECT_FALSE(has(ind, name)) << name;
    }
    EXPECT_TRUE(has(ind, "TrapID"));
  }
}

TEST_F(EnclosureIndicationTest, UnknownEventLogsOneLineAndSendsNothing) {
  for (const SenderCase& s : kSenders) {
    SCOPED_TRACE(s.alertClass);
    clearLog();
    EnclosureCall call;
    // Neither class has a built-in record for event 12. The sender stops at the lookup, before the
    // trap step, so that step's log line must be absent.
    call.eventId = 12;
    (this->*s.sendCall)(call);
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(countLog("No DB record for EventID: 12", LogLevel::Info), 1u);
    EXPECT_EQ(countLog("Velora Array Enclosure - populating SNMP trap info"), 0u);
  }
}

TEST_F(EnclosureIndicationTest, DeliveryFailureLogsOneErrorAndTheCallerGoesOn) {
  for (const SenderCase& s : kSenders) {
    SCOPED_TRACE(s.alertClass);
    // The first sender's pass ends with a successful delivery, which would otherwise break the
    // empty check for the second.
    om.clearIndications();
    clearLog();
    // Stays in force until it is reset, so it covers the whole call below.
    failDelivery(CMPI_RC_ERR_FAILED, "no consumer");
    EnclosureCall call;
    call.eventId = s.trappedEvent;
    EXPECT_NO_THROW((this->*s.sendCall)(call));
    EXPECT_TRUE(delivered().empty());
    const std::vector<LogRecord> errorLines = errors();
    // Must stop the test on a mismatch, because element 0 is read next.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_EQ(errorLines[0].text, "indication send failure: CMPI_RC_ERR_FAILED (1): no consumer");
    EXPECT_EQ(errorLines[0].source, std::string("StorageAlertTest:") + s.alertClass);

    // CMPI_RC_OK lifts the refusal. Exactly one indication after the second call shows that the
    // refused one was not kept.
    failDelivery(CMPI_RC_OK, "");
    (this->*s.sendCall)(call);
    EXPECT_EQ(delivered().size(), 1u);
  }
}

// Each sender sits in its own block, so the first is destroyed before the second is made. The sink
// catches lines from the whole process in order, and the exact comparison allows no others.
TEST_F(EnclosureIndicationTest, LifetimeLinesUnderTheClassSource) {
  { ZEL::ZEL_VeloraArrayStorageEnclosureIndication box(logger, "root/nvt"); }
  { ZEL::ZEL_VeloraArrayStorageEnclosureTempIndication temp(logger, "root/nvt"); }
  std::vector<std::pair<std::string, std::string>> lines;
  for (const LogRecord& r : logRecords()) lines.emplace_back(r.source, r.text);
  const std::string box = std::string("StorageAlertTest:") + kBoxClass;
  const std::string temp = std::string("StorageAlertTest:") + kTempClass;
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                       {box, "cxtor"},
                       {box, "Creating VeloraArray Indication DB"},
                       {box, "dxtor"},
                       {temp, "cxtor"},
                       {temp, "Creating VeloraArray Indication DB"},
                       {temp, "dxtor"}}));
}

}  // namespace
}  // namespace storagealerts

// The storage provider's change detection through "PerformWork": description edits between
// two runs and what they produce (change lines, the thirteen list sizes, the alert
// indications and the array system's status afterwards), the alerts for states already bad
// at start, and edits made while indications are disabled.
#include "StorageFixture.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// The instance on which performWork invokes the method; the inner quotes are part of the object
// path's key value.
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// The parts of a one-controller description; each test edits the ones it needs.
struct Hardware {
  // These texts are the inside of a JSON object without its braces, so a test can append further
  // keys with a leading comma. A test that needs another value for a key given here can also
  // replace the whole text, as ControllerFailed does.
  std::string data = R"("serialNumber": "PSN1", "operationalStatus": 1)";
  std::string disk1 = R"("status": 1)";
  std::string disk2 = R"("status": 1)";
  std::string logical = R"("status": 2)";
  std::string enclosure = R"("overallStatus": 2)";
  // Ids of the disks that make up the logical drive; they refer to the "id" of the disk records, 0
  // for the first and 1 for the second.
  std::string members = "[0, 1]";
  bool withSecondDisk = true;
  // Setting this to "D1" makes both records describe the same disk, still with their own ids and
  // bays.
  std::string serial2 = "D2";
  bool secondDiskFirst = false;
  // Unlike the other texts this is a whole record with its own braces, because json() adds no more
  // than a comma after it.
  std::string leadingDisk;  // a disk record listed before the others, when not empty

  // Joins the parts into a description of one controller. Each editable text comes last in its
  // object, after the default keys. A test can therefore repeat a default such as "paths" or
  // "configuration", and the expected results rely on the later value being the one that counts. A
  // text may also close its object and open a second one, whose closing brace is then the one
  // added here.
  std::string json() const {
    const std::string first =
        R"({"id": 0, "serialNumber": "D1", "enclosureBoxNumber": 1, "bay": 1, "configuration": 2, "supportsGasGauge": true, "paths": [{"port": "1I", "status": 2}], )" +
        disk1 + "}";
    const std::string second =
        R"({"id": 1, "serialNumber": ")" + serial2 +
        R"(", "enclosureBoxNumber": 1, "bay": 2, "configuration": 2, "supportsGasGauge": true, "paths": [{"port": "1I", "status": 2}], )" +
        disk2 + "}";
    std::string disks = leadingDisk.empty() ? std::string() : leadingDisk + ", ";
    if (!withSecondDisk) {
      // The second disk's texts are ignored in this case; the test must also take id 1 out of
      // members.
      disks += first;
    } else {
      disks += secondDiskFirst ? second + ", " + first : first + ", " + second;
    }
    // The closing text ends, in this order, the enclosure, the enclosure list, the controller, the
    // controller list, the storage object and the whole document.
    return R"({"storage": {"controllers": [{"data": {)" + data + R"(}, "physicalDisks": [)" +
           disks +
           R"(], "logicalDisks": [{"serialNumber": "L1", "logicalVolumeNumber": 0, "tolerance": 2, "dataDriveIds": )" +
           members + ", " + logical +
           R"(}], "enclosures": [{"serialNumber": "E1", "enclosureBoxNumber": 1, "paths": [{"port": "1I", "status": 2}], )" +
           enclosure + "}]}]}}";
  }
};

// Gives the value as formatted text, so a string property comes back with its quotes: event 8 is
// "8" including the quote characters. A failed lookup gives a marker that no expected event or
// path matches, so it shows up as a failed comparison.
std::string property(const cimom::Indication& ind, const char* name) {
  const CMPIInstance* inst = ind.instance.get();
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = inst->ft->getProperty(inst, name, &st);
  if (st.rc != CMPI_RC_OK) return "<missing>";
  return cimom::formatValue(d);
}

// The returned std::string is built before the call scope ends, so the result does not depend on
// objects tied to that scope.
std::string className(const cimom::Indication& ind) {
  cimom::CallScope scope;
  const CMPIInstance* inst = ind.instance.get();
  const CMPIObjectPath* op = inst->ft->getObjectPath(inst, nullptr);
  return cimom::cmpiText(op->ft->getClassName(op, nullptr));
}

using Sizes = std::array<int, 13>;

class ChangeDetectionTest : public StorageFixture {
 protected:
  // Loads the description and enumerates the array system before it switches indications on. A
  // failed ASSERT leaves this function but not the calling test, which goes on and may report
  // further failures.
  void start(const Hardware& hardware, bool indications = true) {
    load(hardware.json());
    ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
    if (indications) setIndications(true);
  }
  // One class path is enough for these tests: after enabling ZEL_VeloraArrayIndication they also
  // expect alerts of the disk, volume, enclosure and controller classes.
  void setIndications(bool enabled) {
    const cimom::PathPtr classPath = path("root/nvt:ZEL_VeloraArrayIndication");
    const cimom::Reply reply =
        enabled ? om->enableIndications(classPath.get()) : om->disableIndications(classPath.get());
    ASSERT_TRUE(reply.ok()) << reply.message;
  }
  // One run; gives its log lines.
  std::string performWork() {
    // The log keeps growing over a test, so its length is noted first and the older text cut off;
    // otherwise changes from an earlier run would be counted again.
    const size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. On a
    // failed call the log text is still returned.
    EXPECT_TRUE(reply.ok()) << reply.message;
    if (reply.ok() && reply.returnValue() != nullptr) {
      EXPECT_EQ(cimom::formatValue(*reply.returnValue()), "0");
    }
    return logText().substr(from);
  }
  // "Class EventID" of the indications delivered from `from` on, heartbeats left out.
  std::vector<std::string> alerts(size_t from = 0) const {
    // The position counts all delivered indications, heartbeats included, so callers pass an
    // indicationCount() taken earlier. The default 0 covers everything since the start of the
    // test.
    std::vector<std::string> found;
    for (const auto& ind : om->indications(from)) {
      const std::string event = property(*ind, "EventID");
      // The formatted value carries its quotes, so the comparison has to include them.
      if (event != "\"100\"") found.push_back(className(*ind) + " " + event);
    }
    return found;
  }
  // OperationalStatus, HealthState and StatusDescriptions of the array system.
  std::vector<std::string> arrayStatus() {
    // Keeps the lines in the order the instance prints them, which is why the expected lists start
    // with HealthState.
    std::vector<std::string> kept;
    for (const std::string& line : onlyInstance("ZEL_VLArraySystem")) {
      for (const char* name :
           {" OperationalStatus = ", " HealthState = ", " StatusDescriptions = "}) {
        // The leading space and the " = " make the match cover a whole property name; a longer
        // name that merely ends in OperationalStatus is not picked up.
        if (line.find(name) != std::string::npos) kept.push_back(line);
      }
    }
    return kept;
  }
};

// The thirteen sizes of a run's log, in their order.
Sizes listSizes(const std::string& log) {
  // The minus sign is accepted so that a negative size shows up as a wrong number and not as a
  // missing one.
  static const std::regex kSize("number of [a-z ]+ (-?[0-9]+):");
  Sizes sizes{};
  size_t n = 0;
  // Reading stops after thirteen matches, so the array is not overrun; with fewer, the rest stay 0
  // and the check below fails and prints the log.
  for (auto it = std::sregex_iterator(log.begin(), log.end(), kSize);
       it != std::sregex_iterator() && n < sizes.size(); ++it) {
    sizes[n++] = std::stoi((*it)[1]);
  }
  EXPECT_EQ(n, sizes.size()) << log;
  return sizes;
}

// The lines of `log` that hold one of the detection's change or alert texts.
std::vector<std::string> changeLines(const std::string& log) {
  // A match may begin in the middle of a log line, which drops any text in front of it, and it
  // cannot run past the line's end. In "Unexpected VL PSN1 Data Changed" the leftmost match starts
  // at "Unexpected", so the whole text is kept. Lines such as "send VL Enclosure 0 Status bad
  // indication" have none of the listed words and are left out.
  static const std::regex kLine(
      "(VL [^\\n]*(Change|Added|Removed|Changed|not OK)[^\\n]*|Send Indication [0-9]+|send "
      "controller operational status changed indication|Unexpected VL[^\\n]*)");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), kLine); it != std::sregex_iterator();
       ++it) {
    lines.push_back(it->str());
  }
  return lines;
}

//                                          encl new rem path  ld new rem  pd new rem cfg spr path
const Sizes kUnchanged = {1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0};

struct ChangeCase {
  const char* name;
  // A plain function pointer: the lambdas in the table convert to it because they capture nothing.
  void (*edit)(Hardware& hardware);
  std::vector<std::string> lines;
  Sizes sizes;
  std::vector<std::string> indications;
  // Left empty when the edit must not change the array system's status; the test then compares
  // with the status read before the edit.
  std::vector<std::string> status;
};

// Lets a failed case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
  return out << c.name;
}

// Joins the fixture's helpers with a table parameter, so each row runs as its own test with its
// own fixture object.
class ChangeTableTest : public ChangeDetectionTest,
                        public testing::WithParamInterface<ChangeCase> {};

// Three runs: the first settles the healthy state, the second must report the edit, and the third
// must report nothing. This checks both that a change is noticed and that the new state replaces
// the old one.
TEST_P(ChangeTableTest, AnEditBetweenTwoRunsIsReportedOnce) {
  Hardware hardware;
  start(hardware);
  performWork();
  // A failure here stops the case early, because an alert before the edit would make the later
  // counts meaningless.
  ASSERT_EQ(alerts(), std::vector<std::string>()) << "a healthy start alerts nothing";
  const std::vector<std::string> healthy = arrayStatus();

  // The edit is applied on top of the description already loaded, so whatever it leaves alone
  // stays equal between the runs.
  GetParam().edit(hardware);
  load(hardware.json());
  // Taken between loading and running, so the alerts checked below are those of the second run
  // alone.
  const size_t before = om->indicationCount();
  const std::string log = performWork();
  EXPECT_EQ(changeLines(log), GetParam().lines) << log;
  EXPECT_EQ(listSizes(log), GetParam().sizes);
  EXPECT_EQ(alerts(before), GetParam().indications);
  EXPECT_EQ(arrayStatus(), GetParam().status.empty() ? healthy : GetParam().status);

  // Reported once: the next run compares against the edited state.
  const size_t after = om->indicationCount();
  // No new description is loaded, so any line or alert here would mean that the second run did not
  // store what it saw.
  const std::string again = performWork();
  EXPECT_EQ(changeLines(again), std::vector<std::string>()) << again;
  EXPECT_EQ(alerts(after), std::vector<std::string>());
}

// Each row gives the edit, the log lines in order, the thirteen sizes, the alerts and the array
// status. A log line does not imply an alert: a gained path, a new spare or a firmware change is
// logged without one. Nor does the status depend on a logged change:
// UnexpectedDiskChangeIsNoChange expects no line for disk D1, yet the array still shows a drive
// problem because the status is read as 3.
INSTANTIATE_TEST_SUITE_P(
    Edits, ChangeTableTest,
    testing::Values(
        ChangeCase{"NoChange", [](Hardware&) {}, {}, kUnchanged, {}, {}},
        ChangeCase{"BatteryFailed",
                   [](Hardware& h) { h.data += R"(, "batteryStatus": 2)"; },
                   {"VL PSN1 Data Battery Status Change Old: OK (1), New: Failed (2)",
                    "Send Indication 8"},
                   kUnchanged,
                   {"ZEL_VeloraArrayIndication \"8\""},
                   {}},
        ChangeCase{
            "DiskFailed",
            [](Hardware& h) { h.disk2 = R"("status": 3)"; },
            {"VL PSN1 Changed Physical Disk: D2",
             "VL Physical Disk Status Change Old: OK (1), New: Failed (3)", "Send Indication 2"},
            kUnchanged,
            {"ZEL_VeloraArrayDiskDriveIndication \"2\""},
            {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3}",
             "string[] StatusDescriptions = {\"Physical Drive Non-Failure Problem\"}"}},
        ChangeCase{"SSDWearLow",
                   [](Hardware& h) { h.disk1 = R"("status": 1, "ssdWearStatus": 3)"; },
                   {"VL PSN1 Changed Physical Disk: D1",
                    "VL Physical Disk SSD Status Change Old: OK (1), New: Wear Low (3)",
                    "Send Indication 10"},
                   kUnchanged,
                   {"ZEL_VeloraArrayDiskDriveIndication \"10\""},
                   {}},
        ChangeCase{"LogicalDriveRecovering",
                   [](Hardware& h) { h.logical = R"("status": 4)"; },
                   {"VL PSN1 Changed Logical Disk: L1",
                    "VL Logical Disk Status Change Old: OK (2), New: Unavailable (4)",
                    "Send Indication 2"},
                   kUnchanged,
                   {"ZEL_VeloraArrayStorageVolumeIndication \"2\""},
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3}",
                    "string[] StatusDescriptions = {\"Logical Drive Non-Failure Problem\"}"}},
        ChangeCase{"FanFailed",
                   [](Hardware& h) { h.enclosure += R"(, "fanStatus": "0x8003")"; },
                   {"VL PSN1 Changed Enclosure : E1",
                    "VL Enclosure Fan Status Change Old: OK (32769), New: Failed (32771)",
                    "Send Indication 6"},
                   kUnchanged,
                   {"ZEL_VeloraArrayStorageEnclosureIndication \"6\""},
                   {}},
        ChangeCase{"PowerSupplyFailed",
                   [](Hardware& h) { h.enclosure += R"(, "powerSupplyStatus": "0x8007")"; },
                   {"VL PSN1 Changed Enclosure : E1",
                    "VL Enclosure Power Supply Status Change Old: OK (32774), New: Failed (32775)",
                    "Send Indication 3"},
                   kUnchanged,
                   {"ZEL_VeloraArrayStorageEnclosureIndication \"3\""},
                   {}},
        ChangeCase{"TemperatureCritical",
                   [](Hardware& h) { h.enclosure += R"(, "tempSensorStatus": "0x800B")"; },
                   {"VL PSN1 Changed Enclosure : E1",
                    "VL Enclosure Temp Sensor Status Change Old: OK (32777), New: Critical (32779)",
                    "Send Indication 9"},
                   kUnchanged,
                   {"ZEL_VeloraArrayStorageEnclosureTempIndication \"9\""},
                   {}},
        ChangeCase{
            "ControllerFailed",
            [](Hardware& h) { h.data = R"("serialNumber": "PSN1", "operationalStatus": 3)"; },
            {"VL PSN1 Data Op Status Change Old: OK (1), New: Failed (3)",
             "send controller operational status changed indication", "Send Indication 2"},
            kUnchanged,
            {"ZEL_VeloraArrayCntlrIndication \"2\""},
            {"uint16 HealthState = 20", "uint16[] OperationalStatus = {6}",
             "string[] StatusDescriptions = {\"Controller Failure\"}"}},
        ChangeCase{"CacheTemporarilyDisabled",
                   [](Hardware& h) { h.data += R"(, "cacheStatus": 2)"; },
                   {"VL PSN1 Data Cache Status Change Old: OK (1), New: Temporarily Disabled (2)",
                    "Send Indication 10"},
                   kUnchanged,
                   {"ZEL_VeloraArrayIndication \"10\""},
                   {}},
        ChangeCase{
            "PathGained",
            [](Hardware& h) {
              // Repeats the "paths" key that json() already wrote. The disk goes from port 1I to
              // 1I and 2I, which counts 1 in the last of the thirteen sizes and raises no alert.
              h.disk1 =
                  R"("status": 1, "paths": [{"port": "1I", "status": 2}, {"port": "2I", "status": 2}])";
            },
            {"VL PSN1 Changed Physical Disk: D1",
             "VL Physical Disk Path Change Old: Port 1I, New: Port 1I,2I"},
            {1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 1},
            {},
            {}},
        ChangeCase{
            "BecameActiveSpare",
            [](Hardware& h) {
              // Repeats "configuration" with 3 in place of 2. The configuration change and the
              // spare change are counted separately, so one disk gives 1 in both of those sizes.
              h.disk2 = R"("status": 1, "configuration": 3, "isActiveSpare": true)";
            },
            {"VL PSN1 Changed Physical Disk: D2", "VL Physical Disk Config Change Old: 2, New: 3",
             "VL Physical Disk Active Spare Change Old: 0, New: 1"},
            {1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 1, 0},
            {},
            {}},
        ChangeCase{
            "EnclosureAddedWithBadFan",
            [](Hardware& h) {
              // Closes E1 and leaves E2 open for the brace that json() adds. The enclosure count
              // becomes 2 with 1 new, and the failed fan raises no alert because E2 has no earlier
              // state to differ from.
              h.enclosure +=
                  R"(}, {"serialNumber": "E2", "enclosureBoxNumber": 2, "fanStatus": "0x8003")";
            },
            {"VL PSN1 Added Enclosure: E2"},
            {2, 1, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0},
            {},
            {}},
        ChangeCase{"UnexpectedControllerChange",
                   [](Hardware& h) { h.data += R"(, "compareExtraBits": 1)"; },
                   {"Unexpected VL PSN1 Data Changed ChangeMask: 0x1"},
                   kUnchanged,
                   {},
                   {}},
        ChangeCase{"FirmwareBatteryAndCacheStateAtOnce",
                   [](Hardware& h) {
                     // Three changes in one run are logged in a fixed order: firmware, battery,
                     // cache state. The battery is the one that sends an alert, event 7; a change
                     // of the cache state alone, here 0 to 4, is logged and not alerted.
                     h.data +=
                         R"(, "firmwareVersion": "2.00", "batteryStatus": 3, "cacheState": 4)";
                   },
                   {"VL PSN1 Data FW Change Old: 1.00, New: 2.00",
                    "VL PSN1 Data Battery Status Change Old: OK (1), New: Charging (3)",
                    "Send Indication 7",
                    "VL PSN1 Data Cache State Change Old: OK (0), New: Battery Low (4)"},
                   kUnchanged,
                   {"ZEL_VeloraArrayIndication \"7\""},
                   {}},
        ChangeCase{"UnexpectedDiskChangeIsNoChange",
                   [](Hardware& h) { h.disk1 = R"("status": 3, "compareExtraBits": 1)"; },
                   {},
                   kUnchanged,
                   {},
                   {"uint16 HealthState = 10", "uint16[] OperationalStatus = {3}",
                    "string[] StatusDescriptions = {\"Physical Drive Non-Failure Problem\"}"}},
        ChangeCase{
            "LogicalDriveAdded",
            [](Hardware& h) {
              // Closes L1 and opens L2, which uses disk 1. The new drive is reported as added and
              // not as changed, so its failed status 3 sends no alert, but the array system's
              // HealthState still goes to 20.
              h.logical +=
                  R"(}, {"serialNumber": "L2", "logicalVolumeNumber": 1, "status": 3, "dataDriveIds": [1])";
            },
            {"VL PSN1 Added Logical Disk: L2"},
            {1, 0, 0, 0, 2, 1, 0, 2, 0, 0, 0, 0, 0},
            {},
            {"uint16 HealthState = 20", "uint16[] OperationalStatus = {6}",
             "string[] StatusDescriptions = {\"Logical Drive Failure\"}"}},
        ChangeCase{"DiskRemoved",
                   [](Hardware& h) {
                     // The disk and its membership go together; otherwise the logical drive would
                     // name id 1, which the description no longer holds. The disk count drops to 1
                     // with 1 removed, and no alert is expected.
                     h.withSecondDisk = false;
                     h.members = "[0]";
                   },
                   {"VL PSN1 Removed Physical Disk: D2"},
                   {1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0},
                   {},
                   {}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Lists whose records moved, or that hold one element twice: each fresh record is compared
// with the first record of its identity in the last list, wherever that stands (a second
// record of one disk is compared with the first, bay, paths and tolerance included).
struct ListOrderCase {
  const char* name;
  // Shapes the description of the first run, the one the second run compares with.
  void (*before)(Hardware& hardware);
  // Starts from fresh defaults and not from the result of `before`, so a duplicate record has to
  // be set up in both.
  void (*after)(Hardware& hardware);
  std::vector<std::string> lines;
};

// Gives readable case names in failure messages, as for ChangeCase.
std::ostream& operator<<(std::ostream& out, const ListOrderCase& c) {
  return out << c.name;
}

class ListOrderTest : public ChangeDetectionTest,
                      public testing::WithParamInterface<ListOrderCase> {};

// Checks which old record a fresh one is matched with when positions shift or an identity occurs
// twice. The first run sets the old list, the second compares, and a third without an edit must be
// silent.
TEST_P(ListOrderTest, EachFreshRecordIsComparedWithTheFirstOfItsIdentity) {
  Hardware hardware;
  GetParam().before(hardware);
  // With indications off, no "Send Indication" lines appear, so the expected lists hold nothing
  // but the comparison's own lines.
  start(hardware, false);
  performWork();
  Hardware edited;
  GetParam().after(edited);
  load(edited.json());
  const std::string log = performWork();
  EXPECT_EQ(changeLines(log), GetParam().lines) << log;
  // Two records of one identity may still differ from each other, for example in bays 1 and 2.
  // Such a standing difference must not be reported again when the description has not changed.
  const std::string again = performWork();
  EXPECT_EQ(changeLines(again), std::vector<std::string>()) << again;
}

// Shares box number 1 with E1 but has another serial number. The expected lines show it compared
// with E1, so the box number and not the serial number identifies an enclosure here. It lists no
// paths, hence the empty new path.
const char* const kSecondEnclosureOnBoxOne =
    R"(}, {"serialNumber": "E2", "enclosureBoxNumber": 1, "overallStatus": 2)";
// Shares the serial number L1 but has volume number 1. It gives no tolerance, which reads as RAID
// 0 (1) against the first record's RAID 1 (2).
const char* const kSecondDriveNamedL1 =
    R"(}, {"serialNumber": "L1", "logicalVolumeNumber": 1, "status": 2, "dataDriveIds": [1])";

INSTANTIATE_TEST_SUITE_P(
    Orders, ListOrderTest,
    testing::Values(
        ListOrderCase{"DisksSwapPlaces",
                      [](Hardware&) {},
                      [](Hardware& h) {
                        // D2 now stands first. Matching by position would report differences for
                        // both disks; matching by serial number reports D2's status alone.
                        h.secondDiskFirst = true;
                        h.disk2 = R"("status": 3)";
                      },
                      {"VL PSN1 Changed Physical Disk: D2",
                       "VL Physical Disk Status Change Old: OK (1), New: Failed (3)"}},
        ListOrderCase{
            "ADiskAddedInFrontShiftsTheOthers",
            [](Hardware&) {},
            [](Hardware& h) {
              // D3 in front moves D1 and D2 one place back, yet D1 must stay unreported and D2
              // must show its status change alone.
              h.leadingDisk =
                  R"({"id": 2, "serialNumber": "D3", "enclosureBoxNumber": 1, "bay": 3, "configuration": 2, "status": 1})";
              h.disk2 = R"("status": 3)";
            },
            {"VL PSN1 Added Physical Disk: D3", "VL PSN1 Changed Physical Disk: D2",
             "VL Physical Disk Status Change Old: OK (1), New: Failed (3)"}},
        ListOrderCase{
            "ADiskListedTwiceIsComparedWithItsFirstRecordTwice",
            [](Hardware& h) {
              // The old list holds D1 twice, failed in bay 1 and OK in bay 2. Both fresh records
              // are compared with the failed one: the first differs in status, the second in bay
              // and status, which makes the five lines expected.
              h.serial2 = "D1";
              h.disk1 = R"("status": 3)";
            },
            [](Hardware& h) { h.serial2 = "D1"; },
            {"VL PSN1 Changed Physical Disk: D1",
             "VL Physical Disk Status Change Old: Failed (3), New: OK (1)",
             "VL PSN1 Changed Physical Disk: D1", "VL Physical Disk Bay Change Old: 1, New: 2",
             "VL Physical Disk Status Change Old: Failed (3), New: OK (1)"}},
        ListOrderCase{
            "ADiskListedTwiceLooksPastItsSecondRecord",
            [](Hardware& h) {
              // This time the failed status stands in the old list's second record. Neither fresh
              // record is compared with it, so the return from 3 to 1 goes unreported and the
              // second record's bay, 1 against 2, is all that differs.
              h.serial2 = "D1";
              h.disk2 = R"("status": 3)";
            },
            [](Hardware& h) { h.serial2 = "D1"; },
            {"VL PSN1 Changed Physical Disk: D1", "VL Physical Disk Bay Change Old: 1, New: 2"}},
        ListOrderCase{
            "AnEnclosureListedTwiceIsComparedWithItsFirstRecordTwice",
            [](Hardware& h) {
              // The old E1 has fan status 0x8003, 32771 in the log. Both fresh enclosures stand on
              // box 1 and are compared with it, so the fan change appears twice, the second time
              // with a path change.
              h.enclosure = std::string(R"("overallStatus": 2, "fanStatus": "0x8003")") +
                            kSecondEnclosureOnBoxOne;
            },
            [](Hardware& h) { h.enclosure += kSecondEnclosureOnBoxOne; },
            {"VL PSN1 Changed Enclosure : E1",
             "VL Enclosure Fan Status Change Old: Failed (32771), New: OK (32769)",
             "VL PSN1 Changed Enclosure : E2", "VL Enclosure Path Change Old: Port 1I, New: ",
             "VL Enclosure Fan Status Change Old: Failed (32771), New: OK (32769)"}},
        ListOrderCase{
            "ALogicalDriveListedTwiceIsComparedWithItsFirstRecordTwice",
            [](Hardware& h) { h.logical = std::string(R"("status": 4)") + kSecondDriveNamedL1; },
            [](Hardware& h) { h.logical += kSecondDriveNamedL1; },
            {"VL PSN1 Changed Logical Disk: L1",
             "VL Logical Disk Status Change Old: Unavailable (4), New: OK (2)",
             "VL PSN1 Changed Logical Disk: L1",
             "VL Logical Disk Tolerance Change Old: RAID 1 (2), New: RAID 0 (1)",
             "VL Logical Disk Status Change Old: Unavailable (4), New: OK (2)"}}),
    [](const testing::TestParamInfo<ListOrderCase>& info) { return std::string(info.param.name); });

// A description in which every kind of element is in a bad state from the beginning, so that no
// run has a healthy state to compare with.
Hardware badAtStart() {
  Hardware hardware;
  // Operational status 2 leads to controller event 2, cache status 2 to event 10 and battery
  // status 3 to event 7.
  hardware.data =
      R"("serialNumber": "PSN1", "operationalStatus": 2, "controllerStatus": 3, "cacheStatus": 2, "batteryStatus": 3)";
  // The fan status leads to event 5, the power supply's to event 3 and the temperature's to event
  // 8 of their two enclosure classes.
  hardware.enclosure =
      R"("overallStatus": 3, "fanStatus": "0x8002", "powerSupplyStatus": "0x8007", "tempSensorStatus": "0x800A")";
  hardware.logical = R"("status": 4)";
  // One disk with two faults: status 0x8005, logged as 32773, gives event 3, and wear status 0
  // gives event 12.
  hardware.disk1 = R"("status": "0x8005", "ssdWearStatus": 0)";
  // Has the same wear status as the first disk, but support for the gas gauge is turned off by
  // repeating the key. No alert is expected for it, so the wear check must depend on that flag.
  hardware.disk2 = R"("status": 1, "ssdWearStatus": 0, "supportsGasGauge": false)";
  return hardware;
}

// The first run alerts without any change having happened, in the order controller, cache,
// battery, enclosure, logical drive, disk. The second run must not repeat these alerts although
// the states are still bad.
TEST_F(ChangeDetectionTest, BadStatesAtStartAreAlertedOnceInOrder) {
  start(badAtStart());
  const std::string log = performWork();
  EXPECT_EQ(
      changeLines(log),
      (std::vector<std::string>{
          "Send Indication 2", "Send Indication 10", "Send Indication 7", "Send Indication 5",
          "Send Indication 3", "Send Indication 8", "Send Indication 2",
          "VL Physical Disk D1 Status not OK: Rebuilding (32773)", "Send Indication 3",
          "VL Physical Disk D1 SSD Wearout Status not OK: Unknown (0)", "Send Indication 12"}))
      << log;
  // changeLines does not pick up these three texts, so they are looked for in the log directly.
  for (const char* line : {"send controller PSN1 operational status not OK",
                           "send VL Enclosure 0 Status bad indication ",
                           "send VL Logical L1 Disk Status bad indication "}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(alerts(), (std::vector<std::string>{
                          "ZEL_VeloraArrayCntlrIndication \"2\"",
                          "ZEL_VeloraArrayIndication \"10\"", "ZEL_VeloraArrayIndication \"7\"",
                          "ZEL_VeloraArrayStorageEnclosureIndication \"5\"",
                          "ZEL_VeloraArrayStorageEnclosureIndication \"3\"",
                          "ZEL_VeloraArrayStorageEnclosureTempIndication \"8\"",
                          "ZEL_VeloraArrayStorageVolumeIndication \"2\"",
                          "ZEL_VeloraArrayDiskDriveIndication \"3\"",
                          "ZEL_VeloraArrayDiskDriveIndication \"12\""}));
  // Only indications after this count are checked, since the first run's nine are still in the
  // list.
  const size_t before = om->indicationCount();
  const std::string again = performWork();
  EXPECT_EQ(changeLines(again), std::vector<std::string>()) << again;
  EXPECT_EQ(alerts(before), std::vector<std::string>());
}

// The check of the starting states is used up by the first run even when nothing can be sent.
// Turning indications on later must not bring the alerts back.
TEST_F(ChangeDetectionTest, BadStatesAtStartWithIndicationsDisabledAreNeverAlerted) {
  start(badAtStart(), false);
  const std::string log = performWork();
  // Without this check the test would also succeed if the first run had skipped the pass entirely.
  EXPECT_NE(log.find("Physical disk 1 path: "), std::string::npos) << "the pass ran";
  EXPECT_EQ(changeLines(log), std::vector<std::string>()) << log;
  setIndications(true);
  const std::string again = performWork();
  // The text belongs to the start pass, so its absence shows that the second run did not repeat
  // the pass.
  EXPECT_EQ(again.find("before enclosure check"), std::string::npos) << "it runs only once";
  EXPECT_EQ(alerts(), std::vector<std::string>());
}

// With indications off, the run still logs the differences and stores the new state, without "Send
// Indication" lines. Once they are on, the comparison starts from that stored state, so the
// failures of fan and disk are no longer a change.
TEST_F(ChangeDetectionTest, AnEditWhileIndicationsAreDisabledIsStoredButNeverAlerted) {
  Hardware hardware;
  start(hardware, false);
  performWork();
  hardware.disk2 = R"("status": 3)";
  hardware.enclosure += R"(, "fanStatus": "0x8003")";
  load(hardware.json());
  const std::string log = performWork();
  // Enclosure changes come before disk changes; the order is part of what is checked.
  EXPECT_EQ(changeLines(log),
            (std::vector<std::string>{
                "VL PSN1 Changed Enclosure : E1",
                "VL Enclosure Fan Status Change Old: OK (32769), New: Failed (32771)",
                "VL PSN1 Changed Physical Disk: D2",
                "VL Physical Disk Status Change Old: OK (1), New: Failed (3)"}))
      << log;
  setIndications(true);
  const std::string later = performWork();
  EXPECT_EQ(changeLines(later), std::vector<std::string>()) << later;
  EXPECT_EQ(alerts(), std::vector<std::string>());
}

// The element a controller alert names is the array controller's own instance: the alert's
// path text is the enumerated path, and a request on it finds the instance.
TEST_F(ChangeDetectionTest, AControllerAlertNamesTheArrayControllerInstance) {
  Hardware hardware;
  // The eight location numbers return in the expected Name as two digits each: 5, 0, 3 and five
  // zeros give 0500030000000000.
  hardware.data =
      R"("serialNumber": "", "operationalStatus": 1, "physloc": [5, 0, 3, 0, 0, 0, 0, 0])";
  start(hardware);
  performWork();
  // Everything except the operational status is repeated unchanged, so the controller keeps its
  // identity and the status is the one difference.
  hardware.data =
      R"("serialNumber": "", "operationalStatus": 3, "physloc": [5, 0, 3, 0, 0, 0, 0, 0])";
  load(hardware.json());
  const size_t before = om->indicationCount();
  performWork();
  std::vector<std::string> elements;
  for (const auto& ind : om->indications(before)) {
    // Other classes, such as a heartbeat's, may be among the delivered indications and are
    // skipped.
    if (className(*ind) == "ZEL_VeloraArrayCntlrIndication") {
      elements.push_back(property(*ind, "AlertingManagedElement"));
    }
  }
  // Has to be an ASSERT, because elements[0] is read below; the same holds for names[0].
  ASSERT_EQ(elements.size(), 1u);
  const std::vector<std::string> names = sortedNames("ZEL_VLArrayController");
  ASSERT_EQ(names.size(), 1u);
  std::string quoted = "\"//testhost/";
  // The property text is a quoted string, so each quote inside the path is escaped with a
  // backslash before the two are compared.
  for (char c : names[0]) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  EXPECT_EQ(elements[0], quoted + "\"");
  // The request uses the plain path without escapes, which shows that it resolves to an instance
  // and is not just equal as text.
  const std::vector<std::string> lines = got("//testhost/" + names[0]);
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"(string Name = "PCISLOT-0500030000000000-1")"),
            lines.end());
}

// Does not use start(), because Hardware always describes one controller. The heartbeat is
// filtered out by alerts(), so an empty list does not mean that nothing at all was delivered.
TEST_F(ChangeDetectionTest, ARunWithoutControllerChangesNothing) {
  load(R"({"storage": {"controllers": []}})");
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  setIndications(true);
  const std::string log = performWork();
  EXPECT_EQ(log.find("handling controller"), std::string::npos) << log;
  EXPECT_EQ(alerts(), std::vector<std::string>());
}

// The first run must already give kUnchanged: elements present at the start do not count as new,
// even though no run came before.
TEST_F(ChangeDetectionTest, EveryRunLogsTheListSizesOfEveryController) {
  start(Hardware());
  for (int run = 0; run < 2; ++run) {
    const std::string log = performWork();
    EXPECT_NE(log.find("handling controller"), std::string::npos);
    EXPECT_LT(log.find("return manageDynamic"), log.find("returned from manage dynamic"));
    EXPECT_EQ(listSizes(log), kUnchanged) << log;
  }
}

// After the second disk is gone, the logical drive's member list must be made up from the current
// disks. One member is left, D1 with id 0, so the logged count is 1 both at the start and at the
// end.
TEST_F(ChangeDetectionTest, ALogicalDriveKeepsItsMembersAmongTheFreshDisks) {
  Hardware hardware;
  start(hardware);
  performWork();
  hardware.withSecondDisk = false;
  hardware.members = "[0]";
  load(hardware.json());
  const std::string log = performWork();
  EXPECT_NE(log.find("VL PSN1 Logical Disk 0 last physicals start: 1"), std::string::npos) << log;
  EXPECT_NE(log.find("VL PSN1 Logical Disk 0 last physicals end: 1"), std::string::npos) << log;
  // The members are handled after the disk check, so that the disk list they refer to is already
  // the current one.
  EXPECT_LT(log.find("after physical disk check"), log.find("last physicals start"));
}

}  // namespace
}  // namespace storagetest

// Physical disks, logical drives, enclosures and paths: every getter's value and default,
// integer spellings, and descriptions whose storage section is not used.
#include "StorageTestSupport.h"
#include "VeloraArrayFunctions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Disk = VeloraArrayPhysicalDisk;
using Logical = VeloraArrayLogicalDisk;
using Enclosure = VeloraArrayEnclosure;

// Each id is closed by a semicolon, so {1, 2} prints "1;2;" and cannot be confused with {12},
// which prints "12;". An empty list prints nothing.
std::string ids(const std::vector<int>& values) {
  std::string text;
  for (int value : values) text += std::to_string(value) + ";";
  return text;
}

// One row of expectations for any record type. These getters return their value directly, with no
// result code, so a row needs no sentinel and no failure case.
template <typename Record>
struct GetterCase {
  const char* getter;
  // A callable instead of a member pointer, so a row can also read a public field such as
  // dataDriveIds, pass an argument as in getReplacedDiskID(5), or format a list of paths.
  std::function<std::string(const Record&)> read;
  // What the fully described record reads; healthy is what the sparsely described one reads.
  std::string given;
  std::string healthy;
};

// to_string picks its overload from the type, so a bool prints as 1 or 0 and an unsigned 64-bit
// count prints in full, up to 18446744073709551615.
template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

// Related fields get different values on purpose: box is 5 while enclosureBoxNumber is 2, and port
// is "2E" while the first path is "1I", so a getter that falls back on the related field is
// noticed. Large counts are given as text: totalBlocks is the largest unsigned 64-bit value, and
// "0x100000000" is 4294967296, one more than 32 bits can hold.
const char* const kFullDisk = R"({
  "key": "d", "id": 7, "serialNumber": "S1", "model": "VX 300", "manufacturer": "VXD",
  "firmwareRevision": "HPD4", "enclosureBoxNumber": 2, "box": 5, "bay": 9, "port": "2E",
  "paths": [{"port": "1I", "status": 2}, {"port": "2E", "status": 3}], "status": "0x8005",
  "configuration": 3, "isActiveSpare": true, "blockSize": 4096,
  "totalBlocks": "18446744073709551615", "remainingBlocks": "0x100000000",
  "totalPowerOnHours": 123, "supportsGasGauge": true, "percentEnduranceUsed": 12,
  "lifeRemaining": -1, "ssdWearStatus": 3, "hasMNPData": true, "interface": 2,
  "placement": 1, "driveRotationalSpeed": 15000, "negotiatedWidth": 4,
  "negotiatedSpeed": "12000000000", "lastFailureReason": 19, "isHotSwappable": false,
  "carrierAuthStatus": 3, "carrierOtherAuthStatus": "odd carrier", "carrierAppFWRev": -1,
  "carrierBootLoaderFWRev": 6 })";

// The healthy column belongs to the second disk of PhysicalDiskGettersAndDefaults, not to an empty
// one. Its position 1 gives id 1 and bay 2, its enclosureBoxNumber 3 also becomes the box, and its
// only path supplies the port "3X". Changing that disk changes these expectations.
// getLastAllPhysicalPaths stays empty for both disks, although both have paths.
const std::vector<GetterCase<Disk>>& diskCases() {
  static const std::vector<GetterCase<Disk>> cases = {
      {"getId", [](const Disk& d) { return number(d.getId()); }, "7", "1"},
      {"getSerialNumber", [](const Disk& d) { return d.getSerialNumber(); }, "S1", ""},
      {"getModel", [](const Disk& d) { return d.getModel(); }, "VX 300", ""},
      {"getManufacturer", [](const Disk& d) { return d.getManufacturer(); }, "VXD", ""},
      {"getFirmWareRevision", [](const Disk& d) { return d.getFirmWareRevision(); }, "HPD4", ""},
      {"getEnclosureBoxNumber", [](const Disk& d) { return number(d.getEnclosureBoxNumber()); },
       "2", "3"},
      {"getBox", [](const Disk& d) { return number(d.getBox()); }, "5", "3"},
      {"getBay", [](const Disk& d) { return number(d.getBay()); }, "9", "2"},
      {"getPort", [](const Disk& d) { return d.getPort(); }, "2E", "3X"},
      {"getPaths", [](const Disk& d) { return pathsToUserStr(d.getPaths(), -1); }, "Port 1I,2E",
       "Port 3X"},
      {"getLastAllPhysicalPaths",
       [](const Disk& d) { return number(d.getLastAllPhysicalPaths().size()); }, "0", "0"},
      {"getStatus", [](const Disk& d) { return number(d.getStatus()); }, "32773", "1"},
      {"getConfiguration", [](const Disk& d) { return number(d.getConfiguration()); }, "3", "2"},
      {"getIsActiveSpare", [](const Disk& d) { return number(d.getIsActiveSpare()); }, "1", "0"},
      {"getBlockSize", [](const Disk& d) { return number(d.getBlockSize()); }, "4096", "512"},
      {"getTotalBlocks", [](const Disk& d) { return number(d.getTotalBlocks()); },
       "18446744073709551615", "0"},
      {"getRemainingBlocks", [](const Disk& d) { return number(d.getRemainingBlocks()); },
       "4294967296", "0"},
      {"getTotalPowerOnHours", [](const Disk& d) { return number(d.getTotalPowerOnHours()); },
       "123", "0"},
      {"getSupportsGasGauge", [](const Disk& d) { return number(d.getSupportsGasGauge()); }, "1",
       "0"},
      {"getPercentEnduranceUsed", [](const Disk& d) { return number(d.getPercentEnduranceUsed()); },
       "12", "0"},
      {"getLifeRemaining", [](const Disk& d) { return number(d.getLifeRemaining()); }, "-1", "0"},
      {"getSSDWearStatus", [](const Disk& d) { return number(d.getSSDWearStatus()); }, "3", "1"},
      {"hasMNPData", [](const Disk& d) { return number(d.hasMNPData()); }, "1", "0"},
      {"getInterface", [](const Disk& d) { return number(d.getInterface()); }, "2", "3"},
      {"getPlacement", [](const Disk& d) { return number(d.getPlacement()); }, "1", "0"},
      {"getDriveRotationalSpeed", [](const Disk& d) { return number(d.getDriveRotationalSpeed()); },
       "15000", "0"},
      {"getNegotiatedWidth", [](const Disk& d) { return number(d.getNegotiatedWidth()); }, "4",
       "0"},
      {"getNegotiatedSpeed", [](const Disk& d) { return number(d.getNegotiatedSpeed()); },
       "12000000000", "0"},
      {"getLastFailureReason", [](const Disk& d) { return number(d.getLastFailureReason()); }, "19",
       "0"},
      {"getIsHotSwappable", [](const Disk& d) { return number(d.getIsHotSwappable()); }, "0", "1"},
      {"getVeloraCarrierAuthStatus",
       [](const Disk& d) { return number(d.getVeloraCarrierAuthStatus()); }, "3", "0"},
      {"getVeloraCarrierOtherAuthStatus",
       [](const Disk& d) { return d.getVeloraCarrierOtherAuthStatus(); }, "odd carrier", ""},
      {"getVeloraCarrierAppFWRev",
       [](const Disk& d) { return number(d.getVeloraCarrierAppFWRev()); }, "-1", "0"},
      {"getVeloraCarrierBootLoaderFWRev",
       [](const Disk& d) { return number(d.getVeloraCarrierBootLoaderFWRev()); }, "6", "0"},
  };
  return cases;
}

TEST(VeloraArrayElementTest, PhysicalDiskGettersAndDefaults) {
  // The second disk names only what its derived defaults follow: position 1, box 3, a path.
  InlineStorage storage(oneController(std::string("\"physicalDisks\": [") + kFullDisk +
                                      R"(, {"enclosureBoxNumber": 3,
                                             "paths": [{"port": "3X"}]}])"));
  const std::vector<Disk> disks = storage.controller().getAllPhysicalDisks();
  // Both disks are indexed below, so a wrong count must stop the test first.
  ASSERT_EQ(disks.size(), 2u);
  for (const GetterCase<Disk>& c : diskCases()) {
    // Both columns are checked in one pass, so each row proves that the field is read when given
    // and what replaces it when left out.
    EXPECT_EQ(c.read(disks[0]), c.given) << c.getter;
    EXPECT_EQ(c.read(disks[1]), c.healthy) << c.getter;
  }
  // The table prints only the ports of the paths, so the statuses are checked here: 3 as given on
  // the second path, and 0 where the description leaves it out.
  EXPECT_EQ(disks[0].getPaths()[1].getStatus(), 3);
  EXPECT_EQ(disks[1].getPaths()[0].getStatus(), 0);
}

TEST(VeloraArrayElementTest, DiskStatisticsByNameWithNoneForNoValue) {
  // Counters may be numbers, hexadecimal or decimal text, or the word "none". The large
  // SectorsRead value needs all 64 bits and must arrive unrounded.
  InlineStorage storage(oneController(R"("physicalDisks": [{"statistics": {
      "SectorsRead": "0xFFFFFFFFFFFFFFFE", "HotPlugCount": "none", "ServiceHours": 17,
      "AbortedCommands": "0"}}, {}])"));
  const std::vector<Disk> disks = storage.controller().getAllPhysicalDisks();
  const PhysicalDiskStatistics given = disks[0].getDiskStatistics();
  EXPECT_EQ(given.sectorsRead, 0xFFFFFFFFFFFFFFFEull);
  // "none" is a value of its own: it reads as kNoValue, whereas the "0" of AbortedCommands and the
  // SeekErrors left out both read as 0.
  EXPECT_EQ(given.hotPlugCount, PhysicalDiskStatistics::kNoValue);
  EXPECT_EQ(given.serviceHours, 17u);
  EXPECT_EQ(given.abortedCommands, 0u);
  EXPECT_EQ(given.seekErrors, 0u);
  // A disk without a statistics object compares equal to a default-constructed set of counters.
  EXPECT_EQ(disks[1].getDiskStatistics(), PhysicalDiskStatistics());
}

TEST(VeloraArrayElementTest, StatisticsCountersKeepTheirOrderAndNames) {
  PhysicalDiskStatistics statistics;
  // Storing 100 + i under index i makes each counter reveal its index: drqTimeOuts reading 117
  // must be counter 17, and serviceHours reading 122 must be counter 22. A counter inserted or
  // moved shifts these numbers.
  for (std::size_t i = 0; i < PhysicalDiskStatistics::kCounterCount; ++i) {
    statistics.setCounter(i, 100 + i);
  }
  EXPECT_EQ(statistics.abortedCommands, 100u);
  EXPECT_EQ(statistics.drqTimeOuts, 117u);
  EXPECT_EQ(statistics.serviceHours, 122u);
  // Names use the same indexes as setCounter: index 0 is both abortedCommands above and
  // "AbortedCommands" here, and index 22 is the service hours in both.
  EXPECT_STREQ(PhysicalDiskStatistics::propertyName(0), "AbortedCommands");
  EXPECT_STREQ(PhysicalDiskStatistics::propertyName(11), "SCSIBusFaults");
  EXPECT_STREQ(PhysicalDiskStatistics::propertyName(22), "ServiceHours");
  // One past ServiceHours there is no name, and the lookup answers with a null pointer, which a
  // caller has to check before using it as text.
  EXPECT_EQ(PhysicalDiskStatistics::propertyName(23), nullptr);
}

// consumedPhysicalBytes is 2^53 + 1, which a double cannot represent, so a detour through floating
// point would show as ...992. "0x200000000" is 8589934592, beyond 32 bits. The keys of
// replacedDiskIds are text because JSON allows no other keys; they stand for the spare ids 5 and
// 6.
const char* const kFullLogical = R"({
  "serialNumber": "LD1", "logicalVolumeNumber": 4, "logicalVolumeType": 2, "relatedLUN": 3,
  "status": "0x8003", "tolerance": 7, "blockSize": 4096, "totalBlocks": "0x200000000",
  "stripeSize": 262144, "osName": "/dev/sda", "driveLabel": "boot", "acceleratorStatus": 1,
  "deleteable": false, "percentComplete": 40, "cacheVolumeCacheState": 2,
  "consumedPhysicalBytes": "9007199254740993", "dataDriveIds": [0, 1],
  "spareDriveIds": [5, 6], "replacedDiskIds": {"5": 1, "6": -1} })";

// The healthy column is read from an empty drive at index 1. In the full drive spare 5 has
// replaced disk 1 and spare 6 is recorded with -1, so one spare is still free and
// getAtLeastOneSpareAvailable reads 1. An id without an entry also gives -1, so the two cases look
// alike to a caller. getLastAllPhysicalDisks is empty for both drives, even with member ids given.
const std::vector<GetterCase<Logical>>& logicalCases() {
  static const std::vector<GetterCase<Logical>> cases = {
      {"getSerialNumber", [](const Logical& l) { return l.getSerialNumber(); }, "LD1", "SIMLD1"},
      {"getLogicalVolumeNumber",
       [](const Logical& l) { return number(l.getLogicalVolumeNumber()); }, "4", "1"},
      {"getLogicalVolumeType", [](const Logical& l) { return number(l.getLogicalVolumeType()); },
       "2", "0"},
      {"getRelatedLUN", [](const Logical& l) { return number(l.getRelatedLUN()); }, "3", "0"},
      {"getStatus", [](const Logical& l) { return number(l.getStatus()); }, "32771", "2"},
      {"getTolerance", [](const Logical& l) { return number(l.getTolerance()); }, "7", "1"},
      {"getBlockSize", [](const Logical& l) { return number(l.getBlockSize()); }, "4096", "512"},
      {"getTotalBlocks", [](const Logical& l) { return number(l.getTotalBlocks()); }, "8589934592",
       "0"},
      {"getStripeSize", [](const Logical& l) { return number(l.getStripeSize()); }, "262144", "0"},
      {"getOSName", [](const Logical& l) { return l.getOSName(); }, "/dev/sda", ""},
      {"getDriveLabel", [](const Logical& l) { return l.getDriveLabel(); }, "boot", ""},
      {"getAcceleratorStatus", [](const Logical& l) { return number(l.getAcceleratorStatus()); },
       "1", "0"},
      {"getDeleteable", [](const Logical& l) { return number(l.getDeleteable()); }, "0", "1"},
      {"getPercentComplete", [](const Logical& l) { return number(l.getPercentComplete()); }, "40",
       "0"},
      {"getCacheVolumeCacheState",
       [](const Logical& l) { return number(l.getCacheVolumeCacheState()); }, "2", "0"},
      {"getConsumedPhysicalBytes",
       [](const Logical& l) { return number(l.getConsumedPhysicalBytes()); }, "9007199254740993",
       "0"},
      {"dataDriveIds", [](const Logical& l) { return ids(l.dataDriveIds); }, "0;1;", ""},
      {"spareDriveIds", [](const Logical& l) { return ids(l.spareDriveIds); }, "5;6;", ""},
      {"getReplacedDiskID(5)", [](const Logical& l) { return number(l.getReplacedDiskID(5)); }, "1",
       "-1"},
      {"getReplacedDiskID(6)", [](const Logical& l) { return number(l.getReplacedDiskID(6)); },
       "-1", "-1"},
      {"getAtLeastOneSpareAvailable",
       [](const Logical& l) { return number(l.getAtLeastOneSpareAvailable()); }, "1", "0"},
      {"getLastAllPhysicalDisks",
       [](const Logical& l) { return number(l.getLastAllPhysicalDisks().size()); }, "0", "0"},
  };
  return cases;
}

TEST(VeloraArrayElementTest, LogicalDiskGettersAndDefaults) {
  // The order matters: the full drive must come first and the empty one second, since the checks
  // below go by index.
  InlineStorage storage(oneController(std::string("\"logicalDisks\": [") + kFullLogical + ", {}]"));
  const std::vector<Logical> drives = storage.controller().getAllLogicalDisks();
  ASSERT_EQ(drives.size(), 2u);
  for (const GetterCase<Logical>& c : logicalCases()) {
    EXPECT_EQ(c.read(drives[0]), c.given) << c.getter;
    EXPECT_EQ(c.read(drives[1]), c.healthy) << c.getter;
  }
}

// A spare counts as available while it has no replaced disk recorded, and one such spare is
// enough. An explicit atLeastOneSpareAvailable in the description overrides that calculation.
TEST(VeloraArrayElementTest, SpareAvailabilityFollowsTheReplacedDisks) {
  struct Case {
    const char* drive;
    bool available;
  };
  // With spare 3 replacing disk 0 nothing is left, so 0 has to count as a real disk id and not as
  // "none". Adding spare 4, which replaces nothing, makes the answer true again.
  const Case cases[] = {
      {R"({"spareDriveIds": []})", false},
      {R"({"spareDriveIds": [3]})", true},
      {R"({"spareDriveIds": [3], "replacedDiskIds": {"3": 0}})", false},
      {R"({"spareDriveIds": [3, 4], "replacedDiskIds": {"3": 0}})", true},
      {R"({"spareDriveIds": [3], "replacedDiskIds": {"3": 0}, "atLeastOneSpareAvailable": true})",
       true},
  };
  for (const Case& c : cases) {
    InlineStorage storage(oneController(std::string("\"logicalDisks\": [") + c.drive + "]"));
    // at(0) throws when no drive was read, so the test fails there instead of reading past the end
    // of an empty list.
    EXPECT_EQ(storage.controller().getAllLogicalDisks().at(0).getAtLeastOneSpareAvailable(),
              c.available)
        << c.drive;
  }
}

TEST(VeloraArrayElementTest, LogicalToAllPhysicalsTakesBothListsInTheGivenOrder) {
  // The ids are deliberately out of step with the disks: the drive names 2 before 4 while the disk
  // list has 4 first, disk 1 belongs to no list, and spare 77 matches no disk.
  InlineStorage storage(oneController(R"(
      "physicalDisks": [{"id": 4, "serialNumber": "A"}, {"id": 1, "serialNumber": "B"},
                        {"id": 2, "serialNumber": "C"}, {"id": 9, "serialNumber": "D"}],
      "logicalDisks": [{"dataDriveIds": [2, 4], "spareDriveIds": [9, 77]}])"));
  VeloraArrayController& controller = storage.controller();
  std::vector<Disk> disks = controller.getAllPhysicalDisks();
  const std::vector<Disk> members = controller.getAllLogicalDisks()[0].logicalToAllPhysicals(disks);
  // Data drives and spares are both included, and the id 77 is skipped without leaving a gap:
  // three members from four ids.
  ASSERT_EQ(members.size(), 3u);
  // The result follows the order of the disk list passed in, not that of the ids, so A (id 4)
  // comes before C (id 2). D (id 9) is the spare.
  EXPECT_EQ(members[0].getSerialNumber(), "A");
  EXPECT_EQ(members[1].getSerialNumber(), "C");
  EXPECT_EQ(members[2].getSerialNumber(), "D");
}

// The two box numbers differ, 3 and 8, so neither getter can pass by returning the other's field.
// The three part statuses are in hexadecimal text: "0x8003" is 32771, "0x8007" is 32775 and
// "0x800B" is 32779.
const char* const kFullEnclosure = R"({
  "enclosureBoxNumber": 3, "boxNumber": 8, "serialNumber": "E1", "model": "Cage 12",
  "manufacturer": "SIMCO", "firmwareVersion": "0.9", "overallStatus": 6,
  "fanStatus": "0x8003", "powerSupplyStatus": "0x8007", "tempSensorStatus": "0x800B",
  "paths": [{"port": "2E", "status": 2}], "backplaneSpeed": 6, "driveBays": 12,
  "duplexLocation": 2 })";

// The default statuses of fan, power supply and temperature sensor are three different numbers,
// 32769, 32774 and 32777, so one cannot stand in for another. Paths print here as the bare port
// "2E", without the "Port " prefix of the disk table, and as an empty string when there are none.
const std::vector<GetterCase<Enclosure>>& enclosureCases() {
  static const std::vector<GetterCase<Enclosure>> cases = {
      {"getEnclosureBoxNumber",
       [](const Enclosure& e) { return number(e.getEnclosureBoxNumber()); }, "3", "1"},
      {"getBoxNumber", [](const Enclosure& e) { return number(e.getBoxNumber()); }, "8", "1"},
      {"getSerialNumber", [](const Enclosure& e) { return e.getSerialNumber(); }, "E1", ""},
      {"getModel", [](const Enclosure& e) { return e.getModel(); }, "Cage 12", ""},
      {"getManufacturer", [](const Enclosure& e) { return e.getManufacturer(); }, "SIMCO", ""},
      {"getFWVersion", [](const Enclosure& e) { return e.getFWVersion(); }, "0.9", "1.0"},
      {"getOverallStatus", [](const Enclosure& e) { return number(e.getOverallStatus()); }, "6",
       "2"},
      {"getFanStatus", [](const Enclosure& e) { return number(e.getFanStatus()); }, "32771",
       "32769"},
      {"getPowerSupplyStatus", [](const Enclosure& e) { return number(e.getPowerSupplyStatus()); },
       "32775", "32774"},
      {"getTempSensorStatus", [](const Enclosure& e) { return number(e.getTempSensorStatus()); },
       "32779", "32777"},
      {"getPaths", [](const Enclosure& e) { return pathsToPortStr(e.getPaths()); }, "2E", ""},
      {"getBackplaneSpeed", [](const Enclosure& e) { return number(e.getBackplaneSpeed()); }, "6",
       "0"},
      {"getDriveBays", [](const Enclosure& e) { return number(e.getDriveBays()); }, "12", "0"},
      {"getDuplexLocation", [](const Enclosure& e) { return number(e.getDuplexLocation()); }, "2",
       "0"},
  };
  return cases;
}

TEST(VeloraArrayElementTest, EnclosureGettersAndDefaults) {
  InlineStorage storage(oneController(std::string("\"enclosures\": [") + kFullEnclosure + ", {}]"));
  const std::vector<Enclosure> enclosures = storage.controller().getAllEnclosures();
  // Guards the two indexed reads in the loop below.
  ASSERT_EQ(enclosures.size(), 2u);
  for (const GetterCase<Enclosure>& c : enclosureCases()) {
    EXPECT_EQ(c.read(enclosures[0]), c.given) << c.getter;
    EXPECT_EQ(c.read(enclosures[1]), c.healthy) << c.getter;
  }
}

TEST(VeloraArrayElementTest, ControllerFlagsAndEmptyLists) {
  // The flag sits on the controller itself, not inside its "data" object, and reads false when
  // left out.
  InlineStorage storage(R"({"storage": {"controllers": [
      {"supportsCarrierAuthentication": true}, {}]}})");
  EXPECT_TRUE(storage.controller(0).getSupportsVeloraCarrierAuthentication());
  EXPECT_FALSE(storage.controller(1).getSupportsVeloraCarrierAuthentication());
  // Lists that the description leaves out come back empty, so callers can iterate them without a
  // special case.
  EXPECT_TRUE(storage.controller(1).getAllPhysicalDisks().empty());
  EXPECT_TRUE(storage.controller(1).getAllLogicalDisks().empty());
  EXPECT_TRUE(storage.controller(1).getAllEnclosures().empty());
}

// A storage section that is wrong in one place is used with that field's default; the log
// names the place. (StorageFaultsTest shows the rest of the record kept.)
TEST(VeloraArrayElementTest, WrongTypesAreLoggedAndTheStorageSectionIsUsed) {
  // named is a fragment of the expected log message that pins down the faulty place. Rows that
  // give no third value expect their one controller to survive the fault.
  struct Case {
    const char* storage;
    const char* named;
    std::size_t controllers = 1;
  };
  // Each row holds one bad value: a wrong type, a number out of range (70000 exceeds the 65535 of
  // 16 bits, 256 exceeds a byte, -1 is below an unsigned count), a fraction where a code belongs,
  // an incomplete location, or a name that means nothing. Only the first loses its controllers,
  // because there the list itself is wrong and its default is empty. The enclosure row also
  // carries an unknown field, which must not add a second error.
  const Case cases[] = {
      {R"({"controllers": {}})", "storage.controllers", 0},
      {R"({"controllers": [{"data": {"model": 5}}]})", "data.model"},
      {R"({"controllers": [{"data": {"cacheReadPercent": 70000}}]})", "cacheReadPercent"},
      {R"({"controllers": [{"data": {"batteryStatus": 1.5}}]})", "batteryStatus"},
      {R"({"controllers": [{"data": {"fail": ["getNothing"]}}]})", "getNothing"},
      {R"({"controllers": [{"data": {"physloc": [5, 0, 3]}}]})", "physloc"},
      {R"({"controllers": [{"data": {"physloc": [5, 0, 256, 0, 0, 0, 0, 0]}}]})", "physloc"},
      {R"({"controllers": [{"physicalDisks": [{"bay": "x"}]}]})", "physicalDisks[0].bay"},
      {R"({"controllers": [{"physicalDisks": [{"paths": [{"status": 2}]}]}]})", "port"},
      {R"({"controllers": [{"physicalDisks": [{"totalBlocks": -1}]}]})", "totalBlocks"},
      {R"({"controllers": [{"physicalDisks": [{"statistics": {"SeekCount": true}}]}]})",
       "SeekCount"},
      {R"({"controllers": [{"physicalDisks": [7]}]})", "physicalDisks[0]"},
      {R"({"controllers": [{"logicalDisks": [{"dataDriveIds": ["a"]}]}]})", "dataDriveIds"},
      {R"({"controllers": [{"logicalDisks": [{"replacedDiskIds": {"x": 1}}]}]})",
       "replacedDiskIds"},
      {R"({"controllers": [{"enclosures": [{"isHot": 1, "driveBays": -2}]}]})", "driveBays"},
      {R"({"controllers": [{"supportsCarrierAuthentication": "yes"}]})",
       "supportsCarrierAuthentication"},
  };
  for (const Case& c : cases) {
    // Every case gets its own storage and log, so the counts below belong to this description
    // alone.
    InlineStorage storage(std::string("{\"storage\": ") + c.storage + "}");
    EXPECT_EQ(storage.controllers().size(), c.controllers) << c.storage;
    EXPECT_EQ(storage.log.count(LogLevel::Error, "storage section not used"), 0u) << c.storage;
    // Exactly one matching message is expected, so a fault that goes unlogged fails the row just
    // as one logged twice does.
    EXPECT_EQ(storage.log.count(LogLevel::Error, c.named), 1u) << c.storage;
    EXPECT_EQ(storage.log.count(LogLevel::Error, "the default is used"), 1u) << c.storage;
  }
}

TEST(VeloraArrayElementTest, UnknownFieldsAreReportedButTheDescriptionIsUsed) {
  // The misspelt battery field and the stray disk field are both well-formed JSON, so only the
  // check for known names can notice them.
  InlineStorage storage(oneController(R"("data": {"batterStatus": 3},
                                        "physicalDisks": [{"serialNumber": "S1", "colour": 1}])"));
  // The calls below need a controller, so the test stops here if the unknown fields caused it to
  // be dropped.
  ASSERT_EQ(storage.controllers().size(), 1u);
  EXPECT_EQ(storage.controller().getAllPhysicalDisks().size(), 1u);
  // An unknown field is a warning, while a known field with a bad value is an error. The message
  // gives the path including the position in the list, so the entry can be found in a long
  // description.
  EXPECT_EQ(storage.log.count(LogLevel::Warning, "data.batterStatus: unknown field"), 1u);
  EXPECT_EQ(storage.log.count(LogLevel::Warning, "physicalDisks[0].colour: unknown field"), 1u);
}

}  // namespace

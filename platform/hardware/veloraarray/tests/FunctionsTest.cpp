// The list and path functions, the data-source walk and the identify calls.
#include "StorageTestSupport.h"
#include "VeloraArrayFunctions.h"
#include "VeloraArrayQDLArray.h"
#include "VeloraArrayTestHooks.h"

#include <gtest/gtest.h>

namespace {

using Disk = VeloraArrayPhysicalDisk;
using Path = VeloraArrayPhysicalPath;

// Gives each disk as "serial@bay;", so one string comparison checks members, order and bay
// together. A disk without a serial number in bay 5 reads "@5;", and an empty list reads "".
std::string serials(const std::vector<Disk>& disks) {
  std::string text;
  for (const Disk& disk : disks)
    text += disk.getSerialNumber() + "@" + std::to_string(disk.getBay()) + ";";
  return text;
}

// The disks are returned by value and outlive the InlineStorage, which is destroyed on return.
// Callers can therefore hold two lists from two different descriptions side by side.
std::vector<Disk> disksOf(const std::string& list) {
  InlineStorage storage(oneController("\"physicalDisks\": " + list));
  return storage.controller().getAllPhysicalDisks();
}

// A shared key matches first: "k" pairs S4 with S5, so that disk is neither new nor removed.
// Without a key the serial number decides, so S2 may move from bay 2 to 9. Without either, box and
// bay decide, which leaves box 1 bay 5 as the one new disk.
TEST(VeloraArrayFunctionsTest, NewAndRemovedPhysicalDisksByIdentity) {
  const std::vector<Disk> previous = disksOf(R"([
      {"serialNumber": "S1", "bay": 1}, {"serialNumber": "S2", "bay": 2},
      {"enclosureBoxNumber": 1, "bay": 3}, {"key": "k", "serialNumber": "S4", "bay": 4}])");
  const std::vector<Disk> current = disksOf(R"([
      {"serialNumber": "S2", "bay": 9}, {"enclosureBoxNumber": 1, "bay": 3},
      {"enclosureBoxNumber": 1, "bay": 5}, {"key": "k", "serialNumber": "S5", "bay": 4},
      {"serialNumber": "S1", "bay": 1, "status": 3}])");
  // Starts with a leftover entry, so a function that appended instead of replacing the output
  // would show an extra disk in the text below.
  std::vector<Disk> found = {Disk()};
  findNewVLPhysicalDisks(previous, current, found);
  EXPECT_EQ(serials(found), "@5;");
  findRemovedVLPhysicalDisks(previous, current, found);
  EXPECT_EQ(serials(found), "");
  // With the lists swapped, the disk that was new becomes the removed one, so the two functions
  // have to mirror each other.
  findRemovedVLPhysicalDisks(current, previous, found);
  EXPECT_EQ(serials(found), "@5;");
  // An empty current list yields nothing new, while the call after it must report all four
  // previous disks as removed.
  findNewVLPhysicalDisks(previous, {}, found);
  EXPECT_TRUE(found.empty());
  findRemovedVLPhysicalDisks(previous, {}, found);
  EXPECT_EQ(found.size(), 4u);
}

TEST(VeloraArrayFunctionsTest, NewAndRemovedLogicalDisksAndEnclosures) {
  InlineStorage storage(oneController(R"(
      "logicalDisks": [{"serialNumber": "L1"}, {"serialNumber": "L2"}],
      "enclosures": [{"enclosureBoxNumber": 1}, {"enclosureBoxNumber": 2}])"));
  // These copies must be taken before the edit below, since they are the "previous" side of each
  // comparison.
  const auto previousDrives = storage.controller().getAllLogicalDisks();
  const auto previousEnclosures = storage.controller().getAllEnclosures();
  storage.edit(oneController(R"(
      "logicalDisks": [{"serialNumber": "L2", "status": 3}, {"serialNumber": "L3"}],
      "enclosures": [{"enclosureBoxNumber": 2}, {"enclosureBoxNumber": 3, "boxNumber": 1}])"));
  const auto drives = storage.controller().getAllLogicalDisks();
  const auto enclosures = storage.controller().getAllEnclosures();
  // L2 and enclosure 2 appear on both sides, L2 with a changed status, and must be in neither
  // result. That leaves L3 and box 3 as new, L1 and box 1 as gone.
  const auto newDrives = findNewVLLogicalDisks(previousDrives, drives);
  const auto goneDrives = findRemovedVLLogicalDisks(previousDrives, drives);
  // The sizes are asserted, not just expected, because indexing [0] into an empty result would be
  // undefined behaviour.
  ASSERT_EQ(newDrives.size(), 1u);
  ASSERT_EQ(goneDrives.size(), 1u);
  EXPECT_EQ(newDrives[0].getSerialNumber(), "L3");
  EXPECT_EQ(goneDrives[0].getSerialNumber(), "L1");
  const auto newEnclosures = findNewVLEnclosures(previousEnclosures, enclosures);
  const auto goneEnclosures = findRemovedVLEnclosures(previousEnclosures, enclosures);
  ASSERT_EQ(newEnclosures.size(), 1u);
  ASSERT_EQ(goneEnclosures.size(), 1u);
  EXPECT_EQ(newEnclosures[0].getEnclosureBoxNumber(), 3u);
  EXPECT_EQ(goneEnclosures[0].getEnclosureBoxNumber(), 1u);
}

// The port text alone identifies a path. 2E is not new although its second value went from 2 to 3,
// while "1i" is new beside "1I" because case counts. Results follow the order of the current list.
TEST(VeloraArrayFunctionsTest, NewPathsByPort) {
  const std::vector<Path> previous = {Path("1I", 2), Path("2E", 2)};
  const std::vector<Path> current = {Path("2E", 3), Path("3I", 2), Path("1i", 2)};
  std::vector<Path> found = {Path("x", 0)};
  findNewVLPhysicalPaths(previous, current, found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].getPort(), "3I");
  EXPECT_EQ(found[1].getPort(), "1i");
  findNewVLPhysicalPaths(current, current, found);
  EXPECT_TRUE(found.empty());
}

// A serial number that is not blank decides alone: S1 is found even with box 9 bay 9, and S9 gives
// -1 although box 1 bay 2 exists. A blank one falls back to box and bay, but matches only disks
// that have no serial number themselves. So 1:2 gives index 1, not the S4 disk at index 3, and 1:1
// gives -1.
TEST(VeloraArrayFunctionsTest, FindPhysicalDiskUsesSerialElseBoxAndBay) {
  const std::vector<Disk> disks = disksOf(R"([
      {"serialNumber": "S1", "enclosureBoxNumber": 1, "bay": 1},
      {"enclosureBoxNumber": 1, "bay": 2},
      {"serialNumber": "  ", "enclosureBoxNumber": 2, "bay": 2},
      {"serialNumber": "S4", "enclosureBoxNumber": 1, "bay": 2},
      {"key": "k", "serialNumber": "S5", "enclosureBoxNumber": 3, "bay": 1}])");
  struct Case {
    const char* serial;
    int box;
    int bay;
    int index;
  };
  const Case cases[] = {
      {"S1", 1, 1, 0},  {"S1", 0, 0, 0}, {"S1", 9, 9, 0}, {"", 1, 2, 1},
      {"", 2, 2, 2},    {" ", 1, 2, 1},  {"S4", 0, 0, 3}, {"S5", 0, 0, 4},
      {"s1", 1, 1, -1}, {"", 1, 1, -1},  {"", 3, 1, -1},  {"S9", 1, 2, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findPhysicalDiskInVector(c.serial, c.box, c.bay, disks), c.index)
        << "'" << c.serial << "' " << c.box << ":" << c.bay;
  }
}

// Lookup goes by serial number or box number even for records that carry a key, so "x" finds
// nothing. An empty serial number or a box number of 0 gives -1 here.
TEST(VeloraArrayFunctionsTest, FindLogicalDiskAndEnclosure) {
  InlineStorage storage(oneController(R"(
      "logicalDisks": [{"key": "x", "serialNumber": "L1"}, {"serialNumber": "L2"}],
      "enclosures": [{"key": "x", "enclosureBoxNumber": 4}, {"enclosureBoxNumber": 7}])"));
  const auto drives = storage.controller().getAllLogicalDisks();
  const auto enclosures = storage.controller().getAllEnclosures();
  EXPECT_EQ(findLogicalDiskInVector("L1", drives), 0);
  EXPECT_EQ(findLogicalDiskInVector("L2", drives), 1);
  EXPECT_EQ(findLogicalDiskInVector("x", drives), -1);
  EXPECT_EQ(findLogicalDiskInVector("", drives), -1);
  EXPECT_EQ(findEnclosureInVector(4, enclosures), 0);
  EXPECT_EQ(findEnclosureInVector(7, enclosures), 1);
  EXPECT_EQ(findEnclosureInVector(0, enclosures), -1);
}

// A negative bay drops the "Bay" part, while bay 0 is still printed. With no paths the text is
// empty whatever the bay, so a caller gets no "Port" without a port.
TEST(VeloraArrayFunctionsTest, PathTexts) {
  struct Case {
    std::vector<Path> paths;
    int bay;
    const char* user;
    const char* ports;
  };
  const Case cases[] = {
      {{}, 3, "", ""},
      {{}, -1, "", ""},
      {{Path("1I", 2)}, 3, "Port 1I Bay 3", "1I"},
      {{Path("1I", 2)}, 0, "Port 1I Bay 0", "1I"},
      {{Path("1I", 2), Path("2E", 2)}, -1, "Port 1I,2E", "1I,2E"},
      {{Path("3X", 0)}, 12, "Port 3X Bay 12", "3X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathsToUserStr(c.paths, c.bay), c.user);
    EXPECT_EQ(pathsToPortStr(c.paths), c.ports);
  }
  // The letters I, E and X of a text come from the ports alone.
  const std::vector<Path> plain = {Path("1a", 0), Path("2b", 0)};
  // The user text here should read like "Port 1a,2b Bay 5", where the fixed words contain none of
  // the three capitals.
  for (const std::string& text : {pathsToUserStr(plain, 5), pathsToPortStr(plain)}) {
    EXPECT_EQ(text.find_first_of("IEX"), std::string::npos) << text;
  }
}

// The whole port text must match: "1" is not accepted as a prefix of "1I", and neither an empty
// port nor an empty path list gives a match.
TEST(VeloraArrayFunctionsTest, PortInPathsIsExact) {
  const std::vector<Path> paths = {Path("1I", 2), Path("2E", 2)};
  EXPECT_TRUE(isPortInPaths("1I", paths));
  EXPECT_TRUE(isPortInPaths("2E", paths));
  EXPECT_FALSE(isPortInPaths("1i", paths));
  EXPECT_FALSE(isPortInPaths("1", paths));
  EXPECT_FALSE(isPortInPaths("", paths));
  EXPECT_FALSE(isPortInPaths("1I", {}));
}

// Only the id is checked after the copy. The disk lists are set first to show that filling them
// leaves the id alone.
TEST(VeloraArrayFunctionsTest, ArrayRecordKeepsItsId) {
  VeloraArrayQDLArray array;
  EXPECT_EQ(array.getArrayID(), "");
  array.setArrayID("1");
  array.setLastDataDisks(disksOf(R"([{"serialNumber": "S1"}])"));
  array.setLastSpareDisks({});
  VeloraArrayQDLArray copy = array;
  EXPECT_EQ(copy.getArrayID(), "1");
}

// One current record by place, and a disk's place by id, agree with the whole lists and see an
// edit at once.
TEST(VeloraArrayDataSourceTest, OneRecordByPlaceAndADisksPlaceById) {
  InlineStorage storage(oneController(R"(
      "physicalDisks": [{"id": 4, "serialNumber": "S1"}, {"id": 7, "serialNumber": "S2"}],
      "logicalDisks": [{"serialNumber": "L1"}])"));
  VeloraArrayController& controller = storage.controller();
  Disk disk;
  ASSERT_TRUE(controller.getPhysicalDiskAt(1, disk));
  EXPECT_EQ(disk.getSerialNumber(), "S2");
  // Place 2 is one past the end: the call returns false and must leave the output as it was, so
  // the S2 read before is still there.
  EXPECT_FALSE(controller.getPhysicalDiskAt(2, disk));
  EXPECT_EQ(disk.getSerialNumber(), "S2");  // untouched
  VeloraArrayLogicalDisk drive;
  ASSERT_TRUE(controller.getLogicalDiskAt(0, drive));
  EXPECT_EQ(drive.getSerialNumber(), "L1");
  EXPECT_FALSE(controller.getLogicalDiskAt(1, drive));

  // Ids are looked up, not places: id 7 sits at place 1, and an id that no disk has gives -1.
  const struct {
    int id;
    int place;
  } places[] = {{4, 0}, {7, 1}, {5, -1}};
  for (const auto& c : places) EXPECT_EQ(controller.findPhysicalDiskPlace(c.id), c.place) << c.id;

  // Dropping the first disk moves id 7 from place 1 to 0, so a place found earlier must not be
  // kept across an edit. The same controller reference sees the change without being fetched
  // again.
  storage.edit(oneController(R"("physicalDisks": [{"id": 7, "serialNumber": "S2"}])"));
  EXPECT_EQ(controller.findPhysicalDiskPlace(7), 0);
  EXPECT_FALSE(controller.getPhysicalDiskAt(1, disk));
}

TEST(VeloraArrayDataSourceTest, WalksTheControllersInOrder) {
  InlineStorage storage(R"({"storage": {"controllers": [
      {"data": {"serialNumber": "A"}}, {"data": {"serialNumber": "B"}},
      {"data": {"serialNumber": "C"}}]}})");
  ASSERT_EQ(storage.controllers().size(), 3u);
  const char* const expected[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    std::string serial;
    EXPECT_EQ(storage.controller(i).getVLData().getControllerSerialNumber(serial), 0);
    EXPECT_EQ(serial, expected[i]);
  }
  EXPECT_TRUE(storage.log.records().empty());
}

// The walk accepts only pointers that this source handed out. A controller of another source, even
// one with the same description, gives null just as a null pointer does.
TEST(VeloraArrayDataSourceTest, ForeignOrNullControllerEndsTheWalk) {
  InlineStorage storage(R"({"storage": {"controllers": [{}, {}]}})");
  InlineStorage other(R"({"storage": {"controllers": [{}, {}]}})");
  Logger logger("VeloraArrayTest");
  std::unique_ptr<InternalVeloraArrayControllerMRA> source(
      internalVeloraArrayControllerMRAFactory(logger));
  VeloraArrayController* first = source->getFirstData();
  ASSERT_NE(first, nullptr);
  // Asking again for the first controller must return the same object, so pointers already held
  // stay usable as walk positions.
  EXPECT_EQ(source->getFirstData(), first);
  EXPECT_NE(source->getNextData(first), nullptr);
  EXPECT_EQ(source->getNextData(nullptr), nullptr);
  EXPECT_EQ(source->getNextData(&storage.controller(0)), nullptr);
}

TEST(VeloraArrayDataSourceTest, EmptyControllerListGivesNoFirstController) {
  InlineStorage storage(R"({"storage": {"controllers": []}})");
  EXPECT_TRUE(storage.controllers().empty());
  EXPECT_EQ(storage.log.count(LogLevel::Error, "no storage controllers"), 1u);
}

// Each controller keeps a record of its own last identify call, starting at kNone. The second
// controller is set up to answer -1, which lets the failure path be checked beside the successful
// one.
TEST(VeloraArrayIdentifyTest, CallsAreRecordedWithDurationAndDisks) {
  InlineStorage storage(R"({"storage": {"controllers": [
      {"physicalDisks": [{"serialNumber": "S1"}, {"serialNumber": "S2"}, {"serialNumber": ""}]},
      {"identifyResult": -1, "physicalDisks": [{"serialNumber": "T1"}]}]}})");
  VeloraArrayController& first = storage.controller(0);
  VeloraArrayController& second = storage.controller(1);
  EXPECT_EQ(VeloraArrayTestHooks::lastIdentifyCall(first).kind, VeloraArrayIdentifyCall::kNone);

  std::vector<Disk> disks = first.getAllPhysicalDisks();
  EXPECT_EQ(first.identifyPhysicalDisks({disks[1]}, 50), 0);
  // The record is held as a copy, so it has to be fetched again after every further call.
  VeloraArrayIdentifyCall call = VeloraArrayTestHooks::lastIdentifyCall(first);
  EXPECT_EQ(call.kind, VeloraArrayIdentifyCall::kListedDisks);
  EXPECT_EQ(call.duration, 50u);
  EXPECT_EQ(call.serialNumbers, std::vector<std::string>{"S2"});
  EXPECT_EQ(call.callCount, 1u);

  // 4294967290 is above the largest signed 32-bit value, so a duration passed through an int on
  // the way would not come back the same.
  EXPECT_EQ(first.identifyAllPhysicalDisks(4294967290u), 0);
  call = VeloraArrayTestHooks::lastIdentifyCall(first);
  EXPECT_EQ(call.kind, VeloraArrayIdentifyCall::kAllDisks);
  EXPECT_EQ(call.duration, 4294967290u);
  // The disk with an empty serial number keeps its entry, so the list still lines up with the
  // three disks. The extra parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(call.serialNumbers, (std::vector<std::string>{"S1", "S2", ""}));
  EXPECT_EQ(call.callCount, 2u);

  EXPECT_LT(second.identifyPhysicalDisks(second.getAllPhysicalDisks(), 10), 0);
  EXPECT_LT(second.identifyAllPhysicalDisks(10), 0);
  call = VeloraArrayTestHooks::lastIdentifyCall(second);
  // Refused calls are recorded too: both failures count, and the result keeps the configured -1.
  // The first controller's count stays at 2.
  EXPECT_EQ(call.result, -1);
  EXPECT_EQ(call.callCount, 2u);
  EXPECT_EQ(VeloraArrayTestHooks::lastIdentifyCall(first).callCount, 2u);
}

TEST(VeloraArrayIdentifyTest, HookCountersShowConsumedValuesWithoutReloading) {
  InlineStorage storage(oneController(""));
  VeloraArrayController& controller = storage.controller();
  // Three different consumed values, 1, 5 and 7, make a mix-up between the fields visible. They
  // may exceed the current counters, which stay at 1.
  controller.setConsumedControllerDataCount(1);
  controller.setConsumedDiskVectorCount(5);
  controller.setConsumedPossibleSignificantDiskVectorChangeCount(7);
  // The edit comes before the counters are read: had the hook reloaded the description, the new
  // model would be expected to move the controller data counter past 1.
  storage.edit(oneController("\"data\": {\"model\": \"X\"}"));
  const VeloraArrayCounters counters = VeloraArrayTestHooks::counters(controller);
  EXPECT_EQ(counters.controllerData, 1u);
  EXPECT_EQ(counters.consumedControllerData, 1u);
  EXPECT_EQ(counters.diskVector, 1u);
  EXPECT_EQ(counters.consumedDiskVector, 5u);
  EXPECT_EQ(counters.possibleSignificantDiskVectorChange, 1u);
  EXPECT_EQ(counters.consumedPossibleSignificantDiskVectorChange, 7u);
}

}  // namespace

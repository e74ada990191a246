// Reload of a description file and the change counters: edits, no edit, formatting-only
// edits, bumps, bad and missing files, replaced files, and where a reload happens.
#include "StorageTestSupport.h"
#include "VeloraArrayTestHooks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// edited() looks for exact pieces of this text, down to the line break and the indentation before
// the second disk, so a change of spacing or field order here makes the edits below throw. The
// fragments they search for must also stay unique, since the first match is the one replaced:
// "bay": 2} with its closing brace, for example, picks out the second disk only.
const char* const kBase = R"({"storage": {"controllers": [{
  "key": "A",
  "data": {"batteryStatus": 1},
  "physicalDisks": [{"id": 0, "serialNumber": "S1", "enclosureBoxNumber": 1, "bay": 1},
                    {"id": 1, "serialNumber": "S2", "enclosureBoxNumber": 1, "bay": 2}],
  "logicalDisks": [{"serialNumber": "L1", "dataDriveIds": [0], "spareDriveIds": [1]}],
  "enclosures": [{"enclosureBoxNumber": 1}]
}]}})";

// The same description written differently: other spacing and order, a comment, numbers
// spelled in hexadecimal, and fields written out with their default values.
const char* const kBaseReformatted = R"({ "storage" : { "controllers" : [ {
  // the one controller
  "enclosures" : [ { "enclosureBoxNumber" : "0x1", "fanStatus": "0x8001" } ],
  "logicalDisks" : [ { "spareDriveIds": [1], "dataDriveIds": [0], "serialNumber": "L1" } ],
  "physicalDisks" : [
    { "bay": 1, "enclosureBoxNumber": 1, "serialNumber": "S1", "id": 0, "status": 1 },
    { "bay": "2", "enclosureBoxNumber": 1, "serialNumber": "S2", "id": 1 } ],
  "data" : { "batteryStatus" : "1", "model": "SIM Array Controller" },
  "key" : "A"
} ] } })";

// kBase with one replacement made in it.
std::string edited(const std::string& from, const std::string& to) {
  std::string text = kBase;
  const std::size_t at = text.find(from);
  // Throwing matters because several cases expect no counter to move. If a misspelled fragment
  // returned kBase unchanged, a case such as "identify result only" would pass without testing
  // anything.
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the description");
  return text.replace(at, from.size(), to);
}

// Holds either absolute counts or the differences between two readings. Tests fill it by position,
// so the order data, disks, significant is relied on throughout: {1, 2, 1} means that only the
// disk counter has moved on from its start of 1.
struct Counts {
  unsigned data, disks, significant;
  bool operator==(const Counts& o) const {
    return data == o.data && disks == o.disks && significant == o.significant;
  }
};

// GoogleTest uses this to print both sides of a failed EXPECT_EQ by name, so the counter that went
// wrong can be read from the failure message.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "{data " << c.data << ", disks " << c.disks << ", significant " << c.significant
             << "}";
}

// The counts as the system reads them (which reloads first).
Counts counts(VeloraArrayController& controller) {
  // A braced list is evaluated from left to right, so the data count is the first read to meet a
  // pending edit. The other two are read after it and, with no write in between, describe the same
  // file contents.
  return {controller.getControllerDataCount(), controller.getDiskVectorCount(),
          controller.getPossibleSignificantDiskVectorChangeCount()};
}

// Tests write to the file and read through the controller, and no step tells the controller that
// the file has changed. What a test sees therefore comes from the getters noticing the edit
// themselves.
class VeloraArrayReloadTest : public ::testing::Test {
 protected:
  // The file has to hold a description before open() walks the source, because a walk that finds
  // no controllers is not made good by writing the file later.
  void SetUp() override { file.write(kBase); }

  // A data source over the file, walked.
  std::unique_ptr<InternalVeloraArrayControllerMRA> open() {
    std::unique_ptr<InternalVeloraArrayControllerMRA> source(
        internalVeloraArrayControllerMRAFactory(logger));
    // The controller pointer is not owned by the fixture. Callers keep the returned source in a
    // local variable for as long as they use the pointer, and a new call to open() replaces it.
    controller = source->getFirstData();
    return source;
  }

  DescriptionFileFixture file;
  LogCapture log;
  Logger logger{"VeloraArrayTest"};
  VeloraArrayController* controller = nullptr;
};

// Counts begin at 1 and consumed values at 0, so the two differ until a consumer stores what it
// has read. The last check shows that storing consumed values does not feed back into the counts.
TEST_F(VeloraArrayReloadTest, CountersStartAtOneAndConsumedValuesAtZero) {
  const auto source = open();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
  EXPECT_EQ(controller->getConsumedControllerDataCount(), 0u);
  EXPECT_EQ(controller->getConsumedDiskVectorCount(), 0u);
  EXPECT_EQ(controller->getConsumedPossibleSignificantDiskVectorChangeCount(), 0u);
  controller->setConsumedDiskVectorCount(1);
  controller->setConsumedControllerDataCount(1);
  controller->setConsumedPossibleSignificantDiskVectorChangeCount(1);
  EXPECT_EQ(controller->getConsumedControllerDataCount(), 1u);
  EXPECT_EQ(controller->getConsumedDiskVectorCount(), 1u);
  EXPECT_EQ(controller->getConsumedPossibleSignificantDiskVectorChangeCount(), 1u);
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
}

TEST_F(VeloraArrayReloadTest, EditsAdvanceTheirCountersOnce) {
  // The expected counts are absolute: each case starts from {1, 1, 1}, so {1, 2, 2} stands for one
  // step of the disk counter and one of the significant counter.
  struct Case {
    const char* name;
    std::string description;
    Counts after;
  };
  // A disk's serial number, bay, presence or absence moves both disk counters, while its status,
  // the logical drive members and the enclosure fan move only the plain one. A bump value is
  // compared and not added: "disks": 3 takes the count from 1 to 2, and "significant": "7" also
  // adds just one.
  const Case cases[] = {
      {"no edit", kBase, {1, 1, 1}},
      {"formatting only", kBaseReformatted, {1, 1, 1}},
      {"data field with a bit", edited("\"batteryStatus\": 1", "\"batteryStatus\": 3"), {2, 1, 1}},
      {"data field without a bit",
       edited("\"batteryStatus\": 1",
              "\"batteryStatus\": 1, "
              "\"controllerTemperature\": 60"),
       {2, 1, 1}},
      {"disk status", edited("\"bay\": 2}", "\"bay\": 2, \"status\": 3}"), {1, 2, 1}},
      {"disk added", edited("\"bay\": 2}", "\"bay\": 2}, {\"serialNumber\": \"S3\"}"), {1, 2, 2}},
      {"disk removed",
       edited(",\n                    {\"id\": 1, \"serialNumber\": \"S2\", "
              "\"enclosureBoxNumber\": 1, "
              "\"bay\": 2}",
              ""),
       {1, 2, 2}},
      {"disk moved to another bay", edited("\"bay\": 2}", "\"bay\": 5}"), {1, 2, 2}},
      {"disk serial number", edited("\"S2\"", "\"S9\""), {1, 2, 2}},
      {"logical drive members",
       edited("\"spareDriveIds\": [1]", "\"spareDriveIds\": []"),
       {1, 2, 1}},
      {"enclosure fan",
       edited("{\"enclosureBoxNumber\": 1}",
              "{\"enclosureBoxNumber\": 1, \"fanStatus\": \"0x8003\"}"),
       {1, 2, 1}},
      {"bump data",
       edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"data\": 1},"),
       {2, 1, 1}},
      {"bump disks",
       edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"disks\": 1},"),
       {1, 2, 1}},
      {"bump significant",
       edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"significant\": \"7\"},"),
       {1, 1, 2}},
      {"data and disks at once",
       edited("\"batteryStatus\": 1}", "\"batteryStatus\": 2}, \"bump\": {\"disks\": 3}"),
       {2, 2, 1}},
      {"identify result only",
       edited("\"key\": \"A\",", "\"key\": \"A\", \"identifyResult\": -1,"),
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    // The base text goes back before the new source is opened. Otherwise the source would start
    // from the previous case's edit, and the step being measured would be a different one.
    file.write(kBase);
    // The previous case's source went out of scope at the end of the last pass, so no controller
    // is in use across this reset. The source opened next starts its counts at 1 again, as the
    // table assumes.
    hw::HardwareDescription::resetForTests();
    const auto source = open();
    ASSERT_NE(controller, nullptr) << c.name;
    file.write(c.description);
    EXPECT_EQ(counts(*controller), c.after) << c.name;
    // Nothing is written between the two readings, so a reload that counted the same edit again on
    // each read would fail here.
    EXPECT_EQ(counts(*controller), c.after) << c.name << ", read again";
  }
  // The log is not cleared inside the loop, so this one check covers all the cases.
  EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

// Pairs of controllers: an edit that changes only how a value is written moves no counter;
// one that changes a value read, or the order of a list whose order counts, moves the
// counters of what it changed.
TEST(VeloraArrayEditTest, OnlyChangedValuesMoveTheCounters) {
  // The texts before and after are members of a single controller object, which oneController()
  // wraps into a full description. The last field holds differences and not absolute counts.
  struct Case {
    const char* name;
    const char* before;
    const char* after;
    Counts moved;
  };
  // Values are compared after parsing: the replaced disk keys "10" and "0xA" both mean ten, so
  // that case moves nothing. Fields are compared one by one: moving "S1" from serialNumber to
  // model keeps the same texts in the same sequence, yet must count as a change. For the missing
  // SeekCount, the text "none" has to equal 18446744073709551615, the largest unsigned 64-bit
  // value.
  const Case cases[] = {
      {"location bytes spelled in hexadecimal",
       R"("data": {"physloc": [2, 0, 16, 0, 0, 0, 0, 0]})",
       R"("data": {"physloc": ["0x2", 0, "0x10", "0", 0, 0, 0, 0]})",
       {0, 0, 0}},
      {"no location given as text or as bytes",
       R"("data": {"physloc": "null"})",
       R"("data": {"physloc": [0, 0, 0, 0, 0, 0, 0, 0]})",
       {0, 0, 0}},
      {"one location byte",
       R"("data": {"physloc": [2, 0, 16, 0, 0, 0, 0, 0]})",
       R"("data": {"physloc": [2, 0, 17, 0, 0, 0, 0, 0]})",
       {1, 0, 0}},
      {"default ports written out", R"("data": {})", R"("data": {"sasPorts": ["1I"]})", {0, 0, 0}},
      {"ports emptied", R"("data": {})", R"("data": {"sasPorts": []})", {1, 0, 0}},
      {"ports reordered",
       R"("data": {"sasPorts": ["1I", "2E"]})",
       R"("data": {"sasPorts": ["2E", "1I"]})",
       {1, 0, 0}},
      {"failing getters in another order and repeated",
       R"("data": {"fail": ["getModel", "getPhysloc"]})",
       R"("data": {"fail": ["getPhysloc", "getModel", "getPhysloc"]})",
       {0, 0, 0}},
      {"one more failing getter",
       R"("data": {"fail": ["getModel"]})",
       R"("data": {"fail": ["getModel", "getPhysloc"]})",
       {1, 0, 0}},
      {"empty texts written out",
       R"("physicalDisks": [{"serialNumber": "S1"}])",
       R"("physicalDisks": [{"serialNumber": "S1", "model": "", "port": ""}])",
       {0, 0, 0}},
      {"disk key as a number or a text",
       R"("physicalDisks": [{"key": 7}])",
       R"("physicalDisks": [{"key": "7"}])",
       {0, 0, 0}},
      {"counter without a value",
       R"("physicalDisks": [{"statistics": {"SeekCount": "none"}}])",
       R"("physicalDisks": [{"statistics": {"SeekCount": 18446744073709551615}}])",
       {0, 0, 0}},
      {"counter spelled in hexadecimal",
       R"("physicalDisks": [{"statistics": {"SeekCount": 16}}])",
       R"("physicalDisks": [{"statistics": {"SeekCount": "0x10", "HotPlugCount": 0}}])",
       {0, 0, 0}},
      {"one counter",
       R"("physicalDisks": [{"statistics": {"SeekCount": 16}}])",
       R"("physicalDisks": [{"statistics": {"SeekCount": 17}}])",
       {0, 1, 0}},
      {"paths reordered",
       R"("physicalDisks": [{"paths": [{"port": "1I"}, {"port": "2E", "status": 2}]}])",
       R"("physicalDisks": [{"paths": [{"port": "2E", "status": 2}, {"port": "1I"}]}])",
       {0, 1, 0}},
      {"path status spelled out",
       R"("physicalDisks": [{"paths": [{"port": "1I"}]}])",
       R"("physicalDisks": [{"paths": [{"status": "0", "port": "1I"}]}])",
       {0, 0, 0}},
      {"disks reordered",
       R"("physicalDisks": [{"serialNumber": "S1"}, {"serialNumber": "S2"}])",
       R"("physicalDisks": [{"serialNumber": "S2"}, {"serialNumber": "S1"}])",
       {0, 1, 1}},
      {"one text moved to the next field",
       R"("physicalDisks": [{"serialNumber": "S1", "model": ""}])",
       R"("physicalDisks": [{"serialNumber": "", "model": "S1"}])",
       {0, 1, 1}},
      {"member ids reordered",
       R"("logicalDisks": [{"dataDriveIds": [0, 1]}])",
       R"("logicalDisks": [{"dataDriveIds": [1, 0]}])",
       {0, 1, 0}},
      {"replaced disks spelled otherwise",
       R"("logicalDisks": [{"replacedDiskIds": {"2": 0, "10": 1}}])",
       R"("logicalDisks": [{"replacedDiskIds": {"0xA": "1", "2": "0x0"}}])",
       {0, 0, 0}},
      {"one replaced disk",
       R"("logicalDisks": [{"replacedDiskIds": {"2": 0}}])",
       R"("logicalDisks": [{"replacedDiskIds": {"2": 1}}])",
       {0, 1, 0}},
      {"enclosure without lists or with empty ones",
       R"("enclosures": [{}])",
       R"("enclosures": [{"paths": []}], "logicalDisks": [], "physicalDisks": [])",
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    InlineStorage storage(oneController(c.before));
    VeloraArrayController& controller = storage.controller();
    // This reading has to come before the edit, as it is the baseline that is subtracted below.
    const Counts before = counts(controller);
    storage.edit(oneController(c.after));
    const Counts after = counts(controller);
    // The subtraction is unsigned, so a counter that went backwards would wrap to a huge number
    // and fail, not pass as a small difference.
    EXPECT_EQ((Counts{after.data - before.data, after.disks - before.disks,
                      after.significant - before.significant}),
              c.moved)
        << c.name;
    // Without the two log checks, a text that was refused with a message could pass for a harmless
    // edit in the cases that expect {0, 0, 0}.
    EXPECT_TRUE(storage.log.texts(LogLevel::Error).empty()) << c.name;
    EXPECT_TRUE(storage.log.texts(LogLevel::Warning).empty()) << c.name;
  }
}

TEST_F(VeloraArrayReloadTest, FormattingOnlyEditKeepsTheSectionAndItsGeneration) {
  const hw::DescriptionSnapshot before = hw::HardwareDescription::current(logger);
  const auto storage = before.section("storage", logger);
  ASSERT_NE(storage, nullptr);
  // Two added newlines change the size and bytes of the file but no value in it, so the file has
  // to be looked at again without producing a new generation.
  file.write(std::string(kBase) + "\n\n");
  const hw::DescriptionSnapshot spaced = hw::HardwareDescription::current(logger);
  EXPECT_EQ(spaced.generation(), before.generation());
  // This compares pointers, not contents: a freshly built section with equal values would fail.
  // Code that holds a section can thus use its identity to tell whether anything changed.
  EXPECT_EQ(spaced.section("storage", logger), storage);
  file.write(edited("\"S2\"", "\"S9\""));
  const hw::DescriptionSnapshot changed = hw::HardwareDescription::current(logger);
  EXPECT_EQ(changed.generation(), before.generation() + 1);
  EXPECT_NE(changed.section("storage", logger), storage);
}

// The bump values go 1, 1, 2 while the data count goes 2, 2, 3. A new step needs a bump value that
// differs from the one loaded last.
TEST_F(VeloraArrayReloadTest, RepeatedBumpValueAdvancesNothingMore) {
  const auto source = open();
  file.write(edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"data\": 1},"));
  EXPECT_EQ(counts(*controller), (Counts{2, 1, 1}));
  // The extra member "x" makes the text differ from the previous one while the bump value stays at
  // 1, so the file really is a new one and still nothing advances.
  file.write(edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"data\": 1}, \"x\": 0,"));
  EXPECT_EQ(counts(*controller), (Counts{2, 1, 1}));
  file.write(edited("\"key\": \"A\",", "\"key\": \"A\", \"bump\": {\"data\": 2},"));
  EXPECT_EQ(counts(*controller), (Counts{3, 1, 1}));
}

TEST_F(VeloraArrayReloadTest, CurrentListsShowAnEditAtOnce) {
  const auto source = open();
  EXPECT_EQ(controller->getAllPhysicalDisks().size(), 2u);
  file.write(edited("\"bay\": 2}", "\"bay\": 2}, {\"serialNumber\": \"S3\", \"totalBlocks\": 9}"));
  const std::vector<VeloraArrayPhysicalDisk> disks = controller->getAllPhysicalDisks();
  ASSERT_EQ(disks.size(), 3u);
  // The new disk comes last in the file and is therefore at index 2. Its block count of 9 shows
  // that the fields of the added entry were read, not just that the list grew.
  EXPECT_EQ(disks[2].getTotalBlocks(), 9u);
}

// Only the current getters and the counts reload; snapshots, identify and the flags read
// what was loaded.
TEST_F(VeloraArrayReloadTest, ReloadHappensOnlyAtTheCurrentGettersAndCounts) {
  const auto source = open();
  // This edit stays pending through all the calls below. If one of them reloaded, the controller
  // data counter would go to 2.
  file.write(edited("\"batteryStatus\": 1", "\"batteryStatus\": 3"));
  VeloraArrayControllerData last;
  std::vector<VeloraArrayLogicalDisk> lastLogical;
  controller->getLastAllPhysicalDisks();
  controller->getLastAllEnclosures();
  controller->getLastLogicalDisks(lastLogical);
  controller->getLastVLData(last);
  controller->getConsumedDiskVectorCount();
  controller->getConsumedControllerDataCount();
  controller->getConsumedPossibleSignificantDiskVectorChangeCount();
  controller->identifyAllPhysicalDisks(10);
  controller->getSupportsVeloraCarrierAuthentication();
  // The counter is read through the test hook because getControllerDataCount() would itself reload
  // and pick up the pending edit, which would hide the result.
  EXPECT_EQ(VeloraArrayTestHooks::counters(*controller).controllerData, 1u);

  using Reader = void (*)(VeloraArrayController&);
  // Each reader gets an edit of its own in the loop below, so none can rely on an earlier one
  // having loaded it. The lambdas capture nothing, which lets them convert to the plain function
  // pointer type.
  const Reader reloading[] = {
      [](VeloraArrayController& c) { c.getVLData(); },
      [](VeloraArrayController& c) { c.getAllPhysicalDisks(); },
      [](VeloraArrayController& c) { c.getAllLogicalDisks(); },
      [](VeloraArrayController& c) { c.getAllEnclosures(); },
      [](VeloraArrayController& c) { c.getDiskVectorCount(); },
      [](VeloraArrayController& c) { c.getControllerDataCount(); },
      [](VeloraArrayController& c) { c.getPossibleSignificantDiskVectorChangeCount(); },
  };
  unsigned expected = 1;
  // This matches the value still waiting in the file, so that the first pass writes 2 and the
  // passes after it alternate between 3 and 2.
  int battery = 3;
  for (Reader read : reloading) {
    // The value has to differ from the one loaded last, or the reload would move no counter. With
    // seven readers the expected count runs from 2 up to 8.
    battery = battery == 3 ? 2 : 3;
    file.write(edited("\"batteryStatus\": 1", "\"batteryStatus\": " + std::to_string(battery)));
    read(*controller);
    EXPECT_EQ(VeloraArrayTestHooks::counters(*controller).controllerData, ++expected);
  }
}

TEST_F(VeloraArrayReloadTest, TheLayerNeverWritesSnapshotsOrConsumedValues) {
  const auto source = open();
  std::vector<VeloraArrayPhysicalDisk> disks = controller->getAllPhysicalDisks();
  // Paths are set on a local copy of the disks, and reach the controller only through
  // setLastAllPhysicalDisks() on the next line.
  disks[0].setLastAllPhysicalPaths({VeloraArrayPhysicalPath("1I", 2)});
  controller->setLastAllPhysicalDisks(disks);
  controller->setConsumedDiskVectorCount(1);
  file.write(edited("\"S2\"", "\"S9\""));
  // This call performs the reload. The checks that follow would prove nothing without it, because
  // the getters for the last values do not load the edit.
  EXPECT_EQ(controller->getDiskVectorCount(), 2u);
  const std::vector<VeloraArrayPhysicalDisk> last = controller->getLastAllPhysicalDisks();
  ASSERT_EQ(last.size(), 2u);
  // The file now says "S9", but the snapshot still holds the disk as it was when stored. A
  // consumer can therefore compare the old list with the current one after a reload.
  EXPECT_EQ(last[1].getSerialNumber(), "S2");
  EXPECT_EQ(last[0].getLastAllPhysicalPaths().size(), 1u);
  EXPECT_EQ(controller->getConsumedDiskVectorCount(), 1u);
  // The disks of the current list are built from the description and do not take over the path
  // snapshot stored with the last list.
  EXPECT_TRUE(controller->getAllPhysicalDisks()[0].getLastAllPhysicalPaths().empty());
  VeloraArrayControllerData lastData;
  std::string serial;
  controller->getLastVLData(lastData);
  // No last controller data was set in this test, so the getter has to report failure with a
  // nonzero result, even after a reload has read the current data.
  EXPECT_NE(lastData.getControllerSerialNumber(serial), 0);
}

TEST_F(VeloraArrayReloadTest, SharedSnapshotsAreTheStoredOnesAndAKeptOneNeverChanges) {
  const auto source = open();
  // Before anything is stored the shared snapshot is an empty list and not a null pointer, so
  // callers can dereference it straight away.
  EXPECT_TRUE(controller->sharedLastPhysicalDisks()->empty());
  controller->setLastAllPhysicalDisks(controller->getAllPhysicalDisks());
  const VeloraArrayController::PhysicalDisks kept = controller->sharedLastPhysicalDisks();
  ASSERT_EQ(kept->size(), 2u);
  // The comparison is between pointers, so two separate lists with equal disks would not satisfy
  // it.
  EXPECT_EQ(kept, controller->sharedLastPhysicalDisks()) << "handed out without a copy";

  // A later set replaces the snapshot; the one kept is left as it was.
  std::vector<VeloraArrayPhysicalDisk> one = controller->getAllPhysicalDisks();
  one.pop_back();
  controller->setLastAllPhysicalDisks(one);
  EXPECT_EQ(kept->size(), 2u);
  EXPECT_EQ(controller->sharedLastPhysicalDisks()->size(), 1u);

  // A shared set is what the copying getters read; a null one reads as an empty list.
  controller->setSharedLastPhysicalDisks(kept);
  EXPECT_EQ(controller->getLastAllPhysicalDisks().size(), 2u);
  controller->setSharedLastPhysicalDisks(nullptr);
  controller->setSharedLastLogicalDisks(nullptr);
  controller->setSharedLastEnclosures(nullptr);
  EXPECT_TRUE(controller->getLastAllPhysicalDisks().empty());
  // The vector starts with one element so that the check for emptiness shows the getter replacing
  // its contents. With an empty vector, a getter that did nothing would pass too.
  std::vector<VeloraArrayLogicalDisk> logical(1);
  controller->getLastLogicalDisks(logical);
  EXPECT_TRUE(logical.empty());
  // Setting null did not leave a null pointer behind: the shared getter still returns something
  // that can be dereferenced.
  EXPECT_TRUE(controller->sharedLastEnclosures()->empty());
}

// A file that cannot be used is refused as a whole. Even the one with a repeated key, which is
// valid JSON, leaves both disks and all the counts as they were.
TEST_F(VeloraArrayReloadTest, BadFileKeepsTheOldDescriptionAndIsLoggedOnce) {
  const auto source = open();
  const char* const bad[] = {
      "{\"storage\": {\"controllers\": [",                              // not JSON
      "[1, 2]",                                                         // not an object
      R"({"storage": {"controllers": [{"key": "A"}, {"key": "A"}]}})",  // one key twice
  };
  for (const char* text : bad) {
    // Clearing here ties the single error expected below to this text alone.
    log.clear();
    file.write(text);
    // Each pass makes four reads that can reload, twelve in all for each text. One error at the
    // end shows that a file already refused is not reported again on every read.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(counts(*controller), (Counts{1, 1, 1})) << text;
      EXPECT_EQ(controller->getAllPhysicalDisks().size(), 2u) << text;
    }
    const std::vector<std::string> errors = log.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find(file.path()), std::string::npos) << errors[0];
  }
  log.clear();
  // The first good file after the bad ones holds the same values as the description that was kept,
  // so recovery alone moves nothing. The battery edit after it then counts as a single step from 1
  // to 2.
  file.write(kBaseReformatted);
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
  file.write(edited("\"batteryStatus\": 1", "\"batteryStatus\": 3"));
  EXPECT_EQ(counts(*controller), (Counts{2, 1, 1}));
  EXPECT_TRUE(log.records().empty());
}

TEST_F(VeloraArrayReloadTest, RemovedFileKeepsTheDescriptionAndIsLoggedOnce) {
  const auto source = open();
  file.remove();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->getAllPhysicalDisks().size(), 2u);
  EXPECT_EQ(log.count(LogLevel::Error, "cannot be read"), 1u);
  // The file returns with the values that were kept while it was gone, so neither its absence nor
  // its return counts as a change. The next real edit is then compared with that kept description.
  file.write(kBase);
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
  file.write(edited("\"S2\"", "\"S9\""));
  EXPECT_EQ(counts(*controller), (Counts{1, 2, 2}));
}

// The first read loads the file before it is rewritten. "S7" is as long as "S2" and the file is
// overwritten where it stands, so its size cannot give the change away.
TEST_F(VeloraArrayReloadTest, InPlaceRewriteOfTheSameSizeIsSeen) {
  const auto source = open();
  EXPECT_EQ(controller->getAllPhysicalDisks()[1].getSerialNumber(), "S2");
  file.overwrite(edited("\"S2\"", "\"S7\""));
  EXPECT_EQ(controller->getAllPhysicalDisks()[1].getSerialNumber(), "S7");
}

TEST_F(VeloraArrayReloadTest, ControllersAreWalkedOnceAndKeptByKey) {
  file.write(R"({"storage": {"controllers": [{"key": "A"}, {"key": "B"}]}})");
  const auto source = open();
  VeloraArrayController* second = source->getNextData(controller);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(source->getNextData(second), nullptr);

  // B moves to the front and gains a disk, A loses its description, C is new.
  file.write(R"({"storage": {"controllers": [
      {"key": "B", "physicalDisks": [{"serialNumber": "S1"}]}, {"key": "C"}]}})");
  // Losing its entry is not a change for A: it keeps its last description and its counts, just as
  // it would if the whole file were missing.
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
  // B is now first in the file but is still found by its key. If position were used, this edit
  // would have reached A instead.
  EXPECT_EQ(counts(*second), (Counts{1, 2, 2}));
  EXPECT_EQ(source->getFirstData(), controller);
  // The walk still ends after B, so C does not become a controller of a source that has already
  // been walked.
  EXPECT_EQ(source->getNextData(second), nullptr);
  // B keeps the defaults of its walk number.
  std::string serial;
  second->getVLData().getControllerSerialNumber(serial);
  // The default serial number comes from B's place in the original walk, which was second. It must
  // not turn into that of the first controller when the entry moves.
  EXPECT_EQ(serial, "SIMCTL2");
  EXPECT_EQ(second->getAllPhysicalDisks().size(), 1u);
}

TEST_F(VeloraArrayReloadTest, ControllersWithoutKeysAreMatchedByPosition) {
  file.write(R"({"storage": {"controllers": [{}, {}]}})");
  const auto source = open();
  VeloraArrayController* second = source->getNextData(controller);
  file.write(R"({"storage": {"controllers": [{}, {"data": {"batteryStatus": 2}}]}})");
  // Only the second entry was edited, and only the second controller may react. With no keys to go
  // by, an entry put in front of the others would shift every match by one.
  EXPECT_EQ(counts(*controller), (Counts{1, 1, 1}));
  EXPECT_EQ(counts(*second), (Counts{2, 1, 1}));
}

TEST(VeloraArrayStartTest, MissingOrUnusableDescriptionGivesNoControllers) {
  // A null pointer stands for a file that is not written at all. The other texts go from invalid
  // JSON through a list of the wrong type to valid objects with no controllers in them.
  const char* const descriptions[] = {nullptr, "not json", R"({"storage": {"controllers": 5}})",
                                      R"({"storage": {}})", "{}"};
  for (const char* text : descriptions) {
    DescriptionFileFixture file;
    if (text != nullptr) file.write(text);
    LogCapture log;
    Logger logger("VeloraArrayTest");
    std::unique_ptr<InternalVeloraArrayControllerMRA> source(
        internalVeloraArrayControllerMRAFactory(logger));
    // An unusable description still yields a source. The failure shows in an empty walk, so
    // callers have to check getFirstData() and not the factory result.
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getFirstData(), nullptr) << (text ? text : "missing");
    EXPECT_EQ(source->getNextData(nullptr), nullptr);
    // The count is taken after both walk calls, so asking again for controllers that are not there
    // must not repeat the message.
    EXPECT_EQ(
        log.count(LogLevel::Error, "no storage controllers in hardware description " + file.path()),
        1u)
        << (text ? text : "missing");
    // Fixing the file later adds no controller.
    file.write(kBase);
    EXPECT_EQ(source->getFirstData(), nullptr);
  }
}

TEST(VeloraArrayStartTest, DataSourcesKeepTheirOwnCounters) {
  InlineStorage first(oneController("\"data\": {}"));
  Logger logger("VeloraArrayTest");
  // The first source does not read its counts between this edit and the next, so it goes from its
  // starting data to model "Y" in one step and ends at 2, not 3.
  first.edit(oneController("\"data\": {\"model\": \"X\"}"));
  std::unique_ptr<InternalVeloraArrayControllerMRA> second(
      internalVeloraArrayControllerMRAFactory(logger));
  VeloraArrayController* other = second->getFirstData();
  first.edit(oneController("\"data\": {\"model\": \"Y\"}"));
  EXPECT_EQ(first.controller().getControllerDataCount(), 2u);
  EXPECT_EQ(other->getControllerDataCount(), 2u);
  // The second source has loaded the last edit in the meantime. That reload must not move the
  // counter of the first source again.
  EXPECT_EQ(first.controller().getControllerDataCount(), 2u);
}

}  // namespace

namespace {

// Several data sources and threads read while another thread keeps editing the
// description: every read sees one whole description, and each counter moves at most once
// per edit.
TEST(VeloraArrayConcurrencyTest, ReadersAndAnEditorOnSeveralThreads) {
  // The two descriptions differ by one disk, so each switch between them changes both the disk
  // list and its significant part. A whole description gives 2 or 3 disks and no other number.
  const std::string descriptions[] = {
      oneController(R"("physicalDisks": [{"serialNumber": "S1"}, {"serialNumber": "S2"}])"),
      oneController(R"("physicalDisks": [{"serialNumber": "S1"}, {"serialNumber": "S2"},
                                         {"serialNumber": "S3"}])")};
  InlineStorage storage(descriptions[0]);
  const int kEdits = 60;
  std::vector<std::thread> threads;
  std::atomic<bool> torn{false};
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The storage and
    // the flag are captured by reference, which holds because every thread is joined before they
    // go out of scope.
    threads.emplace_back([&storage, &torn, t] {
      Logger logger("VeloraArrayTest");
      std::unique_ptr<InternalVeloraArrayControllerMRA> own(
          internalVeloraArrayControllerMRAFactory(logger));
      VeloraArrayController* mine = own->getFirstData();
      for (int i = 0; i < 300; ++i) {
        // Threads 0 and 2 share one controller, which puts concurrent reloads on the same object,
        // while 1 and 3 read through sources of their own. A thread without a controller of its
        // own falls back to the shared one.
        VeloraArrayController& controller =
            (t % 2 == 0 || mine == nullptr) ? storage.controller() : *mine;
        const std::size_t count = controller.getAllPhysicalDisks().size();
        if (count != 2 && count != 3) torn = true;
        controller.getDiskVectorCount();
        controller.setConsumedDiskVectorCount(static_cast<unsigned>(i));
      }
    });
  }
  // Storage starts with the first description, so the pass with i = 0 writes the second one and
  // every edit changes something. There is no waiting for readers, which may miss edits in
  // between.
  for (int i = 0; i < kEdits; ++i) storage.edit(descriptions[(i + 1) % 2]);
  // Joining first means that the flag and the counters are final when they are checked.
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(torn);
  const VeloraArrayCounters counters = VeloraArrayTestHooks::counters(storage.controller());
  EXPECT_GE(counters.diskVector, 1u);
  // The count starts at 1 and 60 edits can add at most one each, which gives 61. It may be lower,
  // because a reader that misses two edits in a row finds the description it already had.
  EXPECT_LE(counters.diskVector, 1u + kEdits);
  // Each change seen here adds or removes a disk, so both counters must move together. A
  // difference would mean that one of them lost or repeated a step under concurrent reloads.
  EXPECT_EQ(counters.diskVector, counters.possibleSignificantDiskVectorChange);
}

}  // namespace

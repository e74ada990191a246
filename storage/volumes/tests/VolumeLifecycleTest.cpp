// The logical drives' instances through the storage library: the order the discovery makes
// a drive's instances in and its log lines, a drive added to or removed from the
// description between two "PerformWork" runs (with the cache association of a removed
// drive), and cache pairs only at discovery.
#include "StorageFixture.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// The object path "PerformWork" is invoked on: its namespace, its class and its one key, in the
// quoted form a path's text has.
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

typedef std::vector<std::string> Names;

// The classes of a drive's own model, elements and associations.
const std::set<std::string> kVolumeClasses = {
    "ZEL_VLStorageVolume",
    "ZEL_VLArraySystemStorageVolume",
    "ZEL_VLSCSIProtocolControllerStorageVolume",
    "ZEL_VLStorageSetting",
    "ZEL_VLStorageVolumeStorageSetting",
    "ZEL_VLStorageExtentStorageVolume",
    "ZEL_VLCacheVolumeStorageVolume",
};

// Two data disks and a spare.
const char* const kDisks = R"(
  {"id": 0, "serialNumber": "D0", "model": "VX", "enclosureBoxNumber": 1, "bay": 1},
  {"id": 1, "serialNumber": "D1", "model": "VX", "enclosureBoxNumber": 1, "bay": 2},
  {"id": 2, "serialNumber": "S2", "model": "VX", "enclosureBoxNumber": 1, "bay": 3,
   "configuration": 3})";

// A drive over both data disks.
const char* const kMirror =
    R"({"serialNumber": "LD1", "logicalVolumeNumber": 1, "dataDriveIds": [0, 1]})";
// A drive over the first data disk.
const char* const kSimple =
    R"({"serialNumber": "LD2", "logicalVolumeNumber": 2, "dataDriveIds": [0]})";
// A cache pair: the cache volume names the cached volume's number.
const char* const kCache = R"({"serialNumber": "CACHE", "logicalVolumeNumber": 9,
  "logicalVolumeType": 2, "relatedLUN": 8})";
// Its number, 8, is the "relatedLUN" of kCache, and its type 3 answers the cache's type 2. Neither
// drive lists data disks, so a pair can be loaded without member disks playing a part.
const char* const kCached =
    R"({"serialNumber": "CACHED", "logicalVolumeNumber": 8, "logicalVolumeType": 3})";

// The disks and the controller's serial number are the same in every description made here, so two
// loads in one test differ only in their logical drives. The separator is chosen by whether the
// list is still empty: one drive gives no comma, two give one between them.
std::string server(const std::vector<std::string>& drives) {
  std::string list;
  for (const std::string& drive : drives) list += (list.empty() ? "" : ", ") + drive;
  return std::string(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"},)") +
         R"("physicalDisks": [)" + kDisks + R"(], "logicalDisks": [)" + list + "]}]}}";
}

// The tests compare what the library serves and logs before and after a change of description. The
// order matters: load a description, make a request so that its drives are discovered, load the
// changed description, then call performWork and look again.
class VolumeLifecycleTest : public StorageFixture {
 protected:
  // The drive-model classes whose constructors logged in `log`, in order.
  static Names madeClasses(const std::string& log) {
    // The captured group is the class name alone. The parentheses after "cxtor" are escaped, so
    // they match the literal text of the log line.
    static const std::regex kCxtor("ZELVeloraArray:(ZEL_\\w+): cxtor\\(\\)");
    Names classes;
    for (std::sregex_iterator it(log.begin(), log.end(), kCxtor), end; it != end; ++it) {
      // Constructors of other classes log in the same form; they are dropped here so that only the
      // drive model's sequence is left. Repeats are kept, as the tests check how often a class was
      // made as well as when.
      if (kVolumeClasses.count((*it)[1]) != 0) classes.push_back((*it)[1]);
    }
    return classes;
  }
  static Names providerLines(const std::string& log) {
    // The space after the colon keeps these lines apart from the constructor lines, where the
    // class name follows the colon at once. The group stops at the line's end and may be empty.
    static const std::regex kLine("ZELVeloraArray: ([^\\n]*)");
    Names lines;
    for (std::sregex_iterator it(log.begin(), log.end(), kLine), end; it != end; ++it) {
      lines.push_back((*it)[1]);
    }
    return lines;
  }
  std::string performWork() {
    // The log's length before the call marks where this run's lines begin, so the result holds
    // nothing of the discovery or of earlier runs. This needs a log that only grows between the
    // two reads.
    const std::size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    // A fatal assertion can't be used in a function that returns a value, so a failed run is
    // recorded here and the test goes on with whatever was logged.
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
  std::size_t countOf(const std::string& className) { return sortedNames(className).size(); }
  std::string volumeOf(const std::string& serial) {
    for (const std::string& each : sortedNames("ZEL_VLStorageVolume")) {
      // The closing quote is part of the search, so "LD1" does not match a longer serial number
      // such as "LD10".
      if (each.find("DeviceID=\"" + serial + "\"") != std::string::npos) return each;
    }
    // An unknown serial number gives an empty string. A comparison with Names{volumeOf(...)} still
    // fails then, since a list of one empty string differs from an empty enumeration.
    return {};
  }
  // Every association of the drive-model classes that names `end`.
  Names referencesOf(const std::string& end) {
    const cimom::Reply reply = om->referenceNames(path(end).get(), {});
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
};

// The instances are made drive by drive, not class by class. The five head classes come first for
// each drive, then one extent association for each data disk: 5 + 2 for kMirror and 5 + 1 for
// kSimple, 13 constructor lines in all.
TEST_F(VolumeLifecycleTest, DiscoveryMakesEachDrivesInstancesInOrder) {
  load(server({kMirror, kSimple}));
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  const Names head = {"ZEL_VLStorageVolume", "ZEL_VLArraySystemStorageVolume",
                      "ZEL_VLSCSIProtocolControllerStorageVolume", "ZEL_VLStorageSetting",
                      "ZEL_VLStorageVolumeStorageSetting"};
  Names expected = head;
  expected.insert(expected.end(), 2, "ZEL_VLStorageExtentStorageVolume");
  expected.insert(expected.end(), head.begin(), head.end());
  expected.push_back("ZEL_VLStorageExtentStorageVolume");
  EXPECT_EQ(madeClasses(logText()), expected);
  for (const std::string& className : kVolumeClasses) {
    // Neither drive is a cache volume, so this class has no instance here and the check below
    // would fail for it.
    if (className == "ZEL_VLCacheVolumeStorageVolume") continue;
    EXPECT_FALSE(sortedNames(className).empty()) << className;
  }
}

TEST_F(VolumeLifecycleTest, DiscoveryLogsTheDriveStep) {
  load(server({kMirror, kSimple}));
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  const Names lines = providerLines(logText());
  // What was logged before the drive step is cut off, so the comparison starts at a known line. If
  // the line is missing, the assertion below ends the test before an empty step is compared.
  const auto start = std::find(lines.begin(), lines.end(), "before _createAllLogicalDiskInstances");
  ASSERT_NE(start, lines.end());
  const Names step(start, lines.end());
  // Each drive's block follows its own data disks: logical 0 matches D0 and D1, logical 1 matches
  // D0 again. The spare S2 is counted in the spare size but matches neither drive.
  const Names expected = {"before _createAllLogicalDiskInstances",
                          "spare disk path size: 1",
                          "non spare disk path size: 2",
                          "_createAllLogicalDiskInstances",
                          "managedInstances size 0:",
                          "spare disk path size 1:",
                          "non spare disk path size 2:",
                          "previous physical disks for logical in create 0 size 2:",
                          "num physical disks 2 for logical 0:",
                          "non spare 0 match phys 0:",
                          "non spare serial D0, path ",
                          "phys serial D0, path ",
                          "non spare 1 match phys 1:",
                          "non spare serial D1, path ",
                          "phys serial D1, path ",
                          "previous physical disks for logical in create 1 size 1:",
                          "num physical disks 1 for logical 1:",
                          "non spare 0 match phys 0:",
                          "non spare serial D0, path ",
                          "phys serial D0, path ",
                          "managedInstances size 15:",
                          "spare disk path size 1:",
                          "non spare disk path size 2:",
                          "return _createAllLogicalDiskInstances",
                          "after _createAllLogicalDiskInstances"};
  // The disks have no paths: each path text is empty.
  ASSERT_GE(step.size(), expected.size());
  // Only as many lines as expected are compared, so later log lines don't matter. The size check
  // above keeps the end iterator within the list.
  EXPECT_EQ(Names(step.begin(), step.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(VolumeLifecycleTest, DriveAddedToTheDescriptionIsServedAfterOneRun) {
  load(server({kMirror}));
  // This request must come before the second load: it has the first drive discovered alone, so
  // that LD2 can only arrive through the "PerformWork" run.
  const Names volumesBefore = sortedNames("ZEL_VLStorageVolume");
  ASSERT_EQ(volumesBefore.size(), 1u);
  const std::size_t extentLinks = countOf("ZEL_VLStorageExtentStorageVolume");
  load(server({kMirror, kSimple}));
  const Names lines = providerLines(performWork());
  const auto calling = std::find(lines.begin(), lines.end(), "calling createLogical");
  const auto made = std::find(lines.begin(), lines.end(), "return from create logical");
  // This also fails when the "calling" line is missing, because its iterator is then the end, and
  // nothing lies after the end. The next check covers a missing "return" line.
  EXPECT_LT(calling, made);
  EXPECT_NE(made, lines.end());
  EXPECT_EQ(countOf("ZEL_VLStorageVolume"), 2u);
  EXPECT_EQ(countOf("ZEL_VLStorageSetting"), 2u);
  EXPECT_EQ(countOf("ZEL_VLArraySystemStorageVolume"), 2u);
  EXPECT_EQ(countOf("ZEL_VLSCSIProtocolControllerStorageVolume"), 2u);
  EXPECT_EQ(countOf("ZEL_VLStorageVolumeStorageSetting"), 2u);
  // The new drive's member is a disk that stays: its extent comes from the collection.
  EXPECT_EQ(countOf("ZEL_VLStorageExtentStorageVolume"), extentLinks + 1);
  const std::string added = volumeOf("LD2");
  ASSERT_FALSE(added.empty());
  EXPECT_FALSE(got(added).empty());
  // LD1 sorts before LD2, so the first name must still be the old volume's: adding a drive leaves
  // the existing one under the same path.
  EXPECT_EQ(sortedNames("ZEL_VLStorageVolume")[0], volumesBefore[0]);
}

TEST_F(VolumeLifecycleTest, DriveRemovedFromTheDescriptionGoesWithEveryAssociation) {
  load(server({kMirror, kSimple}));
  const std::string removed = volumeOf("LD1");
  ASSERT_FALSE(removed.empty());
  // The drive must have associations to begin with, or their absence after the run would prove
  // nothing.
  ASSERT_FALSE(referencesOf(removed).empty());
  load(server({kSimple}));
  const Names lines = providerLines(performWork());
  // A count of exactly one shows that the run found LD1 and did not take LD2 for a removed drive
  // as well.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found volume to remove"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found setting to remove"), 1);
  EXPECT_EQ(sortedNames("ZEL_VLStorageVolume"), Names{volumeOf("LD2")});
  EXPECT_EQ(countOf("ZEL_VLStorageSetting"), 1u);
  for (const std::string& className : kVolumeClasses) {
    for (const std::string& association : sortedNames(className)) {
      // An association holds the volume's path as a key value, so the quotes inside that path are
      // escaped with backslashes, and the search text has to carry them too.
      EXPECT_EQ(association.find("DeviceID=\\\"LD1\\\""), std::string::npos) << association;
      EXPECT_EQ(association.find("ZEL_VLStorageSetting-LD1"), std::string::npos) << association;
    }
  }
  // Disk 0 belongs to both drives. Of the three links, the two of LD1 go and the one from disk 0
  // to LD2 stays.
  EXPECT_EQ(countOf("ZEL_VLStorageExtentStorageVolume"), 1u);
  EXPECT_FALSE(got(volumeOf("LD2")).empty());
}

// A drive with a spare member: its redundancy set goes with it, the spare's links too.
TEST_F(VolumeLifecycleTest, DriveRemovedTakesItsRedundancySet) {
  const std::string guarded =
      R"({"serialNumber": "LD3", "logicalVolumeNumber": 3, "dataDriveIds": [1],)"
      R"( "spareDriveIds": [2]})";
  load(server({kSimple, guarded}));
  // Two drives but one set: kSimple names no spare and gets none.
  ASSERT_EQ(countOf("ZEL_VLStorageRedundancySet"), 1u);
  ASSERT_EQ(countOf("ZEL_VLSpareExtentStorageRedundancySet"), 1u);
  load(server({kSimple}));
  const Names lines = providerLines(performWork());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found redundancy set to remove"), 1);
  EXPECT_EQ(countOf("ZEL_VLStorageRedundancySet"), 0u);
  EXPECT_EQ(countOf("ZEL_VLSpareExtentStorageRedundancySet"), 0u);
  EXPECT_EQ(countOf("ZEL_VLStorageRedundancySetStorageExtent"), 0u);
}

TEST_F(VolumeLifecycleTest, RemovingTheCachedDriveRemovesTheCacheAssociation) {
  load(server({kCache, kCached}));
  ASSERT_EQ(countOf("ZEL_VLCacheVolumeStorageVolume"), 1u);
  // The cache volume stays and still names number 8, which no drive has now. The association has
  // to go although only one of its ends was removed.
  load(server({kCache}));
  performWork();
  EXPECT_EQ(countOf("ZEL_VLCacheVolumeStorageVolume"), 0u);
  EXPECT_EQ(sortedNames("ZEL_VLStorageVolume"), Names{volumeOf("CACHE")});
}

// Pairs are sought at discovery only: a pair formed by a later drive gets no association,
// its drives their own instances.
TEST_F(VolumeLifecycleTest, PairFormedAfterDiscoveryGetsNoCacheAssociation) {
  load(server({kCache}));
  // This count also has the cache volume discovered while it is alone. Without a request here,
  // both drives could be met together at discovery and the pair would be found.
  ASSERT_EQ(countOf("ZEL_VLCacheVolumeStorageVolume"), 0u);
  load(server({kCache, kCached}));
  performWork();
  EXPECT_EQ(countOf("ZEL_VLStorageVolume"), 2u);
  EXPECT_EQ(countOf("ZEL_VLCacheVolumeStorageVolume"), 0u);
}

}  // namespace
}  // namespace storagetest

// The two pools of a controller (ZEL_VLPrimordialPool, ZEL_VLStoragePool) and
// their associations through the storage library: keys per controller, every
// property in order with its CIM type, the four location prefixes, an
// unreadable or empty serial number, the space of every disk whatever its role
// (total from the last poll, remaining from a fresh read), the ends and keys of
// the per-controller associations, the space the storage pool consumes of the
// primordial pool, and one instance of each per controller across runs.
#include "StorageFixture.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Lines;

const char* const kPrimordialPool = "ZEL_VLPrimordialPool";
const char* const kStoragePool = "ZEL_VLStoragePool";
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
// Wide enough that a product with it is done in 64 bits; also the block size the expected totals
// assume for disks whose description gives none.
const unsigned long long kBlock = 512;

// A disk of `blocks` blocks of 512 bytes, `remaining` of them free, in bay `bay`.
std::string disk(int bay, int configuration, int blocks, int remaining) {
  // The bay also makes the serial number, so two disks of one controller need different bays, and
  // the same bay in a later load means the same disk with new figures. Counts are plain ints here;
  // the test of 64-bit sums writes its disk by hand.
  return R"({"serialNumber": "D)" + std::to_string(bay) + R"(", "bay": )" + std::to_string(bay) +
         R"(, "configuration": )" + std::to_string(configuration) + R"(, "totalBlocks": )" +
         std::to_string(blocks) + R"(, "remainingBlocks": )" + std::to_string(remaining) + "}";
}

// One controller object: `data` inside its data object, `disks` its disk objects.
std::string controller(const std::string& data, const std::vector<std::string>& disks = {}) {
  std::string text = R"({"data": {)" + data + R"(}, "physicalDisks": [)";
  for (std::size_t i = 0; i < disks.size(); ++i) text += (i == 0 ? "" : ", ") + disks[i];
  return text + "]}";
}

// The position in `controllers` sets the controller's number, which the keys and, when no slot is
// given, the expected names use.
std::string description(const std::vector<std::string>& controllers) {
  std::string text = R"({"storage": {"controllers": [)";
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    text += (i == 0 ? "" : ", ") + controllers[i];
  }
  return text + "]}}";
}

// A data drive of 100 blocks with 40 free, a spare of 100 blocks all free and
// an unassigned disk of 50 blocks all free.
const std::vector<std::string> kThreeDisks = {disk(1, 2, 100, 40), disk(2, 3, 100, 100),
                                              disk(3, 1, 50, 50)};

std::string bytes(unsigned long long blocks) {
  return std::to_string(blocks * kBlock);
}

// The line order is the expected property order. A `poolId` of - drops the PoolID line, which
// differs from an empty id: that one keeps the line with an empty value.
Lines primordialLines(const std::string& n, const std::string& elementName,
                      const std::string& poolId, const std::string& total,
                      const std::string& remaining) {
  Lines lines = {"string InstanceID = \"ZEL_VLPrimordialPool-" + n + "\"",
                 "string ElementName = \"" + elementName + ": Primordial Pool\""};
  if (poolId != "-") lines.push_back("string PoolID = \"" + poolId + "\"");
  lines.push_back("uint64 TotalManagedSpace = " + total);
  lines.push_back("uint64 RemainingManagedSpace = " + remaining);
  return lines;
}

// Unlike the primordial pool, the key and the name carry the array number 1. `poolId` is taken
// whole, so the caller adds the :1 itself, as in PSN1:1.
Lines storageLines(const std::string& n, const std::string& elementName, const std::string& poolId,
                   const std::string& total, const std::string& remaining) {
  Lines lines = {"string InstanceID = \"ZEL_VLStoragePool-" + n + "-1\"",
                 "string ElementName = \"" + elementName + ": Array 1\""};
  if (poolId != "-") lines.push_back("string PoolID = \"" + poolId + "\"");
  lines.push_back("uint64 TotalManagedSpace = " + total);
  lines.push_back("uint64 RemainingManagedSpace = " + remaining);
  return lines;
}

class PoolTest : public StorageFixture {
 protected:
  // ASSERT leaves just this method on failure; the calling test is marked failed but runs on.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
  // ElementName is the second property, after InstanceID. With fewer than two lines the result is
  // empty, so the caller's comparison fails instead of reading past the end.
  std::string elementName(const std::string& className) {
    const Lines lines = onlyInstance(className);
    return lines.size() > 1 ? lines[1] : "";
  }
};

// --- keys and properties ----------------------------------------------------

TEST_F(PoolTest, EachControllerHasOnePoolOfEachKindKeyedByItsNumber) {
  // None of the controllers has a slot or a disk, so the expected slot follows the controller
  // number and both spaces are 0. The third is fetched by its path to show that the number in the
  // key selects the controller.
  load(description({controller(R"("serialNumber": "A")"), controller(R"("serialNumber": "B")"),
                    controller(R"("serialNumber": "C")")}));
  EXPECT_EQ(sortedNames(kPrimordialPool),
            (Lines{"root/nvt:ZEL_VLPrimordialPool.InstanceID=\"ZEL_VLPrimordialPool-1\"",
                   "root/nvt:ZEL_VLPrimordialPool.InstanceID=\"ZEL_VLPrimordialPool-2\"",
                   "root/nvt:ZEL_VLPrimordialPool.InstanceID=\"ZEL_VLPrimordialPool-3\""}));
  EXPECT_EQ(sortedNames(kStoragePool),
            (Lines{"root/nvt:ZEL_VLStoragePool.InstanceID=\"ZEL_VLStoragePool-1-1\"",
                   "root/nvt:ZEL_VLStoragePool.InstanceID=\"ZEL_VLStoragePool-2-1\"",
                   "root/nvt:ZEL_VLStoragePool.InstanceID=\"ZEL_VLStoragePool-3-1\""}));
  EXPECT_EQ(got("root/nvt:ZEL_VLStoragePool.InstanceID=\"ZEL_VLStoragePool-3-1\""),
            storageLines("3", "Velora Array in Slot 3", "C:1", "0", "0"));
  EXPECT_EQ(got("root/nvt:ZEL_VLPrimordialPool.InstanceID=\"ZEL_VLPrimordialPool-3\""),
            primordialLines("3", "Velora Array in Slot 3", "C", "0", "0"));
}

TEST_F(PoolTest, BothPoolsCountEveryDiskWhateverItsRole) {
  load(description({controller(R"("serialNumber": "PSN1")", kThreeDisks)}));
  // The spare and the unassigned disk count like the data disk: 100 + 100 + 50 = 250 blocks or
  // 128000 bytes in total, 40 + 100 + 50 = 190 blocks or 97280 bytes free.
  const std::string total = bytes(250);
  const std::string remaining = bytes(190);
  EXPECT_EQ(onlyInstance(kPrimordialPool),
            primordialLines("1", "Velora Array in Slot 1", "PSN1", total, remaining));
  EXPECT_EQ(onlyInstance(kStoragePool),
            storageLines("1", "Velora Array in Slot 1", "PSN1:1", total, remaining));
}

struct SerialCase {
  const char* data;
  const char* primordialPoolId;  // "-": left out
  const char* storagePoolId;
};

class PoolSerialTest : public PoolTest, public testing::WithParamInterface<SerialCase> {};

// A missing id must not turn into an empty one: a failed read removes the PoolID line from both
// pools, while an empty serial is a successful read and gives an empty id for one pool and :1 for
// the other.
TEST_P(PoolSerialTest, AnUnreadableSerialLeavesPoolIdOutAndAnEmptyOneIsKept) {
  const SerialCase& c = GetParam();
  load(description({controller(c.data)}));
  EXPECT_EQ(onlyInstance(kPrimordialPool),
            primordialLines("1", "Velora Array in Slot 1", c.primordialPoolId, "0", "0"));
  EXPECT_EQ(onlyInstance(kStoragePool),
            storageLines("1", "Velora Array in Slot 1", c.storagePoolId, "0", "0"));
}

// The first case has a serial number in its data, but the call that reads it is made to fail, so
// the value must not reach PoolID by another way.
INSTANTIATE_TEST_SUITE_P(
    Serials, PoolSerialTest,
    testing::Values(SerialCase{R"("serialNumber": "PSN1", "fail": ["getControllerSerialNumber"])",
                               "-", "-"},
                    SerialCase{R"("serialNumber": "")", "", ":1"}));

struct LocationCase {
  const char* data;
  const char* prefix;
};

class PoolLocationTest : public PoolTest, public testing::WithParamInterface<LocationCase> {};

// rfind with position 0 can match at the start alone, so a result of 0 means the line begins with
// the prefix. What lies between prefix and suffix is left open, so a change there would not fail
// this test.
TEST_P(PoolLocationTest, TheLocationTypeChoosesThePrefixOfTheName) {
  const LocationCase& c = GetParam();
  load(description({controller(std::string(R"("serialNumber": "PSN1", )") + c.data)}));
  const std::string primordial = elementName(kPrimordialPool);
  const std::string storage = elementName(kStoragePool);
  const std::string start = std::string("string ElementName = \"") + c.prefix;
  EXPECT_EQ(primordial.rfind(start, 0), 0u) << primordial;
  EXPECT_EQ(storage.rfind(start, 0), 0u) << storage;
  EXPECT_NE(primordial.find(": Primordial Pool\""), std::string::npos) << primordial;
  EXPECT_NE(storage.find(": Array 1\""), std::string::npos) << storage;
}

// These names differ from those of the capabilities for the same hardware: slot 0 gives Embedded
// Controller here and Embedded 1 there. The second case is told by its physical location, with no
// slot given, and the last by a failed read of that location.
INSTANTIATE_TEST_SUITE_P(
    Locations, PoolLocationTest,
    testing::Values(LocationCase{R"("pciSlotNumber": 4)", "Velora Array in Slot 4"},
                    LocationCase{R"("physloc": [0, 0, 4, 0, 0, 0, 0, 0])",
                                 "Velora Array External Enclosure"},
                    LocationCase{R"("pciSlotNumber": 0)", "Velora Array Embedded Controller"},
                    LocationCase{R"("fail": ["getPhysloc"])", "Velora Array Unknown "}));

// --- space: total from the last poll, remaining from a fresh read ---------------

TEST_F(PoolTest, RemainingSpaceReadsTheDisksAfreshAndTotalSpaceTheLastPoll) {
  load(description({controller(R"("serialNumber": "PSN1")", {disk(1, 2, 100, 40)})}));
  // The library loads, and discovers, at the first request.
  ASSERT_TRUE(enumerateNames(kStoragePool).ok());
  // A disk added since the last poll counts toward the remaining space only.
  load(description(
      {controller(R"("serialNumber": "PSN1")", {disk(1, 2, 100, 40), disk(2, 2, 100, 100)})}));
  // Remaining is 40 + 100 = 140 blocks while the total is still 100, so a client may see more free
  // space than total space between two runs.
  EXPECT_EQ(onlyInstance(kPrimordialPool),
            primordialLines("1", "Velora Array in Slot 1", "PSN1", bytes(100), bytes(140)));
  EXPECT_EQ(onlyInstance(kStoragePool),
            storageLines("1", "Velora Array in Slot 1", "PSN1:1", bytes(100), bytes(140)));
  // The run polls both disks, so the total rises to 200; the remaining space was 140 before it and
  // stays so.
  performWork();
  EXPECT_EQ(onlyInstance(kStoragePool),
            storageLines("1", "Velora Array in Slot 1", "PSN1:1", bytes(200), bytes(140)));
  // A disk removed since the last poll still counts toward the total until the next one.
  load(description({controller(R"("serialNumber": "PSN1")", {disk(2, 2, 100, 100)})}));
  // D1 is gone from the fresh read, leaving D2's 100 free blocks, but the last poll still holds
  // both disks and their 200.
  EXPECT_EQ(onlyInstance(kPrimordialPool),
            primordialLines("1", "Velora Array in Slot 1", "PSN1", bytes(200), bytes(100)));
  performWork();
  EXPECT_EQ(onlyInstance(kPrimordialPool),
            primordialLines("1", "Velora Array in Slot 1", "PSN1", bytes(100), bytes(100)));
}

// 8589934592 * 4096 = 35184372088832 in total and 4294967296 * 4096 = 17592186044416 free. Both
// block counts already exceed 32 bits, so a narrow step in reading, multiplying or summing would
// give a different result. They are written as JSON strings.
TEST_F(PoolTest, SpaceIsSummedInSixtyFourBitsWithTheBlockSizeWidened) {
  // 2^33 blocks of 4096 bytes: the product does not fit 32 bits.
  load(description(
      {controller(R"("serialNumber": "PSN1")",
                  {R"({"serialNumber": "D1", "blockSize": 4096, "totalBlocks": "8589934592", )"
                   R"("remainingBlocks": "4294967296"})"})}));
  EXPECT_EQ(onlyInstance(kStoragePool), storageLines("1", "Velora Array in Slot 1", "PSN1:1",
                                                     "35184372088832", "17592186044416"));
}

// --- the pool associations ------------------------------------------------------

typedef std::vector<std::string> Names;

// key1 is the first key in the class's order and need not be the containing side: the association
// between the two pools begins with Dependent.
struct AssociationCase {
  const char* className;
  const char* key1;
  const char* key1Path;
  const char* key2;
  const char* key2Path;
};

const char* const kArraySystemPath =
    "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"";
const char* const kPrimordialPoolPath =
    "root/nvt:ZEL_VLPrimordialPool.InstanceID=\"ZEL_VLPrimordialPool-1\"";
const char* const kStoragePoolPath =
    "root/nvt:ZEL_VLStoragePool.InstanceID=\"ZEL_VLStoragePool-1-1\"";
const char* const kPrimordialCapabilitiesPath =
    "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-1\"";
const char* const kStorageCapabilitiesPath =
    "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-1-1\"";

class PoolAssociationTest : public PoolTest, public testing::WithParamInterface<AssociationCase> {
 protected:
  void SetUp() override { load(description({controller(R"("serialNumber": "PSN1")")})); }
};

TEST_P(PoolAssociationTest, KeysNameTheEndsInTheClassOrderAndEachEndFindsTheOther) {
  const AssociationCase& c = GetParam();
  const cimom::Reply reply = enumerateNames(c.className);
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.paths().size(), 1u);
  const std::vector<Key> keys = keysOf(reply.paths()[0]);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].name, c.key1);
  EXPECT_EQ(keys[0].value, c.key1Path);
  EXPECT_EQ(keys[1].name, c.key2);
  EXPECT_EQ(keys[1].value, c.key2Path);
  // Each end is asked in turn, so the link must be found from both sides and lead to the other end
  // alone.
  EXPECT_EQ(associators(c.key1Path, {c.className, "", "", ""}), Names{c.key2Path});
  EXPECT_EQ(associators(c.key2Path, {c.className, "", "", ""}), Names{c.key1Path});
  // The source holds key1's role, so asking for links where it plays key2 must find none.
  EXPECT_EQ(associators(c.key1Path, {c.className, "", c.key2, ""}), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Associations, PoolAssociationTest,
    testing::Values(AssociationCase{"ZEL_VLArraySystemPrimordialPool", "GroupComponent",
                                    kArraySystemPath, "PartComponent", kPrimordialPoolPath},
                    AssociationCase{"ZEL_VLArraySystemStoragePool", "GroupComponent",
                                    kArraySystemPath, "PartComponent", kStoragePoolPath},
                    AssociationCase{"ZEL_VLPrimordialPoolStoragePool", "Dependent",
                                    kStoragePoolPath, "Antecedent", kPrimordialPoolPath},
                    AssociationCase{"ZEL_VLPrimordialPoolStorageCapabilities", "ManagedElement",
                                    kPrimordialPoolPath, "Capabilities",
                                    kPrimordialCapabilitiesPath},
                    AssociationCase{"ZEL_VLStoragePoolStorageCapabilities", "ManagedElement",
                                    kStoragePoolPath, "Capabilities", kStorageCapabilitiesPath}),
    [](const testing::TestParamInfo<AssociationCase>& info) {
      // Cutting off the ZEL_VL prefix leaves a name of letters alone, which the test framework
      // accepts as a case name.
      return std::string(info.param.className).substr(std::string("ZEL_VL").size());
    });

// Consumed space is total minus remaining: 100 - 40 = 60 blocks for the data disk and 0 for the
// spare. The second load fills the data disk, but 60 stays until a run polls 100 - 0 = 100.
TEST_F(PoolTest, TheStoragePoolConsumesTheUsedBytesOfTheLastPolledDisks) {
  load(description(
      {controller(R"("serialNumber": "PSN1")", {disk(1, 2, 100, 40), disk(2, 3, 100, 100)})}));
  // The library loads, and discovers, at the first request.
  ASSERT_TRUE(enumerateNames(kStoragePool).ok());
  // Read from the last poll, unlike the pools' remaining space.
  load(description(
      {controller(R"("serialNumber": "PSN1")", {disk(1, 2, 100, 0), disk(2, 3, 100, 100)})}));
  const Lines lines = onlyInstance("ZEL_VLPrimordialPoolStoragePool");
  ASSERT_EQ(lines.size(), 3u);
  // The value of a reference is a whole path, so just the type and name before the equals sign are
  // compared.
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" = ")), "ref Dependent");
  EXPECT_EQ(lines[1].substr(0, lines[1].find(" = ")), "ref Antecedent");
  EXPECT_EQ(lines[2], "uint64 SpaceConsumed = " + bytes(60));
  performWork();
  EXPECT_EQ(onlyInstance("ZEL_VLPrimordialPoolStoragePool").back(),
            "uint64 SpaceConsumed = " + bytes(100));
}

// SpaceConsumed on each link is the sum over the controller, 100 + 200 + 300 = 600, not the
// volume's own share. Adding up the three links would therefore count the space three times.
TEST_F(PoolTest, EveryVolumeOfAControllerConsumesWhatAllItsLogicalDrivesOccupy) {
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}, "logicalDisks": [
    {"serialNumber": "L1", "consumedPhysicalBytes": 100},
    {"serialNumber": "L2", "consumedPhysicalBytes": 200},
    {"serialNumber": "L3", "consumedPhysicalBytes": 300}]}]}})");
  const std::vector<Lines> links = instancesOf("ZEL_VLStoragePoolStorageVolume");
  ASSERT_EQ(links.size(), 3u);
  for (const Lines& lines : links) {
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" = ")), "ref Antecedent");
    EXPECT_NE(lines[0].find("ZEL_VLStoragePool-1-1"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" = ")), "ref Dependent");
    EXPECT_EQ(lines[2], "uint64 SpaceConsumed = 600");
  }
}

TEST_F(PoolTest, TheArraySystemHostsBothPoolsAndNothingElseOfThem) {
  load(description({controller(R"("serialNumber": "PSN1")")}));
  // Empty filters ask for whatever is linked to the storage pool. With no disks or drives
  // described, that is the array system, the primordial pool and the pool's own capabilities; the
  // primordial pool's capabilities are not linked to it directly.
  const cimom::Reply reply = om->associatorNames(path(kStoragePoolPath).get(), {});
  ASSERT_TRUE(reply.ok()) << reply.message;
  Names ends = paths(reply);
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (Names{kArraySystemPath, kPrimordialPoolPath, kStorageCapabilitiesPath}));
}

// The DeviceIDs of the storage extents that `reply`, the names of every
// ZEL_VLStoragePoolStorageExtent, makes members of the storage pool, in order.
std::vector<std::string> poolMembers(const cimom::Reply& reply) {
  EXPECT_TRUE(reply.ok()) << reply.message;
  std::vector<std::string> members;
  for (const CMPIObjectPath* op : reply.paths()) {
    const std::vector<Key> keys = keysOf(op);
    // A path with the wrong number of keys is reported and skipped, since the indexes below could
    // run past the end.
    if (keys.size() != 2) {
      ADD_FAILURE() << keys.size() << " keys";
      continue;
    }
    EXPECT_EQ(keys[0].name, "GroupComponent");
    EXPECT_EQ(keys[0].value, kStoragePoolPath);
    EXPECT_EQ(keys[1].name, "PartComponent");
    const std::string& extent = keys[1].value;
    // Keeps what follows DeviceID=, quotes included, so the callers expect the quotes as part of
    // each member. This relies on DeviceID being the last key of the extent's path.
    members.push_back(extent.substr(extent.find("DeviceID=") + std::string("DeviceID=").size()));
  }
  std::sort(members.begin(), members.end());
  return members;
}

// D1 is the data disk of the first load. In the second it is gone, D2 and D3 stay as spare and
// unassigned disk, and D4 arrives as a data disk, so one member is replaced by another.
TEST_F(PoolTest, DataDisksAreMembersOfTheStoragePoolFromDiscoveryAndWhenTheyArrive) {
  const char* const kMembers = "ZEL_VLStoragePoolStorageExtent";
  load(description({controller(R"("serialNumber": "PSN1")", kThreeDisks)}));
  // The data disk only: no spare, no unassigned disk.
  EXPECT_EQ(poolMembers(enumerateNames(kMembers)), (Names{"\"-D1\""}));
  load(description({controller(R"("serialNumber": "PSN1")",
                               {disk(2, 3, 100, 100), disk(3, 1, 50, 50), disk(4, 2, 10, 10)})}));
  performWork();
  // The data disk that left took its membership; the new one has its own.
  EXPECT_EQ(poolMembers(enumerateNames(kMembers)), (Names{"\"-D4\""}));
}

// The constructor lines of the log show the order of discovery, so the test depends on their
// wording.
TEST_F(PoolTest, DiscoveryMakesThePoolStepRightAfterTheControllerAndBeforeTheDisks) {
  load(description({controller(R"("serialNumber": "PSN1")", {disk(1, 2, 100, 40)})}));
  ASSERT_TRUE(enumerateNames(kStoragePool).ok());
  const std::string log = logText();
  // The iterator keeps a pointer to the expression and positions in the log text, so both must
  // outlive the loop.
  static const std::regex kCxtor("ZELVeloraArray:(ZEL_\\w+): cxtor\\(\\)");
  Names made;
  for (std::sregex_iterator it(log.begin(), log.end(), kCxtor), end; it != end; ++it) {
    made.push_back((*it)[1]);
  }
  const auto first = std::find(made.begin(), made.end(), "ZEL_VLPrimordialPool");
  ASSERT_NE(first, made.end());
  // Between the pools and the disks: the controller's SAS port (the description's one).
  const Names expected = {"ZEL_VLPrimordialPool",
                          "ZEL_VLStorageCapabilities",
                          "ZEL_VLPrimordialPoolStorageCapabilities",
                          "ZEL_VLArraySystemPrimordialPool",
                          "ZEL_VLStoragePool",
                          "ZEL_VLStorageCapabilities",
                          "ZEL_VLStoragePoolStorageCapabilities",
                          "ZEL_VLArraySystemStoragePool",
                          "ZEL_VLPrimordialPoolStoragePool",
                          "ZEL_VLISASPort",
                          "ZEL_VLArraySystemISASPort",
                          "ZEL_VLISASSCSIProtocolEndpoint",
                          "ZEL_VLArraySystemISASSCSIProtocolEndpoint",
                          "ZEL_VLISASPortISASSCSIProtocolEndpoint",
                          "ZEL_VLPortControllerISASPort",
                          "ZEL_VLDiskDrive",
                          "ZEL_VLArraySystemDiskDrive"};
  // Checked before the range is built: with fewer entries, first plus the size would point past
  // the end. Entries after the last expected one are ignored. In the list, each association of a
  // pool comes after both the ends it joins.
  ASSERT_GE(made.end() - first, static_cast<long>(expected.size()));
  EXPECT_EQ(Names(first, first + static_cast<long>(expected.size())), expected);
  // Every controller instance comes before the pools.
  EXPECT_EQ(std::count(first, made.end(), "ZEL_VLArraySystem"), 0);
}

// The second load swaps A's disk and gives B its first one, and a third run follows with nothing
// changed; none of this may add or drop a pool instance.
TEST_F(PoolTest, EachControllerKeepsOneOfEachPoolInstanceAcrossRuns) {
  load(description({controller(R"("serialNumber": "A")", {disk(1, 2, 100, 40)}),
                    controller(R"("serialNumber": "B")")}));
  performWork();
  load(description({controller(R"("serialNumber": "A")", {disk(2, 2, 10, 10)}),
                    controller(R"("serialNumber": "B")", {disk(1, 3, 10, 10)})}));
  performWork();
  performWork();
  for (const char* className :
       {"ZEL_VLPrimordialPool", "ZEL_VLStoragePool", "ZEL_VLStorageCapabilities",
        "ZEL_VLArraySystemPrimordialPool", "ZEL_VLArraySystemStoragePool",
        "ZEL_VLPrimordialPoolStoragePool", "ZEL_VLPrimordialPoolStorageCapabilities",
        "ZEL_VLStoragePoolStorageCapabilities"}) {
    SCOPED_TRACE(className);
    // Each pool has its own capabilities, so a controller has two of them and one of each other
    // class listed. With two controllers the counts are 4 and 2.
    const std::size_t perController = std::string(className) == "ZEL_VLStorageCapabilities" ? 2 : 1;
    EXPECT_EQ(sortedNames(className).size(), 2 * perController);
  }
}

}  // namespace
}  // namespace storagetest

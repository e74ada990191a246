// The worker's membership step through the storage library: disks that join and leave a
// logical drive in either role, spares that take over a drive and go back to standby, the
// first spare and the last, a disk that appears and joins in one run, and runs that change
// nothing or remove one disk while another comes.
#include "MembershipDescriptions.h"
#include "StorageFixture.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Names;

// The membership links of the model, each as the key ids (DeviceID, InstanceID) of its ends
// in the order of the path's keys, "LD1" standing for the volume and "RS" for the redundancy set.
struct Links {
  Names extentVolume;     // volume, extent
  Names poolExtent;       // the extents of the storage pool
  Names setMembers;       // the set's data extents
  Names setSpares;        // set, spare extent
  Names spareToReplaced;  // spare extent, replaced extent
  Names sets;             // the redundancy sets' InstanceIDs
  bool operator==(const Links& o) const {
    return extentVolume == o.extentVolume && poolExtent == o.poolExtent &&
           setMembers == o.setMembers && setSpares == o.setSpares &&
           spareToReplaced == o.spareToReplaced && sets == o.sets;
  }
};

std::ostream& operator<<(std::ostream& out, const Links& l) {
  const auto list = [&out](const char* name, const Names& names) {
    out << name << ":";
    for (const std::string& each : names) out << " " << each;
    out << "; ";
  };
  list("extentVolume", l.extentVolume);
  list("poolExtent", l.poolExtent);
  list("setMembers", l.setMembers);
  list("setSpares", l.setSpares);
  list("spareToReplaced", l.spareToReplaced);
  list("sets", l.sets);
  return out;
}

class MembershipChangesTest : public StorageFixture {
 protected:
  // The ends of every instance of the association `className`, sorted; ends of the storage
  // pool and of the volume left out when `extentsOnly`.
  Names ends(const std::string& className, bool extentsOnly = false) {
    static const std::regex kKey("(?:DeviceID|InstanceID)=\\\\?\"([^\"\\\\]*)");
    Names all;
    for (const std::string& text : sortedNames(className)) {
      std::string joined;
      for (std::sregex_iterator it(text.begin(), text.end(), kKey), end; it != end; ++it) {
        std::string id = (*it)[1];
        if (id.rfind("ZEL_VLStorageRedundancySet-", 0) == 0) id = "RS";
        const bool extent = id.rfind("M-", 0) == 0;
        if (extentsOnly && !extent) continue;
        joined += (joined.empty() ? "" : ">") + id;
      }
      all.push_back(joined);
    }
    std::sort(all.begin(), all.end());
    return all;
  }
  Links links() {
    Links l;
    l.extentVolume = ends("ZEL_VLStorageExtentStorageVolume");
    l.poolExtent = ends("ZEL_VLStoragePoolStorageExtent", true);
    l.setMembers = ends("ZEL_VLStorageRedundancySetStorageExtent", true);
    l.setSpares = ends("ZEL_VLSpareExtentStorageRedundancySet");
    l.spareToReplaced = ends("ZEL_VLSpareExtentStorageExtent");
    l.sets = ends("ZEL_VLStorageRedundancySet");
    return l;
  }
  // Discovery on `before`, one run on `after`; the run's log text.
  std::string run(const std::string& before, const std::string& after) {
    load(before);
    EXPECT_TRUE(enumerateNames("ZEL_VLStorageExtent").ok());
    load(after);
    const std::size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
};

// Data disks 1 and 2, disk 3 of neither role, spare 4.
const std::vector<Disk> kBase = {{1, 2}, {2, 2}, {3, 1}, {4, 3}};
const Drive kWithSpare = {{1, 2}, {4}};
// The links of kBase and kWithSpare as the discovery makes them.
const Links kBaseLinks = {
    {"LD1>M-D1", "LD1>M-D2"}, {"M-D1", "M-D2"}, {"M-D1", "M-D2"}, {"RS>M-D4"}, {}, {"RS"}};

struct Case {
  const char* name;
  std::vector<Disk> before;
  Drive beforeDrive;
  std::vector<Disk> after;
  Drive afterDrive;
  Links expected;
};

const Case kCases[] = {
    {"DataDiskJoinsAndGetsVolumePoolAndSetMembership",
     kBase,
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 2}, {4, 3}},
     {{1, 2, 3}, {4}},
     {{"LD1>M-D1", "LD1>M-D2", "LD1>M-D3"},
      {"M-D1", "M-D2", "M-D3"},
      {"M-D1", "M-D2", "M-D3"},
      {"RS>M-D4"},
      {},
      {"RS"}}},
    {"DataDiskLeavesAndLosesItsLinksButKeepsItsExtent",
     {{1, 2}, {2, 2}, {3, 2}, {4, 3}},
     {{1, 2, 3}, {4}},
     kBase,
     kWithSpare,
     kBaseLinks},
    {"SpareActivatesAndIsLinkedToTheDriveItReplaces",
     kBase,
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 1}, {4, 3, true}},
     {{1, 2}, {4}, R"({"4": 2})"},
     {kBaseLinks.extentVolume,
      kBaseLinks.poolExtent,
      kBaseLinks.setMembers,
      kBaseLinks.setSpares,
      {"M-D4>M-D2"},
      kBaseLinks.sets}},
    {"SpareBackOnStandbyLosesItsReplacedLink",
     {{1, 2}, {2, 2}, {3, 1}, {4, 3, true}},
     {{1, 2}, {4}, R"({"4": 2})"},
     kBase,
     kWithSpare,
     kBaseLinks},
    {"SpareLeavesAsSpareAndTheLastSpareGoneTakesTheSet",
     kBase,
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 1}, {4, 1}},
     {{1, 2}, {}},
     {kBaseLinks.extentVolume, kBaseLinks.poolExtent, {}, {}, {}, {}}},
    // The new data disk's set membership would name the set that goes in the same run.
    {"LastSpareBecomingADataDiskTakesTheSetAndAddsNoLinkToIt",
     kBase,
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 1}, {4, 2}},
     {{1, 2, 4}, {}},
     {{"LD1>M-D1", "LD1>M-D2", "LD1>M-D4"}, {"M-D1", "M-D2", "M-D4"}, {}, {}, {}, {}}},
    {"FirstSpareMakesTheSetWithTheSpareAsAntecedent",
     kBase,
     {{1, 2}, {}},
     {{1, 2}, {2, 2}, {3, 1}, {4, 3}},
     {{1, 2}, {4}},
     {kBaseLinks.extentVolume, kBaseLinks.poolExtent, {}, {"RS>M-D4"}, {}, {"RS"}}},
    // Disk 5 appears in this run: its extent is among the instances to add, its pool
    // membership made once, by its creation.
    {"DiskThatAppearsAndJoinsGetsItsLinksOnce",
     kBase,
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 1}, {4, 3}, {5, 2}},
     {{1, 2, 5}, {4}},
     {{"LD1>M-D1", "LD1>M-D2", "LD1>M-D5"},
      {"M-D1", "M-D2", "M-D5"},
      {"M-D1", "M-D2", "M-D5"},
      {"RS>M-D4"},
      {},
      {"RS"}}},
    {"DataDiskOfNoDriveJoinsWithoutASecondPoolMembership",
     {{1, 2}, {2, 2}, {3, 2}, {4, 3}},
     kWithSpare,
     {{1, 2}, {2, 2}, {3, 2}, {4, 3}},
     {{1, 2, 3}, {4}},
     {{"LD1>M-D1", "LD1>M-D2", "LD1>M-D3"},
      {"M-D1", "M-D2", "M-D3"},
      {"M-D1", "M-D2", "M-D3"},
      {"RS>M-D4"},
      {},
      {"RS"}}},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class MembershipCaseTest : public MembershipChangesTest,
                           public testing::WithParamInterface<Case> {};

TEST_P(MembershipCaseTest, RunBringsTheLinksInLineWithTheMembers) {
  const Case& c = GetParam();
  run(description(c.before, c.beforeDrive), description(c.after, c.afterDrive));
  EXPECT_EQ(links(), c.expected);
  // Every extent stays, whatever links it lost.
  EXPECT_EQ(sortedNames("ZEL_VLStorageExtent").size(), c.after.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, MembershipCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(MembershipChangesTest, RunWithoutChangeDeletesAndAddsNothing) {
  const std::string same = description(kBase, kWithSpare);
  const std::string log = run(same, same);
  EXPECT_NE(log.find("removing association instances 0:"), std::string::npos) << log;
  EXPECT_NE(log.find("removing instances 0:"), std::string::npos);
  EXPECT_NE(log.find("adding instances 0:"), std::string::npos);
  // Equal member lists: the drive's instances are not even looked up.
  EXPECT_EQ(log.find("to modify"), std::string::npos);
  EXPECT_EQ(links(), kBaseLinks);
}

TEST_F(MembershipChangesTest, RemovedDiskGoesWithItsLinksBeforeTheNewOneIsAdded) {
  // Data disk 2 is pulled and disk 5 takes its place in the drive.
  const std::string log = run(description(kBase, kWithSpare),
                              description({{1, 2}, {3, 1}, {4, 3}, {5, 2}}, {{1, 5}, {4}}));
  EXPECT_EQ(
      links(),
      (Links{
          {"LD1>M-D1", "LD1>M-D5"}, {"M-D1", "M-D5"}, {"M-D1", "M-D5"}, {"RS>M-D4"}, {}, {"RS"}}));
  EXPECT_TRUE(sortedNames("ZEL_VLDiskDrive").size() == 4u);
  const std::size_t lastRemoval = log.rfind("removed instance ");
  const std::size_t adding = log.find("adding instances ");
  ASSERT_NE(lastRemoval, std::string::npos) << log;
  ASSERT_NE(adding, std::string::npos);
  EXPECT_LT(lastRemoval, adding);
  EXPECT_LT(log.find("removing association instances "), log.find("removing instances "));
}

// Two logical drives over four data disks, `first` and `second` the ids of each.
std::string twoDrives(const std::vector<int>& first, const std::vector<int>& second) {
  std::string text = R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}, )"
                     R"("physicalDisks": [)";
  for (int n = 1; n <= 4; ++n) {
    const std::string id = std::to_string(n);
    text += std::string(n == 1 ? "" : ", ") + R"({"id": )" + id + R"(, "serialNumber": "D)" + id +
            R"(", "model": "M", "bay": )" + id + R"(, "configuration": 2})";
  }
  return text + R"(], "logicalDisks": [{"key": "ld1", "serialNumber": "LD1", "dataDriveIds": )" +
         ids(first) + R"(}, {"key": "ld2", "serialNumber": "LD2", "dataDriveIds": )" + ids(second) +
         "}]}]}}";
}

// A data disk that moves from one logical drive to the other in one poll keeps its one pool
// membership and follows with its volume link, whichever drive the run handles first.
TEST_F(MembershipChangesTest, DataDiskMovingBetweenDrivesKeepsItsPoolMembership) {
  const struct {
    std::vector<int> beforeFirst, beforeSecond, afterFirst, afterSecond;
    Names extentVolume;
  } moves[] = {
      {{1, 2}, {3, 4}, {1}, {2, 3, 4}, {"LD1>M-D1", "LD2>M-D2", "LD2>M-D3", "LD2>M-D4"}},
      {{1}, {2, 3, 4}, {1, 2}, {3, 4}, {"LD1>M-D1", "LD1>M-D2", "LD2>M-D3", "LD2>M-D4"}},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(ids(move.afterFirst) + " " + ids(move.afterSecond));
    run(twoDrives(move.beforeFirst, move.beforeSecond),
        twoDrives(move.afterFirst, move.afterSecond));
    EXPECT_EQ(ends("ZEL_VLStorageExtentStorageVolume"), move.extentVolume);
    EXPECT_EQ(ends("ZEL_VLStoragePoolStorageExtent", true),
              (Names{"M-D1", "M-D2", "M-D3", "M-D4"}));
    om.reset();
  }
}

}  // namespace
}  // namespace storagetest

// The redundancy set of a logical drive with a spare, through the storage library: the set
// and its member, spare and spare-to-replaced links made by the discovery, no set for a drive
// without a spare, and the redundancy status recomputed by "PerformWork" with its log lines.
#include "WorkerRunFixture.h"

#include <regex>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Names;

const char* const kSet =
    "root/nvt:ZEL_VLStorageRedundancySet.InstanceID=\"ZEL_VLStorageRedundancySet-LD1\"";
const char* const kClass = "ZEL_VLStorageRedundancySet";

// One controller with data disks 1 and 2, spare 3 and disk 4 of neither role (configuration
// 1), each of serial "D<id>" and model "M", and one logical drive "LD1" with `drive` added.
std::string description(const std::string& drive) {
  std::string text = R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}, )"
                     R"("physicalDisks": [)";
  const int configurations[] = {2, 2, 3, 1};
  for (int id = 1; id <= 4; ++id) {
    text += std::string(id == 1 ? "" : ", ") + R"({"id": )" + std::to_string(id) +
            R"(, "serialNumber": "D)" + std::to_string(id) + R"(", "model": "M", "bay": )" +
            std::to_string(id) + R"(, "configuration": )" + std::to_string(configurations[id - 1]) +
            "}";
  }
  return text + R"(], "logicalDisks": [{"key": "ld", "serialNumber": "LD1", )" + drive + "}]}]}}";
}

std::string withSpare(const std::string& more = "") {
  return description(R"("dataDriveIds": [1, 2, 4], "spareDriveIds": [3])" +
                     (more.empty() ? "" : ", " + more));
}

class RedundancySetTest : public volumes::WorkerRunFixture {
 protected:
  static Names setLines(const std::string& log) { return linesOf(kClass, log); }
  // The DeviceIDs of the extents `from` reaches through `association`, in answer order.
  std::vector<std::string> extentsOf(const std::string& from, const std::string& association,
                                     const std::string& role = "") {
    const cimom::Reply reply =
        om->associatorNames(path(from).get(), {association, "ZEL_VLStorageExtent", role, ""});
    EXPECT_TRUE(reply.ok()) << reply.message;
    return deviceIds(paths(reply));
  }
  static std::vector<std::string> deviceIds(const std::vector<std::string>& texts) {
    static const std::regex kDeviceId("DeviceID=\\\\?\"([^\"\\\\]*)");
    std::vector<std::string> ids;
    for (const std::string& text : texts) {
      for (std::sregex_iterator it(text.begin(), text.end(), kDeviceId), end; it != end; ++it) {
        ids.push_back((*it)[1]);
      }
    }
    return ids;
  }
};

Names setInstance(int redundancyStatus) {
  return {"string InstanceID = \"ZEL_VLStorageRedundancySet-LD1\"",
          "string ElementName = \"Storage Redundancy Set\"",
          "uint16 RedundancyStatus = " + std::to_string(redundancyStatus),
          "uint16 LoadBalanceAlgorithm = 2",
          "uint32 MinNumberNeeded = 0",
          "uint32 MaxNumberSupported = 0",
          "uint16[] TypeOfSet = {5}"};
}

TEST_F(RedundancySetTest, ADriveWithASpareGetsItsSetWithDataMembersAndTheSpare) {
  load(withSpare());
  EXPECT_EQ(onlyInstance("ZEL_VLStorageRedundancySet"), setInstance(2));
  EXPECT_EQ(got(kSet), setInstance(2));
  // Disk 4 is a member of neither role: no data record, no link.
  EXPECT_EQ(extentsOf(kSet, "ZEL_VLStorageRedundancySetStorageExtent"), (Names{"M-D1", "M-D2"}));
  EXPECT_EQ(extentsOf(kSet, "ZEL_VLSpareExtentStorageRedundancySet", "Dependent"), (Names{"M-D3"}));
  EXPECT_TRUE(sortedNames("ZEL_VLSpareExtentStorageExtent").empty());
}

TEST_F(RedundancySetTest, ADriveWithoutASpareHasNoSetAndNoLinks) {
  load(description(R"("dataDriveIds": [1, 2])"));
  for (const char* className :
       {"ZEL_VLStorageRedundancySet", "ZEL_VLStorageRedundancySetStorageExtent",
        "ZEL_VLSpareExtentStorageRedundancySet", "ZEL_VLSpareExtentStorageExtent"}) {
    EXPECT_TRUE(sortedNames(className).empty()) << className;
  }
}

struct ReplacedCase {
  const char* name;
  const char* replacedDiskIds;
  Names replaced;  // DeviceIDs of the extents the spare stands in for
};

class RedundancySetReplacedTest : public RedundancySetTest,
                                  public testing::WithParamInterface<ReplacedCase> {};

TEST_P(RedundancySetReplacedTest, TheSpareIsLinkedToTheDataExtentItReplaces) {
  load(withSpare(std::string(R"("replacedDiskIds": )") + GetParam().replacedDiskIds));
  EXPECT_EQ(extentsOf(kSet, "ZEL_VLSpareExtentStorageRedundancySet", "Dependent"), (Names{"M-D3"}));
  const std::string spare =
      "root/nvt:ZEL_VLStorageExtent.SystemCreationClassName=\"ZEL_VLArraySystem\","
      "CreationClassName=\"ZEL_VLStorageExtent\",SystemName=\"PSN1\",DeviceID=\"M-D3\"";
  EXPECT_EQ(extentsOf(spare, "ZEL_VLSpareExtentStorageExtent", "Antecedent"), GetParam().replaced);
  EXPECT_EQ(sortedNames("ZEL_VLSpareExtentStorageExtent").size(), GetParam().replaced.size());
}

INSTANTIATE_TEST_SUITE_P(
    Replaced, RedundancySetReplacedTest,
    testing::Values(ReplacedCase{"None", "{}", {}},
                    ReplacedCase{"ADataDisk", R"({"3": 2})", {"M-D2"}},
                    // Disk 4 has no data record: there is no extent to stand in for.
                    ReplacedCase{"ADiskWithoutDataRecord", R"({"3": 4})", {}}),
    [](const testing::TestParamInfo<ReplacedCase>& info) { return std::string(info.param.name); });

TEST_F(RedundancySetTest, NoSpareAvailableTurnsTheStatusTo4AndLogsTheChangeOnce) {
  load(withSpare(R"("atLeastOneSpareAvailable": false)"));
  EXPECT_EQ(onlyInstance("ZEL_VLStorageRedundancySet"), setInstance(2));
  EXPECT_EQ(setLines(performWork()),
            (Names{"manageDynamic()", "Redundancy State change, Old: 2 New: 4"}));
  EXPECT_EQ(onlyInstance("ZEL_VLStorageRedundancySet"), setInstance(4));
  EXPECT_EQ(setLines(performWork()), (Names{"manageDynamic()"}));
}

TEST_F(RedundancySetTest, WithIndicationsEnabledEachChangeAlsoLogsItsSendLine) {
  load(withSpare());
  ASSERT_TRUE(enumerateNames("ZEL_VLStorageRedundancySet").ok());
  setIndications(true);
  EXPECT_EQ(setLines(performWork()), (Names{"manageDynamic()", "indications enabled"}));
  load(withSpare(R"("atLeastOneSpareAvailable": false)"));
  EXPECT_EQ(setLines(performWork()), (Names{"manageDynamic()", "indications enabled",
                                            "Redundancy State change, Old: 2 New: 4",
                                            "Send Redundancy State change, Old: 2 New: 4"}));
}

}  // namespace
}  // namespace storagetest

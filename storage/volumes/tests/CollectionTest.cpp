// The consolidated storage collection through the storage library: its instance, its two
// associations, the worst of the array systems' statuses recomputed by "PerformWork" with
// its log lines, the posting after each run, and no collection without a controller.
#include "WorkerRunFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Names;

const char* const kCollection =
    "root/nvt:ZEL_VLStorageSpecificCollection.InstanceID=\"ZEL_VLStorageSpecificCollection-1\"";
const char* const kClass = "ZEL_VLStorageSpecificCollection";
// The base server's line for a status the storage library posted to it.
const char* const kPosted = "Received status update from ZEL_VLStorageSpecificCollection";

// Controller data operationalStatus values and what the array system makes of them.
const int kControllerOk = 1;
// The array system reports 2, 3 and 6 for the three values in turn, the numbers the collection's
// status is expected in.
const int kControllerDegraded = 2;
const int kControllerFailed = 3;
// A controller whose only logical drive has status 1 (unknown): its array system reports 0.
const int kDriveUnknown = -1;

// One controller per status: its serial "PSN<n>" and the operational status of its data,
// or, for kDriveUnknown, an OK controller with one logical drive of status 1.
std::string controllers(const std::vector<int>& statuses) {
  std::string text = R"({"storage": {"controllers": [)";
  for (std::size_t n = 0; n < statuses.size(); ++n) {
    // An unknown drive sits behind an OK controller, so that the drive alone can spoil the array
    // system's status.
    const int status = statuses[n] == kDriveUnknown ? kControllerOk : statuses[n];
    // Serials count from 1, which makes the first controller PSN1 in the paths the tests compare.
    text += std::string(n == 0 ? "" : ", ") + R"({"data": {"serialNumber": "PSN)" +
            std::to_string(n + 1) + R"(", "operationalStatus": )" + std::to_string(status) + "}";
    if (statuses[n] == kDriveUnknown) {
      text += R"(, "logicalDisks": [{"serialNumber": "LDU", "status": 1}])";
    }
    text += "}";
  }
  return text + "]}}";
}

// Adds to the worker-run fixture the collection's own log lines and its links. The path helpers
// use EXPECT because they return a value, which ASSERT does not allow, so a failed request still
// hands its paths to the caller.
class CollectionTest : public volumes::WorkerRunFixture {
 protected:
  static Names collectionLines(const std::string& log) { return linesOf(kClass, log); }
  std::vector<std::string> associatorPaths(const std::string& from) {
    const cimom::Reply reply = om->associatorNames(path(from).get(), {});
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
  std::vector<std::string> referencePaths(const std::string& from) {
    const cimom::Reply reply = om->referenceNames(path(from).get(), {});
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
};

const char* const kOkText = "Storage Arrays are operating properly";
const char* const kDegradedText =
    "One or more of the Array Controllers are not OK but not failed, one or more of the Storage "
    "Enclosures are not OK but not failed, one or more of the physical drives are not OK or one "
    "or more of the logical drives are not OK but not failed";
const char* const kFailedText =
    "One or more of the Array Controllers have failed, one or more of the Storage Enclosures "
    "have failed, one or more of the logical drives have failed";

// Status and text are arrays of one entry each, so a status must be paired with its own text: 2
// with OK, 3 with degraded, 6 with failed.
Names statusLines(int status, const char* text) {
  return {"string InstanceID = \"ZEL_VLStorageSpecificCollection-1\"",
          "string Caption = \"Storage Array Consolidated Status\"",
          "string Description = \"Storage Array Consolidated Status\"",
          "string ElementName = \"Storage Array Consolidated Status\"",
          "uint16[] GroupOperationalStatus = {" + std::to_string(status) + "}",
          std::string("string[] GroupStatusDescriptions = {\"") + text + "\"}"};
}

// No controller means an enumeration that succeeds with nothing in it, not an error; the later run
// then has no collection to recompute or post.
TEST_F(CollectionTest, WithoutControllerThereIsNoCollectionNoLinkAndNoPosting) {
  load(R"({"storage": {"controllers": []}})");
  const cimom::Reply names = enumerateNames("ZEL_VLStorageSpecificCollection");
  ASSERT_TRUE(names.ok()) << names.message;
  EXPECT_TRUE(names.paths().empty());
  EXPECT_TRUE(sortedNames("ZEL_VLStorageGroupHostedCollection").empty());
  EXPECT_TRUE(sortedNames("ZEL_VLStorageSpecificCollectionArraySystem").empty());
  const std::string log = performWork();
  EXPECT_TRUE(collectionLines(log).empty()) << log;
  EXPECT_EQ(log.find(kPosted), std::string::npos) << log;
}

// The first controller has failed, yet OK is expected: discovery leaves the status at 2, and it
// takes a run to work out the worst one.
TEST_F(CollectionTest, ReportsOkUntilTheFirstRunAndIsLinkedToTheHostAndEachArraySystem) {
  load(controllers({kControllerFailed, kControllerOk}));
  EXPECT_EQ(onlyInstance("ZEL_VLStorageSpecificCollection"), statusLines(2, kOkText));
  EXPECT_EQ(got(kCollection), statusLines(2, kOkText));
  // The result is compared unsorted, so the order counts too: the host first, then the array
  // systems as their controllers were described.
  EXPECT_EQ(
      associatorPaths(kCollection),
      (Names{"root/nvt:ZEL_ComputerSystem.CreationClassName=\"ZEL_ComputerSystem\","
             "Name=\"testhost\"",
             "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"",
             "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN2\""}));
  const Names references = referencePaths(kCollection);
  // Stops the test unless the two elements read below exist. The third reference is covered by
  // this count alone.
  ASSERT_EQ(references.size(), 3u);
  // A path inside a key value has its quotes escaped once more, hence the backslashes in the
  // expected text.
  EXPECT_EQ(references[0],
            std::string("root/nvt:ZEL_VLStorageGroupHostedCollection.Antecedent=\"root/nvt:") +
                "ZEL_ComputerSystem.CreationClassName=\\\"ZEL_ComputerSystem\\\",Name=\\\""
                "testhost\\\"\",Dependent=\"root/nvt:ZEL_VLStorageSpecificCollection."
                "InstanceID=\\\"ZEL_VLStorageSpecificCollection-1\\\"\"");
  EXPECT_EQ(references[1],
            std::string("root/nvt:ZEL_VLStorageSpecificCollectionArraySystem.Member=\"root/nvt:") +
                "ZEL_VLArraySystem.CreationClassName=\\\"ZEL_VLArraySystem\\\",Name=\\\"PSN1\\\""
                "\",Collection=\"root/nvt:ZEL_VLStorageSpecificCollection.InstanceID=\\\""
                "ZEL_VLStorageSpecificCollection-1\\\"\"");
}

struct WorstCase {
  const char* name;
  std::vector<int> controllers;
  int status;
  const char* text;
};

class CollectionWorstTest : public CollectionTest, public testing::WithParamInterface<WorstCase> {};

TEST_P(CollectionWorstTest, TheRunStoresTheWorstArraySystemStatus) {
  load(controllers(GetParam().controllers));
  performWork();
  EXPECT_EQ(onlyInstance("ZEL_VLStorageSpecificCollection"),
            statusLines(GetParam().status, GetParam().text));
}

// Severity rises from 2 through 3 to 6, and one bad array system decides the result: 3 and 6 give
// 6. An array system that reports 0 counts as failed rather than as the lowest number, so 0 and 2
// give 6, not 2.
INSTANTIATE_TEST_SUITE_P(
    Worst, CollectionWorstTest,
    testing::Values(
        WorstCase{"AllOk", {kControllerOk, kControllerOk}, 2, kOkText},
        WorstCase{
            "OneDegraded", {kControllerOk, kControllerDegraded, kControllerOk}, 3, kDegradedText},
        WorstCase{"DegradedAndFailed", {kControllerDegraded, kControllerFailed}, 6, kFailedText},
        WorstCase{"UnknownCountsAsFailed", {kDriveUnknown, kControllerOk}, 6, kFailedText}),
    [](const testing::TestParamInfo<WorstCase>& info) { return std::string(info.param.name); });

// One status is followed through four runs: 2 stays 2 and logs no change, 2 to 3 is the first
// change and is logged as bad, 3 to 2 is a later one and is logged with old and new value, and 2
// again adds no change line. The order matters, as each expectation builds on the status the run
// before left.
TEST_F(CollectionTest, TheFirstChangeIsLoggedBadLaterOnesAsChangeSendLinesOnlyWhenEnabled) {
  load(controllers({kControllerOk}));
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  EXPECT_EQ(collectionLines(performWork()), (Names{"manageDynamic()"}));

  load(controllers({kControllerDegraded}));
  EXPECT_EQ(collectionLines(performWork()),
            (Names{"manageDynamic()", "Controller Operational Status bad, 3"}));

  // From here on a run also logs that indications are enabled and repeats its change as a Send
  // line.
  setIndications(true);
  load(controllers({kControllerOk}));
  EXPECT_EQ(collectionLines(performWork()),
            (Names{"manageDynamic()", "indications enabled",
                   "Controller Operational Status change, Old: 3 New: 2",
                   "Send Controller Operational Status change, Old: 3 New: 2"}));
  EXPECT_EQ(collectionLines(performWork()), (Names{"manageDynamic()", "indications enabled"}));
  EXPECT_EQ(onlyInstance("ZEL_VLStorageSpecificCollection"), statusLines(2, kOkText));
}

TEST_F(CollectionTest, TheFirstChangeWithIndicationsEnabledAlsoLogsItsSendLine) {
  load(controllers({kControllerOk}));
  // Makes discovery happen while the controller is OK, so the failure loaded next is a change from
  // 2 to 6.
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  setIndications(true);
  load(controllers({kControllerFailed}));
  EXPECT_EQ(collectionLines(performWork()),
            (Names{"manageDynamic()", "indications enabled", "Controller Operational Status bad, 6",
                   "Send Controller Operational Status bad, 6"}));
}

TEST_F(CollectionTest, EachRunPostsTheConsolidatedStatus) {
  load(controllers({kControllerOk}));
  const std::string log = performWork();
  // Searching on from the recompute line proves the order: a posting logged before it would not
  // count.
  const std::size_t recomputed =
      log.find(std::string("ZELVeloraArray:") + kClass + ": manageDynamic()");
  ASSERT_NE(recomputed, std::string::npos) << log;
  EXPECT_NE(log.find(kPosted, recomputed), std::string::npos) << log;
}

}  // namespace
}  // namespace storagetest

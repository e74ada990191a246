// The member filter through a real load: modifying "Included" of a member-of-collection
// association, what it persists in the EV filter store and the key/value store, refused
// modifications, the discovery's synchronisation of the two stores, and the stores' damaged
// and half-written files.
#include "MPFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace mptest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Processor 1 OK, processor 2 failed (NIC 6), processor 3 degraded (NIC 5).
const std::vector<std::string> kThree = {"{}", R"({"nicStatus": 6})", R"({"nicStatus": 5})"};

// The helpers look at the filter from two sides: included() and collectionStatus() ask the library
// through requests, while storeJson() and filterBits() read the files in the state directory. The
// latter two parse strictly, so a file that is missing or cut short throws; call them once a
// request has had the file written.
class MPMemberFilterTest : public MPFixture {
 protected:
  // The collection status as a get request recomputes it.
  std::string collectionStatus() { return valueOf(got(kCollectionPath), "GroupOperationalStatus"); }
  // Loads the library (its discovery runs at the first request).
  void start(const std::string& json) {
    // load() only writes the description and makes the object manager, so the enumeration is what
    // brings the library in. A fatal assertion here leaves start() alone; the calling test carries
    // on.
    load(json);
    ASSERT_TRUE(enumerate("ZEL_MPCollection").ok());
  }
  std::string included(int n) { return valueOf(got(memberPath(n)), "Included"); }
  nlohmann::json storeJson() { return nlohmann::json::parse(readFile(storeFile())); }
  // The array counts from zero: processor n has element n - 1, and there are eight elements.
  nlohmann::json filterBits() {
    return nlohmann::json::parse(readFile(filterFile()))["mpEVFilter"];
  }
  static nlohmann::json bits(std::vector<bool> values) { return nlohmann::json(values); }
};

// The status is the worst among the included processors. With statuses 2, 6 and 3 it starts at 6;
// leaving out processor 2 leaves 2 and 3, hence 3.
TEST_F(MPMemberFilterTest, ExcludingAProcessorUpdatesTheBitTheStoreAndTheStatus) {
  load(withProcessors(kThree));
  EXPECT_EQ(valueOf(got(kCollectionPath), "GroupOperationalStatus"), "{6}");

  const cimom::Reply reply = modify(memberPath(2), "boolean:false");
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(included(2), "false");
  EXPECT_EQ(included(1), "true");
  EXPECT_EQ(filterBits(), bits({true, false, true, true, true, true, true, true}));
  EXPECT_EQ(storeJson()[processorPath(2)], false);
  // Processor 1 was never modified, so its key comes from the discovery.
  EXPECT_EQ(storeJson()[processorPath(1)], true);
  // The modification rolls the status up at once: the degraded processor is now the worst.
  EXPECT_EQ(collectionStatus(), "{3}");
  EXPECT_EQ(valueOf(got(kCollectionPath), "GroupStatusDescriptions"),
            "{\"Aggregate Management Processor Collection Status: Degraded\"}");
  EXPECT_EQ(valueOf(got(kViewPath), "MemberStatusIncluded"), "{true, false, true}");
  // The log uses the zero-based index too, so processor 2 appears as index 1.
  EXPECT_THAT(logText(), HasSubstr("Saving modified value to 0 in EV for index 1"));
}

// The store's keys are processor paths without a host, which is why a new host name still finds
// the old entries.
TEST_F(MPMemberFilterTest, TheFilterSurvivesAReloadAndARenameOfTheHost) {
  load(withProcessors(kThree));
  ASSERT_TRUE(modify(memberPath(2), "boolean:false").ok());
  ASSERT_TRUE(modify(memberPath(3), "boolean:false").ok());

  reload();
  EXPECT_EQ(included(2), "false");
  // With processors 2 and 3 both excluded, only the OK one counts.
  EXPECT_EQ(collectionStatus(), "{2}");

  setenv("ZEL_HOSTNAME", "renamed", 1);
  reload();
  EXPECT_EQ(included(2), "false");
  EXPECT_EQ(included(3), "false");
  EXPECT_EQ(collectionStatus(), "{2}");
  ASSERT_TRUE(modify(memberPath(2), "boolean:true").ok());
  // Processor 3 is still excluded, so the statuses that count are 2 and 6.
  EXPECT_EQ(collectionStatus(), "{6}");
  // One key per processor, whatever the host was called.
  EXPECT_EQ(storeJson().size(), 3u);
  EXPECT_EQ(storeJson()[processorPath(2)], true);
}

// Both files must be in place before the first request, since the discovery compares them then.
// The store has a key for processor 3 alone (false), while the bits exclude processor 2 and
// include processor 3. The existing key wins over its bit, and a processor without a key takes its
// value from the bit.
TEST_F(MPMemberFilterTest, TheStoreDecidesAtLoadEvenWhereTheBitsDisagree) {
  writeFile(storeFile(), nlohmann::json{{processorPath(3), false}}.dump());
  writeFile(
      filterFile(),
      nlohmann::json{{"mpEVFilter", {true, false, true, true, true, true, true, true}}}.dump());
  // Processor 3 is the failed one, so the status would be 6 instead of 2 if its bit had won.
  load(withProcessors({"{}", "{}", R"({"nicStatus": 6})"}));
  EXPECT_EQ(included(3), "false");
  // Processor 2's key was new: the store learnt its bit.
  EXPECT_EQ(included(2), "false");
  EXPECT_EQ(storeJson()[processorPath(2)], false);
  // Element 2 was true in the file written above; the load corrected it to match the store.
  EXPECT_EQ(filterBits(), bits({true, false, false, true, true, true, true, true}));
  EXPECT_EQ(collectionStatus(), "{2}");
  EXPECT_THAT(logText(), HasSubstr("EV index 2 value 1 is different than file key"));
}

// The ninth processor has index 8, one past the last of the eight bits, so its value starts as
// included and is kept under its key in the store.
TEST_F(MPMemberFilterTest, ProcessorsBeyondTheEighthLiveInTheStoreAlone) {
  start(withProcessors(std::vector<std::string>(10, "{}")));
  EXPECT_EQ(storeJson().size(), 10u);
  EXPECT_EQ(storeJson()[processorPath(9)], true);
  EXPECT_THAT(logText(), HasSubstr("index too large, assume included"));

  // A missing file reads as empty text, so this comparison also holds if no filter file exists
  // before or after the modification.
  const std::string bitsBefore = readFile(filterFile());
  ASSERT_TRUE(modify(memberPath(9), "boolean:false").ok());
  EXPECT_EQ(storeJson()[processorPath(9)], false);
  EXPECT_EQ(readFile(filterFile()), bitsBefore);
  EXPECT_THAT(logText(), Not(HasSubstr("in EV for index 8")));
  reload();
  EXPECT_EQ(included(9), "false");
}

TEST_F(MPMemberFilterTest, TheCurrentValueChangesNothing) {
  start(withProcessors(kThree));
  ASSERT_TRUE(modify(memberPath(1), "boolean:true").ok());
  // Neither a discovery that finds everything included nor a modification to the current value
  // creates the filter file.
  EXPECT_FALSE(std::filesystem::exists(filterFile()));
  const std::string storeBefore = readFile(storeFile());
  ASSERT_TRUE(modify(memberPath(1), "boolean:true").ok());
  EXPECT_EQ(readFile(storeFile()), storeBefore);
  subscribe();
  ASSERT_TRUE(performWork().ok());
  // Event values come back formatted with their quotes, so the matcher needs the escaped ones; a
  // bare 1 would never match and the check would pass emptily.
  EXPECT_THAT(mpEvents(), Not(testing::Contains("\"1\"")));
}

// One refused request: the arguments for modify() and the return code expected from it.
struct Refusal {
  const char* what;
  std::optional<std::string> included;  // TYPE:VALUE, or null
  cimom::PropertyList properties;
  CMPIrc rc;
};

TEST_F(MPMemberFilterTest, BadModificationsChangeNothing) {
  start(withProcessors(kThree));
  const std::string storeBefore = readFile(storeFile());
  // Every entry departs in one respect from a request that would succeed. "uint8:0" shows that the
  // type must be boolean, and the last three that the list must begin with exactly "Included".
  const Refusal refusals[] = {
      {"a null value", std::nullopt, std::vector<std::string>{"Included"},
       CMPI_RC_ERR_INVALID_PARAMETER},
      {"a text", std::string("string:false"), std::vector<std::string>{"Included"},
       CMPI_RC_ERR_INVALID_PARAMETER},
      {"a number", std::string("uint8:0"), std::vector<std::string>{"Included"},
       CMPI_RC_ERR_INVALID_PARAMETER},
      {"another property first", std::string("boolean:false"),
       std::vector<std::string>{"Caption", "Included"}, CMPI_RC_ERR_INVALID_PARAMETER},
      {"the name in other case", std::string("boolean:false"), std::vector<std::string>{"included"},
       CMPI_RC_ERR_INVALID_PARAMETER},
      {"an empty property list", std::string("boolean:false"), std::vector<std::string>{},
       CMPI_RC_ERR_INVALID_PARAMETER},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(modify(memberPath(2), r.included, r.properties).rc, r.rc);
    // Checked inside the loop so that a value wrongly applied is reported under the entry that
    // caused it.
    EXPECT_EQ(included(2), "true");
  }
  EXPECT_EQ(readFile(storeFile()), storeBefore);
  EXPECT_FALSE(std::filesystem::exists(filterFile()));
  EXPECT_EQ(collectionStatus(), "{6}");
  EXPECT_THAT(logText(), HasSubstr("::modifyInstance() exception: "));
}

// Unlike the null value above, the property is never set here. modify() always sets it, so the
// instance is built by hand.
TEST_F(MPMemberFilterTest, MissingIncludedIsRefused) {
  load(withProcessors(kThree));
  cimom::CallScope scope;
  const CMPIBroker* mb = om->broker();
  cimom::PathPtr target = path(memberPath(2));
  CMPIInstance* inst = mb->eft->newInstance(mb, target.get(), nullptr);
  EXPECT_EQ(om->modifyInstance(target.get(), inst, std::vector<std::string>{"Included"}).rc,
            CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(included(2), "true");
}

// Further names may follow "Included" in the list. No list at all (std::nullopt) is accepted as
// well, whereas an empty list is refused.
TEST_F(MPMemberFilterTest, AcceptedPropertyListsAndOtherTargets) {
  load(withProcessors(kThree));
  EXPECT_TRUE(
      modify(memberPath(2), "boolean:false", std::vector<std::string>{"Included", "Caption"}).ok());
  EXPECT_EQ(included(2), "false");
  EXPECT_TRUE(modify(memberPath(2), "boolean:true", std::nullopt).ok());
  EXPECT_EQ(included(2), "true");

  // An instance of another class, and a membership the library does not hold: success, and
  // nothing changes.
  EXPECT_TRUE(
      modify(memberPath(3), "boolean:false", std::vector<std::string>{"Included"}, kCollectionPath)
          .ok());
  EXPECT_EQ(included(3), "true");
  // The member path is embedded in the membership path, and the text replaced, "Processor:3", is
  // 11 characters long. Only processors 1 to 3 exist, so number 7 names no held membership.
  std::string unheld = memberPath(3);
  unheld.replace(unheld.find("Processor:3"), 11, "Processor:7");
  EXPECT_TRUE(modify(unheld, "boolean:false").ok());
  EXPECT_THAT(logText(), HasSubstr("instance not found"));
  EXPECT_EQ(collectionStatus(), "{6}");
}

// Once the unreadable store is set aside, no processor has a key, so all of them take their bits.
// Processor 2 is thereby excluded, and statuses 2 and 3 give 3.
TEST_F(MPMemberFilterTest, ADamagedStoreFileIsSetAsideAndTheBitsTeachTheStoreAgain) {
  writeFile(storeFile(), "{\"root/nvt:ZEL_ManagementProcessor");
  writeFile(
      filterFile(),
      nlohmann::json{{"mpEVFilter", {true, false, true, true, true, true, true, true}}}.dump());
  start(withProcessors(kThree));
  // The damaged text is kept unchanged under the new name.
  EXPECT_EQ(readFile(storeFile() + ".damaged"), "{\"root/nvt:ZEL_ManagementProcessor");
  EXPECT_EQ(included(2), "false");
  EXPECT_EQ(storeJson()[processorPath(2)], false);
  EXPECT_EQ(collectionStatus(), "{3}");
}

TEST_F(MPMemberFilterTest, ADamagedFilterFileLeavesTheStoreInChargeAndIsRebuilt) {
  load(withProcessors(kThree));
  ASSERT_TRUE(modify(memberPath(2), "boolean:false").ok());
  // The library is unloaded before the file is spoilt, so the next request reads the damaged text
  // during its load.
  reload();
  writeFile(filterFile(), "{\"mpEVFilter\": [fal");
  EXPECT_EQ(included(2), "false");
  EXPECT_THAT(logText(), HasSubstr("Getting EV for filter failed with 4"));
  EXPECT_TRUE(std::filesystem::exists(filterFile() + ".damaged"));
  reload();
  EXPECT_EQ(included(2), "false");
  // Checked after a second load: the full array is back, with processor 2's exclusion taken from
  // the store.
  EXPECT_EQ(filterBits(), bits({true, false, true, true, true, true, true, true}));
}

TEST_F(MPMemberFilterTest, AWriteCutShortLeavesTheLastCompleteFiles) {
  load(withProcessors(kThree));
  ASSERT_TRUE(modify(memberPath(2), "boolean:false").ok());
  reload();
  // What a crash between writing a new file and renaming it leaves behind.
  writeFile(storeFile() + ".tmpAb12Cd", "{\"root/nvt:ZEL_Manage");
  // Leftovers carry a suffix after the real file name, so the load must ignore them and read the
  // complete files beside them.
  writeFile(filterFile() + ".tmpEf34Gh", "{\"mpEVFilter\": [tr");
  EXPECT_EQ(included(2), "false");
  EXPECT_EQ(collectionStatus(), "{3}");
  // The leftovers must not be reported as damage either.
  EXPECT_THAT(logText(), Not(HasSubstr("ERROR")));
}

// The object manager's broker lacks newObjectPath, which makes the library's construction fail.
// The fixture then builds the test's own paths with a second, complete broker, so the failed reply
// comes from the library and not from path().
TEST_F(MPMemberFilterTest, AFailedConstructionIsLoggedAndServesNothing) {
  load(withProcessors(kThree), {"newObjectPath"});
  EXPECT_FALSE(enumerate("ZEL_ManagementProcessor").ok());
  EXPECT_THAT(logText(), HasSubstr("_cmpiManagedInstanceFactory failure!"));
  EXPECT_THAT(logText(), HasSubstr("constructor threw CmpiStatus exception"));
}

}  // namespace
}  // namespace mptest

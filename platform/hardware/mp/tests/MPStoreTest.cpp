// The EV filter store and the key/value store as the hardware description shapes them.
#include "HardwareTest.h"
#include "MPMRATestHooks.h"
#include "ZEL/DataStore.h"
#include "ZEL/ZELEVFilters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Filters = ZEL::ZELEVFilters;
using Bits = std::vector<bool>;
using Store = std::unique_ptr<ZEL::DataStore>;

// No two neighbouring halves match, and read backwards the pattern differs at each position, so
// reversed order shows as a mismatch just as lost bits or all-true defaults do.
const Bits kMixed = {true, false, true, true, false, false, true, false};

// The inner braces form one name and value pair, which the JSON library turns into an object: a
// section {{"initResult", 6}} ends up as {"evFilter":{"initResult":6}}.
std::string withEVFilter(const nlohmann::json& section) {
  return nlohmann::json{{"evFilter", section}}.dump();
}

std::string withDataStore(const nlohmann::json& section) {
  return nlohmann::json{{"dataStore", section}}.dump();
}

// Both paths must name the files that the simulated libraries use in the state directory, because
// tests look for these files and also plant damaged ones. openStore takes ownership of the pointer
// it is given and may hold null.
class StoreTest : public hwtest::HardwareTest {
 protected:
  fs::path filterFile() const { return stateDir() / "ZELEVFilters.json"; }
  fs::path storeFile() const { return stateDir() / "ZELMPLite.datastore.json"; }
  static Store openStore() { return Store(ZEL::makeDataStore("ZELMPLite")); }
};

TEST_F(StoreTest, EVFilterCallsReturnTheDescribedResults) {
  // Each row makes one call return 6 and expects 0 from the other three, so a result that leaks
  // into a neighbouring call fails the row.
  struct ResultCase {
    const char* field;
    int init, close, get, set;
  };
  for (const ResultCase& c :
       {ResultCase{"initResult", 6, 0, 0, 0}, ResultCase{"closeResult", 0, 6, 0, 0},
        ResultCase{"getResult", 0, 0, 6, 0}, ResultCase{"setResult", 0, 0, 0, 6}}) {
    describe(withEVFilter({{c.field, 6}}));
    // The single false is a marker: a failing read must leave the vector at size 1, while a
    // successful one must fill it to 8.
    Bits bits = {false};
    EXPECT_EQ(Filters::init(), c.init) << c.field;
    EXPECT_EQ(Filters::getMPEVFilter(&bits), c.get) << c.field;
    EXPECT_EQ(bits.size(), c.get == 0 ? 8u : 1u) << c.field;
    EXPECT_EQ(Filters::setMPEVFilter(kMixed), c.set) << c.field;
    EXPECT_EQ(fs::exists(filterFile()), c.set == 0) << c.field;
    EXPECT_EQ(Filters::close(), c.close) << c.field;
    // The next row needs to start without a file. Otherwise the setResult row, which expects none
    // after its failed write, would find the one left by the getResult row. Removing a missing
    // file is no error.
    fs::remove(filterFile());
  }
  // Failed or not, every vector given is recorded.
  EXPECT_EQ(MPMRATestHooks::evFilterWrites(), std::vector<Bits>(4, kMixed));
}

TEST_F(StoreTest, DescribedBitsApplyOnlyWhileTheFilterWasNeverWritten) {
  // Seven bits, one fewer than a write stores, must come back as described, neither padded nor
  // refused.
  const Bits seven = {false, true, false, true, false, true, false};
  describe(withEVFilter({{"bits", seven}}));
  Bits bits;
  ASSERT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, seven);

  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  // The new description offers eight false bits, so reading kMixed proves that the written bits
  // take precedence over it.
  describe(withEVFilter({{"bits", Bits(8, false)}}));
  ASSERT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
}

TEST_F(StoreTest, EVBitsSurviveARestart) {
  describe("{}");
  ASSERT_EQ(Filters::init(), 0);
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  ASSERT_EQ(Filters::close(), 0);

  // The second init after close stands for the restart; the bits can then be checked both through
  // the call and in the file's JSON.
  ASSERT_EQ(Filters::init(), 0);
  Bits bits;
  ASSERT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
  EXPECT_EQ(nlohmann::json::parse(hwtest::readText(filterFile())),
            (nlohmann::json{{"mpEVFilter", kMixed}}));
}

TEST_F(StoreTest, DamagedFilterFileFailsOnceThenReadsAsNeverWritten) {
  const Bits described = {true, true, false, false, true, true, false, false};
  describe(withEVFilter({{"bits", described}}));
  // Text cut off in the middle of a value makes the file unparsable.
  hwtest::writeText(filterFile(), "{\"mpEVFilter\": [tru");
  Bits bits = {true};
  EXPECT_EQ(Filters::getMPEVFilter(&bits), Filters::kErrorCorrupt);
  EXPECT_EQ(bits, Bits{true});
  EXPECT_EQ(capture.count(LogLevel::Error, filterFile().string()), 1u);
  EXPECT_TRUE(fs::exists(filterFile().string() + ".damaged"));

  // The second read sees no stored bits any more and falls back to the description, so the
  // corruption error is reported once only.
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, described);
}

TEST_F(StoreTest, WrongSizedVectorsAreRecordedButNotStored) {
  describe("{}");
  EXPECT_EQ(Filters::setMPEVFilter(Bits(9, true)), Filters::kErrorInvalidArgument);
  EXPECT_FALSE(fs::exists(filterFile()));
  EXPECT_EQ(MPMRATestHooks::evFilterWrites(), std::vector<Bits>{Bits(9, true)});
}

TEST_F(StoreTest, UnavailableStoreIsNotMade) {
  // The entry is described as well, to show that "available": false wins over it and yields a null
  // store without creating a file.
  describe(withDataStore({{"available", false}, {"entries", {{"k", true}}}}));
  EXPECT_FALSE(openStore());
  EXPECT_FALSE(fs::exists(storeFile()));
  describe(withDataStore({{"available", true}}));
  EXPECT_TRUE(openStore());
}

TEST_F(StoreTest, DescribedEntriesApplyOnlyWhileTheStoreFileDoesNotExist) {
  describe(withDataStore({{"entries", {{"a", true}, {"b", false}}}}));
  {
    Store store = openStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->getBool("a"));
    // contains is asked as well as getBool, since a false value alone would not show that the
    // entry is present.
    EXPECT_TRUE(store->contains("b"));
    EXPECT_FALSE(store->getBool("b"));
    EXPECT_FALSE(fs::exists(storeFile()));
  }
  // Until something is stored, an edited description still decides.
  describe(withDataStore({{"entries", {{"a", false}}}}));
  {
    Store store = openStore();
    EXPECT_FALSE(store->getBool("a"));
    EXPECT_FALSE(store->contains("b"));
    // This first write creates the file. It must save the described "a" along with "c", because
    // the checks below find both after the description has changed to "z".
    EXPECT_TRUE(store->setBool("c", true));
  }
  describe(withDataStore({{"entries", {{"z", true}}}}));
  Store store = openStore();
  EXPECT_TRUE(store->contains("a"));
  EXPECT_TRUE(store->getBool("c"));
  EXPECT_FALSE(store->contains("z"));
}

TEST_F(StoreTest, StoreEntriesSurviveARestart) {
  describe("{}");
  // The temporary store is destroyed at the end of this statement, so the next one has to read the
  // entry from the file. The quotes inside the key must survive being written as JSON.
  ASSERT_TRUE(openStore()->setBool("root/nvt:ZEL_ManagementProcessor.Name=\"NVT:1\"", false));
  Store again = openStore();
  EXPECT_TRUE(again->contains("root/nvt:ZEL_ManagementProcessor.Name=\"NVT:1\""));
  EXPECT_FALSE(again->getBool("root/nvt:ZEL_ManagementProcessor.Name=\"NVT:1\""));
  EXPECT_EQ(MPMRATestHooks::dataStoreWrites().size(), 1u);
}

TEST_F(StoreTest, DamagedStoreFileGivesAnEmptyStoreNotTheDescribedEntries) {
  describe(withDataStore({{"entries", {{"a", true}}}}));
  hwtest::writeText(storeFile(), "{\"a\": tr");
  // Unlike the filter, a damaged store does not fall back to the description: "a" is described as
  // true and must still be absent.
  Store store = openStore();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->contains("a"));
  EXPECT_EQ(capture.count(LogLevel::Error, storeFile().string()), 1u);
  EXPECT_TRUE(store->setBool("b", true));
  EXPECT_TRUE(openStore()->getBool("b"));
  // The damaged file is kept aside, untouched by the later write.
  EXPECT_EQ(hwtest::readText(storeFile().string() + ".damaged"), "{\"a\": tr");
}

TEST_F(StoreTest, EverySetBoolIsRecorded) {
  describe("{}");
  Store store = openStore();
  store->setBool("x", true);
  store->setBool("y", false);
  const std::vector<MPMRATestHooks::DataStoreWrite> writes = MPMRATestHooks::dataStoreWrites();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].store, "ZELMPLite");
  EXPECT_EQ(writes[0].key, "x");
  EXPECT_TRUE(writes[0].value);
  EXPECT_EQ(writes[1].key, "y");
  EXPECT_FALSE(writes[1].value);
}

TEST_F(StoreTest, WrongValuesInTheStoreSectionsAreLogged) {
  // The number 1 spoils the whole bits list, giving eight true bits instead, and "none" counts as
  // result 0. In entries only the bad "a" is dropped while "b" stays. One warning is expected for
  // each field.
  describe(R"({"evFilter": {"bits": [true, 1], "getResult": "none"},
               "dataStore": {"entries": {"a": "yes", "b": true}}})");
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, Bits(8, true));
  Store store = openStore();
  EXPECT_FALSE(store->contains("a"));
  EXPECT_TRUE(store->getBool("b"));
  EXPECT_EQ(warnings("evFilter.bits"), 1u);
  EXPECT_EQ(warnings("evFilter.getResult"), 1u);
  EXPECT_EQ(warnings("dataStore.entries"), 1u);
}

}  // namespace

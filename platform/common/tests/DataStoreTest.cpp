#include "ZEL/DataStore.h"

#include "LogCapture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Store = std::unique_ptr<ZEL::DataStore>;

class DataStoreTest : public zeltest::StateDirTest {
 protected:
  Store open(const std::string& name = "ZELMPLite") { return Store(ZEL::makeDataStore(name)); }
  fs::path storeFile(const std::string& name = "ZELMPLite") const {
    return stateDir() / (name + ".datastore.json");
  }

  LogCapture capture;
};

TEST_F(DataStoreTest, ValuesSurviveARestart) {
  {
    Store store = open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->contains("a"));
    EXPECT_FALSE(store->getBool("a"));
    EXPECT_TRUE(store->setBool("a", true));
    EXPECT_TRUE(store->setBool("b", false));
    EXPECT_TRUE(store->setBool("a", false));
    EXPECT_TRUE(store->setBool("a", true));
  }
  Store again = open();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->contains("a"));
  EXPECT_TRUE(again->getBool("a"));
  EXPECT_TRUE(again->contains("b"));
  EXPECT_FALSE(again->getBool("b"));
  EXPECT_FALSE(again->contains("c"));
  EXPECT_FALSE(again->getBool("c"));
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}

TEST_F(DataStoreTest, StoresOfDifferentNamesAreSeparate) {
  ASSERT_TRUE(open("first")->setBool("key", true));
  EXPECT_FALSE(open("second")->contains("key"));
  EXPECT_TRUE(open("first")->contains("key"));
}

TEST_F(DataStoreTest, KeysArePlainDataInsideTheOneFile) {
  const std::vector<std::string> keys = {
      "root/nvt:ZEL_ManagementProcessor.CreationClassName=\"ZEL_ManagementProcessor\",Name=\"1\"",
      "../../etc/passwd",
      "..",
      ".",
      "/",
      "",
      "a\nb",
      "sp ace",
      "\xc3\xa9t\xc3\xa9"};
  {
    Store store = open();
    bool value = false;
    for (const std::string& key : keys) EXPECT_TRUE(store->setBool(key, value = !value)) << key;
  }
  EXPECT_EQ(stateFiles(), std::vector<std::string>{"ZELMPLite.datastore.json"});
  Store again = open();
  bool value = false;
  for (const std::string& key : keys) {
    EXPECT_TRUE(again->contains(key)) << key;
    EXPECT_EQ(again->getBool(key), value = !value) << key;
  }
}

TEST_F(DataStoreTest, NameMustBeAPlainFileName) {
  for (const std::string bad :
       {"", ".", "..", "a/b", "../x", "/abs", "a b", "x\n", "caf\xc3\xa9", "a\\b", "semi;colon"}) {
    capture.clear();
    EXPECT_FALSE(open(bad)) << bad;
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u) << bad;
  }
  EXPECT_TRUE(stateFiles().empty());
  for (const std::string good : {"ZELMPLite", "a.b-c_D9", "..."}) {
    EXPECT_TRUE(open(good)) << good;
  }
}

TEST_F(DataStoreTest, StaleTemporaryFileDoesNotMatter) {
  ASSERT_TRUE(open()->setBool("kept", true));
  const fs::path stale = stateDir() / "ZELMPLite.datastore.json.tmpAbC123";
  zeltest::writeText(stale, "{\"kept\": false, \"half-writ");

  Store store = open();
  EXPECT_TRUE(store->getBool("kept"));
  EXPECT_TRUE(store->setBool("more", true));
  EXPECT_TRUE(open()->getBool("more"));
  EXPECT_TRUE(open()->getBool("kept"));
  // Each write leaves only the store file behind (and the stale file, untouched).
  EXPECT_EQ(stateFiles(), (std::vector<std::string>{"ZELMPLite.datastore.json",
                                                    "ZELMPLite.datastore.json.tmpAbC123"}));
  EXPECT_EQ(zeltest::readText(stale), "{\"kept\": false, \"half-writ");
}

TEST_F(DataStoreTest, WriteReplacesTheFileInsteadOfRewritingIt) {
  ASSERT_TRUE(open()->setBool("first", true));
  const fs::path before = stateDir() / "before-the-write";
  fs::create_hard_link(storeFile(), before);  // keeps the old file's contents reachable
  const std::string oldContents = zeltest::readText(before);

  ASSERT_TRUE(open()->setBool("second", true));
  EXPECT_EQ(zeltest::readText(before), oldContents);
  EXPECT_NE(zeltest::readText(storeFile()), oldContents);
}

TEST_F(DataStoreTest, FileIsValidJsonOfTheStoredValues) {
  Store store = open();
  store->setBool("x", true);
  store->setBool("y", false);
  const nlohmann::json stored = nlohmann::json::parse(zeltest::readText(storeFile()));
  EXPECT_EQ(stored, (nlohmann::json{{"x", true}, {"y", false}}));
}

class CorruptStoreTest : public DataStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptStoreTest, IsLoggedTreatedAsEmptyAndReplacedAtTheNextWrite) {
  zeltest::writeText(storeFile(), GetParam());
  Store store = open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->contains("a"));
  const std::vector<std::string> errors = capture.texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(storeFile().string()), std::string::npos) << errors[0];
  EXPECT_EQ(zeltest::readText(storeFile().string() + ".damaged"), GetParam());

  EXPECT_TRUE(store->setBool("fresh", true));
  capture.clear();
  Store again = open();
  EXPECT_TRUE(again->getBool("fresh"));
  EXPECT_FALSE(again->contains("a"));
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Contents, CorruptStoreTest,
                         ::testing::Values("{\"a\": tru", "", "not json at all", "[true, false]",
                                           "\"a\"", "{\"a\": true} trailing"));

TEST_F(DataStoreTest, EntryThatIsNotABoolIsLeftOut) {
  zeltest::writeText(storeFile(), R"({"good": true, "bad": "yes", "worse": 1})");
  Store store = open();
  EXPECT_TRUE(store->getBool("good"));
  EXPECT_FALSE(store->contains("bad"));
  EXPECT_FALSE(store->contains("worse"));
  EXPECT_EQ(capture.count(LogLevel::Error, "\"bad\""), 1u);
  EXPECT_EQ(capture.count(LogLevel::Error, "\"worse\""), 1u);
}

TEST_F(DataStoreTest, FailedWriteReturnsFalseAndIsLogged) {
  Store store = open();
  ASSERT_TRUE(store);
  fs::remove_all(stateDir());  // the directory goes away under the open store

  EXPECT_FALSE(store->setBool("k", true));
  EXPECT_EQ(capture.count(LogLevel::Error, storeFile().string()), 1u);
  // The object keeps the value, and the next successful write saves it.
  EXPECT_TRUE(store->getBool("k"));
  fs::create_directory(stateDir());
  EXPECT_TRUE(store->setBool("other", false));
  Store again = open();
  EXPECT_TRUE(again->getBool("k"));
  EXPECT_TRUE(again->contains("other"));
}

TEST_F(DataStoreTest, StoreFileThatIsADirectoryCannotBeWritten) {
  fs::create_directory(storeFile());
  Store store = open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->setBool("k", true));
  EXPECT_GE(capture.texts(LogLevel::Error).size(), 1u);
}

TEST_F(DataStoreTest, KeyThatIsNotUtf8IsRefused) {
  Store store = open();
  EXPECT_FALSE(store->setBool("bad\xff", true));
  EXPECT_FALSE(store->contains("bad\xff"));
  EXPECT_TRUE(store->setBool("good", true));
  EXPECT_TRUE(open()->getBool("good"));
}

TEST_F(DataStoreTest, MissingStateDirectoryIsCreated) {
  const fs::path nested = stateDir() / "deeper" / "still";
  environment().set("ZEL_STATE_DIR", nested.string());
  Store store = open();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->setBool("k", true));
  EXPECT_TRUE(fs::exists(nested / "ZELMPLite.datastore.json"));
}

TEST_F(DataStoreTest, NoStoreWhenTheStateDirectoryCannotBeHad) {
  const fs::path file = stateDir() / "plain-file";
  zeltest::writeText(file, "x");
  for (const fs::path& directory : {file, file / "below"}) {
    capture.clear();
    environment().set("ZEL_STATE_DIR", directory.string());
    EXPECT_FALSE(open()) << directory;
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u) << directory;
  }
}

TEST_F(DataStoreTest, ConcurrentWritersLoseNothing) {
  Store store = open();
  constexpr int kThreads = 4;
  constexpr int kKeysPerThread = 8;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&store, t] {
      for (int k = 0; k < kKeysPerThread; ++k) {
        store->setBool(std::to_string(t) + "/" + std::to_string(k), (k % 2) == 0);
        store->contains(std::to_string(t));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  Store again = open();
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < kKeysPerThread; ++k) {
      const std::string key = std::to_string(t) + "/" + std::to_string(k);
      EXPECT_TRUE(again->contains(key)) << key;
      EXPECT_EQ(again->getBool(key), (k % 2) == 0) << key;
    }
  }
}

}  // namespace

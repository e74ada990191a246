/*
 * Exercises the store of named bools that makeDataStore opens over one JSON file in the test's
 * state directory. Tests usually write through one store object and read through a new one, so
 * that the values must have come from the file and not from memory. In between, the file is read,
 * damaged, replaced or made unreadable, and captured log errors show how the store took it. The
 * last tests let several threads, objects and processes write to one file and check that no key is
 * lost.
 */
#include "ZEL/DataStore.h"

#include "LogCapture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Store = std::unique_ptr<ZEL::DataStore>;

class DataStoreTest : public zeltest::StateDirTest {
 protected:
  // The caller owns the result, which is null when the name or the state directory is refused.
  Store open(const std::string& name = "ZELMPLite") { return Store(ZEL::makeDataStore(name)); }
  fs::path storeFile(const std::string& name = "ZELMPLite") const {
    return stateDir() / (name + ".datastore.json");
  }

  LogCapture capture;
};

TEST_F(DataStoreTest, ValuesSurviveARestart) {
  {
    // The inner scope destroys this store before the file is opened again.
    Store store = open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->contains("a"));
    // A missing key reads as false, so only contains tells it from a stored false, as b and c show
    // below.
    EXPECT_FALSE(store->getBool("a"));
    EXPECT_TRUE(store->setBool("a", true));
    EXPECT_TRUE(store->setBool("b", false));
    // Overwritten twice to show that the last value is the one kept.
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
  // The temporary store is gone at the end of the statement, so each later open has to go to the
  // file.
  ASSERT_TRUE(open("first")->setBool("key", true));
  EXPECT_FALSE(open("second")->contains("key"));
  EXPECT_TRUE(open("first")->contains("key"));
}

TEST_F(DataStoreTest, KeysArePlainDataInsideTheOneFile) {
  // Several keys look like paths, and one is empty. None may become a file name or be altered on
  // its way through JSON.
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
    // The value flips with each key: true for the first, false for the second, and so on. The
    // reading loop below starts from false again and walks the same order, so it expects the same
    // sequence.
    for (const std::string& key : keys) EXPECT_TRUE(store->setBool(key, value = !value)) << key;
  }
  EXPECT_EQ(stateFiles(), (std::vector<std::string>{"ZELMPLite.datastore.json",
                                                    "ZELMPLite.datastore.json.lock"}));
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
    // Cleared for each name, so that exactly one error is counted per refusal.
    capture.clear();
    EXPECT_FALSE(open(bad)) << bad;
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u) << bad;
  }
  // A refused name leaves nothing behind, not even a lock file.
  EXPECT_TRUE(stateFiles().empty());
  // Three dots are an ordinary file name, unlike "." and "..", which name directories.
  for (const std::string good : {"ZELMPLite", "a.b-c_D9", "..."}) {
    EXPECT_TRUE(open(good)) << good;
  }
}

TEST_F(DataStoreTest, StaleTemporaryFileDoesNotMatter) {
  ASSERT_TRUE(open()->setBool("kept", true));
  const fs::path stale = stateDir() / "ZELMPLite.datastore.json.tmpAbC123";
  // Looks like a write that was cut short. It holds the opposite value for "kept", so reading true
  // below shows that it was not used.
  zeltest::writeText(stale, "{\"kept\": false, \"half-writ");

  Store store = open();
  EXPECT_TRUE(store->getBool("kept"));
  EXPECT_TRUE(store->setBool("more", true));
  EXPECT_TRUE(open()->getBool("more"));
  EXPECT_TRUE(open()->getBool("kept"));
  // Each write leaves only the store file and its lock file behind (and the stale file,
  // untouched).
  EXPECT_EQ(stateFiles(),
            (std::vector<std::string>{"ZELMPLite.datastore.json", "ZELMPLite.datastore.json.lock",
                                      "ZELMPLite.datastore.json.tmpAbC123"}));
  EXPECT_EQ(zeltest::readText(stale), "{\"kept\": false, \"half-writ");
}

TEST_F(DataStoreTest, WriteReplacesTheFileInsteadOfRewritingIt) {
  ASSERT_TRUE(open()->setBool("first", true));
  const fs::path before = stateDir() / "before-the-write";
  // The link is a second name for the same file. Had the write changed that file in place, the new
  // contents would show through the link too; replacing it leaves the link on the old one.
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
  // Comparing parsed values leaves layout and key order free to change.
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
  // The unusable contents are kept byte for byte under another name, so they can still be examined
  // after the store file is replaced.
  EXPECT_EQ(zeltest::readText(storeFile().string() + ".damaged"), GetParam());

  EXPECT_TRUE(store->setBool("fresh", true));
  // Drops the error of the first open, so the check at the end sees only what opening the
  // rewritten file logs.
  capture.clear();
  Store again = open();
  EXPECT_TRUE(again->getBool("fresh"));
  EXPECT_FALSE(again->contains("a"));
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}

// The cases cover text cut short, an empty file, no JSON at all, valid JSON that is not an object,
// and a complete object with text after it.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptStoreTest,
                         ::testing::Values("{\"a\": tru", "", "not json at all", "[true, false]",
                                           "\"a\"", "{\"a\": true} trailing"));

TEST_F(DataStoreTest, EntryThatIsNotABoolIsLeftOut) {
  // The number 1 is not taken as true. Each unusable entry costs one error, and the good one
  // beside them still loads.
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
  // Only "other" is set after this, yet "k" is in the file as well: a write also saves what
  // earlier failed writes left in the object.
  fs::create_directory(stateDir());
  EXPECT_TRUE(store->setBool("other", false));
  Store again = open();
  EXPECT_TRUE(again->getBool("k"));
  EXPECT_TRUE(again->contains("other"));
}

TEST_F(DataStoreTest, StoreFileThatIsADirectoryCannotBeWritten) {
  // Opening still succeeds with something unusable at the file's path; only the write reports
  // failure. At least one error is asked for, since both steps may log.
  fs::create_directory(storeFile());
  Store store = open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->setBool("k", true));
  EXPECT_GE(capture.texts(LogLevel::Error).size(), 1u);
}

TEST_F(DataStoreTest, KeyThatIsNotUtf8IsRefused) {
  Store store = open();
  // The byte 0xff cannot occur in UTF-8, which JSON text requires. Unlike a value whose write
  // failed, a refused key is not held by the object, so it cannot spoil the next write.
  EXPECT_FALSE(store->setBool("bad\xff", true));
  EXPECT_FALSE(store->contains("bad\xff"));
  EXPECT_TRUE(store->setBool("good", true));
  EXPECT_TRUE(open()->getBool("good"));
}

TEST_F(DataStoreTest, MissingStateDirectoryIsCreated) {
  // Two levels are missing, so creating only the last directory would not be enough.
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
  // One path is itself a plain file and the other lies below it, so neither can be made a
  // directory.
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
    // t is captured by value because the loop changes it while threads run. The store is shared by
    // reference and outlives them, as they are joined before the test ends.
    threads.emplace_back([&store, t] {
      for (int k = 0; k < kKeysPerThread; ++k) {
        store->setBool(std::to_string(t) + "/" + std::to_string(k), (k % 2) == 0);
        // The answer does not matter; the call makes reads overlap with the other threads' writes.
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

// A store file that cannot be read, made in the state directory.
struct UnreadableCase {
  const char* what;
  // make puts the obstacle at the store file's path, and isStill tells whether it is there
  // unchanged after the refused writes.
  std::function<void(const fs::path&)> make;
  std::function<bool(const fs::path&)> isStill;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) {
  return out << c.what;
}

class UnreadableStoreTest : public DataStoreTest,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsNeverReplacedAndItsValuesAreWrittenOnceItCanBeRead) {
  GetParam().make(storeFile());
  Store store = open();
  ASSERT_TRUE(store);
  // Opening logs one error but still gives a store, which holds values in memory until the file
  // can be read.
  EXPECT_EQ(capture.count(LogLevel::Error, storeFile().string()), 1u);

  capture.clear();
  EXPECT_FALSE(store->setBool("k", true));
  EXPECT_FALSE(store->setBool("l", false));
  EXPECT_TRUE(GetParam().isStill(storeFile()));
  // Each of the two refused writes logs its own error.
  EXPECT_EQ(capture.count(LogLevel::Error, "cannot be read"), 2u);
  EXPECT_TRUE(store->getBool("k"));  // held by the object

  // Mended: the file now holds an entry of its own, which the next write keeps.
  fs::remove(storeFile());
  // The entry was never seen by the open store, so it survives only if the write first reads the
  // file and merges its values with those held.
  zeltest::writeText(storeFile(), R"({"saved": true})");
  EXPECT_TRUE(store->setBool("m", true));
  Store again = open();
  EXPECT_TRUE(again->getBool("saved"));
  EXPECT_TRUE(again->getBool("k"));
  // "l" was stored as false, so getBool could not tell it from a lost key.
  EXPECT_TRUE(again->contains("l"));
  EXPECT_TRUE(again->getBool("m"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(UnreadableCase{"a directory",
                                     [](const fs::path& p) { fs::create_directory(p); },
                                     [](const fs::path& p) { return fs::is_directory(p); }},
                      UnreadableCase{"a symbolic link to itself",
                                     [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
                                     [](const fs::path& p) {
                                       return fs::is_symlink(p) &&
                                              fs::read_symlink(p) == p.filename();
                                     }}));

TEST_F(DataStoreTest, FileDamagedUnderAnOpenStoreIsSetAsideAndItsValuesKept) {
  Store store = open();
  ASSERT_TRUE(store->setBool("kept", true));
  // The damage happens after the store has loaded "kept", so the object still has the value that
  // the file has lost.
  zeltest::writeText(storeFile(), "{\"kept\": tr");

  // The write notices the damage, sets the file aside and saves the held values together with the
  // new one.
  EXPECT_TRUE(store->setBool("added", false));
  EXPECT_EQ(zeltest::readText(storeFile().string() + ".damaged"), "{\"kept\": tr");
  EXPECT_EQ(capture.count(LogLevel::Error, storeFile().string()), 1u);
  Store again = open();
  EXPECT_TRUE(again->getBool("kept"));
  EXPECT_TRUE(again->contains("added"));
}

TEST_F(DataStoreTest, EntryThatIsNotABoolIsKeptInTheFileByAWrite) {
  zeltest::writeText(storeFile(), R"({"bad": "yes"})");
  ASSERT_TRUE(open()->setBool("good", true));
  // An entry the store cannot use is hidden from its readers but not deleted from the file by a
  // write.
  EXPECT_EQ(nlohmann::json::parse(zeltest::readText(storeFile())),
            (nlohmann::json{{"bad", "yes"}, {"good", true}}));
}

// Each writer is its own store object: the keys of one must survive the writes of the others.
class SharedStoreTest : public DataStoreTest {
 protected:
  static constexpr int kWriters = 3;
  static constexpr int kKeysPerWriter = 20;

  // The writer's number is part of the key, so 3 writers with 20 keys each make 60 distinct keys,
  // and a missing one can only have been lost.
  static std::string key(int writer, int k) {
    return "w" + std::to_string(writer) + "/" + std::to_string(k);
  }
  void write(int writer) {
    // Each writer loads the file once at its start and then holds an ever older view of it.
    // Writing that view back as it stands would erase what the others added meanwhile.
    Store store = open();
    for (int k = 0; k < kKeysPerWriter; ++k) store->setBool(key(writer, k), (k % 2) == 0);
  }
  void expectEveryKey() {
    Store again = open();
    // Written before any writer started, so it also shows that the first concurrent write did not
    // begin from an empty file.
    EXPECT_TRUE(again->getBool("before"));
    for (int writer = 0; writer < kWriters; ++writer) {
      for (int k = 0; k < kKeysPerWriter; ++k) {
        EXPECT_TRUE(again->contains(key(writer, k))) << key(writer, k);
        EXPECT_EQ(again->getBool(key(writer, k)), (k % 2) == 0) << key(writer, k);
      }
    }
  }
};

TEST_F(SharedStoreTest, TwoProcessesLoseNoKey) {
  ASSERT_TRUE(open()->setBool("before", true));
  std::vector<pid_t> children;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs neither the fixture's teardown nor the rest of
    // the test program, which belong to the parent.
    if (child == 0) {
      write(writer);
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    // All children must be finished before the keys are read, or a slow one would look like lost
    // keys.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  expectEveryKey();
}

TEST_F(SharedStoreTest, TwoObjectsInOneProcessLoseNoKey) {
  ASSERT_TRUE(open()->setBool("before", true));
  std::vector<std::thread> threads;
  for (int writer = 0; writer < kWriters; ++writer) {
    // A lock that belongs to the process, as fcntl record locks do, would not keep these threads
    // apart, so this case is not covered by the test with processes.
    threads.emplace_back([this, writer] { write(writer); });
  }
  for (std::thread& thread : threads) thread.join();
  expectEveryKey();
}

}  // namespace

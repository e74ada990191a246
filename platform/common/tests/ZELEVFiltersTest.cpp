/*
 * Checks that eight filter bits survive being written to ZELEVFilters.json and read back, and that
 * a failed read leaves the caller's vector as it was. Most tests use the file store in the
 * fixture's state directory, some after planting damaged, stale or blocking files there. The
 * backend tests install a scripted replacement through setBackend and steer it through a script
 * object they share with it.
 */
#include "ZEL/ZELEVFilters.h"

#include "LogCapture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Filters = ZEL::ZELEVFilters;
using Bits = std::vector<bool>;

const Bits kAllIncluded(8, true);
// Reversed or inverted, this pattern becomes false, true, false, false, true, true, false, true,
// so either mistake shows, as does a fallback to the all-true default.
const Bits kMixed = {true, false, true, true, false, false, true, false};

class ZELEVFiltersTest : public zeltest::StateDirTest {
 protected:
  void TearDown() override {
    // The installed backend outlives the test object, so without this reset the next test would
    // run against a scripted one.
    Filters::setBackend(nullptr);
    zeltest::StateDirTest::TearDown();
  }

  fs::path filterFile() const { return stateDir() / "ZELEVFilters.json"; }

  LogCapture capture;
};

TEST_F(ZELEVFiltersTest, NeverWrittenReadsAsEveryProcessorIncluded) {
  EXPECT_EQ(Filters::init(), 0);
  // Starts with the wrong size and wrong values, which shows that the read replaces the vector as
  // a whole.
  Bits bits = {false, false, false};
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kAllIncluded);
  EXPECT_EQ(Filters::close(), 0);
}

TEST_F(ZELEVFiltersTest, WrittenBitsAreReadBackAfterARestart) {
  ASSERT_EQ(Filters::init(), 0);
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  // Closing and initialising again within one process stands for the restart.
  Filters::close();

  ASSERT_EQ(Filters::init(), 0);
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
  // The final file is the only one left: a successful write leaves no temporary file behind.
  EXPECT_EQ(stateFiles(), std::vector<std::string>{"ZELEVFilters.json"});
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}

TEST_F(ZELEVFiltersTest, GetAndSetDoNotNeedInit) {
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
}

TEST_F(ZELEVFiltersTest, OnlyEightBitsAreWritten) {
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  for (const Bits& wrong : {Bits(7, false), Bits(9, false), Bits()}) {
    EXPECT_EQ(Filters::setMPEVFilter(wrong), Filters::kErrorInvalidArgument) << wrong.size();
  }
  // The refused writes must not have touched the bits stored before them.
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
}

TEST_F(ZELEVFiltersTest, NullVectorIsRefused) {
  EXPECT_EQ(Filters::getMPEVFilter(nullptr), Filters::kErrorInvalidArgument);
}

class DamagedFilterFileTest : public ZELEVFiltersTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedFilterFileTest, FailsTheReadUntilTheNextWrite) {
  zeltest::writeText(filterFile(), GetParam());
  // A single bit cannot be mistaken for a filter that was read, so the check below detects a
  // change on failure.
  Bits bits = {true};
  EXPECT_EQ(Filters::getMPEVFilter(&bits), Filters::kErrorCorrupt);
  EXPECT_EQ(bits, Bits{true});
  EXPECT_EQ(capture.count(LogLevel::Error, filterFile().string()), 1u);

  // Writing does not depend on the old contents being readable, which makes a write the way out of
  // a damaged file.
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
}

// In order: an empty file, JSON cut short, a bare array, a missing key, seven bits, nine bits, and
// a 1 where a boolean belongs. An empty file counts as damaged, whereas an absent one reads as all
// included.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFilterFileTest,
    ::testing::Values("", "{\"mpEVFilter\": [true, tr", "[true,true,true,true,true,true,true,true]",
                      R"({"other": []})", R"({"mpEVFilter": [true,true,true,true,true,true,true]})",
                      R"({"mpEVFilter": [true,true,true,true,true,true,true,true,true]})",
                      R"({"mpEVFilter": [true,true,true,true,1,true,true,true]})"));

TEST_F(ZELEVFiltersTest, StaleTemporaryFileDoesNotMatter) {
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  // Looks like what a writer leaves when it stops before the rename. Neither reading nor a later
  // write may be disturbed by it.
  zeltest::writeText(stateDir() / "ZELEVFilters.json.tmpQwErTy", "{\"mpEVFilter\": [fal");
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kMixed);
  EXPECT_EQ(Filters::setMPEVFilter(kAllIncluded), 0);
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kAllIncluded);
}

TEST_F(ZELEVFiltersTest, WriteReplacesTheFileInsteadOfRewritingIt) {
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  const fs::path before = stateDir() / "before-the-write";
  // The second link keeps the old file reachable after its name is taken over. Rewriting in place
  // would change the contents seen through this link; a rename leaves them alone.
  fs::create_hard_link(filterFile(), before);
  const std::string oldContents = zeltest::readText(before);

  ASSERT_EQ(Filters::setMPEVFilter(kAllIncluded), 0);
  EXPECT_EQ(zeltest::readText(before), oldContents);
  Bits bits;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
  EXPECT_EQ(bits, kAllIncluded);
}

TEST_F(ZELEVFiltersTest, StateDirectoryThatCannotBeHad) {
  const fs::path file = stateDir() / "plain-file";
  zeltest::writeText(file, "x");
  // No directory can be made beneath a plain file, whatever rights the tests run with, so this
  // also works for root.
  environment().set("ZEL_STATE_DIR", (file / "below").string());
  EXPECT_EQ(Filters::init(), Filters::kErrorNoDirectory);
  EXPECT_EQ(Filters::setMPEVFilter(kMixed), Filters::kErrorNoDirectory);
  Bits bits = {false};
  // A path that runs through a plain file is a read error, unlike a filter file that is merely
  // absent.
  EXPECT_EQ(Filters::getMPEVFilter(&bits), Filters::kErrorRead);
  EXPECT_EQ(bits, Bits{false});
  // One error each from init, set and get.
  EXPECT_EQ(capture.texts(LogLevel::Error).size(), 3u);
}

TEST_F(ZELEVFiltersTest, FailedWriteIsReported) {
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  const fs::path blocker = filterFile();
  fs::remove(blocker);
  fs::create_directory(blocker);  // a directory where the file belongs: rename fails
  EXPECT_EQ(Filters::setMPEVFilter(kAllIncluded), Filters::kErrorWrite);
  EXPECT_GE(capture.texts(LogLevel::Error).size(), 1u);
}

// A backend whose answers each test chooses.
class ScriptedBackend : public Filters::Backend {
 public:
  struct Script {
    int initResult = 0;
    int readResult = 0;
    Bits readBits = Bits(8, true);
    int writeResult = 0;
    // Collects what reached write, including attempts answered with a failure code.
    std::vector<Bits> written;
    int closes = 0;
  };

  // The backend itself is handed over to Filters. Sharing the script lets the test change answers
  // and read the records afterwards.
  explicit ScriptedBackend(std::shared_ptr<Script> script) : _script(std::move(script)) {}

  int init() override { return _script->initResult; }
  int close() override {
    ++_script->closes;
    return 0;
  }
  int read(Bits& bits) override {
    // Fills the bits even when the result is a failure, so a test can prove that the caller does
    // not receive them.
    bits = _script->readBits;
    return _script->readResult;
  }
  int write(const Bits& bits) override {
    _script->written.push_back(bits);
    return _script->writeResult;
  }

 private:
  std::shared_ptr<Script> _script;
};

class BackendSeamTest : public ZELEVFiltersTest {
 protected:
  void SetUp() override {
    ZELEVFiltersTest::SetUp();
    script = std::make_shared<ScriptedBackend::Script>();
    // A null return means that no replacement was installed before, so the test starts from the
    // file store.
    EXPECT_EQ(Filters::setBackend(std::make_unique<ScriptedBackend>(script)), nullptr);
  }

  std::shared_ptr<ScriptedBackend::Script> script;
};

TEST_F(BackendSeamTest, WrongSizedReadsPassThrough) {
  for (std::size_t size : {7u, 9u}) {
    // The file store reports seven or nine stored bits as corrupt. That check is not applied to
    // what another backend reads.
    script->readBits = Bits(size, false);
    Bits bits;
    EXPECT_EQ(Filters::getMPEVFilter(&bits), 0);
    EXPECT_EQ(bits.size(), size);
  }
}

TEST_F(BackendSeamTest, FailuresAreReportedAndLeaveTheVectorAlone) {
  // Three different codes, so that one operation returning another's result would show.
  script->initResult = 17;
  script->readResult = 23;
  script->readBits = Bits(8, false);
  script->writeResult = 31;
  EXPECT_EQ(Filters::init(), 17);
  Bits bits = kMixed;
  EXPECT_EQ(Filters::getMPEVFilter(&bits), 23);
  EXPECT_EQ(bits, kMixed);
  EXPECT_EQ(Filters::setMPEVFilter(kAllIncluded), 31);
  // The bits were passed to the backend although it then reported failure.
  ASSERT_EQ(script->written.size(), 1u);
  EXPECT_EQ(script->written[0], kAllIncluded);
  Filters::close();
  EXPECT_EQ(script->closes, 1);
  // The file store must not have been used alongside the backend.
  EXPECT_TRUE(stateFiles().empty());
}

TEST_F(BackendSeamTest, ResettingRestoresTheFileStore) {
  std::unique_ptr<Filters::Backend> previous = Filters::setBackend(nullptr);
  EXPECT_NE(previous, nullptr);
  ASSERT_EQ(Filters::setMPEVFilter(kMixed), 0);
  // The write after the reset went to the file and not to the old backend, which the test still
  // owns here.
  EXPECT_TRUE(script->written.empty());
  EXPECT_EQ(stateFiles(), std::vector<std::string>{"ZELEVFilters.json"});
}

}  // namespace

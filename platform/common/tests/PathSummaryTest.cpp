// Path summaries: a path noted from the key list it is built of sums up exactly as reading it
// back through the broker does, and as every equal path the CIMOM may hand in does.
#include "PathKey.h"

#include "ZEL/KeyList.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CmpiCpp::CmpiObjectPath;
using ZEL::KeyList;
using ZEL::detail::PathSummary;
using ZEL::detail::summarize;
using ZEL::detail::SummaryNote;
using ZEL::detail::summaryOf;

const char* const kNameSpace = "root/nvt";

class PathSummaryTest : public zeltest::CimomTest {
 protected:
  void SetUp() override {
    CimomTest::SetUp();
    environment.set("ZEL_HOSTNAME", "node7");
  }

  static KeyList disk(const std::string& id) {
    return KeyList("ZEL_VLDiskDrive").addCreationClassName().add("DeviceID", id);
  }

  // A raw path built key by key, as a request could name it.
  CmpiObjectPath raw(const std::string& ns, const std::string& cls,
                     const std::vector<std::pair<std::string, std::string>>& texts,
                     const std::vector<std::pair<std::string, CmpiObjectPath>>& refs = {}) const {
    CmpiObjectPath made = path(ns, cls);
    made.setHost("elsewhere");
    for (const auto& key : refs) made.addKey(key.first, key.second);
    for (const auto& key : texts) made.addKey(key.first, key.second);
    return made;
  }

  static void expectSame(const PathSummary& a, const PathSummary& b) {
    EXPECT_EQ(a.nameSpace, b.nameSpace);
    EXPECT_EQ(a.scope, b.scope);
    EXPECT_EQ(a.path, b.path);
    ASSERT_EQ(a.references.size(), b.references.size());
    for (std::size_t i = 0; i < a.references.size(); ++i) {
      EXPECT_EQ(a.references[i].path, b.references[i].path);
      EXPECT_EQ(a.references[i].scope, b.references[i].scope);
    }
  }

  zeltest::ScopedEnvironment environment;
};

struct NotedCase {
  const char* what;
  std::function<KeyList(PathSummaryTest&)> keys;
  std::size_t references;
};

TEST_F(PathSummaryTest, ANotedPathSumsUpAsReadingItBackDoes) {
  // The end of an association as an element hands it out (noted), or as a path the
  // association owns (not noted until read).
  const CmpiObjectPath notedEnd = disk("d1").path(kNameSpace);
  const CmpiObjectPath plainEnd = raw("root/cimv2", "ZEL_ComputerSystem", {{"Name", "node7"}});
  const std::vector<NotedCase> cases = {
      {"text keys", [](PathSummaryTest&) { return disk("d1"); }, 0},
      {"no keys", [](PathSummaryTest&) { return KeyList("ZEL_VLStorageSetting"); }, 0},
      {"empty and spaced texts",
       [](PathSummaryTest&) { return KeyList("ZEL_X").add("A", "").add("B", " b "); }, 0},
      {"a noted reference and a read one",
       [&](PathSummaryTest&) {
         return KeyList("ZEL_VLArraySystemDiskDrive")
             .add("GroupComponent", plainEnd)
             .add("PartComponent", notedEnd);
       },
       2},
      {"the same end twice",
       [&](PathSummaryTest&) {
         return KeyList("ZEL_X").add("Antecedent", notedEnd).add("Dependent", notedEnd);
       },
       1},
      {"a reference to an association",
       [&](PathSummaryTest&) {
         return KeyList("ZEL_X").add(
             "Path",
             KeyList("ZEL_Y").add("Left", notedEnd).add("Right", plainEnd).path(kNameSpace));
       },
       1},
  };
  for (const NotedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CmpiObjectPath built = c.keys(*this).path(kNameSpace);
    ASSERT_NE(std::dynamic_pointer_cast<const SummaryNote>(built.note()), nullptr);
    const std::shared_ptr<const PathSummary> noted = summaryOf(built);
    // Read back from the CIMOM's object itself, which keeps no note.
    const PathSummary read = summarize(CmpiObjectPath::borrow(built.get()));
    expectSame(*noted, read);
    EXPECT_EQ(noted->references.size(), c.references);
  }
}

TEST_F(PathSummaryTest, AnEqualPathHandedInGetsTheNotedPathsKeys) {
  const CmpiObjectPath end = disk("d1").path(kNameSpace);
  const CmpiObjectPath association =
      KeyList("ZEL_VLDiskDriveStorageExtent").add("Antecedent", end).path(kNameSpace);
  // Other case in namespace, class and key names, keys in another order, another host.
  const CmpiObjectPath sameEnd =
      raw("ROOT/NVT", "zel_vldiskdrive",
          {{"deviceid", "d1"}, {"creationclassname", "ZEL_VLDiskDrive"}});
  const CmpiObjectPath sameAssociation =
      raw("Root/Nvt", "ZEL_VLDISKDRIVESTORAGEEXTENT", {}, {{"ANTECEDENT", sameEnd}});
  ASSERT_TRUE(end == sameEnd);
  ASSERT_TRUE(association == sameAssociation);
  expectSame(*summaryOf(end), summarize(sameEnd));
  expectSame(*summaryOf(association), summarize(sameAssociation));
  // A value differing in case only is another path.
  EXPECT_NE(summaryOf(end)->path,
            summarize(raw(kNameSpace, "ZEL_VLDiskDrive",
                          {{"CreationClassName", "ZEL_VLDiskDrive"}, {"DeviceID", "D1"}}))
                .path);
}

TEST_F(PathSummaryTest, AListNamingAKeyTwiceLeavesThePathToBeRead) {
  const CmpiObjectPath built =
      KeyList("ZEL_X").add("Name", "first").add("NAME", "second").path(kNameSpace);
  EXPECT_EQ(built.note(), nullptr);
  expectSame(*summaryOf(built), summarize(CmpiObjectPath::borrow(built.get())));
  // Read once, then noted for the copies.
  EXPECT_NE(built.note(), nullptr);
}

TEST_F(PathSummaryTest, AChangedPathIsReadAgain) {
  CmpiObjectPath built = disk("d1").path(kNameSpace);
  const CmpiObjectPath copy = built;
  const ZEL::detail::PathKey before = summaryOf(built)->path;
  built.addKey("DeviceID", "d2");  // shared: a clone of its own, the copy keeps its note
  expectSame(*summaryOf(built), summarize(disk("d2").path(kNameSpace)));
  EXPECT_EQ(summaryOf(copy)->path, before);
  CmpiObjectPath only = disk("d3").path(kNameSpace);
  summaryOf(only);
  only.addKey("DeviceID", "d4");  // the only holder: changed in place, its note dropped
  expectSame(*summaryOf(only), summarize(disk("d4").path(kNameSpace)));
}

}  // namespace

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
using ZEL::detail::noteOf;
using ZEL::detail::PathSummary;
using ZEL::detail::summarize;
using ZEL::detail::SummaryNote;
using ZEL::detail::summaryOf;
using Match = CmpiObjectPath::Note::Match;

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

  // `made` with a uint32 key, added past the wrapper (which adds only texts and references).
  static CmpiObjectPath withNumber(CmpiObjectPath made, const char* name, CMPIUint32 number) {
    CMPIObjectPath* raw = const_cast<CMPIObjectPath*>(made.get());
    CMPIValue value;
    value.uint32 = number;
    const CMPIStatus rc = raw->ft->addKey(raw, name, &value, CMPI_uint32);
    EXPECT_EQ(rc.rc, CMPI_RC_OK);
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

struct PairCase {
  const char* what;
  CmpiObjectPath a;
  CmpiObjectPath b;
  bool equal;
  Match noted;  // what the two paths' notes tell without a read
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

TEST_F(PathSummaryTest, NotedPathsCompareAsReadingBothDoes) {
  const CmpiObjectPath end = disk("d1").path(kNameSpace);
  const CmpiObjectPath system = KeyList("ZEL_ComputerSystem").add("Name", "node7").path(kNameSpace);
  const auto part = [&](const CmpiObjectPath& whole, const std::string& id) {
    return KeyList("ZEL_X").add("Group", whole).add("Part", disk(id).path(kNameSpace));
  };
  const auto nested = [&](const std::string& id) {
    return KeyList("ZEL_Y").add("Inner", part(system, id).path(kNameSpace)).path(kNameSpace);
  };
  const CmpiObjectPath recased =
      raw("ROOT/NVT", "zel_vldiskdrive",
          {{"deviceid", "d1"}, {"CREATIONCLASSNAME", "ZEL_VLDiskDrive"}});
  const CmpiObjectPath numbered = withNumber(raw(kNameSpace, "ZEL_Z", {{"Name", "n"}}), "Slot", 3);
  const std::vector<PairCase> cases = {
      {"the same key list", end, disk("d1").path(kNameSpace), true, Match::Equal},
      {"another case of namespace, class and key names, keys in another order", end, recased, true,
       Match::Equal},
      {"a value differing in case", end, disk("D1").path(kNameSpace), false, Match::Unequal},
      {"one more key", end, disk("d1").add("Extra", "").path(kNameSpace), false, Match::Unequal},
      {"an empty value against none", KeyList("ZEL_X").add("A", "").path(kNameSpace),
       KeyList("ZEL_X").path(kNameSpace), false, Match::Unequal},
      {"another namespace", end, disk("d1").path("root/other"), false, Match::Unequal},
      {"references read and noted, in other case", part(system, "d1").path(kNameSpace),
       raw("Root/Nvt", "ZEL_X", {},
           {{"part", recased},
            {"GROUP", raw(kNameSpace, "zel_computersystem", {{"NAME", "node7"}})}}),
       true, Match::Unknown},
      {"a reference differing deep inside", nested("d1"), nested("d2"), false, Match::Unequal},
      {"the same reference deep inside", nested("d1"), nested("d1"), true, Match::Unknown},
      {"a value the form does not hold, equal", numbered,
       withNumber(raw(kNameSpace, "ZEL_Z", {{"Name", "n"}}), "Slot", 3), true, Match::Unknown},
      {"a value the form does not hold, unequal", numbered,
       withNumber(raw(kNameSpace, "ZEL_Z", {{"Name", "n"}}), "Slot", 4), false, Match::Unequal},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without notes: the full compare reads both paths.
    const CmpiObjectPath plainA = CmpiObjectPath::borrow(c.a.get());
    const CmpiObjectPath plainB = CmpiObjectPath::borrow(c.b.get());
    ASSERT_EQ(plainA == plainB, c.equal);
    // One side noted: still read.
    noteOf(c.a);
    EXPECT_EQ(c.a == plainB, c.equal);
    EXPECT_EQ(plainB == c.a, c.equal);
    // Both noted.
    const std::shared_ptr<const SummaryNote> a = noteOf(c.a);
    const std::shared_ptr<const SummaryNote> b = noteOf(c.b);
    ASSERT_EQ(c.b.note(), b);
    const Match told = a->digest() != b->digest() ? Match::Unequal : a->compare(*b);
    EXPECT_EQ(told, c.noted);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST_F(PathSummaryTest, EqualDigestsAloneNeverMakeNotedPathsEqual) {
  // Two paths' notes, one given the other's digest, as a collision of outside values would.
  const std::shared_ptr<const SummaryNote> d1 = noteOf(disk("d1").path(kNameSpace));
  const CmpiObjectPath d2 = disk("d2").path(kNameSpace);
  const std::shared_ptr<const SummaryNote> d2Noted = noteOf(d2);
  PathSummary colliding = d2Noted->summary();
  colliding.path = d1->digest();
  const SummaryNote collided(colliding, d2Noted->form());
  EXPECT_EQ(d1->compare(collided), Match::Unequal);
  EXPECT_EQ(collided.compare(*d1), Match::Unequal);
  // The same content under one digest is equal; a path noted otherwise tells nothing.
  const SummaryNote copied(d1->summary(), d1->form());
  EXPECT_EQ(d1->compare(copied), Match::Equal);
  const CmpiObjectPath::Note plain(d1->digest());
  EXPECT_EQ(d1->compare(plain), Match::Unknown);
  EXPECT_EQ(plain.compare(*d1), Match::Unknown);
}

}  // namespace

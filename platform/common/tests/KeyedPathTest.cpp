// KeyedPath: a kept path is handed out only while everything it was built from is unchanged,
// and ReferenceStamp, the stamp of paths that other objects keep.
#include "ZEL/KeyedPath.h"

#include "ZEL/ReferenceStamp.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using zeltest::CimomTest;

const char* const kNameSpace = "root/nvt";

class KeyedPathTest : public CimomTest {
 protected:
  void SetUp() override {
    CimomTest::SetUp();
    // A fixed host name makes the host part of each path predictable, and changing it later stands
    // for a renamed host.
    environment.set("ZEL_HOSTNAME", "node7");
  }

  // Returns a newly built key list on each call, so a kept path can be matched by the content of
  // the keys but not by the identity of the list.
  static ZEL::KeyList diskKeys(const std::string& deviceId) {
    return ZEL::KeyList("ZEL_VLDiskDrive").addCreationClassName().add("DeviceID", deviceId);
  }

  zeltest::ScopedEnvironment environment;
};

TEST_F(KeyedPathTest, AnswersThePathOfTheKeysItIsGivenEachTime) {
  ZEL::KeyedPath kept;
  const CmpiCpp::CmpiObjectPath first = kept.path(diskKeys("disk-1"), kNameSpace);
  EXPECT_EQ(first.str(),
            "//node7/root/nvt:ZEL_VLDiskDrive.CreationClassName=\"ZEL_VLDiskDrive\","
            "DeviceID=\"disk-1\"");
  EXPECT_EQ(kept.path(diskKeys("disk-1"), kNameSpace).str(), first.str());

  // A changed key, namespace or host is seen at once, and the old path is not kept.
  EXPECT_EQ(kept.path(diskKeys("disk-2"), kNameSpace), diskKeys("disk-2").path(kNameSpace));
  EXPECT_EQ(kept.path(diskKeys("disk-2"), "root/other").getNameSpace().str(), "root/other");
  environment.set("ZEL_HOSTNAME", "node8");
  EXPECT_EQ(kept.path(diskKeys("disk-2"), "root/other").getHost().str(), "node8");
  // Returning to the first keys must not bring back the first path, which still named node7.
  EXPECT_EQ(kept.path(diskKeys("disk-1"), kNameSpace).str(),
            "//node8/root/nvt:ZEL_VLDiskDrive.CreationClassName=\"ZEL_VLDiskDrive\","
            "DeviceID=\"disk-1\"");
}

TEST_F(KeyedPathTest, AHandedOutPathIsACopyTheCallerMayChange) {
  ZEL::KeyedPath kept;
  CmpiCpp::CmpiObjectPath handed = kept.path(diskKeys("disk-1"), kNameSpace);
  // Sets a key that the path already has, so a path shared with the keeper would now carry the
  // wrong device.
  handed.addKey("DeviceID", "changed");
  EXPECT_EQ(kept.path(diskKeys("disk-1"), kNameSpace), diskKeys("disk-1").path(kNameSpace));
}

TEST_F(KeyedPathTest, AStampHandsOutTheKeptCloneUntilItOrTheHostChanges) {
  ZEL::KeyedPath kept;
  const std::uint64_t stamp = 7;
  // kept() looks up without building, so it answers null until path() has stored something under
  // the stamp.
  EXPECT_EQ(kept.kept(stamp, kNameSpace), nullptr);
  const CmpiCpp::CmpiObjectPath built = kept.path(diskKeys("disk-1"), kNameSpace, stamp);
  ASSERT_NE(kept.kept(stamp, kNameSpace), nullptr);
  // sameObject asks whether both refer to one clone, which is stricter than equality and shows
  // that nothing was rebuilt.
  EXPECT_TRUE(kept.kept(stamp, kNameSpace)->sameObject(built));

  // Another stamp, another namespace and the unstamped value each miss. These failed lookups must
  // leave the kept path in place, as the next call to path() still gets the first clone.
  EXPECT_EQ(kept.kept(stamp + 1, kNameSpace), nullptr);
  EXPECT_EQ(kept.kept(stamp, "root/other"), nullptr);
  EXPECT_EQ(kept.kept(ZEL::KeyedPath::kUnstamped, kNameSpace), nullptr);
  // Keys found equal under a new stamp: the same clone, kept under the new stamp.
  EXPECT_TRUE(kept.path(diskKeys("disk-1"), kNameSpace, stamp + 1).sameObject(built));
  ASSERT_NE(kept.kept(stamp + 1, kNameSpace), nullptr);
  // The path moved from stamp 7 to stamp 8, so 7 no longer matches; one stamp is held at a time.
  EXPECT_EQ(kept.kept(stamp, kNameSpace), nullptr);

  environment.set("ZEL_HOSTNAME", "node8");
  EXPECT_EQ(kept.kept(stamp + 1, kNameSpace), nullptr);
}

TEST_F(KeyedPathTest, AReferenceStampMovesWhenAnyReferenceIsAnotherClone) {
  const CmpiCpp::CmpiObjectPath one = diskKeys("disk-1").path(kNameSpace);
  const CmpiCpp::CmpiObjectPath two = diskKeys("disk-2").path(kNameSpace);
  const CmpiCpp::CmpiObjectPath equalToOne = diskKeys("disk-1").path(kNameSpace);
  ZEL::ReferenceStamp references;
  const std::uint64_t first = references.of({&one, &two});
  EXPECT_NE(first, ZEL::KeyedPath::kUnstamped);
  const CmpiCpp::CmpiObjectPath copyOfOne = one;
  // A copy shares the clone of its source, so the stamp stays even though the pointer passed in is
  // a different one.
  EXPECT_EQ(references.of({&copyOfOne, &two}), first);

  // An equal path of another clone, another order, another count, an empty path.
  const CmpiCpp::CmpiObjectPath empty;
  std::uint64_t last = first;
  // Each list is compared with the stamp of the list before it. The last two lists are identical
  // and must still differ, because a list holding an empty path gets a new stamp each time.
  for (const auto& shown : {std::vector<const CmpiCpp::CmpiObjectPath*>{&equalToOne, &two},
                            {&two, &equalToOne},
                            {&two},
                            {&two, &empty},
                            {&two, &empty}}) {
    const std::uint64_t now =
        shown.size() == 1 ? references.of({shown[0]}) : references.of({shown[0], shown[1]});
    EXPECT_NE(now, last);
    last = now;
  }
}

TEST_F(KeyedPathTest, AValueStampStaysForEqualPathsAndKeepsTheBuiltClone) {
  const CmpiCpp::CmpiObjectPath one = diskKeys("disk-1").path(kNameSpace);
  const CmpiCpp::CmpiObjectPath two = diskKeys("disk-2").path(kNameSpace);
  const CmpiCpp::CmpiObjectPath equalToOne = diskKeys("disk-1").path(kNameSpace);
  const CmpiCpp::CmpiObjectPath empty;
  ZEL::ReferenceStamp references;
  const std::uint64_t first = references.ofValues({&one, &two});
  EXPECT_NE(first, ZEL::KeyedPath::kUnstamped);
  // Here equal content is enough: equalToOne is another clone than one, and the stamp stays,
  // whereas of() would move it.
  EXPECT_EQ(references.ofValues({&equalToOne, &two}), first);
  EXPECT_EQ(references.ofValues({&one, &two}), first);

  // Another value, order or count, or an empty path, moves the stamp.
  struct Case {
    const char* what;
    std::vector<const CmpiCpp::CmpiObjectPath*> shown;
    bool moves;
  };
  // The rows depend on their order, since each is judged against the stamp left by the row before.
  // "same again" stays put just because it follows an equal list, and the repeated list with an
  // empty path moves again.
  const Case cases[] = {{"other value", {&two, &two}, true},
                        {"same again", {&two, &two}, false},
                        {"other order", {&one, &two}, true},
                        {"reordered back", {&two, &equalToOne}, true},
                        {"fewer", {&two}, true},
                        {"an empty end", {&two, &empty}, true},
                        {"the empty end again", {&two, &empty}, true}};
  // Sets the starting point for the first row: from {one, two} to {two, two} the value at the
  // first place changes.
  std::uint64_t last = references.ofValues({&one, &two});
  for (const Case& each : cases) {
    const std::uint64_t now = each.shown.size() == 1
                                  ? references.ofValues({each.shown[0]})
                                  : references.ofValues({each.shown[0], each.shown[1]});
    EXPECT_EQ(now != last, each.moves) << each.what;
    last = now;
  }

  // A path built by stamp is handed out while the stamp stays; a new stamp builds anew.
  ZEL::KeyedPath kept;
  const CmpiCpp::CmpiObjectPath built = kept.stampedPath(diskKeys("disk-1"), kNameSpace, first);
  EXPECT_EQ(built, diskKeys("disk-1").path(kNameSpace));
  // The same stamp hands out the same clone, so with stampedPath the caller vouches that the keys
  // are unchanged.
  EXPECT_TRUE(kept.stampedPath(diskKeys("disk-1"), kNameSpace, first).sameObject(built));
  const CmpiCpp::CmpiObjectPath rebuilt =
      kept.stampedPath(diskKeys("disk-2"), kNameSpace, first + 1);
  EXPECT_EQ(rebuilt, diskKeys("disk-2").path(kNameSpace));
  EXPECT_FALSE(rebuilt.sameObject(built));
  // No key list is kept to compare: path() builds, even for equal keys.
  EXPECT_FALSE(kept.path(diskKeys("disk-2"), kNameSpace, first + 2).sameObject(rebuilt));
}

}  // namespace

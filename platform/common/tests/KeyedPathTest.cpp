// KeyedPath: a kept path is handed out only while everything it was built from is unchanged.
#include "ZEL/KeyedPath.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zeltest::CimomTest;

const char* const kNameSpace = "root/nvt";

class KeyedPathTest : public CimomTest {
 protected:
  void SetUp() override {
    CimomTest::SetUp();
    environment.set("ZEL_HOSTNAME", "node7");
  }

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
  EXPECT_EQ(kept.path(diskKeys("disk-1"), kNameSpace).str(),
            "//node8/root/nvt:ZEL_VLDiskDrive.CreationClassName=\"ZEL_VLDiskDrive\","
            "DeviceID=\"disk-1\"");
}

TEST_F(KeyedPathTest, AHandedOutPathIsACopyTheCallerMayChange) {
  ZEL::KeyedPath kept;
  CmpiCpp::CmpiObjectPath handed = kept.path(diskKeys("disk-1"), kNameSpace);
  handed.addKey("DeviceID", "changed");
  EXPECT_EQ(kept.path(diskKeys("disk-1"), kNameSpace), diskKeys("disk-1").path(kNameSpace));
}

}  // namespace

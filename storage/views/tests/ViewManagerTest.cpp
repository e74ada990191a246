// The view-class manager through the loaded library: the views each controller
// gets at discovery and where they come in the walk, and what a "PerformWork"
// does to them when the disk lists stayed, changed on one controller, or changed
// several times between two runs.
#include "ViewFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kNoBattery = R"("cacheHasBattery": 2)";
const char* const kRescanLine = "needs rescan.";

std::string disk(const std::string& serial, int bay) {
  return R"("key": ")" + serial + R"(", "serialNumber": ")" + serial +
         R"(", "model": "VX 300", "enclosureBoxNumber": 1, "bay": )" + std::to_string(bay);
}

std::vector<std::string> disks(const std::string& prefix, int count) {
  std::vector<std::string> list;
  for (int i = 1; i <= count; ++i) list.push_back(disk(prefix + std::to_string(i), i));
  return list;
}

std::string drive(const std::string& serial) {
  return R"("key": ")" + serial + R"(", "serialNumber": ")" + serial + R"(")";
}

class ViewManagerTest : public ViewFixture {
 protected:
  // The captions of the extent views, in the order served.
  Lines extentCaptions() {
    Lines captions;
    for (const Lines& view : views("KXVC_VLStorageExtent")) {
      captions.push_back(valueOf(view, "Caption"));
    }
    return captions;
  }
  // The view classes made in `log`, in order.
  static Lines madeViews(const std::string& log) {
    Lines made = madeClasses(log);
    made.erase(std::remove_if(made.begin(), made.end(),
                              [](const std::string& c) { return c.rfind("KXVC_", 0) != 0; }),
               made.end());
    return made;
  }
};

TEST_F(ViewManagerTest, EachControllerGetsItsViewsLastInItsStepOfTheWalk) {
  load(server({controller("", disks("A", 3), {drive("LD1"), drive("LD2")}), controller(kNoBattery),
               controller(R"("fail": ["getCacheHasBattery"])", disks("C", 1))}));
  ASSERT_TRUE(enumerateViews("KXVC_VLController").ok());
  const std::string log = logText();
  EXPECT_EQ(madeViews(log),
            (Lines{"KXVC_VLController", "KXVC_VLControllerFirmware", "KXVC_VLBattery",
                   "KXVC_VLStorageVolume", "KXVC_VLStorageVolume", "KXVC_VLStorageExtent",
                   "KXVC_VLStorageExtent", "KXVC_VLStorageExtent", "KXVC_VLController",
                   "KXVC_VLControllerFirmware", "KXVC_VLController", "KXVC_VLControllerFirmware",
                   "KXVC_VLStorageExtent"}));
  // Each controller's views come after its cache pairs and before the next controller's
  // array system; the consolidated collection follows the last controller's views.
  const Lines made = madeClasses(log);
  std::vector<std::size_t> systems, controllers;
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (made[i] == "ZEL_VLArraySystem") systems.push_back(i);
    if (made[i] == "KXVC_VLController") controllers.push_back(i);
  }
  ASSERT_EQ(systems.size(), 3u);
  ASSERT_EQ(controllers.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const std::size_t next = n + 1 < 3 ? systems[n + 1] : made.size();
    EXPECT_LT(systems[n], controllers[n]);
    for (std::size_t i = controllers[n]; i < next; ++i) {
      if (made[i] == "ZEL_VLStorageSpecificCollection") {
        EXPECT_EQ(n, 2u);
        break;
      }
      EXPECT_EQ(made[i].rfind("KXVC_", 0), 0u) << made[i] << " after the views";
    }
  }
  EXPECT_EQ(views("KXVC_VLController").size(), 3u);
  EXPECT_EQ(views("KXVC_VLControllerFirmware").size(), 3u);
  EXPECT_EQ(views("KXVC_VLBattery").size(), 1u);
  EXPECT_EQ(views("KXVC_VLStorageVolume").size(), 2u);
  EXPECT_EQ(extentCaptions(), (Lines{"\"Disk 1 on KXVL1\"", "\"Disk 2 on KXVL1\"",
                                     "\"Disk 3 on KXVL1\"", "\"Disk 1 on KXVL3\""}));
  EXPECT_EQ(countOf(log, "ZELVeloraArray: _createViewClassInstances"), 3u);
}

TEST_F(ViewManagerTest, ARunWithoutADiskListChangeLeavesTheViewsAsTheyAre) {
  load(server({controller("", disks("A", 2), {drive("LD1")})}));
  const Lines before = viewNames("KXVC_VLStorageExtent");
  // A status change is no change of the disk list: the views stay and show it.
  std::vector<std::string> changed = disks("A", 2);
  changed[1] += R"(, "status": 3)";
  load(server({controller("", changed, {drive("LD1")})}));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const std::string log = performWork();
    EXPECT_EQ(countOf(log, "ZELVeloraArray: ::_updateViewClassInstances"), 1u);
    EXPECT_EQ(countOf(log, kRescanLine), 0u);
    EXPECT_TRUE(madeViews(log).empty());
    EXPECT_EQ(countOf(log, "KXVC_VLStorageExtent: dxtor()"), 0u);
  }
  EXPECT_EQ(viewNames("KXVC_VLStorageExtent"), before);
  EXPECT_EQ(valueOf(views("KXVC_VLStorageExtent")[1], "HealthState"), "20");
}

TEST_F(ViewManagerTest, TheRefreshFollowsTheStatusRecomputationAndPrecedesThePosting) {
  load(server({controller("", disks("A", 1))}));
  ASSERT_TRUE(enumerateViews("KXVC_VLController").ok());
  const std::string log = performWork();
  const std::string::size_type status = log.find("starting array system manage dynamic");
  const std::string::size_type refresh = log.find("::_updateViewClassInstances");
  // The consolidated status reaches the base server as its "PostStatus" method.
  const std::string::size_type posting = log.find(" PostStatus\n");
  ASSERT_NE(status, std::string::npos);
  ASSERT_NE(refresh, std::string::npos);
  ASSERT_NE(posting, std::string::npos);
  EXPECT_LT(status, refresh);
  EXPECT_LT(refresh, posting);
  EXPECT_EQ(countOf(log, "::_updateViewClassInstances"), 1u);
}

TEST_F(ViewManagerTest, AChangedDiskListRebuildsThatControllersExtentViewsOnly) {
  load(server({controller("", disks("A", 2), {drive("LD1")}),
               controller("", disks("B", 4), {drive("LD2")})}));
  const Lines firstExtents = viewNames("KXVC_VLStorageExtent");
  const Lines volumes = viewNames("KXVC_VLStorageVolume");
  ASSERT_EQ(firstExtents.size(), 6u);
  // The second controller loses its last disk: four views go, three come.
  load(server({controller("", disks("A", 2), {drive("LD1")}),
               controller("", disks("B", 3), {drive("LD2")})}));
  const std::string log = performWork();
  EXPECT_EQ(countOf(log, "ZELVeloraArray:KXVC_VLController: Internal controller 2 needs rescan."),
            1u);
  EXPECT_EQ(countOf(log, kRescanLine), 1u);
  EXPECT_EQ(madeViews(log), Lines(3, "KXVC_VLStorageExtent"));
  EXPECT_EQ(countOf(log, "KXVC_VLStorageExtent: dxtor()"), 4u);
  EXPECT_EQ(countOf(log, "KXVC_VLStorageVolume: dxtor()"), 0u);
  const Lines extents = viewNames("KXVC_VLStorageExtent");
  ASSERT_EQ(extents.size(), 5u);
  EXPECT_EQ(Lines(extents.begin(), extents.begin() + 2),
            Lines(firstExtents.begin(), firstExtents.begin() + 2));
  EXPECT_EQ(extentCaptions(),
            (Lines{"\"Disk 1 on KXVL1\"", "\"Disk 2 on KXVL1\"", "\"Disk 1 on KXVL2\"",
                   "\"Disk 2 on KXVL2\"", "\"Disk 3 on KXVL2\""}));
  EXPECT_EQ(viewNames("KXVC_VLStorageVolume"), volumes);
  EXPECT_EQ(views("KXVC_VLController").size(), 2u);
  EXPECT_EQ(views("KXVC_VLBattery").size(), 2u);
  // The next run finds nothing to rescan.
  EXPECT_EQ(countOf(performWork(), kRescanLine), 0u);
}

TEST_F(ViewManagerTest, ADiskTakingAnotherPlaceGetsFreshViewsInTheListsOrder) {
  load(server({controller("", {disk("A1", 1), disk("A2", 2)})}));
  // The first disk goes and a new one comes at the end: the views follow the new list.
  load(server({controller("", {disk("A2", 2), disk("A3", 3)})}));
  performWork();
  const std::vector<Lines> all = views("KXVC_VLStorageExtent");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(valueOf(all[0], "DeviceID"), "\"KXVC_VLStorageExtent-VX300-A2\"");
  EXPECT_EQ(valueOf(all[0], "Caption"), "\"Disk 1 on KXVL1\"");
  EXPECT_EQ(valueOf(all[1], "DeviceID"), "\"KXVC_VLStorageExtent-VX300-A3\"");
  EXPECT_EQ(valueOf(all[1], "Caption"), "\"Disk 2 on KXVL1\"");
}

TEST_F(ViewManagerTest, SeveralChangesBetweenTwoRunsMakeOneRescan) {
  load(server({controller("", disks("A", 1))}));
  ASSERT_EQ(views("KXVC_VLStorageExtent").size(), 1u);
  // Two changes, each seen by the data source (the extent views read the current list).
  load(server({controller("", disks("A", 2))}));
  ASSERT_EQ(views("KXVC_VLStorageExtent").size(), 1u);
  load(server({controller("", disks("A", 3))}));
  ASSERT_EQ(views("KXVC_VLStorageExtent").size(), 1u);
  const std::string first = performWork();
  EXPECT_EQ(countOf(first, kRescanLine), 1u);
  EXPECT_EQ(madeViews(first), Lines(3, "KXVC_VLStorageExtent"));
  EXPECT_EQ(views("KXVC_VLStorageExtent").size(), 3u);
  const std::string second = performWork();
  EXPECT_EQ(countOf(second, kRescanLine), 0u);
  EXPECT_TRUE(madeViews(second).empty());
}

TEST_F(ViewManagerTest, AControllerWithoutDrivesAndDisksGetsItsOwnViewsOnly) {
  load(server({controller(""), controller(kNoBattery)}));
  EXPECT_EQ(views("KXVC_VLController").size(), 2u);
  EXPECT_EQ(views("KXVC_VLControllerFirmware").size(), 2u);
  EXPECT_EQ(views("KXVC_VLBattery").size(), 1u);
  EXPECT_TRUE(views("KXVC_VLStorageVolume").empty());
  EXPECT_TRUE(views("KXVC_VLStorageExtent").empty());
  // Disks that come later get views after the rescan; the battery fitted later does not.
  load(server({controller("", disks("A", 1)), controller("", disks("B", 2))}));
  const std::string log = performWork();
  EXPECT_EQ(countOf(log, kRescanLine), 2u);
  EXPECT_EQ(extentCaptions(),
            (Lines{"\"Disk 1 on KXVL1\"", "\"Disk 1 on KXVL2\"", "\"Disk 2 on KXVL2\""}));
  EXPECT_EQ(views("KXVC_VLBattery").size(), 1u);
}

}  // namespace
}  // namespace storagetest

// The SAS target side of disks whose paths change between two "PerformWork"
// runs, and of disks that leave: a gained path gets its instances with a path
// index no held port of the disk has, a lost path keeps its instances (so one
// that comes back needs none), and a
// removed disk takes all of its target ports, endpoints and logical-unit
// paths, those of paths it lost earlier included.
#include "SasDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

const Names kPorts = {"1I", "2E", "3X"};

// The target-side classes a path brings.
const Names kTargetClasses = {"ZEL_VLTSASPort",
                              "ZEL_VLTSASSCSIProtocolEndpoint",
                              "ZEL_VLArraySystemTSASPort",
                              "ZEL_VLArraySystemTSASSCSIProtocolEndpoint",
                              "ZEL_VLTSASPortTSASSCSIProtocolEndpoint",
                              "ZEL_VLDiskDriveTSASSCSIProtocolEndpoint",
                              kPathClass};

class SasChangesTest : public SasTest {
 protected:
  // The number of instances of each target-side class.
  std::vector<std::size_t> targetCounts() {
    std::vector<std::size_t> counts;
    for (const std::string& className : kTargetClasses) counts.push_back(countOf(className));
    return counts;
  }
  void expectTargetCounts(std::size_t each) {
    for (const std::string& className : kTargetClasses) {
      EXPECT_EQ(countOf(className), each) << className;
    }
  }
  Names portIds() { return keyValues("ZEL_VLTSASPort", "DeviceID"); }
};

TEST_F(SasChangesTest, GainedPathGetsItsTargetSideAtItsPosition) {
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I"})})}));
  expectTargetCounts(1);
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"})})}));
  const std::string log = performWork();
  EXPECT_EQ(occurrences(log, "previous paths for physical 0: 1"), 1);
  EXPECT_EQ(occurrences(log, "current paths for physical 0: 2"), 1);
  EXPECT_EQ(occurrences(log, "new paths for physical 0: 1"), 1);
  EXPECT_EQ(occurrences(log, "found SE to associate"), 1);
  EXPECT_EQ(occurrences(log, "found disk drive to associate"), 1);
  expectTargetCounts(2);
  EXPECT_EQ(portIds(), (Names{"VX300GB-SER1:0", "VX300GB-SER1:1"}));
  // The new endpoint is on a path from the controller's port 2E to the disk's extent.
  EXPECT_EQ(associators(targetEndpoint("PSN1", "VX300GB-SER1:1"), {kPathClass, "", "", ""}),
            (Names{initiatorEndpoint("PSN1", "PSN1:2E"), extentPath("PSN1", "VX300GB-SER1")}));
}

TEST_F(SasChangesTest, LostPathKeepsItsInstancesAndALaterGainTakesAFreeIndex) {
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"})})}));
  const std::vector<std::size_t> before = targetCounts();
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"2E"})})}));
  const std::string lost = performWork();
  EXPECT_EQ(occurrences(lost, "new paths for physical 0: 0"), 1);
  EXPECT_EQ(targetCounts(), before);
  // 3X is the second path now; index 1 is held by the port of 2E, so it gets 2.
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"2E", "3X"})})}));
  performWork();
  EXPECT_EQ(portIds(), (Names{"VX300GB-SER1:0", "VX300GB-SER1:1", "VX300GB-SER1:2"}));
  EXPECT_EQ(keyValues("ZEL_VLTSASSCSIProtocolEndpoint", "Name"),
            (Names{"VX300GB-SER1:0", "VX300GB-SER1:1", "VX300GB-SER1:2"}));
  expectTargetCounts(3);
}

TEST_F(SasChangesTest, PathThatComesBackKeepsItsHeldInstancesThroughEveryCycle) {
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"})})}));
  const std::vector<std::size_t> before = targetCounts();
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I"})})}));
    performWork();
    load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"})})}));
    const std::string back = performWork();
    EXPECT_EQ(occurrences(back, "new paths for physical 0: 1"), 1);
    EXPECT_EQ(targetCounts(), before);
    EXPECT_EQ(portIds(), (Names{"VX300GB-SER1:0", "VX300GB-SER1:1"}));
  }
}

TEST_F(SasChangesTest, GainedPathsSkipOneThatCameBackForTheFirstNewOne) {
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"})})}));
  expectTargetCounts(2);
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I"})})}));
  performWork();
  // 2E comes back (its port is held) and 3X is new: 3X gets the instances.
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E", "3X"})})}));
  performWork();
  EXPECT_EQ(portIds(), (Names{"VX300GB-SER1:0", "VX300GB-SER1:1", "VX300GB-SER1:2"}));
  EXPECT_EQ(associators(targetEndpoint("PSN1", "VX300GB-SER1:2"), {kPathClass, "", "", ""}),
            (Names{initiatorEndpoint("PSN1", "PSN1:3X"), extentPath("PSN1", "VX300GB-SER1")}));
}

TEST_F(SasChangesTest, OnlyTheFirstOfSeveralGainedPathsGetsInstances) {
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I"})})}));
  expectTargetCounts(1);
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E", "3X"})})}));
  const std::string log = performWork();
  EXPECT_EQ(occurrences(log, "new paths for physical 0: 2"), 1);
  EXPECT_EQ(portIds(), (Names{"VX300GB-SER1:0", "VX300GB-SER1:1"}));
}

TEST_F(SasChangesTest, RemovedDiskTakesEveryTargetElementAndPathAssociationsFirst) {
  const std::string stays = disk("SER2", 2, {"1I"});
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I", "2E"}), stays})}));
  expectTargetCounts(3);
  // The disk loses 2E first; its port and endpoint stay.
  load(server({controller("PSN1", kPorts, {disk("SER1", 1, {"1I"}), stays})}));
  performWork();
  expectTargetCounts(3);
  load(server({controller("PSN1", kPorts, {stays})}));
  const std::string log = performWork();
  EXPECT_EQ(occurrences(log, "found disk TSASPort to remove"), 2);
  EXPECT_EQ(occurrences(log, "found disk TSASSCSIProtocolEndpoint to remove"), 2);
  expectTargetCounts(1);
  EXPECT_EQ(portIds(), Names{"VX300GB-SER2:0"});
  // Every path instance is destroyed before the first of its ends.
  const std::size_t lastPath = log.rfind(std::string(kPathClass) + ": dxtor()");
  ASSERT_NE(lastPath, std::string::npos);
  for (const char* end : {"ZEL_VLTSASSCSIProtocolEndpoint: dxtor()", "ZEL_VLTSASPort: dxtor()",
                          "ZEL_VLStorageExtent: dxtor()"}) {
    const std::size_t first = log.find(end);
    ASSERT_NE(first, std::string::npos) << end;
    EXPECT_LT(lastPath, first) << end;
  }
  // The initiator side never changes.
  EXPECT_EQ(countOf("ZEL_VLISASSCSIProtocolEndpoint"), 3u);
}

TEST_F(SasChangesTest, RemovalOnOneControllerLeavesTheSameBoxAndBayOfAnother) {
  const std::string serialLess =
      R"("model": "VX 300", "enclosureBoxNumber": 1, "bay": 5, "paths": [{"port": "1I"}])";
  load(
      server({controller("PSN1", {"1I"}, {serialLess}), controller("PSN2", {"1I"}, {serialLess})}));
  expectTargetCounts(2);
  load(server({controller("PSN1", {"1I"}, {serialLess}), controller("PSN2", {"1I"}, {})}));
  performWork();
  expectTargetCounts(1);
  EXPECT_EQ(keyValues("ZEL_VLTSASPort", "SystemName"), Names{"PSN1"});
}

}  // namespace
}  // namespace storagetest

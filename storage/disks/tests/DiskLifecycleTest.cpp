// The physical disks' instances through the storage library: the order the discovery makes
// them in and its log lines, a disk added to or removed from the description between two
// "PerformWork" runs, and serial-less disks at the same box and bay on two controllers.
#include "StorageFixture.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

typedef std::vector<std::string> Names;

// The SAS target side of one path through a port of the controller, in making order.
const Names kSasPathRows = {
    "ZEL_VLTSASPort",
    "ZEL_VLArraySystemTSASPort",
    "ZEL_VLTSASSCSIProtocolEndpoint",
    "ZEL_VLArraySystemTSASSCSIProtocolEndpoint",
    "ZEL_VLTSASPortTSASSCSIProtocolEndpoint",
    "ZEL_VLDiskDriveTSASSCSIProtocolEndpoint",
    "ZEL_VLSCSIInitiatorTargetLogicalUnitPath",
};

// The classes of one disk with every instance a disk can have, in making order (a data
// disk on one path, whose extent is a member of the storage pool).
const Names kFullDiskRows = {
    "ZEL_VLDiskDrive",
    "ZEL_VLArraySystemDiskDrive",
    "ZEL_VLStorageExtent",
    "ZEL_VLArraySystemStorageExtent",
    "ZEL_VLDiskDriveStorageExtent",
    "ZEL_VLTSASPort",
    "ZEL_VLArraySystemTSASPort",
    "ZEL_VLTSASSCSIProtocolEndpoint",
    "ZEL_VLArraySystemTSASSCSIProtocolEndpoint",
    "ZEL_VLTSASPortTSASSCSIProtocolEndpoint",
    "ZEL_VLDiskDriveTSASSCSIProtocolEndpoint",
    "ZEL_VLSCSIInitiatorTargetLogicalUnitPath",
    "ZEL_VLStoragePoolStorageExtent",
    "ZEL_VLDiskDriveFirmware",
    "ZEL_VLDiskDriveDiskDriveFirmware",
    "ZEL_VLVeloraDriveCarrierAppFirmware",
    "ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity",
    "ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity",
    "ZEL_VLVeloraDriveCarrierBootldrFirmware",
    "ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity",
    "ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity",
    "ZEL_VLDiskPhysicalPackage",
    "ZEL_VLDiskPhysicalPackageDiskDrive",
    "ZEL_VLDiskDriveLocation",
    "ZEL_VLDiskPhysicalPackageDiskDriveLocation",
    "ZEL_VLMediaAccessStatData",
    "ZEL_VLDiskDriveMediaAccessStatData",
};

// A disk without serial number and without paths: no SAS target side, no firmware, no
// carrier firmware, no statistics, no pool membership.
const Names kBareDiskRows = {
    "ZEL_VLDiskDrive",
    "ZEL_VLArraySystemDiskDrive",
    "ZEL_VLStorageExtent",
    "ZEL_VLArraySystemStorageExtent",
    "ZEL_VLDiskDriveStorageExtent",
    "ZEL_VLDiskPhysicalPackage",
    "ZEL_VLDiskPhysicalPackageDiskDrive",
    "ZEL_VLDiskDriveLocation",
    "ZEL_VLDiskPhysicalPackageDiskDriveLocation",
};

// Every disk class, elements and associations.
const Names& allDiskClasses() {
  return kFullDiskRows;
}

const char* const kFullDisk = R"({"key": "full", "serialNumber": "SER1", "model": "VX 300",
  "enclosureBoxNumber": 1, "bay": 1, "configuration": 2, "carrierAuthStatus": 2,
  "hasMNPData": true, "paths": [{"port": "1I", "status": 2}]})";
// A spare with a serial number, a carrier that did not authenticate and no statistics.
const char* const kSpareDisk = R"({"key": "spare", "serialNumber": "SER2", "model": "VX 300",
  "enclosureBoxNumber": 1, "bay": 2, "configuration": 3, "carrierAuthStatus": 3,
  "paths": [{"port": "1I", "status": 2}]})";
// Blank serial numbers count as none.
const char* const kSerialLess = R"({"key": "bare", "serialNumber": "  ", "model": "VX 300",
  "enclosureBoxNumber": 1, "bay": 5, "configuration": 2, "hasMNPData": true})";

std::string controller(const std::string& serial, const std::vector<std::string>& disks) {
  std::string list;
  for (const std::string& disk : disks) list += (list.empty() ? "" : ", ") + disk;
  return R"({"supportsCarrierAuthentication": true, "data": {"serialNumber": ")" + serial +
         R"("}, "physicalDisks": [)" + list + "]}";
}

std::string server(const std::vector<std::string>& controllers) {
  std::string list;
  for (const std::string& each : controllers) list += (list.empty() ? "" : ", ") + each;
  return R"({"storage": {"controllers": [)" + list + "]}}";
}

Names concat(std::vector<Names> parts) {
  Names all;
  for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class DiskLifecycleTest : public StorageFixture {
 protected:
  // The classes whose constructors logged in `log`, in order, from the first drive on.
  static Names madeClasses(const std::string& log) {
    static const std::regex kCxtor("ZELVeloraArray:(ZEL_\\w+): cxtor\\(\\)");
    Names classes;
    for (std::sregex_iterator it(log.begin(), log.end(), kCxtor), end; it != end; ++it) {
      classes.push_back((*it)[1]);
    }
    const auto first = std::find(classes.begin(), classes.end(), "ZEL_VLDiskDrive");
    return Names(first, classes.end());
  }
  // The texts of the provider's own log lines (source "ZELVeloraArray") in `log`.
  static Names providerLines(const std::string& log) {
    static const std::regex kLine("ZELVeloraArray: ([^\\n]*)");
    Names lines;
    for (std::sregex_iterator it(log.begin(), log.end(), kLine), end; it != end; ++it) {
      lines.push_back((*it)[1]);
    }
    return lines;
  }
  // One run; gives its log lines.
  std::string performWork() {
    const std::size_t from = logText().size();
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return logText().substr(from);
  }
  // The instance names of every disk class, by class.
  std::vector<Names> diskNames() {
    std::vector<Names> names;
    for (const std::string& className : allDiskClasses()) names.push_back(sortedNames(className));
    return names;
  }
  std::size_t countOf(const std::string& className) { return sortedNames(className).size(); }
};

TEST_F(DiskLifecycleTest, DiscoveryMakesEachDisksInstancesInOrder) {
  load(server({controller("PSN1", {kFullDisk, kSpareDisk, kSerialLess})}));
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  Names spare = kBareDiskRows;
  spare.insert(spare.begin() + 5, {"ZEL_VLDiskDriveFirmware", "ZEL_VLDiskDriveDiskDriveFirmware"});
  spare.insert(spare.begin() + 5, kSasPathRows.begin(), kSasPathRows.end());
  Names bare = kBareDiskRows;
  bare.insert(bare.begin() + 5, "ZEL_VLStoragePoolStorageExtent");
  bare.insert(bare.end(), {"ZEL_VLMediaAccessStatData", "ZEL_VLDiskDriveMediaAccessStatData"});
  // The consolidated storage collection and its two links follow the walk of every controller.
  const Names collection = {"ZEL_VLStorageSpecificCollection", "ZEL_VLStorageGroupHostedCollection",
                            "ZEL_VLStorageSpecificCollectionArraySystem"};
  EXPECT_EQ(madeClasses(logText()), concat({kFullDiskRows, spare, bare, collection}));
  for (const std::string& className : allDiskClasses()) {
    EXPECT_FALSE(sortedNames(className).empty()) << className;
  }
}

TEST_F(DiskLifecycleTest, DiscoveryLogsTheDiskStepAndHandsOverOnceAllAreMade) {
  load(server({controller("PSN1", {kFullDisk, kSpareDisk, kSerialLess})}));
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  const Names lines = providerLines(logText());
  const auto start =
      std::find(lines.begin(), lines.end(), "before _createAllPhysicalDiskInstances");
  ASSERT_NE(start, lines.end());
  const Names expected = {"before _createAllPhysicalDiskInstances",
                          "spare disk path size: 0",
                          "non spare disk path size: 0",
                          "_createAllPhysicalDiskInstances",
                          "managedInstances size 0:",
                          "non spare disk path size 0:",
                          "spare disk path size 0:",
                          "exiting _createAllPhysicalDiskInstances",
                          "non spare disk path size 2:",
                          "spare disk path size 1:",
                          "after _createAllPhysicalDiskInstances",
                          "spare disk path size: 1",
                          "non spare disk path size: 2",
                          "managedInstances size 57:",
                          "managedInstances size 0:"};
  ASSERT_GE(lines.end() - start, static_cast<long>(expected.size()));
  EXPECT_EQ(Names(start, start + static_cast<long>(expected.size())), expected);
}

TEST_F(DiskLifecycleTest, DiskAddedToTheDescriptionIsServedAfterOneRun) {
  load(server({controller("PSN1", {kSpareDisk})}));
  const std::vector<Names> before = diskNames();
  load(server({controller("PSN1", {kSpareDisk, kFullDisk})}));
  const Names lines = providerLines(performWork());
  const auto calling = std::find(lines.begin(), lines.end(), "calling createPhysical");
  const auto made = std::find(lines.begin(), lines.end(), "return from create physical");
  const auto adding = std::find(lines.begin(), lines.end(), "adding instances 27:");
  EXPECT_LT(calling, made);
  EXPECT_LT(made, adding);
  EXPECT_NE(adding, lines.end());
  // One more instance of every disk class, the spare's unchanged.
  const std::vector<Names> after = diskNames();
  for (std::size_t i = 0; i < allDiskClasses().size(); ++i) {
    EXPECT_EQ(after[i].size(), before[i].size() + 1) << allDiskClasses()[i];
    for (const std::string& name : before[i]) {
      EXPECT_NE(std::find(after[i].begin(), after[i].end(), name), after[i].end()) << name;
    }
  }
  const std::string drive =
      "root/nvt:ZEL_VLDiskDrive.SystemCreationClassName=\"ZEL_VLArraySystem\","
      "CreationClassName=\"ZEL_VLDiskDrive\",SystemName=\"PSN1\",DeviceID=\"VX300-SER1\"";
  EXPECT_FALSE(got(drive).empty());
  const cimom::Reply ends = om->associatorNames(path(drive).get(), {});
  ASSERT_TRUE(ends.ok()) << ends.message;
  // With the target endpoint of its one path.
  EXPECT_EQ(ends.paths().size(), 8u);
}

// The worker's creation step starts from the disks that stay: their extents give the spare
// and data records the new disks' are appended to.
TEST_F(DiskLifecycleTest, CreationStepStartsFromTheStayingDisksRecords) {
  load(server({controller("PSN1", {kSpareDisk, kSerialLess})}));
  ASSERT_EQ(countOf("ZEL_VLDiskDrive"), 2u);
  load(server({controller("PSN1", {kSpareDisk, kSerialLess, kFullDisk})}));
  const Names lines = providerLines(performWork());
  const auto start = std::find(lines.begin(), lines.end(), "found vlArraySystem");
  ASSERT_NE(start, lines.end());
  const Names expected = {"found vlArraySystem",
                          "found vlPhysicalPackage",
                          "found initiator protocol endpoint",
                          "found current disk path",
                          "found current disk path",
                          "calling createEnclosure",
                          "_createAllEnclosureInstances",
                          "driveCagePaths size 0:",
                          "return from create enclosures",
                          "calling createPhysical",
                          "_createAllPhysicalDiskInstances",
                          "managedInstances size 0:",
                          "non spare disk path size 1:",
                          "spare disk path size 1:",
                          "exiting _createAllPhysicalDiskInstances",
                          "non spare disk path size 2:",
                          "spare disk path size 1:",
                          "return from create physical"};
  ASSERT_GE(lines.end() - start, static_cast<long>(expected.size()));
  EXPECT_EQ(Names(start, start + static_cast<long>(expected.size())), expected);
}

TEST_F(DiskLifecycleTest, RemovedDiskTakesEveryInstanceAndAssociationAndMayReturn) {
  const std::string both = server({controller("PSN1", {kSpareDisk, kFullDisk})});
  load(both);
  const std::vector<Names> before = diskNames();
  load(server({controller("PSN1", {kSpareDisk})}));
  const Names lines = providerLines(performWork());
  // Ten elements (drive, extent, three firmware, package, location, statistics, the target
  // port and endpoint of its path) and the seventeen associations, the two Installed ones
  // through their carrier end, the pool membership through the extent, the array system's
  // two through the target port and endpoint. Both ends of ten associations leave (the
  // logical-unit path names the extent and the target endpoint), so those are listed twice.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "removing association instances 27:"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "removing instances 10:"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found disk TSASPort to remove"), 1);
  EXPECT_EQ(countOf("ZEL_VLTSASSCSIProtocolEndpoint"), 1u);
  EXPECT_EQ(countOf("ZEL_VLSCSIInitiatorTargetLogicalUnitPath"), 1u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found disk carrier firmware to remove"), 2);
  EXPECT_EQ(countOf("ZEL_VLVeloraDriveCarrierAppFirmware"), 0u);
  EXPECT_EQ(countOf("ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity"), 0u);
  EXPECT_EQ(countOf("ZEL_VLVeloraDriveCarrierBootldrFirmware"), 0u);
  EXPECT_EQ(countOf("ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity"), 0u);
  EXPECT_EQ(countOf("ZEL_VLMediaAccessStatData"), 0u);
  EXPECT_EQ(countOf("ZEL_VLDiskDrive"), 1u);
  EXPECT_EQ(countOf("ZEL_VLDiskDriveDiskDriveFirmware"), 1u);
  // Back again: the same paths as at the start, none twice.
  load(both);
  performWork();
  EXPECT_EQ(diskNames(), before);
}

TEST_F(DiskLifecycleTest, SerialLessDisksAtOneBoxAndBayOnTwoControllersStayApart) {
  load(server({controller("PSN1", {kSerialLess}), controller("PSN2", {kSerialLess})}));
  const Names bare =
      concat({kBareDiskRows, {"ZEL_VLMediaAccessStatData", "ZEL_VLDiskDriveMediaAccessStatData"}});
  std::vector<Names> before;
  for (const std::string& className : bare) {
    const Names names = sortedNames(className);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 2u) << className;
    before.push_back(names);
  }
  // The second controller's disk leaves; the first controller's keeps every instance.
  load(server({controller("PSN1", {kSerialLess}), controller("PSN2", {})}));
  performWork();
  for (std::size_t i = 0; i < bare.size(); ++i) {
    const Names names = sortedNames(bare[i]);
    ASSERT_EQ(names.size(), 1u) << bare[i];
    EXPECT_NE(std::find(before[i].begin(), before[i].end(), names[0]), before[i].end());
    EXPECT_EQ(names[0].find("PSN2"), std::string::npos) << names[0];
    EXPECT_EQ(names[0].find("2-1:5"), std::string::npos) << names[0];
  }
  EXPECT_FALSE(got("root/nvt:ZEL_VLDiskDrive.SystemCreationClassName=\"ZEL_VLArraySystem\","
                   "CreationClassName=\"ZEL_VLDiskDrive\",SystemName=\"PSN1\",DeviceID=\"1-1:5\"")
                   .empty());
}

}  // namespace
}  // namespace storagetest

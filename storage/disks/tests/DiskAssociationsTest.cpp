// The eleven associations of a physical disk through the storage library: for each class,
// the keys of its one instance in their order and the class of the end each names, the
// associator and reference requests from each end (with role and result-role filters), and
// the extra properties of the three firmware-identity classes.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// One disk with every instance a disk can have: serial number, authenticated drive
// carrier, media statistics.
const char* const kOneFullDisk = R"({"storage": {"controllers": [{
  "supportsCarrierAuthentication": true, "data": {"serialNumber": "PSN1"},
  "physicalDisks": [{"serialNumber": "SER1", "model": "VX 300", "enclosureBoxNumber": 1,
    "bay": 3, "carrierAuthStatus": 2, "hasMNPData": true,
    "paths": [{"port": "1I", "status": 2}]}]}]}})";

typedef std::vector<std::string> Names;

struct AssociationCase {
  const char* className;
  const char* key1;
  const char* key1Class;
  const char* key2;
  const char* key2Class;
  bool firmwareIdentity;  // ElementSoftwareStatus and UpgradeCondition follow the keys
};

class DiskAssociationsTest : public StorageFixture {
 protected:
  void SetUp() override { load(kOneFullDisk); }

  Names associators(const std::string& from, const cimom::AssocFilter& filter) {
    const cimom::Reply reply = om->associatorNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
  Names references(const std::string& from, const cimom::AssocFilter& filter) {
    const cimom::Reply reply = om->referenceNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
};

class DiskAssociationTest : public DiskAssociationsTest,
                            public testing::WithParamInterface<AssociationCase> {};

TEST_P(DiskAssociationTest, KeysNameTheEndsInTheClassOrder) {
  const AssociationCase& c = GetParam();
  const cimom::Reply reply = enumerateNames(c.className);
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.paths().size(), 1u);
  const std::vector<Key> keys = keysOf(reply.paths()[0]);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].name, c.key1);
  EXPECT_EQ(classOf(keys[0].value), c.key1Class);
  EXPECT_EQ(keys[1].name, c.key2);
  EXPECT_EQ(classOf(keys[1].value), c.key2Class);
  // Each end answers a get: the association names live instances.
  EXPECT_FALSE(got(keys[0].value).empty());
  EXPECT_FALSE(got(keys[1].value).empty());
}

TEST_P(DiskAssociationTest, EachEndFindsTheOtherAndTheAssociation) {
  const AssociationCase& c = GetParam();
  const cimom::Reply reply = enumerateNames(c.className);
  ASSERT_EQ(reply.paths().size(), 1u);
  const std::string association = paths(reply)[0];
  const std::vector<Key> keys = keysOf(reply.paths()[0]);
  ASSERT_EQ(keys.size(), 2u);
  const std::string& end1 = keys[0].value;
  const std::string& end2 = keys[1].value;

  EXPECT_EQ(associators(end1, {c.className, "", "", ""}), Names{end2});
  EXPECT_EQ(associators(end2, {c.className, "", "", ""}), Names{end1});
  EXPECT_EQ(associators(end1, {c.className, c.key2Class, c.key1, c.key2}), Names{end2});
  EXPECT_EQ(associators(end2, {c.className, c.key1Class, c.key2, c.key1}), Names{end1});
  // An end never plays the other end's role.
  EXPECT_EQ(associators(end1, {c.className, "", c.key2, ""}), Names{});
  EXPECT_EQ(associators(end2, {c.className, "", c.key1, ""}), Names{});

  EXPECT_EQ(references(end1, {"", c.className, c.key1, ""}), Names{association});
  EXPECT_EQ(references(end2, {"", c.className, c.key2, ""}), Names{association});
  EXPECT_EQ(references(end1, {"", c.className, c.key2, ""}), Names{});
}

TEST_P(DiskAssociationTest, InstanceHoldsTheKeysThenItsOwnProperties) {
  const AssociationCase& c = GetParam();
  const cimom::Reply reply = enumerateNames(c.className);
  ASSERT_EQ(reply.paths().size(), 1u);
  Names expected{std::string("ref ") + c.key1, std::string("ref ") + c.key2};
  if (c.firmwareIdentity) {
    expected.push_back("uint16[] ElementSoftwareStatus = {2, 6}");
    expected.push_back("uint16 UpgradeCondition = 3");
  }
  Names lines = got(paths(reply)[0]);
  // The reference values are the ends' paths (tested above); here only type and name.
  for (std::size_t i = 0; i < 2 && i < lines.size(); ++i) {
    lines[i] = lines[i].substr(0, lines[i].find(" = "));
  }
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Associations, DiskAssociationTest,
    testing::Values(
        AssociationCase{"ZEL_VLDiskDriveStorageExtent", "Antecedent", "ZEL_VLDiskDrive",
                        "Dependent", "ZEL_VLStorageExtent", false},
        AssociationCase{"ZEL_VLDiskDriveDiskDriveFirmware", "Dependent", "ZEL_VLDiskDrive",
                        "Antecedent", "ZEL_VLDiskDriveFirmware", true},
        AssociationCase{"ZEL_VLDiskPhysicalPackageDiskDrive", "Dependent", "ZEL_VLDiskDrive",
                        "Antecedent", "ZEL_VLDiskPhysicalPackage", false},
        AssociationCase{"ZEL_VLDiskPhysicalPackageDiskDriveLocation", "PhysicalLocation",
                        "ZEL_VLDiskDriveLocation", "Element", "ZEL_VLDiskPhysicalPackage", false},
        AssociationCase{"ZEL_VLArraySystemDiskDrive", "GroupComponent", "ZEL_VLArraySystem",
                        "PartComponent", "ZEL_VLDiskDrive", false},
        AssociationCase{"ZEL_VLDiskDriveMediaAccessStatData", "ManagedElement", "ZEL_VLDiskDrive",
                        "Stats", "ZEL_VLMediaAccessStatData", false},
        AssociationCase{"ZEL_VLArraySystemStorageExtent", "GroupComponent", "ZEL_VLArraySystem",
                        "PartComponent", "ZEL_VLStorageExtent", false},
        AssociationCase{"ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity", "Dependent",
                        "ZEL_VLDiskDrive", "Antecedent", "ZEL_VLVeloraDriveCarrierAppFirmware",
                        true},
        AssociationCase{"ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity", "System",
                        "ZEL_VLArraySystem", "InstalledSoftware",
                        "ZEL_VLVeloraDriveCarrierAppFirmware", false},
        AssociationCase{"ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity", "Dependent",
                        "ZEL_VLDiskDrive", "Antecedent", "ZEL_VLVeloraDriveCarrierBootldrFirmware",
                        true},
        AssociationCase{"ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity", "System",
                        "ZEL_VLArraySystem", "InstalledSoftware",
                        "ZEL_VLVeloraDriveCarrierBootldrFirmware", false}),
    [](const testing::TestParamInfo<AssociationCase>& info) {
      return std::string(info.param.className).substr(std::string("ZEL_VL").size());
    });

// From the drive: every element of its disk, each through its own association, in the
// order the disk's instances were made.
TEST_F(DiskAssociationsTest, DriveReachesEveryElementOfItsDisk) {
  const cimom::Reply drives = enumerateNames("ZEL_VLDiskDrive");
  ASSERT_EQ(drives.paths().size(), 1u);
  Names classes;
  for (const std::string& end : associators(paths(drives)[0], {})) {
    classes.push_back(classOf(end));
  }
  EXPECT_EQ(classes,
            (Names{"ZEL_VLArraySystem", "ZEL_VLStorageExtent", "ZEL_VLTSASSCSIProtocolEndpoint",
                   "ZEL_VLDiskDriveFirmware", "ZEL_VLVeloraDriveCarrierAppFirmware",
                   "ZEL_VLVeloraDriveCarrierBootldrFirmware", "ZEL_VLDiskPhysicalPackage",
                   "ZEL_VLMediaAccessStatData"}));
}

}  // namespace
}  // namespace storagetest

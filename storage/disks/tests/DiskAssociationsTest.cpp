// The eleven associations of a physical disk through the storage library: for each class,
// the keys of its one instance in their order and the class of the end each names, the
// associator and reference requests from each end (with role and result-role filters), and
// the extra properties of the three firmware-identity classes.
#include "AssociationChecks.h"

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

// Plain fixture for tests that take no parameter. It stays apart from the parameterised
// DiskAssociationTest below, whose name differs by one letter, because GetParam has a value only
// in TEST_P tests.
class DiskAssociationsTest : public AssociationChecks {
 protected:
  // Runs before each test, so no test depends on what another one loaded. It calls no base SetUp,
  // so a set-up step added to a base class would not run here by itself.
  void SetUp() override { load(kOneFullDisk); }
};

class DiskAssociationTest : public DiskAssociationsTest,
                            public testing::WithParamInterface<AssociationCase> {};

// The case lists its two keys in the order the association must give them, so a row with the keys
// swapped fails even when both ends are right.
TEST_P(DiskAssociationTest, KeysNameLiveEndsInTheClassOrder) {
  expectKeysNameLiveEnds(GetParam());
}

TEST_P(DiskAssociationTest, EachEndFindsTheOtherAndTheAssociation) {
  expectEachEndFindsTheOther(GetParam());
}

// An empty extras list is a check too: eight of the eleven rows use it. The three rows with
// kFirmwareIdentityExtras are the ones that link a drive to a firmware.
TEST_P(DiskAssociationTest, InstanceHoldsTheReferencesThenTheExtras) {
  expectReferencesThenExtras(GetParam());
}

// Each row gives the association class, its first key and that end's class, its second key and
// that end's class, then the extra properties. The role order differs by class: the storage extent
// row starts with Antecedent, the drive firmware row with Dependent. With three TEST_P bodies the
// eleven rows make 33 tests. The names made by associationName must differ from row to row, as
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Associations, DiskAssociationTest,
    testing::Values(AssociationCase{"ZEL_VLDiskDriveStorageExtent",
                                    "Antecedent",
                                    "ZEL_VLDiskDrive",
                                    "Dependent",
                                    "ZEL_VLStorageExtent",
                                    {}},
                    AssociationCase{"ZEL_VLDiskDriveDiskDriveFirmware", "Dependent",
                                    "ZEL_VLDiskDrive", "Antecedent", "ZEL_VLDiskDriveFirmware",
                                    kFirmwareIdentityExtras},
                    AssociationCase{"ZEL_VLDiskPhysicalPackageDiskDrive",
                                    "Dependent",
                                    "ZEL_VLDiskDrive",
                                    "Antecedent",
                                    "ZEL_VLDiskPhysicalPackage",
                                    {}},
                    AssociationCase{"ZEL_VLDiskPhysicalPackageDiskDriveLocation",
                                    "PhysicalLocation",
                                    "ZEL_VLDiskDriveLocation",
                                    "Element",
                                    "ZEL_VLDiskPhysicalPackage",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemDiskDrive",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLDiskDrive",
                                    {}},
                    AssociationCase{"ZEL_VLDiskDriveMediaAccessStatData",
                                    "ManagedElement",
                                    "ZEL_VLDiskDrive",
                                    "Stats",
                                    "ZEL_VLMediaAccessStatData",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemStorageExtent",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLStorageExtent",
                                    {}},
                    AssociationCase{"ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity", "Dependent",
                                    "ZEL_VLDiskDrive", "Antecedent",
                                    "ZEL_VLVeloraDriveCarrierAppFirmware", kFirmwareIdentityExtras},
                    AssociationCase{"ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity",
                                    "System",
                                    "ZEL_VLArraySystem",
                                    "InstalledSoftware",
                                    "ZEL_VLVeloraDriveCarrierAppFirmware",
                                    {}},
                    AssociationCase{"ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity",
                                    "Dependent", "ZEL_VLDiskDrive", "Antecedent",
                                    "ZEL_VLVeloraDriveCarrierBootldrFirmware",
                                    kFirmwareIdentityExtras},
                    AssociationCase{"ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity",
                                    "System",
                                    "ZEL_VLArraySystem",
                                    "InstalledSoftware",
                                    "ZEL_VLVeloraDriveCarrierBootldrFirmware",
                                    {}}),
    associationName);

// From the drive: every element of its disk, each through its own association, in the
// order the disk's instances were made.
TEST_F(DiskAssociationsTest, DriveReachesEveryElementOfItsDisk) {
  // The description holds one disk, so exactly one drive is expected; the assertion also guards
  // the index 0 used below.
  const cimom::Reply drives = enumerateNames("ZEL_VLDiskDrive");
  ASSERT_EQ(drives.paths().size(), 1u);
  Names classes;
  // The empty second argument sets no filter, so the reply holds the far ends of all the drive's
  // associations. The classes are collected in reply order and not sorted, which keeps the order
  // under test.
  for (const std::string& end : associators(paths(drives)[0], {})) {
    classes.push_back(classOf(end));
  }
  // Comparing whole vectors catches a missing, extra, repeated or misplaced element. Seven of the
  // eight classes are far ends of rows above; ZEL_VLTSASSCSIProtocolEndpoint is reached through an
  // association that has no row there.
  EXPECT_EQ(classes,
            (Names{"ZEL_VLArraySystem", "ZEL_VLStorageExtent", "ZEL_VLTSASSCSIProtocolEndpoint",
                   "ZEL_VLDiskDriveFirmware", "ZEL_VLVeloraDriveCarrierAppFirmware",
                   "ZEL_VLVeloraDriveCarrierBootldrFirmware", "ZEL_VLDiskPhysicalPackage",
                   "ZEL_VLMediaAccessStatData"}));
}

}  // namespace
}  // namespace storagetest

// The five associations of a logical drive's volume through the storage library: for each
// class the keys of its instance in their order with the class of the end each names, the
// requests from each end and the extra properties; the extents linked to a volume (data
// disks only, serial-less members by box and bay); the DeviceNumber of a volume number; and
// the cache pairs the discovery finds.
#include "AssociationChecks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Names;

// One controller with three data disks (one without serial number) and a spare, all
// members of one logical drive with logical volume number 5, and a data disk of no drive.
const char* const kOneDrive = R"({"storage": {"controllers": [{
  "data": {"serialNumber": "PSN1"},
  "physicalDisks": [
    {"id": 0, "serialNumber": "D0", "model": "VX", "enclosureBoxNumber": 1, "bay": 1},
    {"id": 1, "serialNumber": "D1", "model": "VX", "enclosureBoxNumber": 1, "bay": 2},
    {"id": 2, "serialNumber": "", "model": "VX", "enclosureBoxNumber": 1, "bay": 3},
    {"id": 3, "serialNumber": "S3", "model": "VX", "enclosureBoxNumber": 1, "bay": 4,
     "configuration": 3},
    {"id": 4, "serialNumber": "", "model": "VX", "enclosureBoxNumber": 2, "bay": 3}],
  "logicalDisks": [{"serialNumber": "LD1", "logicalVolumeNumber": 5,
    "dataDriveIds": [0, 1, 2], "spareDriveIds": [3]}]}]}})";

// The DeviceID key of a device path.
std::string deviceIdOf(const std::string& path) {
  const std::string marker = "DeviceID=\"";
  const std::string::size_type start = path.find(marker) + marker.size();
  return path.substr(start, path.find('"', start) - start);
}

class VolumeAssociationsTest : public AssociationChecks {
 protected:
  // The only volume of the description held by the collection.
  std::string volume() {
    const Names volumes = sortedNames("ZEL_VLStorageVolume");
    EXPECT_EQ(volumes.size(), 1u);
    return volumes.empty() ? std::string() : volumes[0];
  }
};

class VolumeAssociationTest : public VolumeAssociationsTest,
                              public testing::WithParamInterface<AssociationCase> {
 protected:
  void SetUp() override { load(kOneDrive); }
};

TEST_P(VolumeAssociationTest, KeysNameLiveEndsInTheClassOrder) {
  expectKeysNameLiveEnds(GetParam());
}

TEST_P(VolumeAssociationTest, EachEndFindsTheOtherAndTheAssociation) {
  expectEachEndFindsTheOther(GetParam());
}

TEST_P(VolumeAssociationTest, InstanceHoldsTheReferencesThenTheExtras) {
  expectReferencesThenExtras(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Associations, VolumeAssociationTest,
    testing::Values(AssociationCase{"ZEL_VLArraySystemStorageVolume",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLStorageVolume",
                                    {}},
                    AssociationCase{"ZEL_VLSCSIProtocolControllerStorageVolume",
                                    "Dependent",
                                    "ZEL_VLStorageVolume",
                                    "Antecedent",
                                    "ZEL_VLSCSIProtocolController",
                                    {"uint16 DeviceAccess = 2", "string DeviceNumber = \"5\""}},
                    AssociationCase{"ZEL_VLStorageVolumeStorageSetting",
                                    "ManagedElement",
                                    "ZEL_VLStorageVolume",
                                    "SettingData",
                                    "ZEL_VLStorageSetting",
                                    {"uint16 IsCurrent = 1", "uint16 IsDefault = 1"}}),
    [](const testing::TestParamInfo<AssociationCase>& info) {
      return std::string(info.param.className).substr(std::string("ZEL_VL").size());
    });

// Three data members, one of them without serial number (matched by box and bay, not by
// the serial-less data disk of another box); the spare and the disk of no drive get none.
TEST_F(VolumeAssociationsTest, VolumeIsBasedOnTheExtentsOfItsDataDisksOnly) {
  load(kOneDrive);
  const cimom::Reply reply = enumerateNames("ZEL_VLStorageExtentStorageVolume");
  ASSERT_TRUE(reply.ok()) << reply.message;
  Names extents;
  for (const CMPIObjectPath* op : reply.paths()) {
    const std::vector<Key> keys = keysOf(op);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "Dependent");
    EXPECT_EQ(keys[0].value, volume());
    EXPECT_EQ(keys[1].name, "Antecedent");
    EXPECT_EQ(classOf(keys[1].value), "ZEL_VLStorageExtent");
    extents.push_back(deviceIdOf(keys[1].value));
  }
  std::sort(extents.begin(), extents.end());
  EXPECT_EQ(extents, (Names{"1:3", "VX-D0", "VX-D1"}));
  EXPECT_EQ(associators(volume(), {"ZEL_VLStorageExtentStorageVolume", "", "Dependent", ""}).size(),
            3u);
}

// The volume reaches its array system, SCSI protocol controller, setting and extents, and
// nothing through a path that names no end of it.
TEST_F(VolumeAssociationsTest, VolumeReachesItsControllerSettingAndExtents) {
  load(kOneDrive);
  Names classes;
  for (const std::string& end : associators(volume(), {})) classes.push_back(classOf(end));
  std::sort(classes.begin(), classes.end());
  const Names expected{"ZEL_VLArraySystem",   "ZEL_VLSCSIProtocolController",
                       "ZEL_VLStorageExtent", "ZEL_VLStorageExtent",
                       "ZEL_VLStorageExtent", "ZEL_VLStorageSetting"};
  // The pool and the redundancy set come from their own classes; keep only these.
  Names mine;
  std::copy_if(classes.begin(), classes.end(), std::back_inserter(mine),
               [&expected](const std::string& name) {
                 return std::find(expected.begin(), expected.end(), name) != expected.end();
               });
  EXPECT_EQ(mine, expected);
}

struct DeviceNumberCase {
  const char* logicalVolumeNumber;
  const char* deviceNumber;
};

class DeviceNumberTest : public StorageFixture,
                         public testing::WithParamInterface<DeviceNumberCase> {};

// The logical volume number as an unsigned 32-bit decimal, a negative one as its unsigned
// value.
TEST_P(DeviceNumberTest, IsTheLogicalVolumeNumberUnsigned) {
  load(std::string(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"},)") +
       R"("logicalDisks": [{"serialNumber": "LD1", "logicalVolumeNumber": )" +
       GetParam().logicalVolumeNumber + "}]}]}}");
  const std::vector<std::string> lines = onlyInstance("ZEL_VLSCSIProtocolControllerStorageVolume");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], std::string("string DeviceNumber = \"") + GetParam().deviceNumber + "\"");
}

INSTANTIATE_TEST_SUITE_P(Numbers, DeviceNumberTest,
                         testing::Values(DeviceNumberCase{"0", "0"}, DeviceNumberCase{"17", "17"},
                                         DeviceNumberCase{"-1", "4294967295"}));

// A controller with a cache pair (type-2 drive 10 whose related LUN is 7, type-3 drive with
// volume number 7), a type-2 drive whose related LUN names no drive, and a type-0 drive with
// volume number 7; the second controller's type-3 drive 3 is not paired with the first
// controller's type-2 drive whose related LUN is 3.
const char* const kCacheDrives = R"({"storage": {"controllers": [
  {"data": {"serialNumber": "PSN1"}, "logicalDisks": [
    {"serialNumber": "CACHE", "logicalVolumeNumber": 10, "logicalVolumeType": 2,
     "relatedLUN": 7},
    {"serialNumber": "CACHED", "logicalVolumeNumber": 7, "logicalVolumeType": 3},
    {"serialNumber": "LONELY", "logicalVolumeNumber": 11, "logicalVolumeType": 2,
     "relatedLUN": 3},
    {"serialNumber": "PLAIN", "logicalVolumeNumber": 7, "logicalVolumeType": 0}]},
  {"data": {"serialNumber": "PSN2"}, "logicalDisks": [
    {"serialNumber": "OTHER", "logicalVolumeNumber": 3, "logicalVolumeType": 3}]}]}})";

class CacheVolumeTest : public VolumeAssociationsTest {
 protected:
  void SetUp() override { load(kCacheDrives); }

  std::string volumeOf(const std::string& serial) {
    for (const std::string& each : sortedNames("ZEL_VLStorageVolume")) {
      if (deviceIdOf(each) == serial) return each;
    }
    ADD_FAILURE() << "no volume " << serial;
    return {};
  }
};

TEST_F(CacheVolumeTest, OnePairGetsOneAssociationFromTheCachedToTheCacheVolume) {
  const cimom::Reply reply = enumerateNames("ZEL_VLCacheVolumeStorageVolume");
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.paths().size(), 1u);
  const std::vector<Key> keys = keysOf(reply.paths()[0]);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].name, "Dependent");
  EXPECT_EQ(keys[0].value, volumeOf("CACHED"));
  EXPECT_EQ(keys[1].name, "Antecedent");
  EXPECT_EQ(keys[1].value, volumeOf("CACHE"));
  // The association's ends are not instances of their own: four volumes and one of the
  // second controller.
  EXPECT_EQ(sortedNames("ZEL_VLStorageVolume").size(), 5u);
}

TEST_F(CacheVolumeTest, EitherCollectionVolumeReachesTheOther) {
  const cimom::AssocFilter filter{"ZEL_VLCacheVolumeStorageVolume", "", "", ""};
  EXPECT_EQ(associators(volumeOf("CACHED"), filter), Names{volumeOf("CACHE")});
  EXPECT_EQ(associators(volumeOf("CACHE"), filter), Names{volumeOf("CACHED")});
  EXPECT_EQ(associators(volumeOf("LONELY"), filter), Names{});
  EXPECT_EQ(associators(volumeOf("PLAIN"), filter), Names{});
  EXPECT_EQ(associators(volumeOf("OTHER"), filter), Names{});
}

}  // namespace
}  // namespace storagetest

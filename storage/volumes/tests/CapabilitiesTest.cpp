// The storage capabilities of a controller's two pools (ZEL_VLStorageCapabilities)
// through the storage library: both keys and every property in order with its
// CIM type, the redundancy values by the count of data drives of the last poll
// (spares and other roles not counted), and the controller name by its slot.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Lines;

const char* const kCapabilities = "ZEL_VLStorageCapabilities";
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
// The number after the class name is the controller's; a further -1 marks the storage pool's
// capabilities.
const char* const kPrimordialPath =
    "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-1\"";
const char* const kArrayPath =
    "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-1-1\"";

// Values for a disk's configuration; the cases below expect 2 alone to count toward redundancy.
const int kDataDrive = 2;
const int kSpare = 3;
const int kUnassigned = 1;

// One controller with `data` in its data object and one disk per entry of
// `configurations`.
std::string description(const std::string& data, const std::vector<int>& configurations) {
  // `data` is pasted in as it is, so it must be the inside of a JSON object. With no
  // configurations the disk array is present but empty.
  std::string text =
      R"({"storage": {"controllers": [{"data": {)" + data + R"(}, "physicalDisks": [)";
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    // Serials run D0, D1 and so on by position, so a longer list in a later load keeps the earlier
    // disks and adds new ones at the end.
    text += (i == 0 ? "" : ", ") + std::string(R"({"serialNumber": "D)") + std::to_string(i) +
            R"(", "configuration": )" + std::to_string(configurations[i]) + "}";
  }
  return text + "]}]}}";
}

// Kept as the text the property lines print, so a value can be joined in without conversion.
struct Redundancy {
  std::string data;
  std::string noSinglePoint;
  std::string package;
};

// Lines are compared as whole vectors, so the order here is part of the expectation. Default and
// maximum share one value, while the redundancy minimums stay at 1 and 0 whatever the drive count.
Lines capabilitiesLines(const std::string& instanceId, const std::string& elementName,
                        const Redundancy& r) {
  return {"string InstanceID = \"" + instanceId + "\"",
          "string ElementName = \"" + elementName + "\"",
          "uint16 ElementType = 5",
          "uint16 DeltaReservationDefault = 0",
          "uint16 DeltaReservationMax = 0",
          "uint16 DeltaReservationMin = 0",
          "uint16 DataRedundancyDefault = " + r.data,
          "uint16 DataRedundancyMax = " + r.data,
          "uint16 DataRedundancyMin = 1",
          "boolean NoSinglePointOfFailure = " + r.noSinglePoint,
          "boolean NoSinglePointOfFailureDefault = " + r.noSinglePoint,
          "uint16 PackageRedundancyDefault = " + r.package,
          "uint16 PackageRedundancyMax = " + r.package,
          "uint16 PackageRedundancyMin = 0"};
}

class CapabilitiesTest : public StorageFixture {};

// Both pools are expected to carry the same redundancy: two data drives give 2, true and 1 for
// each, and only the key suffix and the name differ.
TEST_F(CapabilitiesTest, ThePrimordialPoolsHaveNoArraySuffixAndTheStoragePoolsHaveArrayOne) {
  load(description(R"("serialNumber": "PSN1", "pciSlotNumber": 3)", {kDataDrive, kDataDrive}));
  const Redundancy two = {"2", "true", "1"};
  EXPECT_EQ(got(kPrimordialPath),
            capabilitiesLines("ZEL_VLStorageCapabilities-1", "Velora Array in Slot 3", two));
  EXPECT_EQ(got(kArrayPath), capabilitiesLines("ZEL_VLStorageCapabilities-1-1",
                                               "Velora Array in Slot 3: Array 1", two));
  EXPECT_EQ(sortedNames(kCapabilities), (Lines{kPrimordialPath, kArrayPath}));
}

TEST_F(CapabilitiesTest, TheSecondControllerHasItsOwnNumberInBothKeys) {
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "A"}},
                                       {"data": {"serialNumber": "B"}}]}})");
  // In sorted order the closing quote comes before a dash, which puts each controller's shorter
  // key ahead of its longer one.
  EXPECT_EQ(
      sortedNames(kCapabilities),
      (Lines{kPrimordialPath, kArrayPath,
             "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-2\"",
             "root/nvt:ZEL_VLStorageCapabilities.InstanceID=\"ZEL_VLStorageCapabilities-2-1\""}));
}

// --- redundancy by the count of data drives ---------------------------------

struct RedundancyCase {
  const char* name;
  std::vector<int> configurations;
  Redundancy redundancy;
};

class CapabilitiesRedundancyTest : public CapabilitiesTest,
                                   public testing::WithParamInterface<RedundancyCase> {};

TEST_P(CapabilitiesRedundancyTest, BothCapabilitiesFollowTheDataDriveCount) {
  const RedundancyCase& c = GetParam();
  load(description(R"("serialNumber": "PSN1", "pciSlotNumber": 1)", c.configurations));
  EXPECT_EQ(got(kPrimordialPath), capabilitiesLines("ZEL_VLStorageCapabilities-1",
                                                    "Velora Array in Slot 1", c.redundancy));
  EXPECT_EQ(got(kArrayPath), capabilitiesLines("ZEL_VLStorageCapabilities-1-1",
                                               "Velora Array in Slot 1: Array 1", c.redundancy));
}

// An odd count gives data redundancy 1 and an even one 2; package redundancy is half the count
// rounded down; no single point of failure needs at least two drives. Five drives: odd, so 1; 5 /
// 2 = 2; true. No drives still counts as even, hence 2 with false and 0. In the last case five
// disks are present but one is a data drive, so its values equal those of One.
INSTANTIATE_TEST_SUITE_P(
    DataDrives, CapabilitiesRedundancyTest,
    testing::Values(
        RedundancyCase{"None", {}, {"2", "false", "0"}},
        RedundancyCase{"One", {kDataDrive}, {"1", "false", "0"}},
        RedundancyCase{"Two", {kDataDrive, kDataDrive}, {"2", "true", "1"}},
        RedundancyCase{"Three", {kDataDrive, kDataDrive, kDataDrive}, {"1", "true", "1"}},
        RedundancyCase{
            "Four", {kDataDrive, kDataDrive, kDataDrive, kDataDrive}, {"2", "true", "2"}},
        RedundancyCase{"Five",
                       {kDataDrive, kDataDrive, kDataDrive, kDataDrive, kDataDrive},
                       {"1", "true", "2"}},
        RedundancyCase{"OneAmongSparesAndUnassigned",
                       {kSpare, kDataDrive, kSpare, kUnassigned, kUnassigned},
                       {"1", "false", "0"}}),
    [](const testing::TestParamInfo<RedundancyCase>& info) { return info.param.name; });

// The second load changes the hardware under a library that has already polled, so the answer
// stays at one drive until PerformWork polls again. Slot 1 is expected although the description
// names no slot.
TEST_F(CapabilitiesTest, TheCountIsTakenFromTheLastPollNotTheFreshDisks) {
  load(description(R"("serialNumber": "PSN1")", {kDataDrive}));
  // The library loads, and discovers, at the first request.
  ASSERT_TRUE(enumerateNames(kCapabilities).ok());
  load(description(R"("serialNumber": "PSN1")", {kDataDrive, kDataDrive}));
  const Redundancy one = {"1", "false", "0"};
  EXPECT_EQ(got(kArrayPath), capabilitiesLines("ZEL_VLStorageCapabilities-1-1",
                                               "Velora Array in Slot 1: Array 1", one));
  ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok());
  const Redundancy two = {"2", "true", "1"};
  EXPECT_EQ(got(kArrayPath), capabilitiesLines("ZEL_VLStorageCapabilities-1-1",
                                               "Velora Array in Slot 1: Array 1", two));
}

// --- the controller name by its slot ----------------------------------------

struct NameCase {
  const char* data;
  const char* name;
};

class CapabilitiesNameTest : public CapabilitiesTest,
                             public testing::WithParamInterface<NameCase> {};

// No disks are listed, so the redundancy is that of zero data drives and the name is what varies.
TEST_P(CapabilitiesNameTest, TheSlotChoosesTheControllerName) {
  const NameCase& c = GetParam();
  load(description(std::string(R"("serialNumber": "PSN1", )") + c.data, {}));
  const Redundancy none = {"2", "false", "0"};
  EXPECT_EQ(got(kPrimordialPath), capabilitiesLines("ZEL_VLStorageCapabilities-1", c.name, none));
  EXPECT_EQ(got(kArrayPath), capabilitiesLines("ZEL_VLStorageCapabilities-1-1",
                                               std::string(c.name) + ": Array 1", none));
}

// A positive slot is printed as it is; for 0, -1 and a failed slot read the number after the name
// is the controller's own, 1. The fail entry names the call that must not succeed.
INSTANTIATE_TEST_SUITE_P(
    Slots, CapabilitiesNameTest,
    testing::Values(NameCase{R"("pciSlotNumber": 3)", "Velora Array in Slot 3"},
                    NameCase{R"("pciSlotNumber": 0)", "Velora Array Embedded 1"},
                    NameCase{R"("pciSlotNumber": -1)", "Velora Array External 1"},
                    NameCase{R"("fail": ["getPCISlotNumber"])", "Velora Array UNKNOWN-1"}));

}  // namespace
}  // namespace storagetest

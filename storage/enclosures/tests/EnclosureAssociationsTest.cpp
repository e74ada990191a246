// The eight associations of the enclosure model through the storage library:
// for each class, the keys of its one instance in their order and the class
// of the end each names, the associator and reference requests from each end
// (with role and result-role filters), and the firmware association's extra
// properties; then two controllers with the same enclosure box numbers, whose
// enclosures, cages and disk packages keep apart.
#include "AssociationChecks.h"
#include "EnclosureDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// Feeds JSON hardware descriptions to the storage library and asks it for association instances,
// associators and references. The parameterized fixture loads one shared description in SetUp, and
// its three tests hand each table row to a check inherited from AssociationChecks. The TEST_F
// tests load a description of their own first, since their answers depend on what it holds. The
// path of an enclosure element ends in "<controller>-<box>", so 2-1 is box 1 of the second
// controller, and this tail tells elements with equal box numbers apart.
typedef std::vector<std::string> Names;

// Box 1 of the only controller with a firmware version, and one disk in it.
const char* const kEnclosure =
    R"("enclosureBoxNumber": 1, "serialNumber": "ENC1", "model": "DX 12", )"
    R"("firmwareVersion": "2.10", "paths": [{"port": "1I"}])";
// The enclosureBoxNumber ties this disk to the cage of box 1. Without a disk in that box
// ZEL_VLDriveCageDiskPhysicalPackage would have no instance to check.
const char* const kDiskInBox1 =
    R"("serialNumber": "D1", "model": "M", "enclosureBoxNumber": 1, "bay": 1, )"
    R"("paths": [{"port": "1I"}])";

class EnclosureAssociationsTest : public AssociationChecks {
 protected:
};

class EnclosureAssociationTest : public EnclosureAssociationsTest,
                                 public testing::WithParamInterface<AssociationCase> {
 protected:
  // The braces nest as controllers, then the enclosures and the disks of one. This is one
  // controller with one box and one disk, enough to give each of the eight associations an
  // instance.
  void SetUp() override { load(description({{{kEnclosure}, {kDiskInBox1}}})); }
};

// The order of the two roles differs by class: ZEL_VLArraySystemStorageEnclosureProcessor has
// GroupComponent first, ZEL_VLStorageEnclosureDriveCage has PartComponent first. A table row must
// list its ends in the order of its own class.
TEST_P(EnclosureAssociationTest, KeysNameLiveEndsInTheClassOrder) {
  expectKeysNameLiveEnds(GetParam());
}

TEST_P(EnclosureAssociationTest, EachEndFindsTheOtherAndTheAssociation) {
  expectEachEndFindsTheOther(GetParam());
}

TEST_P(EnclosureAssociationTest, InstanceHoldsTheReferencesThenTheExtras) {
  expectReferencesThenExtras(GetParam());
}

// A row gives the association class, the first role with its class, the second role with its
// class, and the extra properties. associationName turns a row into the test's name, which
// googletest needs to be unique. The class names also stand in enclosureAssociationClasses(), so a
// new association belongs in both lists.
INSTANTIATE_TEST_SUITE_P(
    Associations, EnclosureAssociationTest,
    testing::Values(AssociationCase{"ZEL_VLPhysicalPackageStorageEnclosure",
                                    "PartComponent",
                                    "ZEL_VLStorageEnclosure",
                                    "GroupComponent",
                                    "ZEL_VLPhysicalPackage",
                                    {}},
                    AssociationCase{"ZEL_VLArraySystemStorageEnclosureProcessor",
                                    "GroupComponent",
                                    "ZEL_VLArraySystem",
                                    "PartComponent",
                                    "ZEL_VLStorageEnclosureProcessor",
                                    {}},
                    AssociationCase{"ZEL_VLStorageEnclosureEnclosureLocation",
                                    "PhysicalLocation",
                                    "ZEL_VLStorageEnclosureLocation",
                                    "Element",
                                    "ZEL_VLStorageEnclosure",
                                    {}},
                    AssociationCase{"ZEL_VLStorageEnclosureProcessorEnclosureFirmware", "Dependent",
                                    "ZEL_VLStorageEnclosureProcessor", "Antecedent",
                                    "ZEL_VLEnclosureFirmware", kFirmwareIdentityExtras},
                    AssociationCase{"ZEL_VLStorageEnclosureStorageEnclosureProcessor",
                                    "Dependent",
                                    "ZEL_VLStorageEnclosureProcessor",
                                    "Antecedent",
                                    "ZEL_VLStorageEnclosure",
                                    {}},
                    AssociationCase{"ZEL_VLDriveCageDriveCageLocation",
                                    "PhysicalLocation",
                                    "ZEL_VLDriveCageLocation",
                                    "Element",
                                    "ZEL_VLDriveCage",
                                    {}},
                    AssociationCase{"ZEL_VLStorageEnclosureDriveCage",
                                    "PartComponent",
                                    "ZEL_VLDriveCage",
                                    "GroupComponent",
                                    "ZEL_VLStorageEnclosure",
                                    {}},
                    AssociationCase{"ZEL_VLDriveCageDiskPhysicalPackage",
                                    "PartComponent",
                                    "ZEL_VLDiskPhysicalPackage",
                                    "GroupComponent",
                                    "ZEL_VLDriveCage",
                                    {}}),
    associationName);

TEST_F(EnclosureAssociationsTest, ProcessorLeadsToItsFirmwareWhoseReferenceCarriesItsStatus) {
  load(description({{{kEnclosure}, {}}}));
  const std::string firmwareAssociation = "ZEL_VLStorageEnclosureProcessorEnclosureFirmware";
  const cimom::Reply firmware =
      om->associators(path(processorPath("1-1")).get(), {firmwareAssociation, "", "", ""});
  ASSERT_TRUE(firmware.ok()) << firmware.message;
  ASSERT_EQ(firmware.instances().size(), 1u);
  const Names lines = typedLines(firmware.instances()[0]);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], R"(string InstanceID = "NVT:ZEL_VLEnclosureFirmware-1-1")");
  // A references request names the association in the second field, the result class, where the
  // associators request above named it in the first.
  const cimom::Reply reference =
      om->references(path(processorPath("1-1")).get(), {"", firmwareAssociation, "", ""});
  ASSERT_TRUE(reference.ok()) << reference.message;
  ASSERT_EQ(reference.instances().size(), 1u);
  const Names referenceLines = typedLines(reference.instances()[0]);
  // Two references and two extras make four lines, so the extras sit at index 2 and 3. The count
  // is asserted before indexing, as a shorter list would be read past its end.
  ASSERT_EQ(referenceLines.size(), 4u);
  EXPECT_EQ(referenceLines[2], "uint16[] ElementSoftwareStatus = {2, 6}");
  EXPECT_EQ(referenceLines[3], "uint16 UpgradeCondition = 3");
}

// An enclosure is neither the array system nor the processor that the first association joins, and
// a cage is neither end of the second. Both objects exist, so the empty answer comes from the
// class of the path and not from an unknown object.
TEST_F(EnclosureAssociationsTest, AssociationAnsweredWithAPathOfNeitherEndFindsNothing) {
  load(description({{{kEnclosure}, {}}}));
  EXPECT_EQ(
      associators(enclosurePath("1-1"), {"ZEL_VLArraySystemStorageEnclosureProcessor", "", "", ""}),
      Names{});
  EXPECT_EQ(references(cagePath("1-1"), {"", "ZEL_VLStorageEnclosureEnclosureLocation", "", ""}),
            Names{});
}

TEST_F(EnclosureAssociationsTest, EnclosureWithoutFirmwareVersionHasSevenOfTheEightClasses) {
  // The appended text repeats the firmwareVersion key, and the test relies on the later value
  // replacing "2.10". The disk stays in, so that the disk package association still counts one.
  load(description({{{std::string(kEnclosure) + R"(, "firmwareVersion": "")"}, {kDiskInBox1}}}));
  for (const std::string& className : enclosureAssociationClasses()) {
    const bool firmware = className == "ZEL_VLStorageEnclosureProcessorEnclosureFirmware";
    EXPECT_EQ(sortedNames(className).size(), firmware ? 0u : 1u) << className;
  }
}

// --- two controllers, the same box numbers ---------------------------------------

// Boxes 1 and 2 on both controllers; disks in boxes 1 and 2 of the first, in
// box 1 and in box 5 (no enclosure) of the second.
std::string twoControllers() {
  // Both controllers get the same two box texts, so only the controller number can tell their
  // enclosures apart.
  const std::string box1 = R"("enclosureBoxNumber": 1, "paths": [{"port": "1I"}])";
  const std::string box2 = R"("enclosureBoxNumber": 2, "paths": [{"port": "2E"}])";
  // Bay and model are the same for each disk; its package is found under model and serial number,
  // such as M-D3.
  const auto disk = [](const std::string& serial, int box) {
    return "\"serialNumber\": \"" + serial +
           "\", \"model\": \"M\", \"enclosureBoxNumber\": " + std::to_string(box) + ", \"bay\": 1";
  };
  return description({{{box1, box2}, {disk("D1", 1), disk("D2", 2)}},
                      {{box1, box2}, {disk("D3", 1), disk("D4", 5)}}});
}

TEST_F(EnclosureAssociationsTest, TwoControllersWithTheSameBoxesKeepTheirElementsApart) {
  load(twoControllers());
  EXPECT_EQ(sortedNames(kEnclosureClass), (Names{enclosurePath("1-1"), enclosurePath("1-2"),
                                                 enclosurePath("2-1"), enclosurePath("2-2")}));
  for (const std::string& className : enclosureElementClasses()) {
    EXPECT_EQ(sortedNames(className).size(), 4u) << className;
  }
  // Each enclosure hangs off its own controller's package and array system.
  const auto package = [](const std::string& controller) {
    return "root/nvt:ZEL_VLPhysicalPackage.CreationClassName=\"ZEL_VLPhysicalPackage\",Tag=\"" +
           controller + "\"";
  };
  const auto system = [](const std::string& controller) {
    return "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"" +
           controller + "\"";
  };
  // The enclosure's tail holds the controller's number while the package's Tag holds its serial
  // number, so 2-1 must lead to PSN2. Box 1 of the first controller is asked next: a match on the
  // box number alone could not give both answers.
  EXPECT_EQ(
      associators(enclosurePath("2-1"), {"ZEL_VLPhysicalPackageStorageEnclosure", "", "", ""}),
      Names{package("PSN2")});
  EXPECT_EQ(
      associators(enclosurePath("1-1"), {"ZEL_VLPhysicalPackageStorageEnclosure", "", "", ""}),
      Names{package("PSN1")});
  EXPECT_EQ(
      associators(processorPath("2-2"), {"ZEL_VLArraySystemStorageEnclosureProcessor", "", "", ""}),
      Names{system("PSN2")});
  // Every element finds its own enclosure's record: box 1 of each controller.
  EXPECT_EQ(associators(cagePath("2-1"), {"ZEL_VLStorageEnclosureDriveCage", "", "", ""}),
            Names{enclosurePath("2-1")});
}

TEST_F(EnclosureAssociationsTest, DiskPackagesAreHeldOnlyByTheirOwnControllersCage) {
  load(twoControllers());
  const cimom::AssocFilter link{"ZEL_VLDriveCageDiskPhysicalPackage", "", "", ""};
  EXPECT_EQ(associators(diskPackagePath("M-D1"), link), Names{cagePath("1-1")});
  EXPECT_EQ(associators(diskPackagePath("M-D2"), link), Names{cagePath("1-2")});
  // D3 sits in box 1 like D1, yet its cage is 2-1: the controller counts as well as the box.
  EXPECT_EQ(associators(diskPackagePath("M-D3"), link), Names{cagePath("2-1")});
  // No cage of box 5: no link, and none to the other controller's cages.
  EXPECT_EQ(associators(diskPackagePath("M-D4"), link), Names{});
  // Cage 2-2 exists but holds no disk; D2, in box 2 of the first controller, must not show up
  // here.
  EXPECT_EQ(associators(cagePath("2-2"), link), Names{});
  // Four disks less D4, whose box 5 has no cage, leave three links.
  EXPECT_EQ(sortedNames("ZEL_VLDriveCageDiskPhysicalPackage").size(), 3u);
}

}  // namespace
}  // namespace storagetest

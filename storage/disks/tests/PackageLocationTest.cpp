// The physical side of a physical disk through the storage library: its
// package (ZEL_VLDiskPhysicalPackage) and its drive location
// (ZEL_VLDiskDriveLocation). Their keys, with and without a serial number
// (blanks alone count as none, and the controller number keeps two
// controllers' disks apart), every property in order with its CIM type, what
// the disk and the controller data leave out, keys that stay while the data
// follows the disk, and a disk that has left the last poll.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// Most tests here follow one path: a JSON description is built from disk fragments and loaded into
// the simulated storage library, then the instances are read through the provider and compared as
// rendered property lines. Where both are checked, enumeration and a get by path must give the
// same lines. Tests that change a disk load a second description and call "performWork" before
// reading again, since that run brings the change in. Expected texts are spelled out here rather
// than computed from the JSON, so a change to a fixture disk needs the matching change in the
// expected values.
const char* const kPackage = "ZEL_VLDiskPhysicalPackage";
const char* const kLocation = "ZEL_VLDiskDriveLocation";
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
// Both classes answer with this one text, whether the disk was looked up by serial number or by
// position.
const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
const int kDiskGone = 100;

// A disk whose identity values all differ, with blanks inside and around its
// serial number and inside its model.
const char* const kDisk =
    R"("serialNumber": " 3QK 0AB1 ", "model": "VX 300 GB", "manufacturer": "MakerCo", )"
    R"("enclosureBoxNumber": 1, "bay": 3, "paths": [{"port": "1I"}])";

// One controller per entry, each with one disk: the entry is the inside of
// the disk's object; `data` the inside of every controller's data object.
std::string description(const std::vector<std::string>& disks, const std::string& data = "") {
  // A separator is added only when the text already ends in a closing brace. It starts ending in
  // "[", so the first controller gets no comma and each later one does.
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::string& disk : disks) {
    if (text.back() == '}') text += ", ";
    text += R"({"data": {)" + data + R"(}, "physicalDisks": [{)" + disk + "}]}";
  }
  return text + "]}}";
}

// Fields in `more` come after those of kDisk, so a field named again appears twice in the object
// and the tests count on the later one winning: "bay": 4 here replaces the 3 of kDisk.
std::string diskWith(const std::string& more) {
  return std::string(kDisk) + ", " + more;
}

// With a serial number the tail is model, dash, serial, each without its blanks; without one it is
// controller, box and bay, as in "1-1:5", and the model plays no part.
std::string packagePath(const std::string& tagTail) {
  return std::string("root/nvt:ZEL_VLDiskPhysicalPackage.CreationClassName=") +
         "\"ZEL_VLDiskPhysicalPackage\",Tag=\"ZEL_VLDiskPhysicalPackage-" + tagTail + "\"";
}

// The position is the joined serial number alone, or the same controller, box and bay text as in
// the package's tag.
std::string locationPath(const std::string& position) {
  return "root/nvt:ZEL_VLDiskDriveLocation.Name=\"ZEL_VLDiskDriveLocation\",PhysicalPosition=\"" +
         position + "\"";
}

// What the package reports; an empty text is left out where the class leaves
// it out.
struct Package {
  std::string tagTail;
  // The text as the disk gives it, blanks included; only the key joins it.
  std::string serialNumber;
  // Port and bay of the disk's path. It fills ElementName and Name, which stay present even when
  // it is empty.
  std::string paths;
  std::string manufacturer;
  std::string model;
  // Decides two properties: HotSwappable itself and RemovalConditions, 4 when true and 3 when
  // false.
  bool hotSwappable;
};

// The order of the pushes is part of the check, because the tests compare whole vectors. Only
// SerialNumber, Manufacturer and Model may be missing.
std::vector<std::string> linesOf(const Package& p) {
  std::vector<std::string> lines = {R"(string CreationClassName = "ZEL_VLDiskPhysicalPackage")",
                                    "string Tag = \"ZEL_VLDiskPhysicalPackage-" + p.tagTail + "\""};
  if (!p.serialNumber.empty()) lines.push_back("string SerialNumber = \"" + p.serialNumber + "\"");
  lines.push_back("string ElementName = \"" + p.paths + "\"");
  lines.push_back("string Name = \"" + p.paths + "\"");
  if (!p.manufacturer.empty()) lines.push_back("string Manufacturer = \"" + p.manufacturer + "\"");
  if (!p.model.empty()) lines.push_back("string Model = \"" + p.model + "\"");
  lines.push_back(std::string("boolean HotSwappable = ") + (p.hotSwappable ? "true" : "false"));
  lines.push_back(std::string("uint16 RemovalConditions = ") + (p.hotSwappable ? "4" : "3"));
  lines.push_back(R"(string PartNumber = "N/A")");
  lines.push_back(R"(string Version = "N/A")");
  lines.push_back(R"(string Description = "Velora Array Disk Drive Physical Package")");
  return lines;
}

// `bay` is passed apart from `text` because the location tag comes from the disk's bay number and
// is there even when the text names no port or bay.
std::vector<std::string> locationLines(const std::string& position, const std::string& text,
                                       const std::string& bay) {
  return {R"(string Name = "ZEL_VLDiskDriveLocation")",
          "string PhysicalPosition = \"" + position + "\"",
          "string Caption = \"" + text + "\"",
          "string Description = \"" + text + "\"",
          "string ElementName = \"" + text + "\"",
          "string ElementLocationTag = \"" + bay + "\"",
          "uint16 ElementLocationTagDesc = 20"};
}

// The key drops blanks while the properties keep them: model "VX 300 GB" and serial " 3QK 0AB1 "
// give the tail "VX300GB-3QK0AB1".
const Package kFullPackage = {"VX300GB-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3",
                              "MakerCo",         "VX 300 GB",  true};
// The part before " Physical Drive" is the controller's model, here the one reported when the
// description sets none.
const char* const kFullText = "SIM Array Controller Physical Drive - Port 1I Bay 3";

class DiskPackageLocationTest : public StorageFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test, which runs on to its own
  // checks.
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
};

// --- keys and properties ----------------------------------------------------

TEST_F(DiskPackageLocationTest, PackageHasEveryPropertyInOrderOnTheJoinedModelAndSerial) {
  load(description({kDisk}));
  const std::vector<std::string> expected = linesOf(kFullPackage);
  EXPECT_EQ(onlyInstance(kPackage), expected);
  const std::string path = packagePath("VX300GB-3QK0AB1");
  EXPECT_EQ(sortedNames(kPackage), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

TEST_F(DiskPackageLocationTest, LocationHasEveryPropertyInOrderOnTheJoinedSerial) {
  load(description({kDisk}));
  const std::vector<std::string> expected = locationLines("3QK0AB1", kFullText, "3");
  EXPECT_EQ(onlyInstance(kLocation), expected);
  const std::string path = locationPath("3QK0AB1");
  EXPECT_EQ(sortedNames(kLocation), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

class SerialLessTest : public DiskPackageLocationTest,
                       public testing::WithParamInterface<const char*> {};

TEST_P(SerialLessTest, ControllerBoxAndBayNameTheDiskAndKeepTwoControllersApart) {
  // Ends in a comma so that the other fields can follow it directly.
  const std::string serial = std::string(R"("serialNumber": ")") + GetParam() + "\", ";
  // Box and bay are equal on purpose, so only the controller number can tell the disks apart; the
  // models M1 and M2 show which disk a get has found.
  load(description({serial + R"("model": "M1", "enclosureBoxNumber": 1, "bay": 5)",
                    serial + R"("model": "M2", "enclosureBoxNumber": 1, "bay": 5)"}));
  EXPECT_EQ(sortedNames(kPackage),
            (std::vector<std::string>{packagePath("1-1:5"), packagePath("2-1:5")}));
  EXPECT_EQ(sortedNames(kLocation),
            (std::vector<std::string>{locationPath("1-1:5"), locationPath("2-1:5")}));
  // Each finds its own controller's disk; a serial number of blanks is not reported.
  EXPECT_EQ(got(packagePath("2-1:5")), linesOf({"2-1:5", "", "", "", "M2", true}));
  EXPECT_EQ(got(packagePath("1-1:5")), linesOf({"1-1:5", "", "", "", "M1", true}));
  // No path is described, so the text stops after the dash and its blank, yet the tag still gives
  // bay 5.
  EXPECT_EQ(got(locationPath("2-1:5")),
            locationLines("2-1:5", "SIM Array Controller Physical Drive - ", "5"));
}

INSTANTIATE_TEST_SUITE_P(Serials, SerialLessTest, testing::Values("", "   "),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores, so neither
                           // parameter value could serve as its own name.
                           return std::string(info.param[0] == '\0' ? "Empty" : "Blanks");
                         });

TEST_F(DiskPackageLocationTest, EmptyModelAndManufacturerLeaveTwoDashesAndNoProperties) {
  load(description({diskWith(R"("model": "", "manufacturer": "")")}));
  // The dash between model and serial stays when the model is empty. Together with the one after
  // the class name, the tag reads "ZEL_VLDiskPhysicalPackage--3QK0AB1".
  EXPECT_EQ(onlyInstance(kPackage),
            linesOf({"-3QK0AB1", " 3QK 0AB1 ", "Port 1I Bay 3", "", "", true}));
  EXPECT_EQ(sortedNames(kPackage), std::vector<std::string>{packagePath("-3QK0AB1")});
}

TEST_F(DiskPackageLocationTest, DiskThatIsNotHotSwappableIsRemovedOnlyWhenOff) {
  load(description({diskWith(R"("isHotSwappable": false)")}));
  Package expected = kFullPackage;
  expected.hotSwappable = false;
  EXPECT_EQ(onlyInstance(kPackage), linesOf(expected));
}

TEST_F(DiskPackageLocationTest, DiskWithoutPathsHasEmptyNamesAndTheLocationTextEndsInTheDash) {
  load(description({diskWith(R"("paths": [])")}));
  Package expected = kFullPackage;
  // Only the names empty out: the tag is built from model and serial, so the key is that of the
  // full package.
  expected.paths = "";
  EXPECT_EQ(onlyInstance(kPackage), linesOf(expected));
  EXPECT_EQ(onlyInstance(kLocation),
            locationLines("3QK0AB1", "SIM Array Controller Physical Drive - ", "3"));
}

struct ControllerModelCase {
  const char* name;
  // The inside of the controller's data object, not of the disk's.
  const char* data;
  const char* text;
};

class LocationControllerModelTest : public DiskPackageLocationTest,
                                    public testing::WithParamInterface<ControllerModelCase> {};

TEST_P(LocationControllerModelTest, ControllerModelOpensTheLocationText) {
  load(description({kDisk}, GetParam().data));
  EXPECT_EQ(onlyInstance(kLocation), locationLines("3QK0AB1", GetParam().text, "3"));
}

// A model that cannot be read becomes "UNKNOWN", but an empty one is used as it is, which leaves
// the text starting with a blank.
INSTANTIATE_TEST_SUITE_P(
    Models, LocationControllerModelTest,
    testing::Values(ControllerModelCase{"Read", R"("model": "Velora 4140e")",
                                        "Velora 4140e Physical Drive - Port 1I Bay 3"},
                    ControllerModelCase{"Unreadable", R"("fail": ["getModel"])",
                                        "UNKNOWN Physical Drive - Port 1I Bay 3"},
                    ControllerModelCase{"Empty", R"("model": "")",
                                        " Physical Drive - Port 1I Bay 3"}),
    [](const testing::TestParamInfo<ControllerModelCase>& info) {
      return std::string(info.param.name);
    });

// --- across polls -------------------------------------------------------------

TEST_F(DiskPackageLocationTest, KeysStayWhileTheDataFollowsTheDiskIntoAnotherBay) {
  // The "key" field ties the disk of this description to that of the next, so the poll sees one
  // changed disk instead of a removal and an addition.
  load(description({diskWith(R"("key": "d")")}));
  ASSERT_EQ(onlyInstance(kLocation), locationLines("3QK0AB1", kFullText, "3"));
  load(description({diskWith(R"("key": "d", "bay": 4, "isHotSwappable": false)")}));
  performWork();
  Package expected = kFullPackage;
  expected.paths = "Port 1I Bay 4";
  expected.hotSwappable = false;
  // Model and serial number are unchanged, so the old paths still find the disk, and the get
  // reports its present bay and hot-swap state.
  EXPECT_EQ(got(packagePath("VX300GB-3QK0AB1")), linesOf(expected));
  EXPECT_EQ(got(locationPath("3QK0AB1")),
            locationLines("3QK0AB1", "SIM Array Controller Physical Drive - Port 1I Bay 4", "4"));
}

// `before` and `after` share their "key" but differ in what the instances are looked up by.
// `tagTail` and `position` belong to `before`, the identity under which the instances were made.
struct GoneCase {
  const char* name;
  const char* before;
  const char* after;
  const char* tagTail;
  const char* position;
};

class DiskGoneTest : public DiskPackageLocationTest,
                     public testing::WithParamInterface<GoneCase> {};

TEST_P(DiskGoneTest, PathsStayNamedAndGetFailsWithStatus100) {
  // The same key: the poll changes the disk rather than removing it, so the
  // instances stay while the last polled list no longer holds their identity.
  load(description({GetParam().before}));
  ASSERT_EQ(sortedNames(kPackage).size(), 1u);
  load(description({GetParam().after}));
  performWork();
  for (const std::string& path :
       {packagePath(GetParam().tagTail), locationPath(GetParam().position)}) {
    SCOPED_TRACE(path);
    const cimom::Reply reply = get(path);
    EXPECT_EQ(static_cast<int>(reply.rc), kDiskGone);
    EXPECT_EQ(reply.message, kNotFound);
  }
  // Still exactly one path per class, the old one: the run neither drops it nor adds one for the
  // disk's new identity.
  EXPECT_EQ(sortedNames(kPackage), std::vector<std::string>{packagePath(GetParam().tagTail)});
  EXPECT_EQ(sortedNames(kLocation), std::vector<std::string>{locationPath(GetParam().position)});
}

// The first case changes serial S1 to S2, so the lookup by serial fails. The second moves a disk
// without serial from bay 5 to bay 6 of box 2, so "1-2:5" matches nothing in the last poll; with
// no serial, tag tail and position are the same text.
INSTANTIATE_TEST_SUITE_P(
    Disks, DiskGoneTest,
    testing::Values(GoneCase{"NewSerialNumber", R"("key": "d", "serialNumber": "S1", "model": "M")",
                             R"("key": "d", "serialNumber": "S2", "model": "M")", "M-S1", "S1"},
                    // Without a serial number the disk is found by box and bay.
                    GoneCase{"SerialLessInAnotherBay",
                             R"("key": "d", "enclosureBoxNumber": 2, "bay": 5)",
                             R"("key": "d", "enclosureBoxNumber": 2, "bay": 6)", "1-2:5", "1-2:5"}),
    [](const testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storagetest

// The storage volume and storage extent views through the loaded library: keys,
// sizes, members, places, roles and health states, and what a view shows when
// its position holds another element or none.
#include "ViewFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// 273 whole units of 1048576 blocks and a remainder: 136GB of 512-byte blocks.
const char* const k136GB = R"("totalBlocks": 286261255)";

// Typed lines keep the quotation marks around string values and valueOf returns that text
// unchanged, so an expected string needs them too, while numbers such as HealthState are compared
// bare. Nothing inside the text is escaped.
std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A disk of identifier `id` with a serial number of its own.
std::string disk(int id, const std::string& more = "") {
  // The one number serves as id, serial suffix and bay: disk(10) has id 10, serial number SN10 and
  // bay 10. `more` must hold bare JSON members without a leading comma, since the comma is added
  // here.
  const std::string n = std::to_string(id);
  return R"("id": )" + n + R"(, "serialNumber": "SN)" + n + R"(", "model": "VX 300", )" +
         R"("enclosureBoxNumber": 1, "bay": )" + n + (more.empty() ? "" : ", " + more);
}

class DiskViewsTest : public ViewFixture {};

TEST_F(DiskViewsTest, TheVolumeViewShowsSizeToleranceAndMembers) {
  // Disk numbers in ElementName are places in the disk list, not ids or bays: the first drive
  // names ids 10 and 12, which stand first and third, so it reads "Disk 1,3". Id 99 matches no
  // disk and is left out. Tolerance 2 reads RAID 1, and LD2, which gives no tolerance, reads RAID
  // 0.
  load(server(
      {controller("", {disk(10), disk(11), disk(12)},
                  {R"("serialNumber": " LD 0A 1 ", "tolerance": 2, )" + std::string(k136GB) +
                       R"(, "dataDriveIds": [10, 99], "spareDriveIds": [12])",
                   R"("serialNumber": "LD2", "totalBlocks": 2097152, "blockSize": 4096)"})}));
  const std::vector<Lines> all = views("KXVC_VLStorageVolume");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], (Lines{"string CreationClassName = \"KXVC_VLStorageVolume\"",
                           "string DeviceID = \"KXVC_VLStorageVolume-LD0A1\"",
                           "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
                           "string SystemName = \"testhost\"", "uint16 HealthState = 5",
                           "uint64 BlockSize = 512", "uint64 NumberOfBlocks = 286261255",
                           "string ElementName = \"Logical Volume 1 on KXVL1 : RAID 1 : 136GB : "
                           "Disk 1,3\""}));
  // No member lists: no disk part.
  EXPECT_EQ(valueOf(all[1], "ElementName"), quoted("Logical Volume 2 on KXVL1 : RAID 0 : 8GB"));
  EXPECT_FALSE(got(viewDevicePath("KXVC_VLStorageVolume", "KXVC_VLStorageVolume-LD2")).empty());
}

// The GB figure is cut, not rounded. 1953525168 blocks hold 1863 whole units; with 512-byte blocks
// a unit is half a GB, so 931.5 becomes 931GB. 2097151 blocks are one short of two units and give
// 0GB, while two units of 4096-byte blocks give 8GB.
TEST_F(DiskViewsTest, TheVolumeViewsSizeCountsWholeUnitsOfBlocks) {
  const struct {
    const char* blocks;
    const char* size;
  } cases[] = {
      {R"("totalBlocks": 2097151)", "0GB"},
      {R"("totalBlocks": 1048576)", "0GB"},
      {R"("totalBlocks": 2097152, "blockSize": 4096)", "8GB"},
      {R"("totalBlocks": 1953525168)", "931GB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocks);
    // A new load replaces the hardware description but not the views already made, so from the
    // second row on the same view reads the new drive through its position.
    load(server({controller("", {}, {R"("serialNumber": "LD1", )" + std::string(c.blocks)})}));
    EXPECT_EQ(valueOf(onlyView("KXVC_VLStorageVolume"), "ElementName"),
              quoted(std::string("Logical Volume 1 on KXVL1 : RAID 0 : ") + c.size));
  }
}

// HealthState and the status text are separate results: 0x800B, 0x800C and 0x800E give 10 like
// 0x800A but add no text. Statuses 1, 0 and -1 give 0, also without text.
TEST_F(DiskViewsTest, TheVolumeViewsHealthAndStatusTextFollowTheDrivesStatus) {
  const struct {
    int status;
    const char* healthState;
    const char* text;
  } cases[] = {
      {2, "5", ""},
      {3, "20", " : Failed"},
      {4, "10", " : Unavailable"},
      {0x8000, "10", " : Degraded"},
      {0x800A, "10", " : Erasing"},
      {0x800B, "10", ""},
      {0x800C, "10", ""},
      {0x800D, "10", " : Spare Rebuilding"},
      {0x800E, "10", ""},
      {1, "0", ""},
      {0, "0", ""},
      {-1, "0", ""},
  };
  for (const auto& c : cases) {
    // The trace prints the status in decimal, so a failure in the 0x800A row shows 32778.
    SCOPED_TRACE(c.status);
    load(server(
        {controller("", {}, {R"("serialNumber": "LD1", "status": )" + std::to_string(c.status)})}));
    const Lines view = onlyView("KXVC_VLStorageVolume");
    EXPECT_EQ(valueOf(view, "HealthState"), c.healthState);
    EXPECT_EQ(valueOf(view, "ElementName"),
              quoted(std::string("Logical Volume 1 on KXVL1 : RAID 0 : 0GB") + c.text));
  }
}

TEST_F(DiskViewsTest, AVolumeViewStaysBoundToItsPosition) {
  const std::string first = R"("key": "a", "serialNumber": "LDA", "tolerance": 2)";
  const std::string second = R"("key": "b", "serialNumber": "LDB", "tolerance": 5)";
  load(server({controller("", {}, {first, second})}));
  // The names are taken while both drives are present, because both later comparisons measure
  // against them.
  const Lines before = viewNames("KXVC_VLStorageVolume");
  ASSERT_EQ(before.size(), 2u);
  // The first drive goes: the view at position 1 shows the second drive under the first
  // one's DeviceID, the view at position 2 only its place.
  load(server({controller("", {}, {second})}));
  // A run rebuilds extent views when a controller's disk list changes; volume views must come
  // through it with their old paths even though the drive list is shorter.
  performWork();
  EXPECT_EQ(viewNames("KXVC_VLStorageVolume"), before);
  const std::vector<Lines> all = views("KXVC_VLStorageVolume");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(valueOf(all[0], "DeviceID"), quoted("KXVC_VLStorageVolume-LDA"));
  // RAID 50 comes from tolerance 5 of the second drive, while the number 1 comes from the view's
  // position.
  EXPECT_EQ(valueOf(all[0], "ElementName"), quoted("Logical Volume 1 on KXVL1 : RAID 50 : 0GB"));
  // The whole list is compared, so a HealthState, BlockSize or NumberOfBlocks line still shown for
  // the empty position would fail the test.
  EXPECT_EQ(all[1], (Lines{"string CreationClassName = \"KXVC_VLStorageVolume\"",
                           "string DeviceID = \"KXVC_VLStorageVolume-LDB\"",
                           "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
                           "string SystemName = \"testhost\"",
                           "string ElementName = \"Logical Volume 2 on KXVL1\""}));
  // A drive added later gets no view.
  load(server({controller("", {}, {second, first, R"("key": "c", "serialNumber": "LDC")"})}));
  performWork();
  EXPECT_EQ(viewNames("KXVC_VLStorageVolume"), before);
}

TEST_F(DiskViewsTest, TheExtentViewShowsPlaceSizeAndHealth) {
  load(server({controller("", {disk(1), disk(2),
                               R"("serialNumber": "SN3", "model": "VX 300", "port": "A1", )"
                               R"("enclosureBoxNumber": 1, "bay": 3, "configuration": 0, )" +
                                   std::string(k136GB)})}));
  const std::vector<Lines> all = views("KXVC_VLStorageExtent");
  ASSERT_EQ(all.size(), 3u);
  // The description gives no block size, so 512 is the default here. The port, box and bay appear
  // in ElementName only; Caption stops at the place.
  EXPECT_EQ(all[2], (Lines{"string CreationClassName = \"KXVC_VLStorageExtent\"",
                           "string DeviceID = \"KXVC_VLStorageExtent-VX300-SN3\"",
                           "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
                           "string SystemName = \"testhost\"",
                           "string Caption = \"Disk 3 on KXVL1\"", "uint16 HealthState = 5",
                           "uint64 BlockSize = 512", "uint64 NumberOfBlocks = 286261255",
                           "string ElementName = \"Disk 3 on KXVL1 : Port A1 Box 1 Bay 3 : 136GB\"",
                           "boolean Primordial = true", "string Name = \"SN3\""}));
  EXPECT_FALSE(
      got(viewDevicePath("KXVC_VLStorageExtent", "KXVC_VLStorageExtent-VX300-SN1")).empty());
}

// The role follows the configuration and the failure text follows the status, in that order when
// both are present. Disk statuses read differently from volume statuses: 2 is healthy for a volume
// but gives 10 and "Predictive Failure" for a disk, and 4 gives 0 here instead of 10.
TEST_F(DiskViewsTest, TheExtentViewNamesRoleAndFailure) {
  const struct {
    const char* more;
    const char* healthState;
    const char* text;
  } cases[] = {
      {R"("configuration": 0)", "5", ""},
      {R"("configuration": 1)", "5", " : Unassigned Disk"},
      {R"("configuration": 2)", "5", " : Data Disk"},
      {R"("configuration": 3)", "5", " : Spare Disk"},
      {R"("configuration": 4)", "5", ""},
      {R"("configuration": 0, "status": 2)", "10", " : Predictive Failure"},
      {R"("configuration": 2, "status": 3)", "20", " : Data Disk : Disk Error"},
      {R"("configuration": 0, "status": 4)", "0", ""},
      {R"("configuration": 0, "status": 32773)", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.more);
    load(server({controller("", {disk(1, std::string(R"("port": "1I", )") + c.more)})}));
    const Lines view = onlyView("KXVC_VLStorageExtent");
    EXPECT_EQ(valueOf(view, "HealthState"), c.healthState);
    EXPECT_EQ(valueOf(view, "ElementName"),
              quoted(std::string("Disk 1 on KXVL1 : Port 1I Box 1 Bay 1 : 0GB") + c.text));
  }
}

TEST_F(DiskViewsTest, TheExtentKeyRunsModelAndSerialTogetherAndNameKeepsTheBlanks) {
  load(server({controller("", {R"("serialNumber": " XY 9 ", "model": "AB 12")"})}));
  const Lines view = onlyView("KXVC_VLStorageExtent");
  // Blanks inside the values go as well as those at the ends: "AB 12" and " XY 9 " become
  // AB12-XY9.
  EXPECT_EQ(valueOf(view, "DeviceID"), quoted("KXVC_VLStorageExtent-AB12-XY9"));
  EXPECT_EQ(valueOf(view, "Name"), quoted(" XY 9 "));
}

TEST_F(DiskViewsTest, DisksWithoutSerialNumberNeverShareAPath) {
  // The same model at the same box and bay on two controllers, and a second bay on the
  // first: each keyed by controller, box and bay.
  const std::string bare = R"("serialNumber": "  ", "model": "VX 300", "enclosureBoxNumber": 2, )";
  // A serial number of blanks alone counts as none, and the key becomes controller-box:bay, so bay
  // 5 in box 2 gives 1-2:5 on the first controller and 2-2:5 on the second.
  load(server({controller("", {bare + R"("bay": 5)", bare + R"("bay": 6)"}),
               controller("", {bare + R"("bay": 5)"})}));
  const Lines names = viewNames("KXVC_VLStorageExtent");
  const Lines expected = {"KXVC_VLStorageExtent-1-2:5", "KXVC_VLStorageExtent-1-2:6",
                          "KXVC_VLStorageExtent-2-2:5"};
  // The loop indexes `names` by the length of `expected`, so a shorter answer has to stop the test
  // here.
  ASSERT_EQ(names.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(names[i], viewDevicePath("KXVC_VLStorageExtent", expected[i]));
  }
  // Controller 1 has a disk at the same box and bay, so the KXVL2 caption shows that the key led
  // to the right controller's disk.
  const Lines second = got(viewDevicePath("KXVC_VLStorageExtent", expected[2]));
  EXPECT_EQ(valueOf(second, "Caption"), quoted("Disk 1 on KXVL2"));
  EXPECT_EQ(valueOf(second, "Name"), quoted("  "));
}

}  // namespace
}  // namespace storagetest

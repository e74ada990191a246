// Change masks and identity rules: each record type compared before and after one edit of
// the description, as the change detection does it (last paths set to the current paths).
#include "StorageTestSupport.h"
#include "VeloraArrayFunctions.h"

#include <gtest/gtest.h>

namespace {

// One row of the tables below: a description before and after an edit, with the expected outcome.
struct EditCase {
  const char* name;
  const char* before;  // the list (or data object) before the edit
  const char* after;   // ... and after
  // Written as plain numbers rather than through the kChange constants, so that a change to a
  // constant's value makes a row fail.
  std::uint32_t mask;  // of the first fresh element
  // -1 when no counterpart is expected. The controller data test compares single records and does
  // not read this field.
  int index;           // its counterpart in the previous list
};

// Sets the last paths that the paths bit is computed from; without this step an edit of "paths"
// would not reach the mask. For logical disks the plain overload below wins, because an exact
// non-template match is preferred to a template.
template <typename Record>
void takeCurrentPathsAsLast(std::vector<Record>& records) {
  for (Record& record : records) record.setLastAllPhysicalPaths(record.getPaths());
}
// Logical drives carry members, not paths.
void takeCurrentPathsAsLast(std::vector<VeloraArrayLogicalDisk>&) {}

// The first fresh element's mask and index for one edit of the list `field`.
template <typename Record, typename Read>
void expectMask(const EditCase& c, const char* field, Read read) {
  // Builds the description as text, with the field name in quotes followed by the list of the row.
  InlineStorage storage(oneController(std::string("\"") + field + "\": " + c.before));
  // Has to be read before the edit. The list is held by value here, so it keeps the old state to
  // compare against.
  std::vector<Record> previous = read(storage.controller());
  // Edits the same storage instead of creating a second one, so that both lists come from one
  // controller description.
  storage.edit(oneController(std::string("\"") + field + "\": " + c.after));
  std::vector<Record> fresh = read(storage.controller());
  // Both sides need this step: with last paths set on one side alone, the paths bit would show up
  // in rows that do not touch the paths.
  takeCurrentPathsAsLast(previous);
  takeCurrentPathsAsLast(fresh);
  // Guards the access to fresh[0]. A failure leaves this helper only, so the loop in the calling
  // test goes on with the next row.
  ASSERT_FALSE(fresh.empty()) << c.name;
  // Matches none of the expected values 0, 1 and -1, so a compare that failed to write the index
  // would be noticed.
  int index = 99;
  // Must run before the index is checked, since it is what fills it. The variant of compare that
  // takes a place is not used here.
  EXPECT_EQ(fresh[0].compare(previous, index), c.mask) << c.name;
  EXPECT_EQ(index, c.index) << c.name;
}

// Most rows edit one field and expect its bit. In "several at once", configuration gives 0x20 and
// the active spare 0x100, together 0x120. In "extra bits", the status gives 0x10 and the extra bit
// 0x1, together 0x11, while the index is still 0. Bit 0x1 is also the one for a missing
// counterpart, so the mask alone cannot tell the two apart; the index can.
TEST(VeloraArrayCompareTest, PhysicalDiskMasksAndIdentity) {
  // The later rows test the identity levels. With key "a" on both sides, the serial number may go
  // from S1 to S2 and only the new bay shows, as 0x4. If the key appears on one side only, the
  // equal serial S1 does not help and the result is 0x1 with index -1. A disk without serial
  // number that goes from bay 3 to bay 4 has no counterpart, so it yields 0x1 and not the bay bit.
  // In the position row, S1 is first in the fresh list but second in the previous one, hence index
  // 1.
  const EditCase cases[] = {
      {"no edit", R"([{"serialNumber": "S1"}])", R"([{"serialNumber": "S1"}])", 0, 0},
      {"box", R"([{"serialNumber": "S1", "box": 1}])", R"([{"serialNumber": "S1", "box": 2}])", 0x2,
       0},
      {"bay", R"([{"serialNumber": "S1", "bay": 1}])", R"([{"serialNumber": "S1", "bay": 4}])", 0x4,
       0},
      {"status", R"([{"serialNumber": "S1"}])", R"([{"serialNumber": "S1", "status": "0x8006"}])",
       0x10, 0},
      {"configuration", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "configuration": 3}])", 0x20, 0},
      {"statistics present", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "hasMNPData": true}])", 0x40, 0},
      {"remaining blocks", R"([{"serialNumber": "S1", "remainingBlocks": "0x100000000"}])",
       R"([{"serialNumber": "S1", "remainingBlocks": "0x100000001"}])", 0x80, 0},
      {"active spare", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "isActiveSpare": true}])", 0x100, 0},
      {"path gained", R"([{"serialNumber": "S1", "paths": [{"port": "1I"}]}])",
       R"([{"serialNumber": "S1", "paths": [{"port": "1I"}, {"port": "2E"}]}])", 0x200, 0},
      {"path status", R"([{"serialNumber": "S1", "paths": [{"port": "1I", "status": 2}]}])",
       R"([{"serialNumber": "S1", "paths": [{"port": "1I", "status": 3}]}])", 0x200, 0},
      {"wear status", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "ssdWearStatus": 4}])", 0x400, 0},
      {"several at once", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "configuration": 3, "isActiveSpare": true}])", 0x120, 0},
      {"field without a bit", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "negotiatedSpeed": 6, "model": "M", "statistics": {"SeekCount": 3}}])",
       0, 0},
      {"extra bits", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S1", "status": 3, "compareExtraBits": 1}])", 0x11, 0},
      {"counterpart found by serial in another position",
       R"([{"serialNumber": "S0"}, {"serialNumber": "S1", "bay": 7}])",
       R"([{"serialNumber": "S1", "bay": 7}, {"serialNumber": "S0"}])", 0, 1},
      {"serial changed: no counterpart", R"([{"serialNumber": "S1"}])",
       R"([{"serialNumber": "S2"}])", 0x1, -1},
      {"serial-less disk found by box and bay", R"([{"enclosureBoxNumber": 1, "bay": 3}])",
       R"([{"enclosureBoxNumber": 1, "bay": 3, "status": 2}])", 0x10, 0},
      {"serial-less disk moved: no counterpart", R"([{"enclosureBoxNumber": 1, "bay": 3}])",
       R"([{"enclosureBoxNumber": 1, "bay": 4}])", 0x1, -1},
      {"blank serial counts as none", R"([{"serialNumber": " ", "bay": 3}])",
       R"([{"serialNumber": "", "bay": 3}])", 0, 0},
      {"key keeps the identity across a new serial", R"([{"key": "a", "serialNumber": "S1"}])",
       R"([{"key": "a", "serialNumber": "S2", "bay": 9}])", 0x4, 0},
      {"key given later: no counterpart", R"([{"serialNumber": "S1"}])",
       R"([{"key": "a", "serialNumber": "S1"}])", 0x1, -1},
  };
  for (const EditCase& c : cases) {
    // The record type is named explicitly because it cannot be deduced from the arguments; the
    // type of the reading function can.
    expectMask<VeloraArrayPhysicalDisk>(
        c, "physicalDisks", [](VeloraArrayController& ctl) { return ctl.getAllPhysicalDisks(); });
  }
}

// Covers the logical disk rules: identity by key or serial number, and bits for blocks, label,
// tolerance and status. A row that adds members and a stripe size expects 0, which fixes that such
// edits go unreported in this mask.
TEST(VeloraArrayCompareTest, LogicalDiskMasksAndIdentity) {
  // When L0 disappears, L1 moves from position 1 to 0; the expected index 1 refers to the previous
  // list. The key row gives the key once as the number 1 and once as the text "1" and expects them
  // to match, so the new serial number is ignored and the status alone gives 0x10.
  const EditCase cases[] = {
      {"no edit", R"([{"serialNumber": "L1"}])", R"([{"serialNumber": "L1"}])", 0, 0},
      {"total blocks", R"([{"serialNumber": "L1", "totalBlocks": 10}])",
       R"([{"serialNumber": "L1", "totalBlocks": "0x1000000000"}])", 0x2, 0},
      {"drive label", R"([{"serialNumber": "L1"}])",
       R"([{"serialNumber": "L1", "driveLabel": "data"}])", 0x4, 0},
      {"tolerance", R"([{"serialNumber": "L1"}])", R"([{"serialNumber": "L1", "tolerance": 4}])",
       0x8, 0},
      {"status", R"([{"serialNumber": "L1"}])", R"([{"serialNumber": "L1", "status": 4}])", 0x10,
       0},
      {"members and other fields have no bit", R"([{"serialNumber": "L1", "dataDriveIds": [0]}])",
       R"([{"serialNumber": "L1", "dataDriveIds": [0, 1], "spareDriveIds": [2], "stripeSize": 8}])",
       0, 0},
      {"extra bits", R"([{"serialNumber": "L1"}])",
       R"([{"serialNumber": "L1", "compareExtraBits": "0x1"}])", 0x1, 0},
      {"found in another position", R"([{"serialNumber": "L0"}, {"serialNumber": "L1"}])",
       R"([{"serialNumber": "L1"}])", 0, 1},
      {"serial changed: no counterpart", R"([{"serialNumber": "L1"}])",
       R"([{"serialNumber": "L2"}])", 0x1, -1},
      {"key keeps the identity", R"([{"key": 1, "serialNumber": "L1"}])",
       R"([{"key": "1", "serialNumber": "L2", "status": 3}])", 0x10, 0},
  };
  for (const EditCase& c : cases) {
    expectMask<VeloraArrayLogicalDisk>(
        c, "logicalDisks", [](VeloraArrayController& ctl) { return ctl.getAllLogicalDisks(); });
  }
}

// Covers the enclosure bits and the double role of the enclosure box number, which is a compared
// field when a key identifies the enclosure and the identity itself when there is no key.
TEST(VeloraArrayCompareTest, EnclosureMasksAndIdentity) {
  // Changing the number from 1 to 2 under key "cage" gives 0x80 at index 0. The same change
  // without a key gives 0x1 and index -1. The keyed row also states boxNumber 1 after the edit,
  // and its mask leaves out the box number bit 0x20. Swapping port 1I for 2E keeps the number of
  // paths and still gives 0x100, because the contents are compared.
  const EditCase cases[] = {
      {"no edit", R"([{"enclosureBoxNumber": 1}])", R"([{"enclosureBoxNumber": 1}])", 0, 0},
      {"fan", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "fanStatus": "0x8002"}])", 0x4, 0},
      {"power supply", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "powerSupplyStatus": "0x8007"}])", 0x8, 0},
      {"temperature", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "tempSensorStatus": "0x800A"}])", 0x10, 0},
      {"box number", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "boxNumber": 5}])", 0x20, 0},
      {"paths", R"([{"enclosureBoxNumber": 1, "paths": [{"port": "1I"}]}])",
       R"([{"enclosureBoxNumber": 1, "paths": [{"port": "2E"}]}])", 0x100, 0},
      {"overall status has no bit", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "overallStatus": 6}])", 0, 0},
      {"enclosure box number under one key", R"([{"key": "cage", "enclosureBoxNumber": 1}])",
       R"([{"key": "cage", "enclosureBoxNumber": 2, "boxNumber": 1}])", 0x80, 0},
      {"enclosure box number without a key: no counterpart", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 2}])", 0x1, -1},
      {"extra bits", R"([{"enclosureBoxNumber": 1}])",
       R"([{"enclosureBoxNumber": 1, "compareExtraBits": 1}])", 0x1, 0},
  };
  for (const EditCase& c : cases) {
    expectMask<VeloraArrayEnclosure>(
        c, "enclosures", [](VeloraArrayController& ctl) { return ctl.getAllEnclosures(); });
  }
}

// The paths bit compares the records' last paths, not their current ones.
TEST(VeloraArrayCompareTest, PathBitComparesTheLastPaths) {
  InlineStorage storage(oneController(R"("physicalDisks": [{"serialNumber": "S1",
                                           "paths": [{"port": "1I"}]}])"));
  std::vector<VeloraArrayPhysicalDisk> previous = storage.controller().getAllPhysicalDisks();
  // A copy, so the two records start out equal in every field, including their last paths.
  std::vector<VeloraArrayPhysicalDisk> fresh = previous;
  int index = -1;
  // Equal last paths on both sides leave the bit clear.
  EXPECT_EQ(fresh[0].compare(previous, index), 0u);
  // Changes one side only. The current paths of both records still hold port 1I, so the bit
  // expected below can come from nothing but the last paths.
  fresh[0].setLastAllPhysicalPaths(fresh[0].getPaths());
  EXPECT_EQ(fresh[0].compare(previous, index), VeloraArrayPhysicalDisk::kChangePaths);
}

// Controller data is a single record, so there is no look-up and no index. Each side is read from
// the same storage, before and after the edit.
TEST(VeloraArrayCompareTest, ControllerDataMasks) {
  // In "several at once", firmware 0x40, battery 0x400 and cache state 0x2000 add up to 0x2440. A
  // value that can be read on one side only counts as changed: battery 0x400 and model 0x100 give
  // 0x500. When the battery status fails on both sides, the edit from 1 to 3 stays unseen and the
  // mask is 0.
  const EditCase cases[] = {
      {"no edit", "{}", "{}", 0, 0},
      {"operational status", "{}", R"({"operationalStatus": 3})", 0x20, 0},
      {"firmware version", "{}", R"({"firmwareVersion": "2.0"})", 0x40, 0},
      {"manufacturer", "{}", R"({"manufacturer": "X"})", 0x80, 0},
      {"model", "{}", R"({"model": "X"})", 0x100, 0},
      {"support type", "{}", R"({"vxrSupportedType": 2})", 0x200, 0},
      {"battery", R"({"batteryStatus": 1})", R"({"batteryStatus": 3})", 0x400, 0},
      {"cache board", "{}", R"({"cacheBoardPresent": 2})", 0x800, 0},
      {"cache battery", "{}", R"({"cacheHasBattery": 2})", 0x1000, 0},
      {"cache state", "{}", R"({"cacheState": 5})", 0x2000, 0},
      {"parity read errors", "{}", R"({"cacheParityReadErrors": 1})", 0x4000, 0},
      {"parity write errors", "{}", R"({"cacheParityWriteErrors": 1})", 0x8000, 0},
      {"cache status", "{}", R"({"cacheStatus": 2})", 0x10000, 0},
      {"rebuild priority", "{}", R"({"rebuildPriority": 1})", 0x100000, 0},
      {"expand priority", "{}", R"({"expandPriority": 1})", 0x200000, 0},
      {"SAS ports", "{}", R"({"numberOfSASPorts": 2})", 0x400000, 0},
      {"SCSI buses", "{}", R"({"numberOfSCSIBuses": 2})", 0x800000, 0},
      {"several at once", "{}",
       R"({"firmwareVersion": "2.0", "batteryStatus": 3, "cacheState": 5})", 0x2440, 0},
      {"fields without a bit", "{}",
       R"({"serialNumber": "X", "pciSlotNumber": 4, "physloc": "null",
           "controllerTemperature": 70, "cacheSizeInBytes": 5, "sasPorts": ["1I", "2I"],
           "numberOfSASInternalPorts": 2, "numberOfSASExternalPorts": 1,
           "cacheSerialNumber": "C", "numberOfSASPorts": 1})",
       0, 0},
      {"readable in one record only", "{}", R"({"fail": ["getBatteryStatus", "getModel"]})", 0x500,
       0},
      {"unreadable in both", R"({"fail": ["getBatteryStatus"], "batteryStatus": 1})",
       R"({"fail": ["getBatteryStatus"], "batteryStatus": 3})", 0, 0},
      {"extra bits only", "{}", R"({"compareExtraBits": 1})", 0x1, 0},
  };
  for (const EditCase& c : cases) {
    // A new storage for each row, so that no edit carries over into the next one.
    InlineStorage storage(oneController(std::string("\"data\": ") + c.before));
    // Kept by value, since the edit on the next line changes what the controller reports.
    const VeloraArrayControllerData last = storage.controller().getVLData();
    storage.edit(oneController(std::string("\"data\": ") + c.after));
    const VeloraArrayControllerData fresh = storage.controller().getVLData();
    // The fresh record is the one compared, and the earlier one is the argument. The extra bits
    // row depends on this order, as it sets them after the edit.
    EXPECT_EQ(fresh.compare(last), c.mask) << c.name;
  }
}

// Checks all field bits at once, which would expose a bit that is shared by two fields or lost.
TEST(VeloraArrayCompareTest, AgainstADefaultRecordEveryMaskedFieldDiffers) {
  InlineStorage storage(oneController(""));
  const VeloraArrayControllerData fresh = storage.controller().getVLData();
  // The expected value is the sum of the single-field masks in the table above: 0x20 up to 0x10000
  // give 0x1FFE0, and 0x100000 up to 0x800000 give 0xF00000. Bit 0x1 is absent because the
  // description sets no extra bits.
  EXPECT_EQ(fresh.compare(VeloraArrayControllerData()), 0xF1FFE0u);
}

}  // namespace

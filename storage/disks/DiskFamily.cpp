/*
 * Builds the managed objects for one physical disk and later finds them again when the disk is
 * removed or polled anew. For a new disk, add makes the elements and the associations between them
 * through the sink and files the disk's paths with its extent in the spare or the data list. For
 * removed disks, elementsOf scans the held elements by a table of classes and returns their paths,
 * deleting nothing itself. For disks still present, currentDiskPaths pairs the existing extents
 * with the fresh records and fills the same two lists. Both scans share one matching rule,
 * belongsTo.
 */
#include "disks/DiskFamily.h"

#include "controller/ZEL_VLArraySystem.h"
#include "core/base/HeldInstances.h"
#include "core/base/StorageIdentifiers.h"
#include "disks/DiskElement.h"
#include "disks/ZEL_VLArraySystemDiskDrive.h"
#include "disks/ZEL_VLArraySystemStorageExtent.h"
#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLDiskDriveDiskDriveFirmware.h"
#include "disks/ZEL_VLDiskDriveFirmware.h"
#include "disks/ZEL_VLDiskDriveLocation.h"
#include "disks/ZEL_VLDiskDriveMediaAccessStatData.h"
#include "disks/ZEL_VLDiskDriveStorageExtent.h"
#include "disks/ZEL_VLDiskPhysicalPackage.h"
#include "disks/ZEL_VLDiskPhysicalPackageDiskDrive.h"
#include "disks/ZEL_VLDiskPhysicalPackageDiskDriveLocation.h"
#include "disks/ZEL_VLMediaAccessStatData.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "disks/ZEL_VLVeloraDriveCarrierAppFirmware.h"
#include "disks/ZEL_VLVeloraDriveCarrierBootldrFirmware.h"
#include "disks/ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity.h"
#include "disks/ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity.h"
#include "disks/ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity.h"
#include "disks/ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity.h"
#include "enclosures/EnclosureFamily.h"
#include "enclosures/SasFamily.h"
#include "volumes/ZEL_VLStoragePool.h"
#include "volumes/ZEL_VLStoragePoolStorageExtent.h"

namespace ZEL {

namespace {

// Disk configurations that keep a path record.
const int kDataDisk = 2;
const int kSpareDisk = 3;
// The carrier authentication status of a carrier whose firmware is reported.
const int kCarrierAuthenticated = 2;

// How a removed disk is matched against an element's kept identity.
enum class Match {
  kSerialOrLocation,  // serial number; without one box, bay and controller number
  kSerialOnly,        // serial number alone; an element without one matches nothing
};

// As a template it gives every table row a plain function pointer for its own class. The cast also
// accepts classes derived from Element.
template <class Element>
bool holds(CmpiManagedInstance* instance) {
  return dynamic_cast<Element*>(instance) != nullptr;
}

// One row of the removal scan: the class it applies to, its log text, its match.
struct RemovalRow {
  // The class name selects which instances the collection hands out, and appliesTo then picks the
  // row for each of them, so both must name the same class.
  const char* className;
  bool (*appliesTo)(CmpiManagedInstance* instance);
  const char* logText;
  Match match;
};

// Only elements are listed here, no associations, so elementsOf never returns the path of a link.
// The three firmware classes match by serial number alone, in line with _addFirmware, which makes
// them only for disks that have one. A new disk element class made in add needs a row here, or
// elementsOf will not report it.
const RemovalRow kRemovalRows[] = {
    {ZEL_VLDiskDrive::kClassName, &holds<ZEL_VLDiskDrive>, "found disk to remove",
     Match::kSerialOrLocation},
    {ZEL_VLDiskDriveFirmware::kClassName, &holds<ZEL_VLDiskDriveFirmware>,
     "found disk firmware to remove", Match::kSerialOnly},
    {ZEL_VLVeloraDriveCarrierAppFirmware::kClassName, &holds<ZEL_VLVeloraDriveCarrierAppFirmware>,
     "found disk carrier firmware to remove", Match::kSerialOnly},
    {ZEL_VLVeloraDriveCarrierBootldrFirmware::kClassName,
     &holds<ZEL_VLVeloraDriveCarrierBootldrFirmware>, "found disk carrier firmware to remove",
     Match::kSerialOnly},
    {ZEL_VLDiskDriveLocation::kClassName, &holds<ZEL_VLDiskDriveLocation>,
     "found disk location to remove", Match::kSerialOrLocation},
    {ZEL_VLDiskPhysicalPackage::kClassName, &holds<ZEL_VLDiskPhysicalPackage>,
     "found disk package to remove", Match::kSerialOrLocation},
    {ZEL_VLMediaAccessStatData::kClassName, &holds<ZEL_VLMediaAccessStatData>,
     "found disk statistics to remove", Match::kSerialOrLocation},
    {ZEL_VLStorageExtent::kClassName, &holds<ZEL_VLStorageExtent>, "found extent to remove",
     Match::kSerialOrLocation},
};

// Whether `element` belongs to `disk`, a removed disk of controller
// `controllerNumber`. A serial number matches on any controller; disks without
// one are told apart by box, bay and controller number.
bool belongsTo(const DiskElement& element, const VeloraArrayPhysicalDisk& disk,
               int controllerNumber, Match match) {
  const std::string serial = element.getSerialNumber();
  // The hasSerialNumber test comes first because two blank serial numbers would compare equal, and
  // removing one disk without a serial number would then claim the firmware of another.
  if (match == Match::kSerialOnly) {
    return hasSerialNumber(serial) && serial == disk.getSerialNumber();
  }
  return element.standsFor(disk, controllerNumber);
}

// Serial number, box and bay go along with the paths, so that a record can still be matched to a
// disk that has no serial number. The extent is passed on as a pointer to the object the caller
// already has.
DiskPathRecord pathRecord(const VeloraArrayPhysicalDisk& disk, ZEL_VLStorageExtent* extent) {
  return DiskPathRecord{disk.getSerialNumber(), disk.getLastAllPhysicalPaths(),
                        disk.getEnclosureBoxNumber(), disk.getBay(), extent};
}

// Records a spare's or a data disk's paths with its extent; any other disk is
// not recorded.
void recordPaths(const VeloraArrayPhysicalDisk& disk, ZEL_VLStorageExtent* extent,
                 std::vector<DiskPathRecord>& spareDiskPaths,
                 std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  // Configuration 3 goes to the spare list and 2 to the other one. A disk with configuration 1,
  // for example, leaves both lists as they were.
  if (disk.getConfiguration() == kSpareDisk) {
    spareDiskPaths.push_back(pathRecord(disk, extent));
  } else if (disk.getConfiguration() == kDataDisk) {
    nonSpareDiskPaths.push_back(pathRecord(disk, extent));
  }
}

}  // namespace

DiskFamily::DiskFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

// The order of steps matters: an association takes pointers to its two ends, so drive, extent,
// package and location must each be made before the links that join them. The returned model gives
// the caller the elements made for this disk; the firmware and statistics fields are set only when
// the disk qualifies for them.
DiskModel DiskFamily::add(InstanceSink& sink, int controllerNumber,
                          VeloraArrayController* controller, const VeloraArrayPhysicalDisk& disk,
                          const DiskLinks& links, std::vector<DiskPathRecord>& spareDiskPaths,
                          std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  const int n = controllerNumber;
  VeloraArrayController* c = controller;
  ZEL_VLArraySystem* arraySystem = links.arraySystem;
  DiskModel m;
  m.drive = sink.make<ZEL_VLDiskDrive>(log, ns, n, disk, c);
  sink.make<ZEL_VLArraySystemDiskDrive>(log, ns, arraySystem, m.drive);
  m.extent = sink.make<ZEL_VLStorageExtent>(log, ns, n, disk, c);
  sink.make<ZEL_VLArraySystemStorageExtent>(log, ns, arraySystem, m.extent);
  sink.make<ZEL_VLDiskDriveStorageExtent>(log, ns, m.drive, m.extent);
  // The target paths are tied to both the drive and the extent, so this has to follow the making
  // of the two.
  SasFamily(log, ns).addTargetPaths(sink, n, c, disk, arraySystem, m.drive, m.extent,
                                    links.initiatorEndpoints);
  // Only a data disk's extent joins the pool, and only when there is a pool to join. A spare with
  // configuration 3 gets its extent but no pool membership.
  if (disk.getConfiguration() == kDataDisk && links.storagePool != nullptr) {
    sink.make<ZEL_VLStoragePoolStorageExtent>(log, ns, links.storagePool, m.extent);
  }
  // The record holds the new extent, so it can't be filed before m.extent is set.
  recordPaths(disk, m.extent, spareDiskPaths, nonSpareDiskPaths);
  // _addFirmware reads m.drive for its links and writes the firmware fields of the same model.
  _addFirmware(sink, n, c, disk, arraySystem, m);
  m.package = sink.make<ZEL_VLDiskPhysicalPackage>(log, ns, n, disk, c);
  EnclosureFamily(log, ns).linkDiskPackage(sink, links.driveCagePaths, m.package);
  sink.make<ZEL_VLDiskPhysicalPackageDiskDrive>(log, ns, m.package, m.drive);
  m.location = sink.make<ZEL_VLDiskDriveLocation>(log, ns, n, disk, c);
  sink.make<ZEL_VLDiskPhysicalPackageDiskDriveLocation>(log, ns, m.package, m.location);
  // A disk without this data gets neither the statistics element nor its link to the drive.
  if (disk.hasMNPData()) {
    m.statistics = sink.make<ZEL_VLMediaAccessStatData>(log, ns, n, disk, c);
    sink.make<ZEL_VLDiskDriveMediaAccessStatData>(log, ns, m.drive, m.statistics);
  }
  return m;
}

void DiskFamily::_addFirmware(InstanceSink& sink, int n, VeloraArrayController* c,
                              const VeloraArrayPhysicalDisk& disk, ZEL_VLArraySystem* arraySystem,
                              DiskModel& m) {
  // Firmware elements are matched for removal by serial number alone, so one made for a disk
  // without a serial number could never be found by elementsOf.
  if (!hasSerialNumber(disk.getSerialNumber())) return;
  const std::string& ns = _namespace;
  Logger& log = _logger;
  m.firmware = sink.make<ZEL_VLDiskDriveFirmware>(log, ns, n, disk, c);
  sink.make<ZEL_VLDiskDriveDiskDriveFirmware>(log, ns, m.drive, m.firmware);
  // Any other status ends here with the drive's own firmware already in place; only the carrier's
  // two firmware elements are left out.
  if (disk.getVeloraCarrierAuthStatus() != kCarrierAuthenticated) return;
  // Each carrier firmware gets two links, one to the drive and one to the array system, whereas
  // the drive's own firmware above is linked to the drive only.
  m.carrierAppFirmware = sink.make<ZEL_VLVeloraDriveCarrierAppFirmware>(log, ns, n, disk, c);
  sink.make<ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity>(log, ns, m.drive,
                                                              m.carrierAppFirmware);
  sink.make<ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity>(log, ns, arraySystem,
                                                                m.carrierAppFirmware);
  m.carrierBootldrFirmware =
      sink.make<ZEL_VLVeloraDriveCarrierBootldrFirmware>(log, ns, n, disk, c);
  sink.make<ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity>(log, ns, m.drive,
                                                                  m.carrierBootldrFirmware);
  sink.make<ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity>(log, ns, arraySystem,
                                                                    m.carrierBootldrFirmware);
}

std::vector<CmpiCpp::CmpiObjectPath> DiskFamily::elementsOf(
    CmpiManagedInstanceCollection& collection, int controllerNumber,
    const std::vector<VeloraArrayPhysicalDisk>& removed) const {
  std::vector<CmpiCpp::CmpiObjectPath> paths;
  // With nothing removed the collection isn't scanned at all.
  if (removed.empty()) return paths;
  // The class names come from the table itself, so the scan and the rows can't drift apart.
  for (CmpiManagedInstance* instance : collection.getManagedInstances(classNamesOf(kRemovalRows))) {
    auto* element = dynamic_cast<DiskElement*>(instance);
    if (element == nullptr) continue;
    for (const RemovalRow& row : kRemovalRows) {
      if (!row.appliesTo(instance)) continue;
      for (const VeloraArrayPhysicalDisk& disk : removed) {
        // The loops don't stop at a hit: a path is added for every removed record that matches, so
        // two records that match the same element list its path twice.
        if (!belongsTo(*element, disk, controllerNumber, row.match)) continue;
        _logger.info("%s", row.logText);
        paths.push_back(element->getPath());
      }
    }
  }
  return paths;
}

// Adds to the two lists without clearing them, so the caller decides whether they start empty.
// Records come in the order of the held extents, not in that of the polled disks, and a disk
// without an extent in the collection gets none.
void DiskFamily::currentDiskPaths(CmpiManagedInstanceCollection& collection, int controllerNumber,
                                  const std::vector<VeloraArrayPhysicalDisk>& current,
                                  std::vector<DiskPathRecord>& spareDiskPaths,
                                  std::vector<DiskPathRecord>& nonSpareDiskPaths) const {
  for (ZEL_VLStorageExtent* extent : heldInstancesOf<ZEL_VLStorageExtent>(collection)) {
    for (const VeloraArrayPhysicalDisk& disk : current) {
      // An extent with a serial number finds its disk even after a move to another bay; one
      // without needs the same box, bay and controller number.
      if (!belongsTo(*extent, disk, controllerNumber, Match::kSerialOrLocation)) continue;
      _logger.info("found current disk path");
      // Paths, location and configuration come from the fresh record while the extent is the
      // existing one, so a disk that changed from configuration 2 to 3 is now filed as a spare
      // under its old extent.
      recordPaths(disk, extent, spareDiskPaths, nonSpareDiskPaths);
    }
  }
}

}  // namespace ZEL

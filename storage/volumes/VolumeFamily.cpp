/*
 * Publishes a logical drive as a volume with its setting and links, pairs cache volumes with the
 * volumes they cache, and finds the elements of drives that are gone. In add the volume comes
 * first because the later links take its pointer; the redundancy set comes last. addCachePairs
 * works on a whole drive list, since a pair needs two drives. elementsOf only collects paths and
 * leaves the removal to its caller.
 */
#include "volumes/VolumeFamily.h"

#include "VeloraArrayFunctions.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLSCSIProtocolController.h"
#include "core/base/HeldInstances.h"
#include "core/base/StorageIdentifiers.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/RedundancySetFamily.h"
#include "volumes/ZEL_VLArraySystemStorageVolume.h"
#include "volumes/ZEL_VLCacheVolumeStorageVolume.h"
#include "volumes/ZEL_VLSCSIProtocolControllerStorageVolume.h"
#include "volumes/ZEL_VLStorageExtentStorageVolume.h"
#include "volumes/ZEL_VLStoragePool.h"
#include "volumes/ZEL_VLStoragePoolStorageVolume.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageSetting.h"
#include "volumes/ZEL_VLStorageVolume.h"
#include "volumes/ZEL_VLStorageVolumeStorageSetting.h"

#include <memory>
#include <optional>

namespace ZEL {

namespace {

// Logical volume types of a cache pair: the cache volume and the volume it caches.
const int kCacheVolumeType = 2;
// Both types are checked before the numbers are compared, so a LUN that happens to agree on other
// volumes makes no pair.
const int kCachedVolumeType = 3;
// The array whose pool every volume and data disk is linked to.
const char* const kLinkedArrayId = "1";

// The log formats use %d, which needs an int; a size_t passed there would not match.
int count(std::size_t size) {
  return static_cast<int>(size);
}

bool matchesRecord(const VeloraArrayPhysicalDisk& disk, const DiskPathRecord& record) {
  return diskMatches(disk, record.serialNumber, record.enclosureBoxNumber, record.bay);
}

// Whether `cacheVolume`'s related LUN names `volume`.
bool isCachePair(const VeloraArrayLogicalDisk& cacheVolume, const VeloraArrayLogicalDisk& volume) {
  // The cast brings both sides to int: a related LUN of 4 pairs with logical volume number 4.
  return static_cast<int>(cacheVolume.getRelatedLUN()) == volume.getLogicalVolumeNumber();
}

// One row of the removal scan: the class it applies to and its log text.
struct RemovalRow {
  // Read through classNamesOf to limit the collection query to the classes of the table.
  const char* className;
  std::optional<std::string> (*serialOf)(CmpiManagedInstance* instance);  // none: another class
  const char* logText;
};

// The dynamic_cast picks the row's class and also turns a null instance into none. An element of
// the right class gives a value even when its serial number is empty, so "wrong class" and "no
// serial" stay distinct.
template <class Element>
std::optional<std::string> serialOf(CmpiManagedInstance* instance) {
  auto* element = dynamic_cast<Element*>(instance);
  if (element == nullptr) return std::nullopt;
  return element->getSerialNumber();
}

// Drives both the query and the matching in elementsOf. A further element class that is to go with
// its drive needs a row here, or its instances will not be found; associations are not listed.
const RemovalRow kRemovalRows[] = {
    {ZEL_VLStorageVolume::kClassName, &serialOf<ZEL_VLStorageVolume>, "found volume to remove"},
    {ZEL_VLStorageSetting::kClassName, &serialOf<ZEL_VLStorageSetting>, "found setting to remove"},
    {ZEL_VLStorageRedundancySet::kClassName, &serialOf<ZEL_VLStorageRedundancySet>,
     "found redundancy set to remove"},
};

}  // namespace

VolumeFamily::VolumeFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

VolumeModel VolumeFamily::add(InstanceSink& sink, const VolumeLinks& links, int index,
                              const VeloraArrayLogicalDisk& drive) const {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  const int n = links.controllerNumber;
  VeloraArrayController* c = links.controller;
  // This copy serves the log lines and the data extents; RedundancySetFamily::add reads the list
  // from the drive again.
  const std::vector<VeloraArrayPhysicalDisk> members = drive.getLastAllPhysicalDisks();
  _logger.info("previous physical disks for logical in create %d size %d:", index,
               count(members.size()));
  VolumeModel m;
  m.volume = sink.make<ZEL_VLStorageVolume>(log, ns, n, drive, c);
  sink.make<ZEL_VLArraySystemStorageVolume>(log, ns, links.arraySystem, m.volume);
  sink.make<ZEL_VLSCSIProtocolControllerStorageVolume>(log, ns, links.scsiController, m.volume,
                                                       drive.getLogicalVolumeNumber());
  m.setting = sink.make<ZEL_VLStorageSetting>(log, ns, n, drive, c);
  sink.make<ZEL_VLStorageVolumeStorageSetting>(log, ns, m.volume, m.setting);
  for (const StoragePoolRecord& pool : links.storagePools) {
    // Other arrays are skipped without ending the search. If no record has the linked id, the
    // volume is made all the same, only without a pool link.
    if (pool.arrayId != kLinkedArrayId) continue;
    sink.make<ZEL_VLStoragePoolStorageVolume>(log, ns, pool.pool, m.volume, c);
  }
  _logger.info("num physical disks %d for logical %d:", count(members.size()), index);
  _addDataExtents(sink, links, members, m.volume);
  // Needs no check of its own: it makes nothing when no spare record matches a member of this
  // drive.
  RedundancySetFamily::add(sink, log, ns, n, drive, c, m.volume, links.spareDiskPaths,
                           links.nonSpareDiskPaths);
  return m;
}

void VolumeFamily::_addDataExtents(InstanceSink& sink, const VolumeLinks& links,
                                   const std::vector<VeloraArrayPhysicalDisk>& members,
                                   ZEL_VLStorageVolume* volume) const {
  // Only data records are searched, so a spare gets no extent link to the volume here. With
  // records A, B and C and members A and B, two links are made and C gets none. The loops count
  // because the positions are logged.
  for (std::size_t k = 0; k < links.nonSpareDiskPaths.size(); ++k) {
    const DiskPathRecord& record = links.nonSpareDiskPaths[k];
    for (std::size_t j = 0; j < members.size(); ++j) {
      const VeloraArrayPhysicalDisk& member = members[j];
      if (!matchesRecord(member, record)) continue;
      _logger.info("non spare %d match phys %d:", count(k), count(j));
      // The temporary path text lives until the end of the full statement, so its c_str pointer is
      // valid throughout the call.
      _logger.info("non spare serial %s, path %s", record.serialNumber.c_str(),
                   pathsToUserStr(record.paths, record.bay).c_str());
      _logger.info("phys serial %s, path %s", member.getSerialNumber().c_str(),
                   pathsToUserStr(member.getLastAllPhysicalPaths(), member.getBay()).c_str());
      addDataExtent(sink, record.extent, volume);
    }
  }
}

void VolumeFamily::addDataExtent(InstanceSink& sink, ZEL_VLStorageExtent* extent,
                                 ZEL_VLStorageVolume* volume) const {
  sink.make<ZEL_VLStorageExtentStorageVolume>(_logger, _namespace, extent, volume);
}

void VolumeFamily::addCachePairs(InstanceSink& sink, int controllerNumber,
                                 VeloraArrayController* controller,
                                 const std::vector<VeloraArrayLogicalDisk>& drives) const {
  // Each cache volume is tested against the whole list, so its partner may stand before or after
  // it. A cache volume without a partner gives nothing.
  for (const VeloraArrayLogicalDisk& cacheVolume : drives) {
    if (cacheVolume.getLogicalVolumeType() != kCacheVolumeType) continue;
    for (const VeloraArrayLogicalDisk& volume : drives) {
      if (volume.getLogicalVolumeType() != kCachedVolumeType) continue;
      if (!isCachePair(cacheVolume, volume)) continue;
      // The two ends are new volume objects made for this pair, not the ones add put into the
      // sink. They are handed over by move, so neither pointer may be used afterwards. Both have
      // the same type, so the order matters and the compiler would not catch a swap: the cached
      // volume first, the cache volume second.
      auto cachedEnd = std::make_unique<ZEL_VLStorageVolume>(_logger, _namespace, controllerNumber,
                                                             volume, controller);
      auto cacheEnd = std::make_unique<ZEL_VLStorageVolume>(_logger, _namespace, controllerNumber,
                                                            cacheVolume, controller);
      sink.make<ZEL_VLCacheVolumeStorageVolume>(_logger, _namespace, std::move(cachedEnd),
                                                std::move(cacheEnd));
    }
  }
}

std::vector<CmpiCpp::CmpiObjectPath> VolumeFamily::elementsOf(
    CmpiManagedInstanceCollection& collection,
    const std::vector<VeloraArrayLogicalDisk>& removed) const {
  std::vector<CmpiCpp::CmpiObjectPath> paths;
  // Spares the walk through the collection when no drive has gone.
  if (removed.empty()) return paths;
  for (CmpiManagedInstance* instance : collection.getManagedInstances(classNamesOf(kRemovalRows))) {
    for (const RemovalRow& row : kRemovalRows) {
      const std::optional<std::string> serial = row.serialOf(instance);
      // None means that the row is for another class, so the next row is tried.
      if (!serial) continue;
      for (const VeloraArrayLogicalDisk& drive : removed) {
        // Compared by serial number, the identity the elements keep. A removed drive with a
        // volume, a setting and a redundancy set gives three paths.
        if (drive.getSerialNumber() != *serial) continue;
        _logger.info("%s", row.logText);
        // A path is collected instead of the pointer, so the result does not depend on the
        // instance staying alive while the caller removes it.
        paths.push_back(instance->getPath());
      }
    }
  }
  return paths;
}

}  // namespace ZEL

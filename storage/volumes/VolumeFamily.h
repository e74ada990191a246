// VolumeFamily: the part of the storage model that one logical drive brings,
// made and taken out as one.
//
// For one logical drive of a controller the family makes, in this order: the
// storage volume with its associations with the controller's array system and
// SCSI protocol controller; the storage setting with its association with the
// volume; the volume's link with each storage pool of array id "1"; one link of
// the volume with the extent of every data disk (DiskPathRecord) that is one of
// the drive's last member disks; then the drive's redundancy set with its spare
// and member links (RedundancySetFamily). The instances go to an InstanceSink,
// which owns them; the VolumeModel that add answers holds non-owning pointers.
// At discovery, addCachePairs makes the association of every cache pair of a
// controller, which owns the two volumes it is made of.
//
// For removal, elementsOf lists the collection's volumes, settings and
// redundancy sets of the logical drives that a poll reported removed, matched
// by serial number. The
// caller deletes the associations that name them (ElementRemoval) before the
// elements.
//
// The family keeps the provider's logger by reference and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayLogicalDisk.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "core/base/InstanceSink.h"
#include "disks/DiskFamily.h"
#include "volumes/StoragePoolRecord.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLSCSIProtocolController;
class ZEL_VLStorageExtent;
class ZEL_VLStorageSetting;
class ZEL_VLStorageVolume;

// What the logical drives of one controller link to: the controller-wide
// instances and the records of the disks made before (not owned).
struct VolumeLinks {
  int controllerNumber = 0;
  VeloraArrayController* controller = nullptr;
  ZEL_VLArraySystem* arraySystem = nullptr;
  ZEL_VLSCSIProtocolController* scsiController = nullptr;
  std::vector<StoragePoolRecord> storagePools;
  std::vector<DiskPathRecord> spareDiskPaths;
  std::vector<DiskPathRecord> nonSpareDiskPaths;
};

// The elements of one logical drive's model (not owned).
struct VolumeModel {
  ZEL_VLStorageVolume* volume = nullptr;
  ZEL_VLStorageSetting* setting = nullptr;
};

class VolumeFamily {
 public:
  VolumeFamily(Logger& logger, const std::string& nameSpace);

  // Makes the instances of `drive`, the `index`-th (from 0) logical drive of the
  // list being made, into `sink` in the order above.
  VolumeModel add(InstanceSink& sink, const VolumeLinks& links, int index,
                  const VeloraArrayLogicalDisk& drive) const;

  // Makes one cache association into `sink` for each cache pair among `drives`,
  // the logical drives of controller `controllerNumber`: a drive of volume type 2
  // whose related LUN is the logical volume number of a drive of type 3. Type-2
  // drives in list order, and for each the type-3 drives in list order.
  void addCachePairs(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
                     const std::vector<VeloraArrayLogicalDisk>& drives) const;

  // The link of the data extent `extent` with `volume` (a disk that joins a
  // drive after the discovery).
  void addDataExtent(InstanceSink& sink, ZEL_VLStorageExtent* extent,
                     ZEL_VLStorageVolume* volume) const;

  // The paths of the volumes, settings and redundancy sets of `collection` whose
  // serial number is that of one of `removed`, in collection order, each logged
  // with its row's text. Changes nothing.
  std::vector<CmpiCpp::CmpiObjectPath> elementsOf(
      CmpiManagedInstanceCollection& collection,
      const std::vector<VeloraArrayLogicalDisk>& removed) const;

 private:
  // The volume's links with the extents of its data disks, each match logged.
  void _addDataExtents(InstanceSink& sink, const VolumeLinks& links,
                       const std::vector<VeloraArrayPhysicalDisk>& members,
                       ZEL_VLStorageVolume* volume) const;

  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL

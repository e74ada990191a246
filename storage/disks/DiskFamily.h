// DiskFamily: the part of the storage model that one physical disk brings, made
// and taken out as one.
//
// For one disk of a controller the family makes, in this order: the disk drive
// and its association with the controller's array system; the storage extent
// with its associations with the array system and the drive; the SAS target
// side of each of the disk's paths (SasFamily); for a disk with a
// serial number the drive firmware and its association, and for a disk whose
// drive carrier authenticated moreover the carrier application and boot-loader
// firmware, each with its associations with the drive and the array system; the
// physical package with its links to the drive cages that hold it
// (EnclosureFamily) and its association with the drive; the drive location and
// its association with the package; and for a disk with media statistics the
// statistics and their association with the drive. A data disk's extent is
// also made a member of the controller's storage pool, right after the SAS
// target side. The instances go to an
// InstanceSink, which owns them; the DiskModel that add answers holds
// non-owning pointers to the elements. add also records the disk's paths with
// its extent for the spare and data disks (DiskPathRecord).
//
// For the worker, currentDiskPaths records the disks that stay with the extents
// the collection holds for them. For removal, elementsOf lists the collection's elements of disks
// that a poll reported removed: drive, extent, package, location and statistics matched by serial
// number, or, for a disk without one, by enclosure box number, bay and controller number; disk
// firmware and both carrier firmware by serial number. The caller deletes the associations that
// name them (ElementRemoval) before the elements.
//
// The family keeps the provider's logger by reference and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayPhysicalDisk.h"
#include "VeloraArrayPhysicalPath.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "core/base/InstanceSink.h"
#include "enclosures/DriveCagePathRecord.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLDiskDrive;
class ZEL_VLDiskDriveFirmware;
class ZEL_VLDiskDriveLocation;
class ZEL_VLDiskPhysicalPackage;
class ZEL_VLISASSCSIProtocolEndpoint;
class ZEL_VLMediaAccessStatData;
class ZEL_VLStorageExtent;
class ZEL_VLStoragePool;
class ZEL_VLVeloraDriveCarrierAppFirmware;
class ZEL_VLVeloraDriveCarrierBootldrFirmware;

// A spare or data disk's identity and last paths, with its extent (not owned).
struct DiskPathRecord {
  std::string serialNumber;
  std::vector<VeloraArrayPhysicalPath> paths;
  int enclosureBoxNumber = 0;
  int bay = 0;
  ZEL_VLStorageExtent* extent = nullptr;
};

// What a controller's disks are linked to (not owned): the array system, the
// storage pool of array "1" (null: no pool membership), the controller's drive
// cages and its initiator endpoints.
struct DiskLinks {
  ZEL_VLArraySystem* arraySystem = nullptr;
  ZEL_VLStoragePool* storagePool = nullptr;
  std::vector<DriveCagePathRecord> driveCagePaths;
  std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpoints;
};

// The elements of one disk's model (not owned); those the disk does not have
// are null.
struct DiskModel {
  ZEL_VLDiskDrive* drive = nullptr;
  ZEL_VLStorageExtent* extent = nullptr;
  ZEL_VLDiskDriveFirmware* firmware = nullptr;
  ZEL_VLVeloraDriveCarrierAppFirmware* carrierAppFirmware = nullptr;
  ZEL_VLVeloraDriveCarrierBootldrFirmware* carrierBootldrFirmware = nullptr;
  ZEL_VLDiskPhysicalPackage* package = nullptr;
  ZEL_VLDiskDriveLocation* location = nullptr;
  ZEL_VLMediaAccessStatData* statistics = nullptr;
};

class DiskFamily {
 public:
  DiskFamily(Logger& logger, const std::string& nameSpace);

  // Makes the instances of `disk` of controller `controllerNumber` into `sink`
  // in the order above, linked to what `links` names; a spare disk's record
  // goes to `spareDiskPaths`, a data disk's to `nonSpareDiskPaths`, any other
  // disk records nothing.
  DiskModel add(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
                const VeloraArrayPhysicalDisk& disk, const DiskLinks& links,
                std::vector<DiskPathRecord>& spareDiskPaths,
                std::vector<DiskPathRecord>& nonSpareDiskPaths);

  // The paths of the elements of `collection` that belong to one of `removed`,
  // disks of controller `controllerNumber`, in collection order, each logged
  // with its row's text; an element that two removed disks match is listed
  // twice. Changes nothing.
  std::vector<CmpiCpp::CmpiObjectPath> elementsOf(
      CmpiManagedInstanceCollection& collection, int controllerNumber,
      const std::vector<VeloraArrayPhysicalDisk>& removed) const;

  // The path records of the disks of `current` (controller `controllerNumber`)
  // whose extent `collection` already holds, each match logged "found current
  // disk path": a spare's to `spareDiskPaths`, a data disk's to
  // `nonSpareDiskPaths`, any other disk's nowhere.
  void currentDiskPaths(CmpiManagedInstanceCollection& collection, int controllerNumber,
                        const std::vector<VeloraArrayPhysicalDisk>& current,
                        std::vector<DiskPathRecord>& spareDiskPaths,
                        std::vector<DiskPathRecord>& nonSpareDiskPaths) const;

 private:
  // The drive firmware and, with an authenticated carrier, both carrier
  // firmware with their associations.
  void _addFirmware(InstanceSink& sink, int n, VeloraArrayController* c,
                    const VeloraArrayPhysicalDisk& disk, ZEL_VLArraySystem* arraySystem,
                    DiskModel& m);

  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL

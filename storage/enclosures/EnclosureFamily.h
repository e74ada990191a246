// EnclosureFamily: the part of the storage model that one enclosure brings,
// made and taken out as one.
//
// For one enclosure of a controller the family makes, in this order: the
// storage enclosure and its association with the controller's physical
// package; the enclosure location and its association; the enclosure
// processor with its associations with the enclosure and the array system; the
// enclosure firmware and its association with the processor, only when the
// enclosure's firmware version is known; the drive cage (recorded as a
// DriveCagePathRecord), the drive-cage location and its association, and the
// enclosure's association with its cage. The instances go to an InstanceSink,
// which owns them.
//
// linkDiskPackage ties a new disk package to the cages of its own controller
// and enclosure box. For the worker, currentDriveCages records the held cages
// of the enclosures that stay, and elementsOf lists the held elements of
// enclosures a poll reported removed, matched by controller number and
// enclosure box number; the caller deletes the associations that name them
// (ElementRemoval) before the elements.
//
// The family keeps the provider's logger by reference and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayEnclosure.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "core/base/InstanceSink.h"
#include "enclosures/DriveCagePathRecord.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLDiskPhysicalPackage;
class ZEL_VLPhysicalPackage;

class EnclosureFamily {
 public:
  EnclosureFamily(Logger& logger, const std::string& nameSpace);

  // Makes the instances of `enclosure` of controller `controllerNumber` into
  // `sink` in the order above, its associations to the controller's
  // `arraySystem` and `package`; the cage's record goes to `driveCagePaths`.
  void add(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
           const VeloraArrayEnclosure& enclosure, ZEL_VLArraySystem* arraySystem,
           ZEL_VLPhysicalPackage* package, std::vector<DriveCagePathRecord>& driveCagePaths);

  // One association of `package` with the cage of every record, in order,
  // whose controller number and enclosure box number are the package's.
  void linkDiskPackage(InstanceSink& sink, const std::vector<DriveCagePathRecord>& driveCagePaths,
                       ZEL_VLDiskPhysicalPackage* package) const;

  // The records of the drive cages `collection` holds for the enclosures of
  // `current` of controller `controllerNumber`, in collection order, each
  // logged "found current vlDriveCage".
  void currentDriveCages(CmpiManagedInstanceCollection& collection, int controllerNumber,
                         const std::vector<VeloraArrayEnclosure>& current,
                         std::vector<DriveCagePathRecord>& driveCagePaths) const;

  // The paths of the elements of `collection` that stand for one of `removed`,
  // enclosures of controller `controllerNumber`, in collection order, each
  // logged with its class's text ("found enclosure to remove", ...). Changes
  // nothing.
  std::vector<CmpiCpp::CmpiObjectPath> elementsOf(
      CmpiManagedInstanceCollection& collection, int controllerNumber,
      const std::vector<VeloraArrayEnclosure>& removed) const;

 private:
  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL

// SasFamily: the SAS side of a controller and of its disks, made and taken out
// as one.
//
// Initiator side, once per port name of a controller at discovery: the
// initiator SAS port and its association with the array system, the initiator
// endpoint and its associations with the array system and the port, and the
// port controller's association with the port. These live as long as the
// provider.
//
// Target side, once per path of a disk: the target SAS port and its
// association with the array system, the target endpoint and its associations
// with the array system and the port, the drive's association with the
// endpoint, and one initiator-target-logical-unit path (initiator endpoint,
// target endpoint, the disk's extent) for every initiator endpoint of the same
// controller whose port name is the path's port. The discovery and the worker
// (new disks, and a path a held disk gains) use the same routine.
//
// For the worker, initiatorEndpointsOf finds a controller's initiator
// endpoints in the collection, nextPathIndex the index a gained path gets, and
// elementsOf lists the target ports and endpoints of removed disks, matched by
// the disk's identity and the controller number; the caller deletes the
// associations that name them (ElementRemoval) before the elements.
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

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLDiskDrive;
class ZEL_VLISASSCSIProtocolEndpoint;
class ZEL_VLPortController;
class ZEL_VLStorageExtent;
class ZEL_VLTSASSCSIProtocolEndpoint;

class SasFamily {
 public:
  SasFamily(Logger& logger, const std::string& nameSpace);

  // The initiator instances of every name of `portNames`, in order, of
  // controller `controllerNumber`; each new initiator endpoint is appended to
  // `initiatorEndpoints`.
  void addInitiators(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
                     const std::vector<std::string>& portNames, ZEL_VLArraySystem* arraySystem,
                     ZEL_VLPortController* portController,
                     std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints);

  // The target instances of one path of `disk`, numbered `pathIndex`, in the
  // order above; the drive's association only when `drive` is not null, the
  // logical-unit paths only when `extent` is not null. Answers the new target
  // endpoint.
  ZEL_VLTSASSCSIProtocolEndpoint* addTargetPath(
      InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
      const VeloraArrayPhysicalDisk& disk, const VeloraArrayPhysicalPath& path, int pathIndex,
      ZEL_VLArraySystem* arraySystem, ZEL_VLDiskDrive* drive, ZEL_VLStorageExtent* extent,
      const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints);

  // addTargetPath for every path of `disk`'s last paths, numbered by position
  // from 0.
  void addTargetPaths(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
                      const VeloraArrayPhysicalDisk& disk, ZEL_VLArraySystem* arraySystem,
                      ZEL_VLDiskDrive* drive, ZEL_VLStorageExtent* extent,
                      const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints);

  // The initiator endpoints of controller `controllerNumber` that `collection`
  // holds, in collection order, each logged "found initiator protocol endpoint".
  std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpointsOf(
      CmpiManagedInstanceCollection& collection, int controllerNumber) const;

  // The index a path of `disk` (controller `controllerNumber`) gains: its
  // position `position` in the disk's current paths, or, when a target port of
  // the disk that `collection` holds already has that index, the lowest index
  // from there on that none has.
  int nextPathIndex(CmpiManagedInstanceCollection& collection, int controllerNumber,
                    const VeloraArrayPhysicalDisk& disk, int position) const;

  // Whether `collection` holds a target port of `disk` (controller
  // `controllerNumber`) on the port `port`: a path lost earlier keeps its port,
  // so a path that comes back is held already.
  bool holdsPathOn(CmpiManagedInstanceCollection& collection, int controllerNumber,
                   const VeloraArrayPhysicalDisk& disk, const std::string& port) const;

  // The paths of the target ports and endpoints of `collection` that belong to
  // one of `removed`, disks of controller `controllerNumber` (same controller
  // number and the same serial number, or for a disk without one the same box
  // and bay), in collection order, each logged "found disk TSASPort to remove"
  // or "found disk TSASSCSIProtocolEndpoint to remove". Changes nothing.
  std::vector<CmpiCpp::CmpiObjectPath> elementsOf(
      CmpiManagedInstanceCollection& collection, int controllerNumber,
      const std::vector<VeloraArrayPhysicalDisk>& removed) const;

 private:
  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL

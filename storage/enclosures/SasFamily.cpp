/*
 * Creates the SAS ports, protocol endpoints and associations of a controller and its disks, and
 * searches the held collection for them later. Initiators come first: their endpoints are gathered
 * in a vector that the target side then scans to join each new target endpoint to its initiators.
 * Lookups on the target side share one ownership test, so index choice, duplicate detection and
 * removal agree on which ports are a disk's.
 */
#include "enclosures/SasFamily.h"

#include "VeloraArrayFunctions.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLPortController.h"
#include "core/base/HeldInstances.h"
#include "core/base/StorageIdentifiers.h"
#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "enclosures/ZEL_VLArraySystemISASPort.h"
#include "enclosures/ZEL_VLArraySystemISASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLArraySystemTSASPort.h"
#include "enclosures/ZEL_VLArraySystemTSASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLDiskDriveTSASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLISASPort.h"
#include "enclosures/ZEL_VLISASPortISASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLISASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLPortControllerISASPort.h"
#include "enclosures/ZEL_VLSCSIInitiatorTargetLogicalUnitPath.h"
#include "enclosures/ZEL_VLTSASPort.h"
#include "enclosures/ZEL_VLTSASPortTSASSCSIProtocolEndpoint.h"
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

#include <cstddef>
#include <set>

namespace ZEL {

namespace {

// Whether a logical-unit path joins the two endpoints: the target's port is
// exactly the initiator's port name (case counts), on the same controller.
bool endpointMatchesPort(const ZEL_VLTSASSCSIProtocolEndpoint& target,
                         const ZEL_VLISASSCSIProtocolEndpoint& initiator) {
  // Port names can repeat between controllers, so the name alone does not decide. A target on port
  // "1I" of controller 0 joins initiator "1I" of controller 0, but neither "1i" there nor "1I" of
  // controller 1.
  return target.getPort() == initiator.getPortName() &&
         target.getControllerNumber() == initiator.getControllerNumber();
}

// Whether a target port or endpoint stands for a path of `disk`, a disk of
// controller `controllerNumber`: same controller, and the same serial number
// or, for a disk without one, the same box and bay. Which paths the disk
// still has does not count, so the ports of paths it lost earlier match too.
bool belongsTo(const TargetSasElement& element, const VeloraArrayPhysicalDisk& disk,
               int controllerNumber) {
  // The element's side of the comparison comes from values it copied at construction, so the match
  // does not need the disk to be present in the latest poll.
  return element.getControllerNumber() == controllerNumber &&
         diskMatches(disk, element.getSerialNumber(), element.getEnclosureBoxNumber(),
                     element.getBay());
}

// The instance as a target element when it is of class Element, else null.
template <class Element>
const TargetSasElement* targetOf(CmpiManagedInstance* instance) {
  // The cast result converts implicitly to the base pointer, so an Element that does not derive
  // from TargetSasElement fails to compile. Null stays null.
  return dynamic_cast<Element*>(instance);
}

// One row of the removal scan: the class it applies to and its log text.
struct RemovalRow {
  const char* className;
  // Returns the converted pointer instead of a yes or no, because the scan goes on to read the
  // disk identity through it.
  const TargetSasElement* (*element)(CmpiManagedInstance* instance);
  const char* logText;
};

const RemovalRow kRemovalRows[] = {
    {ZEL_VLTSASPort::kClassName, &targetOf<ZEL_VLTSASPort>, "found disk TSASPort to remove"},
    {ZEL_VLTSASSCSIProtocolEndpoint::kClassName, &targetOf<ZEL_VLTSASSCSIProtocolEndpoint>,
     "found disk TSASSCSIProtocolEndpoint to remove"},
};

}  // namespace

SasFamily::SasFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

// Each port name yields six instances, so two names give twelve and append two endpoints. An empty
// list makes nothing.
void SasFamily::addInitiators(InstanceSink& sink, int controllerNumber,
                              VeloraArrayController* controller,
                              const std::vector<std::string>& portNames,
                              ZEL_VLArraySystem* arraySystem, ZEL_VLPortController* portController,
                              std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  for (const std::string& portName : portNames) {
    auto* port = sink.make<ZEL_VLISASPort>(log, ns, controllerNumber, controller, portName);
    sink.make<ZEL_VLArraySystemISASPort>(log, ns, arraySystem, port);
    auto* endpoint =
        sink.make<ZEL_VLISASSCSIProtocolEndpoint>(log, ns, controllerNumber, controller, portName);
    // The caller passes this vector on to the target side. A target path added before its
    // initiator is in the vector gets no logical-unit path, and nothing here adds one afterwards.
    initiatorEndpoints.push_back(endpoint);
    sink.make<ZEL_VLArraySystemISASSCSIProtocolEndpoint>(log, ns, arraySystem, endpoint);
    sink.make<ZEL_VLISASPortISASSCSIProtocolEndpoint>(log, ns, port, endpoint);
    sink.make<ZEL_VLPortControllerISASPort>(log, ns, portController, port);
  }
}

// Five instances are made in any case. A drive adds one, and an extent adds one per matching
// initiator, so a disk with both and a single match gets seven.
ZEL_VLTSASSCSIProtocolEndpoint* SasFamily::addTargetPath(
    InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
    const VeloraArrayPhysicalDisk& disk, const VeloraArrayPhysicalPath& path, int pathIndex,
    ZEL_VLArraySystem* arraySystem, ZEL_VLDiskDrive* drive, ZEL_VLStorageExtent* extent,
    const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  const int n = controllerNumber;
  VeloraArrayController* c = controller;
  auto* port = sink.make<ZEL_VLTSASPort>(log, ns, n, disk, path, pathIndex, c);
  sink.make<ZEL_VLArraySystemTSASPort>(log, ns, arraySystem, port);
  auto* endpoint = sink.make<ZEL_VLTSASSCSIProtocolEndpoint>(log, ns, n, disk, path, pathIndex, c);
  sink.make<ZEL_VLArraySystemTSASSCSIProtocolEndpoint>(log, ns, arraySystem, endpoint);
  sink.make<ZEL_VLTSASPortTSASSCSIProtocolEndpoint>(log, ns, port, endpoint);
  if (drive != nullptr)
    sink.make<ZEL_VLDiskDriveTSASSCSIProtocolEndpoint>(log, ns, drive, endpoint);
  // A logical-unit path needs the extent as its third end. Without one the endpoint is still
  // complete and is returned for the caller's use.
  if (extent == nullptr) return endpoint;
  for (ZEL_VLISASSCSIProtocolEndpoint* initiator : initiatorEndpoints) {
    // Without a match the target endpoint stays valid but has no logical-unit path.
    if (!endpointMatchesPort(*endpoint, *initiator)) continue;
    sink.make<ZEL_VLSCSIInitiatorTargetLogicalUnitPath>(log, ns, initiator, endpoint, extent, c);
  }
  return endpoint;
}

void SasFamily::addTargetPaths(
    InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
    const VeloraArrayPhysicalDisk& disk, ZEL_VLArraySystem* arraySystem, ZEL_VLDiskDrive* drive,
    ZEL_VLStorageExtent* extent,
    const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints) {
  // The position in this list becomes the path index, which ends the key of the port and endpoint.
  // Three paths therefore get indexes 0, 1 and 2.
  const std::vector<VeloraArrayPhysicalPath> paths = disk.getLastAllPhysicalPaths();
  for (std::size_t position = 0; position < paths.size(); ++position) {
    addTargetPath(sink, controllerNumber, controller, disk, paths[position],
                  static_cast<int>(position), arraySystem, drive, extent, initiatorEndpoints);
  }
}

// Gives the worker the same kind of list that addInitiators fills at discovery, so that target
// paths added later can be joined to initiators already held.
std::vector<ZEL_VLISASSCSIProtocolEndpoint*> SasFamily::initiatorEndpointsOf(
    CmpiManagedInstanceCollection& collection, int controllerNumber) const {
  std::vector<ZEL_VLISASSCSIProtocolEndpoint*> endpoints;
  for (ZEL_VLISASSCSIProtocolEndpoint* endpoint :
       heldInstancesOf<ZEL_VLISASSCSIProtocolEndpoint>(collection)) {
    if (endpoint->getControllerNumber() != controllerNumber) continue;
    _logger.info("found initiator protocol endpoint");
    endpoints.push_back(endpoint);
  }
  return endpoints;
}

// The index must be unique among the disk's held ports, because for a disk with a serial number it
// is the one part of the identifier that differs between paths. Ports of lost paths are still held
// and keep their index taken.
int SasFamily::nextPathIndex(CmpiManagedInstanceCollection& collection, int controllerNumber,
                             const VeloraArrayPhysicalDisk& disk, int position) const {
  std::set<int> taken;
  for (ZEL_VLTSASPort* port : heldInstancesOf<ZEL_VLTSASPort>(collection)) {
    if (belongsTo(*port, disk, controllerNumber)) {
      taken.insert(port->getPathIndex());
    }
  }
  // With indexes 0, 1 and 3 taken, position 1 gives 2. The search only goes upward: with just 1
  // taken, position 1 gives 2 although 0 is free. It ends because the set is finite.
  int pathIndex = position;
  while (taken.count(pathIndex) != 0) ++pathIndex;
  return pathIndex;
}

bool SasFamily::holdsPathOn(CmpiManagedInstanceCollection& collection, int controllerNumber,
                            const VeloraArrayPhysicalDisk& disk, const std::string& port) const {
  for (ZEL_VLTSASPort* held : heldInstancesOf<ZEL_VLTSASPort>(collection)) {
    // The port text must be equal character for character. The ownership test is needed too, since
    // other disks can have paths on the same port.
    if (held->getPort() == port && belongsTo(*held, disk, controllerNumber)) return true;
  }
  return false;
}

// Associations are not listed, just the target ports and endpoints themselves; initiator elements
// are left out because they do not depend on a disk.
std::vector<CmpiCpp::CmpiObjectPath> SasFamily::elementsOf(
    CmpiManagedInstanceCollection& collection, int controllerNumber,
    const std::vector<VeloraArrayPhysicalDisk>& removed) const {
  std::vector<CmpiCpp::CmpiObjectPath> paths;
  if (removed.empty()) return paths;
  for (CmpiManagedInstance* instance : collection.getManagedInstances(classNamesOf(kRemovalRows))) {
    for (const RemovalRow& row : kRemovalRows) {
      // Null means that the instance is not of this row's class; the next row is then tried.
      const TargetSasElement* element = row.element(instance);
      if (element == nullptr) continue;
      for (const VeloraArrayPhysicalDisk& disk : removed) {
        if (!belongsTo(*element, disk, controllerNumber)) continue;
        _logger.info("%s", row.logText);
        paths.push_back(instance->getPath());
      }
    }
  }
  return paths;
}

}  // namespace ZEL

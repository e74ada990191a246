/*
 * Builds the model objects of one enclosure as a connected group and later finds them again in the
 * held collection. On the way in, each element is made before the associations that take its
 * pointer, and the cage also leaves a record in a list that the disk linking reads. On the way
 * out, a table of classes drives a scan that returns object paths and deletes nothing. The
 * family's own state stays fixed after construction, so results travel through the sink, the
 * caller's vector or the return value.
 */
#include "enclosures/EnclosureFamily.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLPhysicalPackage.h"
#include "core/base/HeldInstances.h"
#include "disks/ZEL_VLDiskPhysicalPackage.h"
#include "enclosures/EnclosureElement.h"
#include "enclosures/ZEL_VLArraySystemStorageEnclosureProcessor.h"
#include "enclosures/ZEL_VLDriveCage.h"
#include "enclosures/ZEL_VLDriveCageDiskPhysicalPackage.h"
#include "enclosures/ZEL_VLDriveCageDriveCageLocation.h"
#include "enclosures/ZEL_VLDriveCageLocation.h"
#include "enclosures/ZEL_VLEnclosureFirmware.h"
#include "enclosures/ZEL_VLPhysicalPackageStorageEnclosure.h"
#include "enclosures/ZEL_VLStorageEnclosure.h"
#include "enclosures/ZEL_VLStorageEnclosureDriveCage.h"
#include "enclosures/ZEL_VLStorageEnclosureEnclosureLocation.h"
#include "enclosures/ZEL_VLStorageEnclosureLocation.h"
#include "enclosures/ZEL_VLStorageEnclosureProcessor.h"
#include "enclosures/ZEL_VLStorageEnclosureProcessorEnclosureFirmware.h"
#include "enclosures/ZEL_VLStorageEnclosureStorageEnclosureProcessor.h"

namespace ZEL {

namespace {

// Wraps the cast in a plain function, so that every instantiation has the same signature and its
// address fits the table below. A null instance gives false.
template <class Element>
bool holds(CmpiManagedInstance* instance) {
  return dynamic_cast<Element*>(instance) != nullptr;
}

// One row of the removal scan: the class it applies to and its log text.
struct RemovalRow {
  // Used to narrow the collection query, while appliesTo tests the instances that come back. Both
  // have to mean the same class, or the row matches nothing it fetched.
  const char* className;
  bool (*appliesTo)(CmpiManagedInstance* instance);
  const char* logText;
};

// A new enclosure element class needs a row here as well as a make call in add(); without the row,
// elementsOf would not list its instances and they would outlive their enclosure.
const RemovalRow kRemovalRows[] = {
    {ZEL_VLDriveCage::kClassName, &holds<ZEL_VLDriveCage>, "found drive cage to remove"},
    {ZEL_VLDriveCageLocation::kClassName, &holds<ZEL_VLDriveCageLocation>,
     "found drive cage location to remove"},
    {ZEL_VLStorageEnclosure::kClassName, &holds<ZEL_VLStorageEnclosure>,
     "found enclosure to remove"},
    {ZEL_VLStorageEnclosureLocation::kClassName, &holds<ZEL_VLStorageEnclosureLocation>,
     "found enclosure location to remove"},
    {ZEL_VLStorageEnclosureProcessor::kClassName, &holds<ZEL_VLStorageEnclosureProcessor>,
     "found enclosure processor to remove"},
    {ZEL_VLEnclosureFirmware::kClassName, &holds<ZEL_VLEnclosureFirmware>,
     "found enclosure processor firmware to remove"},
};

// The values are positional, so their order has to follow the record's declaration. The record
// carries the raw cage pointer and must not be used once that cage is destroyed.
DriveCagePathRecord recordOf(ZEL_VLDriveCage* cage) {
  return DriveCagePathRecord{cage->getSerialNumber(), cage->getControllerNumber(),
                             cage->getEnclosureBoxNumber(), cage->getPaths(), cage};
}

}  // namespace

EnclosureFamily::EnclosureFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

// An enclosure with a firmware version yields 13 instances, one without yields 11. The pointers
// returned by the sink are handed straight to the associations, which is why no association can
// move above the elements it joins.
void EnclosureFamily::add(InstanceSink& sink, int controllerNumber,
                          VeloraArrayController* controller, const VeloraArrayEnclosure& enclosure,
                          ZEL_VLArraySystem* arraySystem, ZEL_VLPhysicalPackage* package,
                          std::vector<DriveCagePathRecord>& driveCagePaths) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  const int n = controllerNumber;
  VeloraArrayController* c = controller;
  auto* storageEnclosure = sink.make<ZEL_VLStorageEnclosure>(log, ns, n, enclosure, c);
  sink.make<ZEL_VLPhysicalPackageStorageEnclosure>(log, ns, package, storageEnclosure);
  auto* location = sink.make<ZEL_VLStorageEnclosureLocation>(log, ns, n, enclosure, c);
  sink.make<ZEL_VLStorageEnclosureEnclosureLocation>(log, ns, storageEnclosure, location);
  auto* processor = sink.make<ZEL_VLStorageEnclosureProcessor>(log, ns, n, enclosure, c);
  sink.make<ZEL_VLStorageEnclosureStorageEnclosureProcessor>(log, ns, storageEnclosure, processor);
  sink.make<ZEL_VLArraySystemStorageEnclosureProcessor>(log, ns, arraySystem, processor);
  // A firmware whose version is not known at first sight is never reported.
  if (!enclosure.getFWVersion().empty()) {
    // The pointer is needed just for the association below, so element and association share the
    // condition: without a version neither exists, and no association is left pointing at a
    // missing firmware.
    auto* firmware = sink.make<ZEL_VLEnclosureFirmware>(log, ns, n, enclosure, c);
    sink.make<ZEL_VLStorageEnclosureProcessorEnclosureFirmware>(log, ns, processor, firmware);
  }
  auto* cage = sink.make<ZEL_VLDriveCage>(log, ns, n, enclosure, c);
  // The record has to be in the list before linkDiskPackage runs for the disks of this enclosure,
  // or their packages get no association with this cage.
  driveCagePaths.push_back(recordOf(cage));
  auto* cageLocation = sink.make<ZEL_VLDriveCageLocation>(log, ns, n, enclosure, c);
  sink.make<ZEL_VLDriveCageDriveCageLocation>(log, ns, cage, cageLocation);
  sink.make<ZEL_VLStorageEnclosureDriveCage>(log, ns, storageEnclosure, cage);
}

// With records for (controller 1, box 1), (1, 2) and (2, 2), a package on controller 1, box 2 is
// tied to the second alone. The loop does not stop at a match, so two records with the same pair
// give two associations, and no match gives none.
void EnclosureFamily::linkDiskPackage(InstanceSink& sink,
                                      const std::vector<DriveCagePathRecord>& driveCagePaths,
                                      ZEL_VLDiskPhysicalPackage* package) const {
  for (const DriveCagePathRecord& record : driveCagePaths) {
    if (record.controllerNumber != package->getControllerNumber()) continue;
    if (record.enclosureBoxNumber != package->getEnclosureBoxNumber()) continue;
    sink.make<ZEL_VLDriveCageDiskPhysicalPackage>(_logger, _namespace, record.cage, package);
  }
}

// Appends to the caller's vector without clearing it. Cages form the outer loop, which keeps the
// collection's order whatever the order of `current`.
void EnclosureFamily::currentDriveCages(CmpiManagedInstanceCollection& collection,
                                        int controllerNumber,
                                        const std::vector<VeloraArrayEnclosure>& current,
                                        std::vector<DriveCagePathRecord>& driveCagePaths) const {
  for (ZEL_VLDriveCage* cage : heldInstancesOf<ZEL_VLDriveCage>(collection)) {
    for (const VeloraArrayEnclosure& enclosure : current) {
      if (!cage->standsFor(controllerNumber, enclosure)) continue;
      _logger.info("found current vlDriveCage");
      driveCagePaths.push_back(recordOf(cage));
    }
  }
}

std::vector<CmpiCpp::CmpiObjectPath> EnclosureFamily::elementsOf(
    CmpiManagedInstanceCollection& collection, int controllerNumber,
    const std::vector<VeloraArrayEnclosure>& removed) const {
  std::vector<CmpiCpp::CmpiObjectPath> paths;
  // With nothing removed no element could match, so the collection is not scanned at all.
  if (removed.empty()) return paths;
  for (CmpiManagedInstance* instance : collection.getManagedInstances(classNamesOf(kRemovalRows))) {
    // The collection hands out the general instance type, but standsFor belongs to
    // EnclosureElement, so the instance is converted once before the rows and enclosures are
    // tried.
    auto* element = dynamic_cast<EnclosureElement*>(instance);
    if (element == nullptr) continue;
    for (const RemovalRow& row : kRemovalRows) {
      if (!row.appliesTo(instance)) continue;
      for (const VeloraArrayEnclosure& enclosure : removed) {
        if (!element->standsFor(controllerNumber, enclosure)) continue;
        _logger.info("%s", row.logText);
        // Paths are returned instead of pointers, so the caller can still name the elements while
        // it deletes associations first.
        paths.push_back(element->getPath());
      }
    }
  }
  return paths;
}

}  // namespace ZEL

/*
 * Ties an element to its physical disk through four plain values copied at construction: serial
 * number, model, enclosure box number and bay. Matching and naming work from these values alone,
 * while findDisk uses them to look the disk up in the controller's last polled list and throws
 * when it is no longer there. A derived class that reports live data therefore calls findDisk
 * first and hands the record it gets to newDeviceInstance.
 */
#include "disks/DiskElement.h"

#include "CmpiCpp/CmpiStatus.h"
#include "VeloraArrayFunctions.h"
#include "core/base/StorageIdentifiers.h"

#include <optional>
#include <string>
#include <vector>

namespace ZEL {
namespace {

// The status of a request for an element whose disk is gone.
const int kDiskGone = 100;

}  // namespace

// The not-found text is kept as a pointer and not copied, so it must outlive the element, as a
// string literal does.
DiskElement::DiskElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
                         const char* className, const char* notFoundText, DiskLookup lookup)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _notFoundText(notFoundText),
      _lookup(lookup),
      _serialNumber(disk.getSerialNumber()),
      _model(disk.getModel()),
      _enclosureBoxNumber(disk.getEnclosureBoxNumber()),
      _bay(disk.getBay()) {}

bool DiskElement::hasSerial() const {
  return hasSerialNumber(_serialNumber);
}

// The controller number counts only for an element without a serial number, because box 1, bay 3
// can exist behind two controllers at once.
bool DiskElement::standsFor(const VeloraArrayPhysicalDisk& disk, int controllerNumber) const {
  if (!hasSerialNumber(_serialNumber) && getControllerNumber() != controllerNumber) return false;
  return diskMatches(disk, _serialNumber, _enclosureBoxNumber, _bay);
}

std::string DiskElement::serialNumberName() const {
  return hasSerial() ? _serialNumber : std::string();
}

// Only these four fields are set, so the record is no source for paths, configuration or status;
// those come from findDisk.
VeloraArrayPhysicalDisk DiskElement::identity() const {
  VeloraArrayPhysicalDisk::Values values;
  values.serialNumber = _serialNumber;
  values.model = _model;
  values.enclosureBoxNumber = _enclosureBoxNumber;
  values.bay = _bay;
  return VeloraArrayPhysicalDisk(values);
}

// Under kSerialOnly the box and bay go in as 0, so the kept location plays no part in the search
// even when it is known.
VeloraArrayPhysicalDisk DiskElement::findDisk(const char* notFoundText) {
  const bool byLocation = _lookup == DiskLookup::kSerialOrLocation;
  const int box = byLocation ? _enclosureBoxNumber : 0;
  const int bay = byLocation ? _bay : 0;
  std::optional<VeloraArrayPhysicalDisk> found;
  // Only the disk found is copied out of the polled list.
  const VeloraArrayController::PhysicalDisks disks = controller()->sharedLastPhysicalDisks();
  // The index is valid only for the list held in `disks`. Search and copy must use that same list,
  // since a later call to the controller may return another one.
  const int index = findPhysicalDiskInVector(_serialNumber, box, bay, *disks);
  if (index >= 0) found = (*disks)[static_cast<std::size_t>(index)];
  if (!found) {
    // A text given by the caller goes before the class's own, and the log line and the status
    // carry the same one.
    const char* text = notFoundText != nullptr ? notFoundText : _notFoundText;
    logger().error("%s", text);
    throw CmpiCpp::CmpiStatus(kDiskGone, text);
  }
  return *found;
}

// `disk` should be a record from findDisk, because ElementName is built from its paths and current
// bay, while Name comes from the kept serial number.
CmpiCpp::CmpiInstance DiskElement::newDeviceInstance(const VeloraArrayPhysicalDisk& disk) {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  instance.addProperty("Name", serialNumberName());
  instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
  return instance;
}

}  // namespace ZEL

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

// A record of the identity values of `disk` alone.
VeloraArrayPhysicalDisk identityOf(const VeloraArrayPhysicalDisk& disk) {
  VeloraArrayPhysicalDisk::Values values;
  values.serialNumber = disk.getSerialNumber();
  values.model = disk.getModel();
  values.enclosureBoxNumber = disk.getEnclosureBoxNumber();
  values.bay = disk.getBay();
  return VeloraArrayPhysicalDisk(values);
}

}  // namespace

DiskElement::DiskElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
                         const char* className, const char* notFoundText, DiskLookup lookup)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _notFoundText(notFoundText),
      _lookup(lookup),
      _identity(identityOf(disk)) {}

bool DiskElement::hasSerial() const {
  return hasSerialNumber(_identity.getSerialNumber());
}

bool DiskElement::standsFor(const VeloraArrayPhysicalDisk& disk, int controllerNumber) const {
  const std::string serial = _identity.getSerialNumber();
  if (!hasSerialNumber(serial) && getControllerNumber() != controllerNumber) return false;
  return diskMatches(disk, serial, _identity.getEnclosureBoxNumber(), _identity.getBay());
}

std::string DiskElement::serialNumberName() const {
  return hasSerial() ? _identity.getSerialNumber() : std::string();
}

VeloraArrayPhysicalDisk DiskElement::findDisk(const char* notFoundText) {
  const bool byLocation = _lookup == DiskLookup::kSerialOrLocation;
  const std::string serialNumber = _identity.getSerialNumber();
  const int box = byLocation ? _identity.getEnclosureBoxNumber() : 0;
  const int bay = byLocation ? _identity.getBay() : 0;
  std::optional<VeloraArrayPhysicalDisk> found;
  // Only the disk found is copied out of the polled list.
  const VeloraArrayController::PhysicalDisks disks = controller()->sharedLastPhysicalDisks();
  const int index = findPhysicalDiskInVector(serialNumber, box, bay, *disks);
  if (index >= 0) found = (*disks)[static_cast<std::size_t>(index)];
  if (!found) {
    const char* text = notFoundText != nullptr ? notFoundText : _notFoundText;
    logger().error("%s", text);
    throw CmpiCpp::CmpiStatus(kDiskGone, text);
  }
  return *found;
}

CmpiCpp::CmpiInstance DiskElement::newDeviceInstance(const VeloraArrayPhysicalDisk& disk) {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  instance.addProperty("Name", serialNumberName());
  instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
  return instance;
}

}  // namespace ZEL

// DiskFirmwareIdentity: the shape the firmware identities of one physical disk
// share (the disk's own firmware and its drive carrier's two images).
//
// Key: InstanceID ("NVT:", the class name, "-", the kept serial number's
// words joined). Data: the disk found again by serial number alone in a fresh
// copy of the controller's last polled disk list on every request; a disk
// that is gone ends the request with status 100 and "getInstance,
// findPhysicalDiskInVector could not find drive based on serial #". Every
// such identity reports its display text as caption, names and description,
// the firmware classification, a fixed OK status, the disk's manufacturer and
// the disk's model as target type and identity information; a class adds
// only its version properties. Instances are created by the disk family, and
// only for a disk with a serial number, and owned by the provider's
// collection; no lock of their own (the provider's mutex covers every call).
#pragma once

#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class DiskFirmwareIdentity : public DiskElement {
 public:
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  // `displayText` names the firmware in Caption, ElementName, Name,
  // Description, ClassificationDescriptions and StatusDescriptions.
  DiskFirmwareIdentity(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
                       const char* className, const char* displayText);

  KeyList keys(const VeloraArrayControllerData& data) const override;

  // The class's version properties, from the found disk; they stand between
  // HealthState and TargetTypes.
  virtual void addVersion(const CmpiCpp::CmpiInstance& instance,
                          const VeloraArrayPhysicalDisk& disk) const = 0;

 private:
  const char* const _displayText;
};

}  // namespace ZEL

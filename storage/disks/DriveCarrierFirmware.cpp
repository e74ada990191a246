/*
 * Supplies the version properties of a drive carrier's firmware image, and leaves the rest of the
 * instance to DiskFirmwareIdentity. The derived class only answers the revision number, which is
 * read once per request and published in two forms.
 */
#include "disks/DriveCarrierFirmware.h"

#include <algorithm>
#include <string>

namespace ZEL {

DriveCarrierFirmware::DriveCarrierFirmware(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber,
                                           const VeloraArrayPhysicalDisk& disk,
                                           VeloraArrayController* controller, const char* className,
                                           const char* displayText)
    : DiskFirmwareIdentity(logger, nameSpace, controllerNumber, disk, controller, className,
                           displayText) {}

// The two forms can differ: a revision of 70000 gives MajorVersion 4464 (70000 - 65536) but
// VersionString "70000", and -1 gives 65535 and "0".
void DriveCarrierFirmware::addVersion(const CmpiCpp::CmpiInstance& instance,
                                      const VeloraArrayPhysicalDisk& disk) const {
  const int raw = revision(disk);
  // The low 16 bits of the revision as read: -1 is 65535.
  instance.addProperty("MajorVersion", static_cast<unsigned short>(raw));
  instance.addProperty("VersionString", std::to_string(std::max(raw, 0)));
}

}  // namespace ZEL

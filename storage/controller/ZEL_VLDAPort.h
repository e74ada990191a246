// ZEL_VLDAPort: the drive-array port of one RAID controller, a logical port of
// its array system.
//
// Keys: CreationClassName, SystemCreationClassName ("ZEL_VLArraySystem"),
// SystemName (the controller identifier), DeviceID (the controller's serial
// number, or "ZEL_VLDAPort-<controller number>" without one). Data: the
// controller's last polled data, read on every request: location, PCI slot
// number (the port type) and controller status (the port status). Created
// once per controller by the discovery and owned by the provider's
// collection; the controller object belongs to the data source.
//
// The device helpers below are shared with the SCSI protocol endpoint and
// controller of the same controller, which are keyed and report their status
// the same way.
#pragma once

#include "core/base/ControllerElement.h"
#include "core/base/StatusTriple.h"

#include <string>
#include <utility>
#include <vector>

namespace ZEL {

class ZEL_VLDAPort : public ControllerElement {
 public:
  ZEL_VLDAPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
               VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
};

// The keys of a device of the controller's array system, in path order.
using ArraySystemDeviceKeys = std::vector<std::pair<const char*, std::string>>;

// CreationClassName = `className`, SystemCreationClassName, SystemName = the
// controller identifier, and `idKey` = the controller's serial number, or
// `className`-<controller number> when it cannot be read or is blank.
ArraySystemDeviceKeys arraySystemDeviceKeys(const VeloraArrayControllerData& data,
                                            int controllerNumber, const char* className,
                                            const char* idKey);
void addArraySystemDeviceKeys(CmpiCpp::CmpiObjectPath& path, const ArraySystemDeviceKeys& keys);
void addArraySystemDeviceKeys(const CmpiCpp::CmpiInstance& instance,
                              const ArraySystemDeviceKeys& keys);

// The status triple of `status`, then EnabledDefault 2, EnabledState 5 and
// RequestedState 12.
void addArraySystemDeviceStatus(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status);

}  // namespace ZEL

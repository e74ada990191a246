// ZEL_VLFirmware: the firmware of one RAID controller as a CIM software
// identity.
//
// Key: InstanceID ("NVT:ZEL_VLFirmware-" and the controller number). Data: the
// controller's last polled data, read again on every request: manufacturer,
// firmware version (split into major and minor numbers where the text allows)
// and model (element name, target type and identity information); a value the
// data source cannot deliver leaves out what depends on it. The status is
// fixed: always OK. Created once per controller by the discovery and owned by
// the provider's collection.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLFirmware : public ControllerElement {
 public:
  ZEL_VLFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                 VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL

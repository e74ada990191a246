// ZEL_VLPortController: one RAID controller as the port controller of its
// array system, the device that owns the controller's ports.
//
// Keys: CreationClassName, SystemCreationClassName ("ZEL_VLArraySystem"),
// SystemName (the controller identifier), DeviceID (the controller serial
// number as read, else "ZEL_VLPortController-" and the controller number).
// Data: the controller's last polled data, read again on every request: the
// operational status as the status triple, the controller type as
// OtherControllerType. Created once per controller by the discovery and owned
// by the provider's collection.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLPortController : public ControllerElement {
 public:
  ZEL_VLPortController(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

 private:
  std::string deviceId(const VeloraArrayControllerData& data) const;
};

}  // namespace ZEL

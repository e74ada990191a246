// ZEL_VLPortController: one RAID controller as the port controller of its
// array system, the device that owns the controller's ports.
//
// Keys (ArraySystemDevice): CreationClassName, SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier), DeviceID (the
// controller serial number as read, also blank, else "ZEL_VLPortController-"
// and the controller number).
// Data: the controller's last polled data, read again on every request: the
// operational status as the status triple, the controller type as
// OtherControllerType. Created once per controller by the discovery and owned
// by the provider's collection.
#pragma once

#include "core/base/ArraySystemDevice.h"

#include <string>

namespace ZEL {

class ZEL_VLPortController : public ArraySystemDevice {
 public:
  ZEL_VLPortController(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

// ZEL_VLSCSIProtocolController: the SCSI protocol controller through which one
// controller's array system exposes its logical drives to the host.
//
// Keys (ArraySystemDevice): CreationClassName, SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier), DeviceID (the
// controller's serial number, or "ZEL_VLSCSIProtocolController-<controller number>"
// without one).
// Data: the controller's identity and location from its last polled data,
// read on every request; the status is always OK. Created once per controller
// by the discovery and owned by the provider's collection; the controller
// object belongs to the data source. The periodic worker finds it by its
// controller number to join new storage volumes to it.
#pragma once

#include "core/base/ArraySystemDevice.h"

#include <string>

namespace ZEL {

class ZEL_VLSCSIProtocolController : public ArraySystemDevice {
 public:
  static constexpr const char* kClassName = "ZEL_VLSCSIProtocolController";

  ZEL_VLSCSIProtocolController(Logger& logger, const std::string& nameSpace, int controllerNumber,
                               VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  int getControllerNumber() const { return controllerNumber(); }
};

}  // namespace ZEL

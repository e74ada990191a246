// ZEL_VLDAPort: the drive-array port of one RAID controller, a logical port of
// its array system.
//
// Keys (ArraySystemDevice): CreationClassName, SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier), DeviceID (the
// controller's serial number, or "ZEL_VLDAPort-<controller number>" without
// one). Data: the controller's last polled data, read on every request:
// location, PCI slot number (the port type) and controller status (the port
// status). Created once per controller by the discovery and owned by the
// provider's collection; the controller object belongs to the data source.
#pragma once

#include "core/base/ArraySystemDevice.h"

#include <string>

namespace ZEL {

class ZEL_VLDAPort : public ArraySystemDevice {
 public:
  ZEL_VLDAPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
               VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

// ZEL_VLSCSIProtocolEndpoint: the SCSI protocol endpoint of one RAID
// controller on its PCI connection toward the host.
//
// Keys (ArraySystemDevice): CreationClassName, SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier), Name (the
// controller's serial number, or "ZEL_VLSCSIProtocolEndpoint-<controller number>"
// without one).
// Data: the controller's identity and location from its last polled data,
// read on every request; the status is always OK. Created once per controller
// by the discovery and owned by the provider's collection; the controller
// object belongs to the data source.
#pragma once

#include "core/base/ArraySystemDevice.h"

#include <string>

namespace ZEL {

class ZEL_VLSCSIProtocolEndpoint : public ArraySystemDevice {
 public:
  ZEL_VLSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace, int controllerNumber,
                             VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

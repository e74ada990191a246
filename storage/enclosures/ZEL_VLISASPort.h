// ZEL_VLISASPort: one SAS port of a RAID controller, on the controller's own
// (initiator) side.
//
// Keys (InitiatorSasElement): CreationClassName, SystemCreationClassName,
// SystemName, DeviceID ("<controller serial>:<port name>"). Data: the port name
// given at construction and the controller's last polled data; the status is
// always OK, nothing of the port's state is read. Created by the discovery once
// per port name the controller reports, never removed; owned by the provider's
// collection, the controller object belongs to the data source. No lock of its
// own: the provider lock covers every call.
#pragma once

#include "enclosures/InitiatorSasElement.h"

#include <string>

namespace ZEL {

class ZEL_VLISASPort : public InitiatorSasElement {
 public:
  ZEL_VLISASPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                 VeloraArrayController* controller, const std::string& portName);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

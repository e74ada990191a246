// ZEL_VLISASSCSIProtocolEndpoint: the SCSI protocol endpoint that one SAS port
// of a RAID controller carries, on the controller's own (initiator) side.
//
// Keys (InitiatorSasElement): CreationClassName, SystemCreationClassName,
// SystemName, Name ("<controller serial>:<port name>"). Data: the port name
// given at construction and the controller's last polled data; the status is
// always OK. Created by the discovery once per port name the controller
// reports, never removed; the initiator end of the initiator-target-logical-
// unit paths of the controller's disks, matched to their target endpoints by
// port name and controller number. Owned by the provider's collection. No lock
// of its own: the provider lock covers every call.
#pragma once

#include "enclosures/InitiatorSasElement.h"

#include <string>

namespace ZEL {

class ZEL_VLISASSCSIProtocolEndpoint : public InitiatorSasElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLISASSCSIProtocolEndpoint";

  ZEL_VLISASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                 VeloraArrayController* controller, const std::string& portName);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

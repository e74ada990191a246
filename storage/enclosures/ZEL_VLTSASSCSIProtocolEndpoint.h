// ZEL_VLTSASSCSIProtocolEndpoint: the SCSI protocol endpoint that a physical
// disk's SAS port carries on one of its paths (the target side of the path).
//
// Keys (TargetSasElement): CreationClassName, SystemCreationClassName,
// SystemName, Name (the same identifier as the path's ZEL_VLTSASPort). Data:
// the disk's identity and the path copied at construction, with the path's
// status at that moment (Path, and the State of the logical-unit paths that
// end here); it is never refreshed. The status triple is always OK. Lifetime
// and ownership as ZEL_VLTSASPort. No lock of its own: the provider lock
// covers every call.
#pragma once

#include "enclosures/TargetSasElement.h"

#include <string>

namespace ZEL {

class ZEL_VLTSASSCSIProtocolEndpoint : public TargetSasElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLTSASSCSIProtocolEndpoint";

  ZEL_VLTSASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                 const VeloraArrayPhysicalDisk& disk,
                                 const VeloraArrayPhysicalPath& path, int pathIndex,
                                 VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  // The path's status as read at construction.
  int getPathStatus() const { return _pathStatus; }

 private:
  const int _pathStatus;
};

}  // namespace ZEL

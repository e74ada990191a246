// ZEL_VLTSASPort: a physical disk's SAS port on one of its paths (the target
// side of the path).
//
// Keys (TargetSasElement): CreationClassName, SystemCreationClassName,
// SystemName, DeviceID ("<model>-<serial>:<path index>", or
// "<port>:<box>:<bay>:<path index>" without a serial number). Data: the disk's
// identity and the path copied at construction; the status is always OK.
// Created with the disk's instances (one per path) and for a path a held disk
// gains; removed with its disk, whichever path it stands for. Owned by the
// provider's collection. No lock of its own: the provider lock covers every
// call.
#pragma once

#include "enclosures/TargetSasElement.h"

#include <string>

namespace ZEL {

class ZEL_VLTSASPort : public TargetSasElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLTSASPort";

  ZEL_VLTSASPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                 const VeloraArrayPhysicalDisk& disk, const VeloraArrayPhysicalPath& path,
                 int pathIndex, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;
};

}  // namespace ZEL

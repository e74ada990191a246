// ZEL_VLArrayControllerPhysicalPackage: one RAID controller's card as the
// physical package of its array controller.
//
// Keys: CreationClassName, Tag (the controller identifier, the same Tag as the
// controller's ZEL_VLPhysicalPackage). Reports the same identity data as that
// package (ControllerPackage), with SerialNumber and Name ahead of
// ElementName. Data: the controller's last polled data, read again on every
// request. Created once per controller by the discovery and owned by the
// provider's collection.
#pragma once

#include "core/base/ControllerPackage.h"

#include <string>

namespace ZEL {

class ZEL_VLArrayControllerPhysicalPackage : public ControllerPackage {
 public:
  ZEL_VLArrayControllerPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                       int controllerNumber, VeloraArrayController* controller);
};

}  // namespace ZEL

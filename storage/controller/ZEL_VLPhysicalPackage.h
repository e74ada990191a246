// ZEL_VLPhysicalPackage: one RAID controller's card as the physical package of
// its array system.
//
// Keys: CreationClassName, Tag (the controller identifier). Data: the
// controller's last polled data, read again on every request: location text,
// serial number, manufacturer and model, in the shape of ControllerPackage
// with SerialNumber and Name after ElementName; a value the data source cannot
// deliver leaves its property out. Created once per controller by the
// discovery and owned by the provider's collection; the periodic worker finds
// a controller's package by its controller number, as the group end of the
// enclosures that appear later.
#pragma once

#include "core/base/ControllerPackage.h"

#include <string>

namespace ZEL {

class ZEL_VLPhysicalPackage : public ControllerPackage {
 public:
  static constexpr const char* kClassName = "ZEL_VLPhysicalPackage";

  ZEL_VLPhysicalPackage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                        VeloraArrayController* controller);

  int getControllerNumber() const { return controllerNumber(); }
};

}  // namespace ZEL

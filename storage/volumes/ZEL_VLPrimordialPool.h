// ZEL_VLPrimordialPool: the raw capacity of all physical disks of one
// controller.
//
// Key: InstanceID "ZEL_VLPrimordialPool-" and the controller number. Data:
// the controller's location name, serial number and disks, read again on
// every getInstance (PoolElement). One per controller, made by the discovery's
// pool step and never removed; owned by the provider's collection. No lock of
// its own.
#pragma once

#include "volumes/PoolElement.h"

#include <string>

namespace ZEL {

class ZEL_VLPrimordialPool : public PoolElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLPrimordialPool";

  ZEL_VLPrimordialPool(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       VeloraArrayController* controller);

  int getControllerNumber() const { return controllerNumber(); }
};

}  // namespace ZEL

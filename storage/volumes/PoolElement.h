// PoolElement: what the primordial pool and the storage pool of a controller
// share.
//
// A pool stands for a controller's raw capacity (the primordial pool) or its
// one array (the storage pool). On top of the controller element (namespace,
// own logger, controller number, non-owning controller pointer, "cxtor()" and
// "dxtor()") it keeps three plain texts fixed at construction: the tail of its
// InstanceID after the class name and controller number, the tail of its
// ElementName after the controller's location name and the tail of its PoolID
// after the controller's serial number. Every getInstance reads the
// controller's data and disks again; nothing is cached. No lock of its own:
// the provider's mutex covers every call.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class PoolElement : public ControllerElement {
 public:
  // InstanceID, ElementName, PoolID (left out when the serial number cannot be
  // read), TotalManagedSpace from the last poll's disks and
  // RemainingManagedSpace from a fresh read of the disks.
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  struct Tails {
    std::string instanceId;
    std::string elementName;
    std::string poolId;
  };

  PoolElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
              VeloraArrayController* controller, const char* className, Tails tails);

  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  const Tails _tails;
};

}  // namespace ZEL

// ZEL_VLStoragePool: the one array of a controller, from which its logical
// drives are allocated.
//
// Key: InstanceID "ZEL_VLStoragePool-", the controller number, "-" and the
// array id. Data: the controller's location name, serial number and disks,
// read again on every getInstance (PoolElement); of the array record it keeps
// only a copy of the id. One per controller (array id "1"), made by the
// discovery's pool step and never removed; owned by the provider's
// collection. The worker finds it by controller number and array id. No lock
// of its own.
#pragma once

#include "VeloraArrayQDLArray.h"
#include "volumes/PoolElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStoragePool : public PoolElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStoragePool";

  ZEL_VLStoragePool(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayQDLArray& array, VeloraArrayController* controller);

  int getControllerNumber() const { return controllerNumber(); }
  std::string getArrayID() const { return _arrayId; }

 private:
  const std::string _arrayId;
};

}  // namespace ZEL

// ArraySystemDevice: the keys every device of a controller's array system
// shares (its drive-array port, SCSI protocol endpoint and controller, and its
// port controller).
//
// Keys: CreationClassName (the class), SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier) and the
// class's identifier key: the controller's serial number, or
// "<class>-<controller number>" when it cannot be read (and, as the class
// says, when it is blank). A class adds only its own properties in
// getInstance. Data, ownership and threading as ControllerElement.
#pragma once

#include "core/base/ControllerElement.h"
#include "core/base/ElementKeys.h"

#include <string>

namespace ZEL {

class ArraySystemDevice : public ControllerElement {
 protected:
  ArraySystemDevice(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller, const char* className, const char* idKey);

  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  const char* const _idKey;
};

}  // namespace ZEL

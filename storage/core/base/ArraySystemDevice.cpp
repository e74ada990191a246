/*
 * Derives a device's keys from the controller data passed in, the class name and controller number
 * held by the base, and the subclass's key name.
 */
#include "core/base/ArraySystemDevice.h"

namespace ZEL {

// Only the `idKey` pointer is kept, so its text must outlive the element, as a literal does.
ArraySystemDevice::ArraySystemDevice(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller,
                                     const char* className, const char* idKey)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _idKey(idKey) {}

KeyList ArraySystemDevice::keys(const VeloraArrayControllerData& data) const {
  return arraySystemDeviceKeys(data, controllerNumber(), className(), _idKey);
}

}  // namespace ZEL

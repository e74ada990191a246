#include "core/base/ArraySystemDevice.h"

namespace ZEL {

ArraySystemDevice::ArraySystemDevice(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller,
                                     const char* className, const char* idKey,
                                     BlankSerial blankSerial)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _idKey(idKey),
      _blankSerial(blankSerial) {}

KeyList ArraySystemDevice::keys(const VeloraArrayControllerData& data) const {
  return arraySystemDeviceKeys(data, controllerNumber(), className(), _idKey, _blankSerial);
}

}  // namespace ZEL

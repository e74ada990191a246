/*
 * Configures ControllerPackage for the array system's package: the constructor picks the class
 * name and the place of the serial number, nothing more.
 */
#include "controller/ZEL_VLPhysicalPackage.h"

namespace ZEL {
ZEL_VLPhysicalPackage::ZEL_VLPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                             int controllerNumber,
                                             VeloraArrayController* controller)
    : ControllerPackage(logger, nameSpace, controllerNumber, controller, kClassName,
                        SerialPlace::kAfterElementName) {}

}  // namespace ZEL

/*
 * Supplies the class name and the serial number's place before ElementName; ControllerPackage does
 * the rest from the controller passed through the constructor.
 */
#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArrayControllerPhysicalPackage";

}  // namespace

ZEL_VLArrayControllerPhysicalPackage::ZEL_VLArrayControllerPhysicalPackage(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    VeloraArrayController* controller)
    : ControllerPackage(logger, nameSpace, controllerNumber, controller, kClassName,
                        SerialPlace::kBeforeElementName) {}

}  // namespace ZEL

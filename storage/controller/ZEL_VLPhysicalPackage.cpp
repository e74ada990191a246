#include "controller/ZEL_VLPhysicalPackage.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLPhysicalPackage";

}  // namespace

ZEL_VLPhysicalPackage::ZEL_VLPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                             int controllerNumber,
                                             VeloraArrayController* controller)
    : ControllerPackage(logger, nameSpace, controllerNumber, controller, kClassName,
                        SerialPlace::kAfterElementName) {}

}  // namespace ZEL

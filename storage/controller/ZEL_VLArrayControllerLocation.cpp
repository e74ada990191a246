#include "controller/ZEL_VLArrayControllerLocation.h"

#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/ZELPhysloc.h"
#include "controller/ZEL_VLArraySystemLocation.h"
#include "core/base/StorageIdentifiers.h"
#include "kxbmic.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArrayControllerLocation";

const char* const kUnknownLocation = "MRA function call 'getPhysloc' returned as unknown location";
const char* const kVectorsLogged =
    "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.";
const char* const kVectorsThrown =
    "lengths do not match for index arrays LocationInfo and LocationInfoDesc.";

// The location library's short text of `location`.
std::string positionText(physloc_t location) {
  char text[BMC_PHYSLOC_STR_MAX] = {};
  BMC_physloc_to_str(&location, text);
  text[BMC_PHYSLOC_STR_MAX - 1] = '\0';
  return text;
}

std::string caption(bool readable, const physloc_t& location) {
  const int type = controllerLocationType(location);
  const char* prefix = !readable                           ? "Velora Array in Slot Unknown"
                       : type == BMC_PHYSLOC_TYPE_PCI_SLOT ? "Velora Array in "
                       : type == BMC_PHYSLOC_TYPE_EXTERNAL ? "Velora Array External "
                                                           : "Velora Array ";
  return prefix + ZELPhysloc::physlocToHWLocation(location);
}

}  // namespace

ZEL_VLArrayControllerLocation::ZEL_VLArrayControllerLocation(Logger& logger,
                                                             const std::string& nameSpace,
                                                             int controllerNumber,
                                                             VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLArrayControllerLocation::getPath() {
  const VeloraArrayControllerData data = lastData();
  physloc_t location;
  if (!readControllerLocation(data, location)) logger().info("%s", kUnknownLocation);
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("Name", makePhyslocControllerId(data, controllerNumber()));
  path.addKey("PhysicalPosition", positionText(location));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLArrayControllerLocation::getInstance() {
  const VeloraArrayControllerData data = lastData();
  physloc_t location;
  const bool readable = readControllerLocation(data, location);
  const std::string position = positionText(location);

  ControllerLocationVectors vectors;
  if (ZELPhysloc::createLocationInfoVectors(position, &vectors.texts, &vectors.codes) != 0) {
    logger().error("%s", kVectorsLogged);
    throw CmpiCpp::CmpiStatus(100, kVectorsThrown);
  }

  const std::string text = caption(readable, location);
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("Name", makePhyslocControllerId(data, controllerNumber()));
  instance.addProperty("PhysicalPosition", position);
  instance.addProperty("Caption", text);
  instance.addProperty("Description", text);
  instance.addProperty("ElementName", text);
  instance.addProperty("ElementLocationTag", ZELPhysloc::physlocToHWLocation(location));
  instance.addProperty("ElementLocationTagDesc", static_cast<unsigned short>(23));
  instance.addProperty("LocationInformation", vectors.textArray());
  instance.addProperty("LocationInfoDesc", vectors.codeArray());
  return instance;
}

}  // namespace ZEL

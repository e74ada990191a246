#include "controller/ZEL_VLArraySystemLocation.h"

#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/ZELPhysloc.h"
#include "ZEL/ZELUtil.h"
#include "core/base/CimArrays.h"
#include "core/base/StorageIdentifiers.h"

#include <cmpidt.h>

#include <cstring>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArraySystemLocation";

const char* const kVectorsLogged =
    "lengths do not match for indexed arrays locationInfo and LocationInfoDesc.";
const char* const kVectorsThrown =
    "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.";

const int kPciSlot = BMC_PHYSLOC_TYPE_PCI_SLOT;
// The description code of the slot-number entry, element 0 of the vectors.
const unsigned short kSlotNumberDesc = 3;

bool isNullLocation(const physloc_t& location) {
  return std::memcmp(location.bytes, BMC_physloc_NULL.bytes, sizeof location.bytes) == 0;
}

// The slot number of a controller in a PCI slot, the controller number of any
// other.
std::string physicalPosition(const VeloraArrayControllerData& data, int controllerNumber) {
  physloc_t location;
  if (readControllerLocation(data, location) && controllerLocationType(location) == kPciSlot) {
    return std::to_string(static_cast<unsigned>(location.bytes[2]));
  }
  return std::to_string(controllerNumber);
}

}  // namespace

bool readControllerLocation(const VeloraArrayControllerData& data, physloc_t& location) {
  location = BMC_physloc_NULL;
  return data.getPhysloc(location) == 0;
}

int controllerLocationType(const physloc_t& location) {
  return location.bytes[0] & 0x0f;
}

CmpiCpp::CmpiArray ControllerLocationVectors::textArray() const {
  return stringArray(texts);
}

CmpiCpp::CmpiArray ControllerLocationVectors::codeArray() const {
  CmpiCpp::CmpiArray array = CmpiCpp::makeCmpiArray(
      CmpiCpp::CmpiBroker(ZELUtil::getBroker()), static_cast<unsigned>(codes.size()), CMPI_uint16);
  unsigned index = 0;
  for (unsigned short code : codes) array.setElementAt(index++, code);
  return array;
}

ZEL_VLArraySystemLocation::ZEL_VLArraySystemLocation(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLArraySystemLocation::getPath() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("Name", makePhyslocControllerId(data, controllerNumber()));
  path.addKey("PhysicalPosition", physicalPosition(data, controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLArraySystemLocation::getInstance() {
  const VeloraArrayControllerData data = lastData();
  physloc_t location;
  readControllerLocation(data, location);

  ControllerLocationVectors vectors;
  if (ZELPhysloc::createLocationInfoVectors(location, &vectors.texts, &vectors.codes) != 0) {
    logger().error("%s", kVectorsLogged);
    throw CmpiCpp::CmpiStatus(100, kVectorsThrown);
  }
  // Element 0 is the slot-number entry, outside a slot with the text "0"; it
  // is rewritten only when both vectors hold it.
  if (!vectors.texts.empty() && !vectors.codes.empty()) {
    vectors.codes[0] = kSlotNumberDesc;
    if (controllerLocationType(location) != kPciSlot) vectors.texts[0] = "0";
  }

  const std::string hwLocation = controllerHWLocation(data);
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("Name", makePhyslocControllerId(data, controllerNumber()));
  instance.addProperty("PhysicalPosition", physicalPosition(data, controllerNumber()));
  instance.addProperty("Caption", hwLocation);
  instance.addProperty("Description", hwLocation);
  instance.addProperty("ElementName", hwLocation);
  instance.addProperty("ElementLocationTag", ZELPhysloc::physlocToHWLocation(location));
  instance.addProperty("ElementLocationTagDesc",
                       static_cast<unsigned short>(isNullLocation(location) ? 3 : 23));
  instance.addProperty("LocationInfoDesc", vectors.codeArray());
  instance.addProperty("LocationInformation", vectors.textArray());
  return instance;
}

}  // namespace ZEL

/*
 * Reports where a controller sits, as keys plus location texts and vectors. The location is read
 * twice from the polled data: physicalPosition derives a key from it, and getInstance turns it
 * into properties. A failed vector conversion ends the request with an exception.
 */
#include "controller/ZEL_VLArraySystemLocation.h"

#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/ZELPhysloc.h"
#include "core/base/ControllerLocation.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArraySystemLocation";

// Differs from the thrown text only in the case of the first letter of "locationInfo".
const char* const kVectorsLogged =
    "lengths do not match for indexed arrays locationInfo and LocationInfoDesc.";
const char* const kVectorsThrown =
    "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.";

const int kPciSlot = BMC_PHYSLOC_TYPE_PCI_SLOT;
// The description code of the slot-number entry, element 0 of the vectors.
const unsigned short kSlotNumberDesc = 3;

// The slot number of a controller in a PCI slot, the controller number of any
// other.
std::string physicalPosition(const VeloraArrayControllerData& data, int controllerNumber) {
  // The type is checked only after a successful read. With bytes[2] equal to 4 in a PCI slot the
  // result is "4"; controller 1 outside a slot gives "1".
  physloc_t location;
  if (readControllerLocation(data, location) && controllerLocationType(location) == kPciSlot) {
    return std::to_string(static_cast<unsigned>(location.bytes[2]));
  }
  return std::to_string(controllerNumber);
}

}  // namespace

ZEL_VLArraySystemLocation::ZEL_VLArraySystemLocation(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

KeyList ZEL_VLArraySystemLocation::keys(const VeloraArrayControllerData& data) const {
  return KeyList(kClassName)
      .add("Name", makePhyslocControllerId(data, controllerNumber()))
      .add("PhysicalPosition", physicalPosition(data, controllerNumber()));
}

CmpiCpp::CmpiInstance ZEL_VLArraySystemLocation::getInstance() {
  const VeloraArrayControllerData data = lastData();
  physloc_t location;
  // The result is ignored, so the code below relies on the helper leaving a usable value in
  // location even when it fails.
  readControllerLocation(data, location);

  ControllerLocationVectors vectors;
  // Runs before the instance is created, so a failure never yields a partly filled one.
  if (ZELPhysloc::createLocationInfoVectors(location, &vectors.texts, &vectors.codes) != 0) {
    logger().error("%s", kVectorsLogged);
    throw CmpiCpp::CmpiStatus(kLocationVectorsFailed, kVectorsThrown);
  }
  // Element 0 is the slot-number entry, outside a slot with the text "0"; it
  // is rewritten only when both vectors hold it.
  if (!vectors.texts.empty() && !vectors.codes.empty()) {
    vectors.codes[0] = kSlotNumberDesc;
    // PhysicalPosition differs here: controller 2 outside a slot has the key "2" but the text "0".
    if (controllerLocationType(location) != kPciSlot) vectors.texts[0] = "0";
  }

  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  addLocationTexts(instance, controllerHWLocation(data), location,
                   isNullLocation(location) ? kLocationTagDescNone : kLocationTagDescLocation);
  instance.addProperty("LocationInfoDesc", vectors.codeArray());
  instance.addProperty("LocationInformation", vectors.textArray());
  return instance;
}

}  // namespace ZEL

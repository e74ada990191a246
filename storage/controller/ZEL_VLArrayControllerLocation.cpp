/*
 * Publishes where one controller sits, as keys, caption and location vectors made from its
 * physical location. The keys and getInstance each read the location from the polled data they are
 * given, and carry on with the value left by readControllerLocation when it fails. getPath adds a
 * log entry for an unreadable location, using an answer that locationReadable caches per data
 * generation.
 */
#include "controller/ZEL_VLArrayControllerLocation.h"

#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/ZELPhysloc.h"
#include "core/base/ControllerLocation.h"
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
  // The zeroed buffer and the forced terminator keep the result a bounded string, even if the
  // library writes nothing or fills the buffer to its end.
  char text[BMC_PHYSLOC_STR_MAX] = {};
  BMC_physloc_to_str(&location, text);
  text[BMC_PHYSLOC_STR_MAX - 1] = '\0';
  return text;
}

// Readability is tested before the type, so a type taken from a fallback location cannot choose
// the prefix. A readable PCI slot gives "Velora Array in " followed by the hardware location text.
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

// The read result is ignored on purpose of the key: a path is still produced when the location is
// unreadable.
KeyList ZEL_VLArrayControllerLocation::keys(const VeloraArrayControllerData& data) const {
  physloc_t location;
  readControllerLocation(data, location);
  return KeyList(kClassName)
      .add("Name", makePhyslocControllerId(data, controllerNumber()))
      .add("PhysicalPosition", positionText(location));
}

CmpiCpp::CmpiObjectPath ZEL_VLArrayControllerLocation::getPath() {
  if (!locationReadable()) logger().info("%s", kUnknownLocation);
  return ControllerElement::getPath();
}

// Reads the location again only when the data generation has moved: with stamp 7 and stored
// generation 7 the kept answer is returned, while generation 8 causes a new read.
bool ZEL_VLArrayControllerLocation::locationReadable() {
  if (controller()->getLastVLDataGeneration() == _readableGeneration) return _readable;
  bool readable = false;
  // The stamp comes from the read itself, not from the comparison above, so it belongs to the data
  // the callback saw even if a poll came in between.
  _readableGeneration = controller()->readLastVLData([&](const VeloraArrayControllerData& data) {
    physloc_t location;
    readable = readControllerLocation(data, location);
  });
  _readable = readable;
  return _readable;
}

CmpiCpp::CmpiInstance ZEL_VLArrayControllerLocation::getInstance() {
  const VeloraArrayControllerData data = lastData();
  physloc_t location;
  const bool readable = readControllerLocation(data, location);
  const std::string position = positionText(location);

  ControllerLocationVectors vectors;
  // Checked before the instance is created: on mismatched vectors the request ends with a thrown
  // CmpiStatus and no partly filled instance.
  if (ZELPhysloc::createLocationInfoVectors(position, &vectors.texts, &vectors.codes) != 0) {
    logger().error("%s", kVectorsLogged);
    throw CmpiCpp::CmpiStatus(kLocationVectorsFailed, kVectorsThrown);
  }

  const std::string text = caption(readable, location);
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  addLocationTexts(instance, text, location, kLocationTagDescLocation);
  instance.addProperty("LocationInformation", vectors.textArray());
  instance.addProperty("LocationInfoDesc", vectors.codeArray());
  return instance;
}

}  // namespace ZEL

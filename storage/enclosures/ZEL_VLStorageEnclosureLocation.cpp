/*
 * Presents the position of one storage enclosure as a CIM location object. It relies on
 * EnclosureElement for the kept identity and the fresh lookup, and derives two texts from the
 * paths found: a readable one for the captions and a port text that decides the placement tag.
 */
#include "enclosures/ZEL_VLStorageEnclosureLocation.h"

#include "VeloraArrayFunctions.h"

namespace ZEL {
namespace {

const char* const kNotFound =
    "getInstance, findEnclosureInVector could not find drive based on serial #";
// No bay: the enclosure's own paths.
const int kNoBay = -1;
// ElementLocationTagDesc: the tag tells internal from external.
const unsigned short kLocationTagDescPlacement = 19;

// Returns string literals, so the pointer stays valid for the whole run; kUnknown leaves the
// switch and yields "Unknown".
const char* placementTag(EnclosureElement::Placement placement) {
  switch (placement) {
    case EnclosureElement::Placement::kInternal:
      return "Internal";
    case EnclosureElement::Placement::kExternal:
      return "External";
    case EnclosureElement::Placement::kUnknown:
      break;
  }
  return "Unknown";
}

}  // namespace

ZEL_VLStorageEnclosureLocation::ZEL_VLStorageEnclosureLocation(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// Name is the same constant for each object of this class, so PhysicalPosition alone tells them
// apart: controller 1 with box 2 gives "1-2".
KeyList ZEL_VLStorageEnclosureLocation::enclosureKeys() const {
  return KeyList(kClassName).add("Name", kClassName).add("PhysicalPosition", enclosureKeyText());
}

CmpiCpp::CmpiInstance ZEL_VLStorageEnclosureLocation::getInstance() {
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  const VeloraArrayEnclosure enclosure = findEnclosure();
  // Held in a local so that the readable text and the port text describe the same set of paths.
  const std::vector<VeloraArrayPhysicalPath> paths = enclosure.getPaths();
  const std::string userText = pathsToUserStr(paths, kNoBay);
  instance.addProperty("Caption", userText);
  instance.addProperty("Description", userText);
  instance.addProperty("ElementName", userText);
  // Placement is judged from the port text here, while ZEL_VLStorageEnclosure judges it from the
  // user text.
  instance.addProperty("ElementLocationTag", placementTag(placementOf(pathsToPortStr(paths))));
  instance.addProperty("ElementLocationTagDesc", kLocationTagDescPlacement);
  return instance;
}

}  // namespace ZEL

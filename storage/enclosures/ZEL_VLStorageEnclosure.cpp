/*
 * Presents one storage enclosure as a CIM physical package. The base class EnclosureElement
 * supplies the identity, the keyed instance and the lookup; this class adds its key list and its
 * properties. A request for the instance starts from the kept identity, looks the enclosure up
 * again, and fills the properties from that result and from fixed values.
 */
#include "enclosures/ZEL_VLStorageEnclosure.h"

#include "VeloraArrayFunctions.h"
#include "core/base/ElementKeys.h"

namespace ZEL {
namespace {

const char* const kNotFound = "getInstance, findEnclosureInVector could not find enclosure";
const char* const kNotApplicable = "N/A";
const char* const kDescription = "Velora Array Enclosure Physical Package";
// No bay: the enclosure's own paths.
const int kNoBay = -1;

// RemovalConditions: not applicable.
const unsigned short kNotRemovable = 2;
// Location: internal, external, or not known.
const unsigned short kLocationInternal = 1;
const unsigned short kLocationExternal = 2;
const unsigned short kLocationUnknown = 0;

// kUnknown leaves the switch and reaches the final return, as would a value outside the
// enumeration, so the result is 0, 1 or 2 and nothing else.
unsigned short locationOf(EnclosureElement::Placement placement) {
  switch (placement) {
    case EnclosureElement::Placement::kInternal:
      return kLocationInternal;
    case EnclosureElement::Placement::kExternal:
      return kLocationExternal;
    case EnclosureElement::Placement::kUnknown:
      break;
  }
  return kLocationUnknown;
}

}  // namespace

ZEL_VLStorageEnclosure::ZEL_VLStorageEnclosure(Logger& logger, const std::string& nameSpace,
                                               int controllerNumber,
                                               const VeloraArrayEnclosure& enclosure,
                                               VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// Built from the controller number and kept identity alone, so the keys do not depend on finding
// the enclosure in the polled data.
KeyList ZEL_VLStorageEnclosure::enclosureKeys() const {
  return storageEnclosureKeys(controllerNumber(), identity());
}

CmpiCpp::CmpiInstance ZEL_VLStorageEnclosure::getInstance() {
  // The const covers the handle only; addProperty can still be called on it to fill the instance.
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  const VeloraArrayEnclosure enclosure = findEnclosure();
  // One text serves ElementName, Name and the placement test below, so the three cannot disagree
  // within one instance.
  const std::string userText = pathsToUserStr(enclosure.getPaths(), kNoBay);
  instance.addProperty("SerialNumber", orNotApplicable(enclosure.getSerialNumber()));
  instance.addProperty("ElementName", userText);
  instance.addProperty("Name", userText);
  instance.addProperty("Manufacturer", orNotApplicable(enclosure.getManufacturer()));
  instance.addProperty("Model", orNotApplicable(enclosure.getModel()));
  instance.addProperty("PartNumber", kNotApplicable);
  instance.addProperty("Version", kNotApplicable);
  instance.addProperty("Description", kDescription);
  instance.addProperty("RemovalConditions", kNotRemovable);
  // Two steps: placementOf classifies the text, then locationOf turns the class into the number,
  // for example kExternal into 2.
  instance.addProperty("Location", locationOf(placementOf(userText)));
  return instance;
}

}  // namespace ZEL

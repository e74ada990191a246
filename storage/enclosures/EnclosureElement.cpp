/*
 * Gives the elements of a storage enclosure their common identity, path and lookup. The
 * constructor copies the identifying values out of the enclosure record, and keys, paths and
 * matching work from that copy alone. Current data comes only through findEnclosure, which
 * searches the controller's last polled list and throws when the box number is no longer there. A
 * derived class supplies its keys and its not-found text, and starts its instances with
 * newEnclosureInstance.
 */
#include "enclosures/EnclosureElement.h"

#include "CmpiCpp/CmpiStatus.h"
#include "VeloraArrayFunctions.h"
#include "core/base/ElementKeys.h"
#include "core/base/StorageIdentifiers.h"

#include <cstddef>
#include <vector>

namespace ZEL {
namespace {

// The status of a request for an element whose enclosure is gone.
const int kEnclosureGone = 100;
const char* const kNotApplicable = "N/A";

// A record of the identity values of `enclosure` alone.
VeloraArrayEnclosure identityOf(const VeloraArrayEnclosure& enclosure) {
  // Only these three values and the paths are carried over; whatever else the record holds is not
  // copied, so it must be read through findEnclosure.
  VeloraArrayEnclosure::Values values;
  values.enclosureBoxNumber = enclosure.getEnclosureBoxNumber();
  values.boxNumber = enclosure.getBoxNumber();
  values.serialNumber = enclosure.getSerialNumber();
  VeloraArrayEnclosure identity(values);
  identity.setLastAllPhysicalPaths(enclosure.getLastAllPhysicalPaths());
  return identity;
}

bool contains(const std::string& text, char letter) {
  return text.find(letter) != std::string::npos;
}

}  // namespace

// Only the pointer to `notFoundText` is kept, so the text must outlive the element, as a string
// literal does.
EnclosureElement::EnclosureElement(Logger& logger, const std::string& nameSpace,
                                   int controllerNumber, const VeloraArrayEnclosure& enclosure,
                                   VeloraArrayController* controller, const char* className,
                                   const char* notFoundText)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _notFoundText(notFoundText),
      _identity(identityOf(enclosure)) {}

CmpiCpp::CmpiObjectPath EnclosureElement::getPath() {
  return pathOfFixedKeys();
}

KeyList EnclosureElement::keys(const VeloraArrayControllerData& /*data*/) const {
  return enclosureKeys();
}

int EnclosureElement::getEnclosureBoxNumber() const {
  return static_cast<int>(_identity.getEnclosureBoxNumber());
}

// The kept serial number takes no part, so a different enclosure at the same controller and box
// number still matches.
bool EnclosureElement::standsFor(int controllerNumber,
                                 const VeloraArrayEnclosure& enclosure) const {
  return controllerNumber == this->controllerNumber() &&
         enclosureHasBox(enclosure, getEnclosureBoxNumber());
}

VeloraArrayEnclosure EnclosureElement::findEnclosure() {
  const std::vector<VeloraArrayEnclosure> enclosures = controller()->getLastAllEnclosures();
  const int index = findEnclosureInVector(_identity.getEnclosureBoxNumber(), enclosures);
  // The test must come before the cast below, which would turn a negative index into a huge one.
  if (index < 0) {
    logger().error("%s", _notFoundText);
    throw CmpiCpp::CmpiStatus(kEnclosureGone, _notFoundText);
  }
  // Returned by value, because the list it sits in ends with this call.
  return enclosures[static_cast<std::size_t>(index)];
}

CmpiCpp::CmpiInstance EnclosureElement::newEnclosureInstance() {
  CmpiCpp::CmpiInstance instance = newInstance();
  enclosureKeys().addTo(instance);
  return instance;
}

std::string EnclosureElement::enclosureKeyText() const {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  return ZEL::enclosureKeyText(controllerNumber(), _identity);
}

// Only an empty text is replaced; one made of blanks comes back as it is.
std::string EnclosureElement::orNotApplicable(const std::string& text) {
  return text.empty() ? std::string(kNotApplicable) : text;
}

// The order of the tests decides mixed texts: "1I 2E" is internal, "2E" external, and "1i" or an
// empty text unknown.
EnclosureElement::Placement EnclosureElement::placementOf(const std::string& text) {
  if (contains(text, 'I')) return Placement::kInternal;
  if (contains(text, 'E') || contains(text, 'X')) return Placement::kExternal;
  return Placement::kUnknown;
}

}  // namespace ZEL

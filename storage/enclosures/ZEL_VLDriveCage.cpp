/*
 * Publishes one enclosure as a drive cage instance. The keys come from the identity kept at
 * construction, while the properties come from an enclosure looked up again on each request, so a
 * cage keeps its path while its data follows the last poll. Empty text is handled in two ways: the
 * serial number gets a placeholder, and manufacturer and model are omitted.
 */
#include "enclosures/ZEL_VLDriveCage.h"

#include "VeloraArrayFunctions.h"

namespace ZEL {
namespace {

const char* const kNotFound = "getInstance, findEnclosureInVector could not find enclosure";
const char* const kNotApplicable = "N/A";
const char* const kDescription = "Velora Array Drive Cage";
const char* const kPortPrefix = "Port: ";

// RemovalConditions: not applicable.
const unsigned short kNotRemovable = 2;
// The low 16 bits of a code.
const unsigned kLow16Bits = 0xFFFF;

// Going through unsigned makes a negative code well defined: -1 becomes 65535, and 0x10002 becomes
// 2.
unsigned short low16(int code) {
  return static_cast<unsigned short>(static_cast<unsigned>(code) & kLow16Bits);
}

void addUnlessEmpty(const CmpiCpp::CmpiInstance& instance, const char* name,
                    const std::string& value) {
  if (!value.empty()) instance.addProperty(name, value);
}

}  // namespace

ZEL_VLDriveCage::ZEL_VLDriveCage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                 const VeloraArrayEnclosure& enclosure,
                                 VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// Controller 1 with box 2 gives the tag "ZEL_VLDriveCage-1-2".
KeyList ZEL_VLDriveCage::enclosureKeys() const {
  return KeyList(kClassName)
      .addCreationClassName()
      .add("Tag", std::string(kClassName) + "-" + enclosureKeyText());
}

CmpiCpp::CmpiInstance ZEL_VLDriveCage::getInstance() {
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  // Nothing below checks the result, so a vanished enclosure has to end the request inside this
  // call.
  const VeloraArrayEnclosure enclosure = findEnclosure();
  const std::string serialNumber = orNotApplicable(enclosure.getSerialNumber());
  instance.addProperty("SerialNumber", serialNumber);
  instance.addProperty("Name", serialNumber);
  // The port text uses the paths just looked up, not the construction-time ones that getPaths() of
  // this class returns, so the two can differ.
  instance.addProperty("ElementName", kPortPrefix + pathsToPortStr(enclosure.getPaths()));
  addUnlessEmpty(instance, "Manufacturer", enclosure.getManufacturer());
  addUnlessEmpty(instance, "Model", enclosure.getModel());
  instance.addProperty("PartNumber", kNotApplicable);
  instance.addProperty("Version", kNotApplicable);
  instance.addProperty("Description", kDescription);
  instance.addProperty("RemovalConditions", kNotRemovable);
  instance.addProperty("BackplaneSpeed", low16(enclosure.getBackplaneSpeed()));
  instance.addProperty("DriveBays", static_cast<unsigned>(enclosure.getDriveBays()));
  instance.addProperty("DuplexLocation", low16(enclosure.getDuplexLocation()));
  return instance;
}

}  // namespace ZEL

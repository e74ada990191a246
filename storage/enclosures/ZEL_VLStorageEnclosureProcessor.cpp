/*
 * Presents an enclosure's management processor as a CIM system with identification, role and
 * health. EnclosureElement supplies the keyed instance and the fresh lookup; the local helpers
 * turn raw status codes into the published values. The overall status goes through a fixed table,
 * while the fan, power supply and temperature codes are only narrowed to 16 bits. Each request
 * works on one enclosure copy, so its paths, box number and statuses belong together.
 */
#include "enclosures/ZEL_VLStorageEnclosureProcessor.h"

#include "VeloraArrayFunctions.h"
#include "ZEL/CimArrays.h"
#include "core/base/ElementKeys.h"

#include <string>

namespace ZEL {
namespace {

const char* const kNotFound = "getInstance, findEnclosureInVector could not find enclosure";
const char* const kNameFormat = "Other";
const char* const kIdentifyingDescription = "Other Vendor Specific Name";
const char* const kOtherDedicatedDescription = "SDE";
// No bay: the enclosure's own paths.
const int kNoBay = -1;

// The enclosure's overall status codes that carry meaning.
const int kOverallOk = 2;
const int kOverallDegraded = 3;
const int kOverallFailed = 6;

// OperationalStatus element 0, and HealthState, for those codes (0: unknown).
const unsigned short kStatusOk = 2;
const unsigned short kStatusDegraded = 3;
const unsigned short kStatusError = 6;
const unsigned short kStatusUnknown = 0;
const unsigned short kHealthOk = 5;
const unsigned short kHealthDegraded = 10;
const unsigned short kHealthMajorFailure = 20;
const unsigned short kHealthUnknown = 0;

// EnabledDefault Enabled, EnabledState Not Applicable, RequestedState Not
// Applicable, Dedicated Other (described in OtherDedicatedDescriptions).
const unsigned short kEnabledDefault = 2;
const unsigned short kEnabledState = 5;
const unsigned short kRequestedState = 12;
const unsigned short kDedicatedOther = 2;

// The low 16 bits of a component status code.
const unsigned kLow16Bits = 0xFFFF;

// Both values come from one table row, so OperationalStatus and HealthState cannot contradict each
// other.
struct Health {
  unsigned short status;
  unsigned short healthState;
};

// Not a pass-through, although the three known codes equal their status values: overall status 3
// gives status 3 with health 10, 6 gives 6 with 20, and an unlisted code such as 4 gives 0 with 0.
Health healthOf(int overallStatus) {
  switch (overallStatus) {
    case kOverallOk:
      return {kStatusOk, kHealthOk};
    case kOverallDegraded:
      return {kStatusDegraded, kHealthDegraded};
    case kOverallFailed:
      return {kStatusError, kHealthMajorFailure};
    default:
      return {kStatusUnknown, kHealthUnknown};
  }
}

// Converting to unsigned first gives negative codes a defined bit pattern before the mask: -1
// becomes 65535, and 65538 becomes 2.
unsigned short low16(int code) {
  return static_cast<unsigned short>(static_cast<unsigned>(code) & kLow16Bits);
}

}  // namespace

ZEL_VLStorageEnclosureProcessor::ZEL_VLStorageEnclosureProcessor(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// Takes the number and the kept identity, not the polled enclosure, so the processor's keys hold
// steady between polls.
KeyList ZEL_VLStorageEnclosureProcessor::enclosureKeys() const {
  return enclosureProcessorKeys(controllerNumber(), identity());
}

CmpiCpp::CmpiInstance ZEL_VLStorageEnclosureProcessor::getInstance() {
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  const VeloraArrayEnclosure enclosure = findEnclosure();
  // Read once and used for both the user text and the port text below.
  const std::vector<VeloraArrayPhysicalPath> paths = enclosure.getPaths();
  instance.addProperty("NameFormat", kNameFormat);
  instance.addProperty("ElementName", pathsToUserStr(paths, kNoBay));
  instance.addProperty("IdentifyingDescriptions", stringArray({kIdentifyingDescription}));
  // A one-element array joining port text and box number with a colon: port text "1E" with box 2
  // would give "1E:2".
  instance.addProperty(
      "OtherIdentifyingInfo",
      stringArray({pathsToPortStr(paths) + ":" + std::to_string(enclosure.getBoxNumber())}));
  // Only the overall status enters here, so a bad fan code shows in OperationalStatus but changes
  // HealthState only if the overall status reflects it.
  const Health health = healthOf(enclosure.getOverallStatus());
  instance.addProperty("HealthState", health.healthState);
  // Positions carry the meaning: overall, fan, power supply, temperature sensor. Reordering or
  // dropping an element would make readers take one component's code for another's.
  instance.addProperty("OperationalStatus",
                       uint16Array({health.status, low16(enclosure.getFanStatus()),
                                    low16(enclosure.getPowerSupplyStatus()),
                                    low16(enclosure.getTempSensorStatus())}));
  instance.addProperty("EnabledDefault", kEnabledDefault);
  instance.addProperty("EnabledState", kEnabledState);
  instance.addProperty("RequestedState", kRequestedState);
  // The value Other says nothing by itself; the array added next holds its description at the same
  // index, so the two must keep equal length and order.
  instance.addProperty("Dedicated", uint16Array({kDedicatedOther}));
  instance.addProperty("OtherDedicatedDescriptions", stringArray({kOtherDedicatedDescription}));
  return instance;
}

}  // namespace ZEL

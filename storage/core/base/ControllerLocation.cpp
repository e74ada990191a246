/*
 * Reads and classifies a controller's physical location and writes it out as instance properties.
 * Callers read the location first, then test its type or null value.
 */
#include "core/base/ControllerLocation.h"

#include "ZEL/CimArrays.h"
#include "ZEL/ZELPhysloc.h"

#include <cstring>

namespace ZEL {
namespace {

const unsigned char kLocationTypeMask = 0x0f;

}  // namespace

bool readControllerLocation(const VeloraArrayControllerData& data, physloc_t& location) {
  // Set before the read so that `location` holds a defined value even if getPhysloc fails without
  // writing to it.
  location = BMC_physloc_NULL;
  return data.getPhysloc(location) == 0;
}

int controllerLocationType(const physloc_t& location) {
  // The mask drops the high four bits: a first byte of 0x35 gives type 5.
  return location.bytes[0] & kLocationTypeMask;
}

bool isNullLocation(const physloc_t& location) {
  // Compares every byte, not just the type, so a location with type bits equal to the null value's
  // still counts as real if another byte differs.
  return std::memcmp(location.bytes, BMC_physloc_NULL.bytes, sizeof location.bytes) == 0;
}

void addLocationTexts(const CmpiCpp::CmpiInstance& instance, const std::string& text,
                      const physloc_t& location, unsigned short tagDesc) {
  instance.addProperty("Caption", text);
  instance.addProperty("Description", text);
  instance.addProperty("ElementName", text);
  instance.addProperty("ElementLocationTag", ZELPhysloc::physlocToHWLocation(location));
  instance.addProperty("ElementLocationTagDesc", tagDesc);
}

CmpiCpp::CmpiArray ControllerLocationVectors::textArray() const {
  return stringArray(texts);
}

CmpiCpp::CmpiArray ControllerLocationVectors::codeArray() const {
  return uint16Array(codes);
}

}  // namespace ZEL

/*
 * Writes identity properties in a fixed order, drawing the two key values from the caller's key
 * list so that they match the object path built from the same list.
 */
#include "core/base/ControllerIdentity.h"

#include "ZEL/CimArrays.h"

namespace ZEL {
namespace {

const char* const kNameFormat = "Other";
const char* const kIdentifyingDescription = "Other Vendor Specific Name";

}  // namespace

void addControllerIdentity(const CmpiCpp::CmpiInstance& instance, const KeyList& keys,
                           const std::string& elementName,
                           const std::string& otherIdentifyingInfo) {
  keys.addTo(instance, {"CreationClassName"});
  instance.addProperty("ElementName", elementName);
  keys.addTo(instance, {"Name"});
  instance.addProperty("NameFormat", kNameFormat);
  // This array and IdentifyingDescriptions correspond by index, so both must keep the same number
  // of entries, here one.
  instance.addProperty("OtherIdentifyingInfo", stringArray({otherIdentifyingInfo}));
  instance.addProperty("IdentifyingDescriptions", stringArray({kIdentifyingDescription}));
}

}  // namespace ZEL

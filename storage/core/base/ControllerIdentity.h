// Controller identity: the naming properties of the elements that stand for a
// whole RAID controller under its controller identifier (the array system and
// the array controller).
//
// Data: the caller's key list (controllerKeys with "Name") and texts.
// Stateless.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "ZEL/KeyList.h"

#include <string>

namespace ZEL {

// CreationClassName (from `keys`), ElementName = `elementName`, Name (from
// `keys`), NameFormat "Other", OtherIdentifyingInfo = {`otherIdentifyingInfo`}
// and IdentifyingDescriptions = {"Other Vendor Specific Name"}.
void addControllerIdentity(const CmpiCpp::CmpiInstance& instance, const KeyList& keys,
                           const std::string& elementName, const std::string& otherIdentifyingInfo);

}  // namespace ZEL

// ControllerPackage: the shape both physical packages of a RAID controller's
// card share (the package of the array system and the package of the array
// controller).
//
// Keys: CreationClassName, Tag (the controller identifier). Then the identity
// properties: ElementName (short location text), SerialNumber (unless it
// contains "NoSerialNum") and Name (the serial number; both left out when it
// cannot be read) in the order the class gives, Manufacturer and Model where
// they can be read, and the fixed PartNumber, Version, Description and
// RemovalConditions. Data: the controller's last polled data, read again on
// every request. Ownership and threading as ControllerElement.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ControllerPackage : public ControllerElement {
 public:
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  // Where SerialNumber and Name stand against ElementName.
  enum class SerialPlace { kAfterElementName, kBeforeElementName };

  ControllerPackage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller, const char* className,
                    SerialPlace serialPlace);

  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  const SerialPlace _serialPlace;
};

}  // namespace ZEL

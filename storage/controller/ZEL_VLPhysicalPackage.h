// ZEL_VLPhysicalPackage: one RAID controller's card as the physical package of
// its array system.
//
// Keys: CreationClassName, Tag (the controller identifier). Data: the
// controller's last polled data, read again on every request: location text,
// serial number, manufacturer and model; a value the data source cannot
// deliver leaves its property out. Created once per controller by the
// discovery and owned by the provider's collection; the periodic worker finds
// a controller's package by its controller number, as the group end of the
// enclosures that appear later.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLPhysicalPackage : public ControllerElement {
 public:
  ZEL_VLPhysicalPackage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                        VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

  int getControllerNumber() const { return controllerNumber(); }
};

// The identity properties that both controller packages report, after their
// keys: ElementName (short location text), SerialNumber (unless it contains
// "NoSerialNum") and Name (the serial number), Manufacturer, Model and the
// fixed PartNumber, Version, Description and RemovalConditions. With
// `serialFirst` SerialNumber and Name come before ElementName.
void addControllerPackageProperties(const CmpiCpp::CmpiInstance& instance,
                                    const VeloraArrayControllerData& data, bool serialFirst);

}  // namespace ZEL

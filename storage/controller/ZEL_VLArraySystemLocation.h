// ZEL_VLArraySystemLocation: where the physical package of one controller's
// array system sits in the server.
//
// Keys: Name (the controller's location identifier, whatever its serial
// number), PhysicalPosition (the PCI slot number, or the controller number for
// a controller outside a slot). Data: the controller's physical location from
// its last polled data, turned into texts and location vectors by ZELPhysloc on
// every request; a location that cannot be read is taken as the no-location
// value. Created once per controller by the discovery and owned by the
// provider's collection; the controller object belongs to the data source.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLArraySystemLocation : public ControllerElement {
 public:
  ZEL_VLArraySystemLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL

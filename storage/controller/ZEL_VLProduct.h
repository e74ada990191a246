// ZEL_VLProduct: one RAID controller as a CIM product.
//
// Keys (no CreationClassName): IdentifyingNumber ("ZEL_VLProduct-" and the
// controller number), Name (the model), Vendor ("KX"), Version (the firmware
// version); an unreadable model or version is "UNKNOWN". Data: the
// controller's last polled data, read again on every request, so a firmware
// upgrade seen by a periodic run changes the Version key. Created once per
// controller by the discovery and owned by the provider's collection.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLProduct : public ControllerElement {
 public:
  ZEL_VLProduct(Logger& logger, const std::string& nameSpace, int controllerNumber,
                VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL

// KXVC_VLControllerFirmware: a RAID controller's firmware as the hypervisor's
// view shows it.
//
// Key: InstanceID ("NVT:Velora Array Controller KXVL" and the controller
// number). Data: the firmware version and manufacturer read from the
// controller's current data on every getInstance, each left out when it cannot
// be read. One per controller, made at discovery by the view-class manager;
// owned by the provider's collection. No lock of its own.
#pragma once

#include "views/ViewElement.h"

#include <string>

namespace ZEL {

class KXVC_VLControllerFirmware : public ViewElement {
 public:
  static constexpr const char* kClassName = "KXVC_VLControllerFirmware";

  KXVC_VLControllerFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList viewKeys() const override;

 private:
  const std::string _name;
};

}  // namespace ZEL

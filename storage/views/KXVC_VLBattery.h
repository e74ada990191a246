// KXVC_VLBattery: the battery of a RAID controller's cache as the hypervisor's
// view shows it.
//
// Keys: CreationClassName, DeviceID ("Battery on KXVL" and the controller
// number), SystemCreationClassName ("ZEL_ComputerSystem"), SystemName (the
// host). Data: the battery status read from the controller's current data on
// every getInstance, as a CIM health state and battery status. Made at
// discovery by the view-class manager for a controller whose cache reported a
// battery, and kept whatever the battery does later; owned by the provider's
// collection. No lock of its own.
#pragma once

#include "views/ViewElement.h"

#include <string>

namespace ZEL {

class KXVC_VLBattery : public ViewElement {
 public:
  static constexpr const char* kClassName = "KXVC_VLBattery";

  KXVC_VLBattery(Logger& logger, const std::string& nameSpace, int controllerNumber,
                 VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList viewKeys() const override;

 private:
  // The health state and CIM battery status of the battery's current status:
  // 0 and 2 when it cannot be read.
  void _getHealthState(unsigned short& healthState, unsigned short& batteryStatus);

  const std::string _deviceID;
};

}  // namespace ZEL

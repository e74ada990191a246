// ZEL_VLArraySystem: one RAID controller seen as a storage array system.
//
// Keys: CreationClassName, Name (the controller identifier). Data: the
// controller's last polled data and lists, read on every request; the array
// status and its text are the only state of its own, recomputed by the
// periodic worker through manageDynamic (OK until the first run). Answers
// "Identify" by blinking every physical drive of its controller. Created once
// per controller by the discovery; owned by the provider's collection.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiContext.h"
#include "ZEL/OperationalStatus.h"
#include "core/base/ControllerElement.h"
#include "core/base/ElementKeys.h"

#include <string>

namespace ZEL {

class ZEL_VLArraySystem : public ControllerElement {
 public:
  static constexpr const char* kClassName = kArraySystemClass;

  ZEL_VLArraySystem(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  int getControllerNumber() const { return controllerNumber(); }
  int getStatus() const { return _status; }
  // Recomputes the array status from the controller, its logical drives, its
  // enclosures and its physical drives.
  void manageDynamic(bool indicationsEnabled, const CmpiCpp::CmpiContext& context);
  // "Identify" with a uint32 "Duration": 0 done, 2 refused, 17 otherwise.
  int invokeMethod(const CmpiCpp::CmpiName& methodName, const CmpiCpp::CmpiArgs& inArgs);
  using ControllerElement::invokeMethod;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  operationalStatus _status;
  std::string _statusText;
};

}  // namespace ZEL

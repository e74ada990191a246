// ZEL_VLArrayController: one RAID controller seen as an array controller.
//
// Keys: CreationClassName, Name (the controller identifier), from
// arrayControllerKeys, the list the controller alerts build their element path
// from. Data: the controller's last polled data, read again on every request:
// identity and location, operational status, cache configuration and state,
// battery, temperatures, rebuild and expand priorities, port counts; a value
// the data source cannot deliver leaves its property out. Created once per controller by the
// discovery and owned by the provider's collection; the controller object belongs to the data
// source. The instance is also the periodic worker's anchor for a controller: it hands out the
// controller number and object, and keeps the flag that lets the change detection run its
// first-status pass once.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "core/base/ControllerChangeLists.h"
#include "core/base/ControllerElement.h"
#include "core/base/ElementKeys.h"

#include <string>

namespace ZEL {

class ZEL_VLArrayController : public ControllerElement {
 public:
  static constexpr const char* kClassName = kArrayControllerClass;

  ZEL_VLArrayController(Logger& logger, const std::string& nameSpace, int controllerNumber,
                        VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  int getControllerNumber() const { return controllerNumber(); }
  VeloraArrayController* getController() const { return controller(); }

  // True from construction until the change detection's first run clears it.
  bool isFirstStatus() const { return _firstStatus; }
  void clearFirstStatus() { _firstStatus = false; }

  // The controller's change detection for one "PerformWork" run: compares the fresh data
  // with the last snapshots, sends the alerts of what went bad (only when
  // `indicationsEnabled`), fills `lists` and advances the snapshots. The first call also
  // alerts the states that are already bad.
  void manageDynamic(bool indicationsEnabled, const CmpiCpp::CmpiContext& context,
                     ControllerChangeLists& lists);

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  bool _firstStatus;
};

}  // namespace ZEL

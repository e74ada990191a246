// KXVC_VLController: one RAID controller as the hypervisor's view shows it.
//
// Keys: CreationClassName, Name ("hvxControllerKXVL" and the controller
// number). Data: the model, PCI slot and operational status read from the
// controller's current data on every getInstance. It also carries the rescan
// handshake with the data source: the constructor marks the controller's
// significant disk-list change count as consumed, and needsRescan answers true
// once per later change. One per controller, made at discovery by the view-class
// manager; owned by the provider's collection. No lock of its own: the provider
// lock covers every call.
#pragma once

#include "views/ViewElement.h"

#include <string>

namespace ZEL {

class KXVC_VLController : public ViewElement {
 public:
  static constexpr const char* kClassName = "KXVC_VLController";

  KXVC_VLController(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  int getControllerNumber() const { return controllerNumber(); }
  VeloraArrayController* getController() const { return controller(); }
  // True when the controller's change count differs from the consumed one; then
  // logs the rescan line and stores the count as consumed.
  bool needsRescan();

 protected:
  KeyList viewKeys() const override;

 private:
  // The CIM health state of the controller's operational status, 0 when unread.
  unsigned short _getHealthState(const VeloraArrayControllerData& data);
  std::string elementName(const VeloraArrayControllerData& data) const;

  const std::string _name;
};

}  // namespace ZEL

// ZEL_ManagementController: the controller device of one management processor, a device of
// the host computer system, in "root/nvt".
//
// Keys: "CreationClassName" = "ZEL_ManagementController", "SystemCreationClassName" =
// "ZEL_ComputerSystem", "SystemName" = the host name, "DeviceID" =
// "NVT:ZEL_ManagementController:" + the processor's number. Data: an own copy of the
// processor's record; its one-element status comes from the enabled state and the NIC
// condition asked of the data source for every instance. No events, no filter flag.
// Ownership and thread safety: see MPRecordElement.
#pragma once

#include "MPRecordElement.h"

#include <string>

namespace ZEL {

class ZEL_ManagementController : public MPRecordElement {
 public:
  static const char* const kClassName;

  ZEL_ManagementController(Logger& logger, const std::string& nameSpace,
                           const MPMRADataObject& record, const std::string& numberText,
                           MPMRA* dataSource);

 protected:
  KeyList keys() const override;
  void addProperties(const CmpiCpp::CmpiInstance& instance, const KeyList& keys) override;
};

}  // namespace ZEL

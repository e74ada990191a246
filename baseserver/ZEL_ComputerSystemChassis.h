// ZEL_ComputerSystemChassis: the physical package (chassis) of the host, CIM class
// "ZEL_ComputerSystemChassis" in "root/nvt".
//
// Keys: "CreationClassName" = "ZEL_ComputerSystemChassis" and "Tag" = "1" (there is only ever
// one chassis).
// Data: the instance's own copy of the computer-system record that discovery read
// (manufacturer, model, product and serial numbers, asset tag, hardware version, virtual
// serial number and UUID, TPM state, chassis type); the status properties are constants.
// Owns the copy; built once and never changed, so requests from several threads only read.
#pragma once

#include "BaseServerElement.h"

#include "ComputerSystemMRADataObject.h"

namespace ZEL {

class ZEL_ComputerSystemChassis : public BaseServerElement {
 public:
  ZEL_ComputerSystemChassis(Logger& logger, const std::string& nameSpace,
                            ComputerSystemMRADataObject& record);

  CmpiCpp::CmpiInstance getInstance() override;

 private:
  KeyList keys() override;
  void addIdentity(const CmpiCpp::CmpiInstance& instance) const;
  void addPackage(const CmpiCpp::CmpiInstance& instance) const;

  const ComputerSystemMRADataObject _record;
};

}  // namespace ZEL

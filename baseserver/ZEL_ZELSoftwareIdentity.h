// ZEL_ZELSoftwareIdentity: the software identity of the provider bundle itself (version
// "03.02.00"), CIM class "ZEL_ZELSoftwareIdentity" in "root/nvt".
//
// Key: "InstanceID" = "NVT:ZEL_ZELSoftwareIdentity-1" on every host.
// Data: constants of the bundle; only the target operating-system type comes from the
// instance's own copy of the computer-system record that discovery read. Owns the copy; built
// once and never changed, so requests from several threads only read.
#pragma once

#include "BaseServerElement.h"

#include "ComputerSystemMRADataObject.h"

namespace ZEL {

class ZEL_ZELSoftwareIdentity : public BaseServerElement {
 public:
  ZEL_ZELSoftwareIdentity(Logger& logger, const std::string& nameSpace,
                          ComputerSystemMRADataObject& record);

  CmpiCpp::CmpiInstance getInstance() override;

 private:
  KeyList keys() override;

  const ComputerSystemMRADataObject _record;
};

}  // namespace ZEL

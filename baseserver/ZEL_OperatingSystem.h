// ZEL_OperatingSystem: the operating system (the hypervisor) that runs on the host, CIM class
// "ZEL_OperatingSystem" in "root/nvt".
//
// Keys: "CreationClassName" = "ZEL_OperatingSystem", "CSCreationClassName" =
// "ZEL_ComputerSystem", "CSName" = the host name at the request and "Name" = the OS name of
// the record, or "undefined" when it cannot be read; the instance repeats all four keys
// (ElementName is the OS name only when it reads).
// Data: the instance's own copy of the computer-system record that discovery read (into which
// discovery stored the hypervisor's caption and last start time); the status properties are
// constants. Owns the copy; built once and never changed, so requests from several threads
// only read.
#pragma once

#include "BaseServerElement.h"

#include "ComputerSystemMRADataObject.h"

namespace ZEL {

class ZEL_OperatingSystem : public BaseServerElement {
 public:
  ZEL_OperatingSystem(Logger& logger, const std::string& nameSpace,
                      ComputerSystemMRADataObject& record);

  CmpiCpp::CmpiInstance getInstance() override;

 private:
  KeyList keys() override;

  const ComputerSystemMRADataObject _record;
};

}  // namespace ZEL

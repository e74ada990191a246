// ZEL_SystemFirmware: the software identity of one system firmware image of the host, CIM
// class "ZEL_SystemFirmware" in "root/nvt".
//
// Key: "InstanceID" = "NVT:ZEL_SystemFirmware:" and the image's 1-based number in the
// discovery's walk of the system-firmware data source.
// Data: the instance's own copy of that image's record (caption, name, version, identity,
// release date); the status properties are constants. Logs "getPath()" and "getInstance()".
// Owns the copy; built once and never changed, so requests from several threads only read.
#pragma once

#include "BaseServerElement.h"

#include "SFWMRADataObject.h"

namespace ZEL {

class ZEL_SystemFirmware : public BaseServerElement {
 public:
  ZEL_SystemFirmware(Logger& logger, const std::string& nameSpace, SFWMRADataObject& record,
                     int index);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

 private:
  KeyList keys() override;
  void addRecordProperties(const CmpiCpp::CmpiInstance& instance) const;

  const SFWMRADataObject _record;
  const int _index;
};

}  // namespace ZEL

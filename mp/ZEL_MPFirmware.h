// ZEL_MPFirmware: the firmware of one management processor, a software identity in
// "root/nvt".
//
// Key: "InstanceID" = "NVT:ZEL_MPFirmware:" + the processor's number. Data: an own copy of the
// processor's record; the version and release date are refreshed through the data source for
// every instance and are left out when the refresh or the read fails. Always reports OK.
// Ownership and thread safety: see MPRecordElement.
#pragma once

#include "MPRecordElement.h"

#include <string>

namespace ZEL {

class ZEL_MPFirmware : public MPRecordElement {
 public:
  static const char* const kClassName;

  ZEL_MPFirmware(Logger& logger, const std::string& nameSpace, const MPMRADataObject& record,
                 const std::string& numberText, MPMRA* dataSource);

 protected:
  KeyList keys() const override;
  void addProperties(const CmpiCpp::CmpiInstance& instance, const KeyList& keys) override;

 private:
  void addVersion(const CmpiCpp::CmpiInstance& instance) const;
};

}  // namespace ZEL

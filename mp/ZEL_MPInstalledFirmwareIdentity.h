// ZEL_MPInstalledFirmwareIdentity: the firmware installed on a management processor, in "root/nvt".
//
// Keys: end 1 the firmware, end 2 the processor (the order of its twin
// ZEL_MPElementFirmwareIdentity); "System" = end 2 first, then "InstalledSoftware" = end 1. Data:
// the two end paths, copied once by the discovery. Ownership and thread safety: see
// MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPInstalledFirmwareIdentity : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPInstalledFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                  const CmpiCpp::CmpiObjectPath& end1,
                                  const CmpiCpp::CmpiObjectPath& end2);
};

}  // namespace ZEL

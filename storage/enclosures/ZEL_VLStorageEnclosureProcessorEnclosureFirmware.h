// ZEL_VLStorageEnclosureProcessorEnclosureFirmware: a two-way association of a storage
// enclosure's model: the firmware that runs an enclosure processor, current and
// installed.
// Keys: Dependent = the ZEL_VLStorageEnclosureProcessor, Antecedent = the
// ZEL_VLEnclosureFirmware, then the firmware-identity properties
// (FirmwareIdentityAssociation).
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "core/base/FirmwareIdentityAssociation.h"

namespace ZEL {

class ZEL_VLEnclosureFirmware;
class ZEL_VLStorageEnclosureProcessor;

class ZEL_VLStorageEnclosureProcessorEnclosureFirmware : public FirmwareIdentityAssociation {
 public:
  ZEL_VLStorageEnclosureProcessorEnclosureFirmware(Logger& logger, const std::string& nameSpace,
                                                   ZEL_VLStorageEnclosureProcessor* processor,
                                                   ZEL_VLEnclosureFirmware* firmware);
};

}  // namespace ZEL

// ZEL_VLStorageCapabilities: the redundancy that a controller's data drives
// allow, for one of its pools.
//
// Key: InstanceID "ZEL_VLStorageCapabilities-", the controller number and,
// for the storage pool's (array id not empty), "-" and the array id. Data:
// the controller's PCI slot and the count of data drives (configuration 2) of
// the last poll, read again on every getInstance; of the array record it
// keeps only a copy of the id. Two per controller, made by the discovery's
// pool step and never removed; owned by the provider's collection. No lock of
// its own.
#pragma once

#include "VeloraArrayQDLArray.h"
#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageCapabilities : public ControllerElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageCapabilities";

  ZEL_VLStorageCapabilities(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            VeloraArrayQDLArray& array, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  // "Velora Array " and the controller's slot or kind.
  std::string controllerName(const VeloraArrayControllerData& data) const;
  // The number of data drives in the last polled disk list.
  int dataDriveCount() const;

  const std::string _arrayId;
};

}  // namespace ZEL

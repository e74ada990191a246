// ZEL_VLStorageRedundancySet: the sparing set of one logical drive that has at
// least one spare among its physical disks.
//
// Key: InstanceID, the class name, "-" and the drive's serial number kept at
// construction (the drive's identity for every later lookup). Data: only the
// stored redundancy status (2 with a spare available, else 4), 2 until the
// periodic worker's first manageDynamic, which reads the controller's last
// polled logical drives. Created by the redundancy-set family; owned by the
// provider's collection; the controller belongs to the data source. No lock of
// its own: the provider lock covers every call.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "VeloraArrayLogicalDisk.h"
#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageRedundancySet : public ControllerElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageRedundancySet";

  // The controller number belongs to the common element signature; unused.
  ZEL_VLStorageRedundancySet(Logger& logger, const std::string& nameSpace, int controllerNumber,
                             const VeloraArrayLogicalDisk& logicalDisk,
                             VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  std::string getSerialNumber() const { return _serialNumber; }
  int getRedundancyStatus() const { return _redundancyStatus; }
  // Recomputes the redundancy status from the drive's last polled record and
  // logs a change; the context is not used.
  void manageDynamic(bool indicationsEnabled, CmpiCpp::CmpiContext context);

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  // Whether the drive is in the last poll and has a spare available.
  bool spareAvailable() const;

  const std::string _serialNumber;
  int _redundancyStatus;
};

}  // namespace ZEL

// ZEL_VeloraArrayStorageVolumeIndication: the sender of the logical-drive (storage volume)
// status alert indications, CIM alert class
// "ZEL_VeloraArrayStorageVolumeIndication".
//
// Built on the caller's stack with (logger, "root/nvt"). Events 1, 2 and 3 carry trap 3034
// with the drive status "vntDaLogDrvStatus" of the event table (event 3 maps the
// logical-drive status argument); every other event is delivered without a trap. The two
// status lists become "DeviceOperationalStatus" and "DeviceOperationalStatusPrevious" when
// not empty.
#pragma once

#include "alerts/StorageAlertSender.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VeloraArrayStorageVolumeIndication {
 public:
  ZEL_VeloraArrayStorageVolumeIndication(const Logger& logger, const std::string& nameSpace);
  ~ZEL_VeloraArrayStorageVolumeIndication() = default;
  ZEL_VeloraArrayStorageVolumeIndication(const ZEL_VeloraArrayStorageVolumeIndication&) = delete;
  ZEL_VeloraArrayStorageVolumeIndication& operator=(const ZEL_VeloraArrayStorageVolumeIndication&) =
      delete;

  // The arguments in order. `logicalDriveIndex` is 0-based (the sender adds 1);
  // `logicalDriveStatus` is read for event 3 only.
  void sendIndication(int eventId, const std::string& hwLocation, int controllerIndex,
                      int logicalDriveIndex, int logicalDriveStatus,
                      const std::vector<int>& previousStatus, const std::vector<int>& currentStatus,
                      const std::string& failureDescription, const std::string& alertingElement,
                      const CmpiCpp::CmpiContext& context);

  // "vntDaLogDrvStatus" of event 3 for a logical-drive status.
  static int logicalDriveTrapStatus(int logicalDriveStatus);

 private:
  StorageAlertSender _sender;
};

}  // namespace ZEL

// ZEL_VeloraArrayStorageVolumeIndication: the sender of the logical-drive (storage volume)
// status alert indications, CIM alert class
// "ZEL_VeloraArrayStorageVolumeIndication".
//
// Built on the caller's stack with (logger, "root/nvt"). Events 1, 2 and 3 carry trap 3034
// with the drive status "vntDaLogDrvStatus" of the event table (event 3 maps the
// logical-drive status of the record); every other event is delivered without a trap. The
// two status lists become "DeviceOperationalStatus" and "DeviceOperationalStatusPrevious"
// when not empty. The object owns its AlertSender (and through it the database) and nothing
// else; it is used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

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

  void sendIndication(const VolumeAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order.
  void sendIndication(int eventId, const std::string& hwLocation, int controllerIndex,
                      int logicalDriveIndex, int logicalDriveStatus,
                      const std::vector<int>& previousStatus, const std::vector<int>& currentStatus,
                      const std::string& failureDescription, const std::string& alertingElement,
                      const CmpiCpp::CmpiContext& context);

  // "vntDaLogDrvStatus" of event 3 for a logical-drive status.
  static int logicalDriveTrapStatus(int logicalDriveStatus);

 private:
  AlertSender _sender;
};

}  // namespace ZEL

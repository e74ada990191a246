// The identity records of the storage alerts: one plain struct per kind of alerting element,
// holding the event, the element's identity as its alerts show it, the failure description
// and the text form of the element's object path (empty: the alert names no element).
//
// The change detection (or the periodic worker, for the heartbeat) fills one record for one
// alert and hands it whole to the sender of that kind; the sender only reads it. Texts the
// data source cannot deliver are empty and numbers 0. No thread use of their own.
//
//   ControllerAlert  controller, cache, battery and heartbeat alerts (ZEL_VeloraArrayIndication)
//                    and board alerts (ZEL_VeloraArrayCntlrIndication)
//   VolumeAlert      logical-drive alerts (ZEL_VeloraArrayStorageVolumeIndication)
//   DriveAlert       physical-drive status and SSD-wear alerts
//                    (ZEL_VeloraArrayDiskDriveIndication)
//   EnclosureAlert   enclosure fan, power-supply (ZEL_VeloraArrayStorageEnclosureIndication)
//                    and temperature alerts (ZEL_VeloraArrayStorageEnclosureTempIndication)
#pragma once

#include <string>
#include <vector>

namespace ZEL {

struct ControllerAlert {
  int eventId = 0;
  int controllerIndex = 0;
  int slotNumber = 0;             // board alerts: "vntDaCtrlrSlot"
  unsigned short cacheState = 0;  // cache alerts: picks "vntDaAccelErrCode"
  std::string firmwareVersion;
  std::string hwLocation;
  std::string manufacturer;
  std::string serialNumber;
  std::string model;
  std::string failureDescription;  // empty: the alert carries no variables
  unsigned int cacheSize = 0;      // in bytes
  std::string cacheSerialNumber;
  std::string alertingElement;
};

struct VolumeAlert {
  int eventId = 0;
  std::string hwLocation;
  int controllerIndex = 0;
  int logicalDriveIndex = 0;   // 0-based; the trap counts from 1
  int logicalDriveStatus = 0;  // read for event 3 only
  std::vector<int> previousStatus;
  std::vector<int> currentStatus;
  std::string failureDescription;
  std::string alertingElement;
};

struct DriveAlert {
  int eventId = 0;
  unsigned short previousStatus = 0;
  unsigned short currentStatus = 0;  // the SSD wear status for the wear events
  std::string firmwareRevision;
  std::string location;
  std::string physicalLocation;
  std::string controllerLocation;
  std::string serialNumber;
  std::string model;
  int controllerIndex = 0;
  int driveIndex = 0;  // box * 65536 + bay
  unsigned short driveInterface = 0;
  unsigned short failureCode = 0;
  int busNumber = 0;
  std::string lastFailureDescription;
  std::string failureDescription;
  std::string alertingElement;
};

struct EnclosureAlert {
  int eventId = 0;
  std::string location;
  std::string controllerLocation;  // fan and power-supply traps only
  std::string serialNumber;
  std::string model;
  std::string vendor;  // fan and power-supply traps only
  int controllerIndex = 0;
  int boxNumber = 0;  // the traps count from 1
  std::string alertingElement;
};

}  // namespace ZEL

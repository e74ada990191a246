// ControllerChangeDetection: the first-status pass, alerts for the controller, enclosure,
// logical-drive and physical-drive states that are already bad when the provider starts.
#include "alerts/ControllerChangeDetection.h"

#include "core/base/StorageIdentifiers.h"

namespace ZEL {

namespace {

using EventRange = ControllerChangeDetection::EventRange;

// Rows hold a first status, a last status and the event for that range, so controller status 3
// gives event 2. The tables below have the same shape, and event numbers repeat between them: 2,
// 3, 5, 6, 7 and 8 each stand in more than one table, so an event only has meaning together with
// the send method it is passed to.
const EventRange kControllerStatusEvents[] = {{3, 3, 2}};
const EventRange kCacheStatusEvents[] = {{2, 2, 10}, {3, 3, 11}};
const EventRange kBatteryStatusEvents[] = {{2, 2, 8}, {3, 3, 7}};
const EventRange kFanEvents[] = {{0x8002, 0x8002, 5}, {0x8003, 0x8003, 6}};
const EventRange kPowerSupplyEvents[] = {{0x8007, 0x8007, 3}};
const EventRange kTempSensorEvents[] = {{0x800A, 0x800A, 8}, {0x800B, 0x800B, 9}};
// Drive status at start; the change pass maps differently.
const EventRange kDriveStatusEvents[] = {
    {4, 4, 2}, {0x8005, 0x8005, 3}, {0x8000, 0x8004, 5}, {3, 3, 2},
    {2, 2, 4}, {0x8006, 0x8006, 6}, {0x8007, 0x8007, 7}};

// The OK value differs by kind of element: 1 is OK for a physical disk but not for an enclosure or
// logical disk, where 2 is. Controllers have two such values, 1 and 4, and either one ends the
// controller check.
const int kControllerOk = 1;
const int kControllerOkToo = 4;
const int kEnclosureOk = 2;
const int kLogicalDiskOk = 2;
const int kPhysicalDiskOk = 1;
const int kWearOk = 1;
const int kFirstVendorStatus = 0x8000;

}  // namespace

// The snapshot has to be fetched first: the serial number, the logged paths and the controller
// checks are all read from _lastData. The four checks then run one after another, and an early
// return in the controller check does not stop the other three.
void ControllerChangeDetection::firstStatusPass() {
  _controller->getLastVLData(_lastData);
  _serialNumber = serialNumberOf(_lastData);
  _logger.info("ControllerPath: %s",
               makeArrayControllerPath(_lastData, _controllerNumber).str().c_str());
  firstStatusController();
  firstStatusEnclosures();
  firstStatusLogicalDisks();
  firstStatusPhysicalDisks();
}

// The operational status is the gate for everything here. With operational status 1, the cache and
// battery are not even read; with a status other than 1 or 4, the board, cache and battery are
// judged separately and up to three alerts go out.
void ControllerChangeDetection::firstStatusController() {
  controllerOperationalStatusEnum operational{};
  // The getters return 0 on success. A failed read ends the check silently, before the unfilled
  // status can be compared.
  if (_lastData.getControllerOperationalStatus(operational) != 0 || !_indicationsEnabled ||
      operational == kControllerOk || operational == kControllerOkToo) {
    return;
  }
  _logger.info("send controller %s operational status not OK", _serialNumber.c_str());
  int event = 0;
  controllerStatusEnum controllerStatus{};
  // The read must succeed before the status is mapped, and event is used only after mapEvent
  // returns true. That is why one event variable can serve all three tests.
  if (_lastData.getControllerStatus(controllerStatus) == 0 &&
      mapEvent(kControllerStatusEvents, controllerStatus, event)) {
    sendBoardAlert(event, _lastData, "ControllerStateChange");
  }
  cacheStatusEnum cacheStatus{};
  if (_lastData.getCacheStatus(cacheStatus) == 0 &&
      mapEvent(kCacheStatusEvents, cacheStatus, event)) {
    sendControllerAlert(event, _lastData, "ControllerCacheStateChange");
  }
  batteryStatusEnum batteryStatus{};
  if (_lastData.getBatteryStatus(batteryStatus) == 0 &&
      mapEvent(kBatteryStatusEvents, batteryStatus, event)) {
    sendControllerAlert(event, _lastData, "ControllerBatteryStateChange");
  }
}

void ControllerChangeDetection::firstStatusEnclosures() {
  _logger.info("before enclosure check");
  const std::vector<VeloraArrayEnclosure> enclosures = _controller->getLastAllEnclosures();
  for (std::size_t i = 0; i < enclosures.size(); ++i) {
    const VeloraArrayEnclosure& enclosure = enclosures[i];
    _logger.info("Enclosure %d path: %s", static_cast<int>(i),
                 makeStorageEnclosurePath(_controllerNumber, enclosure).str().c_str());
    const int status = enclosure.getOverallStatus();
    // Tested after the path line, so paths are logged for OK enclosures too, and while indications
    // are disabled.
    if (status == kEnclosureOk || !_indicationsEnabled) {
      continue;
    }
    _logger.info("send VL Enclosure %d Status bad indication %s (%d)", static_cast<int>(i),
                 VeloraArrayEnclosure::OverallStatusToStr(status).c_str(), status);
    int event = 0;
    // Fan, power supply and temperature are tested independently, so one enclosure can raise
    // several alerts: fan status 0x8003 gives event 6 and temperature status 0x800A gives event 8
    // in the same round.
    if (mapEvent(kFanEvents, enclosure.getFanStatus(), event)) {
      sendEnclosureAlert(event, enclosure);
    }
    if (mapEvent(kPowerSupplyEvents, enclosure.getPowerSupplyStatus(), event)) {
      sendEnclosureAlert(event, enclosure);
    }
    if (mapEvent(kTempSensorEvents, enclosure.getTempSensorStatus(), event)) {
      sendEnclosureTempAlert(event, enclosure);
    }
  }
}

void ControllerChangeDetection::firstStatusLogicalDisks() {
  _logger.info("before logical disk check");
  std::vector<VeloraArrayLogicalDisk> disks;
  _controller->getLastLogicalDisks(disks);
  for (std::size_t j = 0; j < disks.size(); ++j) {
    const VeloraArrayLogicalDisk& disk = disks[j];
    _logger.info("Logical disk %d path: %s", static_cast<int>(j),
                 makeStorageVolumePath(_lastData, _controllerNumber, disk).str().c_str());
    const int status = disk.getStatus();
    if (status == kLogicalDiskOk || !_indicationsEnabled) {
      continue;
    }
    _logger.info("send VL Logical %s Disk Status bad indication %s (%d)",
                 disk.getSerialNumber().c_str(),
                 VeloraArrayLogicalDisk::statusToStr(status).c_str(), status);
    int event = 0;
    if (volumeEvent(status, event)) {
      // Only status 4 and values from 0x8000 up are passed on as they are; the others become 0.
      // Status 3 thus gives 0, while 0x8001 stays 0x8001.
      const int statusArgument = (status == 4 || status >= kFirstVendorStatus) ? status : 0;
      sendVolumeAlert(event, disk, statusArgument, {}, volumeStatusList(status),
                      "LogicalVolumeStateChange", disk);
    }
  }
}

void ControllerChangeDetection::firstStatusPhysicalDisks() {
  _logger.info("before physical disk check");
  const std::vector<VeloraArrayPhysicalDisk> disks = _controller->getLastAllPhysicalDisks();
  for (std::size_t k = 0; k < disks.size(); ++k) {
    const VeloraArrayPhysicalDisk& disk = disks[k];
    _logger.info("Physical disk %d path: %s", static_cast<int>(k),
                 makeDiskDrivePath(_lastData, _controllerNumber, disk).str().c_str());
    // Unlike the loops above, this one skips a disk only when indications are disabled. A disk
    // with an OK status must still reach the wear test below.
    if (!_indicationsEnabled) {
      continue;
    }
    int event = 0;
    const int status = disk.getStatus();
    if (status != kPhysicalDiskOk) {
      _logger.info("VL Physical Disk %s Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                   VeloraArrayPhysicalDisk::diskStatusToStr(status).c_str(), status);
      if (mapEvent(kDriveStatusEvents, status, event)) {
        // There is no earlier reading at start, so the OK value is passed as the status the drive
        // changed from. The wear alert below does the same with kWearOk.
        sendDriveAlert(event, kPhysicalDiskOk, status, disk, "DiskDriveStatusChange");
      }
    }
    const int wear = disk.getSSDWearStatus();
    // Wear counts only for drives that support the gas gauge. The test does not depend on the
    // drive status, so one disk can send both a status alert and a wear alert.
    if (wear != kWearOk && disk.getSupportsGasGauge()) {
      _logger.info("VL Physical Disk %s SSD Wearout Status not OK: %s (%d)",
                   disk.getSerialNumber().c_str(),
                   VeloraArrayPhysicalDisk::SSDWearStatusToStr(wear).c_str(), wear);
      if (ssdWearEvent(wear, event)) {
        sendDriveAlert(event, kWearOk, wear, disk, "DiskDriveSSDWearOutStatusChange");
      }
    }
  }
}

}  // namespace ZEL

// ControllerChangeDetection: identity values, event tables and the alert senders shared by
// the three passes.
#include "alerts/ControllerChangeDetection.h"

#include "VeloraArrayFunctions.h"
#include "alerts/ZEL_VeloraArrayCntlrIndication.h"
#include "alerts/ZEL_VeloraArrayDiskDriveIndication.h"
#include "alerts/ZEL_VeloraArrayIndication.h"
#include "alerts/ZEL_VeloraArrayStorageEnclosureIndication.h"
#include "alerts/ZEL_VeloraArrayStorageEnclosureTempIndication.h"
#include "alerts/ZEL_VeloraArrayStorageVolumeIndication.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {

namespace {

const char* const kAlertNamespace = "root/nvt";
const int kFirstVendorStatus = 0x8000;

}  // namespace

ControllerChangeDetection::ControllerChangeDetection(const Logger& logger, int controllerNumber,
                                                     VeloraArrayController* controller,
                                                     bool indicationsEnabled,
                                                     const CmpiCpp::CmpiContext& context,
                                                     ControllerChangeLists& lists)
    : _logger(logger),
      _controllerNumber(controllerNumber),
      _controller(controller),
      _indicationsEnabled(indicationsEnabled),
      _context(context),
      _lists(lists) {}

bool ControllerChangeDetection::mapEvent(const EventRange* table, std::size_t size, int value,
                                         int& event) {
  for (std::size_t i = 0; i < size; ++i) {
    if (value >= table[i].low && value <= table[i].high) {
      event = table[i].event;
      return true;
    }
  }
  return false;
}

bool ControllerChangeDetection::volumeEvent(int status, int& event) {
  static const EventRange kVolumeEvents[] = {
      {2, 2, 1}, {3, 3, 2}, {4, 4, 2}, {kFirstVendorStatus, INT32_MAX, 3}};
  return mapEvent(kVolumeEvents, status, event);
}

bool ControllerChangeDetection::ssdWearEvent(int wearStatus, int& event) {
  static const EventRange kSSDWearEvents[] = {{0, 0, 12}, {1, 1, 8}, {2, 2, 11},
                                              {3, 3, 10}, {4, 4, 9}, {5, 5, 6}};
  return mapEvent(kSSDWearEvents, wearStatus, event);
}

std::vector<int> ControllerChangeDetection::volumeStatusList(int status) {
  if (status >= kFirstVendorStatus) {
    return {3, status};
  }
  switch (status) {
    case 2:
      return {2};
    case 3:
      return {6};
    case 4:
      return {6, 0x800D};
    default:
      return {0};
  }
}

std::string ControllerChangeDetection::hardwareLocation(const VeloraArrayControllerData& data) {
  std::string model;
  if (data.getModel(model) != 0) {
    model = "Velora Array";
  }
  int slot = 0;
  const std::string slotText =
      data.getPCISlotNumber(slot) == 0 ? std::to_string(slot) : std::string("Unknown");
  return model + " in Slot " + slotText;
}

std::string ControllerChangeDetection::serialNumberOf(const VeloraArrayControllerData& data) {
  std::string serial;
  if (data.getControllerSerialNumber(serial) != 0) {
    serial.clear();
  }
  return serial;
}

ControllerChangeDetection::ControllerIdentity ControllerChangeDetection::controllerIdentity(
    const VeloraArrayControllerData& data) {
  ControllerIdentity identity;
  identity.hardwareLocation = hardwareLocation(data);
  if (data.getPCISlotNumber(identity.slotNumber) != 0) {
    identity.slotNumber = 0;
  }
  auto text = [](int result, std::string& value) {
    if (result != 0) {
      value.clear();
    }
  };
  text(data.getFWVersion(identity.firmwareVersion), identity.firmwareVersion);
  text(data.getManufacturer(identity.manufacturer), identity.manufacturer);
  text(data.getModel(identity.model), identity.model);
  text(data.getCacheSerialNumber(identity.cacheSerialNumber), identity.cacheSerialNumber);
  std::uint32_t cacheSize = 0;
  identity.cacheSize = data.getCacheSizeInBytes(cacheSize) == 0 ? cacheSize : 0;
  cacheStateEnum cacheState = kCacheStateOk;
  identity.cacheState =
      data.getCacheState(cacheState) == 0 ? static_cast<unsigned short>(cacheState) : 0;
  return identity;
}

ControllerChangeDetection::DriveIdentity ControllerChangeDetection::driveIdentity(
    const VeloraArrayPhysicalDisk& disk) {
  DriveIdentity identity;
  identity.location =
      "Physical Volume " + pathsToUserStr(disk.getLastAllPhysicalPaths(), disk.getBay());
  identity.physicalLocation = std::to_string(disk.getBay());
  identity.firmware = disk.getFirmWareRevision();
  identity.model = disk.getModel();
  identity.serialNumber = disk.getSerialNumber();
  identity.driveInterface = static_cast<unsigned short>(disk.getInterface());
  identity.failureCode = static_cast<unsigned short>(disk.getLastFailureReason());
  identity.busNumber = disk.getEnclosureBoxNumber();
  identity.driveIndex = disk.getEnclosureBoxNumber() * 65536 + disk.getBay();
  identity.lastFailureDescription =
      VeloraArrayPhysicalDisk::diskLastFailureReasonToStr(disk.getLastFailureReason());
  return identity;
}

ControllerChangeDetection::EnclosureIdentity ControllerChangeDetection::enclosureIdentity(
    const VeloraArrayEnclosure& enclosure) {
  EnclosureIdentity identity;
  identity.location = pathsToUserStr(enclosure.getLastAllPhysicalPaths(), -1);
  identity.serialNumber = enclosure.getSerialNumber();
  identity.model = enclosure.getModel();
  identity.vendor = enclosure.getManufacturer();
  identity.boxNumber = static_cast<int>(enclosure.getEnclosureBoxNumber());
  return identity;
}

std::string ControllerChangeDetection::volumeLocation(const VeloraArrayLogicalDisk& disk) {
  return "Logical Volume " + std::to_string(disk.getLogicalVolumeNumber() + 1) + " (" +
         VeloraArrayLogicalDisk::toleranceToStr(disk.getTolerance()) + ")";
}

std::string ControllerChangeDetection::codeChange(const std::string& oldText, int oldValue,
                                                  const std::string& newText, int newValue) {
  return "Old: " + oldText + " (" + std::to_string(oldValue) + "), New: " + newText + " (" +
         std::to_string(newValue) + ")";
}

void ControllerChangeDetection::line(const std::string& text) const {
  _logger.info("%s", text.c_str());
}

void ControllerChangeDetection::sendControllerAlert(int event,
                                                    const VeloraArrayControllerData& identityData,
                                                    const char* failureDescription) {
  const ControllerIdentity identity = controllerIdentity(identityData);
  ZEL_VeloraArrayIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(event, _controllerNumber, identity.cacheState, identity.firmwareVersion,
                        identity.hardwareLocation, identity.manufacturer, _serialNumber,
                        identity.model, failureDescription, identity.cacheSize,
                        identity.cacheSerialNumber,
                        makeArrayControllerPath(_lastData, _controllerNumber).str(), _context);
}

void ControllerChangeDetection::sendBoardAlert(int event,
                                               const VeloraArrayControllerData& identityData,
                                               const char* failureDescription) {
  const ControllerIdentity identity = controllerIdentity(identityData);
  ZEL_VeloraArrayCntlrIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(event, _controllerNumber, identity.slotNumber, identity.firmwareVersion,
                        identity.hardwareLocation, identity.manufacturer, _serialNumber,
                        identity.model, failureDescription, identity.cacheSize,
                        identity.cacheSerialNumber,
                        makeArrayControllerPath(_lastData, _controllerNumber).str(), _context);
}

void ControllerChangeDetection::sendDriveAlert(int event, int previousStatus, int currentStatus,
                                               const VeloraArrayPhysicalDisk& disk,
                                               const char* failureDescription) {
  const DriveIdentity identity = driveIdentity(disk);
  ZEL_VeloraArrayDiskDriveIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(
      static_cast<unsigned int>(event), static_cast<unsigned short>(previousStatus),
      static_cast<unsigned short>(currentStatus), identity.firmware, identity.location,
      identity.physicalLocation, hardwareLocation(_lastData), identity.serialNumber, identity.model,
      _controllerNumber, identity.driveIndex, identity.driveInterface, identity.failureCode,
      identity.busNumber, identity.lastFailureDescription, failureDescription,
      makeDiskDrivePath(_lastData, _controllerNumber, disk).str(), _context);
}

void ControllerChangeDetection::sendVolumeAlert(int event, const VeloraArrayLogicalDisk& disk,
                                                int statusArgument,
                                                const std::vector<int>& previous,
                                                const std::vector<int>& current,
                                                const char* failureDescription,
                                                const VeloraArrayLogicalDisk& element) {
  ZEL_VeloraArrayStorageVolumeIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(
      event, volumeLocation(disk), _controllerNumber, disk.getLogicalVolumeNumber(), statusArgument,
      previous, current, failureDescription,
      makeStorageVolumePath(_lastData, _controllerNumber, element).str(), _context);
}

void ControllerChangeDetection::sendEnclosureAlert(int event,
                                                   const VeloraArrayEnclosure& enclosure) {
  const EnclosureIdentity identity = enclosureIdentity(enclosure);
  ZEL_VeloraArrayStorageEnclosureIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(static_cast<unsigned int>(event), identity.location,
                        hardwareLocation(_lastData), identity.serialNumber, identity.model,
                        identity.vendor, _controllerNumber, identity.boxNumber,
                        makeEnclosureProcessorPath(_controllerNumber, enclosure).str(), _context);
}

void ControllerChangeDetection::sendEnclosureTempAlert(int event,
                                                       const VeloraArrayEnclosure& enclosure) {
  const EnclosureIdentity identity = enclosureIdentity(enclosure);
  ZEL_VeloraArrayStorageEnclosureTempIndication sender(_logger, kAlertNamespace);
  _logger.info("Send Indication %d", event);
  sender.sendIndication(event, identity.location, identity.serialNumber, identity.model,
                        _controllerNumber, identity.boxNumber,
                        makeEnclosureProcessorPath(_controllerNumber, enclosure).str(), _context);
}

}  // namespace ZEL

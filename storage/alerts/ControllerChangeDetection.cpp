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
#include "core/base/StorageNamespace.h"

namespace ZEL {

namespace {

// Turns status codes into event numbers and fills and sends the alert records of the three passes.
// A pass looks up an event with mapEvent or one of its wrappers and calls a send method; that
// builds the record, and deliver hands it to a sender made for that one alert. The records take
// the controller's serial number and the alerting element's path from _serialNumber and _lastData,
// so both must be loaded before an alert is built; controllerDataPass loads them. The send methods
// don't look at _indicationsEnabled, so the caller has to check it first.
const int kFirstVendorStatus = 0x8000;
// A drive's index in its alerts: box * kDrivesPerBox + bay.
const int kDrivesPerBox = 65536;

}  // namespace

// Logger, context and lists are kept as references and the controller as a bare pointer, so all
// four must outlive this object. _serialNumber starts out empty and _lastData default-built.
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

// Rows are tried from the top and the first match wins, so where ranges overlap the narrower row
// must stand before the wider one. Both bounds belong to the range. `event` is written on a match
// and otherwise keeps what the caller put in it.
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

// Statuses 3 and 4 share event 2, and everything from 0x8000 up gives event 3. A status such as 1
// or 5 falls between the rows and gives no event.
bool ControllerChangeDetection::volumeEvent(int status, int& event) {
  static const EventRange kVolumeEvents[] = {
      {2, 2, 1}, {3, 3, 2}, {4, 4, 2}, {kFirstVendorStatus, INT32_MAX, 3}};
  return mapEvent(kVolumeEvents, status, event);
}

// Wear status 0 has a row too, so a drive that returns to 0 is reported with event 12. Below 0 or
// above 5 there is no event.
bool ControllerChangeDetection::ssdWearEvent(int wearStatus, int& event) {
  static const EventRange kSSDWearEvents[] = {{0, 0, 12}, {1, 1, 8}, {2, 2, 11},
                                              {3, 3, 10}, {4, 4, 9}, {5, 5, 6}};
  return mapEvent(kSSDWearEvents, wearStatus, event);
}

// Vendor statuses are caught before the switch and kept as the second entry: 0x8005 gives {3,
// 0x8005}. Status 4 gives {6, 0x800D}, which tells it apart from status 3 with its bare {6}.
// Values without a case, such as 1, give {0}, so the list is never empty.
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

// The two parts fall back separately: with no model and no slot the text ends in "in Slot Unknown"
// after the default model name, and with slot 3 alone it ends in "in Slot 3".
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
    // Drops whatever a failed getter may have left in the string, so failure reads as an empty
    // serial number.
    serial.clear();
  }
  return serial;
}

// Mixes two sources: location, slot, versions and cache values come from `data`, while serial
// number and alerting element come from the last snapshot. For a change alert `data` is the fresh
// record, so the alert shows new values under the identity known before the change.
ControllerAlert ControllerChangeDetection::controllerAlert(int event,
                                                           const VeloraArrayControllerData& data,
                                                           const char* failureDescription) const {
  ControllerAlert alert;
  alert.eventId = event;
  alert.controllerIndex = _controllerNumber;
  alert.hwLocation = hardwareLocation(data);
  if (data.getPCISlotNumber(alert.slotNumber) != 0) {
    // A slot that can't be read becomes 0 here but "Unknown" in hwLocation, so the location text
    // is what tells a failed read from a real slot 0.
    alert.slotNumber = 0;
  }
  // The getter runs as the lambda's first argument, before the body starts; since `value` is a
  // reference, the body sees the string the getter filled and empties it on failure.
  auto text = [](int result, std::string& value) {
    if (result != 0) {
      value.clear();
    }
  };
  text(data.getFWVersion(alert.firmwareVersion), alert.firmwareVersion);
  text(data.getManufacturer(alert.manufacturer), alert.manufacturer);
  text(data.getModel(alert.model), alert.model);
  text(data.getCacheSerialNumber(alert.cacheSerialNumber), alert.cacheSerialNumber);
  std::uint32_t cacheSize = 0;
  alert.cacheSize = data.getCacheSizeInBytes(cacheSize) == 0 ? cacheSize : 0;
  cacheStateEnum cacheState = kCacheStateOk;
  // A failed read stores 0, not the kCacheStateOk that the local starts with.
  alert.cacheState =
      data.getCacheState(cacheState) == 0 ? static_cast<unsigned short>(cacheState) : 0;
  alert.serialNumber = _serialNumber;
  alert.failureDescription = failureDescription;
  alert.alertingElement = makeArrayControllerPath(_lastData, _controllerNumber).str();
  return alert;
}

// The two statuses are of whatever kind the caller reports: physicalDiskTests passes drive
// statuses for one alert and SSD wear statuses for another. As unsigned short a vendor status such
// as 0x8005 stays positive (32773).
DriveAlert ControllerChangeDetection::driveAlert(int event, int previousStatus, int currentStatus,
                                                 const VeloraArrayPhysicalDisk& disk,
                                                 const char* failureDescription) const {
  DriveAlert alert;
  alert.eventId = event;
  alert.previousStatus = static_cast<unsigned short>(previousStatus);
  alert.currentStatus = static_cast<unsigned short>(currentStatus);
  alert.firmwareRevision = disk.getFirmWareRevision();
  // Reads the stored last paths, not getPaths(), so the disk must have had setLastAllPhysicalPaths
  // called on it; comparePhysicalDisks does that for fresh disks.
  alert.location =
      "Physical Volume " + pathsToUserStr(disk.getLastAllPhysicalPaths(), disk.getBay());
  alert.physicalLocation = std::to_string(disk.getBay());
  alert.controllerLocation = hardwareLocation(_lastData);
  alert.serialNumber = disk.getSerialNumber();
  alert.model = disk.getModel();
  alert.controllerIndex = _controllerNumber;
  // Box 2, bay 3 gives 2 * 65536 + 3 = 131075. Indexes of different boxes can't collide as long as
  // bays stay below 65536.
  alert.driveIndex = disk.getEnclosureBoxNumber() * kDrivesPerBox + disk.getBay();
  alert.driveInterface = static_cast<unsigned short>(disk.getInterface());
  alert.failureCode = static_cast<unsigned short>(disk.getLastFailureReason());
  alert.busNumber = disk.getEnclosureBoxNumber();
  alert.lastFailureDescription =
      VeloraArrayPhysicalDisk::diskLastFailureReasonToStr(disk.getLastFailureReason());
  alert.failureDescription = failureDescription;
  alert.alertingElement = makeDiskDrivePath(_lastData, _controllerNumber, disk).str();
  return alert;
}

EnclosureAlert ControllerChangeDetection::enclosureAlert(
    int event, const VeloraArrayEnclosure& enclosure) const {
  EnclosureAlert alert;
  alert.eventId = event;
  // Passes -1 where driveAlert passes the drive's bay, as the record describes a whole enclosure.
  alert.location = pathsToUserStr(enclosure.getLastAllPhysicalPaths(), -1);
  alert.controllerLocation = hardwareLocation(_lastData);
  alert.serialNumber = enclosure.getSerialNumber();
  alert.model = enclosure.getModel();
  alert.vendor = enclosure.getManufacturer();
  alert.controllerIndex = _controllerNumber;
  alert.boxNumber = static_cast<int>(enclosure.getEnclosureBoxNumber());
  alert.alertingElement = makeEnclosureProcessorPath(_controllerNumber, enclosure).str();
  return alert;
}

// The volume number is raised by one for the reader, so volume 0 is shown as "Logical Volume 1".
// sendVolumeAlert puts the unraised number in the record beside this text.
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
  // The text goes in as an argument, not as the format, so a percent sign in a model name or
  // serial number is printed as it is.
  _logger.info("%s", text.c_str());
}

// Sender can't be deduced and must be named in the call, while Alert follows from the argument.
// The template body stands in this source file, so other files reach it through the send methods
// below.
template <class Sender, class Alert>
void ControllerChangeDetection::deliver(const Alert& alert) {
  Sender sender(_logger, kStorageNamespace);
  _logger.info("Send Indication %d", alert.eventId);
  sender.sendIndication(alert, _context);
}

void ControllerChangeDetection::sendControllerAlert(int event,
                                                    const VeloraArrayControllerData& identityData,
                                                    const char* failureDescription) {
  deliver<ZEL_VeloraArrayIndication>(controllerAlert(event, identityData, failureDescription));
}

// Same record as sendControllerAlert, but another indication class; operational status goes this
// way, battery and cache status the other.
void ControllerChangeDetection::sendBoardAlert(int event,
                                               const VeloraArrayControllerData& identityData,
                                               const char* failureDescription) {
  deliver<ZEL_VeloraArrayCntlrIndication>(controllerAlert(event, identityData, failureDescription));
}

void ControllerChangeDetection::sendDriveAlert(int event, int previousStatus, int currentStatus,
                                               const VeloraArrayPhysicalDisk& disk,
                                               const char* failureDescription) {
  deliver<ZEL_VeloraArrayDiskDriveIndication>(
      driveAlert(event, previousStatus, currentStatus, disk, failureDescription));
}

// `disk` supplies location and volume number, `element` the path of the alerting element. They may
// be two records of one volume: logicalDiskTests passes the fresh one as `disk` and the old one as
// `element`.
void ControllerChangeDetection::sendVolumeAlert(int event, const VeloraArrayLogicalDisk& disk,
                                                int statusArgument,
                                                const std::vector<int>& previous,
                                                const std::vector<int>& current,
                                                const char* failureDescription,
                                                const VeloraArrayLogicalDisk& element) {
  deliver<ZEL_VeloraArrayStorageVolumeIndication>(
      VolumeAlert{event, volumeLocation(disk), _controllerNumber, disk.getLogicalVolumeNumber(),
                  statusArgument, previous, current, failureDescription,
                  makeStorageVolumePath(_lastData, _controllerNumber, element).str()});
}

void ControllerChangeDetection::sendEnclosureAlert(int event,
                                                   const VeloraArrayEnclosure& enclosure) {
  deliver<ZEL_VeloraArrayStorageEnclosureIndication>(enclosureAlert(event, enclosure));
}

// Same record as sendEnclosureAlert under the temperature class; enclosureTests uses it for the
// temperature sensor events.
void ControllerChangeDetection::sendEnclosureTempAlert(int event,
                                                       const VeloraArrayEnclosure& enclosure) {
  deliver<ZEL_VeloraArrayStorageEnclosureTempIndication>(enclosureAlert(event, enclosure));
}

}  // namespace ZEL

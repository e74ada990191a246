// ControllerChangeDetection: the controller-data pass, the controller's own data against
// its last snapshot, with the operational-status, battery and cache alerts.
#include "alerts/ControllerChangeDetection.h"

namespace ZEL {

namespace {

using Data = VeloraArrayControllerData;
using EventRange = ControllerChangeDetection::EventRange;

// Compares the controller's fresh data with its last snapshot, logs the differences and sends
// alerts for operational, battery and cache status. The comparison yields a bit mask; tables tie
// each bit to a field name and a reader, and the tests walk slices of those tables so that the log
// lines keep a fixed order. _lastData and _serialNumber are loaded at the start and hold the old
// state for the rest of the run, while the fresh record goes to the controller object as the next
// snapshot. In the table below, a status other than 1 or 3 gives no event.
const EventRange kOperationalStatusEvents[] = {{1, 1, 1}, {3, 3, 2}};
// Battery and cache events leave through the same sender, so their numbers must not overlap: 6 to
// 8 here, 9 to 11 for the cache. Each row holds a single value, so row order has no effect.
const EventRange kBatteryStatusEvents[] = {{2, 2, 8}, {3, 3, 7}, {1, 1, 6}};
const EventRange kCacheStatusEvents[] = {{2, 2, 10}, {3, 3, 11}, {1, 1, 9}};

// A coded field of the controller data: its bit, its name in the change line, and its value
// and text as read from one record (0 when the getter fails).
struct CodeField {
  std::uint32_t bit;
  const char* name;
  // Enum types differ from field to field; going through int gives all readers and text functions
  // one signature, so the fields fit in one array.
  int (*value)(const Data& data);
  std::string (*text)(int value);
};

// The getter is a template argument, so each instance is a plain function that fits
// CodeField::value. A 0 in a change line can therefore mean code 0 or a failed read.
template <class Enum, int (Data::*Getter)(Enum&) const>
int readCode(const Data& data) {
  Enum value{};
  return (data.*Getter)(value) == 0 ? static_cast<int>(value) : 0;
}

template <class Enum, std::string (*Text)(const Enum&)>
std::string codeText(int value) {
  // The cast makes a temporary that the const reference binds to for the call; the text comes back
  // by value, so nothing refers to it afterwards.
  return Text(static_cast<Enum>(value));
}

template <class Enum, int (Data::*Getter)(Enum&) const, std::string (*Text)(const Enum&)>
CodeField codeField(std::uint32_t bit, const char* name) {
  return {bit, name, &readCode<Enum, Getter>, &codeText<Enum, Text>};
}

// The coded fields in the order of their tests; the positions below name the slices that
// stand between the other tests.
const CodeField kCodeFields[] = {
    codeField<controllerOperationalStatusEnum, &Data::getControllerOperationalStatus,
              &Data::operationalStatusToStr>(Data::kChangeOperationalStatus, "Op Status"),
    codeField<VXRSupportedTypeEnum, &Data::getVXRSupportedType, &Data::vxrToStr>(
        Data::kChangeVxrSupportedType, "VXR Supported Type"),
    codeField<batteryStatusEnum, &Data::getBatteryStatus, &Data::batteryStatusToStr>(
        Data::kChangeBatteryStatus, "Battery Status"),
    codeField<cacheBoardPresentEnum, &Data::getCacheBoardPresent, &Data::cacheBoardPresentToStr>(
        Data::kChangeCacheBoardPresent, "Cache Board Present"),
    codeField<cacheHasBatteryEnum, &Data::getCacheHasBattery, &Data::cacheHasBatteryToStr>(
        Data::kChangeCacheHasBattery, "Cache Has Battery"),
    codeField<cacheStatusEnum, &Data::getCacheStatus, &Data::cacheStatusToStr>(
        Data::kChangeCacheStatus, "Cache Status"),
    codeField<rebuildPriorityEnum, &Data::getRebuildPriority, &Data::rebuildPriorityToStr>(
        Data::kChangeRebuildPriority, "Rebuild Priority"),
    codeField<expandPriorityEnum, &Data::getExpandPriority, &Data::expandPriorityToStr>(
        Data::kChangeExpandPriority, "Expand Priority"),
    codeField<cacheStateEnum, &Data::getCacheState, &Data::cacheStateToStr>(Data::kChangeCacheState,
                                                                            "Cache State"),
};
// These positions must follow the row order of kCodeFields. A row added, moved or removed there
// shifts them, and the slices would then log the wrong fields or test the wrong bit before an
// alert.
const std::size_t kOperationalStatusField = 0;
const std::size_t kVxrField = 1;
const std::size_t kBatteryField = 2;
const std::size_t kCacheStatusField = 5;
const std::size_t kRebuildField = 6;
const std::size_t kCacheStateField = 8;

// A text field: bit, name, getter.
struct TextField {
  std::uint32_t bit;
  const char* name;
  // Text getters share one signature, so a member pointer is enough and no wrapper like readCode
  // is needed.
  int (Data::*getter)(std::string&) const;
};

const TextField kTextFields[] = {
    {Data::kChangeFirmwareVersion, "FW", &Data::getFWVersion},
    {Data::kChangeManufacturer, "Mfg", &Data::getManufacturer},
    {Data::kChangeModel, "Model", &Data::getModel},
};

// A failed read gives an empty text, so the change line shows nothing after "Old: " or "New: ".
std::string readText(const Data& data, int (Data::*getter)(std::string&) const) {
  std::string value;
  return (data.*getter)(value) == 0 ? value : std::string();
}

// A counter field: bit, name, value (as unsigned 32-bit; 0 when the getter fails).
struct CountField {
  std::uint32_t bit;
  const char* name;
  unsigned int (*value)(const Data& data);
};

// Value is the getter's own type, 16 bits for the port counts and 32 for the parity errors; both
// widen to unsigned int without loss.
template <class Value, int (Data::*Getter)(Value&) const>
unsigned int readCount(const Data& data) {
  Value value{};
  return (data.*Getter)(value) == 0 ? static_cast<unsigned int>(value) : 0;
}

const CountField kParityFields[] = {
    {Data::kChangeCacheParityReadErrors, "Parity Cache Read Errors",
     &readCount<std::uint32_t, &Data::getCacheParityReadErrors>},
    {Data::kChangeCacheParityWriteErrors, "Parity Cache Write Errors",
     &readCount<std::uint32_t, &Data::getCacheParityWriteErrors>},
};
// Kept apart from the parity fields because the rebuild and expand priority lines come between the
// two groups.
const CountField kPortFields[] = {
    {Data::kChangeNumberOfSASPorts, "Number of SAS Ports",
     &readCount<std::uint16_t, &Data::getNumberOfSASPorts>},
    {Data::kChangeNumberOfSCSIBuses, "Number of SCSI Buses",
     &readCount<std::uint16_t, &Data::getNumberOfSCSIBuses>},
};

}  // namespace

// The snapshot and serial number are loaded before the early return, because diskVectorPass needs
// them even when the controller data wasn't refreshed. Run this pass before that one.
void ControllerChangeDetection::controllerDataPass() {
  _controller->getLastVLData(_lastData);
  _serialNumber = serialNumberOf(_lastData);
  const unsigned int count = _controller->getControllerDataCount();
  const unsigned int consumed = _controller->getConsumedControllerDataCount();
  // Tests for inequality, not for growth, so a counter that wrapped or restarted still counts as a
  // refresh.
  if (consumed == count) {
    return;
  }
  _logger.info("Controller Data count changed: Old: %u New: %u", consumed, count);
  // One copy serves the comparison, the alerts and the new snapshot, so all three see the same
  // data. The count was read earlier; if it rises in between, the older value is stored below and
  // the next run compares again.
  const Data fresh = _controller->getVLData();
  const std::uint32_t mask = fresh.compare(_lastData);
  if (mask != 0) {
    _logger.info("Controller data changed");
    controllerDataTests(fresh, mask);
  }
  // Done even when the mask is 0, or the same refresh would be examined on every run. _lastData is
  // left alone, so alerts later in this run still carry the old identity.
  _controller->setConsumedControllerDataCount(count);
  _controller->setLastVLData(fresh);
}

// Each alert directly follows the log line of its own field. An unexpected change is logged with
// the whole mask and doesn't stop the other tests.
void ControllerChangeDetection::controllerDataTests(const Data& fresh, std::uint32_t mask) {
  if (isBitSet(mask, Data::kChangeUnexpected)) {
    _logger.info("Unexpected VL %s Data Changed ChangeMask: 0x%x", _serialNumber.c_str(), mask);
  }
  operationalStatusTest(fresh, mask);
  controllerTextTests(fresh, mask);
  // Slices are half open: 1 to 3 covers VXR type and battery status, and the next one, 3 to 6,
  // runs up to cache status.
  controllerCodeTests(fresh, mask, kVxrField, kBatteryField + 1);
  // controllerCodeTests logs but reports nothing back, so the bit is tested again before the
  // alert.
  if (isBitSet(mask, kCodeFields[kBatteryField].bit)) {
    batteryStatusAlert(fresh);
  }
  controllerCodeTests(fresh, mask, kBatteryField + 1, kCacheStatusField + 1);
  if (isBitSet(mask, kCodeFields[kCacheStatusField].bit)) {
    cacheStatusAlert(fresh);
  }
  controllerCountTests(fresh, mask);
  controllerCodeTests(fresh, mask, kCacheStateField, kCacheStateField + 1);
}

// Covers the rows from `first` up to but not including `last`; `last` may be at most the number of
// rows, as there is no bounds check.
void ControllerChangeDetection::controllerCodeTests(const Data& fresh, std::uint32_t mask,
                                                    std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    const CodeField& field = kCodeFields[i];
    if (!isBitSet(mask, field.bit)) {
      continue;
    }
    const int oldValue = field.value(_lastData);
    const int newValue = field.value(fresh);
    line("VL " + _serialNumber + " Data " + field.name + " Change " +
         codeChange(field.text(oldValue), oldValue, field.text(newValue), newValue));
  }
}

// The change line is written even with indications disabled. The alert asks for more: both reads
// must succeed and the values must differ, so the 0 that stands for a failed read in the log can't
// set off an alert.
void ControllerChangeDetection::operationalStatusTest(const Data& fresh, std::uint32_t mask) {
  controllerCodeTests(fresh, mask, kOperationalStatusField, kOperationalStatusField + 1);
  const CodeField& field = kCodeFields[kOperationalStatusField];
  if (!isBitSet(mask, field.bit) || !_indicationsEnabled) {
    return;
  }
  controllerOperationalStatusEnum oldStatus{};
  controllerOperationalStatusEnum newStatus{};
  if (_lastData.getControllerOperationalStatus(oldStatus) != 0 ||
      fresh.getControllerOperationalStatus(newStatus) != 0 || oldStatus == newStatus) {
    return;
  }
  // Logged before the table lookup, so it also appears for a status such as 2, for which no alert
  // follows.
  _logger.info("send controller operational status changed indication");
  int event = 0;
  if (mapEvent(kOperationalStatusEvents, newStatus, event)) {
    sendBoardAlert(event, fresh, "ControllerStateChange");
  }
}

void ControllerChangeDetection::controllerTextTests(const Data& fresh, std::uint32_t mask) {
  for (const TextField& field : kTextFields) {
    if (isBitSet(mask, field.bit)) {
      line("VL " + _serialNumber + " Data " + field.name + " Change Old: " +
           readText(_lastData, field.getter) + ", New: " + readText(fresh, field.getter));
    }
  }
}

// Relies on the caller having tested the battery bit and looks at the new value alone. Status 2
// gives event 8; a failed read or a status outside the table sends nothing.
void ControllerChangeDetection::batteryStatusAlert(const Data& fresh) {
  batteryStatusEnum status{};
  int event = 0;
  if (_indicationsEnabled && fresh.getBatteryStatus(status) == 0 &&
      mapEvent(kBatteryStatusEvents, status, event)) {
    sendControllerAlert(event, fresh, "ControllerBatteryStateChange");
  }
}

// Works like batteryStatusAlert with the cache table: status 2 gives event 10, 3 gives 11 and 1
// gives 9.
void ControllerChangeDetection::cacheStatusAlert(const Data& fresh) {
  cacheStatusEnum status{};
  int event = 0;
  if (_indicationsEnabled && fresh.getCacheStatus(status) == 0 &&
      mapEvent(kCacheStatusEvents, status, event)) {
    sendControllerAlert(event, fresh, "ControllerCacheStateChange");
  }
}

void ControllerChangeDetection::controllerCountTests(const Data& fresh, std::uint32_t mask) {
  auto countLine = [&](const CountField& field) {
    if (isBitSet(mask, field.bit)) {
      line("VL " + _serialNumber + " Data " + field.name + " Change Old: " +
           std::to_string(field.value(_lastData)) + ", New: " + std::to_string(field.value(fresh)));
    }
  };
  for (const CountField& field : kParityFields) {
    countLine(field);
  }
  // Rows 6 and 7, rebuild and expand priority. Cache state, row 8, is left to controllerDataTests,
  // which logs it after the port counts.
  controllerCodeTests(fresh, mask, kRebuildField, kCacheStateField);
  for (const CountField& field : kPortFields) {
    countLine(field);
  }
}

}  // namespace ZEL

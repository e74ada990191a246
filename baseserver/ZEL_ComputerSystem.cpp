/*
 * Builds the host's instance on each request from the current host name, a stored computer-system
 * record and a walk over the LEDs. getInstance first copies the record and fills owners, reset
 * capability and identity from that copy; addSolution then has the data source refresh the stored
 * record and reads the solution pair from a second copy. The record mutex is held only while
 * refreshing or copying, so properties are added without it.
 */
#include "ZEL_ComputerSystem.h"

#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRALedDataObject.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiDateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_ComputerSystem";

const unsigned short kEnabledStateNotApplicable = 5;
const unsigned short kRequestedStateNotApplicable = 12;
const unsigned short kResetEnabled = 4;
const unsigned short kResetDisabled = 3;
const unsigned short kNotDedicated = 0;
// The chassis's tag and the platform text of OtherIdentifyingInfo.
const char* const kChassisTag = "1";
const char* const kPlatform = "x86-hvxhost";

// The LED walk: the unit-identification LED decides, locator LEDs count until it comes.
const int kUnitIdLed = 1;
const int kLocatorLed = 4;

struct LedIndication {
  int state;
  unsigned short locationIndicator;
};
// Pairs of LED state and reported value: state 3 is reported as 5, while state 4 matches no row
// and falls back to 0.
const LedIndication kLedIndications[] = {{1, 2}, {2, 3}, {3, 5}};
const unsigned short kOtherLocationIndicator = 0;

unsigned short locationIndicatorOf(int state) {
  for (const LedIndication& each : kLedIndications) {
    if (each.state == state) return each.locationIndicator;
  }
  return kOtherLocationIndicator;
}

// The text `getter` fills, or the empty text when it fails.
std::string textOrEmpty(const ComputerSystemMRADataObject& record,
                        int (ComputerSystemMRADataObject::*getter)(std::string&) const) {
  std::string text;
  return (record.*getter)(text) == 0 ? text : std::string();
}

}  // namespace

// The record is copied, but the data source is kept as a bare pointer, so it must outlive this
// instance unless it is null.
ZEL_ComputerSystem::ZEL_ComputerSystem(Logger& logger, const std::string& nameSpace,
                                       ComputerSystemMRADataObject& record,
                                       ComputerSystemMRA* dataSource)
    : BaseServerElement(logger, nameSpace, kClassName), _record(record), _dataSource(dataSource) {}

KeyList ZEL_ComputerSystem::keys() {
  return KeyList(kClassName)
      .add("CreationClassName", kClassName)
      .add("Name", ZELUtil::getHostName());
}

CmpiCpp::CmpiInstance ZEL_ComputerSystem::getInstance() {
  const CmpiCpp::CmpiBroker broker(ZELUtil::getBroker());
  const CmpiCpp::CmpiInstance instance = newInstance();
  keys().addTo(instance);
  // This copy is taken before addSolution refreshes the stored record, so owners, reset capability
  // and identity show the values from before this request's refresh; a later request sees the
  // refreshed ones.
  const ComputerSystemMRADataObject record = currentRecord();
  const std::string host = ZELUtil::getHostName();
  instance.addProperty("ElementName", host);
  instance.addProperty("NameFormat", "DNSName");
  addOwners(instance, record);
  instance.addProperty("Roles", stringArray({"not set"}));
  instance.addProperty("EnabledState", kEnabledStateNotApplicable);
  instance.addProperty("RequestedState", kRequestedStateNotApplicable);
  instance.addProperty("Status", "OK");
  instance.addProperty("Description", host);
  instance.addProperty("Caption", host);
  instance.addProperty("TimeOfLastStateChange", CmpiCpp::makeCmpiDateTime(broker, 0ULL, true));
  bool canReset = false;
  // When the getter fails, ResetCapability is left out, so an unknown capability is not reported
  // as disabled.
  if (record.canSystemBeReset(canReset) == 0) {
    instance.addProperty("ResetCapability", canReset ? kResetEnabled : kResetDisabled);
  }
  instance.addProperty("Dedicated", uint16Array({kNotDedicated}));
  addIdentity(instance, record);
  addSolution(instance);
  addLocationIndicator(instance);
  return instance;
}

void ZEL_ComputerSystem::addOwners(const CmpiCpp::CmpiInstance& instance,
                                   const ComputerSystemMRADataObject& record) {
  using Record = ComputerSystemMRADataObject;
  addIfRead(instance, "PrimaryOwnerName", record, &Record::getPrimaryOwnerName);
  addIfRead(instance, "PrimaryOwnerContact", record, &Record::getPrimaryOwnerContact);
  addIfRead(instance, "PrimaryOwnerPager", record, &Record::getPrimaryOwnerPager);
  addIfRead(instance, "SecondaryOwnerName", record, &Record::getSecondaryOwnerName);
  addIfRead(instance, "SecondaryOwnerContact", record, &Record::getSecondaryOwnerContact);
  addIfRead(instance, "SecondaryOwnerPager", record, &Record::getSecondaryOwnerPager);
}

void ZEL_ComputerSystem::addIdentity(const CmpiCpp::CmpiInstance& instance,
                                     const ComputerSystemMRADataObject& record) {
  using Record = ComputerSystemMRADataObject;
  instance.addProperty("IdentifyingDescriptions",
                       stringArray({"CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag",
                                    "CIM:CorrelatableID", "NVT:ProductID", "NVT:ZELTarget"}));
  // Each entry belongs to the description at the same index above, so a failed getter must leave
  // an empty text in its place; dropping the entry would shift the later ones. With no product
  // name and serial number 123, the third entry is ":123".
  instance.addProperty(
      "OtherIdentifyingInfo",
      stringArray({textOrEmpty(record, &Record::getSystemUUID),
                   textOrEmpty(record, &Record::getSystemMACAddress),
                   textOrEmpty(record, &Record::getSystemProductName) + ":" +
                       textOrEmpty(record, &Record::getSystemSerialNumber),
                   kChassisTag, textOrEmpty(record, &Record::getSystemCorrelatableId),
                   textOrEmpty(record, &Record::getSystemProductID), kPlatform}));
  addIfRead(instance, "Model", record, &Record::getSystemProductName);
  addIfRead(instance, "SerialNumber", record, &Record::getSystemSerialNumber);
  addIfRead(instance, "IdentifyingNumber", record, &Record::getSystemUUID);
}

ComputerSystemMRADataObject ZEL_ComputerSystem::currentRecord() {
  std::lock_guard<std::mutex> lock(_recordMutex);
  return _record;
}

// Refresh and copy share one hold of the lock, so no other request can read a half-updated record.
// The caller must have checked that the data source is not null, as addSolution does.
ComputerSystemMRADataObject ZEL_ComputerSystem::refreshedRecord() {
  std::lock_guard<std::mutex> lock(_recordMutex);
  _dataSource->getUpdatedData(&_record);
  return _record;
}

void ZEL_ComputerSystem::addSolution(const CmpiCpp::CmpiInstance& instance) {
  // Without a data source both solution properties are left out, even if the stored record holds
  // values for them.
  if (_dataSource == nullptr) return;
  const ComputerSystemMRADataObject record = refreshedRecord();
  addIfRead(instance, "IncludedInSolution", record,
            &ComputerSystemMRADataObject::getIncludedInSolution);
  std::string solution;
  if (record.getSolutionName(solution) == 0 && !solution.empty()) {
    instance.addProperty("SolutionName", solution);
  }
}

void ZEL_ComputerSystem::addLocationIndicator(const CmpiCpp::CmpiInstance& instance) const {
  Logger ledLogger(logger());
  ComputerSystemMRALedDataObject led(ledLogger);
  const std::unique_ptr<ComputerSystemLedMRA> leds(computerSystemLedMRAFactory(ledLogger));
  // A missing LED source costs only the LocationIndicator property; getInstance still returns the
  // rest.
  if (!leds) {
    logger().error("failed to get computerSystemLedMRA from factory");
    return;
  }
  for (int rc = leds->getFirstData(false, &led); rc == 0; rc = leds->getNextData(false, &led)) {
    computerSystemLedTypeEnum type{};
    if (led.getComputerSystemLedType(type) != 0) continue;
    computerSystemLedStateEnum state{};
    // The property can be set more than once in a walk: a locator LED in state 1 writes 2, and a
    // unit-identification LED in state 2 after it writes 3.
    if ((type == kUnitIdLed || type == kLocatorLed) && led.getComputerSystemLedState(state) == 0) {
      instance.addProperty("LocationIndicator", locationIndicatorOf(state));
    }
    // The walk ends here even if that LED's state could not be read; a value written earlier by a
    // locator LED then stands.
    if (type == kUnitIdLed) break;
  }
}

}  // namespace ZEL

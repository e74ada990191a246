/*
 * Builds the CIM path and instance of the host's operating system from a copied computer-system
 * record. keys() works out the four key values afresh at each call, and getInstance() spreads one
 * such list among the other properties. Reads of the record return 0 on success; a property whose
 * read fails is left out, while the state and health properties are constants.
 */
#include "ZEL_OperatingSystem.h"

#include "OSTypes.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiDateTime.h"

#include <string>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_OperatingSystem";
const char* const kComputerSystemClassName = "ZEL_ComputerSystem";
const char* const kUndefinedName = "undefined";

const unsigned short kEnabled = 2;
const unsigned short kRequestedStateUnknown = 0;
const unsigned short kHealthOK = 5;
const unsigned short kPrimaryStatusOK = 1;
const unsigned short kOperationalStatusOK = 2;

}  // namespace

ZEL_OperatingSystem::ZEL_OperatingSystem(Logger& logger, const std::string& nameSpace,
                                         ComputerSystemMRADataObject& record)
    : BaseServerElement(logger, nameSpace, kClassName), _record(record) {}

KeyList ZEL_OperatingSystem::keys() {
  // Name is a key and must have a value even when the record has no readable OS name. The read's
  // result is ignored, so this default relies on a failed read leaving the string untouched.
  std::string name = kUndefinedName;
  _record.getHostOSName(name);
  return KeyList(kClassName)
      .add("CreationClassName", kClassName)
      .add("CSCreationClassName", kComputerSystemClassName)
      .add("CSName", ZELUtil::getHostName())
      .add("Name", name);
}

CmpiCpp::CmpiInstance ZEL_OperatingSystem::getInstance() {
  using Record = ComputerSystemMRADataObject;
  const CmpiCpp::CmpiBroker broker(ZELUtil::getBroker());
  const CmpiCpp::CmpiInstance instance = newInstance();
  // One list serves all four addTo calls, so the keys come from a single read; adding them one by
  // one only sets their place among the other properties.
  const KeyList keyList = keys();
  keyList.addTo(instance, {"CSName"});
  keyList.addTo(instance, {"CreationClassName"});
  keyList.addTo(instance, {"Name"});
  addIfRead(instance, "ElementName", _record, &Record::getHostOSName);
  keyList.addTo(instance, {"CSCreationClassName"});
  instance.addProperty("OSType", cimOSTypeOf(_record));
  instance.addProperty("EnabledState", kEnabled);
  instance.addProperty("RequestedState", kRequestedStateUnknown);
  instance.addProperty("Status", "OK");
  instance.addProperty("HealthState", kHealthOK);
  instance.addProperty("PrimaryStatus", kPrimaryStatusOK);
  instance.addProperty("OperationalStatus", uint16Array({kOperationalStatusOK}));
  instance.addProperty("StatusDescriptions",
                       stringArray({"Operating System is operating properly"}));
  addIfRead(instance, "Description", _record, &Record::getHostOSDescription);
  addIfRead(instance, "Version", _record, &Record::getHostOSVersion);
  addIfRead(instance, "Caption", _record, &Record::getHostOSCaption);
  // Without a successful read the property is omitted, so the initial 0 is never reported as a
  // start time.
  long bootUp = 0;
  if (_record.getLastBootUpTime(bootUp) == 0) {
    instance.addProperty("LastBootUpTime", CmpiCpp::makeCmpiDateTime(broker, bootUp));
  }
  addIfRead(instance, "OtherTypeDescription", _record, &Record::getOtherTypeDescription);
  // Taken at the request, not from the record, so two requests for the same instance can differ
  // here.
  instance.addProperty("LocalDateTime", CmpiCpp::makeCurrentDateTime(broker));
  return instance;
}

}  // namespace ZEL

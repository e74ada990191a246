/*
 * Provides the shared steps for sending a storage alert: look up the event's database record,
 * build an alert from it, fill in identity and record fields, add variables and trap data to the
 * CMPI instance, and deliver that instance through the broker. findRecord has to succeed before
 * makeAlert or setRecordFields, since both read the record. The object keeps its name space, class
 * name, logger and event database; the alert, instance and OID array are passed in by the caller
 * at each step. An instance gets its OID list from either addTrap or addNoTrap, before delivery.
 */
#include "alerts/StorageAlertSender.h"

#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiMBService.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>

namespace ZEL {
namespace {

const char* const kControllerPrefix = "Velora Array Controller:";
const char* const kDrivePrefix = "Velora Array Physical Drive:";
const char* const kDiskSerialPrefix = "Velora Array Physical Disk:";
const char* const kEnclosurePrefix = "Velora Array Enclosure:";
const char* const kNoSerialNumber = "NoSerialNum";

CmpiCpp::CmpiBroker broker() {
  return CmpiCpp::CmpiBroker(ZELUtil::getBroker());
}

}  // namespace

// These strings are built at program start. A static object in another source file must not read
// them during its own initialisation, because the order between source files is not fixed.
const std::string StorageAlertSender::kEnterprisePrefix = "1.3.6.1.4.1.32473";
const std::string StorageAlertSender::kSystemCreationClassName = "ZEL_ComputerSystem";

StorageAlertSender::StorageAlertSender(const Logger& logger, const std::string& nameSpace,
                                       const std::string& className,
                                       const std::string& databaseLine)
    : _nameSpace(nameSpace), _logger(logger), _className(className) {
  // The class name is added to the log source before the first line is written and before the
  // logger is handed to the database.
  _logger.appendLogSource(":" + _className);
  _logger.info("cxtor");
  _logger.info("%s", databaseLine.c_str());
  _database.reset(new IndicationDB(_logger, _className));
}

StorageAlertSender::~StorageAlertSender() {
  _logger.info("dxtor");
}

// On false the record must not be used. A missing database and a missing event give the same
// result and the same log line; the null test comes first so that the lookup never runs without a
// database.
bool StorageAlertSender::findRecord(int eventId, IndDBRec& record) const {
  if (_database == nullptr || _database->getRecord(eventId, record) != IndicationDB::kFound) {
    _logger.info("No DB record for EventID: %d", eventId);
    return false;
  }
  return true;
}

// The caller owns the returned alert. The record must come from a successful findRecord, as its
// construction number is read here.
std::unique_ptr<KXAlertIndication> StorageAlertSender::makeAlert(const IndDBRec& record) const {
  Logger logger(_logger);
  return std::unique_ptr<KXAlertIndication>(
      new KXAlertIndication(logger, _className, _nameSpace, record.alertConstructionNumber));
}

// Path and format are set as a pair; with an empty path neither is touched.
void StorageAlertSender::setAlertingElement(KXAlertIndication& alert, const std::string& pathText) {
  if (!pathText.empty()) {
    alert.setAlertingManagedElement(pathText);
    alert.setAlertingElementFormat(2);
  }
}

// Each value is tested without its prefix, so a missing one leaves its field unset instead of
// sending a bare prefix. All the texts share one type, so swapped arguments still compile; note
// that location comes before firmware here, but after it in setDriveIdentity.
void StorageAlertSender::setControllerIdentity(
    KXAlertIndication& alert, const std::string& location, const std::string& firmwareVersion,
    const std::string& manufacturer, const std::string& serialNumber, const std::string& model) {
  if (!location.empty()) alert.setHWLogicalLocation(location);
  if (!firmwareVersion.empty()) alert.setHWFirmwareVersion(kControllerPrefix + firmwareVersion);
  if (!manufacturer.empty()) alert.setHWManufacturer(manufacturer);
  if (!serialNumber.empty()) alert.setHWSerialNumber(kControllerPrefix + serialNumber);
  if (!model.empty()) alert.setDeviceModel(model);
}

void StorageAlertSender::setDriveIdentity(
    KXAlertIndication& alert, const std::string& firmwareRevision, const std::string& location,
    const std::string& physicalLocation, const std::string& controllerLocation,
    const std::string& serialNumber, const std::string& model) {
  if (!firmwareRevision.empty()) alert.setHWFirmwareVersion(kDrivePrefix + firmwareRevision);
  if (!location.empty()) alert.setHWLogicalLocation(location);
  if (!physicalLocation.empty()) alert.setHWPhysicalLocation(physicalLocation);
  if (!controllerLocation.empty()) alert.setDeviceControllerLogicalLocation(controllerLocation);
  // Both tests are needed: an empty serial number does not contain the marker and would otherwise
  // be sent as the prefix alone.
  if (!serialNumber.empty() && serialNumber.find(kNoSerialNumber) == std::string::npos) {
    alert.setHWSerialNumber(kDiskSerialPrefix + serialNumber);
  }
  if (!model.empty()) alert.setDeviceModel(model);
}

void StorageAlertSender::setEnclosureIdentity(KXAlertIndication& alert, const std::string& location,
                                              const std::string& serialNumber,
                                              const std::string& model) {
  if (!location.empty()) alert.setHWLogicalLocation(location);
  if (!serialNumber.empty()) alert.setHWSerialNumber(kEnclosurePrefix + serialNumber);
  if (!model.empty()) alert.setDeviceModel(model);
}

// Unlike the identity setters, these calls are unconditional, so empty record texts are set as
// well. The summary comes from the caller, not the record, and the network address is derived from
// the call's context.
void StorageAlertSender::setRecordFields(KXAlertIndication& alert, const IndDBRec& record,
                                         const std::string& summary,
                                         const CmpiCpp::CmpiContext& context) {
  alert.setDescription(record.description);
  alert.setEventID(record.eventID);
  alert.setAlertType(record.alertType);
  alert.setProviderName(record.providerName);
  alert.setRecommendedActions(record.recommendedActions);
  alert.setSystemCreationClassName(kSystemCreationClassName);
  alert.setSummary(summary);
  alert.setEventCategory(record.eventCategory);
  alert.setProbableCause(record.probableCause);
  alert.setProbableCauseDescription(record.probableCauseDescription);
  alert.setNetworkIPAddress(context);
}

// Builds three parallel arrays in which index i describes one variable in each, so they must keep
// the same length and order. Values are stored as strings whatever their type; the entry in the
// types array tells how to read them. An empty list still adds the three properties, with arrays
// of length 0.
void StorageAlertSender::addVariables(const CmpiCpp::CmpiInstance& instance,
                                      const std::vector<AlertVariable>& variables) {
  const CmpiCpp::CmpiBroker b = broker();
  const unsigned count = static_cast<unsigned>(variables.size());
  CmpiCpp::CmpiArray names = CmpiCpp::makeCmpiArray(b, count, CMPI_string);
  CmpiCpp::CmpiArray types = CmpiCpp::makeCmpiArray(b, count, CMPI_uint16);
  CmpiCpp::CmpiArray values = CmpiCpp::makeCmpiArray(b, count, CMPI_string);
  for (unsigned i = 0; i < count; ++i) {
    names.setElementAt(i, variables[i].name);
    types.setElementAt(i, variables[i].type);
    values.setElementAt(i, variables[i].value);
  }
  instance.addProperty("VariableNames", names);
  instance.addProperty("VariableTypes", types);
  instance.addProperty("VariableValues", values);
}

void StorageAlertSender::addUint16Array(const CmpiCpp::CmpiInstance& instance,
                                        const std::string& name, const std::vector<int>& values) {
  CmpiCpp::CmpiArray array =
      CmpiCpp::makeCmpiArray(broker(), static_cast<unsigned>(values.size()), CMPI_uint16);
  for (unsigned i = 0; i < values.size(); ++i) {
    // Keeps the low 16 bits to fit the element type: 0x8002 stays as it is, 0x18002 also becomes
    // 0x8002, and -1 becomes 0xFFFF.
    array.setElementAt(i, static_cast<unsigned short>(values[i] & 0xFFFF));
  }
  instance.addProperty(name, array);
}

// The length has to allow for the three leading slots that addTrap fills before the variables: a
// trap with 4 variables needs 7.
CmpiCpp::CmpiArray StorageAlertSender::makeIndicationOIDs(unsigned length) {
  return CmpiCpp::makeCmpiArray(broker(), length, CMPI_string);
}

// Writes each trap variable twice, as a named property and as an OID in the slot that matches its
// position. The oids reference is const, yet its elements are changed, so the caller's array is
// filled in by this call.
void StorageAlertSender::addTrap(const CmpiCpp::CmpiInstance& instance,
                                 const CmpiCpp::CmpiArray& oids, int trapId, int trapFlags,
                                 const std::vector<TrapVariable>& variables) {
  instance.addProperty("TrapID", trapId);
  instance.addProperty("vntHoTrapFlags", trapFlags);
  instance.addProperty("sysName", ZELUtil::getHostName());
  for (const TrapVariable& variable : variables) {
    switch (variable.kind) {
      case TrapVariable::Kind::Number:
        instance.addProperty(variable.name, variable.numberValue);
        break;
      case TrapVariable::Kind::Text:
        instance.addProperty(variable.name, variable.textValue);
        break;
      // An absent variable gets no property, but it still takes up its OID slot below.
      case TrapVariable::Kind::Absent:
        break;
    }
  }
  oids.setElementAt(0, trapOID(trapId));
  oids.setElementAt(1, std::string());
  oids.setElementAt(2, std::string());
  // Variable i belongs in slot 3 + i, whether or not the ones before it are present. If the second
  // of three is absent, slot 4 holds "-1" and the third stays in slot 5; skipping the slot would
  // shift every later OID.
  for (unsigned i = 0; i < variables.size(); ++i) {
    oids.setElementAt(3 + i, variables[i].kind == TrapVariable::Kind::Absent ? std::string("-1")
                                                                             : variables[i].oid);
  }
  // Attached only after all slots are written, so the result does not depend on whether the
  // property copies the array.
  instance.addProperty("IndicationOIDs", oids);
}

// A "-1" in the first slot, where addTrap puts the trap's OID, marks an alert without a trap. The
// remaining slots are left as they were, and no trap ID, flags or host name are added.
void StorageAlertSender::addNoTrap(const CmpiCpp::CmpiInstance& instance,
                                   const CmpiCpp::CmpiArray& oids) {
  oids.setElementAt(0, std::string("-1"));
  instance.addProperty("IndicationOIDs", oids);
}

void StorageAlertSender::deliver(const CmpiCpp::CmpiContext& context,
                                 const CmpiCpp::CmpiInstance& instance) const {
  // A CmpiStatus thrown here is logged and goes no further. The caller gets no sign of the failure
  // and nothing is retried; exceptions of other types still pass through.
  try {
    CmpiCpp::CmpiMBService service(ZELUtil::getBroker(), _logger);
    service.deliverIndication(context, CmpiCpp::CmpiName(_nameSpace), instance);
  } catch (const CmpiCpp::CmpiStatus& status) {
    _logger.error("indication send failure: %s", status.str().c_str());
  }
}

// Trap 5 gives the enterprise prefix followed by ".0.5".
std::string StorageAlertSender::trapOID(int trapId) {
  return kEnterprisePrefix + ".0." + std::to_string(trapId);
}

// The column prefix must already end in a dot. Without it, column 4 and controller 2 would run
// together as 42.
std::string StorageAlertSender::variableOID(const std::string& columnPrefix, int controllerIndex) {
  return columnPrefix + std::to_string(controllerIndex);
}

// For table rows with two indexes: controller 2 and second index 5 append "2.5" to the column
// prefix.
std::string StorageAlertSender::variableOID(const std::string& columnPrefix, int controllerIndex,
                                            int secondIndex) {
  return columnPrefix + std::to_string(controllerIndex) + "." + std::to_string(secondIndex);
}

std::string StorageAlertSender::enclosureColumnPrefix(int column) {
  return kEnterprisePrefix + ".8.2.1.1." + std::to_string(column) + ".";
}

}  // namespace ZEL

/*
 * Turns an event number into an alert indication and hands it to the broker for delivery. One call
 * of send looks up the event's database record, fills an alert from the message and that record,
 * takes the CIM instance from it, and then adds array properties and trap data to the instance
 * itself. The alert's setters therefore all run before the instance is taken. The message also
 * carries log lines, each written after the step it names. An event without a record ends the pass
 * at once, and a withheld message ends it before the trap.
 */
#include "ZEL/AlertSender.h"

#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiMBService.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>

namespace ZEL {
namespace {

// setAlertingElementFormat: the element is named by its object path.
const int kAlertingElementIsObjectPath = 2;
// "IndicationOIDs": the trap's own element and the two empty ones before the variables.
const unsigned kFirstVariableOID = 3;
// Fills an OID position that has no OID to give, so the positions after it keep their meaning.
const char* const kNoOID = "-1";
const unsigned kUint16Mask = 0xFFFF;

// Wraps the handle anew at each call, so a broker set later through ZELUtil is picked up by the
// next array built.
CmpiCpp::CmpiBroker broker() {
  return CmpiCpp::CmpiBroker(ZELUtil::getBroker());
}

// Each field carries a pointer to a setter of the alert, called here with the field's value. With
// skipEmpty an empty value leaves the alert's field untouched; without it the empty text is
// written too and replaces what was there.
void setFields(KXAlertIndication& alert, const std::vector<AlertField>& fields, bool skipEmpty) {
  for (const AlertField& field : fields) {
    if (!skipEmpty || !field.value.empty()) (alert.*field.setter)(field.value);
  }
}

// A number or a text adds its property; an absent variable adds none.
void addTrapVariable(const CmpiCpp::CmpiInstance& instance, const TrapVariable& variable) {
  if (variable.kind == TrapVariable::Kind::Number) {
    instance.addProperty(variable.name, variable.numberValue);
  } else if (variable.kind == TrapVariable::Kind::Text) {
    instance.addProperty(variable.name, variable.textValue);
  }
}

}  // namespace

// Initialised at run time, so trapOID must not be called from a static initialiser in another
// source file, where this string may not exist yet.
const std::string AlertSender::kEnterprisePrefix = "1.3.6.1.4.1.32473";
const std::string AlertSender::kSystemCreationClassName = "ZEL_ComputerSystem";

AlertSender::AlertSender(const Logger& logger, const std::string& nameSpace,
                         const AlertClass& alertClass)
    : _nameSpace(nameSpace),
      _logger(logger),
      _className(alertClass.name),
      _oidCount(alertClass.oidCount) {
  // The source is extended on this object's own copy of the logger and before the database is
  // created, so the lines below already carry the class name.
  _logger.appendLogSource(":" + _className);
  _logger.info("cxtor");
  _logger.info("%s", alertClass.databaseLine);
  _database.reset(new IndicationDB(_logger, _className));
}

AlertSender::~AlertSender() {
  _logger.info("dxtor");
}

void AlertSender::send(const AlertMessage& message, const AlertTrap& trap,
                       const CmpiCpp::CmpiContext& context) const {
  IndDBRec record;
  if (!findRecord(message.eventId, record)) return;
  logLines(message, AlertStep::RecordFound);

  const std::unique_ptr<KXAlertIndication> alert = buildAlert(message, record, context);
  logLines(message, AlertStep::AlertBuilt);
  const CmpiCpp::CmpiInstance instance = alert->getInstance();
  logLines(message, AlertStep::InstanceTaken);

  if (!message.variables.empty()) addVariables(instance, message.variables);
  for (const Uint16ArrayProperty& array : message.arrays) {
    if (!array.values.empty()) addUint16Array(instance, array);
  }
  logLines(message, AlertStep::PropertiesAdded);
  // A withheld message still goes through the lookup, the building and the log lines up to this
  // step; only the trap and the delivery are left out.
  if (message.withheld) return;

  addTrap(instance, message, trap);
  deliver(context, instance);
}

bool AlertSender::findRecord(int eventId, IndDBRec& record) const {
  // Any result other than kFound counts as no record, and the caller then drops the alert with
  // just this info line.
  if (_database == nullptr || _database->getRecord(eventId, record) != IndicationDB::kFound) {
    _logger.info("No DB record for EventID: %d", eventId);
    return false;
  }
  return true;
}

std::unique_ptr<KXAlertIndication> AlertSender::buildAlert(
    const AlertMessage& message, const IndDBRec& record,
    const CmpiCpp::CmpiContext& context) const {
  Logger logger(_logger);
  std::unique_ptr<KXAlertIndication> alert(
      new KXAlertIndication(logger, _className, _nameSpace, record.alertConstructionNumber));
  // An empty element is normally left unset together with its format; namesEmptyAlertingElement
  // forces both to be set.
  if (!message.alertingElement.empty() || message.namesEmptyAlertingElement) {
    alert->setAlertingManagedElement(message.alertingElement);
    alert->setAlertingElementFormat(kAlertingElementIsObjectPath);
  }
  // The order of the three fills matters: identity fields come first and skip empty values, the
  // record's fields follow, and the afterRecord fields come last, so they override the record even
  // with an empty text.
  setFields(*alert, message.identity, true);
  // The id is known only once the alert has been constructed, so the summary is completed here. A
  // record summary "Fan alert " and id 7 give "Fan alert 7".
  const std::string summary =
      message.summaryEndsInId ? record.summary + std::to_string(alert->getId()) : record.summary;
  setRecordFields(*alert, record, summary, message, context);
  setFields(*alert, message.afterRecord, false);
  return alert;
}

void AlertSender::logLines(const AlertMessage& message, AlertStep step) const {
  for (const AlertLine& line : message.lines) {
    if (line.after == step) _logger.info("%s", line.text.c_str());
  }
}

void AlertSender::setRecordFields(KXAlertIndication& alert, const IndDBRec& record,
                                  const std::string& summary, const AlertMessage& message,
                                  const CmpiCpp::CmpiContext& context) {
  alert.setDescription(record.description + message.descriptionSuffix);
  alert.setEventID(record.eventID);
  alert.setAlertType(record.alertType);
  alert.setProviderName(record.providerName);
  alert.setRecommendedActions(record.recommendedActions);
  alert.setSystemCreationClassName(kSystemCreationClassName);
  alert.setSummary(summary);
  alert.setEventCategory(record.eventCategory);
  if (message.setsOtherEventCategory) alert.setOtherEventCategory(record.otherEventCategory);
  alert.setProbableCause(record.probableCause);
  alert.setProbableCauseDescription(record.probableCauseDescription);
  alert.setNetworkIPAddress(context);
}

// Builds three parallel arrays: element i of each describes variable i, so they must keep the same
// length and order. The caller skips empty lists, so no empty arrays are added.
void AlertSender::addVariables(const CmpiCpp::CmpiInstance& instance,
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

void AlertSender::addUint16Array(const CmpiCpp::CmpiInstance& instance,
                                 const Uint16ArrayProperty& array) {
  CmpiCpp::CmpiArray values =
      CmpiCpp::makeCmpiArray(broker(), static_cast<unsigned>(array.values.size()), CMPI_uint16);
  for (unsigned i = 0; i < array.values.size(); ++i) {
    // Keeps the low 16 bits only: 0x10002 would be stored as 2.
    values.setElementAt(i, static_cast<unsigned short>(array.values[i] & kUint16Mask));
  }
  instance.addProperty(array.name, values);
}

void AlertSender::addTrap(const CmpiCpp::CmpiInstance& instance, const AlertMessage& message,
                          const AlertTrap& trap) const {
  const CmpiCpp::CmpiArray oids = CmpiCpp::makeCmpiArray(broker(), _oidCount, CMPI_string);
  // Trap id 0 means no trap. The indication is still delivered, but its OID array has only element
  // 0 set, to "-1", and the TrapAdded log lines are not written.
  if (trap.trapId == 0) {
    oids.setElementAt(0, std::string(kNoOID));
    instance.addProperty("IndicationOIDs", oids);
    return;
  }
  instance.addProperty("TrapID", trap.trapId);
  instance.addProperty("vntHoTrapFlags", trap.trapFlags);
  instance.addProperty("sysName", ZELUtil::getHostName());
  for (const TrapVariable& variable : trap.variables) {
    addTrapVariable(instance, variable);
  }
  fillTrapOIDs(oids, trap);
  instance.addProperty("IndicationOIDs", oids);
  logLines(message, AlertStep::TrapAdded);
}

// Variable i goes to element 3 + i, so with two variables the last lands in element 4 and the
// class's OID count must be at least 5. An absent variable adds no property yet still takes its
// element, which keeps later variables in place.
void AlertSender::fillTrapOIDs(const CmpiCpp::CmpiArray& oids, const AlertTrap& trap) {
  oids.setElementAt(0, trapOID(trap.trapId));
  oids.setElementAt(1, std::string());
  oids.setElementAt(2, std::string());
  for (unsigned i = 0; i < trap.variables.size(); ++i) {
    const TrapVariable& variable = trap.variables[i];
    oids.setElementAt(kFirstVariableOID + i, variable.kind == TrapVariable::Kind::Absent
                                                 ? std::string(kNoOID)
                                                 : variable.oid);
  }
}

void AlertSender::deliver(const CmpiCpp::CmpiContext& context,
                          const CmpiCpp::CmpiInstance& instance) const {
  // A CmpiStatus thrown while the service is created or the indication delivered ends here as an
  // error line, so send returns normally. The earlier steps of send run outside this block.
  try {
    CmpiCpp::CmpiMBService service(ZELUtil::getBroker(), _logger);
    service.deliverIndication(context, CmpiCpp::CmpiName(_nameSpace), instance);
  } catch (const CmpiCpp::CmpiStatus& status) {
    _logger.error("indication send failure: %s", status.str().c_str());
  }
}

std::string AlertSender::trapOID(int trapId) {
  // Trap id 5 gives "1.3.6.1.4.1.32473.0.5".
  return kEnterprisePrefix + ".0." + std::to_string(trapId);
}

std::string AlertSender::variableOID(const std::string& columnPrefix, int index) {
  // The index is appended directly, so the prefix must bring its own trailing dot: "1.2." and 3
  // give "1.2.3".
  return columnPrefix + std::to_string(index);
}

std::string AlertSender::variableOID(const std::string& columnPrefix, int index, int secondIndex) {
  return columnPrefix + std::to_string(index) + "." + std::to_string(secondIndex);
}

}  // namespace ZEL

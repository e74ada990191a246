// AlertSender: the generic half of every alert-indication sender of this system. A sender
// class (one per CIM alert class) holds one as its only data member, describes its class once
// (AlertClass), turns each event into an AlertMessage from its own identity record and
// variables and into an AlertTrap from its own event table (trapOf), and calls send.
//
// Object: the namespace (copy of the constructor's argument), the logger (copy of the
// caller's with ":" and the class name appended to its source), the owned indication
// database of the alert class, the class name and its "IndicationOIDs" length. The
// constructor logs "cxtor" and then the class's database line at info level and creates the
// database; the destructor logs "dxtor" and deletes it. Never copied.
//
// send, step by step:
//    1 the event's record, or "No DB record for EventID: %d" at info level and nothing more;
//      then the lines after AlertStep::RecordFound
//    2 a KXAlertIndication(own logger, class name, namespace, record.alertConstructionNumber)
//    3 setAlertingManagedElement(path) and setAlertingElementFormat(2), when there is a path
//      (or the message names an empty one)
//    4 the identity fields that have a value
//    5 the record's fields: setDescription (with the message's suffix), setEventID,
//      setAlertType, setProviderName, setRecommendedActions,
//      setSystemCreationClassName("ZEL_ComputerSystem"), setSummary (the record's summary,
//      with the alert's id appended when the message asks), setEventCategory,
//      setOtherEventCategory (when the message asks), setProbableCause,
//      setProbableCauseDescription, setNetworkIPAddress
//    6 the fields after the record; the lines after AlertStep::AlertBuilt
//    7 the alert's instance; the lines after AlertStep::InstanceTaken
//    8 "VariableNames" (string[]), "VariableTypes" (uint16[]), "VariableValues" (string[])
//      when there are variables, then the uint16 arrays that are not empty; the lines after
//      AlertStep::PropertiesAdded. A withheld message ends here.
//    9 "IndicationOIDs" of the class's length. With a trap: "TrapID" (int),
//      "vntHoTrapFlags" (int), "sysName" (host name), each present MIB variable in order;
//      elements 0 trapOID(trapId), 1 and 2 "", 3 + i the oid of variable i ("-1" for an
//      absent one), the rest unset; then the lines after AlertStep::TrapAdded. Without a
//      trap: element 0 "-1", the rest unset, and no trap property.
//   10 CmpiMBService(ZELUtil::getBroker(), own logger).deliverIndication(context, namespace,
//      instance); a CmpiStatus is logged as "indication send failure: %s" at error level and
//      swallowed. Any other exception passes, everything released.
//
// Thread use: none of its own; one sender object is used by one thread.
#pragma once

#include "ZEL/AlertMessage.h"
#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"
#include "ZEL/KXAlertIndication.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"

#include "Logger.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ZEL {

// What a sender class says of itself once.
struct AlertClass {
  const char* name;          // the CIM alert class name, also the database's class
  const char* databaseLine;  // the info line logged after "cxtor"
  unsigned oidCount;         // the length of "IndicationOIDs"
};

class AlertSender {
 public:
  // "1.3.6.1.4.1.32473", the maker's SNMP enterprise prefix.
  static const std::string kEnterprisePrefix;
  // "ZEL_ComputerSystem", the SystemCreationClassName of every alert.
  static const std::string kSystemCreationClassName;

  AlertSender(const Logger& logger, const std::string& nameSpace, const AlertClass& alertClass);
  ~AlertSender();
  AlertSender(const AlertSender&) = delete;
  AlertSender& operator=(const AlertSender&) = delete;

  const Logger& logger() const { return _logger; }
  const std::string& className() const { return _className; }

  // Builds and delivers the alert of `message` with `trap` (the steps above).
  void send(const AlertMessage& message, const AlertTrap& trap,
            const CmpiCpp::CmpiContext& context) const;

  // The first row of `eventId` in a sender's event table, or null. A row is a struct with an
  // int eventId.
  template <class Row, std::size_t N>
  static const Row* findEvent(const Row (&table)[N], int eventId) {
    for (const Row& row : table) {
      if (row.eventId == eventId) return &row;
    }
    return nullptr;
  }
  // The trap of `alert` (any struct with an int eventId) by a sender's event table: the
  // row's trapId and trapFlags with the MIB variables `variables(row, alert)`; no trap for an
  // event without a row. A row is a struct with int eventId, trapId and trapFlags.
  template <class Row, std::size_t N, class Alert, class Variables>
  static AlertTrap trapOf(const Row (&table)[N], const Alert& alert, const Variables& variables) {
    const Row* row = findEvent(table, alert.eventId);
    return row == nullptr ? AlertTrap()
                          : AlertTrap{row->trapId, row->trapFlags, variables(*row, alert)};
  }

  // kEnterprisePrefix + ".0." + trapId.
  static std::string trapOID(int trapId);
  // columnPrefix (a literal ending in ".") + index, or + index + "." + secondIndex.
  static std::string variableOID(const std::string& columnPrefix, int index);
  static std::string variableOID(const std::string& columnPrefix, int index, int secondIndex);

 private:
  bool findRecord(int eventId, IndDBRec& record) const;
  std::unique_ptr<KXAlertIndication> buildAlert(const AlertMessage& message, const IndDBRec& record,
                                                const CmpiCpp::CmpiContext& context) const;
  void logLines(const AlertMessage& message, AlertStep step) const;
  void addTrap(const CmpiCpp::CmpiInstance& instance, const AlertMessage& message,
               const AlertTrap& trap) const;
  void deliver(const CmpiCpp::CmpiContext& context, const CmpiCpp::CmpiInstance& instance) const;

  static void setRecordFields(KXAlertIndication& alert, const IndDBRec& record,
                              const std::string& summary, const AlertMessage& message,
                              const CmpiCpp::CmpiContext& context);
  static void addVariables(const CmpiCpp::CmpiInstance& instance,
                           const std::vector<AlertVariable>& variables);
  static void addUint16Array(const CmpiCpp::CmpiInstance& instance,
                             const Uint16ArrayProperty& array);
  static void fillTrapOIDs(const CmpiCpp::CmpiArray& oids, const AlertTrap& trap);

  std::string _nameSpace;
  Logger _logger;
  std::unique_ptr<IndicationDB> _database;
  std::string _className;
  unsigned _oidCount;
};

}  // namespace ZEL

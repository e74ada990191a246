// StorageAlertSender: the shared skeleton of the six storage alert-indication senders.
// A sender class (ZEL_VeloraArrayIndication, ...) holds one of these as its
// only data member and writes its sendIndication as the common steps below, calling the
// skeleton for every step that all six share and adding its own hooks (found-record line,
// identity set, variables, event table, MIB variables) in between.
//
// Object: namespace (copy of the constructor's argument), logger (copy of the caller's with
// ":" and the class name appended to its source), the owned indication database of the alert
// class, and the class name. The constructor logs "cxtor" and then the sender's database line
// ("Creating VeloraArray Indication DB" or the storage-volume sender's own) at info level and
// creates the database; the destructor logs "dxtor" and deletes it. Never copied.
//
// A sendIndication written on the skeleton (step by step):
//
//   ZEL::IndDBRec record;
//   if (!_sender.findRecord(eventId, record)) return;                      // 1 (logs)
//   _sender.logger().info("Send Velora Array indication: %d", eventId);    // 2
//   std::unique_ptr<ZEL::KXAlertIndication> alert = _sender.makeAlert(record);   // 3
//   StorageAlertSender::setAlertingElement(*alert, alertingElement);       // 4 (skips "")
//   StorageAlertSender::setControllerIdentity(*alert, ...);                // 5
//   StorageAlertSender::setRecordFields(*alert, record, record.summary, context);  // 6
//   CmpiCpp::CmpiInstance instance = alert->getInstance();                 // 8
//   _sender.logger().info("set variable properties: ...", ...);            // 9
//   if (!failureDescription.empty())
//     StorageAlertSender::addVariables(instance, {{"FailureDescription", 1, text}, ...});
//   CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(10);  // 11
//   if (trapId != 0)                                                       // 12, 13
//     StorageAlertSender::addTrap(instance, oids, trapId, flags,
//         {TrapVariable::text("vntDaCtrlrHwLocation", location,
//                             StorageAlertSender::variableOID(kCtrlrHwLocationColumn, c)),
//          TrapVariable::number("vtnDaAccelCtrlrIndex", c, ...),
//          TrapVariable::absent(), ...});
//   else
//     StorageAlertSender::addNoTrap(instance, oids);
//   _sender.deliver(context, instance);                                    // 14 (never throws
//                                                                          //   CmpiStatus)
//   // 15: the unique_ptr and the handles release everything on every path.
//
// Thread use: none of its own; one sender object is used by one thread.
#pragma once

#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"
#include "ZEL/KXAlertIndication.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"

#include "Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace ZEL {

// One element of "VariableNames" / "VariableTypes" / "VariableValues" (step 9).
struct AlertVariable {
  std::string name;
  unsigned short type;  // the fixed codes of the Parts: 1, 4 or 5
  std::string value;    // numbers already as decimal text
};

// One MIB variable of a trap (step 13), in the order of the sender's table. An absent
// variable (one the sender lists but this trap does not carry) adds no property and puts
// "-1" into its "IndicationOIDs" element.
struct TrapVariable {
  enum class Kind { Number, Text, Absent };

  static TrapVariable number(const std::string& name, int value, const std::string& oid) {
    return TrapVariable{Kind::Number, name, value, std::string(), oid};
  }
  static TrapVariable text(const std::string& name, const std::string& value,
                           const std::string& oid) {
    return TrapVariable{Kind::Text, name, 0, value, oid};
  }
  static TrapVariable absent() { return TrapVariable{Kind::Absent, std::string(), 0, {}, "-1"}; }

  Kind kind;
  std::string name;
  int numberValue;        // Kind::Number: added as a CIM sint32 ("int")
  std::string textValue;  // Kind::Text: added as a CIM string, also when empty
  std::string oid;        // the element of "IndicationOIDs"
};

class StorageAlertSender {
 public:
  // "1.3.6.1.4.1.32473", the maker's SNMP enterprise prefix.
  static const std::string kEnterprisePrefix;
  // "ZEL_ComputerSystem", the SystemCreationClassName of every storage indication.
  static const std::string kSystemCreationClassName;
  // Step 1: the trap flags before the event table decides.
  static constexpr int kDefaultTrapFlags = 16;

  // `className` is the sender's CIM alert class name (also the database's class);
  // `databaseLine` the info line logged after "cxtor".
  StorageAlertSender(const Logger& logger, const std::string& nameSpace,
                     const std::string& className, const std::string& databaseLine);
  ~StorageAlertSender();
  StorageAlertSender(const StorageAlertSender&) = delete;
  StorageAlertSender& operator=(const StorageAlertSender&) = delete;

  const std::string& nameSpace() const { return _nameSpace; }
  const Logger& logger() const { return _logger; }
  const std::string& className() const { return _className; }

  // Step 1: true with `record` filled; false after logging "No DB record for EventID: %d".
  bool findRecord(int eventId, IndDBRec& record) const;

  // Step 3: a KXAlertIndication(own logger, class name, namespace,
  // record.alertConstructionNumber).
  std::unique_ptr<KXAlertIndication> makeAlert(const IndDBRec& record) const;

  // Step 4: setAlertingManagedElement(pathText) and setAlertingElementFormat(2) when
  // `pathText` is not empty. (The controller sender also skips it for event 100 itself.)
  static void setAlertingElement(KXAlertIndication& alert, const std::string& pathText);

  // Step 5, the identity sets; each setter only when its text is not empty.
  // Controller set: HWLogicalLocation, HWFirmwareVersion "Velora Array Controller:"+firmware,
  // HWManufacturer, HWSerialNumber "Velora Array Controller:"+serial, DeviceModel.
  static void setControllerIdentity(KXAlertIndication& alert, const std::string& location,
                                    const std::string& firmwareVersion,
                                    const std::string& manufacturer,
                                    const std::string& serialNumber, const std::string& model);
  // Drive set: HWFirmwareVersion "Velora Array Physical Drive:"+firmware, HWLogicalLocation,
  // HWPhysicalLocation, DeviceControllerLogicalLocation, HWSerialNumber
  // "Velora Array Physical Disk:"+serial (not when the serial contains "NoSerialNum"),
  // DeviceModel.
  static void setDriveIdentity(KXAlertIndication& alert, const std::string& firmwareRevision,
                               const std::string& location, const std::string& physicalLocation,
                               const std::string& controllerLocation,
                               const std::string& serialNumber, const std::string& model);
  // Enclosure set: HWLogicalLocation, HWSerialNumber "Velora Array Enclosure:"+serial,
  // DeviceModel.
  static void setEnclosureIdentity(KXAlertIndication& alert, const std::string& location,
                                   const std::string& serialNumber, const std::string& model);

  // Step 6, in the record's order, ending with setNetworkIPAddress(context). `summary` is
  // what goes to setSummary (record.summary, or the heartbeat's extended text).
  static void setRecordFields(KXAlertIndication& alert, const IndDBRec& record,
                              const std::string& summary, const CmpiCpp::CmpiContext& context);

  // Step 9: adds "VariableNames" (string[]), "VariableTypes" (uint16[]) and "VariableValues"
  // (string[]), element i from variables[i]. The caller decides whether to call (failure
  // description not empty).
  static void addVariables(const CmpiCpp::CmpiInstance& instance,
                           const std::vector<AlertVariable>& variables);

  // A uint16 array property from a list of ints, each cut to its low 16 bits.
  static void addUint16Array(const CmpiCpp::CmpiInstance& instance, const std::string& name,
                             const std::vector<int>& values);

  // Step 11: the string array for "IndicationOIDs", `length` null elements.
  static CmpiCpp::CmpiArray makeIndicationOIDs(unsigned length);

  // Step 13 with a trap: adds "TrapID" (int), "vntHoTrapFlags" (int), "sysName" (host name),
  // then each present variable in order; fills `oids`: 0 trapOID(trapId), 1 and 2 "", 3+i
  // variables[i].oid ("-1" for an absent one); adds "IndicationOIDs". Elements past
  // 3 + variables.size() stay unset.
  static void addTrap(const CmpiCpp::CmpiInstance& instance, const CmpiCpp::CmpiArray& oids,
                      int trapId, int trapFlags, const std::vector<TrapVariable>& variables);
  // Step 13 without a trap: element 0 "-1", the rest unset, adds "IndicationOIDs".
  static void addNoTrap(const CmpiCpp::CmpiInstance& instance, const CmpiCpp::CmpiArray& oids);

  // Step 14: CmpiMBService(ZELUtil::getBroker(), own logger).deliverIndication(context,
  // namespace, instance); a CmpiStatus is logged as "indication send failure: %s" at error
  // level and swallowed. Any other exception passes.
  void deliver(const CmpiCpp::CmpiContext& context, const CmpiCpp::CmpiInstance& instance) const;

  // "1.3.6.1.4.1.32473.0." + trapId.
  static std::string trapOID(int trapId);
  // columnPrefix (a literal ending in ".") + c, or + c + "." + second.
  static std::string variableOID(const std::string& columnPrefix, int controllerIndex);
  static std::string variableOID(const std::string& columnPrefix, int controllerIndex,
                                 int secondIndex);
  // The enclosure senders' column prefix: "1.3.6.1.4.1.32473.8.2.1.1." + column + ".".
  static std::string enclosureColumnPrefix(int column);

 private:
  std::string _nameSpace;
  Logger _logger;
  std::unique_ptr<IndicationDB> _database;
  std::string _className;
};

}  // namespace ZEL

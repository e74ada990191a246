#include "alerts/ZEL_VeloraArrayStorageEnclosureIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/KXAlertIndication.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiInstance.h"

#include <memory>
#include <vector>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VeloraArrayStorageEnclosureIndication";
const char* const kDatabaseLine = "Creating VeloraArray Indication DB";

const unsigned kOidCount = 11;

const int kPowerSupplyTrap = 8031;
const int kFanTrap = 8029;
const int kPowerSupplyStatusColumn = 11;
const int kFanStatusColumn = 7;

// The events that carry a trap; every other event goes out without one.
struct EnclosureTrap {
  unsigned int eventId;
  int trapId;
  int trapFlags;
  int status;        // "vntSsBoxFanorPowerSupplyStatus"
  int statusColumn;  // the column of the status variable's identifier
};

const EnclosureTrap kEnclosureTraps[] = {
    {1, kPowerSupplyTrap, 12, 3, kPowerSupplyStatusColumn},
    {2, kPowerSupplyTrap, 8, 2, kPowerSupplyStatusColumn},
    {3, kPowerSupplyTrap, 12, 3, kPowerSupplyStatusColumn},
    {4, kFanTrap, 8, 2, kFanStatusColumn},
    {5, kFanTrap, 12, 5, kFanStatusColumn},
    {6, kFanTrap, 16, 3, kFanStatusColumn},
};

const EnclosureTrap* findEnclosureTrap(unsigned int eventId) {
  for (const EnclosureTrap& trap : kEnclosureTraps) {
    if (trap.eventId == eventId) return &trap;
  }
  return nullptr;
}

// The enclosure's identity as the trap carries it.
struct EnclosureFacts {
  std::string controllerLocation;
  int controllerIndex;
  int boxIndex;  // box number + 1
  std::string vendor;
  std::string model;
  std::string serialNumber;
  std::string location;
};

std::string boxOID(int column, const EnclosureFacts& box) {
  return StorageAlertSender::variableOID(StorageAlertSender::enclosureColumnPrefix(column),
                                         box.controllerIndex, box.boxIndex);
}

std::vector<TrapVariable> trapVariables(const EnclosureTrap& trap, const EnclosureFacts& box) {
  return {
      TrapVariable::text("vntSsBoxCntlrHwLocation", box.controllerLocation, boxOID(18, box)),
      TrapVariable::number("vntSsBoxCntlrIndex", box.controllerIndex, boxOID(1, box)),
      TrapVariable::number("vntSsBoxBusIndex", box.boxIndex, boxOID(2, box)),
      TrapVariable::text("vntSsBoxVendor", box.vendor, boxOID(6, box)),
      TrapVariable::text("vntSsBoxModel", box.model, boxOID(4, box)),
      TrapVariable::text("vntSsBoxSerialNumber", box.serialNumber, boxOID(17, box)),
      TrapVariable::number("vntSsBoxFanorPowerSupplyStatus", trap.status,
                           boxOID(trap.statusColumn, box)),
      TrapVariable::text("vntSsBoxLocationString", box.location, boxOID(23, box)),
  };
}

}  // namespace

ZEL_VeloraArrayStorageEnclosureIndication::ZEL_VeloraArrayStorageEnclosureIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kClassName, kDatabaseLine) {}

void ZEL_VeloraArrayStorageEnclosureIndication::sendIndication(
    unsigned int eventId, const std::string& location, const std::string& controllerLocation,
    const std::string& serialNumber, const std::string& model, const std::string& vendor,
    int controllerIndex, int boxNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  IndDBRec record;
  if (!_sender.findRecord(static_cast<int>(eventId), record)) return;
  _sender.logger().info("Send Velora Array indication: %u", eventId);

  std::unique_ptr<KXAlertIndication> alert = _sender.makeAlert(record);
  StorageAlertSender::setAlertingElement(*alert, alertingElement);
  StorageAlertSender::setEnclosureIdentity(*alert, location, serialNumber, model);
  StorageAlertSender::setRecordFields(*alert, record, record.summary, context);
  _sender.logger().info("Velora Array Enclosure - populating SNMP trap info");
  const CmpiCpp::CmpiInstance instance = alert->getInstance();

  const CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(kOidCount);
  const EnclosureTrap* trap = findEnclosureTrap(eventId);
  if (trap != nullptr) {
    const EnclosureFacts box{controllerLocation, controllerIndex, boxNumber + 1, vendor, model,
                             serialNumber,       location};
    StorageAlertSender::addTrap(instance, oids, trap->trapId, trap->trapFlags,
                                trapVariables(*trap, box));
  } else {
    StorageAlertSender::addNoTrap(instance, oids);
  }
  _sender.deliver(context, instance);
}

}  // namespace ZEL

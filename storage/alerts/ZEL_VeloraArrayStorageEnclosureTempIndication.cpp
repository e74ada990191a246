#include "alerts/ZEL_VeloraArrayStorageEnclosureTempIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/KXAlertIndication.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiInstance.h"

#include <memory>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VeloraArrayStorageEnclosureTempIndication";
const char* const kDatabaseLine = "Creating VeloraArray Indication DB";

const unsigned kOidCount = 4;
const int kTempStatusColumn = 9;

// The events that carry a trap; every other event goes out without one.
struct TempTrap {
  int eventId;
  int trapId;
  int trapFlags;
  int status;  // "vntVLEncTempTrapStatus"
};

const TempTrap kTempTraps[] = {
    {7, 8011, 8, 2},   // temperature OK
    {8, 8010, 12, 3},  // above the warning level
    {9, 8009, 16, 4},  // critical
};

const TempTrap* findTempTrap(int eventId) {
  for (const TempTrap& trap : kTempTraps) {
    if (trap.eventId == eventId) return &trap;
  }
  return nullptr;
}

}  // namespace

ZEL_VeloraArrayStorageEnclosureTempIndication::ZEL_VeloraArrayStorageEnclosureTempIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kClassName, kDatabaseLine) {}

void ZEL_VeloraArrayStorageEnclosureTempIndication::sendIndication(
    int eventId, const std::string& location, const std::string& serialNumber,
    const std::string& model, int controllerIndex, int boxNumber,
    const std::string& alertingElement, const CmpiCpp::CmpiContext& context) {
  IndDBRec record;
  if (!_sender.findRecord(eventId, record)) return;
  _sender.logger().info("Send Velora Array indication: %d", eventId);

  std::unique_ptr<KXAlertIndication> alert = _sender.makeAlert(record);
  StorageAlertSender::setAlertingElement(*alert, alertingElement);
  StorageAlertSender::setEnclosureIdentity(*alert, location, serialNumber, model);
  StorageAlertSender::setRecordFields(*alert, record, record.summary, context);
  _sender.logger().info("Velora Array Enclosure - populating SNMP trap info");
  const CmpiCpp::CmpiInstance instance = alert->getInstance();

  const CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(kOidCount);
  const TempTrap* trap = findTempTrap(eventId);
  if (trap != nullptr) {
    const std::string statusOID = StorageAlertSender::variableOID(
        StorageAlertSender::enclosureColumnPrefix(kTempStatusColumn), controllerIndex,
        boxNumber + 1);
    StorageAlertSender::addTrap(
        instance, oids, trap->trapId, trap->trapFlags,
        {TrapVariable::number("vntVLEncTempTrapStatus", trap->status, statusOID)});
  } else {
    StorageAlertSender::addNoTrap(instance, oids);
  }
  _sender.deliver(context, instance);
}

}  // namespace ZEL

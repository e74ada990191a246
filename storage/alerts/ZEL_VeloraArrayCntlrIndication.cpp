#include "alerts/ZEL_VeloraArrayCntlrIndication.h"

#include "ZEL/IndDBRec.h"
#include "ZEL/KXAlertIndication.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiInstance.h"

#include <memory>
#include <vector>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VeloraArrayCntlrIndication";
const char* const kDatabaseLine = "Creating VeloraArray Indication DB";

const int kBoardTrapId = 3015;
const unsigned kOidCount = 5;

const char* const kSlotColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.5.";
const char* const kBoardStatusColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.10.";

// The events that carry trap 3015; every other event goes out without a trap.
struct BoardTrap {
  int eventId;
  int trapFlags;
  int boardStatus;  // "vntDaCtrlrBoardStatus"
};

const BoardTrap kBoardTraps[] = {
    {1, 8, 2},   // board OK
    {2, 16, 3},  // board failed
};

const BoardTrap* findBoardTrap(int eventId) {
  for (const BoardTrap& trap : kBoardTraps) {
    if (trap.eventId == eventId) return &trap;
  }
  return nullptr;
}

std::vector<AlertVariable> variables(const std::string& failureDescription, unsigned int cacheSize,
                                     const std::string& cacheSerialNumber) {
  return {{"FailureDescription", 1, failureDescription},
          {"CacheSizeTotal", 5, std::to_string(cacheSize)},
          {"CacheSerialNumber", 1, cacheSerialNumber}};
}

std::vector<TrapVariable> trapVariables(const BoardTrap& trap, int controllerIndex,
                                        int slotNumber) {
  return {
      TrapVariable::number("vntDaCtrlrSlot", slotNumber,
                           StorageAlertSender::variableOID(kSlotColumn, controllerIndex)),
      TrapVariable::number("vntDaCtrlrBoardStatus", trap.boardStatus,
                           StorageAlertSender::variableOID(kBoardStatusColumn, controllerIndex))};
}

}  // namespace

ZEL_VeloraArrayCntlrIndication::ZEL_VeloraArrayCntlrIndication(const Logger& logger,
                                                               const std::string& nameSpace)
    : _sender(logger, nameSpace, kClassName, kDatabaseLine) {}

void ZEL_VeloraArrayCntlrIndication::sendIndication(
    int eventId, int controllerIndex, int slotNumber, const std::string& firmwareVersion,
    const std::string& hwLocation, const std::string& manufacturer, const std::string& serialNumber,
    const std::string& model, const std::string& failureDescription, unsigned int cacheSize,
    const std::string& cacheSerialNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  IndDBRec record;
  if (!_sender.findRecord(eventId, record)) return;
  _sender.logger().info("Send Velora Array indication: %d", eventId);

  std::unique_ptr<KXAlertIndication> alert = _sender.makeAlert(record);
  StorageAlertSender::setAlertingElement(*alert, alertingElement);
  StorageAlertSender::setControllerIdentity(*alert, hwLocation, firmwareVersion, manufacturer,
                                            serialNumber, model);
  StorageAlertSender::setRecordFields(*alert, record, record.summary, context);
  const CmpiCpp::CmpiInstance instance = alert->getInstance();

  _sender.logger().info(
      "set variable properties: Description: %s CacheSizeTotal: %u CacheSerialNumber: %s",
      failureDescription.c_str(), cacheSize, cacheSerialNumber.c_str());
  if (!failureDescription.empty()) {
    StorageAlertSender::addVariables(instance,
                                     variables(failureDescription, cacheSize, cacheSerialNumber));
  }

  const CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(kOidCount);
  const BoardTrap* trap = findBoardTrap(eventId);
  if (trap != nullptr) {
    StorageAlertSender::addTrap(instance, oids, kBoardTrapId, trap->trapFlags,
                                trapVariables(*trap, controllerIndex, slotNumber));
  } else {
    StorageAlertSender::addNoTrap(instance, oids);
  }
  _sender.deliver(context, instance);
}

}  // namespace ZEL

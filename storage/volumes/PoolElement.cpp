/*
 * Builds a pool's instance by appending three fixed tails to texts that identify the controller.
 * getInstance takes one data snapshot for the keys, the name and the pool id, then sums the disks
 * in two separate reads.
 */
#include "volumes/PoolElement.h"

#include "core/base/StorageIdentifiers.h"
#include "volumes/PoolSpace.h"

#include <utility>

namespace ZEL {

PoolElement::PoolElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         VeloraArrayController* controller, const char* className, Tails tails)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _tails(std::move(tails)) {}

KeyList PoolElement::keys(const VeloraArrayControllerData& /*data*/) const {
  // No separator is put before the tail: controller 2 with a tail of "-1" gives the class name
  // followed by "-2-1".
  return KeyList(className())
      .add("InstanceID",
           std::string(className()) + "-" + std::to_string(controllerNumber()) + _tails.instanceId);
}

CmpiCpp::CmpiInstance PoolElement::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("ElementName", controllerHWLocation(data) + _tails.elementName);
  std::string serialNumber;
  // Zero means the serial number was read; on failure a bare tail would not identify the pool.
  if (data.getControllerSerialNumber(serialNumber) == 0) {
    instance.addProperty("PoolID", serialNumber + _tails.poolId);
  }
  const auto total =
      static_cast<unsigned long long>(totalBytes(controller()->getLastAllPhysicalDisks()));
  // Not derived from the total above: the two lists are read separately, so the figures can
  // describe different moments.
  const auto remaining =
      static_cast<unsigned long long>(remainingBytes(controller()->getAllPhysicalDisks()));
  instance.addProperty("TotalManagedSpace", total);
  instance.addProperty("RemainingManagedSpace", remaining);
  return instance;
}

}  // namespace ZEL

/*
 * Turns the last polled data of one RAID controller into its CIM instance and drives that
 * controller's change detection. getInstance takes one copy of the data and derives keys,
 * identity, status and configuration from it; OptionalProperties drops a configuration value whose
 * getter fails. manageDynamic empties the caller's change lists and hands them to a
 * ControllerChangeDetection, whose passes run in a fixed order. The flag _firstStatus is the state
 * this class itself keeps between runs, and it decides whether the first-status pass is part of a
 * run.
 */
#include "controller/ZEL_VLArrayController.h"

#include "ZEL/CimArrays.h"
#include "alerts/ControllerChangeDetection.h"
#include "core/base/ControllerIdentity.h"
#include "core/base/ElementKeys.h"
#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

using Data = VeloraArrayControllerData;

// The C++ types that addProperty publishes as these CIM types.
using uint16 = unsigned short;
using uint32 = unsigned int;
using sint32 = int;

// Matched by position, so the order ok, degraded, failed, unknown must stay.
const ControllerStatusTexts kStatusTexts = {"Array controller is operating properly",
                                            "Array controller Degraded", "Array controller Failed",
                                            "Array controller Unknown"};

// Dedicated: not dedicated.
const unsigned short kNotDedicated = 0;

// The out-parameter type of a controller-data getter `int getX(T&) const`.
template <class Getter>
struct OutType;
// Matches a const member function of Data that returns int and takes one reference, and yields the
// type behind that reference. A getter of another shape finds OutType undefined and fails to
// compile.
template <class T>
struct OutType<int (Data::*)(T&) const> {
  using type = T;
};

// Adds properties that exist only when their getter delivers a value.
class OptionalProperties {
 public:
  // Keeps references only, so it must not outlive the instance and the data; the helpers below use
  // it as a local.
  OptionalProperties(const CmpiCpp::CmpiInstance& instance, const Data& data)
      : _instance(instance), _data(data) {}

  // `name` in the CIM type of `Cim` when `getter` returns 0; an enumerated
  // value goes out as its number.
  template <class Cim, class Getter>
  void add(const char* name, Getter getter) const {
    // The out value has the getter's own type, so an enumeration can be passed by reference before
    // it is cast to the CIM type.
    typename OutType<Getter>::type value{};
    // Zero means success. With a return code of 1, say, the property stays absent instead of going
    // out as a misleading 0.
    if ((_data.*getter)(value) == 0) _instance.addProperty(name, static_cast<Cim>(value));
  }

 private:
  const CmpiCpp::CmpiInstance& _instance;
  const Data& _data;
};

// The cache sizes: a split cache has its own sizes and read-cache status, any
// other cache its read and write shares; CacheSizeTotal comes from either.
void addCacheSizes(const CmpiCpp::CmpiInstance& instance, const Data& data) {
  const OptionalProperties optional(instance, data);
  // The branches are exclusive because both publish CacheSizeTotal, each from a different getter.
  // IsSplitCacheSupported is added only when true, so for other caches a client finds it missing,
  // not false.
  if (data.checkSplitCacheSupported()) {
    instance.addProperty("IsSplitCacheSupported", true);
    optional.add<uint32>("SplitWriteSize", &Data::getSplitWriteSize);
    optional.add<uint32>("SplitReadSize", &Data::getSplitReadSize);
    optional.add<uint32>("CacheSizeTotal", &Data::getCacheSizeTotal);
    optional.add<uint16>("ReadCacheStatus", &Data::getReadCacheStatus);
  } else {
    optional.add<uint16>("CacheReadPercent", &Data::getCacheReadPercent);
    optional.add<uint16>("CacheWritePercent", &Data::getCacheWritePercent);
    optional.add<uint32>("CacheSizeTotal", &Data::getCacheSizeInBytes);
  }
}

// Each property stands or falls by its own getter: a controller that reports no battery status,
// for example, still gets its temperatures and port counts.
void addConfiguration(const CmpiCpp::CmpiInstance& instance, const Data& data) {
  const OptionalProperties optional(instance, data);
  optional.add<uint16>("VXRSupported", &Data::getVXRSupportedType);
  optional.add<uint16>("RebuildPriority", &Data::getRebuildPriority);
  optional.add<uint16>("BatteryStatus", &Data::getBatteryStatus);
  optional.add<uint16>("CacheBoardPresent", &Data::getCacheBoardPresent);
  optional.add<uint16>("CacheHasBattery", &Data::getCacheHasBattery);
  optional.add<uint32>("CacheParityReadErrors", &Data::getCacheParityReadErrors);
  optional.add<uint32>("CacheParityWriteErrors", &Data::getCacheParityWriteErrors);
  optional.add<std::string>("CacheSerialNumber", &Data::getCacheSerialNumber);
  addCacheSizes(instance, data);
  optional.add<sint32>("ControllerTemperature", &Data::getControllerTemperature);
  optional.add<sint32>("CacheModuleTemperature", &Data::getCacheModuleTemperature);
  optional.add<sint32>("SuperCapTemperature", &Data::getSuperCapTemperature);
  optional.add<uint16>("ExpandPriority", &Data::getExpandPriority);
  optional.add<uint16>("NumberOfPorts", &Data::getNumberOfSASPorts);
  optional.add<uint16>("NumberOfInternalPorts", &Data::getNumberOfSASInternalPorts);
  optional.add<uint16>("NumberOfExternalPorts", &Data::getNumberOfSASExternalPorts);
  optional.add<uint16>("AcceleratorBackupPowerSource", &Data::getCacheBackupPowerSource);
  optional.add<uint16>("CacheStatus", &Data::getCacheStatus);
  optional.add<uint16>("CacheState", &Data::getCacheState);
  optional.add<uint16>("ControllerStatus", &Data::getControllerStatus);
}

}  // namespace

ZEL_VLArrayController::ZEL_VLArrayController(Logger& logger, const std::string& nameSpace,
                                             int controllerNumber,
                                             VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _firstStatus(true) {}

// Takes the data as an argument so that getInstance can build the keys from the same copy as the
// other properties.
KeyList ZEL_VLArrayController::keys(const Data& data) const {
  return arrayControllerKeys(data, controllerNumber());
}

CmpiCpp::CmpiInstance ZEL_VLArrayController::getInstance() {
  // One copy serves the whole request, so a poll that happens meanwhile cannot mix old and new
  // values in one instance.
  const Data data = lastData();
  const std::string location = controllerHWLocationShort(data);
  CmpiCpp::CmpiInstance instance = newInstance();
  // The short location fills both text arguments here, whereas ZEL_VLArraySystem passes a location
  // and the controller identifier.
  addControllerIdentity(instance, keys(data), location, location);
  addStatusAndEnabledState(instance, controllerStatusTriple(data, kStatusTexts));
  instance.addProperty("Dedicated", uint16Array({kNotDedicated}));
  addConfiguration(instance, data);
  return instance;
}

void ZEL_VLArrayController::manageDynamic(bool indicationsEnabled,
                                          const CmpiCpp::CmpiContext& context,
                                          ControllerChangeLists& lists) {
  Logger& log = logger();
  log.info("manageDynamic()");
  if (indicationsEnabled) {
    log.info("indications enabled");
  }
  // The caller's lists may still hold the results of an earlier run. They are emptied before the
  // detection sees them, so that a disk reported as new last time is not reported again.
  lists.newEnclosures.clear();
  lists.removedEnclosures.clear();
  lists.currentEnclosures.reset();
  lists.newLogicalDisks.clear();
  lists.removedLogicalDisks.clear();
  lists.currentLogicalDisks.reset();
  lists.newPhysicalDisks.clear();
  lists.removedPhysicalDisks.clear();
  lists.currentPhysicalDisks.reset();
  lists.configChangedPhysicalDisks.clear();
  lists.spareStateChangedPhysicalDisks.clear();

  // One detection object serves all passes of this run. It is built even when indications are
  // disabled, since the lists still have to be filled.
  ControllerChangeDetection detection(log, controllerNumber(), controller(), indicationsEnabled,
                                      context, lists);
  if (_firstStatus) {
    // Cleared before the pass, whether or not indications are enabled: it runs once.
    _firstStatus = false;
    // With the flag already cleared, an exception thrown from this pass does not make the next run
    // repeat it.
    detection.firstStatusPass();
  }
  log.info("after first_status check");
  detection.controllerDataPass();
  log.info("after controller check");
  detection.diskVectorPass();
  log.info("return manageDynamic");
}

}  // namespace ZEL

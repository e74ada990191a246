// VeloraArrayControllerData: the data of one RAID controller itself (identity, location,
// status, cache, battery, ports), as one poll reads it.
//
// A plain value, copied freely: the controller hands out the current record
// (VeloraArrayController::getVLData), built from the controller's "data" in the hardware
// description, and keeps the last one that the system stored (getLastVLData). Every getter
// returns 0 and writes the value into its out-parameter, or returns another value and
// leaves the out-parameter untouched when the value "cannot be read" (the description's
// "fail" list names such getters). A default-constructed record has nothing readable.
#pragma once

#include "VeloraArrayEnums.h"
#include "kxbmic.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

class VeloraArrayControllerData {
 public:
  // The getters that can fail, one bit each in Values::failing.
  enum Getter : unsigned {
    kGetControllerSerialNumber,
    kGetPhysloc,
    kGetModel,
    kGetManufacturer,
    kGetFWVersion,
    kGetPCISlotNumber,
    kGetVLPorts,
    kGetControllerOperationalStatus,
    kGetControllerStatus,
    kGetControllerType,
    kGetVXRSupportedType,
    kGetRebuildPriority,
    kGetExpandPriority,
    kGetBatteryStatus,
    kGetCacheBoardPresent,
    kGetCacheHasBattery,
    kGetCacheStatus,
    kGetCacheState,
    kGetCacheParityReadErrors,
    kGetCacheParityWriteErrors,
    kGetCacheSerialNumber,
    kGetSplitWriteSize,
    kGetSplitReadSize,
    kGetCacheSizeTotal,
    kGetReadCacheStatus,
    kGetCacheReadPercent,
    kGetCacheWritePercent,
    kGetCacheSizeInBytes,
    kGetControllerTemperature,
    kGetCacheModuleTemperature,
    kGetSuperCapTemperature,
    kGetNumberOfSASPorts,
    kGetNumberOfSASInternalPorts,
    kGetNumberOfSASExternalPorts,
    kGetNumberOfSCSIBuses,
    kGetCacheBackupPowerSource,
    kGetterCount
  };

  // Bits of the change mask of compare().
  static constexpr std::uint32_t kChangeUnexpected = 0x1;  // only through compareExtraBits
  static constexpr std::uint32_t kChangeOperationalStatus = 0x20;
  static constexpr std::uint32_t kChangeFirmwareVersion = 0x40;
  static constexpr std::uint32_t kChangeManufacturer = 0x80;
  static constexpr std::uint32_t kChangeModel = 0x100;
  static constexpr std::uint32_t kChangeVxrSupportedType = 0x200;
  static constexpr std::uint32_t kChangeBatteryStatus = 0x400;
  static constexpr std::uint32_t kChangeCacheBoardPresent = 0x800;
  static constexpr std::uint32_t kChangeCacheHasBattery = 0x1000;
  static constexpr std::uint32_t kChangeCacheState = 0x2000;
  static constexpr std::uint32_t kChangeCacheParityReadErrors = 0x4000;
  static constexpr std::uint32_t kChangeCacheParityWriteErrors = 0x8000;
  static constexpr std::uint32_t kChangeCacheStatus = 0x10000;
  static constexpr std::uint32_t kChangeRebuildPriority = 0x100000;
  static constexpr std::uint32_t kChangeExpandPriority = 0x200000;
  static constexpr std::uint32_t kChangeNumberOfSASPorts = 0x400000;
  static constexpr std::uint32_t kChangeNumberOfSCSIBuses = 0x800000;

  // The content of a record: one member per getter, the getters that fail, and the bits
  // that compare() adds when this record is the fresh one.
  struct Values {
    std::string serialNumber;
    physloc_t physloc = {{1, 0, 0, 0, 0, 0, 0, 0}};
    std::string model = "SIM Array Controller";
    std::string manufacturer = "SIM";
    std::string firmwareVersion = "1.00";
    int pciSlotNumber = 0;
    std::vector<std::string> sasPorts = {"1I"};
    int operationalStatus = kControllerOperationalStatusOk;
    int controllerStatus = kControllerStatusOk;
    int controllerType = kControllerTypeSas;
    int vxrSupportedType = 0;
    int rebuildPriority = 0;
    int expandPriority = 0;
    int batteryStatus = kBatteryStatusOk;
    int cacheBoardPresent = kCacheBoardPresent;
    int cacheHasBattery = kCacheHasBattery;
    int cacheStatus = kCacheStatusOk;
    int cacheState = kCacheStateOk;
    std::uint32_t cacheParityReadErrors = 0;
    std::uint32_t cacheParityWriteErrors = 0;
    std::string cacheSerialNumber;
    bool splitCacheSupported = false;
    std::uint32_t splitWriteSize = 0;
    std::uint32_t splitReadSize = 0;
    std::uint32_t cacheSizeTotal = 0;
    std::uint16_t readCacheStatus = 0;
    std::uint16_t cacheReadPercent = 50;
    std::uint16_t cacheWritePercent = 50;
    std::uint32_t cacheSizeInBytes = 1048576;
    std::int32_t controllerTemperature = 0;
    std::int32_t cacheModuleTemperature = 0;
    std::int32_t superCapTemperature = 0;
    std::uint16_t numberOfSASPorts = 1;
    std::uint16_t numberOfSASInternalPorts = 0;
    std::uint16_t numberOfSASExternalPorts = 0;
    std::uint16_t numberOfSCSIBuses = 0;
    std::uint16_t cacheBackupPowerSource = 0;
    std::bitset<kGetterCount> failing;
    std::uint32_t compareExtraBits = 0;
  };

  // The getter's name as a description's "fail" list gives it, for example "getModel".
  static const char* getterName(Getter getter);
  // The getter of that name; false when no getter has it.
  static bool getterByName(const std::string& name, Getter& getter);

  // A record with nothing readable: every getter fails.
  VeloraArrayControllerData();
  explicit VeloraArrayControllerData(const Values& values);

  int getControllerSerialNumber(std::string& out) const;
  int getPhysloc(physloc_t& out) const;
  int getModel(std::string& out) const;
  int getManufacturer(std::string& out) const;
  int getFWVersion(std::string& out) const;
  int getPCISlotNumber(int& out) const;
  // The controller's SAS port names, in port order.
  int getVLPorts(std::vector<std::string>& out) const;
  int getControllerOperationalStatus(controllerOperationalStatusEnum& out) const;
  int getControllerStatus(controllerStatusEnum& out) const;
  int getControllerType(controllerTypeEnum& out) const;
  int getVXRSupportedType(VXRSupportedTypeEnum& out) const;
  int getRebuildPriority(rebuildPriorityEnum& out) const;
  int getExpandPriority(expandPriorityEnum& out) const;
  int getBatteryStatus(batteryStatusEnum& out) const;
  int getCacheBoardPresent(cacheBoardPresentEnum& out) const;
  int getCacheHasBattery(cacheHasBatteryEnum& out) const;
  int getCacheStatus(cacheStatusEnum& out) const;
  int getCacheState(cacheStateEnum& out) const;
  int getCacheParityReadErrors(std::uint32_t& out) const;
  int getCacheParityWriteErrors(std::uint32_t& out) const;
  int getCacheSerialNumber(std::string& out) const;
  // Whether the cache is split into read and write parts; cannot fail.
  bool checkSplitCacheSupported() const;
  int getSplitWriteSize(std::uint32_t& out) const;
  int getSplitReadSize(std::uint32_t& out) const;
  int getCacheSizeTotal(std::uint32_t& out) const;
  int getReadCacheStatus(std::uint16_t& out) const;
  int getCacheReadPercent(std::uint16_t& out) const;
  int getCacheWritePercent(std::uint16_t& out) const;
  int getCacheSizeInBytes(std::uint32_t& out) const;
  int getControllerTemperature(std::int32_t& out) const;
  int getCacheModuleTemperature(std::int32_t& out) const;
  int getSuperCapTemperature(std::int32_t& out) const;
  int getNumberOfSASPorts(std::uint16_t& out) const;
  int getNumberOfSASInternalPorts(std::uint16_t& out) const;
  int getNumberOfSASExternalPorts(std::uint16_t& out) const;
  int getNumberOfSCSIBuses(std::uint16_t& out) const;
  int getCacheBackupPowerSource(std::uint16_t& out) const;

  // The change mask of this (fresh) record against `last`, bits kChange...: a field counts
  // as changed when its value differs or when it can be read in one record and not in the
  // other. Fields without a bit (serial number, location, slot, temperatures, sizes, port
  // names and the internal and external port counts) set none. compareExtraBits of this
  // record is added last.
  std::uint32_t compare(const VeloraArrayControllerData& last) const;

  // Texts of the codes, for log lines.
  static std::string operationalStatusToStr(const controllerOperationalStatusEnum& status);
  static std::string vxrToStr(const VXRSupportedTypeEnum& type);
  static std::string batteryStatusToStr(const batteryStatusEnum& status);
  static std::string cacheBoardPresentToStr(const cacheBoardPresentEnum& present);
  static std::string cacheHasBatteryToStr(const cacheHasBatteryEnum& hasBattery);
  static std::string cacheStatusToStr(const cacheStatusEnum& status);
  static std::string rebuildPriorityToStr(const rebuildPriorityEnum& priority);
  static std::string expandPriorityToStr(const expandPriorityEnum& priority);
  static std::string cacheStateToStr(const cacheStateEnum& state);

 private:
  bool readable(Getter getter) const { return !_values.failing.test(getter); }

  Values _values;
};

// EnumTexts: the printable texts of the storage codes, for log lines and descriptions.
//
// Stateless; each function returns the name of a known code, or a text that carries the
// number for any other code.
#pragma once

#include <string>

class EnumTexts {
 public:
  static std::string controllerOperationalStatus(int code);
  static std::string vxrSupportedType(int code);
  static std::string batteryStatus(int code);
  static std::string cacheBoardPresent(int code);
  static std::string cacheHasBattery(int code);
  static std::string cacheStatus(int code);
  static std::string rebuildPriority(int code);
  static std::string expandPriority(int code);
  static std::string cacheState(int code);
  static std::string diskStatus(int code);
  static std::string ssdWearStatus(int code);
  static std::string diskLastFailureReason(int code);
  static std::string diskConfiguration(int code);
  static std::string logicalDiskStatus(int code);
  static std::string tolerance(int code);
  static std::string enclosureStatus(int code);
  static std::string fanStatus(int code);
  static std::string powerSupplyStatus(int code);
  static std::string tempSensorStatus(int code);
};

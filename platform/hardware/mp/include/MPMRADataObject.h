// MPMRADataObject: one management processor of the simulated management-processor data
// library (libZELMPMRA): identity, enabled state, network settings, event conditions and
// firmware.
//
// A new record holds nothing (every getter fails) and belongs to no processor; MPMRA's walk
// fills it from one element of "managementProcessor.processors" and marks it with the
// processor's position, by which MPMRA's refresh calls find the processor again. Every getter
// returns 0 and fills `out`, or a non-zero code and leaves `out` untouched. A plain value:
// copies (the processor, controller and firmware instances each hold one) are independent
// and are refreshed each on its own.
#pragma once

#include "MPMRATypes.h"
#include "hw/DescribedFields.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

class Logger;

class MPMRADataObject {
 public:
  // The record logs nothing; the logger is taken as the library's callers pass it.
  explicit MPMRADataObject(Logger& logger);

  int getMPType(mpTypeEnum& out) const;
  int getMPEnabled(mpEnabledEnum& out) const;
  int getMPProductName(std::string& out) const;
  int getMPHWVer(unsigned int& out) const;
  int getMPUID(std::string& out) const;
  int getMPHostName(std::string& out) const;
  int getMPIPv4Addr(std::string& out) const;
  int getMPIPv4SubnetMask(std::string& out) const;
  int getMPIPv4GatewayAddr(std::string& out) const;
  int getMPIPv6Addr(std::string& out) const;
  int getMPIPv6SubnetPrefixLength(unsigned short& out) const;
  int getMPIPv6GatewayAddr(std::string& out) const;
  int getMPPermanentAddr(std::string& out) const;
  int getMPURL(std::string& out) const;
  int getMPProtocols(std::vector<mpProtoEnum>& out) const;
  int getMPHackerAttemptThreshold(unsigned short& out) const;
  int getMPHackerAttemptThresholdExceeded(bool& out) const;
  int getMPSelfTestError(unsigned int& out) const;
  int getMPInterfaceError(bool& out) const;
  int getMPFirmwareFamily(std::string& out) const;
  int getMPFWVer(std::string& out) const;
  // Seconds since the epoch.
  int getMPDate(long& out) const;

  // The getters, their description fields and defaults.
  static const hw::FieldTable& fieldTable();
  // The fields getUpdatedMPStatus and getUpdatedMPFW refresh.
  static const hw::FieldTable& statusFieldTable();
  static const hw::FieldTable& firmwareFieldTable();
  // Defaults that name the processor by its number (position + 1).
  static nlohmann::json positionDefaults(std::size_t position);

 private:
  friend class MPMRA;

  hw::DescribedFields _fields;
  // The 0-based position of the processor in the walk that delivered the record; -1: none.
  int _position = -1;
};

// ZELUtil: process-wide helpers every provider uses (all static).
//
// - The broker: each provider constructor hands its broker to setBroker; getBroker gives the
//   handle back to every later factory call. Only the handle is copied (the CIMOM owns the
//   broker); reading and writing it is thread-safe.
// - Host name and the switches: read from the layer's settings (ZEL/Settings.h) at every
//   call, never cached, so a change shows at the next call.
// - The paths of the host computer system and of its chassis, as the base-server provider
//   publishes them (built anew at every call on the current host name).
// - postStatus: hands a consolidated status to the base-server provider as the broker
//   up-call of its method "PostStatus" (in-arguments "ClassName" string and "Status"
//   uint16) on the computer-system path, so it works in any CIMOM that routes method
//   up-calls. It never throws.
// - Version splitting and the health-state conversion, forwarded to ZEL/Version.h and
//   ZEL/OperationalStatus.h.
#pragma once

#include "ZEL/OperationalStatus.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <cmpift.h>

#include <string>

class Logger;

namespace ZEL {

class ZELUtil {
 public:
  ZELUtil() = delete;

  static void setBroker(const CmpiCpp::CmpiBroker& broker);
  // The handle last given to setBroker, or null before the first call.
  static const CMPIBroker* getBroker();

  // settings::hostName(): looked up once per request, so a rename is seen by the next one.
  static std::string getHostName();

  // root/nvt:ZEL_ComputerSystem.CreationClassName="ZEL_ComputerSystem",Name=<host>, with the
  // host name as host.
  static CmpiCpp::CmpiObjectPath getComputerSystemPath();
  // root/nvt:ZEL_ComputerSystemChassis.CreationClassName="ZEL_ComputerSystemChassis",Tag="1",
  // with the host name as host.
  static CmpiCpp::CmpiObjectPath getChassisPath();

  static bool HeartBeatIndicationsEnabled();
  static bool PerfmonEnabled();
  static bool TestIndicationsEnabled();

  // Posts the status of `statusInstance` to the base-server provider: ClassName = the
  // instance's class name, Status = element 0 of its uint16 array "GroupOperationalStatus".
  // Returns CMPI_RC_OK (0) when the up-call succeeded. Any failure (no broker, a broker
  // without the functions needed, an instance without the status, a failed up-call) is
  // logged at error level on `logger` and its CMPI return code returned (CMPI_RC_ERR_FAILED
  // for a failure that has none); nothing is thrown, so a caller holding a lock goes on.
  static int postStatus(Logger& logger, const CmpiCpp::CmpiContext& ctx,
                        const CmpiCpp::CmpiInstance& statusInstance);

  static bool validateVersion(const std::string& version);
  static bool stringVersionToMajor(const std::string& version, unsigned short& major);
  static bool stringVersionToMinor(const std::string& version, unsigned short& minor);
  static bool stringVersionToRevision(const std::string& version, unsigned short& revision);

  static unsigned short opstatusToHealthState(operationalStatus status);
};

}  // namespace ZEL

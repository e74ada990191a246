// ZELUtil: broker, host, well-known paths, switches and the status post.
#include "ZEL/ZELUtil.h"

#include "ZEL/OperationalStatus.h"
#include "ZEL/Settings.h"
#include "ZEL/Version.h"

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiMBService.h"
#include "CmpiCpp/CmpiStatus.h"

#include "Logger.h"

#include <atomic>
#include <exception>

namespace ZEL {

namespace {

const char kNameSpace[] = "root/nvt";
const char kComputerSystemClass[] = "ZEL_ComputerSystem";
const char kChassisClass[] = "ZEL_ComputerSystemChassis";
const char kPostStatusMethod[] = "PostStatus";

// Atomic so that one thread can set the broker while others read it. It is null until setBroker()
// has been called.
std::atomic<const CMPIBroker*> brokerHandle{nullptr};

// A path of the root/nvt namespace on the current host, keyed by CreationClassName and one
// more key.
CmpiCpp::CmpiObjectPath hostPath(const char* className, const char* keyName,
                                 const std::string& keyValue, const std::string& host) {
  CmpiCpp::CmpiObjectPath path =
      CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), kNameSpace, className);
  // Set apart from the keys: the host belongs to the path itself, even where it is also a key
  // value.
  path.setHost(host);
  path.addKey("CreationClassName", className);
  path.addKey(keyName, keyValue);
  return path;
}

unsigned short groupStatus(const CmpiCpp::CmpiInstance& statusInstance) {
  const CmpiCpp::CmpiArray statuses =
      statusInstance.getProperty("GroupOperationalStatus").as<CmpiCpp::CmpiArray>();
  // Tested before element 0 is read; the exception is turned into a return code by postStatus().
  if (statuses.getSize() == 0) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER,
                              "GroupOperationalStatus has no element");
  }
  return statuses.getElementAt(0).as<unsigned short>();
}

}  // namespace

void ZELUtil::setBroker(const CmpiCpp::CmpiBroker& broker) {
  // Only the raw handle is kept, not the wrapper, so the broker behind it must stay valid for as
  // long as getBroker() is used.
  brokerHandle.store(broker.get());
}

const CMPIBroker* ZELUtil::getBroker() {
  return brokerHandle.load();
}

std::string ZELUtil::getHostName() {
  return settings::hostName();
}

CmpiCpp::CmpiObjectPath ZELUtil::getComputerSystemPath() {
  // Read once, so the Name key and the host of the path cannot differ.
  const std::string host = getHostName();
  return hostPath(kComputerSystemClass, "Name", host, host);
}

CmpiCpp::CmpiObjectPath ZELUtil::getChassisPath() {
  return hostPath(kChassisClass, "Tag", "1", getHostName());
}

bool ZELUtil::HeartBeatIndicationsEnabled() {
  return settings::heartbeatIndicationsEnabled();
}

bool ZELUtil::PerfmonEnabled() {
  return settings::perfmonEnabled();
}

bool ZELUtil::TestIndicationsEnabled() {
  return settings::testIndicationsEnabled();
}

// Reports every failure as a non-zero CMPI code and a log line; the handlers below keep exceptions
// from reaching the caller.
int ZELUtil::postStatus(Logger& logger, const CmpiCpp::CmpiContext& ctx,
                        const CmpiCpp::CmpiInstance& statusInstance) {
  // Declared outside the try block so that the handlers can name the class. It is still empty if
  // getting the class name is what failed.
  std::string className;
  try {
    className = statusInstance.getClassName().str();
    // Read before the broker is checked, so an instance with an empty status array gives
    // CMPI_RC_ERR_INVALID_PARAMETER even when no broker is set.
    const unsigned short status = groupStatus(statusInstance);
    const CmpiCpp::CmpiBroker broker(getBroker());
    if (broker.get() == nullptr) {
      throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_FAILED, "no broker has been set");
    }
    const CmpiCpp::CmpiArgs in = CmpiCpp::makeCmpiArgs(broker);
    // The posted ClassName is that of the instance whose status is reported, while the method is
    // invoked on the computer system path.
    in.addArg("ClassName", className);
    in.addArg("Status", status);
    CmpiCpp::CmpiArgs out = CmpiCpp::makeCmpiArgs(broker);
    CmpiCpp::CmpiMBService(broker, logger)
        .invokeMethod(ctx, getComputerSystemPath(), kPostStatusMethod, in, out);
    return CMPI_RC_OK;
  } catch (const CmpiCpp::CmpiStatus& status) {
    logger.error("postStatus of %s failed: %s", className.c_str(), status.str().c_str());
    // A thrown status may itself carry CMPI_RC_OK. It is mapped to a failure code, as the caller
    // would otherwise take the post for done.
    return status.getRC() != CMPI_RC_OK ? status.getRC() : CMPI_RC_ERR_FAILED;
  } catch (const std::exception& failure) {
    logger.error("postStatus of %s failed: %s", className.c_str(), failure.what());
    return CMPI_RC_ERR_FAILED;
  } catch (...) {
    logger.error("postStatus of %s failed with an unknown exception", className.c_str());
    return CMPI_RC_ERR_FAILED;
  }
}

bool ZELUtil::validateVersion(const std::string& version) {
  // The ZEL:: qualifier is needed here and in the wrappers below: the plain name would find this
  // member first and call itself without end.
  return ZEL::validateVersion(version);
}

bool ZELUtil::stringVersionToMajor(const std::string& version, unsigned short& major) {
  // A false result leaves major unchanged, as numberAt() writes its output only on success; the
  // same holds for minor and revision.
  return ZEL::stringVersionToMajor(version, major);
}

bool ZELUtil::stringVersionToMinor(const std::string& version, unsigned short& minor) {
  return ZEL::stringVersionToMinor(version, minor);
}

bool ZELUtil::stringVersionToRevision(const std::string& version, unsigned short& revision) {
  return ZEL::stringVersionToRevision(version, revision);
}

unsigned short ZELUtil::opstatusToHealthState(operationalStatus status) {
  return ZEL::opstatusToHealthState(status);
}

}  // namespace ZEL

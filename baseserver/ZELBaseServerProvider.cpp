/*
 * Discovers the base server's CIM objects on demand, answers requests for them, takes posted
 * statuses and test-event requests, and sends alerts. Discovery runs under the discovery mutex
 * when the collection is empty. Posted statuses go from postStatus into a map guarded by the
 * status mutex, and computer-system requests read them back as a snapshot. Alert conditions travel
 * separately: discovery stores the shutdown cause and post errors, sendTestIndication stores one
 * event, and a later PerformWork call sends them.
 */
#include "ZELBaseServerProvider.h"

#include "AddOpStatusInstanceResult.h"
#include "LogText.h"
#include "MPMRA.h"
#include "SFWMRA.h"
#include "SFWMRADataObject.h"
#include "ZEL_BaseServerIndication.h"
#include "ZEL_ComputerSystem.h"
#include "ZEL_ComputerSystemChassis.h"
#include "ZEL_ComputerSystemPackage.h"
#include "ZEL_InstalledOS.h"
#include "ZEL_OperatingSystem.h"
#include "ZEL_RunningOS.h"
#include "ZEL_SystemElementFirmwareIdentity.h"
#include "ZEL_SystemFirmware.h"
#include "ZEL_SystemInstalledFirmwareIdentity.h"
#include "ZEL_ZELInstalledSoftwareIdentity.h"
#include "ZEL_ZELSoftwareIdentity.h"

#include "CmpiCpp/CmpiDateTime.h"
#include "CmpiCpp/CmpiMBService.h"
#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELUtil.h"

#include <new>
#include <stdexcept>

namespace ZEL {

const std::string PROVIDER_NAME = "ZELBaseServer";
const std::string PROVIDER_NAMESPACE = "root/nvt";

namespace {

const char* const kPerformWork = "PerformWork";
const char* const kPostStatus = "PostStatus";
const char* const kSendTestIndication = "SendTestIndication";
const char* const kVersion = "03.02.00";
const char* const kComputerSystemClassName = "ZEL_ComputerSystem";

const char* const kHypervisorNamespace = "root/cimv2";
const char* const kHypervisorIdentityClass = "HVX_HypervisorSoftwareIdentity";
const char* const kAlternateBootBank = "Alt Boot Bank";

// The status of a discovery that could not create its objects.
const int kDiscoveryFailure = 100;
const char* const kModelFailure = "_cmpiManagedInstanceFactory failed to create objects!";
const char* const kFirmwareFailure =
    "_cmpiManagedInstanceFactory failed to create firmware objects!";

// The alert events of the base server.
const int kStartEvent = 1;
const int kStopEvent = 2;
const int kHeartbeatEvent = 100;
const int kFirstTestEvent = 101;
const int kLastTestEvent = 103;
const int kPostErrorsEvent = 202;

// Pairs a shutdown cause from the record with the alert event that reports it: cause 3 sends event
// 203. A cause without a row sends nothing.
struct ShutdownEvent {
  int cause;
  int eventId;
};
const ShutdownEvent kShutdownEvents[] = {{1, 200}, {2, 201}, {3, 203}, {4, 204}};

// "SendTestIndication" answers.
const int kQueued = 0;
const int kAlreadyQueued = 3;
const unsigned kTestArgumentCount = 1;

const char* const kInvalidEventValue = "Invalid value for EventID parameter in SendTestEvent()";

// Separates an absent argument from a bad one: testEventOf tries its second argument name only
// when the first is absent.
bool isNotFound(int rc) {
  return rc == CMPI_RC_ERR_NOT_FOUND || rc == CMPI_RC_ERR_NO_SUCH_PROPERTY;
}
bool isTypeMismatch(int rc) {
  return rc == CMPI_RC_ERR_TYPE_MISMATCH || rc == CMPI_RC_ERR_INVALID_DATA_TYPE;
}

CmpiCpp::CmpiBroker broker() {
  return CmpiCpp::CmpiBroker(ZELUtil::getBroker());
}

// The text of `name`, or the empty text when the instance has no such value.
std::string textOf(const CmpiCpp::CmpiInstance& instance, const char* name) {
  // A failed read gives the empty text, which the users of the hypervisor texts treat as not
  // known.
  try {
    return instance.getProperty(name).str();
  } catch (const CmpiCpp::CmpiStatus&) {
    return std::string();
  }
}

}  // namespace

struct ZELBaseServerProvider::StatusSnapshot {
  ConsolidatedStatus arrays;
};

ZELBaseServerProvider::ZELBaseServerProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : CollectionProvider(logger) {
  // Comes before the rest of the body because broker() and the array and path helpers fetch the
  // broker back from ZELUtil.
  ZELUtil::setBroker(broker);
  _logger = logger;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  _logger.info("cxtor()");
  pushHostNameToMP();
  _logger.info("ZEL Providers Version:%s\n", kVersion);
}

ZELBaseServerProvider::~ZELBaseServerProvider() {
  _logger.info("dxtor()");
}

// Passes the host name on through a temporary MPMRA object, which is freed on return. Both
// failures are only logged, so the provider is still constructed without it.
void ZELBaseServerProvider::pushHostNameToMP() {
  const std::unique_ptr<MPMRA> mp(mpMRAFactory(_logger));
  if (!mp) {
    _logger.error("failed to create MPMRA from factory!");
    return;
  }
  if (mp->setMPHostName(ZELUtil::getHostName()) != 0) {
    _logger.error("failed to set Host Name in MP!");
  }
}

// ---- Requests --------------------------------------------------------------------------------

void ZELBaseServerProvider::ensureDiscovered(const CmpiCpp::CmpiContext& ctx) {
  // The mutex makes the size check and the discovery one step, so two requests arriving together
  // cannot both fill the collection. An empty collection is the sign that discovery is due, so one
  // that created nothing is tried again at the next request. The lock ends with this call and does
  // not cover what the caller does next.
  std::lock_guard<std::recursive_mutex> lock(_discoveryMutex);
  if (_collection.size() == 0) _cmpiManagedInstanceFactory(ctx);
}

// Does the same check as ensureDiscovered but keeps the mutex while the request runs, so no
// discovery can start in the middle of it. An exception from the request passes through to the
// caller and still releases the lock. The mutex is recursive, so the same thread may enter again.
void ZELBaseServerProvider::guardRequest(const CmpiCpp::CmpiContext& ctx,
                                         const std::function<void()>& request) {
  std::lock_guard<std::recursive_mutex> lock(_discoveryMutex);
  if (_collection.size() == 0) _cmpiManagedInstanceFactory(ctx);
  request();
}

void ZELBaseServerProvider::onFilterRequest(const CmpiCpp::CmpiContext& ctx) {
  ensureDiscovered(ctx);
}

ZELBaseServerProvider::StatusSnapshot ZELBaseServerProvider::statusSnapshot() {
  // Held while the arrays are built, so a concurrent postStatus cannot change the map halfway
  // through. The lock is gone once the copy is returned.
  AutoMutex lock(_statusMutex.get());
  return StatusSnapshot{ConsolidatedStatus::of(_postedStatus)};
}

void ZELBaseServerProvider::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& ref,
                                          const char** properties,
                                          CmpiCpp::CmpiInstanceResult& result) {
  if (ref.getClassName() != CmpiCpp::CmpiName(kComputerSystemClassName)) {
    CollectionProvider::enumInstances(ctx, ref, properties, result);
    return;
  }
  // Taken before guardRequest locks the discovery mutex, so the status mutex is already released
  // and the two are not held together here.
  const StatusSnapshot status = statusSnapshot();
  guardRequest(ctx, [&] {
    // Lives only inside this request, on top of the caller's result, so the snapshot it was built
    // from stays the same for all instances of one enumeration.
    AddOpStatusInstanceResult decorated(result, status.arrays.opStatus, status.arrays.classNames,
                                        _timeOfLastStateChange);
    _collection.enumInstances(decorated, ctx, ref, properties);
  });
}

void ZELBaseServerProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const char** properties,
                                        CmpiCpp::CmpiInstanceResult& result) {
  if (path.getClassName() != CmpiCpp::CmpiName(kComputerSystemClassName)) {
    CollectionProvider::getInstance(ctx, path, properties, result);
    return;
  }
  const StatusSnapshot status = statusSnapshot();
  guardRequest(ctx, [&] {
    AddOpStatusInstanceResult decorated(result, status.arrays.opStatus, status.arrays.classNames,
                                        _timeOfLastStateChange);
    // A false return means that no instance was delivered for this path. The exception leaves
    // through guardRequest, which frees the mutex.
    if (!_collection.getInstance(decorated, ctx, path, properties)) {
      throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
  });
}

int ZELBaseServerProvider::getProviderCode() {
  return 2;
}

void ZELBaseServerProvider::cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) {
  if (!terminating || !_indicationsEnabled) return;
  // The exchange sets the flag and returns its former value in one step, so of two overlapping
  // cleanups only one sends the stop event. The flag is set before sending, so a failed send is
  // not repeated.
  if (_stopIndicationSent.exchange(true)) return;
  ZEL_BaseServerIndication sender(_logger, PROVIDER_NAMESPACE);
  sender.sendIndication(kStopEvent, std::string(), _postErrorCodes, _postErrorMessages, ctx);
}

// ---- Discovery -------------------------------------------------------------------------------

void ZELBaseServerProvider::_cmpiManagedInstanceFactory(const CmpiCpp::CmpiContext& ctx) {
  // Runs discovery in two parts, the computer-system model and then the firmware model. A record
  // that cannot be read is only logged and the firmware part still runs, whereas running out of
  // memory while building either model ends the request with status 100. Both callers here hold
  // the discovery mutex.
  _logger.info("_cmpiManagedInstanceFactory");
  ComputerSystemMRADataObject record(_logger);
  // The hypervisor is asked only while no caption is stored, so a repeated discovery reuses the
  // texts found earlier.
  if (_hypervisorCaption.empty()) refreshHypervisorIdentity(ctx);
  storeHypervisorIdentity(record);

  // Kept in a member, unlike the firmware reader, because ZEL_ComputerSystem is handed the bare
  // pointer. Replacing it is possible here because discovery starts only with an empty collection.
  _computerSystemMRA.reset(computerSystemMRAFactory(_logger));
  if (!_computerSystemMRA) {
    _logger.error("failed to create _computerSystemMRA from factory!");
  } else if (_computerSystemMRA->getFirstData(false, &record) != 0) {
    _logger.error("failed to _computerSystemMRA::getFirstData()");
  } else {
    try {
      readPendingAlerts(record);
      createComputerSystemModel(record);
    } catch (const std::bad_alloc&) {
      _logger.error("%s", kModelFailure);
      throw CmpiCpp::CmpiStatus(kDiscoveryFailure, kModelFailure);
    }
  }
  try {
    createFirmwareModel();
  } catch (const std::bad_alloc&) {
    _logger.error("%s", kFirmwareFailure);
    throw CmpiCpp::CmpiStatus(kDiscoveryFailure, kFirmwareFailure);
  }
}

// Takes the name and start time of the first identity whose ElementName does not contain "Alt Boot
// Bank", then stops looking. No failure leaves this method: discovery goes on without the
// hypervisor's data, and the empty caption makes the next discovery ask again.
void ZELBaseServerProvider::refreshHypervisorIdentity(const CmpiCpp::CmpiContext& ctx) {
  try {
    const CmpiCpp::CmpiMBService service(ZELUtil::getBroker(), _logger);
    CmpiCpp::CmpiEnumeration identities = service.enumInstances(
        ctx, CmpiCpp::makeCmpiObjectPath(broker(), kHypervisorNamespace, kHypervisorIdentityClass),
        nullptr);
    while (identities.hasNext()) {
      const CmpiCpp::CmpiInstance identity = identities.getNext();
      const std::string name = textOf(identity, "ElementName");
      if (name.find(kAlternateBootBank) != std::string::npos) continue;
      _hypervisorCaption = name;
      _hypervisorLastStartTime = textOf(identity, "LastStartTime");
      // Both texts come from another provider, so they are escaped before they reach the log.
      _logger.info("Hypervisor Caption: %s, Last Boot Up Time: %s",
                   escapedForLog(_hypervisorCaption).c_str(),
                   escapedForLog(_hypervisorLastStartTime).c_str());
      return;
    }
  } catch (const CmpiCpp::CmpiStatus&) {
    // Both texts are cleared together, so a caption read before the failure is not kept without
    // its start time.
    _hypervisorCaption.clear();
    _hypervisorLastStartTime.clear();
  } catch (const std::exception&) {
    _hypervisorCaption.clear();
    _hypervisorLastStartTime.clear();
  }
}

// Copies the known hypervisor texts into the record; an empty text leaves its field alone. A start
// time that cannot be converted costs only a warning, and the caption is still stored.
void ZELBaseServerProvider::storeHypervisorIdentity(ComputerSystemMRADataObject& record) {
  if (!_hypervisorLastStartTime.empty()) {
    try {
      const CmpiCpp::CmpiDateTime started =
          CmpiCpp::makeCmpiDateTime(broker(), _hypervisorLastStartTime);
      record.setLastBootUpTime(static_cast<long>(started.getTimeT()));
    } catch (const CmpiCpp::CmpiStatus& status) {
      _logger.warn("Hypervisor Last Boot Up Time %s not read: %s",
                   escapedForLog(_hypervisorLastStartTime).c_str(), status.str().c_str());
    }
  }
  if (!_hypervisorCaption.empty()) record.setHostOSCaption(_hypervisorCaption);
}

// Moves the alert conditions from the record into members, where sendPendingAlerts collects them
// later. The getters' return codes are not consulted: the locals start as no cause and false, so a
// getter that fills nothing raises no alert.
void ZELBaseServerProvider::readPendingAlerts(const ComputerSystemMRADataObject& record) {
  shutdownCauseEnum cause = SHUTDOWN_CAUSE_NONE;
  record.getShutdownCause(cause);
  _shutdownCause = cause;
  bool postErrors = false;
  record.getPostErrOccurred(postErrors);
  _postErrOccurred = postErrors;
  if (postErrors) {
    _logger.info("Getting post error information");
    // Stored beyond this call because each indication is sent with both values, not just the
    // post-error event.
    record.getPostErrorCodes(_postErrorCodes);
    record.getPostErrorMessages(_postErrorMessages);
  }
}

// Creates the elements before the associations that join them, because an association is given
// pointers to its ends: computer system and operating system come first, then the two links
// between them. The same order holds for the chassis and the software identity.
void ZELBaseServerProvider::createComputerSystemModel(ComputerSystemMRADataObject& record) {
  const std::string& ns = PROVIDER_NAMESPACE;
  auto* computerSystem = new ZEL_ComputerSystem(_logger, ns, record, _computerSystemMRA.get());
  _collection.createInstance(computerSystem);
  auto* operatingSystem = new ZEL_OperatingSystem(_logger, ns, record);
  _collection.createInstance(operatingSystem);
  _collection.createInstance(new ZEL_RunningOS(_logger, ns, operatingSystem, computerSystem));
  _collection.createInstance(new ZEL_InstalledOS(_logger, ns, operatingSystem, computerSystem));
  auto* chassis = new ZEL_ComputerSystemChassis(_logger, ns, record);
  _collection.createInstance(chassis);
  _collection.createInstance(
      new ZEL_ComputerSystemPackage(_logger, ns, chassis, computerSystem, record));
  auto* softwareIdentity = new ZEL_ZELSoftwareIdentity(_logger, ns, record);
  _collection.createInstance(softwareIdentity);
  _collection.createInstance(
      new ZEL_ZELInstalledSoftwareIdentity(_logger, ns, softwareIdentity, computerSystem));
}

// Creates three objects for each firmware record: the image and two associations tying it to the
// computer system. Without a firmware reader it logs the failure and leaves the rest of the model
// as it is.
void ZELBaseServerProvider::createFirmwareModel() {
  SFWMRADataObject record(_logger);
  const std::unique_ptr<SFWMRA> firmware(sfwMRAFactory(_logger));
  if (!firmware) {
    _logger.error("failed to create System Firmware MRA from factory!");
    return;
  }
  const std::string& ns = PROVIDER_NAMESPACE;
  int n = 1;
  // Any code other than 0 ends the loop, and if the first read gives one, no firmware object is
  // created. The one record is refilled at each step, so the objects must be built before the next
  // read. Three records give n the values 1, 2 and 3.
  for (int rc = firmware->getFirstData(&record); rc == 0; rc = firmware->getNextData(&record)) {
    auto* image = new ZEL_SystemFirmware(_logger, ns, record, n);
    _collection.createInstance(image);
    // Both ends are given as paths, not pointers, so these associations do not depend on the
    // computer-system object having been created in this discovery.
    _collection.createInstance(new ZEL_SystemElementFirmwareIdentity(
        _logger, ns, record, ZELUtil::getComputerSystemPath(), image->getPath()));
    _collection.createInstance(new ZEL_SystemInstalledFirmwareIdentity(
        _logger, ns, ZELUtil::getComputerSystemPath(), image->getPath()));
    ++n;
  }
}

// ---- Methods ---------------------------------------------------------------------------------

void ZELBaseServerProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& /*path*/,
                                         const CmpiCpp::CmpiName& method,
                                         const CmpiCpp::CmpiArgs& in,
                                         CmpiCpp::CmpiMethodResult& result) {
  // The method is chosen by name alone; the object path is not consulted. PerformWork runs the
  // periodic work on the calling thread and returns its code.
  if (method == CmpiCpp::CmpiName(kPerformWork)) {
    result.returnData(_backgroundWorker(ctx));
  } else if (method == CmpiCpp::CmpiName(kPostStatus)) {
    postStatus(in, result);
  } else if (method == CmpiCpp::CmpiName(kSendTestIndication)) {
    sendTestIndication(in, result);
  } else {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
  }
}

// Records one class's status for later snapshots; a new post from the same class replaces its
// earlier value. Each check that can refuse the call comes before the map is changed, so a refused
// post leaves the stored statuses as they were.
void ZELBaseServerProvider::postStatus(const CmpiCpp::CmpiArgs& in,
                                       CmpiCpp::CmpiMethodResult& result) {
  std::string className;
  try {
    className = in.getArg("ClassName").as<std::string>();
  } catch (const CmpiCpp::CmpiStatus& status) {
    _logger.error("Error fetching ClassName arg: %s", status.str().c_str());
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "ClassName");
  }
  unsigned short value = 0;
  try {
    value = in.getArg("Status").as<unsigned short>();
  } catch (const CmpiCpp::CmpiStatus& status) {
    _logger.error("Error fetching Status arg: %s", status.str().c_str());
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "Status");
  }
  const std::string shownName = escapedForLog(className);
  // A name of exactly the maximum length passes. The refusal logs the limit and not the name,
  // which keeps the line short.
  if (className.size() > kMaxClassNameLength) {
    _logger.error("Refused status update: ClassName longer than %zu characters",
                  kMaxClassNameLength);
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "ClassName");
  }
  _logger.info("Received status update from %s -> %d", shownName.c_str(), value);
  {
    // The inner block ends the lock before the result is returned to the caller.
    AutoMutex lock(_statusMutex.get());
    const bool known = _postedStatus.count(className) != 0;
    // The limit applies to new names only, so a class already in the map can still update its
    // status when the map is full. Without it, each new name sent by a caller would make the map
    // grow.
    if (!known && _postedStatus.size() >= kMaxPostedClasses) {
      _logger.error("Refused status update from %s: %zu classes posted already", shownName.c_str(),
                    _postedStatus.size());
      throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "ClassName");
    }
    _postedStatus[className] = value;
    for (const auto& entry : _postedStatus) {
      _logger.info("Group status now (%s, %d) ", escapedForLog(entry.first).c_str(), entry.second);
    }
  }
  result.returnData(0);
}

// Returns the number in EventID or, when that is absent, in TestIndicationID. The message steers
// the flow: still empty after the first attempt means the argument was absent and the second name
// may be tried; filled means the call has already failed.
unsigned int ZELBaseServerProvider::testEventOf(const CmpiCpp::CmpiArgs& in) const {
  // With exactly one argument, the two names cannot both be present and contradict each other.
  if (in.getArgCount() != kTestArgumentCount) {
    _logger.error("Incorrect number of arguments in SendTestEvent()");
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  std::string message;
  try {
    return in.getArg("EventID").as<unsigned int>();
  } catch (const CmpiCpp::CmpiStatus& status) {
    // A wrong type is final: the argument was there, so the second name is not tried.
    if (isTypeMismatch(status.getRC())) {
      message = "Invalid type for EventID parameter in SendTestEvent()";
    } else if (!isNotFound(status.getRC())) {
      message = "Error getting EventID parameter in SendTestEvent(): " + status.getMsg();
    }
  }
  if (message.empty()) {
    try {
      return in.getArg("TestIndicationID").as<unsigned int>();
    } catch (const CmpiCpp::CmpiStatus& status) {
      if (isNotFound(status.getRC())) {
        message = "TestIndicationID parameter not found in SendTestEvent()";
      } else if (isTypeMismatch(status.getRC())) {
        message = "Invalid type for TestIndicationID parameter in SendTestEvent()";
      } else {
        message = "Error getting TestIndicationID parameter in SendTestEvent(): " + status.getMsg();
      }
    }
  }
  // The message may contain text taken from the caught status, hence the escaping for the log; the
  // caller gets it unescaped.
  _logger.error("%s", escapedForLog(message).c_str());
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, message);
}

void ZELBaseServerProvider::sendTestIndication(const CmpiCpp::CmpiArgs& in,
                                               CmpiCpp::CmpiMethodResult& result) {
  // Numbers above the int range turn negative here, 4294967295 into -1 for instance, and then fail
  // the lower bound below.
  const int id = static_cast<int>(testEventOf(in));
  if (id < kFirstTestEvent || id > kLastTestEvent) {
    _logger.error("%s", kInvalidEventValue);
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, kInvalidEventValue);
  }
  AutoMutex lock(_testIndicationMutex.get());
  // There is a single slot, and 0 marks it free, which cannot clash with the accepted events 101
  // to 103. If 102 is waiting and 103 is requested, the caller gets 3 and 102 stays queued.
  if (_queuedTestIndication != 0) {
    result.returnData(kAlreadyQueued);
    return;
  }
  _queuedTestIndication = id;
  result.returnData(kQueued);
}

// ---- Periodic work ---------------------------------------------------------------------------

int ZELBaseServerProvider::_backgroundWorker(const CmpiCpp::CmpiContext& ctx) {
  // Must come first: the shutdown cause and post errors sent below are read during discovery.
  ensureDiscovered(ctx);
  _logger.info("::_backgroundWorker");
  // While indications are disabled nothing is consumed, so the stored conditions wait for a later
  // run.
  if (_indicationsEnabled) sendPendingAlerts(ctx);
  return 0;
}

// Sends what is due in a fixed order: start, heartbeat, shutdown cause, post errors, then test
// events. One-time conditions are cleared as they are read, so overlapping runs do not send the
// same one twice. A first run with heartbeat on, cause 2 and post errors sends 1, 100, 201 and
// 202, plus 101 if test indications are enabled.
void ZELBaseServerProvider::sendPendingAlerts(const CmpiCpp::CmpiContext& ctx) {
  _logger.info("Creating BaseServerIndication object");
  ZEL_BaseServerIndication sender(_logger, PROVIDER_NAMESPACE);
  _logger.info("Done creating BaseServerIndication object");
  const auto send = [&](int eventId) {
    sender.sendIndication(eventId, std::string(), _postErrorCodes, _postErrorMessages, ctx);
  };
  if (!_startIndicationSent.exchange(true)) send(kStartEvent);
  if (_heartbeatEnabled) send(kHeartbeatEvent);
  // Leaves 0 behind, which has no row in the table, so the next run sends no shutdown event unless
  // discovery stores a new cause.
  const int cause = _shutdownCause.exchange(0);
  for (const ShutdownEvent& each : kShutdownEvents) {
    if (each.cause == cause) send(each.eventId);
  }
  if (_postErrOccurred.exchange(false)) send(kPostErrorsEvent);
  if (ZELUtil::TestIndicationsEnabled()) send(kFirstTestEvent);
  // Held until the method returns, also during the send, so a sendTestIndication call arriving
  // meanwhile waits and then finds the slot free.
  AutoMutex lock(_testIndicationMutex.get());
  if (_queuedTestIndication != 0) {
    const int queued = _queuedTestIndication;
    // Cleared before sending, so a send that throws does not leave the slot occupied.
    _queuedTestIndication = 0;
    send(queued);
  }
}

}  // namespace ZEL
